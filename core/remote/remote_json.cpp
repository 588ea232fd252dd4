/*
 * Turns JSON text into typed values and back for the remote protocol. Incoming text passes through
 * ParseRemoteJson, and the typed readers then take single values from the document, returning
 * nothing when a value does not fit. Wire words map to enumerations through tables shared by
 * parsing and writing. Outgoing numbers go through RemoteJsonWriter, which remembers a non-finite
 * one until Finish, and FormatRemoteNumber, which picks the decimal or exponent layout. Integers
 * are read from their digits where possible, because a double cannot hold every 64-bit value.
 */
#include "core/remote/remote_json.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/remote/base64.h"
#include "core/remote/secret_bytes.h"

namespace kavo::core::remote {
namespace {

// The position of a word is its enum value, in this table and the two below: "sr" at index 3 is
// sessionReady. Reordering or inserting words without changing the enum would silently change
// their meaning.
constexpr std::array<std::string_view, 10> kMessageTypeWords = {"c", "a", "r", "sr", "i",
                                                                "s", "h", "n", "pd", "ps"};
constexpr std::array<std::string_view, 6> kHandshakeTypeWords = {"ph", "pa", "pg",
                                                                 "sh", "sa", "sp"};
constexpr std::array<std::string_view, 5> kRefusalReasonWords = {"pair", "version", "off", "full",
                                                                 "revoked"};

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

struct DigitRun {
    std::uint64_t magnitude = 0;
    std::size_t end = 0;  // index just past the run
    bool overflow = false;
};

// Reads digits from start and keeps scanning after an overflow, so end still tells the caller
// whether the text was digits throughout. An empty run has end equal to start.
DigitRun ReadDigitRun(std::string_view text, std::size_t start) noexcept {
    DigitRun run;
    run.end = start;
    while (run.end < text.size() && IsDigit(text[run.end])) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[run.end] - '0');
        if (!run.overflow) {
            // Tests before multiplying, so the value cannot wrap. After 1844674407370955161 a
            // digit 5 still fits and gives the 64-bit maximum, while a digit 6 sets overflow.
            if (run.magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
                run.overflow = true;
            } else {
                run.magnitude = run.magnitude * 10 + digit;
            }
        }
        ++run.end;
    }
    return run;
}

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

// The fallback of the shortest form: the fewest fraction digits of printf's exponent form
// that read back to the same bits.
std::string ShortestByPrintf(double x) {
    char buffer[64];
    std::string text;
    const char localePoint = *std::localeconv()->decimal_point;
    // Precision 16 means 17 significant digits, which is enough for any double to read back
    // exactly, so the loop need not go further. 0.5 already stops at precision 0 with "5e-01".
    for (int precision = 0; precision <= 16; ++precision) {
        const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, x);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) continue;
        // snprintf follows the C locale in force; the text must carry '.' and strtod must see
        // that locale's own point.
        text.assign(buffer, static_cast<std::size_t>(length));
        std::string readable = text;
        for (char& c : text) {
            if (c == localePoint && c != '.') c = '.';
        }
        for (char& c : readable) {
            if (c == '.') c = localePoint;
        }
        const double back = std::strtod(readable.c_str(), nullptr);
        // Comparing bits rather than values also tells -0 from 0.
        if (std::memcmp(&back, &x, sizeof x) == 0) break;
    }
    return text;
}

}  // namespace

JsonLimits RemoteJsonLimits() noexcept {
    JsonLimits limits;
    limits.maxDepth = 64;
    limits.maxValues = 524288;
    limits.maxArrayElements = 524288;
    limits.maxObjectMembers = 262144;
    limits.maxStringBytes = 1048576;
    limits.maxNumberChars = 1024;
    return limits;
}

std::optional<JsonValue> ParseRemoteJson(std::string_view text) {
    JsonParseResult parsed = ParseJson(text, RemoteJsonLimits());
    if (!parsed.value || parsed.value->AsObject() == nullptr) return std::nullopt;
    return std::move(parsed.value);
}

const JsonValue* FindPresentMember(const JsonValue& object, std::string_view key) noexcept {
    const std::vector<JsonMember>* members = object.AsObject();
    if (members == nullptr) return nullptr;
    const JsonValue* value = JsonValue::FindMember(*members, key);
    if (value == nullptr || value->IsNull()) return nullptr;
    return value;
}

std::optional<std::string> ReadJsonString(const JsonValue& value) {
    const std::string* text = value.AsString();
    if (text == nullptr) return std::nullopt;
    return *text;
}

std::optional<double> ReadJsonNumber(const JsonValue& value) noexcept {
    return JsonNumberOf(&value);
}

std::optional<bool> ReadJsonBool(const JsonValue& value) noexcept {
    const bool* flag = value.AsBool();
    if (flag == nullptr) return std::nullopt;
    return *flag;
}

// Plain digits are converted exactly, which keeps integers above 2^53 intact. Other spellings go
// through a double and must be whole: "1.5e3" gives 1500, "1.5" gives nothing.
std::optional<std::int64_t> ReadJsonInt64(const JsonValue& value) noexcept {
    const std::string* number = value.AsNumber();
    if (number == nullptr || number->empty()) return std::nullopt;
    const std::string_view text = *number;

    const bool negative = text[0] == '-';
    const DigitRun run = ReadDigitRun(text, negative ? 1 : 0);
    const bool digits = run.end > (negative ? 1u : 0u);
    if (run.overflow && run.end == text.size()) return std::nullopt;
    if (!run.overflow && digits && run.end == text.size()) {
        if (negative) {
            // The negative side reaches one further than the positive, so -9223372036854775808 is
            // accepted. The unsigned subtraction wraps to the right bit pattern even for that
            // value, where negating a signed number would overflow.
            if (run.magnitude > std::uint64_t{1} << 63) return std::nullopt;
            return static_cast<std::int64_t>(0 - run.magnitude);
        }
        if (run.magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(run.magnitude);
    }

    const std::optional<double> x = ParseJsonNumber(text);
    // The upper bound is strict because 2^63 does not fit, and the largest int64 would itself
    // round up to 2^63 as a double. -2^63 is exact and allowed.
    if (!x || *x != std::trunc(*x) || *x < -kTwoTo63 || *x >= kTwoTo63) return std::nullopt;
    return static_cast<std::int64_t>(*x);
}

std::optional<std::int32_t> ReadJsonInt32(const JsonValue& value) noexcept {
    const std::optional<std::int64_t> wide = ReadJsonInt64(value);
    if (!wide) return std::nullopt;
    // 3000000000 becomes 2147483647. Clamping applies only to what ReadJsonInt64 could read, so a
    // number beyond 64 bits still gives nothing.
    if (*wide > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (*wide < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(*wide);
}

std::optional<std::uint64_t> ReadJsonUInt64(const JsonValue& value) noexcept {
    const std::string* number = value.AsNumber();
    if (number == nullptr || number->empty()) return std::nullopt;
    const std::string_view text = *number;

    // A minus sign is not a digit, so "-5" ends the run at 0, takes the double path and is refused
    // there as negative.
    const DigitRun run = ReadDigitRun(text, 0);
    if (run.end == text.size()) {
        if (run.overflow) return std::nullopt;
        return run.magnitude;
    }

    const std::optional<double> x = ParseJsonNumber(text);
    if (!x || *x != std::trunc(*x) || *x < 0.0 || *x >= kTwoTo64) return std::nullopt;
    return static_cast<std::uint64_t>(*x);
}

std::optional<std::vector<std::uint8_t>> ReadJsonBase64(const JsonValue& value) {
    const std::string* text = value.AsString();
    if (text == nullptr) return std::nullopt;
    return DecodeBase64(*text);
}

// Meant for array elements: ReadJsonArray passes nulls to its reader, whereas JsonMembers drops a
// null member before any reader sees it. The outer optional reports failure, the inner one a
// missing number.
std::optional<std::optional<double>> ReadJsonNumberOrNull(const JsonValue& value) noexcept {
    if (value.IsNull()) return std::optional<double>{};
    const std::optional<double> x = ReadJsonNumber(value);
    if (!x) return std::nullopt;
    return std::optional<double>{*x};
}

std::optional<std::vector<std::optional<double>>> ReadJsonNumberArray(const JsonValue& value) {
    return ReadJsonArray(value, ReadJsonNumberOrNull);
}

std::optional<MessageType> ParseMessageType(std::string_view word) noexcept {
    return ParseWireWord<MessageType>(kMessageTypeWords, word);
}

std::optional<HandshakeType> ParseHandshakeType(std::string_view word) noexcept {
    return ParseWireWord<HandshakeType>(kHandshakeTypeWords, word);
}

std::optional<RefusalReason> ParseRefusalReason(std::string_view word) noexcept {
    return ParseWireWord<RefusalReason>(kRefusalReasonWords, word);
}

std::optional<MessageType> ReadMessageType(const JsonValue& value) noexcept {
    return ReadJsonWord<ParseMessageType>(value);
}

std::optional<HandshakeType> ReadHandshakeType(const JsonValue& value) noexcept {
    return ReadJsonWord<ParseHandshakeType>(value);
}

namespace {

// The type member "t" of a whole message text, read without decoding the rest.
template <auto Read>
auto PeekTypeMember(std::string_view text) -> decltype(Read(std::declval<const JsonValue&>())) {
    // The whole text is still parsed, so an error anywhere gives nothing, even when "t" itself is
    // readable.
    const std::optional<JsonValue> root = ParseRemoteJson(text);
    if (!root) return std::nullopt;
    const JsonValue* type = FindPresentMember(*root, "t");
    if (type == nullptr) return std::nullopt;
    return Read(*type);
}

}  // namespace

std::optional<MessageType> PeekMessageType(std::string_view text) {
    return PeekTypeMember<ReadMessageType>(text);
}

std::optional<HandshakeType> PeekHandshakeType(std::string_view text) {
    return PeekTypeMember<ReadHandshakeType>(text);
}

std::string_view MessageTypeName(MessageType type) noexcept {
    return WireWordOf(kMessageTypeWords, type);
}

std::string_view HandshakeTypeName(HandshakeType type) noexcept {
    return WireWordOf(kHandshakeTypeWords, type);
}

std::string_view RefusalReasonName(RefusalReason reason) noexcept {
    return WireWordOf(kRefusalReasonWords, reason);
}

JsonWriter MakeRemoteWriter() { return JsonWriter(JsonWriterStyle::compact, true); }

void WriteMessageType(JsonWriter& writer, MessageType type) {
    writer.StringMember("t", MessageTypeName(type));
}

void WriteHandshakeType(JsonWriter& writer, HandshakeType type) {
    writer.StringMember("t", HandshakeTypeName(type));
}

void WriteBase64(JsonWriter& writer, const std::vector<std::uint8_t>& bytes) {
    writer.String(EncodeBase64(bytes));
}

void WriteBytesMember(JsonWriter& writer, std::string_view key,
                      const std::vector<std::uint8_t>& bytes) {
    writer.Key(key);
    WriteBase64(writer, bytes);
}

RemoteJsonWriter::RemoteJsonWriter() : writer(MakeRemoteWriter()) {}

// Numbers must be written through here: the public writer would accept one without updating
// allNumbersFinite. The flag is never set back, so one bad number refuses the whole text.
void RemoteJsonWriter::Number(double x) {
    if (!std::isfinite(x)) {
        allNumbersFinite = false;
        writer.Null();
        return;
    }
    writer.RawNumber(FormatRemoteNumber(x));
}

void RemoteJsonWriter::OptionalNumberMember(std::string_view key, std::optional<double> x) {
    // An empty value leaves out key and all, while WriteNumberArray writes null for one so that
    // later elements keep their positions.
    if (!x) return;
    writer.Key(key);
    Number(*x);
}

void RemoteJsonWriter::WriteNumberArray(const std::vector<std::optional<double>>& values) {
    writer.BeginArray();
    for (const std::optional<double>& value : values) {
        if (value) {
            Number(*value);
        } else {
            writer.Null();
        }
    }
    writer.EndArray();
}

std::optional<std::string> RemoteJsonWriter::Finish() {
    std::string text = writer.Finish();
    if (!allNumbersFinite) {
        // Refused text may hold a key or a token in base64, so it is wiped before it is freed.
        SecureWipe(text.data(), text.size());
        return std::nullopt;
    }
    return text;
}

std::string FormatShortestScientific(double x) {
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    // to_chars without a precision gives the shortest digits that read back exactly; the printf
    // search runs only if it reports an error.
    if (result.ec != std::errc{}) return ShortestByPrintf(x);
    return std::string(buffer, result.ptr);
}

std::string FormatRemoteNumber(double x) {
    if (!std::isfinite(x)) throw std::invalid_argument("a remote JSON number must be finite");
    // Zero is handled first because it lies below the 0.0001 limit and would otherwise come out in
    // exponent form. The sign of -0 is kept.
    if (x == 0.0) return std::signbit(x) ? "-0" : "0";

    const double magnitude = std::fabs(x);
    const std::string scientific = FormatShortestScientific(magnitude);
    const std::size_t marker = scientific.find_first_of("eE");
    std::string digits;
    // Collects the digits without the point, so the layouts below need only digits and exponent:
    // 125 arrives as "1.25e+02" and becomes "125" with exponent 2.
    for (std::size_t i = 0; i < marker && i < scientific.size(); ++i) {
        if (IsDigit(scientific[i])) digits.push_back(scientific[i]);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits.empty()) digits = "0";
    long exponent = 0;
    if (marker != std::string::npos) {
        exponent = std::strtol(scientific.c_str() + marker + 1, nullptr, 10);
    }

    std::string text;
    if (std::signbit(x)) text.push_back('-');
    const auto length = static_cast<long>(digits.size());
    if (magnitude >= 0.0001 && magnitude <= 9007199254740992.0) {
        // Zeros fill the gap after the point: 0.00125 has digits "125" and exponent -3, so two
        // zeros go in front.
        if (exponent < 0) {
            text.append("0.");
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits);
        } else if (exponent + 1 < length) {
            // The point falls inside the digits: 12.5 has digits "125" and exponent 1, so two
            // digits come before it.
            text.append(digits, 0, static_cast<std::size_t>(exponent + 1));
            text.push_back('.');
            text.append(digits, static_cast<std::size_t>(exponent + 1));
        } else {
            // The digits end at or before the units place, so zeros pad them: 1500 has digits "15"
            // and exponent 3, which adds two.
            text.append(digits);
            text.append(static_cast<std::size_t>(exponent + 1 - length), '0');
        }
        return text;
    }
    text.push_back(digits[0]);
    if (digits.size() > 1) {
        text.push_back('.');
        text.append(digits, 1);
    }
    text.append(exponent >= 0 ? "e+" : "e-");
    // Writing the exponent anew drops the zero padding of the scientific form: 0.00005 arrives as
    // "5e-05" and leaves as "5e-5".
    text.append(std::to_string(exponent >= 0 ? exponent : -exponent));
    return text;
}

}  // namespace kavo::core::remote
