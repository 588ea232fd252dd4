#pragma once

#include <cstdint>
#include <optional>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {

// RFC 7748 scalar multiplication. The scalar is clamped on a private copy; a u-coordinate at
// or above p is reduced, and its bit 255 is ignored.
void X25519(const std::uint8_t scalar[32], const std::uint8_t u[32], std::uint8_t out[32]) noexcept;

std::optional<Bytes32> X25519PublicKey(ByteView privateKey) noexcept;

// Refused for a wrong length or an all-zero result (the peer sent a small-order point).
std::optional<Bytes32> X25519SharedSecret(ByteView privateKey, ByteView peerPublicKey) noexcept;

}  // namespace kavo::core::remote
