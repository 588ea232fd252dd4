/*
 * Tests the wire format from the outside in: cutting a byte stream into length-prefixed frames,
 * the sealed frame inside, and the cipher pair that seals and opens it. SealFrame returns bytes
 * with the prefix, while OpenFrame takes the payload without it, so tests strip the prefix or go
 * through ExtractFrames. Each cipher holds one counter per direction, and a frame opens only if
 * its counter is exactly the next one expected. The last test covers the list of protocol
 * versions.
 */
#include "core/remote/frames.h"

#include <gtest/gtest.h>

#include "core/remote/protocol_constants.h"
#include "core/remote/protocol_versions.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::Hex;
using testing::SeededBytes;
using testing::Text;

// Writes the declared length as a big-endian prefix, so 8193 becomes 00 00 20 01. The actual
// length is separate, so a test can make the two disagree.
Bytes Frame(std::uint32_t declared, std::size_t actual) {
    Bytes bytes = {static_cast<std::uint8_t>(declared >> 24),
                   static_cast<std::uint8_t>(declared >> 16),
                   static_cast<std::uint8_t>(declared >> 8), static_cast<std::uint8_t>(declared)};
    bytes.resize(4 + actual, 0x41);
    return bytes;
}

constexpr std::size_t kNoCountLimit = ~std::size_t{0};

TEST(ExtractFrames, KeepsIncompleteTailsAndReturnsEveryCompleteFrame) {
    // Three bytes are not even a whole prefix. That is no error: they stay in the buffer until
    // more arrive.
    Bytes buffer = {0, 0, 0};
    auto frames = ExtractFrames(buffer, kMaxHandshakePayload, kNoCountLimit);
    ASSERT_TRUE(frames);
    EXPECT_TRUE(frames->empty());
    EXPECT_EQ(buffer.size(), 3u);

    buffer = EncodeLengthPrefixed(Text("one"));
    const Bytes second = EncodeLengthPrefixed(Text("two!"));
    buffer.insert(buffer.end(), second.begin(), second.end());
    buffer.insert(buffer.end(), {0, 0});
    frames = ExtractFrames(buffer, kMaxHandshakePayload, kNoCountLimit);
    ASSERT_TRUE(frames);
    EXPECT_EQ(*frames, (std::vector<Bytes>{Text("one"), Text("two!")}));
    EXPECT_EQ(buffer, (Bytes{0, 0}));

    buffer = EncodeLengthPrefixed(Text("a"));
    const Bytes original = buffer;
    // The count limit stops extraction without an error. Frames beyond it stay in the buffer
    // untouched, so a later call can take them.
    frames = ExtractFrames(buffer, kMaxHandshakePayload, 0);
    ASSERT_TRUE(frames);
    EXPECT_TRUE(frames->empty());
    EXPECT_EQ(buffer, original);
    buffer.insert(buffer.end(), original.begin(), original.end());
    frames = ExtractFrames(buffer, kMaxHandshakePayload, 1);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), 1u);
    EXPECT_EQ(buffer, original);
}

TEST(ExtractFrames, LengthBoundsPerPhase) {
    struct Case {
        std::uint32_t declared;
        std::size_t maxLength;
        bool valid;
    };
    // Each upper bound is inclusive, and a zero length is invalid whatever the maximum.
    const Case cases[] = {
        {8192, kMaxHandshakePayload, true}, {8193, kMaxHandshakePayload, false},
        {1048576, kMaxViewerPayload, true}, {1048577, kMaxViewerPayload, false},
        {0, kMaxViewerPayload, false},
    };
    for (const Case& c : cases) {
        Bytes buffer = Frame(c.declared, c.declared);
        buffer.insert(buffer.end(), 3, 1);  // bytes after a zero length do not rescue it
        const auto frames = ExtractFrames(buffer, c.maxLength, kNoCountLimit);
        EXPECT_EQ(frames.has_value(), c.valid) << c.declared;
        if (c.valid) {
            ASSERT_EQ(frames->size(), 1u);
            EXPECT_EQ(frames->front().size(), c.declared);
        }
    }
    // An invalid frame after a valid one discards both.
    Bytes buffer = EncodeLengthPrefixed(Text("ok"));
    const Bytes bad = Frame(0, 0);
    buffer.insert(buffer.end(), bad.begin(), bad.end());
    EXPECT_FALSE(ExtractFrames(buffer, kMaxHandshakePayload, kNoCountLimit));
}

TEST(SealedFrame, EncodeParseAndKind) {
    const Bytes encoded = EncodeSealedFrame(0x0102030405060708ULL, Text("body"));
    // One kind byte, 02, then the counter as eight big-endian bytes, then the body.
    EXPECT_EQ(encoded, Hex("02 0102030405060708 626f6479"));
    EXPECT_TRUE(IsSealedFrame(encoded));
    EXPECT_FALSE(IsSealedFrame({}));
    EXPECT_FALSE(IsSealedFrame(Text("{")));
    const auto parsed = ParseSealedFrame(encoded);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->counter, 0x0102030405060708ULL);
    EXPECT_EQ(parsed->body, Text("body"));
    // Nine bytes are a header with no body, which is refused; the next line has a body but another
    // kind byte.
    EXPECT_FALSE(ParseSealedFrame(Hex("02 0000000000000000")));
    EXPECT_FALSE(ParseSealedFrame(Hex("03 0000000000000000 00")));
}

TEST(SealWithCounter, RefusesBadKeysAndBodiesWithoutPlaintext) {
    const Bytes32 key = SeededBytes(1).Key();
    EXPECT_FALSE(SealWithCounter(Text("x"), Bytes(31, 0), 0));
    const auto body = SealWithCounter(Text("x"), key, 5);
    ASSERT_TRUE(body);
    // One byte of plaintext plus the 16-byte authentication tag.
    EXPECT_EQ(body->size(), 17u);
    EXPECT_EQ(*OpenWithCounter(*body, key, 5), Text("x"));
    // The counter takes part in the sealing, so the right key with another counter does not open
    // the body.
    EXPECT_FALSE(OpenWithCounter(*body, key, 6));
    EXPECT_FALSE(OpenWithCounter(*SealWithCounter({}, key, 0), key, 0));  // 16 bytes: no plaintext
}

class FrameCipherTest : public ::testing::Test {
  protected:
    Bytes32 sessionKey = SeededBytes(9).Key();
    // Both ends derive their keys from one session key, with the sending key of one being the
    // receiving key of the other.
    FrameCipher server = MakeServerFrameCipher(sessionKey);
    FrameCipher viewer = MakeViewerFrameCipher(sessionKey);

    static Bytes Payload(const Bytes& frame) { return Bytes(frame.begin() + 4, frame.end()); }
};

TEST_F(FrameCipherTest, CountersRunFromZeroInBothDirections) {
    const Bytes first = *SealFrame(server, Text("{\"t\":\"hb\"}"));
    const Bytes second = *SealFrame(server, Text("{}"));
    // The prefix 0x23 is 35: 1 kind byte, 8 counter bytes, 10 bytes of text and the 16-byte tag.
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 13), Hex("00000023 02 0000000000000000"));
    EXPECT_EQ(Bytes(second.begin() + 4, second.begin() + 13), Hex("02 0000000000000001"));
    EXPECT_EQ(server.sendCounter, 2u);
    EXPECT_EQ(*OpenFrame(viewer, Payload(first)), Text("{\"t\":\"hb\"}"));
    EXPECT_EQ(*OpenFrame(viewer, Payload(second)), Text("{}"));

    const Bytes reply = *SealFrame(viewer, Text("{\"t\":\"sel\"}"));
    EXPECT_EQ(*OpenFrame(server, Payload(reply)), Text("{\"t\":\"sel\"}"));
    EXPECT_EQ(server.receiveCounter, 1u);
}

TEST_F(FrameCipherTest, RejectsSkippedReplayedShortAndReflectedFrames) {
    const Bytes first = Payload(*SealFrame(viewer, Text("a")));
    const Bytes second = Payload(*SealFrame(viewer, Text("b")));
    // This frame has counter 1 while the server waits for 0. The refusal leaves the expected
    // counter alone, so the first frame still opens afterwards.
    EXPECT_FALSE(OpenFrame(server, second));
    EXPECT_EQ(server.receiveCounter, 0u);
    EXPECT_TRUE(OpenFrame(server, first));
    EXPECT_FALSE(OpenFrame(server, first));  // replay
    EXPECT_EQ(server.receiveCounter, 1u);

    const Bytes ownFrame = Payload(*SealFrame(server, Text("x")));
    FrameCipher fresh = MakeServerFrameCipher(sessionKey);
    // The frame has counter 0 and the fresh cipher expects 0, so the counter does not stop it. It
    // fails because the two directions use different keys.
    EXPECT_FALSE(OpenFrame(fresh, ownFrame));  // reflected back at the server

    const Bytes oneByte = Payload(*SealFrame(viewer, Text("c")));
    // The smallest valid payload: 9 header bytes, 1 byte of plaintext and the 16-byte tag.
    ASSERT_EQ(oneByte.size(), 26u);
    EXPECT_FALSE(OpenFrame(server, Bytes(oneByte.begin(), oneByte.end() - 1)));  // 25 bytes
    EXPECT_FALSE(OpenFrame(server, Bytes(oneByte.begin(), oneByte.begin() + 9)));
    EXPECT_EQ(server.receiveCounter, 1u);
    // This one is sealed with counter 3 while the server still waits for 1.
    EXPECT_FALSE(OpenFrame(server, Payload(*SealFrame(viewer, Text("skipped c")))));
}

TEST_F(FrameCipherTest, ExhaustedCountersNeverSealOrOpen) {
    server.sendCounter = kExhaustedCounter;
    EXPECT_FALSE(SealFrame(server, Text("x")));
    EXPECT_EQ(server.sendCounter, kExhaustedCounter);

    // One below the reserved value is the last counter that may be used, and it still works at
    // both ends.
    viewer.sendCounter = kExhaustedCounter - 1;
    server.receiveCounter = kExhaustedCounter - 1;
    EXPECT_TRUE(OpenFrame(server, Payload(*SealFrame(viewer, Text("last")))));
    // A frame claiming the reserved counter under a valid key is still refused.
    const Bytes body = *SealWithCounter(Text("x"), viewer.sendKey, kExhaustedCounter);
    EXPECT_FALSE(OpenFrame(server, EncodeSealedFrame(kExhaustedCounter, body)));
}

// Both ends keep one rule: what OpenFrame refuses is never sealed, and no counter is spent on it.
TEST_F(FrameCipherTest, AnEmptyPlaintextIsNeitherSealedNorOpened) {
    EXPECT_FALSE(SealFrame(server, {}));
    EXPECT_EQ(server.sendCounter, 0u);
    // The lower-level function does seal an empty text, so OpenFrame has to refuse the result
    // itself.
    const Bytes body = *SealWithCounter({}, server.sendKey, 0);
    EXPECT_FALSE(OpenFrame(viewer, EncodeSealedFrame(0, body)));
    // Neither refusal used up counter 0, so the next real frame goes through with it.
    EXPECT_EQ(*OpenFrame(viewer, Payload(*SealFrame(server, Text("x")))), Text("x"));
}

TEST_F(FrameCipherTest, FullViewerSizedFrameRoundTrips) {
    // The overhead is 25 bytes (1 + 8 + 16), so 1048551 bytes of plaintext fill the payload to
    // exactly 1048576.
    const Bytes plaintext = SeededBytes(4).Bytes(kMaxViewerPayload - 25);
    Bytes stream = *SealFrame(server, plaintext);
    const auto payloads = ExtractFrames(stream, kMaxViewerPayload, kNoCountLimit);
    ASSERT_TRUE(payloads);
    ASSERT_EQ(payloads->size(), 1u);
    EXPECT_EQ(payloads->front().size(), kMaxViewerPayload);
    EXPECT_EQ(*OpenFrame(viewer, payloads->front()), plaintext);
}

TEST(ProtocolVersions, ListOperations) {
    EXPECT_EQ(DefaultProtocolVersions(), (ProtocolVersions{4}));
    EXPECT_TRUE(SupportsProtocolVersion({4}, 4));
    EXPECT_FALSE(SupportsProtocolVersion({4}, 3));
    EXPECT_EQ(FirstProtocolVersion({5, 4}), 5);
    // Duplicates and the unsupported 3 are dropped and the rest is sorted from high to low. When
    // nothing is left, as in the next line, the default list is used.
    EXPECT_EQ(NormalizeProtocolVersions({3, 5, 4, 5}), (ProtocolVersions{5, 4}));
    EXPECT_EQ(NormalizeProtocolVersions({1, 2}), (ProtocolVersions{4}));
    EXPECT_EQ(HighestProtocolVersionBelow({5, 4}, 5), 4);
    EXPECT_FALSE(HighestProtocolVersionBelow({4}, 4));
}

}  // namespace
}  // namespace kavo::core::remote
