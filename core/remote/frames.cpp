/*
 * Frames and encrypts the byte stream between the server and a viewer. SealFrame turns plaintext
 * into a 4-byte big-endian length, a kind byte, an 8-byte counter, the ciphertext and its tag. On
 * the receiving side ExtractFrames strips the length prefixes and OpenFrame decrypts one payload
 * at a time. Both work on a FrameCipher whose counters move by one per successful frame, so frames
 * must be opened in the order they were sealed.
 */
#include "core/remote/frames.h"

#include <algorithm>
#include <limits>

#include "core/remote/chacha20_poly1305.h"
#include "core/remote/key_schedule.h"
#include "core/remote/protocol_constants.h"

namespace kavo::core::remote {

namespace {

constexpr std::size_t kLengthPrefix = 4;
constexpr std::size_t kSealedHeader = 9;
constexpr std::size_t kTagLength = 16;

// The first four bytes stay zero and the counter fills the other eight, high byte first: counter
// 258 ends in 01 02. Distinct counters therefore give distinct nonces, which ChaCha20-Poly1305
// needs under one key.
std::array<std::uint8_t, 12> CounterNonce(std::uint64_t counter) {
    std::array<std::uint8_t, 12> nonce{};
    for (int i = 0; i < 8; ++i) nonce[4 + i] = static_cast<std::uint8_t>(counter >> (56 - 8 * i));
    return nonce;
}

std::uint32_t LoadBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Same byte order as LoadBigEndian32 reads: 300 becomes 00 00 01 2c.
void AppendLengthPrefix(Bytes& out, std::size_t length) {
    const auto value = static_cast<std::uint32_t>(length);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void AppendSealedHeader(Bytes& out, std::uint64_t counter) {
    out.push_back(kSealedFrameKind);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(counter >> shift));
    }
}

// The counter of a well-formed sealed payload: kind byte, counter, at least one body byte.
std::optional<std::uint64_t> SealedCounter(ByteView payload) {
    // The size is tested first, so an empty payload is never indexed. The shortest accepted
    // payload is 10 bytes.
    if (payload.size() < kSealedHeader + 1 || payload[0] != kSealedFrameKind) return std::nullopt;
    std::uint64_t counter = 0;
    for (std::size_t i = 1; i < kSealedHeader; ++i) counter = (counter << 8) | payload[i];
    return counter;
}

}  // namespace

Bytes EncodeLengthPrefixed(ByteView payload) {
    Bytes out;
    out.reserve(kLengthPrefix + payload.size());
    AppendLengthPrefix(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<std::vector<Bytes>> ExtractFrames(Bytes& buffer, std::size_t maxLength,
                                                std::size_t maxCount) {
    std::vector<Bytes> frames;
    // The limit is compared only after a frame has been added, so a limit of zero has to leave
    // before the loop. The buffer stays untouched.
    if (maxCount == 0) return frames;
    std::size_t at = 0;
    // The offset never passes the end of the buffer, so this unsigned subtraction cannot wrap.
    while (buffer.size() - at >= kLengthPrefix) {
        const std::uint32_t length = LoadBigEndian32(buffer.data() + at);
        // Judged from the prefix alone, before the body has arrived, so an oversized frame is not
        // waited for. Frames already collected in this call are dropped and the buffer keeps its
        // bytes.
        if (length == 0 || length > maxLength) return std::nullopt;
        // Compares what is left with the length instead of adding the length to the offset, so a
        // huge declared length cannot overflow the test.
        if (buffer.size() - at - kLengthPrefix < length) break;
        const auto start = buffer.begin() + static_cast<std::ptrdiff_t>(at + kLengthPrefix);
        frames.emplace_back(start, start + length);
        at += kLengthPrefix + length;
        if (frames.size() == maxCount) break;
    }
    // One erase after the loop moves the tail only once. With 00 00 00 02 aa bb 00 00 the frame aa
    // bb is returned, the offset is 6 and the last two bytes wait for more input.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
    return frames;
}

bool IsSealedFrame(ByteView payload) { return !payload.empty() && payload[0] == kSealedFrameKind; }

Bytes EncodeSealedFrame(std::uint64_t counter, ByteView body) {
    Bytes out;
    out.reserve(kSealedHeader + body.size());
    AppendSealedHeader(out, counter);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::optional<SealedFrame> ParseSealedFrame(ByteView payload) {
    const std::optional<std::uint64_t> counter = SealedCounter(payload);
    if (!counter) return std::nullopt;
    SealedFrame frame;
    frame.counter = *counter;
    frame.body.assign(payload.begin() + kSealedHeader, payload.end());
    return frame;
}

std::optional<Bytes> SealWithCounter(ByteView plaintext, ByteView key, std::uint64_t counter) {
    const auto nonce = CounterNonce(counter);
    return ChaCha20Poly1305Seal(key, nonce, plaintext, {});
}

std::optional<Bytes> OpenWithCounter(ByteView body, ByteView key, std::uint64_t counter) {
    // A body no longer than the tag carries no ciphertext.
    if (body.size() <= kTagLength) return std::nullopt;
    const auto nonce = CounterNonce(counter);
    return ChaCha20Poly1305Open(key, nonce, body, {});
}

FrameCipher MakeFrameCipher(const Bytes32& sendKey, const Bytes32& receiveKey) {
    FrameCipher cipher;
    cipher.sendKey = sendKey;
    cipher.receiveKey = receiveKey;
    return cipher;
}

// Both directions start at counter 0, so one shared key would use the same nonce twice. The server
// sends under the session key and receives under the client key; MakeViewerFrameCipher passes them
// the other way round.
FrameCipher MakeServerFrameCipher(const Bytes32& sessionKey) {
    Bytes32 clientKey = DeriveClientFrameKey(sessionKey);
    FrameCipher cipher = MakeFrameCipher(sessionKey, clientKey);
    SecureWipe(clientKey);
    return cipher;
}

FrameCipher MakeViewerFrameCipher(const Bytes32& sessionKey) {
    Bytes32 clientKey = DeriveClientFrameKey(sessionKey);
    FrameCipher cipher = MakeFrameCipher(clientKey, sessionKey);
    SecureWipe(clientKey);
    return cipher;
}

std::optional<Bytes> SealFrame(FrameCipher& cipher, ByteView plaintext) {
    // OpenFrame refuses a frame without plaintext, so one is never sent: it would only spend a
    // counter and end the session at the peer.
    if (cipher.sendCounter == kExhaustedCounter || plaintext.empty()) return std::nullopt;
    // Prefix, header and body in one buffer, sealed in place: a 1 MiB frame is neither
    // copied nor allocated twice.
    const std::size_t payloadLength = kSealedHeader + plaintext.size() + kTagLength;
    // Must come before AppendLengthPrefix, which narrows the length to 32 bits.
    if (payloadLength > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    Bytes frame;
    frame.reserve(kLengthPrefix + payloadLength);
    AppendLengthPrefix(frame, payloadLength);
    AppendSealedHeader(frame, cipher.sendCounter);
    // Makes room for ciphertext and tag within the reserved capacity. For 100 bytes of plaintext
    // the payload is 9 + 100 + 16 = 125 bytes and the frame 129.
    frame.resize(kLengthPrefix + payloadLength);
    const auto nonce = CounterNonce(cipher.sendCounter);
    if (!detail::ChaCha20Poly1305SealTo(cipher.sendKey, nonce, plaintext, {},
                                        frame.data() + kLengthPrefix + kSealedHeader)) {
        return std::nullopt;
    }
    ++cipher.sendCounter;
    return frame;
}

std::optional<Bytes> OpenFrame(FrameCipher& cipher, ByteView payload) {
    // Parsed in place: copying a 1 MiB body out first would only slow every frame down.
    const std::optional<std::uint64_t> counter = SealedCounter(payload);
    // The counter is compared before any decryption, so a repeated, skipped or reordered frame is
    // refused without running the cipher.
    if (!counter || *counter != cipher.receiveCounter || *counter == kExhaustedCounter) {
        return std::nullopt;
    }
    std::optional<Bytes> plaintext =
        OpenWithCounter(payload.subspan(kSealedHeader), cipher.receiveKey, *counter);
    if (!plaintext) return std::nullopt;
    // Moves only after the body has opened, so a damaged frame does not use up the counter its
    // intact form needs.
    ++cipher.receiveCounter;
    return plaintext;
}

}  // namespace kavo::core::remote
