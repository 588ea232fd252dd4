/*
 * Turns the protocol's messages into JSON text and back. Encode and Decode both walk the Members
 * list of a message, passing a MemberWriter or a MemberReader whose call operator is picked by the
 * type of each field. The exported functions only fix the message type. A new field therefore
 * needs one line in its Members list, and a new field type needs an overload in both visitors.
 */
#include "core/remote/control_messages.h"

#include <concepts>
#include <type_traits>

namespace kavo::core::remote {
namespace {

// Each message names its members once, key and field together, in wire order; the writer and
// the reader below both walk that list, so the two halves cannot disagree on a key.
template <typename Message, typename Record>
concept MessageOf = std::same_as<std::remove_const_t<Message>, Record>;

// The constraint accepts the struct with or without const, so one list serves both directions:
// Encode deduces a const M and Decode a mutable one. It also keeps the overloads apart, since each
// matches a single struct.
template <MessageOf<PairingHello> M>
void Members(M& m, auto&& member) {
    member("t", m.handshakeType);
    member("v", m.protocolVersion);
    member("k", m.publicKey);
    member("n", m.nonce);
    member("d", m.deviceId);
    member("dn", m.deviceName);
}

template <MessageOf<PairingAccept> M>
void Members(M& m, auto&& member) {
    member("t", m.handshakeType);
    member("v", m.protocolVersion);
    member("k", m.publicKey);
    member("n", m.nonce);
}

template <MessageOf<PairingCredentials> M>
void Members(M& m, auto&& member) {
    member("tk", m.deviceToken);
    member("ik", m.identityPublicKey);
    member("m", m.macID);
    member("h", m.hostName);
}

// The credentials are plain bytes at this level. Their own JSON goes through the
// PairingCredentials list above, separately from this message.
template <MessageOf<PairingGrant> M>
void Members(M& m, auto&& member) {
    member("t", m.handshakeType);
    member("s", m.sealedCredentials);
}

template <MessageOf<SessionHello> M>
void Members(M& m, auto&& member) {
    member("t", m.handshakeType);
    member("v", m.protocolVersion);
    member("k", m.publicKey);
    member("d", m.deviceId);
}

template <MessageOf<SessionAccept> M>
void Members(M& m, auto&& member) {
    member("t", m.handshakeType);
    member("n", m.nonce);
    member("m", m.macID);
}

template <MessageOf<SessionProof> M>
void Members(M& m, auto&& member) {
    member("t", m.handshakeType);
    // Keys are unique only within one message: "p" is the proof here but the paused flag in a
    // heartbeat, so a text can be read correctly only by the decoder for its own message.
    member("p", m.proof);
}

template <MessageOf<RefusalMessage> M>
void Members(M& m, auto&& member) {
    member("t", m.messageType);
    member("r", m.reason);
}

template <MessageOf<SessionReady> M>
void Members(M& m, auto&& member) {
    member("t", m.messageType);
    member("v", m.protocolVersion);
}

template <MessageOf<HeartbeatMessage> M>
void Members(M& m, auto&& member) {
    member("t", m.messageType);
    member("v", m.protocolVersion);
    member("p", m.paused);
}

template <MessageOf<DeviceSelectionMessage> M>
void Members(M& m, auto&& member) {
    member("t", m.messageType);
    member("d", m.deviceId);
}

// Writes one member in the form its field's type takes on the wire; an empty optional is left
// out.
class MemberWriter {
  public:
    explicit MemberWriter(JsonWriter& writer) noexcept : writer_(writer) {}

    // The type word always travels under "t".
    void operator()(std::string_view, HandshakeType type) { WriteHandshakeType(writer_, type); }
    void operator()(std::string_view, MessageType type) { WriteMessageType(writer_, type); }
    void operator()(std::string_view key, RefusalReason reason) {
        writer_.StringMember(key, RefusalReasonName(reason));
    }
    void operator()(std::string_view key, std::int32_t number) { writer_.IntMember(key, number); }
    // A bool field matches this overload exactly and so does not slip into the integer one. A
    // field of another arithmetic type, such as a 64-bit integer, would be ambiguous between the
    // two and fail to compile.
    void operator()(std::string_view key, bool flag) { writer_.BoolMember(key, flag); }
    void operator()(std::string_view key, const std::string& text) {
        writer_.StringMember(key, text);
    }
    void operator()(std::string_view key, const std::vector<std::uint8_t>& bytes) {
        WriteBytesMember(writer_, key, bytes);
    }
    // A plain string prefers the exact overload above, so only fields declared optional come here
    // and can be omitted.
    void operator()(std::string_view key, const std::optional<std::string>& text) {
        if (text) writer_.StringMember(key, *text);
    }

  private:
    // Held by reference, so the writer must outlive this visitor; in Encode the visitor is a
    // temporary that lasts for the Members call only.
    JsonWriter& writer_;
};

// Reads one member by its field's type; an optional field may be absent.
class MemberReader {
  public:
    explicit MemberReader(JsonMembers& members) noexcept : members_(members) {}

    // The reader's overloads take mutable references, so a field binds only to the overload of
    // exactly its own type, with no conversions as on the writing side.
    void operator()(std::string_view key, HandshakeType& type) {
        members_.Required(key, ReadHandshakeType, type);
    }
    void operator()(std::string_view key, MessageType& type) {
        members_.Required(key, ReadMessageType, type);
    }
    // Parses the word that the writer obtained from RefusalReasonName, so the two functions must
    // agree on every reason.
    void operator()(std::string_view key, RefusalReason& reason) {
        members_.Required(key, ReadJsonWord<ParseRefusalReason>, reason);
    }
    void operator()(std::string_view key, std::int32_t& number) {
        members_.Required(key, ReadJsonInt32, number);
    }
    void operator()(std::string_view key, bool& flag) {
        members_.Required(key, ReadJsonBool, flag);
    }
    void operator()(std::string_view key, std::string& text) {
        members_.Required(key, ReadJsonString, text);
    }
    // Byte fields are base64 text in the JSON, which ReadJsonBase64 turns back into bytes.
    void operator()(std::string_view key, std::vector<std::uint8_t>& bytes) {
        members_.Required(key, ReadJsonBase64, bytes);
    }
    void operator()(std::string_view key, std::optional<std::string>& text) {
        members_.Optional(key, ReadJsonString, text);
    }

  private:
    JsonMembers& members_;
};

// Members writes only the fields, so the object has to be opened before the walk and closed after
// it. A RefusalMessage, for instance, becomes an object with "t" first and "r" second. An empty
// result from Finish is passed on to the caller.
template <typename Message>
std::optional<std::string> Encode(const Message& message) {
    JsonWriter writer = MakeRemoteWriter();
    writer.BeginObject();
    Members(message, MemberWriter(writer));
    writer.EndObject();
    return writer.Finish();
}

// The lambda supplies the field list and DecodeRemoteObject does the rest. The walk stores the
// type word as it was read and does not compare it with the struct's default, so a caller to whom
// it matters must look at the field.
template <typename Message>
std::optional<Message> Decode(std::string_view text) {
    return DecodeRemoteObject<Message>(text, [](JsonMembers& members, Message& message) {
        Members(message, MemberReader(members));
    });
}

}  // namespace

// These thin wrappers are ordinary functions, so callers need neither the templates nor the
// visitors, which stay local to this source file.
std::optional<std::string> EncodePairingHello(const PairingHello& message) {
    return Encode(message);
}
std::optional<std::string> EncodePairingAccept(const PairingAccept& message) {
    return Encode(message);
}
std::optional<std::string> EncodePairingCredentials(const PairingCredentials& message) {
    return Encode(message);
}
std::optional<std::string> EncodePairingGrant(const PairingGrant& message) {
    return Encode(message);
}
std::optional<std::string> EncodeSessionHello(const SessionHello& message) {
    return Encode(message);
}
std::optional<std::string> EncodeSessionAccept(const SessionAccept& message) {
    return Encode(message);
}
std::optional<std::string> EncodeSessionProof(const SessionProof& message) {
    return Encode(message);
}
std::optional<std::string> EncodeRefusal(const RefusalMessage& message) { return Encode(message); }
std::optional<std::string> EncodeSessionReady(const SessionReady& message) {
    return Encode(message);
}
std::optional<std::string> EncodeHeartbeat(const HeartbeatMessage& message) {
    return Encode(message);
}
std::optional<std::string> EncodeDeviceSelection(const DeviceSelectionMessage& message) {
    return Encode(message);
}

// The text alone does not choose the message type. The caller does, by the function it calls, and
// gets an empty optional when decoding fails.
std::optional<PairingHello> DecodePairingHello(std::string_view text) {
    return Decode<PairingHello>(text);
}
std::optional<PairingAccept> DecodePairingAccept(std::string_view text) {
    return Decode<PairingAccept>(text);
}
std::optional<PairingCredentials> DecodePairingCredentials(std::string_view text) {
    return Decode<PairingCredentials>(text);
}
std::optional<PairingGrant> DecodePairingGrant(std::string_view text) {
    return Decode<PairingGrant>(text);
}
std::optional<SessionHello> DecodeSessionHello(std::string_view text) {
    return Decode<SessionHello>(text);
}
std::optional<SessionAccept> DecodeSessionAccept(std::string_view text) {
    return Decode<SessionAccept>(text);
}
std::optional<SessionProof> DecodeSessionProof(std::string_view text) {
    return Decode<SessionProof>(text);
}
std::optional<RefusalMessage> DecodeRefusal(std::string_view text) {
    return Decode<RefusalMessage>(text);
}
std::optional<SessionReady> DecodeSessionReady(std::string_view text) {
    return Decode<SessionReady>(text);
}
std::optional<HeartbeatMessage> DecodeHeartbeat(std::string_view text) {
    return Decode<HeartbeatMessage>(text);
}
// The "d" member is the one field in these messages read as optional, so this text may come
// without it.
std::optional<DeviceSelectionMessage> DecodeDeviceSelection(std::string_view text) {
    return Decode<DeviceSelectionMessage>(text);
}

}  // namespace kavo::core::remote
