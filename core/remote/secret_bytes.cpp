#include "core/remote/secret_bytes.h"

#include <string.h>

namespace kavo::core::remote {

void SecureWipe(void* data, std::size_t length) noexcept {
    if (length > 0) ::explicit_bzero(data, length);
}

namespace {

// Maps 0 to true and anything else to false without a comparison the compiler could turn
// into a branch on the secret.
bool IsZeroByte(unsigned accumulated) noexcept { return ((accumulated - 1u) >> 8) & 1u; }

}  // namespace

bool ConstantTimeEqual(ByteView first, ByteView second) noexcept {
    if (first.size() != second.size()) return false;
    unsigned accumulated = 0;
    for (std::size_t i = 0; i < first.size(); ++i) accumulated |= first[i] ^ second[i];
    return IsZeroByte(accumulated);
}

bool IsAllZero(ByteView bytes) noexcept {
    unsigned accumulated = 0;
    for (std::uint8_t byte : bytes) accumulated |= byte;
    return IsZeroByte(accumulated);
}

}  // namespace kavo::core::remote
