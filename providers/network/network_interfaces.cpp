/*
 * Collects one device snapshot per network interface together with the machine's receive and send
 * rates. A pass reads the counters, joins each interface with its sysfs record, addresses, default
 * route and Wi-Fi reading, then advances its running totals and works out its rates before
 * building the device. Two memories in the state serve different ends: previousCounters is the
 * baseline for rates and is emptied when the counters cannot be read, while interfaceTotals
 * carries totals over counter resets. Records, kept files and ordinals are prepared before the
 * device loop, which looks them up by index or device id.
 */
#include "providers/network/network_interfaces.h"

#include <sys/socket.h>

#include <limits>
#include <optional>
#include <set>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/sysfs_directory.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

using core::ObservedValueStatus;

constexpr std::uint64_t kNetDevCap = 4 * 1024 * 1024;
constexpr std::uint64_t kBitsPerMegabit = 1'000'000;

// A total that would overflow stays at the largest value instead of wrapping round to a small one,
// which a reader would take for a reset.
std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) noexcept {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

core::ObservedValue<std::string> TextOrNotYet(std::string text,
                                              const core::ValueProvenance& provenance) {
    if (text.empty()) {
        return MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance);
    }
    return MakeObservedText(std::move(text), provenance);
}

core::ObservedValue<std::uint64_t> LinkSpeed(const std::optional<std::uint64_t>& megabits,
                                             const core::ValueProvenance& provenance) {
    if (!megabits) {
        return MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::notYetAvailable,
                                                   provenance);
    }
    std::uint64_t bits = 0;
    // sysfs gives megabits per second: 1000 becomes 1,000,000,000 bits. A product beyond 64 bits
    // is clamped to the maximum.
    if (__builtin_mul_overflow(*megabits, kBitsPerMegabit, &bits)) {
        bits = std::numeric_limits<std::uint64_t>::max();
    }
    return MakeObservedInteger(provenance, bits);
}

// The attributes the details read, through the kept files when there are some.
struct InterfaceAttributes {
    std::string address;
    std::optional<std::uint64_t> speed;
    std::optional<std::uint64_t> mtu;
    std::string operstate;
};

InterfaceAttributes ReadInterfaceAttributes(const InterfaceRecord& record, KeptInterface* kept) {
    InterfaceAttributes attributes;
    attributes.address = record.hardwareAddress;
    if (kept != nullptr) {
        attributes.speed = kept->ReadUnsigned(kept->speed, "speed");
        attributes.mtu = kept->ReadUnsigned(kept->mtu, "mtu");
        // The text is copied into operstate here because the kept reader returns a view into a
        // buffer shared by its reads.
        attributes.operstate = kept->ReadTrimmedText(kept->operstate, "operstate");
        return attributes;
    }
    const SysfsDirectory directory(record.sysfsDirectory);
    attributes.speed = directory.ReadUnsigned("speed");
    attributes.mtu = directory.ReadUnsigned("mtu");
    attributes.operstate = directory.ReadTrimmedText("operstate");
    return attributes;
}

void FillNetworkInterfaceDetails(const InterfaceRecord& record, const WifiLinkReading* wifiLink,
                                 const core::ValueProvenance& provenance, KeptInterface* kept,
                                 core::NetworkDetails& details) {
    InterfaceAttributes attributes = ReadInterfaceAttributes(record, kept);
    // Wireless is tested first because a Wi-Fi adapter normally has a device link too and would
    // otherwise be shown as Ethernet. An interface with neither, such as a bridge, is Virtual.
    details.connectionType = MakeObservedText(record.isWireless  ? "Wi-Fi"
                                              : record.hasDevice ? "Ethernet"
                                                                 : "Virtual",
                                              provenance);
    details.hardwareAddress = TextOrNotYet(std::move(attributes.address), provenance);
    FillWifiLinkDetails(wifiLink, record.isWireless, provenance, details);
    details.linuxLinkSpeedBitsPerSecond = LinkSpeed(attributes.speed, provenance);
    details.linkSpeedBitsPerSecond = details.linuxLinkSpeedBitsPerSecond;
    details.linuxMtuBytes = attributes.mtu ? MakeObservedInteger(provenance, *attributes.mtu)
                                           : MakeUnavailableValue<std::uint64_t>(
                                                 ObservedValueStatus::notYetAvailable, provenance);
    details.linuxOperationalState = TextOrNotYet(std::move(attributes.operstate), provenance);
}

void FillInterfaceAddresses(const InterfaceRecord& record, const InterfaceAddressMap& addresses,
                            const std::string& primaryRouteInterface,
                            const core::ValueProvenance& provenance,
                            core::NetworkDetails& details) {
    const auto found = addresses.find(record.name);
    if (found != addresses.end()) {
        details.ipv4Address = TextOrNotYet(found->second.ipv4, provenance);
        details.ipv6Address = TextOrNotYet(found->second.ipv6, provenance);
    } else {
        details.ipv4Address =
            MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance);
        details.ipv6Address = details.ipv4Address;
    }
    // With no primary route known, every interface gets an observed false, not an unavailable
    // value.
    details.defaultRoute = MakeObservedFlag(
        !primaryRouteInterface.empty() && record.name == primaryRouteInterface, provenance);
}

// The totals of one interface after this run's counters, and which directions were reset
// (their counters went backwards, or the interface is a new one under the same id).
struct TotalsStep {
    InterfaceTotals totals;
    bool receivedReset = false;
    bool sentReset = false;
};

// Works out the new totals without touching the state. With a last reading of 1000 and a total of
// 5000, a counter of 1500 adds 500 and gives 5500; a counter of 200 has gone backwards, so it is
// taken as restarted from zero and all 200 are added, giving 5200. Bytes counted between the last
// reading and the restart are not known and stay out.
TotalsStep AdvanceTotals(const InterfaceRecord& record, const InterfaceTotals* known) {
    TotalsStep step;
    step.totals = InterfaceTotals{record.ifindex, record.receivedBytes, record.sentBytes,
                                  record.receivedBytes, record.sentBytes};
    // An interface without history starts with its raw counters as totals, so traffic from before
    // the first pass is included.
    if (known == nullptr) return step;
    const bool newInterface = known->ifindex != record.ifindex;
    // The directions are judged separately: a drop in received bytes alone leaves the sent delta
    // and rate intact. Testing before subtracting keeps the unsigned difference from wrapping.
    step.receivedReset = newInterface || record.receivedBytes < known->lastReceived;
    step.sentReset = newInterface || record.sentBytes < known->lastSent;
    const std::uint64_t receivedDelta =
        step.receivedReset ? record.receivedBytes : record.receivedBytes - known->lastReceived;
    const std::uint64_t sentDelta =
        step.sentReset ? record.sentBytes : record.sentBytes - known->lastSent;
    step.totals.totalReceived = SaturatingAdd(known->totalReceived, receivedDelta);
    step.totals.totalSent = SaturatingAdd(known->totalSent, sentDelta);
    return step;
}

}  // namespace

core::DeviceSnapshot BuildNetworkDevice(const InterfaceRecord& record, const InterfaceRates& rates,
                                        std::uint64_t discriminator,
                                        const InterfaceAddressMap& addresses,
                                        const std::string& primaryRouteInterface,
                                        const WifiLinkReading* wifiLink,
                                        const core::ValueProvenance& provenance) {
    return BuildNetworkDevice(record, rates, discriminator, addresses, primaryRouteInterface,
                              wifiLink, provenance, nullptr);
}

core::DeviceSnapshot BuildNetworkDevice(
    const InterfaceRecord& record, const InterfaceRates& rates, std::uint64_t discriminator,
    const InterfaceAddressMap& addresses, const std::string& primaryRouteInterface,
    const WifiLinkReading* wifiLink, const core::ValueProvenance& provenance, KeptInterface* kept) {
    core::DeviceSnapshot device;
    device.key = core::DeviceKey{core::DeviceKind::network, record.deviceId, discriminator};
    device.name = record.name;
    device.utilizationPercent =
        MakeUnavailableValue<double>(ObservedValueStatus::unsupported, provenance);
    device.activityPercent =
        MakeUnavailableValue<double>(ObservedValueStatus::notApplicable, provenance);
    device.readBytesPerSecond = rates.receiveRate;
    device.writeBytesPerSecond = rates.sendRate;
    const auto notApplicable =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::notApplicable, provenance);
    device.capacityBytes = notApplicable;
    device.usedBytes = notApplicable;
    device.dedicatedMemoryBytes = notApplicable;
    device.sharedMemoryBytes = notApplicable;

    core::NetworkDetails& details = device.networkDetails;
    details.totalReceivedBytes = MakeObservedInteger(provenance, rates.totalReceived);
    details.totalSentBytes = MakeObservedInteger(provenance, rates.totalSent);
    details.interfaceName = MakeObservedText(std::string(record.name), provenance);
    FillNetworkInterfaceDetails(record, wifiLink, provenance, kept, details);
    FillInterfaceAddresses(record, addresses, primaryRouteInterface, provenance, details);
    return device;
}

CollectorOutcome CollectNetworkInterfaces(std::vector<core::DeviceSnapshot>& devices,
                                          NetworkCollectorState& state, core::SystemRecord& system,
                                          const core::SampleRequest& request,
                                          std::uint64_t collectedAtNs,
                                          const NetworkSources& sources) {
    const BoundedFileRead read = ReadBoundedFile(sources.procRoot / "net" / "dev", kNetDevCap);
    if (!read.complete) {
        // Without this pass's counters the old baseline would span more than one interval, so the
        // next good pass starts without one. The running totals stay and catch up from their own
        // last readings.
        state.previousCounters.clear();
        return CollectorOutcome{false, false, read.error, "procfs network statistics unavailable"};
    }
    std::vector<NetDevCounters> counters;
    const CollectorOutcome parsed = ParseNetDevCounters(read.contents, counters);
    if (!parsed.ok) return parsed;

    const InterfaceAddressMap addresses =
        sources.addresses ? sources.addresses() : CollectInterfaceAddresses();
    const PrimaryRouteProbe& probe = sources.routeProbe;
    std::string primary = probe ? probe(AF_INET) : ProbePrimaryRouteInterface(AF_INET);
    // IPv6 is probed only when IPv4 yields no primary route.
    if (primary.empty()) {
        primary = probe ? probe(AF_INET6) : ProbePrimaryRouteInterface(AF_INET6);
    }

    std::vector<InterfaceRecord> records;
    records.reserve(counters.size());
    std::vector<KeptInterface*> kept;
    kept.reserve(counters.size());
    std::set<std::string> ids;
    bool physicalPresent = false;
    state.sysfsFiles.StartRun(sources.sysRoot);
    for (const NetDevCounters& entry : counters) {
        // Entry i of `kept` belongs to record i, and the device loop relies on it. The pointers
        // outlive EndRun because Find has marked each one listed.
        kept.push_back(&state.sysfsFiles.Find(entry.name));
        records.push_back(ReadInterfaceSysfs(entry, *kept.back()));
        const InterfaceRecord& record = records.back();
        ids.insert(record.deviceId);
        physicalPresent = physicalPresent || (record.hasDevice && !record.hasLowerLink);
    }
    state.sysfsFiles.EndRun();
    // The ids of the whole pass are gathered first, since ordinals are assigned to the set at once
    // and the device loop looks up each one with at().
    const std::map<std::string, std::uint64_t> ordinals = AssignDeviceOrdinals(state.registry, ids);
    const WifiLinkReadings* wifiReadings = nullptr;
    // The cache is refreshed once with all the wireless names, even when there are none; null
    // readings mean that no Wi-Fi source was given.
    if (sources.wifiLinks != nullptr) {
        std::vector<std::string> wireless;
        for (const InterfaceRecord& record : records) {
            if (record.isWireless) wireless.push_back(record.name);
        }
        wifiReadings = &sources.wifiLinks->Refresh(wireless, request.stopToken, collectedAtNs);
    }
    // Totals of ids without an ordinal this pass are dropped. Should such an id return, its totals
    // start again from the raw counters.
    std::erase_if(state.interfaceTotals,
                  [&](const auto& entry) { return !ordinals.contains(entry.first); });
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.network", request, collectedAtNs);
    // A negative elapsed time must not reach the cast, where it would become a huge interval; it
    // counts as 0.
    const std::uint64_t intervalNs =
        request.elapsed > 0 ? static_cast<std::uint64_t>(request.elapsed) : 0;

    std::vector<core::ObservedValue<double>> received;
    std::vector<core::ObservedValue<double>> sent;
    NetworkCounterMap nextCounters;
    devices.reserve(devices.size() + records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const InterfaceRecord& record = records[i];
        if (request.stopToken.stop_requested()) {
            // A stop leaves previousCounters and the machine's rates unwritten, though devices
            // already built stay in `devices` and their totals have advanced. The totals keep
            // their own last readings, so the next pass does not add those bytes twice.
            return CollectorOutcome{false, true, 0, {}};
        }
        const auto previous = state.previousCounters.find(record.deviceId);
        const auto known = state.interfaceTotals.find(record.deviceId);
        const TotalsStep step =
            AdvanceTotals(record, known == state.interfaceTotals.end() ? nullptr : &known->second);
        // A direction that was reset gets no previous value: after 1000 and then 200 there is no
        // meaningful difference to divide by the interval. An interface seen for the first time,
        // or after the baseline was emptied, has none either.
        std::optional<std::uint64_t> previousReceived;
        std::optional<std::uint64_t> previousSent;
        if (previous != state.previousCounters.end()) {
            if (!step.receivedReset) previousReceived = previous->second.first;
            if (!step.sentReset) previousSent = previous->second.second;
        }
        InterfaceRates rates{
            step.totals.totalReceived,
            step.totals.totalSent,
            CounterRatePerSecond(previousReceived, record.receivedBytes, intervalNs, provenance),
            CounterRatePerSecond(previousSent, record.sentBytes, intervalNs, provenance),
        };
        state.interfaceTotals.insert_or_assign(record.deviceId, step.totals);
        const WifiLinkReading* wifiLink = nullptr;
        if (wifiReadings != nullptr) {
            const auto found = wifiReadings->find(record.name);
            if (found != wifiReadings->end()) wifiLink = &found->second;
        }
        devices.push_back(BuildNetworkDevice(record, rates, ordinals.at(record.deviceId), addresses,
                                             primary, wifiLink, provenance, kept[i]));
        // With a physical interface present only physical ones count: if eth0 carries 1000 bytes
        // per second, 400 of them for a VLAN on it, the sum is 1000, not 1400. Without one, as in
        // a container with just a veth, every interface counts. The rates may be moved out only
        // here, after the device has copied them.
        if (!physicalPresent || (record.hasDevice && !record.hasLowerLink)) {
            received.push_back(std::move(rates.receiveRate));
            sent.push_back(std::move(rates.sendRate));
        }
        nextCounters.insert_or_assign(record.deviceId,
                                      std::pair{record.receivedBytes, record.sentBytes});
    }
    // Replaced as a whole, and only after the loop, which still reads the old map. Interfaces gone
    // from the list lose their baseline this way.
    state.previousCounters = std::move(nextCounters);
    system.networkReceiveBytesPerSecond = SumObservedDoubles(received, provenance);
    system.networkSendBytesPerSecond = SumObservedDoubles(sent, provenance);
    return CollectorOutcome{true, false, 0, "procfs and sysfs network metrics collected"};
}

}  // namespace kavo::providers
