#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kavo::host::linux_client {

// The disk-lights configuration as the settings file keeps it, while it is read or written.
struct DiskLightsSettings {
    bool initialized = false;
    std::int32_t durationMs = 35;
    std::vector<std::string> order;
    std::set<std::string> monitored;
    std::map<std::string, std::string> colors;  // disk name -> colour word as stored
    // Set by reading only: the stored form is older or incomplete and must be written anew.
    bool needsWriteBack = false;

    bool operator==(const DiskLightsSettings&) const = default;
};

inline constexpr std::int32_t kDefaultDiskLightsDurationMs = 35;

using WindowKeyMap = std::map<std::string, std::string>;

// Never fails: a malformed part is dropped or left at its default. Reads the two older forms
// (undotted keys, and one key per disk) when the current keys are missing.
DiskLightsSettings ReadDiskLightsSettings(const WindowKeyMap& keys);
// Writes the five current keys and removes every key of the older forms.
void WriteDiskLightsSettings(const DiskLightsSettings& settings, WindowKeyMap& keys);

// The non-empty pieces between separators; nothing is trimmed.
std::vector<std::string> SplitSettingList(const std::string& text, char separator);
std::string JoinSettingList(const std::vector<std::string>& pieces, char separator);
// "name=colour" pairs; pieces without "=" or starting with it are dropped, later names win.
std::map<std::string, std::string> ParseDiskLightColors(const std::string& text);
std::string FormatDiskLightColors(const std::map<std::string, std::string>& colors);

}  // namespace kavo::host::linux_client
