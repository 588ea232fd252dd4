/*
 * Builds an id from a text in one pass, which fills the readable slug and the hash side by side.
 */
#include "providers/sensors/stable_slug_id.h"

#include <cstdint>

namespace kavo::providers {

// "CPU Fan #1" becomes "cpu-fan-1-" plus 16 hex digits. "cpu fan 1" has the same readable part but
// another hash, since case and punctuation are hashed before they are folded.
std::string StableSlugId(std::string_view text) {
    std::string slug;
    slug.reserve(text.size() + 17);
    bool lastWasDash = false;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        hash = (hash ^ byte) * 0x100000001b3ULL;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            slug.push_back(c);
            lastWasDash = false;
        } else if (c >= 'A' && c <= 'Z') {
            slug.push_back(static_cast<char>(c - 'A' + 'a'));
            lastWasDash = false;
        } else if (!slug.empty() && !lastWasDash) {
            slug.push_back('-');
            lastWasDash = true;
        }
    }
    if (!slug.empty() && slug.back() == '-') {
        slug.pop_back();
    }
    if (slug.empty()) {
        slug = "unknown";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    slug.push_back('-');
    // Writes the highest digit first and keeps leading zeros, so the suffix has a fixed width.
    for (int shift = 60; shift >= 0; shift -= 4) {
        slug.push_back(kHex[(hash >> shift) & 0xF]);
    }
    return slug;
}

}  // namespace kavo::providers
