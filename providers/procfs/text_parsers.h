#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::providers {

// White space here is exactly the six bytes C's isspace accepts: space, \t, \n, \v, \f, \r.
constexpr bool IsAsciiWhitespace(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when `text` begins with `prefix`, byte for byte.
constexpr bool StartsWith(std::string_view text, const char* prefix) noexcept {
    return text.starts_with(prefix);
}

// A view into the same characters without white space at either end.
std::string_view TrimAsciiWhitespace(std::string_view text) noexcept;

// Takes the next line (without its '\n') off the front of `rest`; false once `rest` is empty.
// A last line without a newline counts; a trailing newline adds no empty line.
//     std::string_view rest = text, line;
//     while (NextLine(rest, line)) { ... }
inline bool NextLine(std::string_view& rest, std::string_view& line) noexcept {
    if (rest.empty()) {
        return false;
    }
    const std::size_t feed = rest.find('\n');
    line = rest.substr(0, feed);
    rest = feed == std::string_view::npos ? std::string_view{} : rest.substr(feed + 1);
    return true;
}

// Takes the next run of non-white-space bytes off the front of `rest`; false once only white
// space is left. Splits without allocating, for the per-process hot path.
inline bool NextWord(std::string_view& rest, std::string_view& word) noexcept {
    std::size_t i = 0;
    while (i < rest.size() && IsAsciiWhitespace(rest[i])) {
        ++i;
    }
    const std::size_t start = i;
    while (i < rest.size() && !IsAsciiWhitespace(rest[i])) {
        ++i;
    }
    if (i == start) {
        rest = {};
        return false;
    }
    word = rest.substr(start, i - start);
    rest.remove_prefix(i);
    return true;
}

// Calls `visit(key, value)` for every line holding `separator`, key and value trimmed.
template <typename Visit>
void ForEachKeyedLine(std::string_view text, char separator, Visit&& visit) {
    std::string_view line;
    while (NextLine(text, line)) {
        const std::size_t cut = line.find(separator);
        if (cut != std::string_view::npos) {
            visit(TrimAsciiWhitespace(line.substr(0, cut)),
                  TrimAsciiWhitespace(line.substr(cut + 1)));
        }
    }
}

// Every maximal run of non-white-space bytes, as views into the caller's text.
std::vector<std::string_view> SplitWhitespace(std::string_view text);

// The leading words of `text` into `words` as views, without allocating; returns how many were
// found, at most words.size().
std::size_t SplitLeadingWords(std::string_view text, std::span<std::string_view> words) noexcept;

// Every number parser here answers the same way: true and `*out` written on success, false
// and `*out` untouched otherwise.

// Strict decimal parsers: surrounding white space is allowed, nothing else is.
bool ParseTrimmedUInt64(std::string_view text, std::uint64_t* out) noexcept;
bool ParseTrimmedUInt32(std::string_view text, std::uint32_t* out) noexcept;
bool ParseTrimmedInt64(std::string_view text, std::int64_t* out) noexcept;

// Decimal digits only, no white space or sign, fitting 32 bits.
bool ParseDecimalDigitsUInt32(std::string_view digits, std::uint32_t* out) noexcept;

// The first word of the text as an unsigned decimal ("123 kB" gives 123).
bool ParseFirstWordUInt64(std::string_view text, std::uint64_t* out) noexcept;

// Digits with at most one inner point ("2400.000", "17"); no sign, exponent, white space or
// locale.
bool ParseDecimalText(std::string_view text, double* out) noexcept;

}  // namespace kavo::providers
