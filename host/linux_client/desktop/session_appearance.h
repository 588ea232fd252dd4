#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "providers/dbus/sd_bus_types.h"

// The desktop's colour scheme and contrast as the XDG desktop portal on a session bus tells them:
// the start-up appearance probe's question, asked by the user-side helper as the user, and the
// read the portal settings of a normal run make.
namespace kavo::host::linux_client {

struct AppearanceProbeReport {
    int schemeCode = 3;  // 0 dark, 1 light, 2 none, 3 failed
    bool contrastKnown = false;
    bool highContrast = false;
};

// Reads a uint32 setting of the "org.freedesktop.appearance" namespace from the portal on
// `bus` within `timeoutMs`, however the bus behaves; nothing when any step fails.
std::optional<std::uint32_t> ReadAppearanceSetting(sd_bus* bus, const char* key, int timeoutMs);

// The probe's reply line: "dark", "light", "none" or "failed", then " high" or " normal" when
// the contrast is known.
std::string FormatAppearanceProbeReply(const AppearanceProbeReport& report);

// The portal on the session bus whose socket is `busSocket` asked for the colour scheme (within
// 700 ms) and then the contrast (200 ms); the reply line. For the user-side helper, which
// runs as the user.
std::string AskSessionAppearance(const std::string& busSocket);

}  // namespace kavo::host::linux_client
