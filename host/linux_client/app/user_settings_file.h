#pragma once

#include <filesystem>
#include <string>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {

// Saves the settings as core::SaveSettingsFile does. In an elevated run the file goes to the
// desktop user through folders checked one by one, so a link the user placed cannot steer
// root's write; the reason a save was refused lands in `error`.
bool SaveSettingsForInvokingUser(const std::filesystem::path& path,
                                 const core::SettingsRecord& record, std::string* error = nullptr);

}  // namespace kavo::host::linux_client
