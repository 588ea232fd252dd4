/*
 * Turns the text of /proc/net/dev into one record per interface, skipping lines it cannot use and
 * failing when `out` would outgrow the interface cap.
 */
#include "providers/network/net_dev_counters.h"

#include <array>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::size_t kMostInterfaces = 65536;
constexpr std::size_t kCounterFields = 16;

}  // namespace

CollectorOutcome ParseNetDevCounters(std::string_view text, std::vector<NetDevCounters>& out) {
    std::string_view rest = text, line;
    while (NextLine(rest, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = TrimAsciiWhitespace(line.substr(0, colon));
        std::array<std::string_view, kCounterFields> fields;
        NetDevCounters counters;
        // The 16 columns are eight receive counters followed by eight transmit counters, each
        // group led by its bytes: hence fields 0 and 8.
        if (name.empty() || SplitLeadingWords(line.substr(colon + 1), fields) != kCounterFields ||
            !ParseTrimmedUInt64(fields[0], &counters.receivedBytes) ||
            !ParseTrimmedUInt64(fields[8], &counters.sentBytes) || name == "lo") {
            continue;
        }
        // `out` may hold exactly 65,536 entries; the next usable interface fails the parse and
        // leaves those already stored.
        if (out.size() >= kMostInterfaces) {
            return CollectorOutcome{false, false, kOverCapError,
                                    "Network-interface count exceeded safety limit"};
        }
        counters.name.assign(name);
        out.push_back(std::move(counters));
    }
    return CollectorOutcome{true, false, 0, {}};
}

}  // namespace kavo::providers
