/*
 * Plain value types for the machine-wide part of a sample: logical processors, processor and
 * memory details, and one record that holds them with memory, swap, power, battery, network and
 * platform figures. There is no collection logic here; a provider fills the fields and readers
 * look at each figure's own status before using its value. `SystemRecord` owns its parts by value,
 * so copying it copies the processor list and the strings too. The one rule expressed in code is
 * the order of logical processors.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/enumerations.h"
#include "core/model/observed_value.h"

namespace kavo::core {

// Keyed by (group, number), both unsigned.
struct LogicalProcessorSnapshot {
    std::uint16_t group = 0;
    // Numbers may repeat from one group to the next, so this identifies a processor only together
    // with `group`.
    std::uint16_t number = 0;
    // Empty means that no node is known, which stays distinct from node 0.
    std::optional<std::uint32_t> numaNode;
    LogicalProcessorClass processorClass{};  // 0: unknown
    ObservedValue<double> utilizationPercent;
    ObservedValue<double> kernelPercent;
};

// Orders by group first and looks at the number only when the groups are equal: (0, 63) comes
// before (1, 0). Node, class and load take no part, so two entries with the same group and number
// count as equivalent in a sorted search or a set.
struct LogicalProcessorKeyLess {
    bool operator()(const LogicalProcessorSnapshot& a,
                    const LogicalProcessorSnapshot& b) const noexcept {
        return a.group != b.group ? a.group < b.group : a.number < b.number;
    }
};

// Each detail has its own status, so a missing governor or cache size leaves the others usable.
struct CpuDetails {
    ObservedValue<std::string> modelName;
    ObservedValue<std::uint64_t> currentFrequencyHz;
    ObservedValue<std::uint64_t> baseFrequencyHz;
    ObservedValue<std::uint64_t> physicalCoreCount;
    ObservedValue<std::uint64_t> performanceCoreCount;
    ObservedValue<std::uint64_t> efficiencyCoreCount;
    ObservedValue<std::uint64_t> socketCount;
    ObservedValue<std::string> virtualization;
    // An observed false differs from a status without a value; check the status before reading
    // this as "no".
    ObservedValue<bool> virtualMachine;
    ObservedValue<std::uint64_t> l1CacheBytes;
    ObservedValue<std::uint64_t> l2CacheBytes;
    ObservedValue<std::uint64_t> l3CacheBytes;
    ObservedValue<std::string> frequencyDriver;
    ObservedValue<std::string> frequencyGovernor;
    ObservedValue<std::string> powerPreference;
};

struct MemoryDetails {
    ObservedValue<std::uint64_t> committedBytes;
    ObservedValue<std::uint64_t> commitLimitBytes;
    ObservedValue<std::uint64_t> speedTransfersPerSecond;
    ObservedValue<std::uint64_t> populatedSlotCount;
    ObservedValue<std::uint64_t> totalSlotCount;
    ObservedValue<std::string> formFactor;
    ObservedValue<std::string> type;
};

// System-wide figures. Figures of several platforms sit side by side; the ones the running
// platform does not measure keep a status without a value.
struct SystemRecord {
    // This count and the uptime below are plain integers without a status, so their initial 0
    // cannot be told apart from a measured 0.
    std::uint32_t logicalProcessorCount = 0;
    std::uint64_t uptimeNs = 0;
    ObservedValue<std::string> lastBootReason;
    ObservedValue<bool> fastStartupEnabled;
    ObservedValue<double> cpuPercent;
    ObservedValue<double> cpuKernelPercent;
    // Nothing in this type ties the length of this list to `logicalProcessorCount`; whoever fills
    // the record must keep them in step.
    std::vector<LogicalProcessorSnapshot> logicalProcessors;
    CpuDetails cpuDetails;
    MemoryDetails memoryDetails;
    ObservedValue<std::uint64_t> physicalMemoryTotalBytes;
    ObservedValue<std::uint64_t> physicalMemoryInUseBytes;
    ObservedValue<std::uint64_t> physicalMemoryAvailableBytes;
    ObservedValue<std::uint64_t> applicationMemoryBytes;
    ObservedValue<std::uint64_t> wiredMemoryBytes;
    ObservedValue<std::uint64_t> compressedMemoryBytes;
    ObservedValue<std::uint64_t> cachedMemoryBytes;
    ObservedValue<std::uint64_t> memoryPressureLevel;
    ObservedValue<double> memoryPressurePercent;
    ObservedValue<std::uint64_t> swapUsedBytes;
    ObservedValue<std::uint64_t> swapTotalBytes;
    ObservedValue<std::uint64_t> pageIns;
    ObservedValue<std::uint64_t> pageOuts;
    ObservedValue<std::string> thermalState;
    ObservedValue<bool> lowPowerModeEnabled;
    ObservedValue<std::string> powerSource;
    ObservedValue<double> systemPowerWatts;
    ObservedValue<double> cpuPowerWatts;
    ObservedValue<double> gpuPowerWatts;
    ObservedValue<double> anePowerWatts;
    ObservedValue<double> dramPowerWatts;
    ObservedValue<double> socPowerWatts;
    ObservedValue<bool> systemPowerIsSocOnly;
    ObservedValue<double> batteryChargePercent;
    ObservedValue<bool> batteryIsCharging;
    ObservedValue<std::uint64_t> batteryTimeRemainingSeconds;
    ObservedValue<std::uint64_t> batteryCycleCount;
    ObservedValue<std::string> batteryCondition;
    ObservedValue<double> networkReceiveBytesPerSecond;
    ObservedValue<double> networkSendBytesPerSecond;
    // Load averages are task counts, not percentages, and may exceed the number of processors.
    ObservedValue<double> linuxLoadAverageOne;
    ObservedValue<double> linuxLoadAverageFive;
    ObservedValue<double> linuxLoadAverageFifteen;
    ObservedValue<std::uint64_t> linuxRunnableTaskCount;
    ObservedValue<std::uint64_t> linuxTotalTaskCount;
    ObservedValue<std::uint64_t> linuxBufferMemoryBytes;
    ObservedValue<std::uint64_t> linuxSharedMemoryBytes;
    ObservedValue<std::uint64_t> linuxSlabMemoryBytes;
    // Pressure stall figure: the share of the last ten seconds in which at least one task waited
    // for memory.
    ObservedValue<double> linuxMemoryPsiSomeAvg10Percent;
    ObservedValue<std::string> linuxDistribution;
    ObservedValue<std::string> linuxKernelRelease;
    ObservedValue<std::uint64_t> windowsProcessorQueueLength;
    ObservedValue<double> windowsHardFaultsPerSecond;
    ObservedValue<std::string> operatingSystemName;
    ObservedValue<std::string> operatingSystemVersion;
    ObservedValue<std::string> operatingSystemBuild;
};

}  // namespace kavo::core
