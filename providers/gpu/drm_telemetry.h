#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/device_snapshot.h"
#include "providers/gpu/gpu_records.h"

namespace kavo::providers {

// The first line as a whole unsigned decimal: no blanks, signs or units.
std::optional<std::uint64_t> ReadSysfsUnsigned(const std::filesystem::path& path);

// device/hwmon/* in path order, without the i915 per-tile "i915_gt*" directories.
std::vector<std::filesystem::path> ListHwmonDirectories(const std::filesystem::path& device);

// The first hwmon directory's value of `file`.
std::optional<std::uint64_t> ReadHwmonUnsigned(const std::filesystem::path& device,
                                               const char* file);

// The input of the first `prefix`*_label sensor whose label is exactly `label`.
std::optional<std::uint64_t> FindHwmonInputByLabel(const std::filesystem::path& device,
                                                   std::string_view prefix, std::string_view label);

// Highest graphics clock level of an AMD card's pp_dpm_sclk, in Hz.
std::optional<std::uint64_t> ReadPpDpmSclkMaximum(const std::filesystem::path& device);

// Current graphics clock in Hz, from the vendor's frequency files.
std::optional<std::uint64_t> ReadDrmCurrentClock(const std::filesystem::path& card,
                                                 const std::filesystem::path& device,
                                                 GpuVendor vendor, bool suspended);

// "<address> • <driver>" and a note on each missing source.
std::string DescribeDrmAdapterDetail(std::string_view adapterId, std::string_view driver,
                                     bool utilisationFound, bool vramTotalFound,
                                     bool utilisationFromFdinfo);

// One DRM card's device from its sysfs files. Power from an energy counter needs the card's
// previous entry; `current` receives this sample's counter. An Intel card that is runtime
// suspended is not woken: no hwmon value or current-frequency file of it is read.
core::DeviceSnapshot ReadDrmTelemetry(
    const DrmCardRecord& record, const std::filesystem::path& device, const std::string& adapterId,
    GpuVendor vendor, const std::string& driver, std::string displayName,
    const std::filesystem::path& moduleRoot, const core::ValueProvenance& provenance,
    const DrmAdapterCacheEntry* previous, DrmAdapterCacheEntry& current,
    const DrmFdinfoAdapterUse* fdinfo, DrmTelemetryOutcome* outcome);

}  // namespace kavo::providers
