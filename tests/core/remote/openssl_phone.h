/*
 * Plays the phone's side of pairing and of a session. Pairing runs PairingHello,
 * ReadPairingAccept, ReadPairingGrant and leaves a token and the server's identity key; a session
 * runs SessionHello, SessionProofFor and then Sealed and OpenSealed in any mix. Each step uses
 * keys or nonces stored by the one before, so the order matters. Methods that build a message
 * return it framed, while those that read one expect the payload with its frame already removed.
 */
#pragma once

// A phone that speaks the remote viewer protocol with OpenSSL for every cipher step, the
// project's JSON codec for the messages and the shared label bytes. Only the byte layouts it
// builds itself (framing, transcripts, nonces) are written here, from the protocol's rules,
// so a byte-order, label or key-direction mistake in the server's own primitives shows.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/control_messages.h"
#include "core/remote/protocol_constants.h"
#include "core/remote/remote_json.h"
#include "tests/core/remote/openssl_reference.h"

namespace kavo::core::remote::testing {

// Four-byte big-endian length, then the payload.
inline Buffer PhoneFrame(ByteView payload) {
    Buffer out;
    // For example, 300 bytes give the prefix 00 00 01 2C.
    const auto n = static_cast<std::uint32_t>(payload.size());
    out.push_back(static_cast<std::uint8_t>(n >> 24));
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

inline Buffer PhoneFrame(std::string_view text) { return PhoneFrame(TextBytes(text)); }

// Splits a byte stream into its frame payloads; a trailing partial frame throws.
inline std::vector<Buffer> PhoneSplitFrames(ByteView stream) {
    std::vector<Buffer> frames;
    std::size_t at = 0;
    // Each check subtracts from what is left, so at never passes the end. An empty payload still
    // advances by its 4 prefix bytes and yields an empty frame.
    while (at < stream.size()) {
        if (stream.size() - at < 4) {
            throw std::runtime_error("partial length prefix");
        }
        // Each byte is widened before the shift; as a plain int, a first byte of 0x80 or more
        // would not fit after moving up 24 bits.
        const std::size_t n = std::size_t{stream[at]} << 24 | std::size_t{stream[at + 1]} << 16 |
                              std::size_t{stream[at + 2]} << 8 | std::size_t{stream[at + 3]};
        if (stream.size() - at - 4 < n) {
            throw std::runtime_error("partial frame");
        }
        frames.emplace_back(stream.begin() + at + 4, stream.begin() + at + 4 + n);
        at += 4 + n;
    }
    return frames;
}

// The "t" word of a message text, or "" when there is none.
inline std::string MessageTypeWord(std::string_view text) {
    // Text that is not valid JSON and a "t" that is not a string also give "".
    const std::optional<JsonValue> root = ParseRemoteJson(text);
    if (!root) return {};
    const JsonValue* type = FindPresentMember(*root, "t");
    return type != nullptr && type->AsString() != nullptr ? *type->AsString() : std::string();
}

// 4 zero bytes, then the counter big-endian.
inline Buffer PhoneNonce(std::uint64_t counter) {
    Buffer nonce(12, 0);
    // The shift runs from 56 down to 0, so counter 1 gives eleven zero bytes and then 01.
    for (int i = 0; i < 8; ++i) nonce[4 + i] = static_cast<std::uint8_t>(counter >> (56 - 8 * i));
    return nonce;
}

// The length in front keeps item borders part of the hashed bytes: "ab", "c" and "a", "bc" would
// otherwise come out the same.
inline void PhoneAppendItem(Buffer& out, ByteView item) {
    const auto n = static_cast<std::uint32_t>(item.size());
    // shift must be signed: the loop ends when it goes from 0 to -8.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), item.begin(), item.end());
}

inline Buffer PhoneTranscript(std::string_view label, ByteView a, ByteView b, ByteView c,
                              ByteView d) {
    // The label goes in without a length, then the four items in argument order. Both sides must
    // build identical bytes, or their derived keys differ.
    Buffer out(label.begin(), label.end());
    for (ByteView item : {a, b, c, d}) PhoneAppendItem(out, item);
    return out;
}

// Turns hash bytes into code letters without favouring any of them. 243 is 9 * 27, so for bytes
// below it each of the 27 remainders is equally likely; 243 to 255 are skipped. Byte 30, for
// instance, picks letter 3.
inline std::string PhoneComparisonCode(const Buffer& material) {
    Bytes32 digest = OpenSslSha256(material);
    std::string code;
    std::size_t i = 0;
    while (code.size() < kPairingCodeLength) {
        // Skipped bytes can use up all 32; the digest is then hashed again, so the code always
        // reaches its full length and stays reproducible.
        if (i == digest.size()) {
            digest = OpenSslSha256(digest);
            i = 0;
        }
        const std::uint8_t b = digest[i++];
        if (b < 243) code.push_back(kCodeAlphabet[b % 27]);
    }
    return code;
}

// Holds one phone's lasting credentials together with the keys of its current pairing and session.
// A new hello overwrites the private key of the previous one, so an answer to the older hello no
// longer leads to the right keys.
class OpenSslPhone {
  public:
    explicit OpenSslPhone(std::string deviceId, std::uint8_t seed = 0x41)
        : deviceId_(std::move(deviceId)), seed_(seed) {}

    // --- pairing ---
    Buffer PairingHello(std::string deviceName = "Anna's phone", std::int32_t version = 4) {
        // Key and nonce are two separate draws, and both are kept because ReadPairingAccept needs
        // them for the transcript.
        pairPrivate_ = NextKey();
        pairPublic_ = OpenSslX25519PublicKey(pairPrivate_);
        const Bytes32 nonce = NextKey();
        pairNonce_.assign(nonce.begin(), nonce.end());
        remote::PairingHello hello;
        hello.protocolVersion = version;
        hello.publicKey.assign(pairPublic_.begin(), pairPublic_.end());
        hello.nonce = pairNonce_;
        hello.deviceId = deviceId_;
        hello.deviceName = std::move(deviceName);
        return PhoneFrame(*EncodePairingHello(hello));
    }

    // Reads "pa" and derives the pairing key and the code the phone shows.
    bool ReadPairingAccept(ByteView payload) {
        const auto accept = DecodePairingAccept(BytesText(payload));
        // The length is checked before the copy into a fixed 32-byte array.
        if (!accept || accept->publicKey.size() != 32) return false;
        Bytes32 serverKey;
        std::copy(accept->publicKey.begin(), accept->publicKey.end(), serverKey.begin());
        const auto shared = OpenSslX25519(pairPrivate_, serverKey);
        if (!shared) return false;
        // Phone key, server key, phone nonce, server nonce: any value changed on the way gives the
        // two sides different keys and, almost surely, different codes.
        const Buffer transcript = PhoneTranscript(kPairTranscriptLabel, pairPublic_, serverKey,
                                                  pairNonce_, accept->nonce);
        // The two labels separate the outputs, so the code shown on screen reveals nothing about
        // the pairing key.
        pairKey_ = OpenSslHkdf(*shared, transcript, 32, TextBytes(kPairingKeyLabel));
        code_ = PhoneComparisonCode(
            OpenSslHkdf(*shared, transcript, 32, TextBytes(kComparisonCodeLabel)));
        return true;
    }

    // Opens the sealed credentials of "pg" and keeps what a paired phone remembers.
    bool ReadPairingGrant(ByteView payload) {
        const auto grant = DecodePairingGrant(BytesText(payload));
        // OpenSslOpen splits off a 16-byte tag and relies on its caller to rule out shorter input.
        if (!grant || grant->sealedCredentials.size() < 16) return false;
        // Needs pairKey_ from ReadPairingAccept. The counter is 0 because this is the one message
        // the phone opens under that key.
        const auto opened = OpenSslOpen(pairKey_, PhoneNonce(0), grant->sealedCredentials, {});
        if (!opened) return false;
        const auto credentials = DecodePairingCredentials(BytesText(*opened));
        if (!credentials || credentials->identityPublicKey.size() != 32) return false;
        // Stored only after every check has passed, so a bad grant leaves earlier credentials as
        // they were.
        token_ = credentials->deviceToken;
        std::copy(credentials->identityPublicKey.begin(), credentials->identityPublicKey.end(),
                  identity_.begin());
        macID_ = credentials->macID;
        hostName_ = credentials->hostName;
        return true;
    }

    // --- session ---
    Buffer SessionHello(std::int32_t version = 4) {
        // A fresh key for each session gives each its own session key, although token and identity
        // stay the same.
        sessionPrivate_ = NextKey();
        sessionPublic_ = OpenSslX25519PublicKey(sessionPrivate_);
        remote::SessionHello hello;
        hello.protocolVersion = version;
        hello.publicKey.assign(sessionPublic_.begin(), sessionPublic_.end());
        hello.deviceId = deviceId_;
        return PhoneFrame(*EncodeSessionHello(hello));
    }

    // Reads "sa" and answers with the token proof, framed.
    std::optional<Buffer> SessionProofFor(ByteView payload) {
        const auto accept = DecodeSessionAccept(BytesText(payload));
        if (!accept) return std::nullopt;
        // Uses the identity key remembered from pairing, not one taken from the message, so only a
        // server holding the matching private key reaches the same secret.
        const auto shared = OpenSslX25519(sessionPrivate_, identity_);
        if (!shared) return std::nullopt;
        const Buffer transcript = PhoneTranscript(kSessionTranscriptLabel, sessionPublic_,
                                                  identity_, accept->nonce, TextBytes(deviceId_));
        Buffer salt = transcript;
        // With the token in the salt, the key depends on the pairing secret as well as on the key
        // exchange.
        salt.insert(salt.end(), token_.begin(), token_.end());
        sessionKey_ = OpenSslHkdf(*shared, salt, 32, TextBytes(kSessionKeyLabel));
        // The phone seals under this key and opens server frames under sessionKey_. Both counters
        // start at 0, so one shared key would use the same nonce for two messages.
        clientKey_ = OpenSslHkdf(sessionKey_, {}, 32, TextBytes(kClientFramesLabel));
        Buffer message(kTokenProofLabel.begin(), kTokenProofLabel.end());
        message.insert(message.end(), sessionKey_.begin(), sessionKey_.end());
        const Bytes32 proof = OpenSslHmac(token_, message);
        // New keys start new counters; a value left from an earlier session would make the next
        // frame fail.
        sendCounter_ = 0;
        receiveCounter_ = 0;
        SessionProof sp;
        sp.proof.assign(proof.begin(), proof.end());
        return PhoneFrame(*EncodeSessionProof(sp));
    }

    // A sealed frame from the server: kind 0x02, counter, then the body under the session
    // key. Only the next counter opens.
    std::optional<std::string> OpenSealed(ByteView payload) {
        // 1 kind byte, 8 counter bytes, a 16-byte tag and at least 1 byte of text: 26 in all.
        if (payload.size() < 9 + 17 || payload[0] != 0x02) return std::nullopt;
        std::uint64_t counter = 0;
        for (int i = 1; i <= 8; ++i) counter = counter << 8 | payload[i];
        if (counter != receiveCounter_) return std::nullopt;
        const auto opened = OpenSslOpen(sessionKey_, PhoneNonce(counter), payload.subspan(9), {});
        if (!opened) return std::nullopt;
        // Advanced only after a successful open, so a replayed, skipped or altered frame is
        // refused and the expected one can still be read.
        ++receiveCounter_;
        return std::string(opened->begin(), opened->end());
    }

    // Builds kind, counter and sealed body, then frames them: 5 bytes of text give 1 + 8 + 5 + 16
    // = 30, or 34 with the prefix. The counter advances on every call, so frames must be delivered
    // in the order they were made.
    Buffer Sealed(std::string_view text) {
        Buffer payload{0x02};
        for (int i = 0; i < 8; ++i) {
            payload.push_back(static_cast<std::uint8_t>(sendCounter_ >> (56 - 8 * i)));
        }
        const Buffer body = OpenSslSeal(clientKey_, PhoneNonce(sendCounter_), TextBytes(text), {});
        payload.insert(payload.end(), body.begin(), body.end());
        ++sendCounter_;
        return PhoneFrame(payload);
    }

    const std::string& code() const { return code_; }
    const Buffer& token() const { return token_; }
    const Bytes32& identity() const { return identity_; }
    const std::string& macID() const { return macID_; }
    const std::string& hostName() const { return hostName_; }
    const std::string& deviceId() const { return deviceId_; }
    // Replaces a whole pairing for tests that only need a session; macID and hostName are left
    // alone.
    void SetCredentials(Buffer token, const Bytes32& identity) {
        token_ = std::move(token);
        identity_ = identity;
    }

  private:
    // Predictable on purpose, so runs repeat exactly. With seed 0x41 the first draw starts 96,
    // 103, 110 (65 + 31, then steps of 7). Phones with equal seeds draw equal keys whatever their
    // ids, so tests that need different keys must pass different seeds.
    Bytes32 NextKey() {
        Bytes32 key{};
        ++draws_;
        for (std::size_t i = 0; i < key.size(); ++i) {
            key[i] = static_cast<std::uint8_t>(seed_ + draws_ * 31 + i * 7);
        }
        return key;
    }

    std::string deviceId_;
    std::uint8_t seed_;
    std::uint32_t draws_ = 0;
    Bytes32 pairPrivate_{};
    Bytes32 pairPublic_{};
    Buffer pairNonce_;
    Buffer pairKey_;
    std::string code_;
    Buffer token_;
    Bytes32 identity_{};
    std::string macID_;
    std::string hostName_;
    Bytes32 sessionPrivate_{};
    Bytes32 sessionPublic_{};
    // Opens frames from the server and is the source of clientKey_ and the token proof.
    Buffer sessionKey_;
    Buffer clientKey_;
    std::uint64_t sendCounter_ = 0;
    std::uint64_t receiveCounter_ = 0;
};

}  // namespace kavo::core::remote::testing
