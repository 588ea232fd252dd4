/*
 * Creates, encodes, decodes and edits the server's saved state, and does the same text conversion
 * for the viewer's pairing record. Encoders write through RemoteJsonWriter and decoders read
 * through ParseRemoteJson and JsonMembers, so both sides must agree on member names and nesting.
 * The edit functions change the device list in place and match devices by id. Decoding a whole
 * text wipes the parsed document once its members are read, and wipes the secrets of a half-filled
 * record when it fails. Decoders do not check key or token lengths, so a decoded record still has
 * to pass the checks further down.
 */
#include "core/remote/persisted_state.h"

#include <algorithm>
#include <utility>

#include "core/json/json_object_array.h"
#include "core/remote/display_text.h"
#include "core/remote/remote_json.h"
#include "core/remote/x25519.h"

namespace kavo::core::remote {

namespace {

// Overwrites the contents only; the vector keeps its length.
void WipeBytes(std::vector<std::uint8_t>& bytes) noexcept {
    SecureWipe(bytes.data(), bytes.size());
}

void WipeText(std::string& text) noexcept { SecureWipe(text.data(), text.size()); }

// The parsed document still holds the base64 texts of the key and the tokens.
void WipeJsonStrings(JsonValue& value) noexcept {
    // The accessors return const pointers, but the document itself is passed as non-const, so
    // casting const away to overwrite it is allowed. Recursion reaches strings at any depth;
    // member keys and numbers are left as they are.
    if (std::string* text = const_cast<std::string*>(value.AsString())) {
        WipeText(*text);
        return;
    }
    if (auto* elements = const_cast<std::vector<JsonValue>*>(value.AsArray())) {
        for (JsonValue& element : *elements) WipeJsonStrings(element);
        return;
    }
    if (auto* members = const_cast<std::vector<JsonMember>*>(value.AsObject())) {
        for (JsonMember& member : *members) WipeJsonStrings(member.value);
    }
}

}  // namespace

PersistedServerState CreatePersistedServerState(Entropy& entropy) {
    PersistedServerState state;
    Bytes32 key = entropy.IdentityPrivateKey();
    state.identityPrivateKey.assign(key.begin(), key.end());
    // The state holds its own copy by now, so the local array is wiped before it goes out of
    // scope.
    SecureWipe(key);
    state.macID = entropy.Identifier();
    return state;
}

std::optional<std::string> EncodePersistedServerState(const PersistedServerState& state) {
    RemoteJsonWriter out;
    JsonWriter& w = out.writer;
    w.BeginObject();
    WriteBytesMember(w, "identityPrivateKey", state.identityPrivateKey);
    w.StringMember("macID", state.macID);
    // The device list sits two levels deep, as "devices":{"devices":[...]}, and
    // DecodePersistedServerState walks the same two levels. Flattening one side alone would make
    // saved states unreadable.
    w.Key("devices");
    w.BeginObject();
    WriteObjectArrayMember(w, "devices", state.devices, [&](const PairedDevice& device) {
        w.StringMember("id", device.id);
        w.StringMember("name", device.name);
        WriteBytesMember(w, "token", device.token);
        w.Key("pairedAt");
        // A non-finite time here or in lastSeen makes Finish refuse the whole state, not just this
        // device.
        out.Number(device.pairedAt);
        out.OptionalNumberMember("lastSeen", device.lastSeen);
    });
    w.EndObject();
    w.EndObject();
    return out.Finish();
}

std::optional<PairedDevice> DecodePairedDevice(const JsonValue& value) {
    JsonMembers m(value);
    PairedDevice d;
    m.Required("id", ReadJsonString, d.id);
    m.Required("name", ReadJsonString, d.name);
    m.Required("token", ReadJsonBase64, d.token);
    m.Required("pairedAt", ReadJsonNumber, d.pairedAt);
    m.Optional("lastSeen", ReadJsonNumber, d.lastSeen);
    // JsonMembers goes on reading after a failure, so the token may already be decoded even
    // though, say, the id was missing.
    if (!m.Valid()) {
        WipeBytes(d.token);
        return std::nullopt;
    }
    return d;
}

std::optional<PersistedServerState> DecodePersistedServerState(std::string_view bytes) {
    std::optional<JsonValue> root = ParseRemoteJson(bytes);
    if (!root) return std::nullopt;
    PersistedServerState state;
    JsonMembers members(*root);
    members.Required("identityPrivateKey", ReadJsonBase64, state.identityPrivateKey);
    members.Required("macID", ReadJsonString, state.macID);
    // Stays false when either "devices" level is missing, null or of the wrong type, which refuses
    // the state. An empty inner array is valid and gives a state with no devices.
    bool devicesValid = false;
    if (const JsonValue* outer = FindPresentMember(*root, "devices");
        outer != nullptr && outer->AsObject() != nullptr) {
        if (const JsonValue* inner = FindPresentMember(*outer, "devices")) {
            // A device that fails to decode still leaves its token in the elements read so far.
            std::vector<PairedDevice> read;
            bool elementsValid = inner->AsArray() != nullptr;
            if (elementsValid) {
                for (const JsonValue& element : *inner->AsArray()) {
                    std::optional<PairedDevice> device = DecodePairedDevice(element);
                    if (!device) {
                        elementsValid = false;
                        break;
                    }
                    read.push_back(std::move(*device));
                }
            }
            if (elementsValid) {
                // Devices reach the state only after the whole array has decoded; one bad element
                // refuses everything rather than dropping a single pairing.
                state.devices = std::move(read);
                devicesValid = true;
            } else {
                for (PairedDevice& device : read) WipeBytes(device.token);
            }
        }
    }
    // Comes after the last read from the document and before the validity test, so success and
    // failure both leave it wiped. The state holds copies, and Valid() only returns a stored flag.
    WipeJsonStrings(*root);
    if (!members.Valid() || !devicesValid) {
        WipePersistedServerState(state);
        return std::nullopt;
    }
    return state;
}

// The pointer refers into state.devices, so it must not be kept across UpsertDevice or
// RemoveDevice, which can move or erase elements.
const PairedDevice* FindPairedDevice(const PersistedServerState& state, std::string_view id) {
    for (const PairedDevice& device : state.devices) {
        if (device.id == id) return &device;
    }
    return nullptr;
}

void RemoveDevice(PersistedServerState& state, std::string_view id) {
    std::erase_if(state.devices, [&](const PairedDevice& device) { return device.id == id; });
}

// A known id is replaced and moves to the end: adding A again to [A, B] gives [B, A]. Nothing is
// merged, so the old name, token and lastSeen are lost. Taking the device by value keeps its id
// valid while the old entry is erased.
void UpsertDevice(PersistedServerState& state, PairedDevice device) {
    RemoveDevice(state, device.id);
    state.devices.push_back(std::move(device));
}

// An unknown id changes nothing, so a device removed in the meantime is not brought back.
void SetLastSeen(PersistedServerState& state, std::string_view id, double wall) {
    for (PairedDevice& device : state.devices) {
        if (device.id == id) {
            device.lastSeen = wall;
            return;
        }
    }
}

std::optional<Bytes32> IdentityPublicKey(const PersistedServerState& state) {
    if (state.identityPrivateKey.size() != 32) return std::nullopt;
    return X25519PublicKey(state.identityPrivateKey);
}

// The length is tested first, and upper-case hex is refused, so an id has one spelling and can be
// compared as plain text.
bool IsIdentifierText(std::string_view text) noexcept {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Lengths, ids and names stay. A wiped 32-byte key would still pass the size check in
// IdentityPublicKey, so the state must not be used afterwards.
void WipePersistedServerState(PersistedServerState& state) noexcept {
    WipeBytes(state.identityPrivateKey);
    for (PairedDevice& device : state.devices) WipeBytes(device.token);
}

std::optional<std::string> EncodeHostPairingRecord(const HostPairingRecord& record) {
    RemoteJsonWriter out;
    JsonWriter& w = out.writer;
    w.BeginObject();
    w.StringMember("id", record.id);
    w.StringMember("hostName", record.hostName);
    WriteBytesMember(w, "identityPublicKey", record.identityPublicKey);
    w.StringMember("deviceID", record.deviceID);
    WriteBytesMember(w, "deviceToken", record.deviceToken);
    w.Key("pairedAt");
    out.Number(record.pairedAt);
    // An empty address is left out rather than written as null; the decoder treats both as absent.
    if (record.lastAddress) w.StringMember("lastAddress", *record.lastAddress);
    w.EndObject();
    return out.Finish();
}

std::optional<HostPairingRecord> DecodeHostPairingRecord(std::string_view bytes) {
    std::optional<JsonValue> root = ParseRemoteJson(bytes);
    if (!root) return std::nullopt;
    JsonMembers m(*root);
    HostPairingRecord r;
    m.Required("id", ReadJsonString, r.id);
    m.Required("hostName", ReadJsonString, r.hostName);
    m.Required("identityPublicKey", ReadJsonBase64, r.identityPublicKey);
    m.Required("deviceID", ReadJsonString, r.deviceID);
    m.Required("deviceToken", ReadJsonBase64, r.deviceToken);
    m.Required("pairedAt", ReadJsonNumber, r.pairedAt);
    m.Optional("lastAddress", ReadJsonString, r.lastAddress);
    // Valid() below does not look at the document again, so it can be wiped first and both exits
    // are covered.
    WipeJsonStrings(*root);
    if (!m.Valid()) {
        WipeBytes(r.deviceToken);
        return std::nullopt;
    }
    return r;
}

// Checks what decoding leaves open. The normalized host name is only tested for existence and then
// dropped, so the record keeps its original text; pairedAt and lastAddress are not examined.
bool IsValidHostPairingRecord(const HostPairingRecord& record) {
    return IsIdentifierText(record.id) && IsIdentifierText(record.deviceID) &&
           record.identityPublicKey.size() == 32 && record.deviceToken.size() == 32 &&
           NormalizeDisplayText(record.hostName).has_value();
}

}  // namespace kavo::core::remote
