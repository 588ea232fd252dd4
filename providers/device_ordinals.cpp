/*
 * Numbers devices across runs by looking each id up in the previous run's map and drawing on a
 * counter that only grows.
 */
#include "providers/device_ordinals.h"

#include <limits>

namespace kavo::providers {

std::map<std::string, std::uint64_t> AssignDeviceOrdinals(DeviceOrdinalRegistry& registry,
                                                          const std::set<std::string>& ids) {
    std::map<std::string, std::uint64_t> assigned;
    for (const std::string& id : ids) {
        const auto known = registry.ordinals.find(id);
        std::uint64_t ordinal = 0;
        if (known != registry.ordinals.end()) {
            ordinal = known->second;
        } else {
            if (registry.lastOrdinal != std::numeric_limits<std::uint64_t>::max()) {
                ++registry.lastOrdinal;
            }
            ordinal = registry.lastOrdinal;
        }
        assigned.emplace_hint(assigned.end(), id, ordinal);
    }
    // The counter survives this replacement: after a=1, b=2, a run with a and c gives c=3, and b
    // returning later gets 4.
    registry.ordinals = assigned;
    return assigned;
}

}  // namespace kavo::providers
