/*
 * Formats a number with std::to_chars, which ignores the locale, and appends a separator and a
 * tail in the same stack buffer before converting it to a QString. Both public functions differ
 * only in the separator: 3.14159 with two decimals and "GB" gives "3.14 GB" or "3.14GB".
 */
#include "host/linux_client/format/number_text.h"

#include <charconv>
#include <cstring>

namespace kavo::host::linux_client {
namespace {

QString Compose(double value, int decimals, const char* separator, const char* tail) {
    char buffer[64] = {};
    char* const end = buffer + sizeof buffer - 1;
    auto result = std::to_chars(buffer, end, value, std::chars_format::fixed, decimals);
    // Only absurd magnitudes have more digits than the buffer holds.
    if (result.ec != std::errc()) result = std::to_chars(buffer, end, value);
    char* out = result.ptr;
    for (const char* part : {separator, tail}) {
        const std::size_t length = std::strlen(part);
        // A part that does not fit is left out whole, along with what follows, so no UTF-8
        // sequence is cut.
        if (std::size_t(end - out) < length) break;
        std::memcpy(out, part, length);
        out += length;
    }
    return QString::fromUtf8(buffer, out - buffer);
}

}  // namespace

QString NumberAndUnit(double value, int decimals, const char* unit) {
    return Compose(value, decimals, " ", unit);
}

QString NumberWithSuffix(double value, int decimals, const char* suffix) {
    return Compose(value, decimals, "", suffix);
}

}  // namespace kavo::host::linux_client
