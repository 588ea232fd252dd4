#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/linux_client/app/startup_options.h"

namespace kavo::host::linux_client {

// The window's own settings as read from the settings record's text map.
struct WindowTextMapState {
    bool combinedDisks = true;
    bool combinedNetwork = true;
    bool combinedGpus = false;
    bool processTreeEnabled = true;
    bool smoothProcessCpu = true;
    bool showExitedProcesses = true;
    int displayMode = 0;
    int vfdTextColor = 0;
    double colorStrength = 1.0;
    PopoutMode popoutMode = PopoutMode::Off;
    std::string popoutSkinId = "com.kavo.console";
    bool statusBarVisible = true;
    // The Performance page starts with these and keeps its own from then on.
    int cpuGraphMode = 1;
    int gpuGraphMode = 0;
};

// A stored flag: `fallback` when absent, otherwise true unless the text is exactly "false".
bool WindowSettingBool(const std::map<std::string, std::string>& map, const char* key,
                       bool fallback);
// The stored text, empty when absent.
std::string WindowSettingString(const std::map<std::string, std::string>& map, const char* key);

// Reads the keys over `state`, so a key that does not parse keeps what `state` held.
void ReadWindowTextMap(const std::map<std::string, std::string>& map, WindowTextMapState& state);

// The text scale of a stored text size: the nearest preset, the smaller one on a tie.
double TextScaleForPercent(std::uint32_t percent);

}  // namespace kavo::host::linux_client
