#pragma once

#include <QPointer>

#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

// The Drivers page in the window's page list: the window's switches, filter box, Refresh
// button and shutdown reach the page widget through it. The page does not follow the samples;
// it reads the kernel's module lists on its own collector thread.
class DriversPage final : public Page {
  public:
    // `seams` replaces what the page reaches outside itself; the context fills the thread
    // start, the prompt and the menu runner it leaves empty.
    explicit DriversPage(PageContext context, DriversSeams seams = {});

    int Index() const override;
    const char* Name() const override { return "drivers"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot&) override {}
    void SetCurrent(bool current) override;
    void ApplyFilter(const QString& text) override;
    const char* FilterPlaceholder() const override;
    void RefreshNow() override;
    void StopWorkers() override;
    void JoinWorkers() override;
    int RunningWorkerCount() const override;

    DriversWidget* Widget() const { return widget_; }

  private:
    PageContext context_;
    DriversSeams seams_;
    // Owned by the page stack, which may outlive or predecease this object.
    QPointer<DriversWidget> widget_;
};

}  // namespace kavo::host::linux_client
