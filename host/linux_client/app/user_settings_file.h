#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {

// The settings file as the user's files of this run reach it (user_files.h): in an elevated run
// every step is the user-side helper's, with the user's rights.

// Saves the settings as core::SaveSettingsFile does, replacing the file through a fresh
// temporary and clearing stale siblings; the reason a save was refused lands in `error`.
bool SaveSettingsForInvokingUser(const std::filesystem::path& path,
                                 const core::SettingsRecord& record, std::string* error = nullptr);

// Loads the settings as core::LoadSettingsFile does: a corrupt or oversized file is moved aside
// and its old copies removed. A file the helper could not be asked about stays in place.
core::SettingsLoadResult LoadSettingsForInvokingUser(const std::filesystem::path& path);

// Moves the settings file aside as core::MoveSettingsFileAside does; the reason it could not,
// empty on success.
std::string MoveSettingsAsideForInvokingUser(const std::filesystem::path& path);

// Removes the settings file (never a folder, never through a link); the reason when it could
// not, and otherwise `removed` says whether there was one.
std::optional<std::string> RemoveSettingsForInvokingUser(const std::filesystem::path& path,
                                                         bool& removed);

}  // namespace kavo::host::linux_client
