#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kavo::core::remote {

using Bytes32 = std::array<std::uint8_t, 32>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text and the text of bytes, without copying.
inline ByteView TextBytes(std::string_view text) noexcept {
    return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
inline std::string_view BytesText(ByteView bytes) noexcept {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Clears memory in a way the optimiser may not drop, for keys and secrets after use.
void SecureWipe(void* data, std::size_t length) noexcept;

template <typename T, std::size_t N>
void SecureWipe(std::array<T, N>& value) noexcept {
    SecureWipe(value.data(), sizeof(T) * N);
}

// Visits every byte whatever the contents; only differing lengths return early.
bool ConstantTimeEqual(ByteView first, ByteView second) noexcept;

// Branch-free test for an all-zero range (the low-order point check of X25519).
bool IsAllZero(ByteView bytes) noexcept;

}  // namespace kavo::core::remote
