#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {

using Poly1305Tag = std::array<std::uint8_t, 16>;

// RFC 8439 block function: 64 keystream bytes for one block counter.
void ChaCha20Block(const std::uint8_t key[32], const std::uint8_t nonce[12], std::uint32_t counter,
                   std::uint8_t out[64]) noexcept;

// The AEAD tag over associated data and ciphertext, one-time key from block 0.
Poly1305Tag ChaCha20Poly1305Tag(const std::uint8_t key[32], const std::uint8_t nonce[12],
                                ByteView associatedData, ByteView ciphertext) noexcept;

// Ciphertext followed by the 16-byte tag; refused for a key other than 32 bytes or a nonce
// other than 12.
std::optional<std::vector<std::uint8_t>> ChaCha20Poly1305Seal(ByteView key, ByteView nonce,
                                                              ByteView plaintext,
                                                              ByteView associatedData);

// Refused for bad key or nonce lengths, fewer than 16 sealed bytes or a tag mismatch; nothing
// is decrypted unless the tag matches.
std::optional<std::vector<std::uint8_t>> ChaCha20Poly1305Open(ByteView key, ByteView nonce,
                                                              ByteView sealed,
                                                              ByteView associatedData);

namespace detail {

// Seal into a caller's buffer of plaintext size + 16 bytes, so a frame can be built in
// place; false (nothing written) for a bad key or nonce length.
bool ChaCha20Poly1305SealTo(ByteView key, ByteView nonce, ByteView plaintext,
                            ByteView associatedData, std::uint8_t* out) noexcept;

// Plain one-shot Poly1305 (RFC 8439 section 2.5) for its own published vectors.
Poly1305Tag Poly1305(const std::uint8_t oneTimeKey[32], ByteView message) noexcept;

}  // namespace detail

}  // namespace kavo::core::remote
