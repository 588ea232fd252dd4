/*
 * Ranks process rows by resource use, largest first, with the pid settling ties so that equal
 * figures keep a steady order.
 */
#include "host/linux_client/processes/process_attribution.h"

namespace kavo::host::linux_client {

bool AttributionRowLess(const ProcessAttributionRow& a, const ProcessAttributionRow& b,
                        int series) {
    if (series == 0) {
        if (a.cpu.has_value() != b.cpu.has_value()) return a.cpu.has_value();
        if (a.cpu && *a.cpu != *b.cpu) return *a.cpu > *b.cpu;
    } else {
        if (a.memory.has_value() != b.memory.has_value()) return a.memory.has_value();
        if (a.memory && *a.memory != *b.memory) return *a.memory > *b.memory;
    }
    if (a.key.pid != b.key.pid) return a.key.pid < b.key.pid;
    // Separates two processes that had the same pid one after the other.
    return a.key.startIdentity < b.key.startIdentity;
}

bool ExitedMergeLess(const ProcessAttributionRow& a, const ProcessAttributionRow& b) {
    // An unknown share thus sorts after an idle process at 0.0.
    const double x = a.cpu.value_or(-1.0);
    const double y = b.cpu.value_or(-1.0);
    if (x != y) return x > y;
    return a.key.pid < b.key.pid;
}

}  // namespace kavo::host::linux_client
