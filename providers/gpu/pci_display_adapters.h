#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "providers/gpu/gpu_records.h"
#include "providers/gpu/hardware_ids.h"

namespace kavo::providers {

// One AMD, Intel or NVIDIA display controller of the PCI bus, for one scan.
struct PciDisplayRecord {
    std::filesystem::path devicePath;
    std::string pciAddress;  // the entry's name, such as 0000:01:00.0
    GpuVendor vendor = GpuVendor::amd;
    std::optional<std::string> driver;
    std::optional<std::string> label;  // only a label that names the vendor
    std::string vendorId;              // the three ids stay empty when the label names it
    std::string deviceId;
    std::string revision;
};

// The record of one PCI devices entry, or none when it is not a supported display controller
// (or is bound to "nvidia" while the NVIDIA library describes such devices already).
std::optional<PciDisplayRecord> ReadPciDisplayDevice(const std::filesystem::path& entry,
                                                     bool skipNvidiaDriverDevices);

// An identity-only device: name, address, driver, link and driver version; no load figures.
core::DeviceSnapshot BuildPciDisplayDevice(const PciDisplayRecord& record,
                                           const std::string& displayName,
                                           const std::filesystem::path& moduleRoot,
                                           const core::ValueProvenance& provenance);

// Every supported display controller under `pciDevices`, with or without a DRM node, so that
// an adapter bound to no driver or to a non-DRM one still shows. Reports no failure.
GpuAdapterScan CollectPciDisplayAdapters(const std::filesystem::path& pciDevices,
                                         const core::SampleRequest& request,
                                         std::uint64_t collectedAtNs, bool skipNvidiaDriverDevices,
                                         const std::filesystem::path& moduleRoot,
                                         HardwareIdsDatabase* database);

}  // namespace kavo::providers
