/*
 * Expands a list such as "0-3,8" into sorted CPU numbers without duplicates. Each piece between
 * commas is a number or a range whose end is not below its start, and one bad piece rejects the
 * whole list, as does empty text.
 */
#include "providers/sensors/cpu_list.h"

#include <algorithm>

#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

constexpr std::uint64_t kMaxCpuListEntries = 65536;

}  // namespace

std::optional<std::vector<std::uint32_t>> ParseCpuList(std::string_view text) {
    text = TrimAsciiWhitespace(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // Drops one trailing comma; a second one leaves an empty piece, which is refused.
    if (text.back() == ',') {
        text.remove_suffix(1);
    }
    std::vector<std::uint32_t> cpus;
    std::uint64_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view piece = TrimAsciiWhitespace(text.substr(start, end - start));
        if (piece.empty()) {
            return std::nullopt;
        }
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        if (const auto dash = piece.find('-'); dash == std::string_view::npos) {
            if (!ParseDecimalDigitsUInt32(piece, &first)) {
                return std::nullopt;
            }
            last = first;
        } else {
            if (!ParseDecimalDigitsUInt32(piece.substr(0, dash), &first) ||
                !ParseDecimalDigitsUInt32(piece.substr(dash + 1), &last) || first > last) {
                return std::nullopt;
            }
        }
        // In 32 bits the span of 0-4294967295 would wrap to 0. The limit is tested before the
        // loop, so an oversized range is refused before it is expanded. Overlaps count twice:
        // "0-3,2-5" counts 8 and yields 6 CPUs.
        const std::uint64_t span = static_cast<std::uint64_t>(last) - first + 1;
        if (count + span > kMaxCpuListEntries) {
            return std::nullopt;
        }
        count += span;
        // The 64-bit counter can step past a `last` of 4294967295, which a 32-bit one never could.
        for (std::uint64_t cpu = first; cpu <= last; ++cpu) {
            cpus.push_back(static_cast<std::uint32_t>(cpu));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    std::sort(cpus.begin(), cpus.end());
    cpus.erase(std::unique(cpus.begin(), cpus.end()), cpus.end());
    return cpus;
}

}  // namespace kavo::providers
