/*
 * Checks UTF-8 by narrowing the range of the second byte according to the lead byte, and encodes
 * code points by splitting them into six-bit groups.
 */
#include "core/json/utf8.h"

namespace kavo::core {

namespace {

bool IsContinuation(unsigned char byte) noexcept { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

Utf8SequenceCheck CheckUtf8Sequence(std::string_view text, std::size_t position) noexcept {
    // Reads without a bounds check, so `position` must be less than the size of `text`.
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) return {1, true};
    // Stray continuation bytes, C0 and C1, which could only begin overlong forms, and leads that
    // would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return {1, false};
    if (text.size() - position < 2) return {1, false};

    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead <= 0xDF) {
        length = 2;
    } else if (lead <= 0xEF) {
        length = 3;
        // E0 with a lower second byte would be overlong, and ED with a higher one would encode a
        // surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    const auto second = static_cast<unsigned char>(text[position + 1]);
    // Length 1 lets the caller examine the second byte afresh as a possible start.
    if (second < low || second > high) return {1, false};
    for (std::size_t accepted = 2; accepted < length; ++accepted) {
        if (position + accepted >= text.size() ||
            !IsContinuation(static_cast<unsigned char>(text[position + accepted]))) {
            // For E2 82 41 this gives 2, so the letter A survives.
            return {accepted, false};
        }
    }
    return {length, true};
}

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace kavo::core
