/*
 * Adds the processor packages and logical processors to the telemetry inventory as a tree:
 * packages hang below "system", and logical processors below their package. Both levels take their
 * ordinals from the same CpuPackageMap and build package ids through PackageNodeId, which is what
 * makes a child's parentId match its parent. Package 0 also receives the identity properties of
 * the CPU.
 */
#include "providers/sensors/cpu_topology_nodes.h"

#include <vector>

#include "core/model/system_snapshot.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// The policy readings and the hwmon chips spell out this same "cpu:package:N" form themselves, so
// a change here must be made there as well.
std::string PackageNodeId(std::uint32_t ordinal) {
    return "cpu:package:" + std::to_string(ordinal);
}

const char* ProcessorClassWord(core::LogicalProcessorClass processorClass) {
    switch (processorClass) {
        case core::LogicalProcessorClass::performance:
            return "performance";
        case core::LogicalProcessorClass::efficiency:
            return "efficiency";
        // Also catches class values added later, so the property always has a word.
        default:
            return "unknown";
    }
}

}  // namespace

void AddCpuPackageNodes(const core::SystemSnapshot& snapshot, const CpuPackageMap& packageMap,
                        HardwareTelemetryInventory& inventory) {
    // One counter per package, indexed by ordinal; the bounds check below keeps a stray ordinal
    // from writing past the end.
    std::vector<std::uint64_t> counts(packageMap.packageIds.size(), 0);
    for (const auto& entry : packageMap.cpus) {
        if (entry.packageOrdinal < counts.size()) {
            ++counts[entry.packageOrdinal];
        }
    }
    for (std::uint32_t ordinal = 0; ordinal < packageMap.packageIds.size(); ++ordinal) {
        core::HardwareTelemetryDevice node;
        node.id = PackageNodeId(ordinal);
        node.parentId = "system";
        node.kind = core::TelemetryDeviceKind::cpuPackage;
        node.properties.emplace("packageOrdinal", std::to_string(ordinal));
        // The ordinal is a position and this is the kernel's id: with packageIds {0, 3} the second
        // node has ordinal 1 and physical id 3.
        node.properties.emplace("physicalPackageId",
                                std::to_string(packageMap.packageIds[ordinal]));
        node.properties.emplace("logicalProcessorCount", std::to_string(counts[ordinal]));
        // The first package doubles as the carrier of system-wide values, so it alone gets the CPU
        // identity and a name that says so.
        if (ordinal == 0) {
            node.displayName = "CPU Package 0 (system totals)";
            node.detail =
                "Physical package 0; this compatibility node also carries legacy system-wide CPU "
                "totals and policy values";
            AddCpuIdentityProperties(snapshot.system.cpuDetails, node.properties);
        } else {
            node.displayName = "CPU Package " + std::to_string(ordinal);
            node.detail = "Linux physical processor package";
        }
        inventory.devices.push_back(std::move(node));
    }
}

void AddCpuIdentityProperties(const core::CpuDetails& cpuDetails,
                              std::map<std::string, std::string, std::less<>>& properties) {
    // The pointers refer to the caller's cpuDetails and are used only within this call, so no text
    // is copied until it proves usable.
    const std::pair<const char*, const core::ObservedValue<std::string>*> texts[] = {
        {"frequencyDriver", &cpuDetails.frequencyDriver},
        {"frequencyGovernor", &cpuDetails.frequencyGovernor},
        {"powerPreference", &cpuDetails.powerPreference},
        {"virtualization", &cpuDetails.virtualization},
    };
    for (const auto& [key, figure] : texts) {
        if (const std::string* text = core::UsableValue(*figure)) {
            // Replaces a value already stored under the key, whereas an unusable figure leaves the
            // properties untouched.
            properties.insert_or_assign(key, *text);
        }
    }
    // Tests the pointer, not the flag, so a known false is written as "false" and an unknown one
    // is left out.
    if (const bool* virtualMachine = core::UsableValue(cpuDetails.virtualMachine)) {
        properties.insert_or_assign("virtualMachine", *virtualMachine ? "true" : "false");
    }
}

void AddLogicalProcessorNodes(const core::SystemSnapshot& snapshot, const CpuPackageMap& packageMap,
                              HardwareTelemetryInventory& inventory) {
    for (const auto& processor : snapshot.system.logicalProcessors) {
        const CpuPackageMapEntry* entry = packageMap.FindProcessor(processor.number);
        // A processor that the map lacks has no package to hang below, so it gets no node.
        if (entry == nullptr) {
            continue;
        }
        const std::string group = std::to_string(processor.group);
        const std::string number = std::to_string(processor.number);
        core::HardwareTelemetryDevice node;
        node.id = "cpu:logical:" + group + ":" + number;
        node.parentId = PackageNodeId(entry->packageOrdinal);
        node.kind = core::TelemetryDeviceKind::cpuLogicalProcessor;
        node.displayName = "CPU " + group + ":" + number;
        node.detail = "Linux logical processor";
        node.properties.emplace("group", group);
        node.properties.emplace("number", number);
        node.properties.emplace("packageOrdinal", std::to_string(entry->packageOrdinal));
        node.properties.emplace("physicalPackageId", std::to_string(entry->packageId));
        // The property is left out when the node is unknown, so that it cannot be mistaken for
        // node 0.
        if (processor.numaNode) {
            node.properties.emplace("numaNode", std::to_string(*processor.numaNode));
        }
        node.properties.emplace("processorClass", ProcessorClassWord(processor.processorClass));
        inventory.devices.push_back(std::move(node));
    }
}

}  // namespace kavo::providers
