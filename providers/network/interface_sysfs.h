#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "providers/kept_file.h"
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

// What one interface keeps between runs: its attribute files stay open and are read again
// from offset 0, and what cannot change while it keeps its ifindex (whether a device backs it,
// whether it is wireless) is read again only when the ifindex changes.
struct KeptInterface {
    std::string name;
    std::string directory;
    std::string ifindexText;
    bool identityRead = false;
    bool hasDevice = false;
    bool isWireless = false;
    bool listed = false;
    KeptFd ifindex;
    KeptFd address;
    KeptFd speed;
    KeptFd mtu;
    KeptFd operstate;
    KeptDirectory listing;
    std::string path;
    std::vector<char> buffer;

    // The attribute's trimmed text (cap 64 KiB), or its unsigned number (cap 4096), read
    // through the kept file; empty or none when unreadable.
    std::string_view ReadTrimmedText(KeptFd& file, const char* name);
    std::optional<std::uint64_t> ReadUnsigned(KeptFd& file, const char* name);
};

// The kept interfaces of the last run; one that is not listed in a run is dropped.
struct InterfaceSysfsFiles {
    std::string sysRoot;
    std::vector<std::unique_ptr<KeptInterface>> interfaces;

    // Marks every kept interface unlisted; another root drops them all.
    void StartRun(const std::filesystem::path& root);
    // The kept interface of `name`, added when new, marked listed.
    KeptInterface& Find(std::string_view name);
    void EndRun();
};

// As above, through the kept files of `kept`; the record's values are the same.
InterfaceRecord ReadInterfaceSysfs(const NetDevCounters& counters, KeptInterface& kept);

}  // namespace kavo::providers
