/*
 * Feeds seeded random documents through parse, write and parse again, and expects the value and
 * the text to stay the same. Each document is then damaged by a few random edits; the reader must
 * either accept the result, which then has to survive another round trip, or report an error whose
 * offset lies within the text. Everything random comes from one generator in RandomDocuments, so a
 * failing round can be repeated, but an added or removed draw changes every document after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <regex>
#include <string>

#include "core/json/json_reader.h"
#include "core/json/json_value_writer.h"
#include "core/json/json_writer.h"

namespace kavo::core {
namespace {

class RandomDocuments {
  public:
    explicit RandomDocuments(std::uint64_t seed) : random_(seed) {}

    std::string Next() {
        JsonWriter writer(Pick(2) == 0 ? JsonWriterStyle::compact : JsonWriterStyle::pretty);
        WriteValue(writer, 0);
        return writer.Finish();
    }

    // A random edit of a valid text: flipped, inserted, removed bytes or a cut.
    std::string Mutate(std::string text) {
        const int edits = 1 + Pick(3);
        for (int i = 0; i < edits && !text.empty(); ++i) {
            // The loop condition guarantees a non-empty text here, which Pick needs. The position
            // is below the size, so an insertion lands before an existing byte, and a cut at 0
            // empties the text and ends the loop.
            const std::size_t at = Pick(static_cast<int>(text.size()));
            switch (Pick(4)) {
                case 0:
                    text[at] = static_cast<char>(Pick(256));
                    break;
                case 1:
                    // The subtracted 1 leaves out the terminating zero of the literal.
                    text.insert(at, 1, kInteresting[Pick(sizeof kInteresting - 1)]);
                    break;
                case 2:
                    text.erase(at, 1);
                    break;
                default:
                    text.resize(at);
            }
        }
        return text;
    }

    // Gives 0 to bound - 1. The bound must be at least 1, because the distribution requires an
    // ordered range.
    int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  private:
    static constexpr char kInteresting[] = "{}[]:,\"\\/-+.eE0123456789tfnu \x01\x80\xC3\xFF";

    // The bytes need not be valid UTF-8. The reader rejects invalid UTF-8, so the round trip also
    // requires the writer to turn such input into text that parses.
    std::string RandomBytes() {
        std::string bytes;
        const int length = Pick(12);
        for (int i = 0; i < length; ++i) {
            // Mostly ASCII, with control bytes, quotes, and stray or valid UTF-8 mixed in.
            switch (Pick(6)) {
                case 0:
                    bytes.push_back(static_cast<char>(Pick(256)));
                    break;
                case 1:
                    bytes += "\xC3\xA9";
                    break;
                case 2:
                    bytes.push_back(kInteresting[Pick(sizeof kInteresting - 1)]);
                    break;
                default:
                    bytes.push_back(static_cast<char>('a' + Pick(26)));
            }
        }
        return bytes;
    }

    void WriteValue(JsonWriter& writer, int depth) {
        // From depth 4 on only scalars are drawn, which ends the recursion. With at most four
        // children per container, a document has no more than 1 + 4 + 16 + 64 + 256 = 341 values,
        // well below the reader's default limit.
        const int choice = Pick(depth < 4 ? 8 : 6);
        switch (choice) {
            case 0:
                writer.Null();
                break;
            case 1:
                writer.Bool(Pick(2) == 0);
                break;
            case 2:
                writer.Int(static_cast<std::int64_t>(random_()));
                break;
            case 3: {
                double value = std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
                // Scales by a power of two from -1000 to 999. A million is below 2^20, so the
                // result stays under 2^1019 and remains finite.
                if (Pick(4) == 0) value = std::ldexp(value, Pick(2000) - 1000);
                writer.Double(value);
                break;
            }
            case 4:
            case 5:
                writer.String(RandomBytes());
                break;
            case 6: {
                writer.BeginArray();
                const int count = Pick(5);
                for (int i = 0; i < count; ++i) WriteValue(writer, depth + 1);
                writer.EndArray();
                break;
            }
            default: {
                writer.BeginObject();
                const int count = Pick(5);
                // The index at the end differs for each member, so keys stay distinct even when
                // the random part repeats.
                for (int i = 0; i < count; ++i) {
                    // Distinct keys: the reader refuses duplicates.
                    writer.Key(RandomBytes() + "#" + std::to_string(i));
                    WriteValue(writer, depth + 1);
                }
                writer.EndObject();
            }
        }
    }

    std::mt19937_64 random_;
};

std::string WriteCompact(const JsonValue& value) {
    JsonWriter writer;
    WriteJsonValue(writer, value);
    return writer.Finish();
}

TEST(JsonRoundTripTest, SeededRandomDocumentsSurviveParseWriteParse) {
    RandomDocuments documents(0x6b61766f);
    const std::regex errorMessage(R"(.+ at byte (\d+))");
    for (int round = 0; round < 20000; ++round) {
        const std::string original = documents.Next();
        const JsonParseResult first = ParseJson(original);
        ASSERT_TRUE(first.value) << first.message << " in " << original;

        const std::string written = WriteCompact(*first.value);
        const JsonParseResult second = ParseJson(written);
        ASSERT_TRUE(second.value) << second.message << " in " << written;
        ASSERT_EQ(*second.value, *first.value) << written;
        // Writing must be stable after the first pass. The original text is no use for this
        // comparison, since it may have been written in the pretty style.
        ASSERT_EQ(WriteCompact(*second.value), written);

        const std::string mutated = documents.Mutate(original);
        const JsonParseResult damaged = ParseJson(mutated);
        // An edit can leave valid JSON behind, for example by changing a digit, so acceptance is
        // not an error in itself.
        if (damaged.value) {
            const std::string rewritten = WriteCompact(*damaged.value);
            const JsonParseResult again = ParseJson(rewritten);
            ASSERT_TRUE(again.value) << again.message << " in " << rewritten;
            ASSERT_EQ(*again.value, *damaged.value);
            continue;
        }
        ASSERT_NE(damaged.errorKind, JsonErrorKind::none);
        // Has to be handled before the pattern match, because its message has no byte offset.
        if (damaged.errorKind == JsonErrorKind::trailingData) {
            ASSERT_EQ(damaged.message, "unexpected data after JSON value");
            continue;
        }
        std::smatch match;
        ASSERT_TRUE(std::regex_match(damaged.message, match, errorMessage)) << damaged.message;
        // Equality is allowed: an unexpected end is reported one past the last byte, as with "[1,"
        // at byte 3.
        ASSERT_LE(std::stoull(match[1].str()), mutated.size()) << damaged.message;
    }
}

}  // namespace
}  // namespace kavo::core
