/*
 * Saves, loads, moves aside and removes the settings file, with each file step going through
 * UserFilesInUse. The core functions supply the text to save, the parsing, the quarantine name and
 * the choice of stale files. A save or a quarantine that worked is followed by a cleanup of the
 * folder, whose own failures are not reported.
 */
#include "host/linux_client/app/user_settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/settings/settings_document.h"
#include "core/settings/settings_file.h"
#include "host/linux_client/app/user_files.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

// The settings folder holds a few files; a listing larger than this is not weighed.
constexpr std::uint64_t kSettingsFolderEntries = 4096;

// Temporaries older than an hour and all but the five newest quarantined copies, as the
// settings file's own cleanup chooses them.
void RemoveStaleSiblings(UserFiles& files, const fs::path& path, const fs::path& keep = {}) {
    const std::string name = path.filename().native();
    const std::optional<std::vector<fs::path>> listed =
        files.ListFiles(path.parent_path(), kSettingsFolderEntries);
    // A folder that cannot be listed, or holds more entries than the limit, is left uncleaned; the
    // save or quarantine before it still counts.
    if (!listed) return;
    std::vector<core::SettingsSibling> siblings;
    for (const fs::path& file : *listed) {
        // The time stays unset except for temporaries, which spares a status request for every
        // other file. It also stays unset when the status cannot be had, for instance because the
        // file has just gone.
        core::SettingsSibling sibling{file.filename().native(), std::nullopt};
        if (sibling.name.starts_with(name + ".tmp.")) {
            if (const std::optional<UserFileStatus> status = files.Status(file)) {
                // The status counts nanoseconds, while the system clock's tick may be coarser, so
                // the value needs an explicit cast.
                sibling.modified = std::chrono::system_clock::time_point(
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::nanoseconds(status->modified)));
            }
        }
        siblings.push_back(std::move(sibling));
    }
    // What comes back are bare names, joined to the folder again for removal. The outcome of each
    // removal is dropped, so one that fails does not stop the rest.
    for (const std::string& stale : core::StaleSettingsSiblings(
             name, siblings, std::chrono::system_clock::now(), keep.filename().native()))
        files.RemoveFile(path.parent_path() / stale);
}

// Moves the file aside, never over a file already there.
void Quarantine(UserFiles& files, const fs::path& path, core::SettingsLoadResult& result) {
    // The target lies in the same folder, so the move is a rename and copies no content.
    const fs::path target = path.parent_path() / core::QuarantineNameFor(path);
    const UserFileOutcome moved = files.Rename(path, target, true);
    if (moved.ok) {
        result.quarantinePath = target;
        // The fresh copy is passed along as the one to keep, so that the cleanup it sets off does
        // not choose it.
        RemoveStaleSiblings(files, path, target);
        return;
    }
    // Added to the reason already there, as in "settings file exceeds size limit; quarantine
    // failed: ...". The status does not change, and quarantinePath stays empty.
    if (!result.message.empty()) result.message += "; ";
    result.message += "quarantine failed: " + moved.message;
}

core::SettingsLoadResult Unreadable(std::string message) {
    core::SettingsLoadResult result;
    result.status = core::SettingsLoadStatus::unreadable;
    result.message = std::move(message);
    return result;
}

}  // namespace

bool SaveSettingsForInvokingUser(const fs::path& path, const core::SettingsRecord& record,
                                 std::string* error) {
    UserFiles& files = UserFilesInUse();
    std::string reason;
    // The text is made before any file is touched, so a record that is refused leaves the old
    // settings as they were and its reason goes to the caller.
    const std::optional<std::string> text = core::SettingsTextToSave(record, &reason);
    if (text) {
        const UserFileOutcome written = files.WriteFile(path, *text, core::kSettingsFileMode);
        if (written.ok) {
            RemoveStaleSiblings(files, path);
            if (error != nullptr) error->clear();
            return true;
        }
        reason = written.message;
    }
    if (error != nullptr) *error = std::move(reason);
    return false;
}

// Reads the file under the size cap and then parses it. A missing file is noFile with no message.
// An oversized or corrupt one is moved aside, as is one that failed to open or read, unless the
// helper was the trouble. The status tells what was wrong with the file, whether or not the move
// worked.
core::SettingsLoadResult LoadSettingsForInvokingUser(const fs::path& path) {
    UserFiles& files = UserFilesInUse();
    const core::FileReadResult file = files.ReadFile(path, core::kSettingsFileSizeCap);
    switch (file.status) {
        case core::FileReadStatus::ok:
            break;
        case core::FileReadStatus::missing: {
            core::SettingsLoadResult result;
            result.status = core::SettingsLoadStatus::noFile;
            return result;
        }
        // Something other than a regular file has this name; it is reported and left in place.
        case core::FileReadStatus::notRegularFile:
            return Unreadable("could not read settings file");
        case core::FileReadStatus::tooLarge: {
            // Kept aside rather than left for the next save to replace with defaults.
            core::SettingsLoadResult result = Unreadable("settings file exceeds size limit");
            Quarantine(files, path, result);
            return result;
        }
        case core::FileReadStatus::readFailed: {
            // The same status covers a refused open and a read that broke off, so the failed step
            // picks the wording.
            const bool opening = file.failedStep == core::FileReadStep::open;
            core::SettingsLoadResult result =
                Unreadable(std::string(opening ? "could not open settings file: "
                                               : "could not read settings file: ") +
                           file.error.message());
            // Not the file's fault when the helper could not be asked: it stays where it is.
            const int reason = file.error.value();
            if (reason != EPIPE && reason != ETIMEDOUT && reason != EPROTO)
                Quarantine(files, path, result);
            return result;
        }
    }
    core::SettingsLoadResult result = core::ParseSettingsDocument(file.bytes);
    // Only a corrupt document is moved; for the parser's other results the file stays where it is.
    if (result.status == core::SettingsLoadStatus::corrupt) Quarantine(files, path, result);
    return result;
}

// The result starts out empty, so the text returned holds only the quarantine's own failure.
// Success is judged by quarantinePath, which Quarantine sets only once the rename has worked.
std::string MoveSettingsAsideForInvokingUser(const fs::path& path) {
    core::SettingsLoadResult result;
    Quarantine(UserFilesInUse(), path, result);
    return result.quarantinePath.empty() ? result.message : std::string();
}

std::optional<std::string> RemoveSettingsForInvokingUser(const fs::path& path, bool& removed) {
    // RemoveFile clears `removed` first, so it is false whenever a reason is returned.
    const UserFileOutcome outcome = UserFilesInUse().RemoveFile(path, &removed);
    if (!outcome.ok) return outcome.message;
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
