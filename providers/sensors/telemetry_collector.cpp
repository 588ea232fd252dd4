/*
 * Gathers one sample's hardware telemetry by running the separate collectors in a fixed order
 * against one inventory. CollectHardwareTelemetryInventory first adds the system and processor
 * nodes, then clocks, hwmon sensors, RAPL power, power supplies and drive health. What has to
 * outlast a sample, such as the hwmon cache, the RAPL baselines and the SMART state, lives in
 * TelemetryCollectorState, so the caller must keep that object between samples. Some collectors
 * also write to the snapshot itself, not just to the inventory.
 */
#include "providers/sensors/telemetry_collector.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/sensors/cpu_policy_telemetry.h"
#include "providers/sensors/cpu_topology_nodes.h"
#include "providers/sensors/power_supplies.h"
#include "providers/smart/ata_scsi_smart.h"
#include "providers/smart/nvme_smart.h"

namespace kavo::providers {
namespace {

constexpr std::uint64_t kHwmonCacheLifetimeNs = 3'000'000'000ULL;

std::optional<std::string> HostName() {
    std::array<char, 256> buffer{};
    if (::gethostname(buffer.data(), buffer.size()) != 0) {
        return std::nullopt;
    }
    // gethostname need not terminate a name that it had to cut short.
    buffer.back() = '\0';
    std::string name(buffer.data());
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

// All or nothing: one processor outside group 0, or without a known package, makes the whole map
// unavailable. A partial map would place some processors and silently leave out others.
std::optional<CpuPackageMap> PackageMapOf(
    const core::SystemSnapshot& snapshot,
    const std::map<std::uint32_t, std::int64_t>& packageOfProcessor) {
    const auto& processors = snapshot.system.logicalProcessors;
    if (processors.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<std::uint32_t, std::int64_t>> pairs;
    pairs.reserve(processors.size());
    for (const auto& processor : processors) {
        const auto package = packageOfProcessor.find(processor.number);
        if (processor.group != 0 || package == packageOfProcessor.end() || package->second < 0) {
            return std::nullopt;
        }
        pairs.emplace_back(processor.number, package->second);
    }
    return BuildCpuPackageMap(pairs);
}

}  // namespace

// Only the sysfs root and the SMART state survive, the latter after its own reset. The RAPL
// baselines go too, so the first sample afterwards has energy readings but no RAPL power.
void ResetTelemetryCollectorBaselines(TelemetryCollectorState& state) {
    std::filesystem::path root = std::move(state.sysfsRoot);
    SmartCollectorState smart = std::move(state.smart);
    ResetSmartReaderBaselines(smart);
    state = TelemetryCollectorState{};
    state.sysfsRoot = std::move(root);
    state.smart = std::move(smart);
}

// Names everything a cached scan depends on: the device ids and the package of each processor.
// Sorting makes the order of the devices irrelevant, and the "unavailable" entry keeps a missing
// map distinct from an empty one.
std::vector<std::string> BuildHwmonCacheSignature(const core::SystemSnapshot& snapshot,
                                                  const std::optional<CpuPackageMap>& packageMap) {
    std::vector<std::string> signature;
    signature.reserve(snapshot.devices.size() + (packageMap ? packageMap->cpus.size() : 1));
    for (const auto& device : snapshot.devices) {
        signature.push_back(core::TelemetryDeviceIdFor(device));
    }
    if (packageMap) {
        for (const auto& entry : packageMap->cpus) {
            signature.push_back("@cpu-package/" + std::to_string(entry.logicalProcessor) + "/" +
                                std::to_string(entry.packageOrdinal));
        }
    } else {
        signature.emplace_back("@cpu-package/unavailable");
    }
    std::sort(signature.begin(), signature.end());
    return signature;
}

void CollectHwmonTelemetryCached(TelemetryCollectorState& state,
                                 const core::SystemSnapshot& snapshot,
                                 const core::SampleRequest& request, std::uint64_t sampleStamp,
                                 const std::optional<CpuPackageMap>& packageMap,
                                 HardwareTelemetryInventory& inventory) {
    std::vector<std::string> signature = BuildHwmonCacheSignature(snapshot, packageMap);
    const bool sameHardware = state.hwmonCache && state.hwmonCache->signature == signature;
    // A scan stamped 5 s serves samples up to just before 8 s. An older stamp forces a new scan,
    // as the unsigned difference would otherwise wrap.
    if (sameHardware && sampleStamp >= state.hwmonCache->sampledAt &&
        sampleStamp - state.hwmonCache->sampledAt < kHwmonCacheLifetimeNs) {
        MergeTelemetryInventory(inventory, state.hwmonCache->inventory, false);
        return;
    }
    HwmonScanResult scan = CollectHwmonSensors(snapshot, request, sampleStamp, packageMap,
                                               state.sysfsRoot / "class" / "hwmon",
                                               state.sysfsRoot / "devices" / "system" / "cpu");
    // Renewed only by a real scan. On a cache hit the meters of the last scan stay in the state
    // for CollectHwmonSystemPower.
    state.powerMeters = std::move(scan.powerMeters);

    HardwareTelemetryInventory kept;
    // With unchanged hardware, the new scan replaces the cache outright only if it was complete
    // and combining dropped no readings; otherwise the combined inventory keeps earlier entries
    // alive. After a hardware change nothing old is carried over, as it could belong to a device
    // that is gone.
    if (sameHardware) {
        CombinedTelemetryInventory combined =
            CombineTelemetryInventories(state.hwmonCache->inventory, scan.inventory);
        kept = scan.complete && !combined.readingsDropped ? std::move(scan.inventory)
                                                          : std::move(combined.inventory);
    } else {
        kept = std::move(scan.inventory);
    }
    state.hwmonCache = HwmonTelemetryCache{sampleStamp, std::move(signature), std::move(kept)};
    MergeTelemetryInventory(inventory, state.hwmonCache->inventory, false);
}

HardwareTelemetryInventory CollectHardwareTelemetryInventory(
    TelemetryCollectorState& state, core::SystemSnapshot& snapshot,
    const core::SampleRequest& request, std::uint64_t sampleStamp,
    const std::map<std::uint32_t, std::uint64_t>& currentFrequencyKhzByProcessor,
    const std::map<std::uint32_t, std::int64_t>& packageOfProcessor) {
    HardwareTelemetryInventory inventory;
    // Without a host name the inventory simply has no "system" device; the collectors below still
    // run.
    if (auto hostName = HostName()) {
        core::HardwareTelemetryDevice root;
        root.id = "system";
        root.parentId.reset();
        root.kind = core::TelemetryDeviceKind::system;
        root.displayName = std::move(*hostName);
        root.detail = "Linux PC";
        inventory.devices.push_back(std::move(root));
    }
    const std::filesystem::path processorDirectory = state.sysfsRoot / "devices" / "system" / "cpu";
    const core::ValueProvenance cpufreqProvenance =
        MakeSampleProvenance("linux.cpu.cpufreq", request, sampleStamp);

    const std::optional<CpuPackageMap> packageMap = PackageMapOf(snapshot, packageOfProcessor);
    if (packageMap) {
        // With a single package no separate package nodes are added, only the logical processors.
        if (packageMap->packageIds.size() > 1) {
            AddCpuPackageNodes(snapshot, *packageMap, inventory);
        }
        AddLogicalProcessorNodes(snapshot, *packageMap, inventory);
    }
    // Runs without a package map as well, so clocks don't depend on the topology being known.
    CollectLogicalProcessorClocks(snapshot, currentFrequencyKhzByProcessor, request,
                                  cpufreqProvenance, inventory);
    CollectCpuPolicyTelemetry(snapshot, packageMap, processorDirectory, request, cpufreqProvenance,
                              state.cpuPolicy, inventory);

    // Must come before CollectHwmonSystemPower, which works on the power meters this call leaves
    // in the state.
    CollectHwmonTelemetryCached(state, snapshot, request, sampleStamp, packageMap, inventory);
    CollectRaplTelemetry(state, snapshot, request, sampleStamp, packageMap, inventory);
    CollectHwmonSystemPower(state.powerMeters, snapshot.system, request, sampleStamp);
    CollectPowerSupplies(snapshot, request, sampleStamp, state.sysfsRoot / "class" / "power_supply",
                         inventory);
    CollectNvmeSmart(state.smart, snapshot, request, sampleStamp, inventory);
    CollectAtaScsiSmart(state.smart, snapshot, request, sampleStamp, inventory);
    return inventory;
}

}  // namespace kavo::providers
