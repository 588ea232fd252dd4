#include <cstdio>
#include <exception>
#include <optional>

#include "core/settings/settings_file.h"
#include "host/linux_client/app/user_settings_file.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Settings leave the GUI thread here. One pending slot coalesces any burst of changes into one
// write of the newest state, and the file is written outside the lock so the GUI thread never
// waits for the disk.
void TaskManagerWindow::StartSettingsWorker() {
    try {
        settingsThread_ = StartThread([this](std::stop_token stop) {
            for (;;) {
                std::optional<core::SettingsRecord> record;
                {
                    std::unique_lock lock(settingsMutex_);
                    settingsWake_.wait(lock, stop, [this] {
                        return pendingSettings_.has_value() && !settingsWriterBusy_;
                    });
                    // A stop with a record still pending writes it first.
                    if (!pendingSettings_ || settingsWriterBusy_) return;
                    record = std::move(pendingSettings_);
                    pendingSettings_.reset();
                    settingsWriterBusy_ = true;
                }
                WriteSettingsFile(*record);
                {
                    std::lock_guard lock(settingsMutex_);
                    settingsWriterBusy_ = false;
                }
                settingsWake_.notify_all();
            }
        });
    } catch (const std::exception&) {
        ShowStatusMessage(tr("Settings persistence unavailable"));
    }
}

bool TaskManagerWindow::WriteSettingsFile(const core::SettingsRecord& record) noexcept {
    try {
        const auto save = seams_.saveSettings ? seams_.saveSettings : SaveSettingsForInvokingUser;
        std::string error;
        if (save(settingsPath_, record, &error)) return true;
        ReportSettingsSaveFailure(std::move(error));
    } catch (const std::exception& e) {
        ReportSettingsSaveFailure(e.what());
    } catch (...) {
        ReportSettingsSaveFailure("unknown settings exception");
    }
    return false;
}

bool TaskManagerWindow::SaveSettingsNow() {
    if (settingsWritesBlocked_) {
        RequestSettingsSave();
        return false;
    }
    core::SettingsRecord record = liveSettings_;
    // A theme given on the command line is for this run only.
    if (savedTheme_) record.theme = *savedTheme_;
    {
        std::unique_lock lock(settingsMutex_);
        // A write the worker already began must land first, or it would replace this one.
        settingsWake_.wait(lock, [this] { return !settingsWriterBusy_; });
        pendingSettings_.reset();
        settingsWriterBusy_ = true;
    }
    const bool written = WriteSettingsFile(record);
    {
        std::lock_guard lock(settingsMutex_);
        settingsWriterBusy_ = false;
    }
    settingsWake_.notify_all();
    return written;
}

void TaskManagerWindow::ReportSettingsSaveFailure(std::string error) noexcept {
    try {
        if (error.empty()) error = "unknown settings error";
        std::fprintf(stderr, "KAVO: settings save failed: %s\n", error.c_str());
        if (shutdownStarted_.load()) return;
        settingsSaveFailures_.Post(QString::fromUtf8(error.data(), qsizetype(error.size())));
    } catch (...) {
        // Reporting must never take the worker or the shutdown down with it.
    }
}

void TaskManagerWindow::ShowSettingsSaveFailure(const QString& message) {
    if (shutdownStarted_.load() || !statusLabel_) return;
    ShowStatusMessage(tr("Settings could not be saved: %1").arg(message));
}

}  // namespace kavo::host::linux_client
