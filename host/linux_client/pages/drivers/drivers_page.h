#pragma once

#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "host/linux_client/pages/widget_page.h"

namespace kavo::host::linux_client {

// The Drivers page in the window's page list: the window's switches, filter box, Refresh
// button and shutdown reach the page widget through it. The page does not follow the samples;
// it reads the kernel's module lists on its own collector thread.
class DriversPage final : public WidgetPage<DriversWidget> {
  public:
    // `seams` replaces what the page reaches outside itself; the context fills the thread
    // start, the prompt and the menu runner it leaves empty.
    explicit DriversPage(PageContext context, DriversSeams seams = {});

    QWidget* Build() override;
    void StopWorkers() override;
    void JoinWorkers() override;
    int RunningWorkerCount() const override;

  private:
    PageContext context_;
    DriversSeams seams_;
};

}  // namespace kavo::host::linux_client
