#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "providers/network/net_dev_counters.h"

namespace kavo::providers {

// One interface of this run: its counters and what sysfs says about it.
struct InterfaceRecord : NetDevCounters {
    // "linux-net:" + ifindex (the name when unreadable) + ":" + hardware address.
    std::string deviceId;
    std::string hardwareAddress;  // trimmed text of the address file; empty when unreadable
    std::filesystem::path sysfsDirectory;
    std::uint32_t ifindex = 0;  // 0 when unreadable
    bool hasDevice = false;     // backed by hardware (or a paravirtual device)
    bool hasLowerLink = false;  // stacked on another interface: VLAN, bond
    bool isWireless = false;
};

// The record of `counters` from sysRoot/class/net/<name>. Never fails: unreadable attributes
// leave their defaults.
InterfaceRecord ReadInterfaceSysfs(const NetDevCounters& counters,
                                   const std::filesystem::path& sysRoot);

}  // namespace kavo::providers
