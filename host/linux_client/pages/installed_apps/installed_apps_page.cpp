/*
 * Fits the installed-applications widget to the window's page interface: building hands it the
 * seams, the menu runner and the census request, and later samples and the stop call are passed on
 * once it exists.
 */
#include "host/linux_client/pages/installed_apps/installed_apps_page.h"

#include "host/linux_client/pages/page_index.h"

namespace kavo::host::linux_client {

InstalledAppsPage::InstalledAppsPage(PageContext context, std::function<void()> requestCensus,
                                     UninstallerSeams seams)
    : WidgetPage(kInstalledAppsPage, "installedApps",
                 QT_TRANSLATE_NOOP("QMainWindow", "Filter applications")),
      context_(std::move(context)),
      requestCensus_(std::move(requestCensus)),
      seams_(std::move(seams)) {}

QWidget* InstalledAppsPage::Build() {
    widget_ = new InstalledAppsWidget(nullptr, seams_, context_.execMenu);
    widget_->SetRefreshRequestHandler(requestCensus_);
    // The filter may already hold text when the page is built, so it is pulled once here.
    if (context_.filterText) widget_->SetFilterText(context_.filterText());
    return widget_;
}

void InstalledAppsPage::Refresh(const core::SystemSnapshot& displayed) {
    if (widget_) widget_->ApplySnapshot(displayed);
}

void InstalledAppsPage::StopWorkers() {
    if (widget_) widget_->Shutdown();
}

}  // namespace kavo::host::linux_client
