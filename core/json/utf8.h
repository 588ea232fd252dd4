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

// Appends the standard one- to four-byte form of a Unicode scalar value.
void AppendUtf8(std::string& out, std::uint32_t codePoint);

}  // namespace kavo::core
