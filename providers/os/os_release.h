#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::providers {

inline constexpr std::uint64_t kOsReleaseCap = 262144;

struct OsReleaseFacts {
    std::string name;
    std::string version;
};

// Facts that do not change while the machine runs; kept once found.
struct OsFactsCache {
    std::optional<std::string> distributionName;
    std::optional<std::string> kernelRelease;
    std::optional<std::string> osVersion;
};

// KEY=value lines as a map; quotes are left in the values.
std::map<std::string, std::string> ParseOsReleaseText(std::string_view text);

// The display name (PRETTY_NAME, or NAME when that is absent or empty) and the version.
OsReleaseFacts ParseOsRelease(std::string_view text);

// Trims white space and removes one enclosing pair of double or single quotes.
std::string TrimAndUnquote(std::string_view text);

}  // namespace kavo::providers
