#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {

// Saves the settings as core::SaveSettingsFile does. In an elevated run the file goes to the
// desktop user through folders checked one by one, so a link the user placed cannot steer
// root's write; the reason a save was refused lands in `error`.
bool SaveSettingsForInvokingUser(const std::filesystem::path& path,
                                 const core::SettingsRecord& record, std::string* error = nullptr);

// Loads the settings as core::LoadSettingsFile does. In an elevated run the folder is reached
// through that walk, and a corrupt file is moved aside and its old copies removed inside it; a
// link on the way is refused, and the load then reports the refusal as unreadable settings.
core::SettingsLoadResult LoadSettingsForInvokingUser(const std::filesystem::path& path);

// Moves the settings file aside as core::MoveSettingsFileAside does, elevated through the walk;
// the reason it could not, empty on success.
std::string MoveSettingsAsideForInvokingUser(const std::filesystem::path& path);

// Removes the settings file (never a folder, never through a link when elevated); the reason
// when it could not, and otherwise `removed` says whether there was one.
std::optional<std::string> RemoveSettingsForInvokingUser(const std::filesystem::path& path,
                                                         bool& removed);

}  // namespace kavo::host::linux_client
