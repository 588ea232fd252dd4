/*
 * Draws random bytes from the kernel for keys, nonces, tokens and identifiers. Each request ends
 * in one loop, which takes its source as a function pointer and a context, so another source can
 * replace getrandom. The loop fills the whole buffer or ends the process, so callers have no error
 * to handle.
 */
#include "core/remote/entropy.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

#include "core/crypto/sha256.h"

namespace kavo::core::remote {

namespace {

long KernelRandom(void*, void* buffer, std::size_t length, unsigned flags) {
    return ::getrandom(buffer, length, flags);
}

class OperatingSystemEntropy final : public Entropy {
  public:
    Bytes32 EphemeralPrivateKey() override { return Draw(); }
    Bytes32 IdentityPrivateKey() override { return Draw(); }
    Bytes32 HandshakeNonce() override { return Draw(); }
    Bytes32 DeviceToken() override { return Draw(); }

    std::string Identifier() override {
        // Sixteen bytes give an identifier of 32 hex digits.
        std::uint8_t bytes[16] = {};
        FillRandomBytes(bytes, sizeof bytes);
        return core::ToLowerHex(bytes, sizeof bytes);
    }

  private:
    static Bytes32 Draw() {
        Bytes32 value{};
        FillRandomBytes(value.data(), value.size());
        return value;
    }
};

}  // namespace

Entropy& DefaultEntropy() noexcept {
    static OperatingSystemEntropy instance;
    return instance;
}

void FillRandomBytes(std::uint8_t* buffer, std::uint64_t length) noexcept {
    detail::FillRandomBytesFrom(&KernelRandom, nullptr, buffer, length);
}

namespace detail {

void FillRandomBytesFrom(RandomSource source, void* context, std::uint8_t* buffer,
                         std::uint64_t length) noexcept {
    std::uint64_t done = 0;
    while (done < length) {
        // A source may return fewer bytes than asked, so each call requests only the rest. A
        // length of zero makes no call.
        const long got = source(context, buffer + done, length - done, 0);
        if (got >= 0) {
            done += static_cast<std::uint64_t>(got);
        } else if (errno != EINTR) {
            // A signal only causes another try; after any other error, going on would leave part
            // of the buffer without random bytes.
            std::abort();
        }
    }
}

}  // namespace detail

}  // namespace kavo::core::remote
