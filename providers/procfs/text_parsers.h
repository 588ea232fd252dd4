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

// Every maximal run of non-white-space bytes, as views into the caller's text.
std::vector<std::string_view> SplitWhitespace(std::string_view text);

// The leading words of `text` into `words` as views, without allocating; returns how many were
// found, at most words.size().
std::size_t SplitLeadingWords(std::string_view text, std::span<std::string_view> words) noexcept;

// Strict decimal parsers: surrounding white space is allowed, nothing else is. The out value
// is written only on success.
bool ParseTrimmedUInt64(std::string_view text, std::uint64_t* out) noexcept;
bool ParseTrimmedUInt32(std::string_view text, std::uint32_t* out) noexcept;
bool ParseTrimmedInt64(std::string_view text, std::int64_t* out) noexcept;

// Decimal digits only, no white space or sign; empty when the text is not a number that
// fits 32 bits.
std::optional<std::uint32_t> ParseDecimalDigitsU32(std::string_view digits) noexcept;

struct ParsedUnsigned {
    std::uint64_t value = 0;
    bool ok = false;
};

// The first word of the text as an unsigned decimal ("123 kB" gives 123).
ParsedUnsigned ParseTrimmedUnsigned(std::string_view text) noexcept;

}  // namespace kavo::providers
