#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {

// The server's only source of random values, one operation per role so every call site
// names what the value is for.
class Entropy {
  public:
    virtual ~Entropy() = default;
    virtual Bytes32 EphemeralPrivateKey() = 0;
    virtual Bytes32 IdentityPrivateKey() = 0;
    virtual Bytes32 HandshakeNonce() = 0;
    virtual Bytes32 DeviceToken() = 0;
    // 32 lower-case hexadecimal characters.
    virtual std::string Identifier() = 0;
};

// The process-wide kernel-backed source; always the same object.
Entropy& DefaultEntropy() noexcept;

// Fills the buffer from getrandom, continuing after short reads and EINTR; any other failure
// aborts the process, since the server cannot run without randomness.
void FillRandomBytes(std::uint8_t* buffer, std::uint64_t length) noexcept;

namespace detail {

// getrandom-shaped source: returns bytes delivered or -1 with errno set.
using RandomSource = long (*)(void* context, void* buffer, std::size_t length, unsigned flags);

void FillRandomBytesFrom(RandomSource source, void* context, std::uint8_t* buffer,
                         std::uint64_t length) noexcept;

}  // namespace detail

}  // namespace kavo::core::remote
