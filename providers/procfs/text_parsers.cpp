/*
 * Cuts text into words and turns decimal digits into numbers. The word functions return views into
 * the caller's characters, so that text must outlive them. The number parsers strip what they
 * allow around the digits and rely on ParseDigits, which checks each character and the range; the
 * caller's output is written only after every check has passed.
 */
#include "providers/procfs/text_parsers.h"

#include <limits>

namespace kavo::providers {

namespace {

// Digits only, no sign; false on an empty run or overflow past `limit`.
bool ParseDigits(std::string_view digits, std::uint64_t limit, std::uint64_t* out) noexcept {
    if (digits.empty()) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so value * 10 + digit never passes the limit or wraps. With
        // limit 255 and value 25, digit 5 gives 250 / 10 = 25 and passes, while digit 6 gives 249
        // / 10 = 24 and fails. The limit must be at least 9, or the subtraction could wrap.
        if (value > (limit - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    *out = value;
    return true;
}

// `out` is left untouched unless the digits fit in T.
template <typename T>
bool ParseUnsigned(std::string_view digits, T* out) noexcept {
    std::uint64_t value = 0;
    if (!ParseDigits(digits, std::numeric_limits<T>::max(), &value)) {
        return false;
    }
    *out = static_cast<T>(value);
    return true;
}

}  // namespace

std::string_view TrimAsciiWhitespace(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size() && IsAsciiWhitespace(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && IsAsciiWhitespace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> SplitWhitespace(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::string_view word;
    // NextWord eats the front of `text`, which is this function's own copy of the view.
    while (NextWord(text, word)) {
        tokens.push_back(word);
    }
    return tokens;
}

std::size_t SplitLeadingWords(std::string_view text, std::span<std::string_view> words) noexcept {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size() && count < words.size()) {
        while (i < text.size() && IsAsciiWhitespace(text[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && !IsAsciiWhitespace(text[i])) {
            ++i;
        }
        // Trailing white space leaves an empty run here, which is not a word.
        if (i > start) {
            words[count++] = text.substr(start, i - start);
        }
    }
    return count;
}

bool ParseTrimmedUInt64(std::string_view text, std::uint64_t* out) noexcept {
    return ParseUnsigned(TrimAsciiWhitespace(text), out);
}

bool ParseTrimmedUInt32(std::string_view text, std::uint32_t* out) noexcept {
    return ParseUnsigned(TrimAsciiWhitespace(text), out);
}

bool ParseDecimalDigitsUInt32(std::string_view digits, std::uint32_t* out) noexcept {
    return ParseUnsigned(digits, out);
}

bool ParseTrimmedInt64(std::string_view text, std::int64_t* out) noexcept {
    std::string_view trimmed = TrimAsciiWhitespace(text);
    // Only one leading minus is taken; "-" alone, "+5" and "- 5" all fail in ParseDigits.
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    if (negative) {
        trimmed.remove_prefix(1);
    }
    constexpr auto kMaxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t magnitude = 0;
    // The negative range reaches one further: 9223372036854775808 is accepted after a minus and
    // refused without one.
    if (!ParseDigits(trimmed, negative ? kMaxPositive + 1 : kMaxPositive, &magnitude)) {
        return false;
    }
    if (negative) {
        // Negating in unsigned arithmetic reaches INT64_MIN without signed overflow.
        *out = static_cast<std::int64_t>(0 - magnitude);
    } else {
        *out = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool ParseFirstWordUInt64(std::string_view text, std::uint64_t* out) noexcept {
    std::string_view trimmed = TrimAsciiWhitespace(text);
    const std::size_t cut = trimmed.find_first_of(" \t\r\n");
    if (cut != std::string_view::npos) {
        trimmed = trimmed.substr(0, cut);
    }
    return ParseTrimmedUInt64(trimmed, out);
}

bool ParseDecimalText(std::string_view text, double* out) noexcept {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Refuses "5."; ".5" fails later, as ParseDigits refuses the empty whole part. A second point
    // is caught by the digit check on the fraction.
    if (point != std::string_view::npos && fraction.empty()) return false;
    for (char c : fraction) {
        if (c < '0' || c > '9') return false;
    }
    std::uint64_t integer = 0;
    if (!ParseDigits(whole, std::numeric_limits<std::uint64_t>::max(), &integer)) return false;
    long double value = static_cast<long double>(integer);
    long double scale = 1.0L;
    for (char c : fraction) {
        // Each digit weighs a tenth of the one before: "2.25" adds 2 * 0.1 and then 5 * 0.01 to 2.
        scale /= 10.0L;
        value += static_cast<long double>(c - '0') * scale;
    }
    *out = static_cast<double>(value);
    return true;
}

}  // namespace kavo::providers
