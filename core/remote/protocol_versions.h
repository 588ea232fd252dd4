#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kavo::core::remote {

using ProtocolVersions = std::vector<std::int32_t>;

ProtocolVersions DefaultProtocolVersions();
bool SupportsProtocolVersion(const ProtocolVersions& versions, std::int32_t version);
// The list must not be empty.
std::int32_t FirstProtocolVersion(const ProtocolVersions& versions);
std::optional<std::int32_t> HighestProtocolVersionBelow(const ProtocolVersions& versions,
                                                        std::int32_t version);
// Versions below 4 dropped, descending, no duplicates; {4} when nothing is left.
ProtocolVersions NormalizeProtocolVersions(ProtocolVersions versions);

}  // namespace kavo::core::remote
