/*
 * Checks how the server's saved state and a host pairing record are turned into JSON text and
 * back, and how the list of paired devices is searched and changed. Small helpers build valid
 * pieces, so a case can alter one part and leave the rest sound. Round trips compare whole
 * structures, while text checks pin down the written form. Decoding and validity are tested apart,
 * because a document can decode and still hold a key that is unusable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/remote/base64.h"
#include "core/remote/persisted_state.h"
#include "core/remote/remote_json.h"
#include "tests/core/remote/remote_fakes.h"

namespace kavo::core::remote {
namespace {

std::string Key44(std::uint8_t fill = 1) {
    // In base64, 32 bytes take 44 characters: ten groups of three bytes give 40, and the last two
    // bytes give 4 with padding.
    return EncodeBase64(std::vector<std::uint8_t>(32, fill));
}

// The argument is the complete JSON array, brackets included; it is pasted in unchecked, so broken
// text can be passed on purpose.
std::string Document(const std::string& devicesArray) {
    return R"({"identityPrivateKey":")" + Key44() + R"(","macID":"m","devices":{"devices":)" +
           devicesArray + "}}";
}

PairedDevice Device(std::string id, std::string name = "Phone") {
    // 1000.5 has an exact binary form, so it can be compared for equality after a trip through
    // text.
    return PairedDevice{std::move(id), std::move(name), std::vector<std::uint8_t>(32, 9), 1000.5,
                        std::nullopt};
}

TEST(PersistedState, FreshStateEncodesAndDecodesBack) {
    testing::CountingEntropy entropy;
    const PersistedServerState state = CreatePersistedServerState(entropy);
    ASSERT_EQ(state.identityPrivateKey.size(), 32u);
    EXPECT_TRUE(IsIdentifierText(state.macID));
    EXPECT_TRUE(state.devices.empty());

    const std::optional<std::string> text = EncodePersistedServerState(state);
    ASSERT_TRUE(text);
    const std::string expected = R"({"identityPrivateKey":")" +
                                 EncodeBase64(state.identityPrivateKey) + R"(","macID":")" +
                                 state.macID + R"(","devices":{"devices":[]}})";
    // The comparison is exact, so member order and the absence of spaces are part of the format.
    EXPECT_EQ(*text, expected);
    EXPECT_EQ(EncodeBase64(state.identityPrivateKey).size(), 44u);
    EXPECT_EQ(DecodePersistedServerState(*text), state);
    EXPECT_TRUE(IdentityPublicKey(state));
}

TEST(PersistedState, DevicesRoundTripWithAndWithoutLastSeen) {
    PersistedServerState state;
    state.identityPrivateKey.assign(32, 3);
    state.macID = "0123456789abcdef0123456789abcdef";
    state.devices.push_back(Device("a", "Anna's/phone"));
    state.devices.push_back(Device("b"));
    state.devices.back().lastSeen = 2000.25;

    const std::optional<std::string> text = EncodePersistedServerState(state);
    ASSERT_TRUE(text);
    // The writer escapes the slash in the name as \/ and leaves the apostrophe alone; decoding
    // below restores the plain slash.
    EXPECT_NE(text->find(R"("name":"Anna's\/phone")"), std::string::npos);
    // First and last match coincide, so the member occurs at most once; the next check shows it is
    // there for "b". A device never seen omits it instead of writing null.
    EXPECT_EQ(text->find(R"("lastSeen")"), text->rfind(R"("lastSeen")"));
    EXPECT_NE(text->find(R"("pairedAt":1000.5,"lastSeen":2000.25})"), std::string::npos);
    const auto decoded = DecodePersistedServerState(*text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, state);
    EXPECT_EQ(decoded->devices[0].name, "Anna's/phone");
    EXPECT_FALSE(decoded->devices[0].lastSeen);
}

TEST(PersistedState, NonFiniteTimeGivesNoText) {
    PersistedServerState state;
    state.devices.push_back(Device("a"));
    // JSON has no way to write infinity, so one such time leaves the whole state without text.
    state.devices[0].lastSeen = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(EncodePersistedServerState(state));
}

TEST(PersistedState, DocumentTable) {
    const std::string token = EncodeBase64(std::vector<std::uint8_t>(32, 5));
    // The closing brace is left off so that a case can add more members before ending the object.
    const std::string goodDevice =
        R"({"id":"a","name":"n","token":")" + token + R"(","pairedAt":5)";
    struct Case {
        const char* what;
        std::string text;
        bool valid;
    };
    // Unknown members are accepted at every level, and an empty macID passes. Null counts as
    // absent for the optional lastSeen, but a required member such as macID may be neither null
    // nor missing. One bad device refuses the whole document; it is not skipped.
    const std::vector<Case> cases = {
        {"empty device array", Document("[]"), true},
        {"extra members anywhere",
         R"({"x":1,"identityPrivateKey":")" + Key44() +
             R"(","macID":"","devices":{"y":[],"devices":[)" + goodDevice + R"(,"z":{}}]}})",
         true},
        {"lastSeen null", Document("[" + goodDevice + R"(,"lastSeen":null}])"), true},
        {"lastSeen a string", Document("[" + goodDevice + R"(,"lastSeen":"5"}])"), false},
        {"outer devices an array",
         R"({"identityPrivateKey":")" + Key44() + R"(","macID":"m","devices":[]})", false},
        {"inner devices missing",
         R"({"identityPrivateKey":")" + Key44() + R"(","macID":"m","devices":{}})", false},
        {"macID missing", R"({"identityPrivateKey":")" + Key44() + R"(","devices":{"devices":[]}})",
         false},
        {"macID null",
         R"({"identityPrivateKey":")" + Key44() + R"(","macID":null,"devices":{"devices":[]}})",
         false},
        {"macID a number",
         R"({"identityPrivateKey":")" + Key44() + R"(","macID":7,"devices":{"devices":[]}})",
         false},
        {"key not base64", R"({"identityPrivateKey":"abc","macID":"m","devices":{"devices":[]}})",
         false},
        {"key missing", R"({"macID":"m","devices":{"devices":[]}})", false},
        {"device token not base64", Document(R"([{"id":"a","name":"n","token":"*","pairedAt":5}])"),
         false},
        {"device pairedAt missing",
         Document(R"([{"id":"a","name":"n","token":")" + token + R"("}])"), false},
        {"device not an object", Document("[1]"), false},
        {"root an array", "[]", false},
        {"not JSON", "{", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodePersistedServerState(c.text).has_value(), c.valid) << c.what;
    }
}

// Decoding does not check the key's length: 31 bytes decode as they are, and the fault shows only
// when a public key is asked for. A caller therefore has to check that result as well.
TEST(PersistedState, ShortIdentityDecodesButHasNoPublicKey) {
    const std::string text = R"({"identityPrivateKey":")" +
                             EncodeBase64(std::vector<std::uint8_t>(31, 1)) +
                             R"(","macID":"m","devices":{"devices":[]}})";
    const auto state = DecodePersistedServerState(text);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->identityPrivateKey.size(), 31u);
    EXPECT_FALSE(IdentityPublicKey(*state));
}

TEST(PersistedState, DeviceListOperations) {
    PersistedServerState state;
    // "a" occurs twice, which separates the operations: finding and setting the last-seen time
    // stop at the first match, while removal takes out both.
    state.devices = {Device("a"), Device("b"), Device("a", "Second"), Device("c")};

    // The result points into the vector, so adding or removing devices can invalidate it.
    EXPECT_EQ(FindPairedDevice(state, "a"), &state.devices[0]);
    EXPECT_EQ(FindPairedDevice(state, "A"), nullptr);

    SetLastSeen(state, "a", 77.0);
    EXPECT_EQ(state.devices[0].lastSeen, 77.0);
    EXPECT_FALSE(state.devices[2].lastSeen);
    const PersistedServerState before = state;
    // An unknown id changes nothing, and no device is added for it.
    SetLastSeen(state, "zz", 1.0);
    RemoveDevice(state, "zz");
    EXPECT_EQ(state, before);

    RemoveDevice(state, "a");
    ASSERT_EQ(state.devices.size(), 2u);
    EXPECT_EQ(state.devices[0].id, "b");
    EXPECT_EQ(state.devices[1].id, "c");

    // Replacing a device moves it to the end: the list b, c becomes c, b, with the new name on b.
    UpsertDevice(state, Device("b", "Renamed"));
    ASSERT_EQ(state.devices.size(), 2u);
    EXPECT_EQ(state.devices[0].id, "c");
    EXPECT_EQ(state.devices[1].name, "Renamed");
}

TEST(PersistedState, IdentifierText) {
    EXPECT_TRUE(IsIdentifierText("0123456789abcdef0123456789abcdef"));
    // In turn: capital letters, 31 characters, 33 characters, a letter beyond f, and no text at
    // all. Only 32 lowercase hex digits pass.
    for (const char* bad :
         {"0123456789ABCDEF0123456789abcdef", "0123456789abcdef0123456789abcde",
          "0123456789abcdef0123456789abcdef0", "0123456789abcdeg0123456789abcdef", ""}) {
        EXPECT_FALSE(IsIdentifierText(bad)) << bad;
    }
}

TEST(HostPairingRecord, RoundTripsAndValidates) {
    // The fields are filled by position, so reordering them in the structure would silently change
    // this record or stop it compiling.
    HostPairingRecord record{"0123456789abcdef0123456789abcdef",
                             "Desk/top",
                             std::vector<std::uint8_t>(32, 1),
                             "fedcba9876543210fedcba9876543210",
                             std::vector<std::uint8_t>(32, 2),
                             12.5,
                             std::nullopt};
    auto text = EncodeHostPairingRecord(record);
    ASSERT_TRUE(text);
    // An absent address is left out of the text, and decoding gives it back as absent.
    EXPECT_EQ(text->find("lastAddress"), std::string::npos);
    EXPECT_EQ(DecodeHostPairingRecord(*text), record);
    EXPECT_TRUE(IsValidHostPairingRecord(record));

    record.lastAddress = "192.168.1.4";
    text = EncodeHostPairingRecord(record);
    ASSERT_TRUE(text);
    EXPECT_EQ(DecodeHostPairingRecord(*text), record);

    // A time that JSON cannot hold refuses the whole record rather than writing a broken file.
    HostPairingRecord endless = record;
    endless.pairedAt = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(EncodeHostPairingRecord(endless));

    HostPairingRecord shortKey = record;
    // One byte short of 32 is enough to make the record invalid.
    shortKey.identityPublicKey.pop_back();
    EXPECT_FALSE(IsValidHostPairingRecord(shortKey));
    HostPairingRecord blankName = record;
    // A name made up only of whitespace counts as blank, so testing for an empty string would not
    // be enough.
    blankName.hostName = " \t";
    EXPECT_FALSE(IsValidHostPairingRecord(blankName));
    EXPECT_FALSE(DecodeHostPairingRecord(R"({"id":"x","lastAddress":5})"));
}

}  // namespace
}  // namespace kavo::core::remote
