#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// In a run elevated for a desktop user, that user's colour scheme and contrast live on the
// user's own session bus; a short-lived child that has become the user asks for them.
namespace kavo::host::linux_client {

struct AppearanceProbeResult {
    std::optional<bool> darkColorScheme;  // true dark, false light
    std::optional<bool> highContrast;     // only ever true
};

struct AppearanceProbeReport {
    int schemeCode = 3;  // 0 dark, 1 light, 2 none, 3 failed
    bool contrastKnown = false;
    bool highContrast = false;
};

// Runs the probe once at start-up while the process has one thread. Empty unless the process
// runs as root for a known desktop user and the command line names no colour scheme.
AppearanceProbeResult ProbeInvokingUserAppearance(bool commandLineNamesScheme);

// The same answer packed for main: bits 0-7 dark, 8-15 scheme learned, 16-23 high contrast,
// 24-31 contrast learned.
std::uint32_t ProbeElevatedColorScheme(bool userChoseScheme);

// The line the child writes: "dark", "light", "none" or "failed", then " high" or " normal"
// when the contrast is known.
std::string FormatAppearanceProbeReply(const AppearanceProbeReport& report);
// Empty for anything that is not a complete reply line of at most 16 bytes.
AppearanceProbeResult ParseAppearanceProbeReply(std::string_view reply);

}  // namespace kavo::host::linux_client
