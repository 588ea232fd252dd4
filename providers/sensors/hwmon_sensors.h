#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/sensors/cpu_package_map.h"
#include "providers/sensors/hwmon_chip.h"
#include "providers/sensors/telemetry_inventory.h"

namespace kavo::core {
struct SystemRecord;
}  // namespace kavo::core

namespace kavo::providers {

struct HwmonPowerMeter {
    std::filesystem::path powerPath;     // microwatts
    std::filesystem::path intervalPath;  // averaging interval in ms; empty when none
    // The power file as the scan of sample `scannedAt` read it, so that the system power of
    // that sample does not read it again (a meter read may cost a firmware call).
    std::optional<BoundedFileRead> scanRead;
    std::uint64_t scannedAt = 0;
};

struct HwmonScanResult {
    HardwareTelemetryInventory inventory;
    bool complete = false;  // false: some chip or sensor could not be read, or a cap was hit
    std::vector<HwmonPowerMeter> powerMeters;
};

// What CollectHwmonAttribute did with one file of a chip directory.
enum class HwmonAttributeResult : int {
    ignored = 0,     // not a sensor value, or an implausible one
    unreadable = 1,  // the sensor exists but its value or label could not be read
    added = 2,
};

HwmonScanResult CollectHwmonSensors(const core::SystemSnapshot& snapshot,
                                    const core::SampleRequest& request, std::uint64_t sampleStamp,
                                    const std::optional<CpuPackageMap>& packageMap,
                                    const std::filesystem::path& hwmonClassDirectory,
                                    const std::filesystem::path& processorDirectory);

// `valueRead`, when given, receives the raw read of the value file.
HwmonAttributeResult CollectHwmonAttribute(const HwmonChip& chip, const std::filesystem::path& file,
                                           const core::ValueProvenance& provenance,
                                           HardwareTelemetryInventory& inventory,
                                           BoundedFileRead* valueRead = nullptr);

struct HwmonLabel {
    std::string text;
    bool ok = false;
};

// The sensor's own label, or the default name when the chip gives none.
HwmonLabel ReadHwmonLabel(const HwmonChip& chip, const std::string& baseName,
                          const std::string& defaultName);

void RegisterHwmonPowerMeter(const HwmonChip& chip, std::vector<HwmonPowerMeter>& meters);

void AddHwmonDevice(const HwmonChip& chip, HardwareTelemetryInventory& inventory);

// Sums the machine's power meters into the system power figures; reads every meter on
// every sample, also while the scan itself is reused.
void CollectHwmonSystemPower(const std::vector<HwmonPowerMeter>& meters, core::SystemRecord& system,
                             const core::SampleRequest& request, std::uint64_t sampleStamp);

}  // namespace kavo::providers
