#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_value.h"
#include "core/update/release_identity.h"

namespace kavo::core {

// One published release, its texts exactly as the manifest gives them.
struct ReleaseEntry {
    std::uint64_t major = 0;
    std::string version;
    std::string build;
    std::string artifact;
    std::string sha256;
};

struct ReleaseManifest {
    std::uint64_t schemaVersion = 1;
    std::string platform;
    std::string architecture;
    ReleaseEntry latest;
    std::vector<ReleaseEntry> channels;  // never empty once read
};

inline constexpr std::size_t kMaxReleaseChannels = 64;

// Reads one release object; nothing when its version does not parse or its major is not an
// unsigned integer. The artifact is checked only when a link is built for it.
std::optional<ReleaseEntry> ParseReleaseEntry(const JsonValue& object);

// The whole document or nothing: a wrong platform or architecture, an unknown schema, an
// oversized channel list or a non-object channel rejects it. Channel objects that are not
// releases are skipped.
std::optional<ReleaseManifest> ParseReleaseManifest(std::string_view text,
                                                    std::string_view expectedPlatform,
                                                    std::string_view expectedArchitecture);

// The newest listed release above `current`; the first listed wins among equal versions.
std::optional<ReleaseEntry> SelectNewestRelease(const ReleaseManifest& manifest,
                                                const ReleaseIdentity& current);

// The update site's download page for `entry`, or nothing when the platform is unknown or
// the artifact is not a plain path under the site's download folders.
std::optional<std::string> BuildReleaseDownloadUrl(const ReleaseEntry& entry,
                                                   std::string_view platform);

// Keeps letters, digits, "-", "." and "_"; every other byte becomes %XX.
std::string PercentEncodeQueryValue(std::string_view bytes);

}  // namespace kavo::core
