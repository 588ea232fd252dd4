/*
 * Compares, folds and escapes text byte by byte, with no use of the locale. The comparisons fold
 * both sides through AsciiLower, so bytes outside the ASCII letters must match exactly.
 */
#include "core/text/ascii.h"

namespace kavo::core {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = AsciiLower(c);
    return lower;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    // Equal lengths let one index serve both views.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix) noexcept {
    // The size test comes first because the subtraction would wrap for a text shorter than the
    // suffix. An empty suffix matches any text.
    return text.size() >= suffix.size() &&
           EqualsIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string EscapeBytesAsHex(std::string_view text, std::string_view alsoPlain, char marker,
                             HexDigitCase digitCase) {
    const char* digits = digitCase == HexDigitCase::upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and give a wrong index into
        // the digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') ||
                           alsoPlain.find(c) != std::string_view::npos;
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back(marker);
            // High half first: with marker '%' and upper case, '/' (0x2F) becomes %2F.
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace kavo::core
