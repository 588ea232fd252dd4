/*
 * Turns the flat map of stored setting texts into typed view flags. ReadWindowTextMap goes key by
 * key through small readers for flags, for words listed in a table and for a number, and hands the
 * graph modes and popout skin to their own parsers. A missing key or unknown word becomes a
 * default instead of an error. TextScaleForPercent stands apart from the map and snaps a
 * percentage to a preset.
 */
#include "host/linux_client/window/window_settings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "core/json/json_reader.h"
#include "host/linux_client/pages/performance/performance_graph_modes.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"

namespace kavo::host::linux_client {
namespace {

using TextMap = std::map<std::string, std::string>;

bool ReadBool(const TextMap& map, const char* key, bool missing) {
    return WindowSettingBool(map, key, missing);
}

// The index of the stored word in `words`, or `missing` for a missing or unknown word.
template <std::size_t N>
int ReadWord(const TextMap& map, const char* key, const std::array<std::string_view, N>& words,
             int missing) {
    const auto it = map.find(key);
    if (it == map.end()) return missing;
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == it->second) return int(i);
    }
    return missing;
}

// A word's position is the number ReadWord returns, so "amber" gives 3. Reordering or inserting
// words changes what every user of that number sees.
constexpr std::array<std::string_view, 7> kDisplayModes{"color", "mono", "green", "amber",
                                                        "blue",  "red",  "purple"};
constexpr std::array<std::string_view, 4> kVfdTextColors{"automatic", "amber", "green", "blue"};
// The position is cast straight to PopoutMode, so this order must match the enumerators' values.
constexpr std::array<std::string_view, 4> kPopoutModes{"off", "desktop", "normal", "topMost"};
constexpr std::array<std::uint32_t, 6> kTextSizePresets{100, 110, 125, 150, 175, 200};

}  // namespace

bool WindowSettingBool(const TextMap& map, const char* key, bool fallback) {
    const auto it = map.find(key);
    if (it == map.end()) return fallback;
    return it->second != "false";
}

std::string WindowSettingString(const TextMap& map, const char* key) {
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

void ReadWindowTextMap(const TextMap& map, StoredViewFlags& state) {
    state.combinedDisks = ReadBool(map, "combinedDisks", true);
    state.combinedNetwork = ReadBool(map, "combinedNetwork", true);
    state.combinedGpus = ReadBool(map, "combinedGpus", false);
    state.processTreeEnabled = ReadBool(map, "processTreeEnabled", true);
    state.smoothProcessCpu = ReadBool(map, "smoothProcessCPU", true);
    state.showExitedProcesses = ReadBool(map, "showExitedProcesses", true);
    state.displayMode = ReadWord(map, "displayMode", kDisplayModes, 0);
    state.vfdTextColor = ReadWord(map, "vfdTextColor", kVfdTextColors, 0);
    // Unlike the flags and words, which are overwritten with a default when absent, the colour
    // strength stays as it was if the key is missing or is not a number. A stored "3.5" is clamped
    // to 2.0.
    if (const auto it = map.find("displaySaturation"); it != map.end()) {
        if (const auto number = core::ParseJsonNumber(it->second))
            state.colorStrength = std::clamp(*number, 0.0, 2.0);
    }
    state.popoutMode = PopoutMode(ReadWord(map, "popoutMode", kPopoutModes, 0));
    const auto skin = map.find("popoutSkin");
    state.popoutSkinId = NormalizePopoutSkinId(skin == map.end() ? std::string() : skin->second);
    state.statusBarVisible = ReadBool(map, "statusBarVisible", true);
    state.cpuGraphMode = ParseCpuGraphMode(WindowSettingString(map, "cpuGraphMode"));
    state.gpuGraphMode = ParseGpuGraphMode(WindowSettingString(map, "gpuGraphMode"));
}

double TextScaleForPercent(std::uint32_t percent) {
    // Starting from the smallest preset and replacing it only on a strictly shorter distance
    // settles ties downwards: 105 is 5 away from both 100 and 110 and gives 1.0, while 130 gives
    // 1.25.
    std::uint32_t best = kTextSizePresets.front();
    for (std::uint32_t preset : kTextSizePresets) {
        // The smaller value is taken from the larger because an unsigned difference would wrap
        // around below zero.
        const auto distance = [percent](std::uint32_t p) {
            return p > percent ? p - percent : percent - p;
        };
        if (distance(preset) < distance(best)) best = preset;
    }
    return best / 100.0;
}

}  // namespace kavo::host::linux_client
