#include "core/remote/control_messages.h"

namespace kavo::core::remote {
namespace {

template <typename Write>
std::optional<std::string> Encode(Write&& write) {
    JsonWriter writer = MakeRemoteWriter();
    writer.BeginObject();
    write(writer);
    writer.EndObject();
    return writer.Finish();
}

}  // namespace

std::optional<std::string> EncodePairingHello(const PairingHello& message) {
    return Encode([&](JsonWriter& w) {
        WriteHandshakeType(w, message.handshakeType);
        w.IntMember("v", message.protocolVersion);
        WriteBytesMember(w, "k", message.publicKey);
        WriteBytesMember(w, "n", message.nonce);
        w.StringMember("d", message.deviceId);
        w.StringMember("dn", message.deviceName);
    });
}

std::optional<std::string> EncodePairingAccept(const PairingAccept& message) {
    return Encode([&](JsonWriter& w) {
        WriteHandshakeType(w, message.handshakeType);
        w.IntMember("v", message.protocolVersion);
        WriteBytesMember(w, "k", message.publicKey);
        WriteBytesMember(w, "n", message.nonce);
    });
}

std::optional<std::string> EncodePairingCredentials(const PairingCredentials& message) {
    return Encode([&](JsonWriter& w) {
        WriteBytesMember(w, "tk", message.deviceToken);
        WriteBytesMember(w, "ik", message.identityPublicKey);
        w.StringMember("m", message.macID);
        w.StringMember("h", message.hostName);
    });
}

std::optional<std::string> EncodePairingGrant(const PairingGrant& message) {
    return Encode([&](JsonWriter& w) {
        WriteHandshakeType(w, message.handshakeType);
        WriteBytesMember(w, "s", message.sealedCredentials);
    });
}

std::optional<std::string> EncodeSessionHello(const SessionHello& message) {
    return Encode([&](JsonWriter& w) {
        WriteHandshakeType(w, message.handshakeType);
        w.IntMember("v", message.protocolVersion);
        WriteBytesMember(w, "k", message.publicKey);
        w.StringMember("d", message.deviceId);
    });
}

std::optional<std::string> EncodeSessionAccept(const SessionAccept& message) {
    return Encode([&](JsonWriter& w) {
        WriteHandshakeType(w, message.handshakeType);
        WriteBytesMember(w, "n", message.nonce);
        w.StringMember("m", message.macID);
    });
}

std::optional<std::string> EncodeSessionProof(const SessionProof& message) {
    return Encode([&](JsonWriter& w) {
        WriteHandshakeType(w, message.handshakeType);
        WriteBytesMember(w, "p", message.proof);
    });
}

std::optional<std::string> EncodeRefusal(const RefusalMessage& message) {
    return Encode([&](JsonWriter& w) {
        WriteMessageType(w, message.messageType);
        w.StringMember("r", RefusalReasonName(message.reason));
    });
}

std::optional<std::string> EncodeSessionReady(const SessionReady& message) {
    return Encode([&](JsonWriter& w) {
        WriteMessageType(w, message.messageType);
        w.IntMember("v", message.protocolVersion);
    });
}

std::optional<std::string> EncodeHeartbeat(const HeartbeatMessage& message) {
    return Encode([&](JsonWriter& w) {
        WriteMessageType(w, message.messageType);
        w.IntMember("v", message.protocolVersion);
        w.BoolMember("p", message.paused);
    });
}

std::optional<std::string> EncodeDeviceSelection(const DeviceSelectionMessage& message) {
    return Encode([&](JsonWriter& w) {
        WriteMessageType(w, message.messageType);
        if (message.deviceId) w.StringMember("d", *message.deviceId);
    });
}

std::optional<PairingHello> DecodePairingHello(std::string_view text) {
    return DecodeRemoteObject<PairingHello>(text, [](JsonMembers& m, PairingHello& r) {
        m.Required("t", ReadHandshakeType, r.handshakeType);
        m.Required("v", ReadJsonInt32, r.protocolVersion);
        m.Required("k", ReadJsonBase64, r.publicKey);
        m.Required("n", ReadJsonBase64, r.nonce);
        m.Required("d", ReadJsonString, r.deviceId);
        m.Required("dn", ReadJsonString, r.deviceName);
    });
}

std::optional<PairingAccept> DecodePairingAccept(std::string_view text) {
    return DecodeRemoteObject<PairingAccept>(text, [](JsonMembers& m, PairingAccept& r) {
        m.Required("t", ReadHandshakeType, r.handshakeType);
        m.Required("v", ReadJsonInt32, r.protocolVersion);
        m.Required("k", ReadJsonBase64, r.publicKey);
        m.Required("n", ReadJsonBase64, r.nonce);
    });
}

std::optional<PairingCredentials> DecodePairingCredentials(std::string_view text) {
    return DecodeRemoteObject<PairingCredentials>(text, [](JsonMembers& m, PairingCredentials& r) {
        m.Required("tk", ReadJsonBase64, r.deviceToken);
        m.Required("ik", ReadJsonBase64, r.identityPublicKey);
        m.Required("m", ReadJsonString, r.macID);
        m.Required("h", ReadJsonString, r.hostName);
    });
}

std::optional<PairingGrant> DecodePairingGrant(std::string_view text) {
    return DecodeRemoteObject<PairingGrant>(text, [](JsonMembers& m, PairingGrant& r) {
        m.Required("t", ReadHandshakeType, r.handshakeType);
        m.Required("s", ReadJsonBase64, r.sealedCredentials);
    });
}

std::optional<SessionHello> DecodeSessionHello(std::string_view text) {
    return DecodeRemoteObject<SessionHello>(text, [](JsonMembers& m, SessionHello& r) {
        m.Required("t", ReadHandshakeType, r.handshakeType);
        m.Required("v", ReadJsonInt32, r.protocolVersion);
        m.Required("k", ReadJsonBase64, r.publicKey);
        m.Required("d", ReadJsonString, r.deviceId);
    });
}

std::optional<SessionAccept> DecodeSessionAccept(std::string_view text) {
    return DecodeRemoteObject<SessionAccept>(text, [](JsonMembers& m, SessionAccept& r) {
        m.Required("t", ReadHandshakeType, r.handshakeType);
        m.Required("n", ReadJsonBase64, r.nonce);
        m.Required("m", ReadJsonString, r.macID);
    });
}

std::optional<SessionProof> DecodeSessionProof(std::string_view text) {
    return DecodeRemoteObject<SessionProof>(text, [](JsonMembers& m, SessionProof& r) {
        m.Required("t", ReadHandshakeType, r.handshakeType);
        m.Required("p", ReadJsonBase64, r.proof);
    });
}

std::optional<RefusalMessage> DecodeRefusal(std::string_view text) {
    return DecodeRemoteObject<RefusalMessage>(text, [](JsonMembers& m, RefusalMessage& r) {
        m.Required("t", ReadMessageType, r.messageType);
        m.Required("r", ReadJsonWord<ParseRefusalReason>, r.reason);
    });
}

std::optional<SessionReady> DecodeSessionReady(std::string_view text) {
    return DecodeRemoteObject<SessionReady>(text, [](JsonMembers& m, SessionReady& r) {
        m.Required("t", ReadMessageType, r.messageType);
        m.Required("v", ReadJsonInt32, r.protocolVersion);
    });
}

std::optional<HeartbeatMessage> DecodeHeartbeat(std::string_view text) {
    return DecodeRemoteObject<HeartbeatMessage>(text, [](JsonMembers& m, HeartbeatMessage& r) {
        m.Required("t", ReadMessageType, r.messageType);
        m.Required("v", ReadJsonInt32, r.protocolVersion);
        m.Required("p", ReadJsonBool, r.paused);
    });
}

std::optional<DeviceSelectionMessage> DecodeDeviceSelection(std::string_view text) {
    return DecodeRemoteObject<DeviceSelectionMessage>(
        text, [](JsonMembers& m, DeviceSelectionMessage& r) {
            m.Required("t", ReadMessageType, r.messageType);
            m.Optional("d", ReadJsonString, r.deviceId);
        });
}

}  // namespace kavo::core::remote
