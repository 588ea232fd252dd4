#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core::remote {

// Standard alphabet with '=' padding and no line breaks.
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

// Strict: the length must be a multiple of four, padding may stand only at the end of the last
// group, and every other character must belong to the alphabet. Leftover low bits of a padded
// group are ignored.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace kavo::core::remote
