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
        if (value > (limit - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    *out = value;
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
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsAsciiWhitespace(text[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && !IsAsciiWhitespace(text[i])) {
            ++i;
        }
        if (i > start) {
            tokens.push_back(text.substr(start, i - start));
        }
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
        if (i > start) {
            words[count++] = text.substr(start, i - start);
        }
    }
    return count;
}

bool ParseTrimmedUInt64(std::string_view text, std::uint64_t* out) noexcept {
    std::uint64_t value = 0;
    if (!ParseDigits(TrimAsciiWhitespace(text), std::numeric_limits<std::uint64_t>::max(),
                     &value)) {
        return false;
    }
    *out = value;
    return true;
}

bool ParseTrimmedUInt32(std::string_view text, std::uint32_t* out) noexcept {
    std::uint64_t value = 0;
    if (!ParseDigits(TrimAsciiWhitespace(text), std::numeric_limits<std::uint32_t>::max(),
                     &value)) {
        return false;
    }
    *out = static_cast<std::uint32_t>(value);
    return true;
}

std::optional<std::uint32_t> ParseDecimalDigitsU32(std::string_view digits) noexcept {
    std::uint64_t value = 0;
    if (!ParseDigits(digits, std::numeric_limits<std::uint32_t>::max(), &value)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

bool ParseTrimmedInt64(std::string_view text, std::int64_t* out) noexcept {
    std::string_view trimmed = TrimAsciiWhitespace(text);
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    if (negative) {
        trimmed.remove_prefix(1);
    }
    constexpr auto kMaxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t magnitude = 0;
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

ParsedUnsigned ParseTrimmedUnsigned(std::string_view text) noexcept {
    std::string_view trimmed = TrimAsciiWhitespace(text);
    const std::size_t cut = trimmed.find_first_of(" \t\r\n");
    if (cut != std::string_view::npos) {
        trimmed = trimmed.substr(0, cut);
    }
    ParsedUnsigned result;
    result.ok = ParseTrimmedUInt64(trimmed, &result.value);
    return result;
}

}  // namespace kavo::providers
