#pragma once

#include <filesystem>
#include <string>

#include "core/settings/settings_record.h"

namespace kavo::core {

// Reads the settings file under its size cap. A file that is rejected, cannot be read or
// is too large is moved aside to "<name>.corrupt.<ns>" so that the next save cannot
// overwrite the user's only copy.
SettingsLoadResult LoadSettingsFile(const std::filesystem::path& path);

// Replaces the settings file durably through an exclusive, owner-only temporary. On
// failure the previous file is untouched and `error`, when given, receives the reason.
bool SaveSettingsFile(const std::filesystem::path& path, const SettingsRecord& record,
                      std::string* error = nullptr);

// Moves the settings file aside to "<name>.corrupt.<ns>", as a rejected load does; returns
// the reason it could not, empty on success.
std::string MoveSettingsFileAside(const std::filesystem::path& path);

// Removes temporaries older than an hour and all but the five newest quarantined copies.
void RemoveStaleSettingsSiblings(const std::filesystem::path& path);

}  // namespace kavo::core
