#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/connections/connection_collector.h"
#include "host/linux_client/pages/connections/connection_row.h"

// The Connections page: five summary cards, six scope buttons, a status line, the socket table
// and the route artwork of the selected socket. It owns the collector thread and asks it for a
// pass only while it is the current page.
namespace kavo::host::linux_client {

// What tests replace: where the collector reads, the pass it runs, how its thread starts and
// the wall clock the page stamps sockets and traffic with. Empty members take the real ones.
struct ConnectionsWidgetSeams {
    ConnectionSources sources;
    CollectionPass pass;
    std::function<std::jthread(std::function<void(std::stop_token)>)> startThread;
    std::function<std::int64_t()> nowMs;
};

// Opens the window's process menu at a global position for the socket's first owner, if any.
using ConnectionProcessMenuHandler =
    std::function<void(const QPoint& globalPosition, const std::optional<core::ProcessKey>&)>;

class ConnectionsWidget : public QWidget {
  public:
    explicit ConnectionsWidget(QWidget* parent = nullptr, ConnectionsWidgetSeams seams = {});
    ~ConnectionsWidget() override;

    // 0 to 3 refresh every 250, 500, 1000 or 2000 ms, 4 pauses; any other speed is 1000 ms.
    void SetUpdateSpeed(int speed);
    // Whether the page is the window's current page; a hidden page collects nothing.
    void SetPageActive(bool active);
    // One pass now, while the page is current, paused or not.
    void Refresh();
    // Keeps rows whose owner text or an owner's name contains the trimmed text.
    void SetFilterText(const QString& text);
    void SetProcessMenuHandler(ConnectionProcessMenuHandler handler);
    // Stops the timer and stops and joins the collector; safe to call again.
    void Shutdown();
    // Whether a collector thread exists and has not been joined.
    bool CollectorRunning() const;

    struct Impl;
    Impl& State() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
