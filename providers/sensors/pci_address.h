#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::providers {

// "domain:bus:device.function" lower-cased with the domain's leading zeros dropped, so that
// 0000:03:00.0 and 03:00.0 compare equal.
std::optional<std::string> NormalizePciAddress(std::string_view text);

// The last component of a sysfs path that names a PCI function, normalised.
std::optional<std::string> LastPciAddressInPath(const std::filesystem::path& path);

}  // namespace kavo::providers
