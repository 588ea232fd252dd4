/*
 * Pins the exact text that JsonWriter produces, the exceptions it throws on misuse and the number
 * of values it counts, then checks CheckUtf8Sequence directly. Most tests drive a writer through a
 * series of calls, take the text with Finish and compare it byte for byte. The calls must follow
 * JSON's own structure: a key before each object value, ends that match their begins, and a single
 * root. Several tests that provoke a refusal go on using the same writer to show that the refused
 * call left no trace. One test feeds the text to ParseJson, so that writer and reader agree on
 * what counts as a value.
 */
#include "core/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/json/json_reader.h"
#include "core/json/utf8.h"

namespace kavo::core {
namespace {

// Runs the calls in `write` on a default writer, whose style is compact, and returns the finished
// text. Finish throws if `write` leaves an array open, so an unbalanced lambda fails the test
// instead of comparing partial text.
std::string Compact(const std::function<void(JsonWriter&)>& write) {
    JsonWriter writer;
    write(writer);
    return writer.Finish();
}

// Without a root value there is nothing to end with a line break, so even the pretty style gives
// an empty string, and Finish does not throw.
TEST(JsonWriterTest, EmptyWriterFinishesEmptyInBothStyles) {
    EXPECT_EQ(JsonWriter(JsonWriterStyle::compact).Finish(), "");
    EXPECT_EQ(JsonWriter(JsonWriterStyle::pretty).Finish(), "");
}

TEST(JsonWriterTest, RootScalarGetsLineBreakOnlyWhenPretty) {
    JsonWriter compact;
    compact.Int(5);
    EXPECT_EQ(compact.Finish(), "5");
    JsonWriter pretty(JsonWriterStyle::pretty);
    pretty.Int(5);
    EXPECT_EQ(pretty.Finish(), "5\n");
}

TEST(JsonWriterTest, WritesCompactAndPrettyLayouts) {
    // The same calls feed both styles, so the two expected texts can differ only in whitespace.
    // Empty containers, nesting and a key that follows a closed container are all included, since
    // separators and indentation depend on them.
    const auto write = [](JsonWriter& w) {
        w.BeginObject();
        w.Key("list");
        w.BeginArray();
        w.Bool(true);
        w.Bool(false);
        w.BeginObject();
        w.EndObject();
        w.BeginArray();
        w.EndArray();
        w.EndArray();
        w.Key("inner");
        w.BeginObject();
        w.Key("n");
        w.Null();
        w.EndObject();
        w.Key("s");
        w.String("x");
        w.EndObject();
    };
    JsonWriter compact;
    write(compact);
    EXPECT_EQ(compact.Finish(), R"({"list":[true,false,{},[]],"inner":{"n":null},"s":"x"})");

    JsonWriter pretty(JsonWriterStyle::pretty);
    write(pretty);
    // Pretty style indents by two spaces per level, puts one space after the colon and keeps empty
    // containers on one line as {} and [].
    EXPECT_EQ(pretty.Finish(),
              "{\n"
              "  \"list\": [\n"
              "    true,\n"
              "    false,\n"
              "    {},\n"
              "    []\n"
              "  ],\n"
              "  \"inner\": {\n"
              "    \"n\": null\n"
              "  },\n"
              "  \"s\": \"x\"\n"
              "}\n");
}

TEST(JsonWriterTest, MisuseThrowsAndLeavesTextUnchanged) {
    struct Case {
        const char* message;
        std::function<void(JsonWriter&)> setup;
        std::function<void(JsonWriter&)> misuse;
    };
    // A key is refused in three states: while an earlier key still waits for its value, inside an
    // array, and at the root. EndObject is refused for a pending key as well as for an open array,
    // so an object cannot close on a key without a value.
    const Case cases[] = {
        {"JSON key outside object",
         [](JsonWriter& w) {
             w.BeginObject();
             w.Key("a");
         },
         [](JsonWriter& w) { w.Key("b"); }},
        {"JSON key outside object", [](JsonWriter& w) { w.BeginArray(); },
         [](JsonWriter& w) { w.Key("a"); }},
        {"JSON key outside object", [](JsonWriter&) {}, [](JsonWriter& w) { w.Key("a"); }},
        {"JSON object value without key", [](JsonWriter& w) { w.BeginObject(); },
         [](JsonWriter& w) { w.Int(1); }},
        {"invalid JSON object writer state",
         [](JsonWriter& w) {
             w.BeginObject();
             w.Key("a");
         },
         [](JsonWriter& w) { w.EndObject(); }},
        {"invalid JSON object writer state", [](JsonWriter& w) { w.BeginArray(); },
         [](JsonWriter& w) { w.EndObject(); }},
        {"invalid JSON array writer state", [](JsonWriter& w) { w.BeginObject(); },
         [](JsonWriter& w) { w.EndArray(); }},
        {"invalid JSON array writer state", [](JsonWriter&) {},
         [](JsonWriter& w) { w.EndArray(); }},
        {"multiple JSON root values", [](JsonWriter& w) { w.Int(1); },
         [](JsonWriter& w) { w.BeginArray(); }},
    };
    for (const Case& c : cases) {
        JsonWriter writer;
        c.setup(writer);
        try {
            c.misuse(writer);
            // Reached only if the misuse returns normally. An exception of a type other than
            // std::logic_error passes the catch below and fails the test too.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }

    JsonWriter unfinished;
    unfinished.BeginArray();
    unfinished.Int(1);
    // A refused Finish does not end the writer: the array can still be closed, and the second
    // Finish returns the whole text.
    EXPECT_THROW(unfinished.Finish(), std::logic_error);
    unfinished.EndArray();
    EXPECT_EQ(unfinished.Finish(), "[1]");
}

TEST(JsonWriterTest, MemberHelpersWriteKeyThenValue) {
    EXPECT_EQ(Compact([](JsonWriter& w) {
                  w.BeginObject();
                  w.StringMember("s", "a\"b");
                  w.BoolMember("b", false);
                  // The extremes show that the helpers keep the full 64-bit range. A detour
                  // through double would round 18446744073709551615 up to 18446744073709551616.
                  w.IntMember("i", std::numeric_limits<std::int64_t>::min());
                  w.UIntMember("u", std::numeric_limits<std::uint64_t>::max());
                  w.DoubleMember("d", 0.5);
                  w.EndObject();
              }),
              R"({"s":"a\"b","b":false,"i":-9223372036854775808,"u":18446744073709551615,)"
              R"("d":0.5})");

    JsonWriter inArray;
    inArray.BeginArray();
    // The helper must fail on its key, before the value is written; otherwise the array would
    // finish as [1] instead of [].
    EXPECT_THROW(inArray.IntMember("i", 1), std::logic_error);
    inArray.EndArray();
    EXPECT_EQ(inArray.Finish(), "[]");
}

TEST(JsonWriterTest, ValueAfterFinishIsSecondRoot) {
    JsonWriter writer;
    writer.Int(1);
    EXPECT_EQ(writer.Finish(), "1");
    try {
        // Finish does not reset the writer. The root written before it still counts, so one writer
        // serves one document.
        writer.Int(2);
        ADD_FAILURE() << "second root accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "multiple JSON root values");
    }
}

// The finite check has to come before the comma. With [1 already written, a late check would leave
// [1, behind, and EndArray would turn that into the invalid text [1,].
TEST(JsonWriterTest, NonFiniteDoubleIsRefusedBeforeAnySeparator) {
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        JsonWriter writer;
        writer.BeginArray();
        writer.Int(1);
        try {
            writer.Double(bad);
            ADD_FAILURE() << "non-finite accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "JSON number must be finite");
        }
        writer.EndArray();
        EXPECT_EQ(writer.Finish(), "[1]");
    }
}

// Seventeen significant digits are enough for every finite double to read back as the same value,
// at the price of longer text such as 0.10000000000000001 for 0.1.
TEST(JsonWriterTest, WritesDoublesWithSeventeenDigits) {
    // The rows sit at the switch between plain and exponent form: 0.0001 and 1e16 are written out,
    // while 1e-5 and 1e17 get an exponent. Trailing zeros are dropped, so 0.5 stays short, and
    // negative zero keeps its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.10000000000000001"},
        {100, "100"},
        {0.5, "0.5"},
        {0.0001, "0.0001"},
        {1e-5, "1.0000000000000001e-05"},
        {1e16, "10000000000000000"},
        {1e17, "1e+17"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compact([&](JsonWriter& w) { w.Double(c.value); }), c.text);
    }
}

TEST(JsonWriterTest, WritesIntegerExtremes) {
    // The minimum has no positive counterpart in 64 signed bits, so digits cannot be produced by
    // simply negating it as a signed number.
    EXPECT_EQ(Compact([](JsonWriter& w) { w.Int(std::numeric_limits<std::int64_t>::min()); }),
              "-9223372036854775808");
    EXPECT_EQ(Compact([](JsonWriter& w) { w.Int(std::numeric_limits<std::int64_t>::max()); }),
              "9223372036854775807");
    EXPECT_EQ(Compact([](JsonWriter& w) { w.UInt(std::numeric_limits<std::uint64_t>::max()); }),
              "18446744073709551615");
    EXPECT_EQ(Compact([](JsonWriter& w) {
                  w.BeginArray();
                  // Zero must give one digit rather than an empty text, and the mix of signs and
                  // lengths would expose lost or reversed digits.
                  for (const std::int64_t v : {0, 7, 10, -1, -99, 100, 12345}) w.Int(v);
                  w.UInt(0);
                  w.EndArray();
              }),
              "[0,7,10,-1,-99,100,12345,0]");
}

TEST(JsonWriterTest, EscapesStrings) {
    // Control bytes below 0x20 are escaped, five of them with JSON's short forms and the others
    // with four lowercase hex digits, while 0x7F passes unchanged. The explicit length in the
    // second row keeps the zero byte, at which a plain literal would end.
    const struct {
        std::string input;
        // Invalid input becomes U+FFFD, the bytes EF BF BD, once per invalid part. F0 9F 98 is a
        // good start cut short and gives one replacement; in ED A0 80 the A0 may not follow ED, so
        // each byte stands alone and gives three.
        std::string written;
    } cases[] = {
        {std::string("\x01\x1F\x7F", 3), "\"\\u0001\\u001f\x7F\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"\b\t\n\f\r\x1B", "\"\\b\\t\\n\\f\\r\\u001b\""},
        {"q\"b\\", "\"q\\\"b\\\\\""},
        {"a/b", "\"a/b\""},
        {"\xFF", "\"\xEF\xBF\xBD\""},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xE0\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF0\x9F\x98", "\"\xEF\xBF\xBD\""},
        {"\xF0\x9F\x98x", "\"\xEF\xBF\xBDx\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compact([&](JsonWriter& w) { w.String(c.input); }), c.written);
    }
    // Escaping slashes is a separate constructor choice, off by default, and it applies to keys as
    // well as to string values.
    JsonWriter slashes(JsonWriterStyle::compact, true);
    slashes.BeginObject();
    slashes.Key("a/b");
    slashes.String("/");
    slashes.EndObject();
    EXPECT_EQ(slashes.Finish(), R"({"a\/b":"\/"})");
}

// The caller's spelling survives, so 2.50 keeps the zero that Double would drop, yet the number
// still takes part in the comma handling.
TEST(JsonWriterTest, RawNumberIsCopiedAsGiven) {
    EXPECT_EQ(Compact([](JsonWriter& w) {
                  w.BeginArray();
                  w.RawNumber("2.50");
                  w.RawNumber("-0");
                  w.EndArray();
              }),
              "[2.50,-0]");
}

// The count matches what the reader charges against its value limit: keys are free, every
// object, array and scalar costs one, and Finish leaves the count readable.
TEST(JsonWriterTest, CountsValuesAsTheReaderLimitsThem) {
    JsonWriter writer;
    EXPECT_EQ(writer.ValueCount(), 0u);
    writer.BeginObject();
    writer.Key("list");
    writer.BeginArray();
    writer.Bool(true);
    writer.UInt(7);
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.EndArray();
    writer.Key("inner");
    writer.BeginObject();
    writer.Key("n");
    writer.Null();
    writer.EndObject();
    writer.Key("s");
    writer.String("x");
    writer.Key("d");
    writer.Double(1.5);
    writer.EndObject();
    const std::string text = writer.Finish();
    // The ten are the root object, the list array, true, 7, the empty object, the empty array, the
    // inner object, null, "x" and 1.5.
    EXPECT_EQ(writer.ValueCount(), 10u);

    // The reader's limit is inclusive: ten values pass with a limit of 10 and fail with 9.
    JsonLimits exact;
    exact.maxValues = writer.ValueCount();
    EXPECT_TRUE(ParseJson(text, exact).value.has_value());
    JsonLimits oneShort;
    oneShort.maxValues = writer.ValueCount() - 1;
    EXPECT_EQ(ParseJson(text, oneShort).errorKind, JsonErrorKind::valueLimit);
}

TEST(JsonWriterTest, MisuseDoesNotCountAValue) {
    JsonWriter writer;
    writer.BeginObject();
    EXPECT_THROW(writer.Null(), std::logic_error);
    // The 1 is the open root object. Counting the refused null as well would make the count drift
    // from the text.
    EXPECT_EQ(writer.ValueCount(), 1u);
}

// For invalid input the length tells how many bytes one replacement stands for. In F1 80 41 80 the
// first two bytes could start a sequence and 41 breaks it, so the length is 2 and a scan would
// resume at the 41.
TEST(Utf8SequenceTest, ReportsLengthAndValidity) {
    // Many rows lie at the edges of the allowed second byte: at least A0 after E0 and at least 90
    // after F0, which excludes overlong forms, at most 9F after ED, which excludes surrogates, and
    // at most 8F after F4, which ends the range at U+10FFFF.
    const struct {
        std::string text;
        std::size_t length;
        bool valid;
    } cases[] = {
        {"A", 1, true},
        {"\xC3\xA9", 2, true},
        {"\xC2", 1, false},
        {"\xC1\xBF", 1, false},
        {"\xE0\x9F\x80", 1, false},
        {"\xE0\xA0\x80", 3, true},
        {"\xED\x9F\xBF", 3, true},
        {"\xED\xA0\x80", 1, false},
        {"\xEF\xBF", 2, false},
        {"\xF0\x8F\x80\x80", 1, false},
        {"\xF0\x90\x80\x80", 4, true},
        {"\xF4\x8F\xBF\xBF", 4, true},
        {"\xF4\x90\x80\x80", 1, false},
        {"\xF5\x80\x80\x80", 1, false},
        {"\xF1\x80\x80", 3, false},
        {"\xF1\x80\x41\x80", 2, false},
        {"\x80", 1, false},
    };
    for (const auto& c : cases) {
        const Utf8SequenceCheck check = CheckUtf8Sequence(c.text, 0);
        EXPECT_EQ(check.length, c.length) << testing::PrintToString(c.text);
        EXPECT_EQ(check.valid, c.valid) << testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace kavo::core
