/*
 * Connects the window's page interface to a ConnectionsWidget that Build creates on first use.
 * Until then there is no widget to act on, but a process menu handler is kept and handed over by
 * Build. The last speed sent is remembered, so unrelated settings changes leave the widget alone.
 */
#include "host/linux_client/pages/connections/connections_page.h"

#include <utility>

#include "host/linux_client/pages/page_index.h"

namespace kavo::host::linux_client {

ConnectionsPage::ConnectionsPage(PageContext context, ConnectionsWidgetSeams seams)
    : WidgetPage(kConnectionsPage, "connections",
                 QT_TRANSLATE_NOOP("QMainWindow", "Filter by process name")),
      context_(std::move(context)),
      seams_(std::move(seams)) {}

int ConnectionsPage::StoredSpeed() const {
    return context_.settings ? static_cast<int>(context_.settings().updateSpeed)
                             : static_cast<int>(core::UpdateSpeed::medium);
}

QWidget* ConnectionsPage::Build() {
    // Later calls must return here: seams_ is moved into the widget below and cannot supply a
    // second one.
    if (widget_) return widget_;
    widget_ = new ConnectionsWidget(nullptr, std::move(seams_));
    appliedSpeed_ = StoredSpeed();
    widget_->SetUpdateSpeed(*appliedSpeed_);
    if (handler_) widget_->SetProcessMenuHandler(handler_);
    if (context_.filterText) widget_->SetFilterText(context_.filterText());
    return widget_;
}

void ConnectionsPage::SetProcessMenuHandler(ConnectionProcessMenuHandler handler) {
    handler_ = std::move(handler);
    if (widget_) widget_->SetProcessMenuHandler(handler_);
}

void ConnectionsPage::ApplySettings() {
    // Other settings pass through here too; only a new speed restarts the timer and asks for a
    // pass.
    const int speed = StoredSpeed();
    if (!widget_ || appliedSpeed_ == speed) return;
    appliedSpeed_ = speed;
    widget_->SetUpdateSpeed(speed);
}

void ConnectionsPage::StopWorkers() {
    if (widget_) widget_->Shutdown();
}

// Makes the same call as StopWorkers, so Shutdown can run twice on one widget and has to accept
// that.
void ConnectionsPage::JoinWorkers() {
    if (widget_) widget_->Shutdown();
}

int ConnectionsPage::RunningWorkerCount() const {
    return widget_ && widget_->CollectorRunning() ? 1 : 0;
}

}  // namespace kavo::host::linux_client
