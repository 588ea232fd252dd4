#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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

// Which PCI devices entries are display controllers, from earlier scans. A device's class
// never changes; a device that appears at the same address again is a new sysfs node with a
// new inode number, so an entry is trusted only while name and inode both match.
struct PciClassCache {
    struct Entry {
        std::uint64_t inode = 0;
        bool display = false;
        std::uint64_t scan = 0;  // the last scan that listed the entry
    };
    std::map<std::string, Entry, std::less<>> entries;
    std::uint64_t scans = 0;
};

// Every supported display controller under `pciDevices`, with or without a DRM node, so that
// an adapter bound to no driver or to a non-DRM one still shows. Reports no failure. With a
// class cache kept from scan to scan, only entries it does not know have their class read, so a
// machine without a display controller pays one directory listing per scan.
GpuAdapterScan CollectPciDisplayAdapters(const std::filesystem::path& pciDevices,
                                         const core::SampleRequest& request,
                                         std::uint64_t collectedAtNs, bool skipNvidiaDriverDevices,
                                         const std::filesystem::path& moduleRoot,
                                         HardwareIdsDatabase* database,
                                         PciClassCache* classes = nullptr);

}  // namespace kavo::providers
