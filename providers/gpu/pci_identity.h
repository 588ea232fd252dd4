#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "providers/gpu/gpu_records.h"

// Sysfs identity of a PCI graphics adapter, shared by the DRM and PCI collectors and the
// telemetry readers. A missing file is never an error here: it yields no value.
namespace kavo::providers {

// "0x1002"/"1002" amd, "0x8086"/"8086" intel, "0x10de"/"10de" nvidia, compared exactly.
std::optional<GpuVendor> ClassifyGpuVendor(std::string_view text);

// "AMD", "Intel", "NVIDIA": the word an adapter name starts with.
const char* GpuVendorName(GpuVendor vendor);

// The vendor's DRM driver when uevent names none.
const char* DefaultDrmDriver(GpuVendor vendor);

// Lower-case hex digits without "0x" and surrounding white space; empty unless all hex.
std::string NormalizeHexId(std::string_view text);

// The first "KEY=value" line of directory/uevent with a non-empty value.
std::optional<std::string> ReadUeventValue(const std::filesystem::path& directory,
                                           std::string_view key);

// The first line without trailing blanks and line ends; none for an unreadable or empty file.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& path);

// The first line trimmed at both ends; none when unreadable or blank.
std::optional<std::string> ReadTrimmedFirstLine(const std::filesystem::path& path);

// Whether a firmware label names the vendor by one of its words (firmware often says only
// "Onboard Graphics", which is no name).
bool LabelNamesVendor(std::string_view label, GpuVendor vendor);
std::optional<std::string> AcceptVendorLabel(const std::optional<std::string>& label,
                                             GpuVendor vendor);

struct PciDriverFacts {
    std::optional<std::string> busAddress;
    std::optional<std::string> pcieLink;
    std::optional<std::string> driverVersion;
};

// Bus address (filling `address` from uevent when it is empty), PCIe link and driver version.
PciDriverFacts ReadPciDriverFacts(const std::filesystem::path& deviceDirectory,
                                  std::string& address, const std::filesystem::path& moduleRoot,
                                  std::string_view defaultDriver);

// "16.0 GT/s PCIe x16", the speed alone, "x4" alone, or none.
std::optional<std::string> ReadPcieLink(const std::filesystem::path& deviceDirectory);

inline std::filesystem::path PathFromCString(const char* text) {
    return std::filesystem::path(text);
}

}  // namespace kavo::providers
