#pragma once

#include <string>
#include <string_view>

namespace kavo::core {

// Character rules for words read from files, the bus and the network. Only ASCII letters
// fold, so UTF-8 bytes and every other byte stay as they are, whatever the locale.
constexpr char AsciiLower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The value of a hexadecimal digit in either case, or -1 for any other byte.
constexpr int HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = AsciiLower(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

constexpr bool IsHexDigit(char c) noexcept { return HexDigitValue(c) >= 0; }

std::string ToLowerAscii(std::string_view text);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix) noexcept;

enum class HexDigitCase { lower, upper };

// Keeps ASCII letters, digits and the bytes of `alsoPlain`; every other byte becomes `marker`
// followed by its two hexadecimal digits, as percent-encoding and D-Bus object paths escape.
std::string EscapeBytesAsHex(std::string_view text, std::string_view alsoPlain, char marker,
                             HexDigitCase digitCase);

}  // namespace kavo::core
