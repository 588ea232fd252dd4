/*
 * Joins the window's page calls to a DriversWidget that exists only once Build has run; until then
 * stopping and joining do nothing and the worker count is 0.
 */
#include "host/linux_client/pages/drivers/drivers_page.h"

#include "host/linux_client/pages/page_index.h"

namespace kavo::host::linux_client {

DriversPage::DriversPage(PageContext context, DriversSeams seams)
    : WidgetPage(kDriversPage, "drivers", QT_TRANSLATE_NOOP("QMainWindow", "Filter drivers")),
      context_(std::move(context)),
      seams_(std::move(seams)) {
    // A seam the caller set wins over the context's. This must happen before Build, which gives
    // the widget its own copy.
    if (!seams_.startThread) seams_.startThread = context_.startWorker;
    if (!seams_.ask) seams_.ask = context_.ask;
    if (!seams_.execMenu) seams_.execMenu = context_.execMenu;
}

QWidget* DriversPage::Build() {
    if (!widget_) widget_ = new DriversWidget(seams_);
    return widget_;
}

void DriversPage::StopWorkers() {
    if (widget_) widget_->StopCollector();
}

void DriversPage::JoinWorkers() {
    if (widget_) widget_->JoinCollector();
}

int DriversPage::RunningWorkerCount() const {
    return widget_ && widget_->CollectorRunning() ? 1 : 0;
}

}  // namespace kavo::host::linux_client
