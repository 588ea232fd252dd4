#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/linux_client/pages/installed_apps/uninstall_plan.h"
#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"

class QWidget;

namespace kavo::host::linux_client {

// Removes the applications the Installed Apps page hands it: settles a plan for each, asks for
// one confirmation, removes them one after another with the tool that installed each, and
// reports once. It has no thread and no timer; every step runs on the GUI thread, driven by a
// call or by the end of a child process.
class InstalledAppUninstaller {
  public:
    // `parent` is the parent of every dialog. `onBusyChanged` runs when a removal starts and
    // when it ends; `onFinished` after the last removal of a confirmed run.
    InstalledAppUninstaller(QWidget* parent, std::function<void()> onBusyChanged,
                            std::function<void()> onFinished,
                            UninstallerSeams seams = DefaultUninstallerSeams());
    // A child process still running is left to finish on its own; no callback runs.
    ~InstalledAppUninstaller();
    InstalledAppUninstaller(const InstalledAppUninstaller&) = delete;
    InstalledAppUninstaller& operator=(const InstalledAppUninstaller&) = delete;

    static bool CanUninstall(const UninstallRequest& request);
    bool IsBusy() const;
    // Drops what cannot be removed; ignored while busy.
    void Uninstall(std::vector<UninstallRequest> requests);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
