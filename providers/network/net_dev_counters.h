#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "providers/collector_outcome.h"

namespace kavo::providers {

// The byte counters of one interface in /proc/net/dev.
struct NetDevCounters {
    std::string name;
    std::uint64_t receivedBytes = 0;
    std::uint64_t sentBytes = 0;
};

// Every interface line of a /proc/net/dev text except "lo", in file order. Header lines and
// lines with fewer than 16 counters or unparsable byte counters are passed over; more than
// 65,536 interfaces fail with error 75.
CollectorOutcome ParseNetDevCounters(std::string_view text, std::vector<NetDevCounters>& out);

}  // namespace kavo::providers
