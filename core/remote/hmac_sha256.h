#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {

inline constexpr std::size_t kHkdfMaxOutput = 255 * 32;

// RFC 2104 over SHA-256; a key longer than the 64-byte block is hashed first.
Bytes32 HmacSha256(ByteView key, ByteView message);

// RFC 5869; an output length of 0 or above 8160 gives an empty vector.
std::vector<std::uint8_t> HkdfSha256(ByteView inputKeyMaterial, ByteView salt,
                                     std::size_t outputLength, ByteView info);

}  // namespace kavo::core::remote
