#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/linux_client/desktop/session_appearance.h"

// In a run elevated for a desktop user, that user's colour scheme and contrast live on the
// user's own session bus; the user-side helper, which runs as the user, asks for them.
namespace kavo::host::linux_client {

struct AppearanceProbeResult {
    std::optional<bool> darkColorScheme;  // true dark, false light
    std::optional<bool> highContrast;     // only ever true
};

// Runs the probe once at start-up. Empty unless the process runs as root for a known desktop
// user whose user-side helper runs, and the command line names no colour scheme.
AppearanceProbeResult ProbeInvokingUserAppearance(bool commandLineNamesScheme);

// The same answer packed for main: bits 0-7 dark, 8-15 scheme learned, 16-23 high contrast,
// 24-31 contrast learned.
std::uint32_t ProbeElevatedColorScheme(bool userChoseScheme);

// Empty for anything that is not a complete reply line of at most 16 bytes.
AppearanceProbeResult ParseAppearanceProbeReply(std::string_view reply);

}  // namespace kavo::host::linux_client
