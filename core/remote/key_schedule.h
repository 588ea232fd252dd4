#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {

struct PairingKeys {
    Bytes32 pairKey{};
    std::string comparisonCode;

    ~PairingKeys() { SecureWipe(pairKey); }
};

// The label, then each item as a 4-byte big-endian length and its bytes.
std::vector<std::uint8_t> BuildTranscript(std::string_view label, ByteView first, ByteView second,
                                          ByteView third, ByteView fourth);

std::vector<std::uint8_t> PairTranscript(ByteView viewerEphemeralPublicKey,
                                         ByteView serverEphemeralPublicKey, ByteView viewerNonce,
                                         ByteView serverNonce);

std::vector<std::uint8_t> SessionTranscript(ByteView viewerEphemeralPublicKey,
                                            ByteView serverIdentityPublicKey, ByteView serverNonce,
                                            std::string_view deviceId);

PairingKeys DerivePairingKeys(const Bytes32& sharedSecret, ByteView pairTranscript);

// Six characters of the code alphabet drawn from SHA-256 of the material, skipping digest
// bytes that would bias the choice.
std::string DeriveComparisonCode(const Bytes32& material);

Bytes32 DeriveSessionKey(const Bytes32& sharedSecret, ByteView deviceToken,
                         ByteView sessionTranscript);

// The key of the frames the viewer sends; the server sends under the session key itself.
Bytes32 DeriveClientFrameKey(const Bytes32& sessionKey);

Bytes32 ComputeTokenProof(ByteView deviceToken, const Bytes32& sessionKey);

// Refuses a proof of any length but 32 and a token of any length but 32: a short or empty
// token would make the proof an HMAC under a key anyone can guess.
bool VerifyTokenProof(ByteView proof, ByteView deviceToken, const Bytes32& sessionKey);

// "ABC DEF" for a 6-byte text; anything else unchanged.
std::string FormatPairingCode(std::string_view code);

std::string GeneratePairingCode();
std::string NormalizePairingCodeInput(std::string_view input);
bool IsCompletePairingCode(std::string_view input);

Bytes32 RandomBytes32();

namespace detail {

// The digest walk of DeriveComparisonCode from its first digest on.
std::string ComparisonCodeFromDigest(Bytes32 digest);

}  // namespace detail

}  // namespace kavo::core::remote
