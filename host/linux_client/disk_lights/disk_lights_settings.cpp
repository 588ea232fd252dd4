/*
 * Converts the disk lights' configuration between the window's flat map of text keys and
 * DiskLightsSettings. Reading looks up each part on its own, in the current key first and then in
 * the older forms, and notes whether the result should be stored anew. Writing puts down the
 * current keys and removes the older ones, so a later read finds one form. Lists are joined with
 * commas and colours with "=", with no escaping, so disk names must contain neither.
 */
#include "host/linux_client/disk_lights/disk_lights_settings.h"

#include <array>
#include <optional>
#include <string_view>

namespace kavo::host::linux_client {
namespace {

constexpr const char* kInitializedKey = "diskLights.initialized";
constexpr const char* kMonitoredKey = "diskLights.monitored";
constexpr const char* kColorsKey = "diskLights.colors";
constexpr const char* kOrderKey = "diskLights.order";
constexpr const char* kDurationKey = "diskLights.durationMs";
// The undotted keys of the oldest form, in the same value formats.
constexpr const char* kOldMonitoredKey = "diskLightsMonitored";
constexpr const char* kOldColorsKey = "diskLightsColors";
constexpr const char* kOldOrderKey = "diskLightsOrder";
constexpr const char* kOldDurationKey = "diskLightsDurationMs";
constexpr std::array<const char*, 4> kOldKeys = {kOldMonitoredKey, kOldColorsKey, kOldOrderKey,
                                                 kOldDurationKey};
// The per-disk keys of the form after it.
constexpr std::string_view kEnabledPrefix = "diskLights.enabled.";
constexpr std::string_view kColorPrefix = "diskLights.color.";

std::optional<std::string> FindKey(const WindowKeyMap& keys, const char* key) {
    const auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

// The first of the two keys that is present.
std::optional<std::string> FindDiskLightsKey(const WindowKeyMap& keys, const char* key,
                                             const char* older) {
    // A current key that is present but empty still wins: an empty monitored list means no disks,
    // not a fall back to the older key.
    if (auto value = FindKey(keys, key)) return value;
    return FindKey(keys, older);
}

// 1 to 9999 written in digits only.
std::optional<std::int32_t> ParseDuration(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + std::uint64_t(c - '0');
        // Checked after every digit, so the 64-bit value cannot wrap however long the text is.
        // Leading zeros pass, "0035" giving 35, while "35ms" or "-5" is refused at its first
        // non-digit.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (value < 1 || value > 9999) return std::nullopt;
    return std::int32_t(value);
}

}  // namespace

std::vector<std::string> SplitSettingList(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The start moves one past each separator, and past the end after the last piece, which ends
    // the loop. "sda,,sdb" gives sda and sdb, and an empty text gives no pieces.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string JoinSettingList(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::map<std::string, std::string> ParseDiskLightColors(const std::string& text) {
    std::map<std::string, std::string> colors;
    for (const std::string& piece : SplitSettingList(text, ',')) {
        const std::size_t equals = piece.find('=');
        // From "sda=green,=red,sdb" only sda is kept. The cut is at the first "=", and the colour
        // word is not checked here, so "sda=" stores an empty word.
        if (equals == std::string::npos || equals == 0) continue;
        colors.insert_or_assign(piece.substr(0, equals), piece.substr(equals + 1));
    }
    return colors;
}

std::string FormatDiskLightColors(const std::map<std::string, std::string>& colors) {
    std::vector<std::string> pairs;
    pairs.reserve(colors.size());
    // The map is sorted by name, so equal colours always give the same text.
    for (const auto& [name, color] : colors) pairs.push_back(name + "=" + color);
    return JoinSettingList(pairs, ',');
}

DiskLightsSettings ReadDiskLightsSettings(const WindowKeyMap& keys) {
    DiskLightsSettings settings;
    const std::optional<std::string> initialized = FindKey(keys, kInitializedKey);
    // Just the exact word "true" counts; a missing key compares as false.
    settings.initialized = initialized == "true";

    bool formA = false;
    for (const char* key : kOldKeys) formA = formA || keys.contains(key);
    bool formB = false;
    std::set<std::string> formBMonitored;
    std::map<std::string, std::string> formBColors;
    for (const auto& [key, value] : keys) {
        // The rest of the key is the disk name: "diskLights.enabled.sda" gives sda. The current
        // key "diskLights.colors" does not match the colour prefix, which has a dot where that key
        // has an "s".
        if (key.starts_with(kEnabledPrefix)) {
            formB = true;
            // A disk stored as off is left out of the set, yet its key still marks this older form
            // as found.
            if (value == "true") formBMonitored.insert(key.substr(kEnabledPrefix.size()));
        } else if (key.starts_with(kColorPrefix)) {
            formB = true;
            formBColors[key.substr(kColorPrefix.size())] = value;
        }
    }

    // Parts can come from different forms, for instance a current monitored list with per-disk
    // colours. The set drops repeated names.
    if (const auto monitored = FindDiskLightsKey(keys, kMonitoredKey, kOldMonitoredKey)) {
        const std::vector<std::string> names = SplitSettingList(*monitored, ',');
        settings.monitored = std::set<std::string>(names.begin(), names.end());
    } else {
        settings.monitored = std::move(formBMonitored);
    }
    if (const auto colors = FindDiskLightsKey(keys, kColorsKey, kOldColorsKey))
        settings.colors = ParseDiskLightColors(*colors);
    else
        settings.colors = std::move(formBColors);
    if (const auto order = FindDiskLightsKey(keys, kOrderKey, kOldOrderKey))
        settings.order = SplitSettingList(*order, ',');
    // The per-disk form has no order or duration, so without a key these keep their defaults.
    // Unusable text such as "0" gives 35.
    if (const auto duration = FindDiskLightsKey(keys, kDurationKey, kOldDurationKey))
        settings.durationMs = ParseDuration(*duration).value_or(kDefaultDiskLightsDurationMs);

    // Any older key means the lights were configured before, so this overrides even a stored
    // "false" marker.
    if (formA || formB) {
        settings.initialized = true;
        settings.needsWriteBack = true;
    } else if (initialized) {
        settings.needsWriteBack = false;
    } else {
        // Current keys without the marker are an incomplete form and get written again. A map with
        // none of these keys asks for no write.
        settings.needsWriteBack = keys.contains(kMonitoredKey) || keys.contains(kColorsKey) ||
                                  keys.contains(kOrderKey) || keys.contains(kDurationKey);
    }
    return settings;
}

// Changes the map in place and leaves unrelated keys alone.
void WriteDiskLightsSettings(const DiskLightsSettings& settings, WindowKeyMap& keys) {
    keys[kInitializedKey] = settings.initialized ? "true" : "false";
    keys[kMonitoredKey] = JoinSettingList(
        std::vector<std::string>(settings.monitored.begin(), settings.monitored.end()), ',');
    keys[kColorsKey] = FormatDiskLightColors(settings.colors);
    keys[kOrderKey] = JoinSettingList(settings.order, ',');
    keys[kDurationKey] = std::to_string(settings.durationMs);
    // An older key left behind would make each later read ask for a rewrite and report the lights
    // as initialized.
    for (const char* key : kOldKeys) keys.erase(key);
    std::erase_if(keys, [](const auto& entry) {
        return entry.first.starts_with(kEnabledPrefix) || entry.first.starts_with(kColorPrefix);
    });
}

}  // namespace kavo::host::linux_client
