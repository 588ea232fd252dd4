#pragma once

#include <functional>

#include "host/linux_client/pages/installed_apps/installed_apps_widget.h"
#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"
#include "host/linux_client/pages/widget_page.h"

namespace kavo::host::linux_client {

// The Installed Apps page as the window drives it: switching, the filter, Refresh and every
// sample while the page is current reach the widget that lists the census and removes
// applications.
class InstalledAppsPage final : public WidgetPage<InstalledAppsWidget> {
  public:
    // `requestCensus` asks the platform services to run the installed-application census again;
    // called after a removal run.
    InstalledAppsPage(PageContext context, std::function<void()> requestCensus,
                      UninstallerSeams seams = DefaultUninstallerSeams());

    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;
    void StopWorkers() override;

  private:
    PageContext context_;
    std::function<void()> requestCensus_;
    UninstallerSeams seams_;
};

}  // namespace kavo::host::linux_client
