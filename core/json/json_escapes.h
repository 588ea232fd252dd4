#pragma once

#include <array>

namespace kavo::core {

// The two-character escapes of JSON strings, as the letter after the backslash and the byte it
// stands for. The reader accepts all of them; the writer uses them for every byte listed except
// "/", which it escapes only on request.
struct JsonShortEscape {
    char letter;
    char byte;
};

inline constexpr std::array<JsonShortEscape, 8> kJsonShortEscapes = {{
    {'"', '"'},
    {'\\', '\\'},
    {'/', '/'},
    {'b', '\b'},
    {'f', '\f'},
    {'n', '\n'},
    {'r', '\r'},
    {'t', '\t'},
}};

}  // namespace kavo::core
