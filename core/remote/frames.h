#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {

using Bytes = std::vector<std::uint8_t>;

struct SealedFrame {
    std::uint64_t counter = 0;
    Bytes body;  // ciphertext followed by the tag
};

// One per connection: a key and a strictly sequential counter for each direction.
struct FrameCipher {
    Bytes32 sendKey{};
    Bytes32 receiveKey{};
    std::uint64_t sendCounter = 0;
    std::uint64_t receiveCounter = 0;

    // The keys die with the connection that owns them.
    ~FrameCipher() {
        SecureWipe(sendKey);
        SecureWipe(receiveKey);
    }
};

// Never used as a counter, so a counter can never wrap back onto an earlier nonce.
inline constexpr std::uint64_t kExhaustedCounter = ~std::uint64_t{0};

Bytes EncodeLengthPrefixed(ByteView payload);

// Takes every complete frame off the front of the buffer; an incomplete tail stays. Empty
// when a declared length is 0 or above maxLength: the stream cannot be trusted any further.
std::optional<std::vector<Bytes>> ExtractFrames(Bytes& buffer, std::size_t maxLength,
                                                std::size_t maxCount);

bool IsSealedFrame(ByteView payload);
Bytes EncodeSealedFrame(std::uint64_t counter, ByteView body);
std::optional<SealedFrame> ParseSealedFrame(ByteView payload);

std::optional<Bytes> SealWithCounter(ByteView plaintext, ByteView key, std::uint64_t counter);
std::optional<Bytes> OpenWithCounter(ByteView body, ByteView key, std::uint64_t counter);

FrameCipher MakeFrameCipher(const Bytes32& sendKey, const Bytes32& receiveKey);
FrameCipher MakeServerFrameCipher(const Bytes32& sessionKey);
FrameCipher MakeViewerFrameCipher(const Bytes32& sessionKey);

// The complete stream frame, length prefix included; empty once the send counter is spent
// and for an empty plaintext, which OpenFrame never accepts.
std::optional<Bytes> SealFrame(FrameCipher& cipher, ByteView plaintext);
// Only the next expected counter opens; a failure leaves the cipher unchanged.
std::optional<Bytes> OpenFrame(FrameCipher& cipher, ByteView payload);

}  // namespace kavo::core::remote
