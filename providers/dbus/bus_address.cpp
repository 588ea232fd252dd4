/*
 * Finds the socket path in a D-Bus server address. The outer loop takes the entries between
 * semicolons, the inner one the pairs between commas, and the first path value under the unix
 * transport is unescaped and decides the result.
 */
#include "providers/dbus/bus_address.h"

namespace kavo::providers {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value with its %XX escapes undone; none for a broken escape or a NUL.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text.push_back(value[i]);
            continue;
        }
        // An escape needs two characters after the percent sign: "%41" has them and becomes "A",
        // while "%4" ends too early and is refused.
        if (i + 2 >= value.size()) return std::nullopt;
        const int high = HexValue(value[i + 1]);
        const int low = HexValue(value[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        text.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return text;
}

}  // namespace

std::optional<std::string> UnixSocketPathOfBusAddress(std::string_view address) {
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view()
                                                      : address.substr(semicolon + 1);
        if (!entry.starts_with("unix:")) continue;
        entry.remove_prefix(5);
        while (!entry.empty()) {
            const std::size_t comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
            if (!pair.starts_with("path=")) continue;
            std::optional<std::string> path = Unescaped(pair.substr(5));
            // A broken or empty path ends the whole search; later entries are not tried as a
            // substitute.
            if (!path || path->empty()) return std::nullopt;
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace kavo::providers
