/*
 * Loads the settings record into the window and queues copies of it for saving. LoadWindowSettings
 * fixes the path, reads the record or falls back to defaults, then derives the view flags and
 * design metrics from it. RequestSettingsSave leaves a snapshot in the single slot
 * pendingSettings_, guarded by settingsMutex_, and wakes whoever waits on settingsWake_. The two
 * meet in settingsWritesBlocked_: once loading sets it, no later request queues a save.
 */
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "core/settings/settings_file.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

void TaskManagerWindow::LoadWindowSettings() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    MakeFoldersForInvokingUser(folder.toStdString());
    settingsPath_ = std::filesystem::path(folder.toStdString()) / "settings.json";

    // Replaces whatever was loaded with a default record, so no half-read settings survive, and
    // keeps the reason as a message.
    const auto markFailed = [this](const QString& reason) {
        liveSettings_ = core::SettingsRecord{};
        liveSettings_.applicationFont = "Selawik";
        settingsLoadMessage_ = tr("Settings could not be loaded: %1").arg(reason);
    };
    bool loadThrew = false;
    try {
        // A loader set in seams_ takes the place of the real one; the same holds for the move
        // aside below.
        const auto load = seams_.loadSettings ? seams_.loadSettings : core::LoadSettingsFile;
        core::SettingsLoadResult result = load(settingsPath_);
        liveSettings_ = std::move(result.settings);
        switch (result.status) {
            case core::SettingsLoadStatus::noFile:
                liveSettings_.applicationFont = "Selawik";
                break;
            // These outcomes are reported by the loader rather than thrown, so loadThrew stays
            // false and the file is not moved aside here.
            case core::SettingsLoadStatus::corrupt:
            case core::SettingsLoadStatus::unreadable:
                markFailed(result.message.empty() ? QStringLiteral("unknown settings error")
                                                  : QString::fromStdString(result.message));
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        loadThrew = true;
        markFailed(QString::fromUtf8(e.what()));
    } catch (...) {
        loadThrew = true;
        markFailed(QStringLiteral("unknown settings error"));
    }
    // After a load that threw, the file on disk was never taken in: the next save would
    // replace the user's only copy with defaults. Keep it aside first, or never write.
    if (loadThrew) {
        std::error_code error;
        // symlink_status does not follow links, so a dangling link still counts as present. A
        // failed query gives a type other than not_found, so the move is attempted then too.
        if (std::filesystem::symlink_status(settingsPath_, error).type() !=
            std::filesystem::file_type::not_found) {
            const auto moveAside =
                seams_.moveSettingsAside ? seams_.moveSettingsAside : core::MoveSettingsFileAside;
            // An empty string means the move succeeded; any text is the reason it failed, and
            // blocks saving for this window.
            const std::string failure = moveAside(settingsPath_);
            if (!failure.empty()) {
                settingsWritesBlocked_ = true;
                std::fprintf(stderr, "KAVO: settings file kept unchanged: %s\n", failure.c_str());
            }
        }
    }

    // Runs after every load outcome, defaults included, and must come before the metrics below,
    // which copy from textMapState_.
    ReadWindowTextMap(liveSettings_.extraStrings, textMapState_);
    CurrentDesignMetrics().displayMode = textMapState_.displayMode;
    CurrentDesignMetrics().colorStrength = textMapState_.colorStrength;
    CurrentDesignMetrics().vfdTextChoice = textMapState_.vfdTextColor;
    CurrentDesignMetrics().uiScale = TextScaleForPercent(liveSettings_.textSizePercent);
}

void TaskManagerWindow::RequestSettingsSave() {
    if (settingsWritesBlocked_) {
        // exchange returns the previous value, so only the first blocked request reports the
        // failure and later ones return silently.
        if (!settingsBlockReported_.exchange(true))
            ReportSettingsSaveFailure("the unreadable settings file could not be moved aside");
        return;
    }
    {
        std::lock_guard lock(settingsMutex_);
        // A newer request overwrites a snapshot still waiting in the slot, so several quick
        // changes can end in one save of the latest state.
        if (pendingSettings_)
            *pendingSettings_ = liveSettings_;
        else
            pendingSettings_.emplace(liveSettings_);
        // A theme given on the command line is for this run only.
        if (savedTheme_) pendingSettings_->theme = *savedTheme_;
    }
    // Notified after the lock is released, so a woken thread does not at once block on the mutex.
    settingsWake_.notify_all();
}

}  // namespace kavo::host::linux_client
