/*
 * Pins down what the JSON reader accepts, how it words its errors and where its limits lie, then
 * does the same for the functions that turn number text into values. Parsing keeps a number as its
 * original text, and conversion is a separate step that can still refuse it. The limit tests come
 * in pairs, with the largest accepted document in one place and the next larger one in another, so
 * changing a default limit means changing both. The last test ties the reader to JsonWriter
 * through random doubles.
 */
#include "core/json/json_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/json/json_writer.h"

namespace kavo::core {
namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Element i starts at byte 1 + 2 * i, which the expected offsets below rely on. The array itself
// counts as a value too, so count elements make count + 1 values.
std::string NumberArray(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += i == 0 ? "1" : ",1";
    return text + "]";
}

TEST(JsonReaderTest, ReportsErrorKindAndOffset) {
    const struct {
        std::string text;
        JsonErrorKind kind;
        std::string message;
    } cases[] = {
        {"", JsonErrorKind::syntax, "unexpected end of JSON at byte 0"},
        {"  ", JsonErrorKind::syntax, "unexpected end of JSON at byte 2"},
        {"[1,", JsonErrorKind::syntax, "unexpected end of JSON at byte 3"},
        {"\xEF\xBB\xBF{}", JsonErrorKind::syntax, "invalid JSON value at byte 0"},
        {"[\f1]", JsonErrorKind::syntax, "invalid JSON value at byte 1"},
        {"[\v1]", JsonErrorKind::syntax, "invalid JSON value at byte 1"},
        {"True", JsonErrorKind::syntax, "invalid JSON value at byte 0"},
        {"tru", JsonErrorKind::syntax, "invalid JSON literal at byte 0"},
        {"[nul]", JsonErrorKind::syntax, "invalid JSON literal at byte 1"},
        {"[1,]", JsonErrorKind::syntax, "invalid JSON value at byte 3"},
        {"[1 2]", JsonErrorKind::syntax, "missing comma in array at byte 3"},
        {"[1", JsonErrorKind::syntax, "missing comma in array at byte 2"},
        {R"({"a":1,})", JsonErrorKind::syntax, "object key must be a string at byte 7"},
        {"{a:1}", JsonErrorKind::syntax, "object key must be a string at byte 1"},
        {"{", JsonErrorKind::syntax, "object key must be a string at byte 1"},
        {R"({"a" 1})", JsonErrorKind::syntax, "missing colon after object key at byte 5"},
        {R"({"a")", JsonErrorKind::syntax, "missing colon after object key at byte 4"},
        {R"({"a":1 "b":2})", JsonErrorKind::syntax, "missing comma in object at byte 7"},
        {R"({"a":1)", JsonErrorKind::syntax, "missing comma in object at byte 6"},
        {R"({"a":1,"a":2})", JsonErrorKind::duplicateKey, "duplicate object key at byte 10"},
        {R"({"a":1,"\u0061":2})", JsonErrorKind::duplicateKey, "duplicate object key at byte 15"},
        {"01", JsonErrorKind::syntax, "leading zero in number at byte 1"},
        {"-", JsonErrorKind::syntax, "truncated number at byte 1"},
        {"-a", JsonErrorKind::syntax, "invalid number at byte 1"},
        {"1.", JsonErrorKind::syntax, "invalid number fraction at byte 2"},
        {"1.e5", JsonErrorKind::syntax, "invalid number fraction at byte 2"},
        {"1e", JsonErrorKind::syntax, "invalid number exponent at byte 2"},
        {"1e+", JsonErrorKind::syntax, "invalid number exponent at byte 3"},
        {"[1E-x]", JsonErrorKind::syntax, "invalid number exponent at byte 4"},
        {"\"\\ud800\"", JsonErrorKind::syntax, "unpaired high surrogate at byte 7"},
        {"\"\\udc00\"", JsonErrorKind::syntax, "unpaired low surrogate at byte 7"},
        {"\"\\ud800\\u0041\"", JsonErrorKind::syntax, "invalid surrogate pair at byte 13"},
        {"\"\\ud800\\u00", JsonErrorKind::syntax, "truncated unicode escape at byte 9"},
        {"\"\\u12", JsonErrorKind::syntax, "truncated unicode escape at byte 3"},
        {"\"\\u12g4\"", JsonErrorKind::syntax, "invalid unicode escape at byte 6"},
        {"\"\\x\"", JsonErrorKind::syntax, "invalid string escape at byte 3"},
        {"\"\\", JsonErrorKind::syntax, "truncated string escape at byte 2"},
        {"\"\x01\"", JsonErrorKind::syntax, "control character in string at byte 2"},
        {"\"\xFF\"", JsonErrorKind::syntax, "invalid UTF-8 in string at byte 2"},
        {"\"ab\xED\xA0\x80\"", JsonErrorKind::syntax, "invalid UTF-8 in string at byte 4"},
        {"\"abc", JsonErrorKind::syntax, "unterminated string at byte 4"},
        {"true x", JsonErrorKind::trailingData, "unexpected data after JSON value"},
        {"truex", JsonErrorKind::trailingData, "unexpected data after JSON value"},
        {"1 2", JsonErrorKind::trailingData, "unexpected data after JSON value"},
        {Repeat("[", 66) + Repeat("]", 66), JsonErrorKind::nestingLimit,
         "JSON nesting limit exceeded at byte 65"},
        {Repeat("[", 65) + "1" + Repeat("]", 65), JsonErrorKind::nestingLimit,
         "JSON nesting limit exceeded at byte 65"},
        {NumberArray(4096), JsonErrorKind::valueLimit,
         "JSON value-count limit exceeded at byte " + std::to_string(1 + 2 * 4095)},
    };
    for (const auto& c : cases) {
        const JsonParseResult result = ParseJson(c.text);
        // PrintToString escapes control and non-ASCII bytes, which keeps the failure output
        // readable.
        EXPECT_FALSE(result.value.has_value()) << testing::PrintToString(c.text);
        EXPECT_EQ(result.errorKind, c.kind) << testing::PrintToString(c.text);
        EXPECT_EQ(result.message, c.message) << testing::PrintToString(c.text);
    }
}

TEST(JsonReaderTest, ReadsValuesAndKeepsNumberText) {
    const JsonParseResult result = ParseJson(
        " {\"n\": -0, \"f\": 1.50, \"e\": 2E+3, \"s\": \"a\\u0000\\u00e9\\ud83d\\ude00\\/\", "
        "\"b\": [true, false, null], \"\": {}} \r\n\t");
    ASSERT_TRUE(result.value) << result.message;
    EXPECT_EQ(result.errorKind, JsonErrorKind::none);
    EXPECT_TRUE(result.message.empty());
    const auto* members = result.value->AsObject();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->size(), 6u);
    EXPECT_EQ((*members)[0].key, "n");
    // The text is compared, not a number: converting would lose the closing zero of "1.50" and the
    // spelling of "2E+3".
    EXPECT_EQ(*JsonValue::FindMember(*members, "n")->AsNumber(), "-0");
    EXPECT_EQ(*JsonValue::FindMember(*members, "f")->AsNumber(), "1.50");
    EXPECT_EQ(*JsonValue::FindMember(*members, "e")->AsNumber(), "2E+3");
    // Nine bytes after decoding: a, a zero byte, two for the accented letter, four for the
    // surrogate pair and the slash. The length is given because the literal holds a zero byte.
    EXPECT_EQ(*JsonValue::FindMember(*members, "s")->AsString(),
              std::string("a\0\xC3\xA9\xF0\x9F\x98\x80/", 9));
    const auto* list = JsonValue::FindMember(*members, "b")->AsArray();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    // The accessors return pointers, so the dereference matters: a pointer to false would itself
    // count as true. A value of another type gives null, as the check on the null element shows.
    EXPECT_TRUE(*(*list)[0].AsBool());
    EXPECT_FALSE(*(*list)[1].AsBool());
    EXPECT_TRUE((*list)[2].IsNull());
    EXPECT_EQ((*list)[2].AsBool(), nullptr);
    const JsonValue* empty = JsonValue::FindMember(*members, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty->AsObject(), nullptr);
    EXPECT_EQ(JsonValue::FindMember(*members, "missing"), nullptr);
    // Keys are compared over their full length, so "n" followed by a zero byte does not match "n".
    EXPECT_EQ(JsonValue::FindMember(*members, std::string_view("n\0", 2)), nullptr);

    const JsonParseResult scalar = ParseJson("5");
    ASSERT_TRUE(scalar.value);
    EXPECT_EQ(*scalar.value->AsNumber(), "5");
    EXPECT_EQ(scalar.value->AsObject(), nullptr);
}

TEST(JsonReaderTest, AcceptsDocumentsAtTheDefaultLimits) {
    // A value may have at most 64 containers around it. The 65th bracket has 64 and passes, while
    // a number inside it would have 65 and is refused in the error table.
    EXPECT_TRUE(ParseJson(Repeat("[", 65) + Repeat("]", 65)).value);
    EXPECT_TRUE(ParseJson(Repeat("[", 64) + "1" + Repeat("]", 64)).value);
    // 4095 numbers and their array make 4096 values, the default maximum. With one more number the
    // parse fails at that number.
    EXPECT_TRUE(ParseJson(NumberArray(4095)).value);
}

TEST(JsonReaderTest, EnforcesContainerAndLengthLimits) {
    JsonLimits roomy;
    // Under the default value limit, 4097 elements would fail as too many values before the
    // element limit is reached.
    roomy.maxValues = 100000;
    JsonParseResult result = ParseJson(NumberArray(4097), roomy);
    EXPECT_EQ(result.errorKind, JsonErrorKind::containerLimit);
    // The extra element is read before it is refused: it starts at byte 1 + 2 * 4096 = 8193, and
    // the error names the byte after it, 8194.
    EXPECT_EQ(result.message,
              "JSON array-element limit exceeded at byte " + std::to_string(2 * 4097));

    std::string object = "{";
    // Numbered keys avoid the duplicate-key error. The object ends right after its 1025th member,
    // so the expected offset is that of the closing brace.
    for (int i = 0; i < 1025; ++i) object += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    object += "}";
    result = ParseJson(object, roomy);
    EXPECT_EQ(result.errorKind, JsonErrorKind::containerLimit);
    EXPECT_EQ(result.message,
              "JSON object-member limit exceeded at byte " + std::to_string(object.size() - 1));

    JsonLimits small;
    small.maxStringBytes = 4;
    EXPECT_TRUE(ParseJson("\"abcd\"", small).value);
    result = ParseJson("\"abcde\"", small);
    EXPECT_EQ(result.errorKind, JsonErrorKind::lengthLimit);
    EXPECT_EQ(result.message, "JSON string limit exceeded at byte 6");
    EXPECT_TRUE(ParseJson("\"ab\\u00e9\"", small).value);
    result = ParseJson("\"abc\\u00e9\"", small);
    EXPECT_EQ(result.message, "JSON string limit exceeded at byte 10");
    result = ParseJson("{\"abcde\":1}", small);
    EXPECT_EQ(result.message, "JSON string limit exceeded at byte 7");

    // The sign and the decimal point count as characters. "1.25" has four and is reported at byte
    // 5, just past the whole number.
    small.maxNumberChars = 3;
    EXPECT_TRUE(ParseJson("-12", small).value);
    result = ParseJson("[1.25]", small);
    EXPECT_EQ(result.errorKind, JsonErrorKind::lengthLimit);
    EXPECT_EQ(result.message, "JSON number limit exceeded at byte 5");
}

TEST(JsonNumberTest, ParsesUnsignedDecimals) {
    EXPECT_EQ(ParseUnsignedDecimal("0"), 0u);
    EXPECT_EQ(ParseUnsignedDecimal("42"), 42u);
    EXPECT_EQ(ParseUnsignedDecimal("18446744073709551615"),
              std::numeric_limits<std::uint64_t>::max());
    // Leading zeros, signs and spaces are refused along with fractions. The last two have twenty
    // digits, just like the largest valid value, so a check on length alone would not catch the
    // overflow.
    for (const char* bad : {"", "00", "01", "-1", "+1", "1.0", "1e3", " 1", "1 ",
                            "18446744073709551616", "99999999999999999999"}) {
        EXPECT_FALSE(ParseUnsignedDecimal(bad).has_value()) << bad;
    }
}

TEST(JsonNumberTest, ParsesDecimalText) {
    const auto negativeZero = ParseJsonNumber("-0");
    ASSERT_TRUE(negativeZero);
    EXPECT_EQ(*negativeZero, 0.0);
    // Needed because -0.0 compares equal to 0.0, so the check above cannot see a lost sign.
    EXPECT_TRUE(std::signbit(*negativeZero));
    // Looser than ParseJson: a leading space and a plus sign are accepted here. A trailing space
    // is not.
    EXPECT_EQ(ParseJsonNumber(" 1.5"), 1.5);
    EXPECT_EQ(ParseJsonNumber("+2"), 2.0);
    EXPECT_EQ(ParseJsonNumber("0e5"), 0.0);
    EXPECT_EQ(ParseJsonNumber("-0.0"), 0.0);
    EXPECT_EQ(ParseJsonNumber("5e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(ParseJsonNumber("2.2250738585072009e-308"), 2.2250738585072009e-308);
    EXPECT_EQ(ParseJsonNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
    // Magnitudes outside the range of double are refused at both ends instead of becoming infinity
    // or zero. "1e-400" fails, while "0e5" above is a true zero and passes.
    for (const char* bad : {"", " ", "1.5 ", "1e400", "-1e400", "1e-400", "0.1e-400", "inf", "-inf",
                            "nan", "Infinity", "0x10", "+-1", "1,5", "abc", "1e"}) {
        EXPECT_FALSE(ParseJsonNumber(bad).has_value()) << bad;
    }
}

TEST(JsonNumberTest, NumberOfAValueIsOnlyARepresentableNumber) {
    const JsonValue number = JsonValue::MakeNumber("-2.5e3");
    EXPECT_EQ(JsonNumberOf(&number), -2500.0);
    // "1e400" can be stored, since a number value holds text, but it has no double. The string "1"
    // is not converted either.
    const JsonValue cases[] = {JsonValue::MakeNumber("1e400"), JsonValue::MakeString("1"),
                               JsonValue::MakeBool(true), JsonValue::MakeNull(),
                               JsonValue::MakeArray({JsonValue::MakeNumber("1")})};
    for (const JsonValue& value : cases) EXPECT_FALSE(JsonNumberOf(&value).has_value());
    // Null is accepted, so the result of FindMember can be passed straight in even when the member
    // is missing.
    EXPECT_FALSE(JsonNumberOf(nullptr).has_value());
}

TEST(JsonNumberTest, RandomDoublesRoundTripThroughTheWriterText) {
    std::mt19937_64 random(20261213);
    int checked = 0;
    while (checked < 100000) {
        // Random bit patterns reach all exponents, including very small and very large numbers.
        // NaN and infinity are skipped without being counted, and the fixed seed repeats the same
        // sequence on each run.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        ++checked;
        JsonWriter writer;
        writer.Double(value);
        const std::string text = writer.Finish();
        const auto back = ParseJsonNumber(text);
        ASSERT_TRUE(back) << text;
        // Compares bits and not values, so that a negative zero coming back as zero would be
        // noticed.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
        const JsonParseResult parsed = ParseJson(text);
        ASSERT_TRUE(parsed.value) << text;
        ASSERT_EQ(*parsed.value->AsNumber(), text);
    }
}

}  // namespace
}  // namespace kavo::core
