#pragma once

#include <optional>

#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/widget_page.h"

namespace kavo::host::linux_client {

// The Connections page in the window's list: the widget gets the stored update speed when it is
// built, and page switches, the filter box, Refresh, the speed setting and shutdown reach it
// here. It takes nothing from the per-sample refresh: its own collector feeds it.
class ConnectionsPage final : public WidgetPage<ConnectionsWidget> {
  public:
    explicit ConnectionsPage(PageContext context, ConnectionsWidgetSeams seams = {});

    QWidget* Build() override;
    void ApplySettings() override;
    void StopWorkers() override;
    void JoinWorkers() override;
    int RunningWorkerCount() const override;

    void SetProcessMenuHandler(ConnectionProcessMenuHandler handler);

  private:
    int StoredSpeed() const;

    PageContext context_;
    ConnectionsWidgetSeams seams_;
    ConnectionProcessMenuHandler handler_;
    std::optional<int> appliedSpeed_;
};

}  // namespace kavo::host::linux_client
