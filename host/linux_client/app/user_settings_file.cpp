#include "host/linux_client/app/user_settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>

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

core::SettingsLoadResult LoadSettingsForInvokingUser(const std::filesystem::path& path) {
    const UserFileOwner owner = InvokingUserFileOwner();
    if (!owner.active) return core::LoadSettingsFile(path);
    const UserFolder folder = UserFolder::Open(path.parent_path(), false, owner);
    if (folder.ok()) return core::LoadSettingsFileInFolder(folder.fd(), path);
    core::SettingsLoadResult result;
    if (folder.missing()) {
        result.status = core::SettingsLoadStatus::noFile;
    } else {
        result.status = core::SettingsLoadStatus::unreadable;
        result.message = folder.outcome().message;
    }
    return result;
}

std::string MoveSettingsAsideForInvokingUser(const std::filesystem::path& path) {
    const UserFileOwner owner = InvokingUserFileOwner();
    if (!owner.active) return core::MoveSettingsFileAside(path);
    const UserFolder folder = UserFolder::Open(path.parent_path(), false, owner);
    if (!folder.ok()) return folder.outcome().message;
    return core::MoveSettingsFileAsideInFolder(folder.fd(), path);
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
    // Whether there was a file only words the message; the removal itself is the walk's.
    const UserFolder folder = UserFolder::Open(path.parent_path(), false, owner);
    struct stat status {};
    const bool present = folder.ok() && ::fstatat(folder.fd(), path.filename().c_str(), &status,
                                                  AT_SYMLINK_NOFOLLOW) == 0;
    const UserFileOutcome outcome = RemoveFileForInvokingUser(path, owner);
    if (!outcome.ok) return outcome.message;
    removed = present;
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
