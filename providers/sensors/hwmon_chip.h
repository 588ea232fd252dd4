#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "providers/procfs/bounded_readers.h"
#include "providers/sensors/cpu_package_map.h"

namespace kavo::core {
struct SystemSnapshot;
struct DeviceSnapshot;
}  // namespace kavo::core

namespace kavo::providers {

// Attribute files of a chip that measures the machine's total power draw.
struct HwmonPowerMeterAttributes {
    std::string_view inputName;
    std::string_view intervalName;     // empty: the chip has no averaging interval
    std::string_view batteryFlagName;  // empty: the chip never measures a battery
};

// A temperature label read while the chip was classified; the scan takes it from here instead
// of reading the file a second time.
struct HwmonLabelRead {
    std::string fileName;  // e.g. temp1_label
    BoundedFileRead read;
};

// What one hwmon directory belongs to, decided before any of its sensors is read.
struct HwmonChip {
    std::filesystem::path directory;  // as listed, not resolved
    std::string name;
    std::filesystem::path devicePath;
    std::string slug;
    bool isCpuChip = false;
    bool isGpuChip = false;
    bool deviceSuspended = false;
    std::optional<HwmonPowerMeterAttributes> powerMeter;
    std::uint32_t packageOrdinal = 0;
    bool isCpuPackage = false;
    bool ignoreTctl = true;
    bool attached = false;
    std::string deviceId;
    std::string deviceName;
    std::vector<HwmonLabelRead> labelReads;  // sorted by fileName
};

HwmonChip ClassifyHwmonChip(const std::filesystem::path& directory,
                            const core::SystemSnapshot& snapshot, const std::string& name,
                            const std::optional<CpuPackageMap>& packageMap,
                            const std::filesystem::path& processorDirectory);

std::optional<std::uint32_t> ResolveCpuPackageOfChip(
    const std::filesystem::path& directory, const std::filesystem::path& devicePath,
    const std::string& name, const CpuPackageMap& packageMap,
    const std::filesystem::path& processorDirectory);

std::optional<std::uint32_t> PackageOrdinalOfCpu(std::uint32_t logicalProcessor,
                                                 const CpuPackageMap& packageMap,
                                                 const std::filesystem::path& processorDirectory);

// The physical package named by a coretemp "Package id N" label.
std::optional<std::int64_t> CoretempPackageId(const std::filesystem::path& directory);

// Whether an AMD chip offers a Tdie label; unreadable directories count as yes so that
// the less precise Tctl is never used on doubt.
bool HwmonHasTdieLabel(const std::filesystem::path& directory);

bool IsNamespaceOfController(std::string_view controller, const core::DeviceSnapshot& disk);

std::optional<std::string> GpuTelemetryIdForDevicePath(const core::SystemSnapshot& snapshot,
                                                       const std::filesystem::path& devicePath);

}  // namespace kavo::providers
