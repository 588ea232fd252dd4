#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "core/model/system_record.h"
#include "providers/collector_outcome.h"
#include "providers/device_ordinals.h"
#include "providers/network/interface_sysfs.h"
#include "providers/network/primary_route.h"
#include "providers/network/wifi_link_cache.h"
#include "providers/os/interface_addresses.h"

namespace kavo::providers {

// Running byte totals of one interface that survive counter resets.
struct InterfaceTotals {
    std::uint32_t ifindex = 0;  // as last seen; a change means the kernel made a new interface
    std::uint64_t lastReceived = 0;
    std::uint64_t lastSent = 0;
    std::uint64_t totalReceived = 0;
    std::uint64_t totalSent = 0;
};

// Raw {received, sent} counters by device id.
using NetworkCounterMap = std::map<std::string, std::pair<std::uint64_t, std::uint64_t>>;

// What the network collector keeps between passes.
struct NetworkCollectorState {
    NetworkCounterMap previousCounters;                      // emptied by a baseline reset
    std::map<std::string, InterfaceTotals> interfaceTotals;  // kept across resets
    DeviceOrdinalRegistry registry;
    InterfaceSysfsFiles sysfsFiles;  // kept across resets: open files, not baselines
};

using InterfaceAddressMap = std::map<std::string, InterfaceAddressTexts>;

// Where the network collector reads from; the program passes the running system's.
struct NetworkSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path sysRoot = "/sys";
    PrimaryRouteProbe routeProbe;                    // empty: ProbePrimaryRouteInterface
    std::function<InterfaceAddressMap()> addresses;  // empty: CollectInterfaceAddresses
    // Refreshed once per pass with the wireless interfaces; null: Wi-Fi figures not read.
    WifiLinkCache* wifiLinks = nullptr;
};

// One interface's totals and rates of this run, handed to BuildNetworkDevice beside its record.
struct InterfaceRates {
    std::uint64_t totalReceived = 0;
    std::uint64_t totalSent = 0;
    core::ObservedValue<double> receiveRate;
    core::ObservedValue<double> sendRate;
};

core::DeviceSnapshot BuildNetworkDevice(const InterfaceRecord& record, const InterfaceRates& rates,
                                        std::uint64_t discriminator,
                                        const InterfaceAddressMap& addresses,
                                        const std::string& primaryRouteInterface,
                                        const WifiLinkReading* wifiLink,
                                        const core::ValueProvenance& provenance);
// The same, reading the interface's attributes through its kept files when `kept` is given.
core::DeviceSnapshot BuildNetworkDevice(
    const InterfaceRecord& record, const InterfaceRates& rates, std::uint64_t discriminator,
    const InterfaceAddressMap& addresses, const std::string& primaryRouteInterface,
    const WifiLinkReading* wifiLink, const core::ValueProvenance& provenance, KeptInterface* kept);

// Appends one device per interface except "lo" and writes the machine's receive and send
// rates. Virtual interfaces (bridges, veths, VLANs, tunnels) stay out of the machine's rates
// whenever a physical interface exists, so traffic is not counted twice.
CollectorOutcome CollectNetworkInterfaces(std::vector<core::DeviceSnapshot>& devices,
                                          NetworkCollectorState& state, core::SystemRecord& system,
                                          const core::SampleRequest& request,
                                          std::uint64_t collectedAtNs,
                                          const NetworkSources& sources);

}  // namespace kavo::providers
