/*
 * Derives the keys, codes and proofs of pairing and of later sessions from a shared secret. For
 * pairing, the result of PairTranscript goes to DerivePairingKeys; for a session, that of
 * SessionTranscript goes with the device token to DeriveSessionKey, whose key then feeds the
 * client frame key and the token proof. Hkdf32 separates the derived keys by label. Both ends must
 * supply the same bytes in the same order, or their results differ.
 */
#include "core/remote/key_schedule.h"

#include <algorithm>
#include <cstring>

#include "core/crypto/sha256.h"
#include "core/remote/entropy.h"
#include "core/remote/hmac_sha256.h"
#include "core/remote/protocol_constants.h"

namespace kavo::core::remote {

namespace {

// 9 * 27: digest bytes from here up would favour the first characters of the alphabet.
constexpr unsigned kCodeByteBound = 243;

// Only a view: the label's storage has to outlive it.
ByteView LabelBytes(std::string_view label) {
    return {reinterpret_cast<const std::uint8_t*>(label.data()), label.size()};
}

// The fixed length of 32 is within the range HkdfSha256 accepts, so the copy fills the whole key,
// which starts uninitialized.
Bytes32 Hkdf32(ByteView inputKeyMaterial, ByteView salt, std::string_view label) {
    std::vector<std::uint8_t> derived = HkdfSha256(inputKeyMaterial, salt, 32, LabelBytes(label));
    Bytes32 key;
    std::copy(derived.begin(), derived.end(), key.begin());
    SecureWipe(derived.data(), derived.size());
    return key;
}

// The length in front keeps item boundaries apart: "ab" then "c" and "a" then "bc" give different
// transcripts although their joined text is equal.
void AppendItem(std::vector<std::uint8_t>& out, ByteView item) {
    const auto length = static_cast<std::uint32_t>(item.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    out.insert(out.end(), item.begin(), item.end());
}

}  // namespace

std::vector<std::uint8_t> BuildTranscript(std::string_view label, ByteView first, ByteView second,
                                          ByteView third, ByteView fourth) {
    std::vector<std::uint8_t> out;
    // The 16 covers four length prefixes of 4 bytes.
    out.reserve(label.size() + 16 + first.size() + second.size() + third.size() + fourth.size());
    out.insert(out.end(), label.begin(), label.end());
    for (ByteView item : {first, second, third, fourth}) AppendItem(out, item);
    return out;
}

std::vector<std::uint8_t> PairTranscript(ByteView viewerEphemeralPublicKey,
                                         ByteView serverEphemeralPublicKey, ByteView viewerNonce,
                                         ByteView serverNonce) {
    return BuildTranscript(kPairTranscriptLabel, viewerEphemeralPublicKey, serverEphemeralPublicKey,
                           viewerNonce, serverNonce);
}

std::vector<std::uint8_t> SessionTranscript(ByteView viewerEphemeralPublicKey,
                                            ByteView serverIdentityPublicKey, ByteView serverNonce,
                                            std::string_view deviceId) {
    return BuildTranscript(kSessionTranscriptLabel, viewerEphemeralPublicKey,
                           serverIdentityPublicKey, serverNonce, LabelBytes(deviceId));
}

PairingKeys DerivePairingKeys(const Bytes32& sharedSecret, ByteView pairTranscript) {
    PairingKeys keys;
    keys.pairKey = Hkdf32(sharedSecret, pairTranscript, kPairingKeyLabel);
    // Same secret and salt as the pair key but another label, so the code people compare is not
    // computed from the pair key itself.
    Bytes32 material = Hkdf32(sharedSecret, pairTranscript, kComparisonCodeLabel);
    keys.comparisonCode = DeriveComparisonCode(material);
    SecureWipe(material);
    return keys;
}

std::string DeriveComparisonCode(const Bytes32& material) {
    return detail::ComparisonCodeFromDigest(core::Sha256(material.data(), material.size()));
}

// Takes the digest by value because the walk overwrites it and wipes it at the end.
std::string detail::ComparisonCodeFromDigest(Bytes32 digest) {
    std::string code;
    std::size_t at = 0;
    while (code.size() < kPairingCodeLength) {
        // When all 32 bytes are used up before the code is full, the walk goes on with the hash of
        // the digest. It depends on nothing but the first digest, so both ends reach the same
        // code.
        if (at == digest.size()) {
            digest = core::Sha256(digest.data(), digest.size());
            at = 0;
        }
        const unsigned byte = digest[at++];
        // With 27 characters, byte 30 picks index 3, while 243 to 255 are skipped because they
        // would give indexes 0 to 12 one extra chance each.
        if (byte < kCodeByteBound) code.push_back(kCodeAlphabet[byte % kCodeAlphabet.size()]);
    }
    SecureWipe(digest);
    return code;
}

Bytes32 DeriveSessionKey(const Bytes32& sharedSecret, ByteView deviceToken,
                         ByteView sessionTranscript) {
    // The salt is the transcript followed by the token, so the session key depends on the token as
    // well as on the shared secret. It is wiped afterwards because it contains the token.
    std::vector<std::uint8_t> salt(sessionTranscript.begin(), sessionTranscript.end());
    salt.insert(salt.end(), deviceToken.begin(), deviceToken.end());
    const Bytes32 key = Hkdf32(sharedSecret, salt, kSessionKeyLabel);
    SecureWipe(salt.data(), salt.size());
    return key;
}

Bytes32 DeriveClientFrameKey(const Bytes32& sessionKey) {
    return Hkdf32(sessionKey, {}, kClientFramesLabel);
}

Bytes32 ComputeTokenProof(ByteView deviceToken, const Bytes32& sessionKey) {
    // Sized at compile time for the label without a terminator plus the session key. The array is
    // passed whole to HmacSha256, so the two copies must fill it exactly.
    std::uint8_t message[kTokenProofLabel.size() + 32];
    std::memcpy(message, kTokenProofLabel.data(), kTokenProofLabel.size());
    std::memcpy(message + kTokenProofLabel.size(), sessionKey.data(), sessionKey.size());
    const Bytes32 proof = HmacSha256(deviceToken, message);
    SecureWipe(message, sizeof message);
    return proof;
}

bool VerifyTokenProof(ByteView proof, ByteView deviceToken, const Bytes32& sessionKey) {
    if (proof.size() != 32 || deviceToken.size() != 32) return false;
    Bytes32 expected = ComputeTokenProof(deviceToken, sessionKey);
    const bool match = ConstantTimeEqual(expected, proof);
    SecureWipe(expected);
    return match;
}

std::string FormatPairingCode(std::string_view code) {
    if (code.size() != kPairingCodeLength) return std::string(code);
    std::string out(code.substr(0, 3));
    out.push_back(' ');
    out.append(code.substr(3));
    return out;
}

std::string GeneratePairingCode() {
    std::string code;
    // Draws one byte at a time and throws away those at or above the bound, as the digest walk
    // does. That takes about 6.3 draws on average for six characters.
    while (code.size() < kPairingCodeLength) {
        std::uint8_t byte = 0;
        FillRandomBytes(&byte, 1);
        if (byte < kCodeByteBound) code.push_back(kCodeAlphabet[byte % kCodeAlphabet.size()]);
    }
    return code;
}

// Characters outside the alphabet are dropped, not refused, and input after the sixth accepted
// character is ignored. The result may be shorter than six characters or empty.
std::string NormalizePairingCodeInput(std::string_view input) {
    std::string code;
    for (char ch : input) {
        if (code.size() == kPairingCodeLength) break;
        // Lower case is folded before the lookup, for ASCII letters only, so the locale plays no
        // part.
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (kCodeAlphabet.find(ch) != std::string_view::npos) code.push_back(ch);
    }
    return code;
}

// True for longer input too, since normalizing stops at the sixth accepted character.
bool IsCompletePairingCode(std::string_view input) {
    return NormalizePairingCodeInput(input).size() == kPairingCodeLength;
}

Bytes32 RandomBytes32() {
    Bytes32 value{};
    FillRandomBytes(value.data(), value.size());
    return value;
}

}  // namespace kavo::core::remote
