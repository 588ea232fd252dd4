#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Byte values the phone app must share with the server: changing any of them breaks every
// existing pairing and every phone build.
namespace kavo::core::remote {

inline constexpr std::string_view kPairTranscriptLabel = "kavo-pair-v4";
inline constexpr std::string_view kSessionTranscriptLabel = "kavo-session-v4";
inline constexpr std::string_view kPairingKeyLabel = "kavo-pairing-key-v4-hkdf";
inline constexpr std::string_view kComparisonCodeLabel = "kavo-code-v4-cmp";
inline constexpr std::string_view kSessionKeyLabel = "kavo-session-key-v4";
inline constexpr std::string_view kClientFramesLabel = "kavo-client-frames-v4";
inline constexpr std::string_view kTokenProofLabel = "kavo-token-proof-v4";

static_assert(kPairTranscriptLabel.size() == 12);
static_assert(kSessionTranscriptLabel.size() == 15);
static_assert(kPairingKeyLabel.size() == 24);
static_assert(kComparisonCodeLabel.size() == 16);
static_assert(kSessionKeyLabel.size() == 19);
static_assert(kClientFramesLabel.size() == 21);
static_assert(kTokenProofLabel.size() == 19);

// The pairing hello carries no commitment to the phone's key: a relay that sits between both
// ends sees the phone's key and nonce before choosing its own, and may try many keys to match
// a six-character code. The user's comparison is the only guard. Adding a commitment changes
// what the phone sends, so the wire format stays as it is until both ends move together.

// No 0 O 1 I L 2 Z 5 S: characters a reader confuses on a phone screen.
inline constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKMNPQRTUVWXY346789";
static_assert(kCodeAlphabet.size() == 27);

inline constexpr std::size_t kPairingCodeLength = 6;

// Stream frame payload bounds before and after a connection becomes a viewer.
inline constexpr std::size_t kMaxHandshakePayload = 8192;
inline constexpr std::size_t kMaxViewerPayload = 1048576;

inline constexpr std::uint8_t kSealedFrameKind = 0x02;

}  // namespace kavo::core::remote
