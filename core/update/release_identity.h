#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core {

// A version as its numeric components, most significant first; empty means no identity.
// Missing trailing components count as 0, so 1.1 and 1.1.0 are the same release.
struct ReleaseIdentity {
    std::vector<std::uint64_t> components;

    std::uint64_t Major() const noexcept { return components.empty() ? 0 : components.front(); }

    friend bool operator<(const ReleaseIdentity& a, const ReleaseIdentity& b) noexcept;
    friend bool operator==(const ReleaseIdentity& a, const ReleaseIdentity& b) noexcept;
};

// Dot-separated unsigned decimal components; leading zeros are dropped. Signs, blanks,
// suffixes such as "-beta" and empty components give nothing.
std::optional<ReleaseIdentity> ParseReleaseVersion(std::string_view text);

// The identity of the running build.
ReleaseIdentity CurrentReleaseIdentity();

// The name this computer presents, given the machine's host name: the host name itself, or
// "Linux PC" when there is none.
std::string ComputerDisplayNameFromHost(std::string_view hostName);

}  // namespace kavo::core
