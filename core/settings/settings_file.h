#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings_record.h"

namespace kavo::core {

// The settings file is the user's alone.
inline constexpr std::uint32_t kSettingsFileMode = 0600;

// Reads the settings file under its size cap. A file that is rejected, cannot be read or
// is too large is moved aside to "<name>.corrupt.<ns>" so that the next save cannot
// overwrite the user's only copy.
SettingsLoadResult LoadSettingsFile(const std::filesystem::path& path);

// The same with the file's folder already open at `folder`: the file (named by `path`'s last
// component) is read, moved aside and its old copies removed relative to that descriptor, so
// nothing is resolved through the folder's path again. `path` names the file in the result.
SettingsLoadResult LoadSettingsFileInFolder(int folder, const std::filesystem::path& path);

// Replaces the settings file durably through an exclusive, owner-only temporary. On
// failure the previous file is untouched and `error`, when given, receives the reason.
bool SaveSettingsFile(const std::filesystem::path& path, const SettingsRecord& record,
                      std::string* error = nullptr);

// The text a save writes, or nothing (with the reason in `error`) when the record is too large
// or would not load back.
std::optional<std::string> SettingsTextToSave(const SettingsRecord& record, std::string* error);

// Moves the settings file aside to "<name>.corrupt.<ns>", as a rejected load does; returns
// the reason it could not, empty on success.
std::string MoveSettingsFileAside(const std::filesystem::path& path);
std::string MoveSettingsFileAsideInFolder(int folder, const std::filesystem::path& path);

// Removes temporaries older than an hour and all but the five newest quarantined copies.
void RemoveStaleSettingsSiblings(const std::filesystem::path& path);

// One entry of the settings file's folder as the removal weighs it; the modification time is
// needed of a temporary only.
struct SettingsSibling {
    std::string name;
    std::optional<std::chrono::system_clock::time_point> modified;
};

// The names among `siblings` that RemoveStaleSettingsSiblings removes for the settings file
// `name` at `now`. `keep`, a copy just made, is never one of them.
std::vector<std::string> StaleSettingsSiblings(std::string_view name,
                                               const std::vector<SettingsSibling>& siblings,
                                               std::chrono::system_clock::time_point now,
                                               std::string_view keep = {});

// "<name>.corrupt.<ns>" for the settings file at `path`, the system clock's time in nanoseconds.
std::string QuarantineNameFor(const std::filesystem::path& path);

}  // namespace kavo::core
