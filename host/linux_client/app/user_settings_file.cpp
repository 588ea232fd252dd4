#include "host/linux_client/app/user_settings_file.h"

#include <optional>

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

}  // namespace kavo::host::linux_client
