/*
 * Produces JSON text in one string while a stack of frames tracks the containers still open. Value
 * methods go through ValueStart, which checks that a value may stand here, writes the comma and
 * indentation an array element needs, and counts it. In an object that punctuation is written by
 * Key, which then leaves a mark that the next value consumes. Begin and End calls must pair up,
 * and Finish demands an empty stack before it hands the text over.
 */
#include "core/json/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "core/json/json_escapes.h"
#include "core/json/utf8.h"

namespace kavo::core {

namespace {

// The two digits of n, from 0 to 99, stand at offsets 2n and 2n + 1; 47 is read at 94 and 95.
constexpr char kDigitPairs[] =
    "00010203040506070809"
    "10111213141516171819"
    "20212223242526272829"
    "30313233343536373839"
    "40414243444546474849"
    "50515253545556575859"
    "60616263646566676869"
    "70717273747576777879"
    "80818283848586878889"
    "90919293949596979899";

// The escape letter of each ASCII byte that has a two-character escape, else 0; a table so
// that the common byte costs one load.
constexpr std::array<char, 0x80> kEscapeLetters = [] {
    std::array<char, 0x80> letters{};
    for (const JsonShortEscape& escape : kJsonShortEscapes) {
        // The index must be below 0x80; as this runs in constant evaluation, a larger byte would
        // stop the build.
        letters[static_cast<unsigned char>(escape.byte)] = escape.letter;
    }
    return letters;
}();

// Writes the digits of `value` so that they end at `end`; returns where they begin.
char* FormatDigits(std::uint64_t value, char* begin, char* end) {
    char* out = end;
    // Peels off two digits a round from the right, which halves the divisions. For 12345 it stores
    // 45, then 23, and leaves 1 for the code below.
    while (value >= 100) {
        if (out - begin < 2) throw std::runtime_error("failed to format JSON integer");
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--out = kDigitPairs[pair + 1];
        *--out = kDigitPairs[pair];
    }
    if (value >= 10) {
        if (out - begin < 2) throw std::runtime_error("failed to format JSON integer");
        const auto pair = static_cast<std::size_t>(value) * 2;
        *--out = kDigitPairs[pair + 1];
        *--out = kDigitPairs[pair];
    } else {
        // Also handles zero, which comes out as the single digit 0.
        if (out - begin < 1) throw std::runtime_error("failed to format JSON integer");
        *--out = static_cast<char>('0' + value);
    }
    return out;
}

// For a double that to_chars could not format: the classic-locale stream gives the same text.
std::string FormatDoubleWithStream(double value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.precision(17);
    stream << value;
    if (!stream) throw std::runtime_error("failed to format JSON number");
    return stream.str();
}

}  // namespace

JsonWriter::JsonWriter(JsonWriterStyle style, bool escapeSlash)
    : style_(style), escapeSlash_(escapeSlash) {}

void JsonWriter::Indent(std::size_t levels) {
    if (style_ != JsonWriterStyle::pretty) return;
    text_.push_back('\n');
    text_.append(levels * 2, ' ');
}

void JsonWriter::Separator(Frame& frame) {
    // The first item in a container takes no comma; clearing the flag here also tells Close that
    // the container is not empty.
    if (frame.first) {
        frame.first = false;
    } else {
        text_.push_back(',');
    }
    // The open container is already on the stack, so items of a root array are indented by one
    // level, two spaces.
    Indent(frames_.size());
}

void JsonWriter::ValueStart() {
    if (frames_.empty()) {
        // The flag is not reset by Finish, so one writer serves one document.
        if (rootWritten_) throw std::logic_error("multiple JSON root values");
        rootWritten_ = true;
        ++valueCount_;
        return;
    }
    Frame& frame = frames_.back();
    if (frame.kind == FrameKind::array) {
        Separator(frame);
        ++valueCount_;
        return;
    }
    // No separator on this path, because Key has already written the comma, the indentation and
    // the colon.
    if (!frame.keyPending) throw std::logic_error("JSON object value without key");
    frame.keyPending = false;
    ++valueCount_;
}

void JsonWriter::Close(char closing) {
    // Copied, because the pop destroys the original. Popping before Indent puts the bracket at the
    // parent's depth, and an empty container stays on one line as [] or {}.
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (!frame.first) Indent(frames_.size());
    text_.push_back(closing);
}

void JsonWriter::BeginObject() {
    // Must run before the push: it has to judge the enclosing frame, not the new one.
    ValueStart();
    text_.push_back('{');
    frames_.push_back(Frame{FrameKind::object, true, false});
}

void JsonWriter::EndObject() {
    // A pending key means a member still lacks its value, so closing now would leave text such as
    // {"a":}.
    if (frames_.empty() || frames_.back().kind != FrameKind::object || frames_.back().keyPending) {
        throw std::logic_error("invalid JSON object writer state");
    }
    Close('}');
}

void JsonWriter::BeginArray() {
    ValueStart();
    text_.push_back('[');
    frames_.push_back(Frame{FrameKind::array, true, false});
}

void JsonWriter::EndArray() {
    if (frames_.empty() || frames_.back().kind != FrameKind::array) {
        throw std::logic_error("invalid JSON array writer state");
    }
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    if (frames_.empty() || frames_.back().kind != FrameKind::object || frames_.back().keyPending) {
        throw std::logic_error("JSON key outside object");
    }
    Frame& frame = frames_.back();
    Separator(frame);
    QuotedString(key);
    text_.push_back(':');
    if (style_ == JsonWriterStyle::pretty) text_.push_back(' ');
    frame.keyPending = true;
}

void JsonWriter::String(std::string_view value) {
    ValueStart();
    QuotedString(value);
}

void JsonWriter::Bool(bool value) {
    ValueStart();
    text_.append(value ? "true" : "false");
}

void JsonWriter::Null() {
    ValueStart();
    text_.append("null");
}

void JsonWriter::Int(std::int64_t value) {
    std::array<char, 32> buffer{};
    char* const end = buffer.data() + buffer.size();
    // The magnitude is taken in unsigned arithmetic so the most negative value has one.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // One byte at the front is held back for the minus sign. The longest magnitude,
    // 9223372036854775808, has 19 digits and fits easily.
    char* begin = FormatDigits(magnitude, buffer.data() + 1, end);
    if (value < 0) *--begin = '-';
    ValueStart();
    text_.append(begin, static_cast<std::size_t>(end - begin));
}

void JsonWriter::UInt(std::uint64_t value) {
    std::array<char, 32> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* begin = FormatDigits(value, buffer.data(), end);
    ValueStart();
    text_.append(begin, static_cast<std::size_t>(end - begin));
}

void JsonWriter::Double(double value) {
    // Written as a negated comparison so that NaN, for which each ordered comparison is false, is
    // rejected along with the infinities.
    if (!(std::fabs(value) <= std::numeric_limits<double>::max())) {
        throw std::invalid_argument("JSON number must be finite");
    }
    // Formatted on the stack: a document of many numbers costs no allocation per number.
    std::array<char, 64> buffer{};
    // Seventeen significant digits are enough for a double to survive a round trip, at the price
    // of longer text: 0.1 becomes 0.10000000000000001.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 17);
    if (result.ec != std::errc{}) {
        // Formatted before ValueStart, so that a throw here leaves the text, the count and a
        // pending key as they were.
        std::string formatted = FormatDoubleWithStream(value);
        ValueStart();
        text_.append(formatted);
        return;
    }
    ValueStart();
    text_.append(buffer.data(), result.ptr);
}

void JsonWriter::RawNumber(std::string_view text) {
    ValueStart();
    text_.append(text);
}

std::string JsonWriter::Finish() {
    if (!frames_.empty()) throw std::logic_error("unfinished JSON document");
    if (style_ == JsonWriterStyle::pretty && rootWritten_) text_.push_back('\n');
    std::string result = std::move(text_);
    // A moved-from string has an unspecified value; clearing makes it definitely empty.
    text_.clear();
    return result;
}

void JsonWriter::QuotedString(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    text_.push_back('"');
    std::size_t position = 0;
    while (position < value.size()) {
        const auto byte = static_cast<unsigned char>(value[position]);
        // Tested before the table lookup, which covers ASCII only.
        if (byte >= 0x80) {
            const Utf8SequenceCheck check = CheckUtf8Sequence(value, position);
            if (check.valid) {
                text_.append(value.substr(position, check.length));
            } else {
                // The UTF-8 bytes of U+FFFD, one for each invalid part. The reported length is at
                // least 1, so the loop moves on.
                text_.append("\xEF\xBF\xBD");
            }
            position += check.length;
            continue;
        }
        ++position;
        const char letter = kEscapeLetters[byte];
        // A slash with escapeSlash_ off drops through to the last branch and is written as it is.
        if (letter != 0 && (byte != '/' || escapeSlash_)) {
            const char pair[] = {'\\', letter};
            text_.append(pair, sizeof pair);
        } else if (byte < 0x20) {
            const char unicode[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
            text_.append(unicode, sizeof unicode);
        } else {
            text_.push_back(static_cast<char>(byte));
        }
    }
    text_.push_back('"');
}

}  // namespace kavo::core
