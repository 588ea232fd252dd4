#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::core {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(const void* data, std::size_t length) noexcept;

// Two lower-case hexadecimal characters per byte, high nibble first.
std::string ToLowerHex(const void* data, std::size_t count);

std::string Sha256Hex(std::string_view bytes);

}  // namespace kavo::core
