#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/page_kit/stored_view_flags.h"

namespace kavo::host::linux_client {

// A stored flag: `fallback` when absent, otherwise true unless the text is exactly "false".
bool WindowSettingBool(const std::map<std::string, std::string>& map, const char* key,
                       bool fallback);
// The stored text, empty when absent.
std::string WindowSettingString(const std::map<std::string, std::string>& map, const char* key);

// Reads the keys over `state`, so a key that does not parse keeps what `state` held.
void ReadWindowTextMap(const std::map<std::string, std::string>& map, StoredViewFlags& state);

// The text scale of a stored text size: the nearest preset, the smaller one on a tie.
double TextScaleForPercent(std::uint32_t percent);

}  // namespace kavo::host::linux_client
