/*
 * Turns JSON text into a tree of JsonValue in one forward pass by recursive descent, and converts
 * number text to binary values. ParseJson creates a parser for a single run; ParseValue picks a
 * routine by the next byte, and arrays and objects call it again one level deeper. The routines
 * share one read position and one error slot, and a false result unwinds the whole parse. The tree
 * keeps numbers as their source text, which ParseJsonNumber and JsonNumberOf convert on request.
 */
#include "core/json/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/json/json_escapes.h"
#include "core/json/utf8.h"
#include "core/text/ascii.h"

namespace kavo::core {

namespace {

bool IsDigit(unsigned char byte) noexcept { return byte >= '0' && byte <= '9'; }

// Good for one Run, since position, count and error are never reset. It holds a view of the text
// and a reference to the limits, so both must outlive it.
class JsonParser {
  public:
    JsonParser(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

    // The result's value is set only once the whole text has been consumed, so a failed parse
    // never hands out a partial tree. Empty text fails in ParseValue as an unexpected end.
    JsonParseResult Run() {
        JsonParseResult result;
        SkipWhitespace();
        JsonValue value;
        if (!ParseValue(0, value)) {
            result.errorKind = errorKind_;
            result.message = std::move(message_);
            return result;
        }
        SkipWhitespace();
        if (position_ != text_.size()) {
            result.errorKind = JsonErrorKind::trailingData;
            result.message = "unexpected data after JSON value";
            return result;
        }
        result.value = std::move(value);
        return result;
    }

  private:
    bool AtEnd() const noexcept { return position_ >= text_.size(); }
    // Callers must rule out AtEnd first; there is no bounds check here.
    unsigned char Peek() const noexcept { return static_cast<unsigned char>(text_[position_]); }

    // Returns false so that callers can fail and return in one statement. Only the first error is
    // kept, so outer levels cannot replace the cause. The offset is where reading stood, which can
    // lie past the byte that failed.
    bool Fail(JsonErrorKind kind, const char* what) {
        if (errorKind_ == JsonErrorKind::none) {
            errorKind_ = kind;
            message_ = std::string(what) + " at byte " + std::to_string(position_);
        }
        return false;
    }

    void SkipWhitespace() noexcept {
        while (!AtEnd()) {
            const unsigned char byte = Peek();
            if (byte != ' ' && byte != '\t' && byte != '\n' && byte != '\r') return;
            ++position_;
        }
    }

    bool ParseValue(std::uint64_t depth, JsonValue& out) {
        // The root has depth 0 and scalars count as a level: with maxDepth 2, "[[1]]" passes, its
        // number being at depth 2. The limit also bounds the recursion and so the stack.
        if (depth > limits_.maxDepth) {
            return Fail(JsonErrorKind::nestingLimit, "JSON nesting limit exceeded");
        }
        // Containers count as well as their contents, but object keys do not: "[1,2]" uses three
        // values. Counting at the start stops a huge document before its next value is built.
        if (valuesBegun_ >= limits_.maxValues) {
            return Fail(JsonErrorKind::valueLimit, "JSON value-count limit exceeded");
        }
        ++valuesBegun_;
        if (AtEnd()) return Fail(JsonErrorKind::syntax, "unexpected end of JSON");

        const unsigned char byte = Peek();
        if (byte == '"') {
            std::string bytes;
            if (!ParseString(bytes)) return false;
            out = JsonValue::MakeString(std::move(bytes));
            return true;
        }
        if (byte == '-' || IsDigit(byte)) return ParseNumber(out);
        if (byte == '[') return ParseArray(depth, out);
        if (byte == '{') return ParseObject(depth, out);
        if (byte == 't') return ParseLiteral("true", JsonValue::MakeBool(true), out);
        if (byte == 'f') return ParseLiteral("false", JsonValue::MakeBool(false), out);
        if (byte == 'n') return ParseLiteral("null", JsonValue::MakeNull(), out);
        return Fail(JsonErrorKind::syntax, "invalid JSON value");
    }

    bool ParseLiteral(std::string_view literal, JsonValue value, JsonValue& out) {
        // substr stops at the end of the text, so a cut-off "tru" compares unequal. Letters after
        // a full literal, as in "truex", are left for the caller to refuse.
        if (text_.substr(position_, literal.size()) != literal) {
            return Fail(JsonErrorKind::syntax, "invalid JSON literal");
        }
        position_ += literal.size();
        out = std::move(value);
        return true;
    }

    void SkipDigits() noexcept {
        while (!AtEnd() && IsDigit(Peek())) ++position_;
    }

    // Only checks the grammar and copies the characters. No conversion happens here, so long
    // integers lose no digits and a value too large for a double still parses.
    bool ParseNumber(JsonValue& out) {
        const std::size_t start = position_;
        if (Peek() == '-') {
            ++position_;
            if (AtEnd()) return Fail(JsonErrorKind::syntax, "truncated number");
            if (!IsDigit(Peek())) return Fail(JsonErrorKind::syntax, "invalid number");
        }
        // At least one digit is certain at this point, either from ParseValue or from the check
        // after the minus sign. A leading zero must stand alone: "0.5" and "-0" pass, "01" does
        // not.
        if (Peek() == '0') {
            ++position_;
            if (!AtEnd() && IsDigit(Peek())) {
                return Fail(JsonErrorKind::syntax, "leading zero in number");
            }
        } else {
            SkipDigits();
        }
        if (!AtEnd() && Peek() == '.') {
            ++position_;
            if (AtEnd() || !IsDigit(Peek())) {
                return Fail(JsonErrorKind::syntax, "invalid number fraction");
            }
            SkipDigits();
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++position_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++position_;
            if (AtEnd() || !IsDigit(Peek())) {
                return Fail(JsonErrorKind::syntax, "invalid number exponent");
            }
            SkipDigits();
        }
        // Sign, fraction and exponent all count towards the length.
        if (position_ - start > limits_.maxNumberChars) {
            return Fail(JsonErrorKind::lengthLimit, "JSON number limit exceeded");
        }
        out = JsonValue::MakeNumber(std::string(text_.substr(start, position_ - start)));
        return true;
    }

    // Reads four hexadecimal digits after a "u" that has been consumed.
    bool ReadCodeUnit(std::uint32_t& unit) {
        if (text_.size() - position_ < 4) {
            return Fail(JsonErrorKind::syntax, "truncated unicode escape");
        }
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigitValue(static_cast<char>(Peek()));
            ++position_;
            if (digit < 0) return Fail(JsonErrorKind::syntax, "invalid unicode escape");
            // Each digit shifts the earlier ones by four bits: "00e9" gives 0, 0, 14, then 14 * 16
            // + 9 = 233, or U+00E9.
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    bool ParseUnicodeEscape(std::string& out) {
        std::uint32_t unit = 0;
        if (!ReadCodeUnit(unit)) return false;
        // Escapes hold UTF-16 units, so a code point above U+FFFF arrives as a high and then a low
        // surrogate. A lone half is refused because it has no valid UTF-8 form.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return Fail(JsonErrorKind::syntax, "unpaired low surrogate");
        }
        if (unit < 0xD800 || unit > 0xDBFF) {
            AppendUtf8(out, unit);
            return true;
        }
        if (text_.size() - position_ < 2 || text_[position_] != '\\' ||
            text_[position_ + 1] != 'u') {
            return Fail(JsonErrorKind::syntax, "unpaired high surrogate");
        }
        position_ += 2;
        std::uint32_t low = 0;
        if (!ReadCodeUnit(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) {
            return Fail(JsonErrorKind::syntax, "invalid surrogate pair");
        }
        // Each half carries ten bits. For D83D and DE00 this is 0x10000 + 0x3D * 0x400 + 0x200 =
        // 0x1F600.
        AppendUtf8(out, 0x10000 + (unit - 0xD800) * 0x400 + (low - 0xDC00));
        return true;
    }

    bool ParseEscape(std::string& out) {
        if (AtEnd()) return Fail(JsonErrorKind::syntax, "truncated string escape");
        const unsigned char letter = Peek();
        ++position_;
        if (letter == 'u') return ParseUnicodeEscape(out);
        for (const JsonShortEscape& escape : kJsonShortEscapes) {
            if (static_cast<char>(letter) != escape.letter) continue;
            out.push_back(escape.byte);
            return true;
        }
        return Fail(JsonErrorKind::syntax, "invalid string escape");
    }

    // Appends the decoded bytes to `out`, for both string values and object keys. Escapes are
    // resolved and UTF-8 is checked on the way, so callers never see the raw spelling.
    bool ParseString(std::string& out) {
        if (AtEnd() || Peek() != '"') return Fail(JsonErrorKind::syntax, "expected string");
        ++position_;
        while (true) {
            if (AtEnd()) return Fail(JsonErrorKind::syntax, "unterminated string");
            const unsigned char byte = Peek();
            ++position_;
            if (byte == '"') return true;
            if (byte < 0x20) return Fail(JsonErrorKind::syntax, "control character in string");
            if (byte == '\\') {
                if (!ParseEscape(out)) return false;
            } else if (byte >= 0x80) {
                // The lead byte has already been consumed, so the check starts one byte back and
                // the whole sequence is copied at once.
                const std::size_t start = position_ - 1;
                const Utf8SequenceCheck check = CheckUtf8Sequence(text_, start);
                if (!check.valid) return Fail(JsonErrorKind::syntax, "invalid UTF-8 in string");
                out.append(text_.substr(start, check.length));
                position_ = start + check.length;
            } else {
                out.push_back(static_cast<char>(byte));
            }
            if (out.size() > limits_.maxStringBytes) {
                return Fail(JsonErrorKind::lengthLimit, "JSON string limit exceeded");
            }
        }
    }

    bool Consume(char expected) noexcept {
        if (AtEnd() || Peek() != expected) return false;
        ++position_;
        return true;
    }

    // Parses the comma-separated elements of an array or object, one call of `element` each,
    // from its opening bracket through `close`.
    template <typename Element>
    bool ParseElements(char close, const char* missingComma, Element&& element) {
        // ParseValue has already seen the opening bracket, so it is skipped without a check.
        ++position_;
        SkipWhitespace();
        // The only place where a container may close without an element. After a comma the loop
        // demands another one, so "[1,]" fails inside `element`.
        if (Consume(close)) return true;
        while (true) {
            if (!element()) return false;
            SkipWhitespace();
            if (Consume(close)) return true;
            if (AtEnd() || Peek() != ',') return Fail(JsonErrorKind::syntax, missingComma);
            ++position_;
            SkipWhitespace();
        }
    }

    bool ParseArray(std::uint64_t depth, JsonValue& out) {
        std::vector<JsonValue> elements;
        const bool parsed = ParseElements(']', "missing comma in array", [&] {
            // The element is parsed in place, inside the vector. The reference stays valid because
            // nested arrays fill vectors of their own.
            elements.emplace_back();
            if (!ParseValue(depth + 1, elements.back())) return false;
            // Tested after the element is added: with a limit of 2, the third element is parsed
            // and then refused.
            return elements.size() <= limits_.maxArrayElements ||
                   Fail(JsonErrorKind::containerLimit, "JSON array-element limit exceeded");
        });
        if (!parsed) return false;
        out = JsonValue::MakeArray(std::move(elements));
        return true;
    }

    bool ParseObject(std::uint64_t depth, JsonValue& out) {
        std::vector<JsonMember> members;
        const bool parsed = ParseElements('}', "missing comma in object", [&] {
            if (AtEnd() || Peek() != '"') {
                return Fail(JsonErrorKind::syntax, "object key must be a string");
            }
            std::string key;
            if (!ParseString(key)) return false;
            if (JsonValue::FindMember(members, key) != nullptr) {
                return Fail(JsonErrorKind::duplicateKey, "duplicate object key");
            }
            SkipWhitespace();
            if (!Consume(':')) return Fail(JsonErrorKind::syntax, "missing colon after object key");
            SkipWhitespace();
            JsonValue value;
            if (!ParseValue(depth + 1, value)) return false;
            members.push_back(JsonMember{std::move(key), std::move(value)});
            return members.size() <= limits_.maxObjectMembers ||
                   Fail(JsonErrorKind::containerLimit, "JSON object-member limit exceeded");
        });
        if (!parsed) return false;
        out = JsonValue::MakeObject(std::move(members));
        return true;
    }

    std::string_view text_;
    const JsonLimits& limits_;
    // Index of the next unread byte. It never exceeds the text's size, which the subtractions from
    // text_.size() rely on to avoid wrapping.
    std::size_t position_ = 0;
    std::uint64_t valuesBegun_ = 0;
    JsonErrorKind errorKind_ = JsonErrorKind::none;
    std::string message_;
};

// Wider than the whitespace between JSON tokens: vertical tab and form feed count here too.
bool IsNumberSpace(char byte) noexcept {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
           byte == '\r';
}

}  // namespace

JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits) {
    return JsonParser(text, limits).Run();
}

// Takes plain digits only: "0" and "42" pass, while an empty text, "007", "+1" and "1.0" give
// nothing.
std::optional<std::uint64_t> ParseUnsignedDecimal(std::string_view text) noexcept {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. The maximum is 18446744073709551615: after
        // 1844674407370955161, a digit of 5 still fits, while 6 lowers the quotient to
        // 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Looser than the parser's grammar: it also takes leading whitespace, a plus sign, ".5" and
// leading zeros. Trailing characters, even a space, make it fail.
std::optional<double> ParseJsonNumber(std::string_view text) noexcept {
    std::size_t start = 0;
    while (start < text.size() && IsNumberSpace(text[start])) ++start;
    if (start < text.size() && text[start] == '+') {
        ++start;
        // from_chars takes a minus but no plus, so the plus is skipped by hand. Without this test
        // "+-1" would then be read as -1.
        if (start < text.size() && text[start] == '-') return std::nullopt;
    }
    const char* const begin = text.data() + start;
    const char* const end = text.data() + text.size();

    // Only decimal forms: from_chars would also take "inf" and "nan".
    const char* first = begin;
    if (first != end && *first == '-') ++first;
    if (first == end || !(IsDigit(static_cast<unsigned char>(*first)) || *first == '.')) {
        return std::nullopt;
    }
    // Remembers whether the digits before the exponent hold anything but zeros, to tell a true
    // zero such as "0e5" from a number that underflowed.
    bool nonzeroMantissa = false;
    for (const char* p = first; p != end && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '1' && *p <= '9') nonzeroMantissa = true;
    }

    double value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars stops quietly at the first character it cannot use, so "1.5x" shows only by the
    // end pointer.
    if (result.ptr != end) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Some standard libraries refuse subnormal results; the wider type still holds them.
        long double wide = 0;
        const auto retry = std::from_chars(begin, end, wide, std::chars_format::general);
        if (retry.ec != std::errc{} || retry.ptr != end) return std::nullopt;
        // Narrowing can leave the range of double again, to infinity or to zero; the two tests
        // below refuse both.
        value = static_cast<double>(wide);
    } else if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    // "1e-400" is too small for a double and must not pass as 0.
    if (value == 0 && nonzeroMantissa) return std::nullopt;
    return value;
}

// A null pointer and a value that is not a number both give nothing, so a caller can pass on a
// lookup that may have found no member.
std::optional<double> JsonNumberOf(const JsonValue* value) noexcept {
    const std::string* text = value != nullptr ? value->AsNumber() : nullptr;
    return text != nullptr ? ParseJsonNumber(*text) : std::nullopt;
}

}  // namespace kavo::core
