#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavo::core::remote {

// Turns arbitrary bytes from a peer or a sensor into a short single-line UTF-8 label: broken
// sequences become U+FFFD, whitespace runs one space, control and format characters vanish,
// and at most 64 user-perceived characters stay (combining marks and the second half of a
// flag ride along uncounted). Absent when nothing displayable remains.
std::optional<std::string> NormalizeDisplayText(std::string_view bytes);
// The label, or an empty text when nothing displayable remains.
std::string DisplayTextOrEmpty(std::string_view bytes);

}  // namespace kavo::core::remote
