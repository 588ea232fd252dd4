#pragma once

#include <QPointer>
#include <optional>

#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

// The Connections page in the window's list: the widget gets the stored update speed when it is
// built, and page switches, the filter box, Refresh, the speed setting and shutdown reach it
// here. It takes nothing from the per-sample refresh: its own collector feeds it.
class ConnectionsPage final : public Page {
  public:
    explicit ConnectionsPage(PageContext context, ConnectionsWidgetSeams seams = {});

    int Index() const override;
    const char* Name() const override { return "connections"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& /*displayed*/) override {}
    void SetCurrent(bool current) override;
    void ApplyFilter(const QString& text) override;
    const char* FilterPlaceholder() const override;
    void RefreshNow() override;
    void ApplySettings() override;
    void StopWorkers() override;
    void JoinWorkers() override;
    int RunningWorkerCount() const override;

    void SetProcessMenuHandler(ConnectionProcessMenuHandler handler);
    ConnectionsWidget* Widget() const { return widget_; }

  private:
    int StoredSpeed() const;

    PageContext context_;
    ConnectionsWidgetSeams seams_;
    ConnectionProcessMenuHandler handler_;
    // Owned by the page stack, which may delete it before this object goes.
    QPointer<ConnectionsWidget> widget_;
    std::optional<int> appliedSpeed_;
};

}  // namespace kavo::host::linux_client
