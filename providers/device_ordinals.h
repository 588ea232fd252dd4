#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace kavo::providers {

// Discriminators of the device ids seen in a collector's previous run. One per collector that
// names devices (disks, network interfaces); kept for the program's life, never reset.
struct DeviceOrdinalRegistry {
    std::map<std::string, std::uint64_t> ordinals;
    std::uint64_t lastOrdinal = 0;  // the first device ever seen gets 1
};

// The discriminator of each id of this run: an id of the previous run keeps its number, a new
// one takes the next (in byte order of the ids, held at 2^64-1). Ids absent from this run are
// forgotten, so a device that comes back is a new device.
std::map<std::string, std::uint64_t> AssignDeviceOrdinals(DeviceOrdinalRegistry& registry,
                                                          const std::set<std::string>& ids);

}  // namespace kavo::providers
