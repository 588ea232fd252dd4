/*
 * Carries settings between the window's live record and the settings file. A change passes through
 * RequestSettingsSave into the pending slot, which the loop in Run empties on the worker thread,
 * while SaveSettingsNow writes on the calling thread through WriteNow. Both routes end in
 * WriteSettingsFile and share the mutex, the condition variable and the busy flag.
 * LoadWindowSettings sets settingsPath_ and may set writesBlocked, so it has to come before the
 * first save.
 */
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <exception>
#include <optional>

#include "core/settings/settings_file.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/app/user_settings_file.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_settings.h"

namespace kavo::host::linux_client {

void SettingsWriter::Run(std::stop_token stop, const Write& write) {
    for (;;) {
        std::optional<core::SettingsRecord> record;
        {
            std::unique_lock lock(mutex);
            // The wait also ends on a stop request while the predicate is false, so both parts are
            // tested again below. A stop that arrives during a WriteNow leaves a newly offered
            // record in the slot, where TakePending can still find it.
            wake.wait(lock, stop, [this] { return pending.has_value() && !busy; });
            // A stop with a record still pending writes it first.
            if (!pending || busy) return;
            record = std::move(pending);
            // Moving from an optional leaves it engaged, so without this reset the loop would take
            // a moved-from record as new work.
            pending.reset();
            busy = true;
        }
        // `write` must not throw, or busy would stay set and the exception would leave the thread
        // function. WriteSettingsFile, which is passed in here, is noexcept.
        write(*record);
        {
            std::lock_guard lock(mutex);
            busy = false;
        }
        wake.notify_all();
    }
}

void SettingsWriter::Offer(const core::SettingsRecord& record,
                           const std::optional<core::ThemeMode>& theme) {
    {
        std::lock_guard lock(mutex);
        // A record still waiting is overwritten: three offers made during one write lead to one
        // further write, that of the third.
        if (pending)
            *pending = record;
        else
            pending.emplace(record);
        if (theme) pending->theme = *theme;
    }
    wake.notify_all();
}

bool SettingsWriter::WriteNow(const std::function<bool()>& write) {
    {
        std::unique_lock lock(mutex);
        // A write the worker already began must land first, or it would replace this one.
        wake.wait(lock, [this] { return !busy; });
        // Cleared under the same lock that sets busy, so the worker cannot pick up the older
        // record and write it over this one afterwards.
        pending.reset();
        busy = true;
    }
    const bool written = write();
    {
        std::lock_guard lock(mutex);
        busy = false;
    }
    // A record offered while this write ran could not be taken because of busy, so the worker has
    // to look again now.
    wake.notify_all();
    return written;
}

bool SettingsWriter::HasPending() {
    std::lock_guard lock(mutex);
    return pending.has_value();
}

void SettingsWriter::Stop() {
    if (thread.joinable()) thread.request_stop();
    wake.notify_all();
}

// Returns once Run has ended, which takes a Stop first. A thread that never started is not
// joinable and is skipped.
void SettingsWriter::Join() {
    if (thread.joinable()) thread.join();
}

std::optional<core::SettingsRecord> SettingsWriter::TakePending() {
    std::optional<core::SettingsRecord> taken;
    std::lock_guard lock(mutex);
    // Swapping with an empty optional hands the record over and clears the slot in one step. The
    // result is empty when nothing was waiting.
    taken.swap(pending);
    return taken;
}

void TaskManagerWindow::StartSettingsWorker() {
    try {
        settingsWriter_.thread = StartThread([this](std::stop_token stop) {
            settingsWriter_.Run(std::move(stop), [this](const core::SettingsRecord& record) {
                WriteSettingsFile(record);
            });
        });
    } catch (const std::exception&) {
        // Without a worker, offered records stay in the slot, but SaveSettingsNow still works
        // because it writes on its caller's thread.
        ShowStatusMessage(tr("Settings persistence unavailable"));
    }
}

// A failure may come back as false with an error text or as an exception. Either becomes a report
// and a false result, so nothing escapes into SettingsWriter while busy is set.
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
    // A held run counts as saved, so the caller sees no failure.
    if (settingsWriter_.held) return true;
    if (settingsWriter_.writesBlocked) {
        // With writes blocked this call offers nothing; it only reports the reason, if that has
        // not been done yet.
        RequestSettingsSave();
        return false;
    }
    core::SettingsRecord record = liveSettings_;
    // A theme given on the command line is for this run only.
    if (savedTheme_) record.theme = *savedTheme_;
    return settingsWriter_.WriteNow([&] { return WriteSettingsFile(record); });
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
    if (shutdownStarted_.load() || !status_.label) return;
    ShowStatusMessage(tr("Settings could not be saved: %1").arg(message));
}

void TaskManagerWindow::LoadWindowSettings() {
    const QString folder = UserWritableLocation(QStandardPaths::AppConfigLocation);
    UserFilesInUse().MakeFolders(folder.toStdString());
    settingsPath_ = std::filesystem::path(folder.toStdString()) / "settings.json";

    // Also discards settings already taken from a corrupt or unreadable result, so no partly read
    // values stay live.
    const auto markFailed = [this](const QString& message) {
        liveSettings_ = core::SettingsRecord{};
        liveSettings_.applicationFont = "Selawik";
        settingsLoadMessage_ = message;
    };
    const QString unknownFailure = tr("Settings could not be loaded: unknown settings error");
    bool loadThrew = false;
    try {
        const auto load = seams_.loadSettings ? seams_.loadSettings : LoadSettingsForInvokingUser;
        core::SettingsLoadResult result = load(settingsPath_);
        liveSettings_ = std::move(result.settings);
        switch (result.status) {
            // A missing file is no failure: no message is set.
            case core::SettingsLoadStatus::noFile:
                liveSettings_.applicationFont = "Selawik";
                break;
            case core::SettingsLoadStatus::corrupt:
            case core::SettingsLoadStatus::unreadable:
                markFailed(result.message.empty()
                               ? unknownFailure
                               : tr("Settings could not be loaded: %1")
                                     .arg(QString::fromStdString(result.message)));
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        loadThrew = true;
        markFailed(tr("Settings could not be loaded: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        loadThrew = true;
        markFailed(unknownFailure);
    }
    // After a load that threw, the file on disk was never taken in: the next save would
    // replace the user's only copy with defaults. Keep it aside first, or never write.
    if (loadThrew) {
        std::error_code error;
        // symlink_status does not follow links, so a dangling link counts as present. A path that
        // cannot be examined gives a type other than not_found, and so is moved aside too.
        if (std::filesystem::symlink_status(settingsPath_, error).type() !=
            std::filesystem::file_type::not_found) {
            const auto moveAside = seams_.moveSettingsAside ? seams_.moveSettingsAside
                                                            : MoveSettingsAsideForInvokingUser;
            const std::string failure = moveAside(settingsPath_);
            if (!failure.empty()) {
                settingsWriter_.writesBlocked = true;
                std::fprintf(stderr, "KAVO: settings file kept unchanged: %s\n", failure.c_str());
            }
        }
    }

    // These values come out of liveSettings_, so they are read only after the load and its
    // fallbacks have settled it.
    ReadWindowTextMap(liveSettings_.extraStrings, textMapState_);
    CurrentDesignMetrics().displayMode = textMapState_.displayMode;
    CurrentDesignMetrics().colorStrength = textMapState_.colorStrength;
    CurrentDesignMetrics().vfdTextChoice = textMapState_.vfdTextColor;
    CurrentDesignMetrics().uiScale = TextScaleForPercent(liveSettings_.textSizePercent);
    LoadDiskLightsSettings();
}

void TaskManagerWindow::RequestSettingsSave() {
    if (settingsWriter_.held) return;
    if (settingsWriter_.writesBlocked) {
        // exchange returns the earlier value: the first blocked request sees false and reports,
        // later ones see true and stay quiet.
        if (!settingsWriter_.blockReported.exchange(true))
            ReportSettingsSaveFailure("the unreadable settings file could not be moved aside");
        return;
    }
    // A theme given on the command line is for this run only.
    settingsWriter_.Offer(liveSettings_, savedTheme_);
}

}  // namespace kavo::host::linux_client
