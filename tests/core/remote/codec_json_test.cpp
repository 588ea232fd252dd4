/*
 * Covers the low-level pieces that remote messages are built from: parsing JSON within limits,
 * reading typed values, mapping protocol words to enumerators, writing numbers, base64 and
 * cleaning display text. The readers report bad input as an empty optional instead of throwing,
 * whereas FormatRemoteNumber throws for a number that is not finite. RemoteJsonWriter collects a
 * message piece by piece and decides only in Finish whether there is a text to send. Most tests
 * are tables whose rows sit on both sides of a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/remote/base64.h"
#include "core/remote/display_text.h"
#include "core/remote/remote_json.h"

namespace kavo::core::remote {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the caller goes on with a default JsonValue, so look at the first failure reported for a
// row.
JsonValue Parsed(std::string_view text) {
    JsonParseResult result = ParseJson(text);
    EXPECT_TRUE(result.value.has_value()) << text;
    return result.value.value_or(JsonValue{});
}

// Nested(2) gives {"a":[[]]}. The argument must be at least 1, since 0 would leave the member
// without a value and the text would not be JSON.
std::string Nested(int levelsBelowRoot) {
    std::string text = "{\"a\":";
    for (int i = 0; i < levelsBelowRoot; ++i) text += "[";
    for (int i = 0; i < levelsBelowRoot; ++i) text += "]";
    return text + "}";
}

TEST(RemoteJsonParse, OnlyObjectsWithinTheLimitsParse) {
    EXPECT_TRUE(ParseRemoteJson(" {\"t\":\"h\"} \n").has_value());
    // Valid JSON is not enough: an array, a string or a number at the root is refused, and so are
    // trailing text and a repeated key.
    for (const char* refused : {"[1]", "\"text\"", "5", "{} x", "{\"a\":1,\"a\":2}", "{"}) {
        EXPECT_FALSE(ParseRemoteJson(refused).has_value()) << refused;
    }
    // The root object is level 0 and the n-th nested array level n.
    EXPECT_TRUE(ParseRemoteJson(Nested(64)).has_value());
    EXPECT_FALSE(ParseRemoteJson(Nested(65)).has_value());
}

TEST(RemoteJsonParse, NullMembersAreAbsent) {
    const std::optional<JsonValue> root = ParseRemoteJson(R"({"t":null,"v":4})");
    ASSERT_TRUE(root);
    // A null member and a missing one both give nullptr, so callers need a single check for
    // either. The same rule makes the null type below yield no message type.
    EXPECT_EQ(FindPresentMember(*root, "t"), nullptr);
    EXPECT_EQ(FindPresentMember(*root, "x"), nullptr);
    ASSERT_NE(FindPresentMember(*root, "v"), nullptr);
    EXPECT_FALSE(PeekMessageType(R"({"t":null})"));
    EXPECT_EQ(PeekMessageType(R"({"t":"pd"})"), MessageType::deviceDetail);
    EXPECT_EQ(PeekHandshakeType(R"({"t":"sp","p":""})"), HandshakeType::sessionProof);
    EXPECT_FALSE(PeekHandshakeType(R"({"t":"SP"})"));
}

TEST(RemoteJsonRead, IntegerReadersFollowTheirBounds) {
    struct Case {
        const char* number;
        std::optional<std::int64_t> int64;
        std::optional<std::int32_t> int32;
        std::optional<std::uint64_t> uint64;
    };
    constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
    // The 64-bit readers refuse what does not fit, while the 32-bit one clamps any value the
    // signed 64-bit reader accepts: 4294967296 becomes kMax32 and -1e12 becomes kMin32. Fractions
    // are refused, but 1.0 and 2.5e1 are whole and pass. Plain digits keep full precision up to
    // 18446744073709551615. With a point or exponent the value goes through a double, so
    // 9007199254740993.0 is read as 9007199254740992, and 1.8446744073709552e19 is 2^64, one past
    // the unsigned maximum.
    const Case cases[] = {
        {"12", 12, 12, 12u},
        {"-0", 0, 0, 0u},
        {"1.0", 1, 1, 1u},
        {"1e3", 1000, 1000, 1000u},
        {"1e2", 100, 100, 100u},
        {"2.5e1", 25, 25, 25u},
        {"1.5", std::nullopt, std::nullopt, std::nullopt},
        {"0.5", std::nullopt, std::nullopt, std::nullopt},
        {"1e-1", std::nullopt, std::nullopt, std::nullopt},
        {"9223372036854775807", 9223372036854775807, kMax32, 9223372036854775807u},
        {"-9223372036854775808", kMin64, kMin32, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808u},
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615u},
        {"18446744073709551616", std::nullopt, std::nullopt, std::nullopt},
        {"1.8446744073709552e19", std::nullopt, std::nullopt, std::nullopt},
        {"1e19", std::nullopt, std::nullopt, 10000000000000000000u},
        {"4294967296", 4294967296, kMax32, 4294967296u},
        {"-1e12", -1000000000000, kMin32, std::nullopt},
        {"-1", -1, -1, std::nullopt},
        {"9007199254740993.0", 9007199254740992, kMax32, 9007199254740992u},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const JsonValue value = Parsed(c.number);
        EXPECT_EQ(ReadJsonInt64(value), c.int64) << c.number;
        EXPECT_EQ(ReadJsonInt32(value), c.int32) << c.number;
        EXPECT_EQ(ReadJsonUInt64(value), c.uint64) << c.number;
    }
    // No reader converts between kinds, so a digit inside quotes is not a number.
    const JsonValue digitAsText = Parsed("\"4\"");
    EXPECT_FALSE(ReadJsonInt32(digitAsText));
    EXPECT_FALSE(ReadJsonInt64(digitAsText));
    EXPECT_FALSE(ReadJsonUInt64(digitAsText));
}

TEST(RemoteJsonRead, TypedReadersRefuseOtherKinds) {
    EXPECT_EQ(ReadJsonString(Parsed("\"a/b\"")), "a/b");
    EXPECT_FALSE(ReadJsonString(Parsed("1")));
    EXPECT_EQ(ReadJsonBool(Parsed("true")), true);
    EXPECT_FALSE(ReadJsonBool(Parsed("1")));
    EXPECT_EQ(ReadJsonNumber(Parsed("-2.5")), -2.5);
    EXPECT_FALSE(ReadJsonNumber(Parsed("\"2\"")));
    EXPECT_FALSE(ReadJsonNumber(Parsed("1e999")));
    EXPECT_EQ(ReadJsonBase64(Parsed("\"QQ==\"")), std::vector<std::uint8_t>{0x41});
    EXPECT_FALSE(ReadJsonBase64(Parsed("\"QQ=\"")));

    // A null element is a gap and keeps its position as nullopt. Any other element that is not a
    // finite number makes the whole array unreadable.
    const auto mixed = ReadJsonNumberArray(Parsed("[1,null,2.5]"));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(*mixed, (std::vector<std::optional<double>>{1.0, std::nullopt, 2.5}));
    EXPECT_EQ(ReadJsonNumberArray(Parsed("[]")), std::vector<std::optional<double>>{});
    for (const char* refused : {"[1,\"2\"]", "[true]", "[[1]]", "[{}]", "[1e999]", "{}", "null"}) {
        EXPECT_FALSE(ReadJsonNumberArray(Parsed(refused))) << refused;
    }
}

TEST(RemoteJsonWords, ExactCaseSensitiveWords) {
    const char* messageWords[] = {"c", "a", "r", "sr", "i", "s", "h", "n", "pd", "ps"};
    // The index in each list is cast to the enumerator, so the words must stand in the order of
    // the enumeration's values. A new or moved enumerator needs the same change here, in the loop
    // bound and in the out-of-range values tested below.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ParseMessageType(messageWords[i]), static_cast<MessageType>(i));
        EXPECT_EQ(MessageTypeName(static_cast<MessageType>(i)), messageWords[i]);
    }
    const char* handshakeWords[] = {"ph", "pa", "pg", "sh", "sa", "sp"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ParseHandshakeType(handshakeWords[i]), static_cast<HandshakeType>(i));
        EXPECT_EQ(HandshakeTypeName(static_cast<HandshakeType>(i)), handshakeWords[i]);
    }
    const char* reasons[] = {"pair", "version", "off", "full", "revoked"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ParseRefusalReason(reasons[i]), static_cast<RefusalReason>(i));
        EXPECT_EQ(RefusalReasonName(static_cast<RefusalReason>(i)), reasons[i]);
    }
    for (const char* unknown : {"", "S", " s", "s ", "PD", "x"}) {
        EXPECT_FALSE(ParseMessageType(unknown)) << unknown;
    }
    EXPECT_FALSE(ParseHandshakeType("PH"));
    EXPECT_FALSE(ParseRefusalReason("Full"));
    // A value outside the enumeration gives an empty name. Since the empty word does not parse as
    // a message type either, it cannot come back as a valid one.
    EXPECT_EQ(MessageTypeName(static_cast<MessageType>(10)), "");
    EXPECT_EQ(HandshakeTypeName(static_cast<HandshakeType>(-1)), "");
    EXPECT_EQ(RefusalReasonName(static_cast<RefusalReason>(5)), "");
}

TEST(RemoteJsonWriterTest, NonFiniteNumberDropsTheWholeMessage) {
    RemoteJsonWriter writer;
    writer.writer.BeginObject();
    writer.writer.Key("a");
    // The failure is remembered in allNumbersFinite, and Finish then returns no text although the
    // object was closed properly. Later valid members do not clear it.
    writer.Number(std::nan(""));
    writer.OptionalNumberMember("b", std::nullopt);
    writer.writer.EndObject();
    EXPECT_FALSE(writer.allNumbersFinite);
    EXPECT_FALSE(writer.Finish());

    RemoteJsonWriter clean;
    clean.writer.BeginObject();
    // An absent optional member leaves out its key altogether, so b does not appear in the
    // expected text. Inside an array an absent number is written as null, because dropping it
    // would shift the values after it.
    clean.OptionalNumberMember("b", std::nullopt);
    clean.OptionalNumberMember("c", 0.5);
    clean.writer.Key("s");
    clean.writer.String("a/b");
    clean.writer.Key("r");
    clean.WriteNumberArray({1.0, std::nullopt, -0.0});
    clean.writer.EndObject();
    EXPECT_EQ(clean.Finish(), R"({"c":0.5,"s":"a\/b","r":[1,null,-0]})");

    RemoteJsonWriter infinite;
    infinite.WriteNumberArray({std::numeric_limits<double>::infinity()});
    EXPECT_FALSE(infinite.Finish());
}

TEST(RemoteJsonNumber, ShortestTextWithPlainRangeBounds) {
    struct Case {
        double x;
        const char* text;
    };
    // Magnitudes from 0.0001 to 9007199254740992, which is 2^53, are written plainly, and others
    // in scientific form. 0.000099999 falls just below and becomes 9.9999e-5; 9007199254740994,
    // the next double above, becomes 9.007199254740994e+15. Zero is plain and keeps its sign.
    const Case cases[] = {
        {1, "1"},
        {1.5, "1.5"},
        {100, "100"},
        {-1234.5678, "-1234.5678"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00009999, "9.999e-5"},
        {0.000099999, "9.9999e-5"},
        {1e-7, "1e-7"},
        {9007199254740992.0, "9007199254740992"},
        {9007199254740994.0, "9.007199254740994e+15"},
        {1e16, "1e+16"},
        {-2.5e-10, "-2.5e-10"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {123456789012.5, "123456789012.5"},
        {1.25e-3, "0.00125"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRemoteNumber(c.x), c.text) << c.text;
    // This helper pads the exponent to two digits, whereas FormatRemoteNumber writes 1e-7 with no
    // padding.
    EXPECT_EQ(FormatShortestScientific(1.5), "1.5e+00");
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // A hand-written try block is used because the test checks the message text as well as the
        // exception type. ADD_FAILURE is reached only if nothing was thrown.
        try {
            FormatRemoteNumber(bad);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "a remote JSON number must be finite");
        }
    }
}

TEST(RemoteBase64, Rfc4648VectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
        {"a", "YQ=="},
    };
    for (const auto& [plain, encoded] : vectors) {
        // strlen sets the length, so a plain text in this table may not contain a zero byte.
        const std::vector<std::uint8_t> bytes(plain, plain + std::strlen(plain));
        EXPECT_EQ(EncodeBase64(bytes), encoded);
        EXPECT_EQ(DecodeBase64(encoded), bytes) << encoded;
    }
    // Picked to produce both special characters: three 0xFF bytes give four slashes, and 0xFB 0xEF
    // splits into 62, 62 and 60, which are +, + and 8.
    const std::vector<std::uint8_t> slashes = {0xFF, 0xFF, 0xFF, 0xFB, 0xEF};
    EXPECT_EQ(EncodeBase64(slashes), "////++8=");
    EXPECT_EQ(DecodeBase64("////++8="), slashes);
}

TEST(RemoteBase64, StrictDecoding) {
    // The last character of QR== carries four spare bits, here 0001. They are dropped, so the
    // result is 0x41, the same byte that QQ== gives.
    EXPECT_EQ(DecodeBase64("QR=="), std::vector<std::uint8_t>{0x41});
    // Padding must be complete and at the very end, and line breaks, spaces and the URL alphabet's
    // - and _ are refused.
    for (const char* refused : {"QQ=", "Q===", "QQ==QQ==", "QQ\n=", "Zm9v\nYmFy", "Zm9v Zm9v",
                                "Zm9-", "Zm9_", "=QQQ", "Q=QQ", "Zm\xC3\xA9"}) {
        EXPECT_FALSE(DecodeBase64(refused)) << refused;
    }
    // The explicit length keeps the embedded zero byte in the view; built from a plain C string it
    // would end after QQ.
    EXPECT_FALSE(DecodeBase64(std::string_view("QQ\0=", 4)));
}

TEST(RemoteDisplayText, CleansBoundsAndCounts) {
    const std::string fffd = "\xEF\xBF\xBD";
    // One flag is eight bytes and two code points but counts as one visible character, so 64 flags
    // fit the limit and the 65th is cut.
    const std::string flag = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";  // two regional indicators
    std::string flags65;
    std::string flags64;
    for (int i = 0; i < 65; ++i) flags65 += flag;
    for (int i = 0; i < 64; ++i) flags64 += flag;
    struct Case {
        std::string input;
        std::optional<std::string> output;
    };
    // Each byte of a malformed UTF-8 sequence becomes one U+FFFD, so a three-byte surrogate gives
    // three. Text left empty yields nullopt. Combining marks do not use up the limit of 64.
    // Trimming happens before the cut, so 63 letters plus " bcd" may end in a space. The literals
    // are split because a following b or c would be read as part of the hex escape.
    const Case cases[] = {
        {"  a \tb  ", "a b"},
        {"", std::nullopt},
        {" \x01\x7f \t", std::nullopt},
        {"x\xE2\x82", "x" + fffd + fffd},
        {"\xC0\x80", fffd + fffd},
        {"\xED\xA0\x80", fffd + fffd + fffd},
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {std::string(70, 'a'), std::string(64, 'a')},
        {std::string(64, 'a') + "\xCC\x81", std::string(64, 'a') + "\xCC\x81"},
        {std::string(64, 'a') + "b", std::string(64, 'a')},
        {flags65, flags64},
        {"a\xE2\x80\x8D"
         "b\xC2\xAD"
         "c",
         "abc"},
        {std::string(63, 'a') + " bcd", std::string(63, 'a') + " "},
        {"a\xE2\x80\x8B"
         "b",
         "a b"},
        {"\xCC\x81"
         "a",
         "\xCC\x81"
         "a"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeDisplayText(c.input), c.output) << c.input;
}

}  // namespace
}  // namespace kavo::core::remote
