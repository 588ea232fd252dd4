#pragma once

#include <string_view>

namespace kavo::core {

// The order of every sorted text key of the snapshot model: unsigned bytes from the first
// on, a proper prefix before the longer text.
inline bool ByteStringLess(std::string_view a, std::string_view b) noexcept {
    // char_traits<char> compares as unsigned char, so this is memcmp order with the prefix first.
    return a.compare(b) < 0;
}

}  // namespace kavo::core
