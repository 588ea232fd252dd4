#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::core {

struct Utf8SequenceCheck {
    std::size_t length = 1;
    bool valid = false;
};

// Judges the UTF-8 sequence that starts at `position` against the well-formed byte
// sequences of Unicode (no overlong forms, no surrogates, nothing above U+10FFFF). An
// invalid sequence reports the length of its maximal invalid part, so that a caller
// replacing it by one U+FFFD follows the Unicode recommendation.
Utf8SequenceCheck CheckUtf8Sequence(std::string_view text, std::size_t position) noexcept;

// Bytes from hardware or a peer (an SSID, a disk serial) made into valid UTF-8 text that
// reads the same after a round trip through any of our files: well-formed sequences stay,
// each byte 0x00..0x1F or 0x7F and each maximal invalid part becomes one U+FFFD.
std::string SanitizeUtf8Text(std::string_view bytes);

// Appends the standard one- to four-byte form of a Unicode scalar value.
void AppendUtf8(std::string& out, std::uint32_t codePoint);

}  // namespace kavo::core
