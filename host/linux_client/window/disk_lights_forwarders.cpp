/*
 * Connects the window to its DiskLights object: the first settings load builds it from callbacks
 * into the window, and the small methods after that pass calls on. Loading has to come before
 * starting or opening the settings dialog, since those two use the pointer unchecked; the two
 * polling methods tolerate its absence. In the other direction, a request to show a disk returns
 * through a callback and ends as a selected row on the Performance page.
 */
#include <memory>
#include <string>

#include "host/linux_client/disk_lights/disk_lights.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Made here, before the status bar is built, because the configuration is read with the rest
// of the window's settings.
void TaskManagerWindow::LoadDiskLightsSettings() {
    // A later call keeps the existing object and just reloads its settings.
    if (!diskLights_) {
        DiskLightsLinks links;
        links.window = this;
        links.windowKeys = &liveSettings_.extraStrings;
        links.requestSettingsSave = [this] { RequestSettingsSave(); };
        // Evaluated when called, not here, and possibly before the status bar exists, hence the
        // pointer test ahead of isVisible().
        links.canBeSeen = [this] {
            return textMapState_.statusBarVisible && status_.bar && status_.bar->isVisible() &&
                   IsWindowPresent();
        };
        links.showDisk = [this](const std::string& name) { OpenDiskFromLights(name); };
        links.automationRun = launchOptions_.automation;
        diskLights_ = std::make_unique<DiskLights>(std::move(links), seams_.diskLights);
    }
    diskLights_->LoadSettings();
}

void TaskManagerWindow::StartDiskLights() { diskLights_->Start(); }

void TaskManagerWindow::UpdateDiskLightsPolling() {
    if (diskLights_) diskLights_->UpdatePolling();
}

void TaskManagerWindow::PostDiskLightsSettingsDialog() { diskLights_->PostSettingsDialog(); }

bool TaskManagerWindow::DiskLightsPolling() const {
    return diskLights_ && diskLights_->IsPolling();
}

// The lights have already checked that the disk is present.
void TaskManagerWindow::OpenDiskFromLights(const std::string& diskName) {
    PerformancePage* performance = typedPages_.performance;
    if (!performance) return;
    ShowPage(kPerformancePage);
    // An exact name wins; failing that, the first disk in the list is taken. With disks sda and
    // sdb and the name sdb, sda is held first and then replaced.
    const core::DeviceSnapshot* chosen = nullptr;
    for (const core::DeviceSnapshot& device : devices_) {
        if (device.key.kind != core::DeviceKind::disk) continue;
        if (device.name == diskName) {
            chosen = &device;
            break;
        }
        if (!chosen) chosen = &device;
    }
    if (!chosen) return;
    if (const std::optional<int> row = performance->RowForDevice(chosen->key))
        performance->SelectRow(*row);
}

}  // namespace kavo::host::linux_client
