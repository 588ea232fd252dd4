/*
 * Checks the remote-pairing key schedule by computing each value twice, once as the viewer and
 * once as the server, and by rebuilding expected bytes by hand. Data runs from X25519 key pairs
 * through a transcript to a pairing or session key, and from there to the comparison code or token
 * proof. Key material comes from seeded generators, so runs repeat exactly; generated pairing
 * codes are the exception and are checked for form. The expected byte layouts are written out
 * here, so a change in item order, length prefix or label fails even when both ends still agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/remote/hmac_sha256.h"
#include "core/remote/key_schedule.h"
#include "core/remote/protocol_constants.h"
#include "core/remote/x25519.h"
#include "tests/core/remote/crypto_test_util.h"

namespace kavo::core::remote {
namespace {

using testing::Hex;
using testing::SeededBytes;
using testing::Text;
using testing::ToHex;

// Also true for an empty string, so callers check the length separately.
bool AllInAlphabet(const std::string& code) {
    return code.find_first_not_of(kCodeAlphabet) == std::string::npos;
}

TEST(Transcript, LengthPrefixedItemsAfterTheLabel) {
    // The inputs cover the edge cases of the prefix. An empty item still adds four zero bytes,
    // which keeps item boundaries unambiguous, and 256 bytes give 00 00 01 00, which shows a
    // big-endian length wider than one byte.
    const auto transcript =
        BuildTranscript("lbl", Text("ab"), {}, Text("c"), std::vector<std::uint8_t>(256, 7));
    std::vector<std::uint8_t> expected = Text("lbl");
    for (auto bytes :
         {Hex("00000002 6162"), Hex("00000000"), Hex("00000001 63"), Hex("00000100")}) {
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    expected.insert(expected.end(), 256, 7);
    EXPECT_EQ(transcript, expected);

    const auto session = SessionTranscript(Text("v"), Text("s"), Text("n"), "dev");
    EXPECT_EQ(std::vector<std::uint8_t>(session.begin(), session.begin() + 15),
              Text(kSessionTranscriptLabel));
    // The last seven bytes are the four-byte length 3 and the three bytes of "dev", so the device
    // id is the final item.
    EXPECT_EQ(std::vector<std::uint8_t>(session.end() - 7, session.end()), Hex("00000003 646576"));
}

TEST(Pairing, BothEndsAgreeAndEveryItemChangesTheCode) {
    SeededBytes random(1);
    // The draws happen left to right, and each advances the generator, so reordering them changes
    // all later values.
    const Bytes32 serverPrivate = random.Key(), viewerPrivate = random.Key();
    const Bytes32 serverPublic = *X25519PublicKey(serverPrivate);
    const Bytes32 viewerPublic = *X25519PublicKey(viewerPrivate);
    const auto viewerNonce = random.Bytes(16);
    const Bytes32 serverNonce = random.Key();

    const auto transcript = PairTranscript(viewerPublic, serverPublic, viewerNonce, serverNonce);
    // Each end combines its own private key with the other's public key. X25519 gives both the
    // same secret, so any difference would come from the derivation.
    const PairingKeys server =
        DerivePairingKeys(*X25519SharedSecret(serverPrivate, viewerPublic), transcript);
    const PairingKeys viewer =
        DerivePairingKeys(*X25519SharedSecret(viewerPrivate, serverPublic), transcript);
    EXPECT_EQ(server.pairKey, viewer.pairKey);
    EXPECT_EQ(server.comparisonCode, viewer.comparisonCode);
    EXPECT_EQ(server.comparisonCode.size(), 6u);
    EXPECT_TRUE(AllInAlphabet(server.comparisonCode));

    const Bytes32 shared = *X25519SharedSecret(serverPrivate, viewerPublic);
    const std::vector<std::uint8_t> otherNonce(16, 1);
    // The shared secret stays fixed while one transcript input changes at a time: the two public
    // keys swapped, then the viewer nonce, then the server nonce. A differing code can therefore
    // come only from the transcript.
    const std::vector<std::vector<std::uint8_t>> changed = {
        PairTranscript(serverPublic, viewerPublic, viewerNonce, serverNonce),
        PairTranscript(viewerPublic, serverPublic, otherNonce, serverNonce),
        PairTranscript(viewerPublic, serverPublic, viewerNonce, otherNonce),
    };
    for (const auto& other : changed) {
        const PairingKeys keys = DerivePairingKeys(shared, other);
        EXPECT_NE(keys.comparisonCode, server.comparisonCode);
        EXPECT_NE(keys.pairKey, server.pairKey);
    }
}

TEST(ComparisonCode, SkipsBiasedBytesAndContinuesIntoTheNextDigest) {
    // Bytes from 243 up are rejected because 243 is 9 * 27, the largest multiple of the alphabet
    // size that fits in a byte; keeping them would favour the first characters. Here 0, 242, 27,
    // 28 and the final 1 reduce modulo 27 to 0, 26, 0, 1 and 1, which reads "A9ABB".
    Bytes32 digest{};
    digest.fill(0xff);
    digest[0] = 0;    // first alphabet character
    digest[1] = 242;  // last alphabet character
    digest[2] = 243;  // skipped
    digest[3] = 27;   // wraps to the first again
    digest[4] = 28;
    digest[31] = 1;
    // Five characters from this digest, the sixth from the first usable byte of its digest.
    Bytes32 next = core::Sha256(digest.data(), digest.size());
    // Applies the same rejection rule to the follow-up digest, so the expected sixth character is
    // right even if that digest starts with rejected bytes.
    std::size_t at = 0;
    while (next[at] >= 243) ++at;
    std::string expected = "A9ABB";
    expected.push_back(kCodeAlphabet[next[at] % 27]);
    EXPECT_EQ(detail::ComparisonCodeFromDigest(digest), expected);

    const Bytes32 material = SeededBytes(5).Key();
    // The material is hashed once before any character is read, so passing it directly as the
    // digest would give another code.
    const Bytes32 first = core::Sha256(material.data(), material.size());
    EXPECT_EQ(DeriveComparisonCode(material), detail::ComparisonCodeFromDigest(first));
}

TEST(Session, ViewerAndServerShareKeysAndFrameDirections) {
    SeededBytes random(2);
    const Bytes32 identityPrivate = random.Key(), viewerPrivate = random.Key();
    const Bytes32 identityPublic = *X25519PublicKey(identityPrivate);
    const Bytes32 viewerPublic = *X25519PublicKey(viewerPrivate);
    const Bytes32 token = random.Key(), nonce = random.Key();
    const auto transcript = SessionTranscript(viewerPublic, identityPublic, nonce, "phone-1");
    const Bytes32 serverKey =
        DeriveSessionKey(*X25519SharedSecret(identityPrivate, viewerPublic), token, transcript);
    const Bytes32 viewerKey =
        DeriveSessionKey(*X25519SharedSecret(viewerPrivate, identityPublic), token, transcript);
    EXPECT_EQ(serverKey, viewerKey);
    EXPECT_NE(DeriveClientFrameKey(serverKey), serverKey);

    // The salt is the transcript followed directly by the token.
    std::vector<std::uint8_t> salt = transcript;
    salt.insert(salt.end(), token.begin(), token.end());
    // Calling HKDF directly fixes the role of each input: shared secret as key material,
    // transcript plus token as salt, label as info. Agreement between the two ends alone would not
    // notice if these were exchanged.
    const auto direct = HkdfSha256(*X25519SharedSecret(identityPrivate, viewerPublic), salt, 32,
                                   Text(kSessionKeyLabel));
    EXPECT_EQ(ToHex(serverKey), ToHex(direct));
}

TEST(TokenProof, VerifiesOnlyTheExactProofOfAFullToken) {
    SeededBytes random(3);
    const Bytes32 token = random.Key(), sessionKey = random.Key();
    const Bytes32 proof = ComputeTokenProof(token, sessionKey);
    EXPECT_TRUE(VerifyTokenProof(proof, token, sessionKey));

    // The first 32 bytes are correct, so a comparison that ignored the extra length would accept
    // this. The 31-byte prefix below covers the opposite case.
    std::vector<std::uint8_t> longer(proof.begin(), proof.end());
    longer.push_back(0);
    EXPECT_FALSE(VerifyTokenProof(longer, token, sessionKey));
    EXPECT_FALSE(VerifyTokenProof(ByteView(proof).first(31), token, sessionKey));
    // A step of 37 visits seven bits, each in a different byte and at a different position within
    // it; bit 37, for example, is bit 5 of byte 4.
    for (std::size_t bit = 0; bit < 256; bit += 37) {
        Bytes32 flipped = proof;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(VerifyTokenProof(flipped, token, sessionKey)) << bit;
    }
    EXPECT_FALSE(VerifyTokenProof(proof, random.Key(), sessionKey));
}

TEST(TokenProof, RefusesATokenThatIsNot32Bytes) {
    SeededBytes random(4);
    const Bytes32 sessionKey = random.Key();
    // Anyone can compute the proof of an empty token: an HMAC under the empty key.
    const Bytes32 emptyKeyProof = ComputeTokenProof({}, sessionKey);
    // The proof matches the token passed in, so the refusal can come only from the token's length.
    // The 16-byte case below works the same way.
    EXPECT_FALSE(VerifyTokenProof(emptyKeyProof, {}, sessionKey));
    const auto shortToken = random.Bytes(16);
    EXPECT_FALSE(
        VerifyTokenProof(ComputeTokenProof(shortToken, sessionKey), shortToken, sessionKey));
}

TEST(CodeText, FormatNormalizeAndGenerate) {
    EXPECT_EQ(FormatPairingCode("ABCDEF"), "ABC DEF");
    // Only a six-character code is split; other lengths come back untouched, so partly typed text
    // is not rearranged.
    for (const char* unchanged : {"", "ABCDE", "ABCDEFG"}) {
        EXPECT_EQ(FormatPairingCode(unchanged), unchanged);
    }
    EXPECT_EQ(NormalizePairingCodeInput("abc-def"), "ABCDEF");
    EXPECT_EQ(NormalizePairingCodeInput("x7k 9mq"), "X7K9MQ");
    // Filtering has to come before the cut to six characters. Cutting first would leave "ab0cde"
    // and then the five characters ABCDE.
    EXPECT_EQ(NormalizePairingCodeInput("ab0cdefgh"), "ABCDEF");  // 0 is not a code character
    EXPECT_EQ(NormalizePairingCodeInput("abcdefgh"), "ABCDEF");
    EXPECT_TRUE(IsCompletePairingCode("abc def"));
    EXPECT_FALSE(IsCompletePairingCode("abc de"));
    // Six letters and digits were typed, but the 0 is dropped, so five remain and the code is
    // incomplete.
    EXPECT_FALSE(IsCompletePairingCode("abc de0"));
    // These codes are random, so only length and alphabet can be checked; several draws make a
    // stray character more likely to show.
    for (int i = 0; i < 20; ++i) {
        const std::string code = GeneratePairingCode();
        EXPECT_EQ(code.size(), 6u);
        EXPECT_TRUE(AllInAlphabet(code)) << code;
    }
    EXPECT_NE(RandomBytes32(), RandomBytes32());
}

}  // namespace
}  // namespace kavo::core::remote
