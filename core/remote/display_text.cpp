/*
 * Cleans a byte string into a short label in three steps. It first decodes the bytes into code
 * points, replacing broken ones, folding whitespace and dropping unwanted characters. It then
 * counts the characters a reader would see to find where to cut, and finally encodes the part that
 * stays. Working on code points means that a cut never splits a UTF-8 sequence.
 */
#include "core/remote/display_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/json/utf8.h"

namespace kavo::core::remote {
namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Looked up before kRemoved. Tab, line feed, U+0085 and U+200B are in both tables, and this order
// turns them into a space instead of joining the words around them.
constexpr CodePointRange kWhitespace[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200B}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// Control and format characters, which would let a name reorder or hide text on the phone.
constexpr CodePointRange kRemoved[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

// Combining marks, variation selectors and skin-tone modifiers belong to the character
// before them and do not count towards the length limit.
constexpr CodePointRange kNonCounting[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF},
    {0x302A, 0x302F},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
    {0xE0100, 0xE01EF},
};

// Limits counted characters, not bytes or code points, so the result can be longer than 64 of
// either.
constexpr std::size_t kMaxCharacters = 64;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSpace = 0x20;

template <std::size_t N>
bool InRanges(const CodePointRange (&ranges)[N], char32_t c) noexcept {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const CodePointRange& r) { return c >= r.first && c <= r.last; });
}

bool IsRegionalIndicator(char32_t c) noexcept { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Does no checks of its own: the caller must have had this position and length confirmed by
// CheckUtf8Sequence. For E2 82 AC the parts are 0x2000, 0x80 and 0x2C, which together give U+20AC.
char32_t DecodeValidSequence(std::string_view text, std::size_t position, std::size_t length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[position + k]); };
    switch (length) {
        case 1:
            return byte(0);
        case 2:
            return (char32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3:
            return (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 |
                   (byte(2) & 0x3F);
        default:
            return (char32_t{byte(0)} & 0x07) << 18 | (char32_t{byte(1)} & 0x3F) << 12 |
                   (char32_t{byte(2)} & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

std::size_t Utf8Length(char32_t c) noexcept {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

}  // namespace

std::optional<std::string> NormalizeDisplayText(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;

    std::vector<char32_t> kept;
    // Each code point takes up at least one byte, so the byte count is enough room.
    kept.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size();) {
        // Only the lead byte of a broken sequence is consumed, so each byte that cannot start
        // a valid sequence becomes a U+FFFD of its own.
        const Utf8SequenceCheck check = CheckUtf8Sequence(bytes, position);
        char32_t c = kReplacement;
        if (check.valid) {
            c = DecodeValidSequence(bytes, position, check.length);
            position += check.length;
        } else {
            ++position;
        }
        if (InRanges(kWhitespace, c)) {
            // Leading whitespace is skipped and a run adds one space. Removed characters are not
            // stored, so a run with one in its middle still gives a single space.
            if (!kept.empty() && kept.back() != kSpace) kept.push_back(kSpace);
        } else if (!InRanges(kRemoved, c)) {
            kept.push_back(c);
        }
    }
    // Runs are already folded, so there is at most one space to take off.
    if (!kept.empty() && kept.back() == kSpace) kept.pop_back();
    if (kept.empty()) return std::nullopt;

    std::size_t counted = 0;
    bool flagHalfOpen = false;
    std::size_t end = kept.size();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char32_t c = kept[i];
        // Tested before the limit, so a flag that is the 64th character keeps its second half.
        if (IsRegionalIndicator(c) && flagHalfOpen) {
            flagHalfOpen = false;
            continue;
        }
        // A mark in first place has no character before it, so it is counted like any other.
        if (i > 0 && InRanges(kNonCounting, c)) continue;
        // Reached only by a character that would be counted, so marks after the 64th character are
        // still kept. With 65 plain letters the cut falls at index 64.
        if (counted == kMaxCharacters) {
            end = i;
            break;
        }
        ++counted;
        flagHalfOpen = IsRegionalIndicator(c);
    }

    std::size_t outputBytes = 0;
    // Adds up the exact encoded size so that the text is allocated once.
    for (std::size_t i = 0; i < end; ++i) outputBytes += Utf8Length(kept[i]);
    std::string text;
    text.reserve(outputBytes);
    for (std::size_t i = 0; i < end; ++i) AppendUtf8(text, kept[i]);
    return text;
}

std::string DisplayTextOrEmpty(std::string_view bytes) {
    return NormalizeDisplayText(bytes).value_or(std::string{});
}

}  // namespace kavo::core::remote
