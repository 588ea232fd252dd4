#include "host/linux_client/app/user_settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <optional>
#include <system_error>

#include "core/settings/settings_document.h"
#include "core/settings/settings_file.h"
#include "host/linux_client/app/invoking_user.h"

namespace kavo::host::linux_client {

bool SaveSettingsForInvokingUser(const std::filesystem::path& path,
                                 const core::SettingsRecord& record, std::string* error) {
    const UserFileOwner owner = InvokingUserFileOwner();
    if (!owner.active) return core::SaveSettingsFile(path, record, error);
    std::string reason;
    const std::optional<std::string> text = core::SettingsTextToSave(record, &reason);
    if (text) {
        const UserFileOutcome written =
            WriteFileForInvokingUser(path, *text, core::kSettingsFileMode, owner);
        if (written.ok) {
            if (error != nullptr) error->clear();
            return true;
        }
        reason = written.message;
    }
    if (error != nullptr) *error = std::move(reason);
    return false;
}

namespace {

// "<name>.corrupt.<ns>", as the settings file's own quarantine names the copy it keeps.
std::filesystem::path QuarantineName(const std::filesystem::path& path) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::filesystem::path target = path;
    target += ".corrupt." + std::to_string(nanoseconds);
    return target;
}

// Moves the user's file aside through the helper, never over a file already there.
void QuarantineForUser(const std::filesystem::path& path, core::SettingsLoadResult& result) {
    const std::filesystem::path target = QuarantineName(path);
    const UserFileOutcome moved = RenameForInvokingUser(path, target, true);
    if (moved.ok) {
        result.quarantinePath = target;
        return;
    }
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

core::SettingsLoadResult LoadSettingsForInvokingUser(const std::filesystem::path& path) {
    const UserFileOwner owner = InvokingUserFileOwner();
    if (!owner.active) return core::LoadSettingsFile(path);
    // The helper opens the file as the user; this side only reads the descriptor.
    const core::FileReadResult file = ReadFileForInvokingUser(path, core::kSettingsFileSizeCap, owner);
    switch (file.status) {
        case core::FileReadStatus::ok:
            break;
        case core::FileReadStatus::missing: {
            core::SettingsLoadResult result;
            result.status = core::SettingsLoadStatus::noFile;
            return result;
        }
        case core::FileReadStatus::notRegularFile:
            return Unreadable("could not read settings file");
        case core::FileReadStatus::tooLarge: {
            // Kept aside rather than left for the next save to replace with defaults.
            core::SettingsLoadResult result = Unreadable("settings file exceeds size limit");
            QuarantineForUser(path, result);
            return result;
        }
        case core::FileReadStatus::readFailed: {
            const bool opening = file.failedStep == core::FileReadStep::open;
            core::SettingsLoadResult result =
                Unreadable(std::string(opening ? "could not open settings file: "
                                               : "could not read settings file: ") +
                           file.error.message());
            // Without the helper nothing can be moved aside either.
            if (file.error.value() != EPIPE) QuarantineForUser(path, result);
            return result;
        }
    }
    core::SettingsLoadResult result = core::ParseSettingsDocument(file.bytes);
    if (result.status == core::SettingsLoadStatus::corrupt) QuarantineForUser(path, result);
    return result;
}

std::string MoveSettingsAsideForInvokingUser(const std::filesystem::path& path) {
    const UserFileOwner owner = InvokingUserFileOwner();
    if (!owner.active) return core::MoveSettingsFileAside(path);
    core::SettingsLoadResult result;
    QuarantineForUser(path, result);
    return result.quarantinePath.empty() ? result.message : std::string();
}

std::optional<std::string> RemoveSettingsForInvokingUser(const std::filesystem::path& path,
                                                         bool& removed) {
    removed = false;
    const UserFileOwner owner = InvokingUserFileOwner();
    if (!owner.active) {
        std::error_code error;
        removed = std::filesystem::remove(path, error);
        if (error) return error.message();
        return std::nullopt;
    }
    const UserFileOutcome outcome = RemoveFileForInvokingUser(path, owner, &removed);
    if (!outcome.ok) return outcome.message;
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
