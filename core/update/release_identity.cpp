/*
 * Turns dotted version texts into lists of numbers and orders them component by component.
 * Equality is built on that order, so both treat missing trailing components alike.
 */
#include "core/update/release_identity.h"

#include <algorithm>

#include "core/json/json_reader.h"
#include "kavo/build_identity.h"

namespace kavo::core {

namespace {

constexpr std::string_view kRunningReleaseVersion = kavo::build::kReleaseVersion;

}  // namespace

bool operator<(const ReleaseIdentity& a, const ReleaseIdentity& b) noexcept {
    // Running to the longer length pads the shorter version with zeros: 1.1 and 1.1.0 never
    // differ, while 1.2 sorts below 1.10 because 2 is less than 10.
    const std::size_t length = std::max(a.components.size(), b.components.size());
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint64_t left = i < a.components.size() ? a.components[i] : 0;
        const std::uint64_t right = i < b.components.size() ? b.components[i] : 0;
        if (left != right) return left < right;
    }
    return false;
}

bool operator==(const ReleaseIdentity& a, const ReleaseIdentity& b) noexcept {
    return !(a < b) && !(b < a);
}

std::optional<ReleaseIdentity> ParseReleaseVersion(std::string_view text) {
    if (text.empty()) return std::nullopt;
    ReleaseIdentity identity;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        std::string_view segment = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Catches an empty text between dots as well as a leading or trailing dot, as in "1..2",
        // ".1" and "1.".
        if (segment.empty()) return std::nullopt;
        while (segment.size() > 1 && segment.front() == '0') segment.remove_prefix(1);
        // The segment has lost its leading zeros but keeps at least one character, so "007"
        // arrives as "7" and "00" as "0".
        const std::optional<std::uint64_t> value = ParseUnsignedDecimal(segment);
        if (!value) return std::nullopt;
        identity.components.push_back(*value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return identity;
}

ReleaseIdentity CurrentReleaseIdentity() {
    // If the built-in version does not parse, the identity is empty and compares like version 0.
    return ParseReleaseVersion(kRunningReleaseVersion).value_or(ReleaseIdentity{});
}

std::string ComputerDisplayNameFromHost(std::string_view hostName) {
    if (hostName.empty()) return "Linux PC";
    return std::string(hostName);
}

}  // namespace kavo::core
