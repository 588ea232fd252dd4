/*
 * Keeps the rules for version lists, which NormalizeProtocolVersions puts in descending order; the
 * lookups below take the first fitting entry and rely on that order.
 */
#include "core/remote/protocol_versions.h"

#include <algorithm>
#include <functional>

namespace kavo::core::remote {

namespace {

constexpr std::int32_t kOldestProtocolVersion = 4;

}  // namespace

ProtocolVersions DefaultProtocolVersions() { return {kOldestProtocolVersion}; }

bool SupportsProtocolVersion(const ProtocolVersions& versions, std::int32_t version) {
    return std::find(versions.begin(), versions.end(), version) != versions.end();
}

std::int32_t FirstProtocolVersion(const ProtocolVersions& versions) { return versions.front(); }

std::optional<std::int32_t> HighestProtocolVersionBelow(const ProtocolVersions& versions,
                                                        std::int32_t version) {
    // The first lower entry is the highest one only in a descending list: {6, 5, 4} below 6 gives
    // 5.
    for (std::int32_t candidate : versions) {
        if (candidate < version) return candidate;
    }
    return std::nullopt;
}

ProtocolVersions NormalizeProtocolVersions(ProtocolVersions versions) {
    std::erase_if(versions, [](std::int32_t v) { return v < kOldestProtocolVersion; });
    std::sort(versions.begin(), versions.end(), std::greater<>());
    // std::unique drops only neighbouring duplicates, so the sort must come first: {4, 6, 3, 6}
    // ends as {6, 4}.
    versions.erase(std::unique(versions.begin(), versions.end()), versions.end());
    if (versions.empty()) versions = DefaultProtocolVersions();
    return versions;
}

}  // namespace kavo::core::remote
