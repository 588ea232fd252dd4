/*
 * Computes HMAC-SHA-256 and builds HKDF on top of it. Both public functions go through Hmac, which
 * takes the message as a list of parts so that HKDF can pass its chained input without joining it
 * first. PaddedKeyDigest does the joining, and scratch buffers that held key material are wiped
 * before it is left.
 */
#include "core/remote/hmac_sha256.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/crypto/sha256.h"

namespace kavo::core::remote {

namespace {

constexpr std::size_t kBlockSize = 64;

// Runs SHA-256 over the padded key XOR `pad` followed by the message parts.
Bytes32 PaddedKeyDigest(const std::array<std::uint8_t, kBlockSize>& key, std::uint8_t pad,
                        std::initializer_list<ByteView> parts) {
    std::size_t total = kBlockSize;
    for (ByteView part : parts) total += part.size();
    std::vector<std::uint8_t> buffer(total);
    for (std::size_t i = 0; i < kBlockSize; ++i) buffer[i] = key[i] ^ pad;
    std::size_t at = kBlockSize;
    for (ByteView part : parts) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!part.empty()) std::memcpy(buffer.data() + at, part.data(), part.size());
        at += part.size();
    }
    const Bytes32 digest = core::Sha256(buffer.data(), buffer.size());
    SecureWipe(buffer.data(), buffer.size());
    return digest;
}

Bytes32 Hmac(ByteView key, std::initializer_list<ByteView> message) {
    // Starts zeroed, so a key shorter than the block is padded with zeros as HMAC requires.
    std::array<std::uint8_t, kBlockSize> block{};
    if (key.size() > kBlockSize) {
        Bytes32 hashed = core::Sha256(key.data(), key.size());
        std::copy(hashed.begin(), hashed.end(), block.begin());
        SecureWipe(hashed);
    } else if (!key.empty()) {
        std::memcpy(block.data(), key.data(), key.size());
    }
    Bytes32 inner = PaddedKeyDigest(block, 0x36, message);
    const Bytes32 outer = PaddedKeyDigest(block, 0x5c, {inner});
    SecureWipe(inner);
    SecureWipe(block);
    return outer;
}

}  // namespace

Bytes32 HmacSha256(ByteView key, ByteView message) { return Hmac(key, {message}); }

std::vector<std::uint8_t> HkdfSha256(ByteView inputKeyMaterial, ByteView salt,
                                     std::size_t outputLength, ByteView info) {
    if (outputLength == 0 || outputLength > kHkdfMaxOutput) return {};
    // The extract step: the salt is the HMAC key and the input material the message. An empty salt
    // acts as a block of zeros.
    Bytes32 pseudorandomKey = Hmac(salt, {inputKeyMaterial});
    std::vector<std::uint8_t> output(outputLength);
    Bytes32 previous{};
    std::size_t done = 0;
    // The length limit allows at most 255 blocks, so the one-byte counter cannot wrap before the
    // output is full. For 40 bytes, block 1 gives 32 and block 2 the remaining 8.
    for (std::uint8_t counter = 1; done < outputLength; ++counter) {
        const ByteView chain = counter == 1 ? ByteView{} : ByteView(previous);
        previous = Hmac(pseudorandomKey, {chain, info, ByteView(&counter, 1)});
        const std::size_t take = std::min(previous.size(), outputLength - done);
        std::memcpy(output.data() + done, previous.data(), take);
        done += take;
    }
    SecureWipe(previous);
    SecureWipe(pseudorandomKey);
    return output;
}

}  // namespace kavo::core::remote
