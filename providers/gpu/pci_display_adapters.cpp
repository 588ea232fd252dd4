/*
 * Lists the supported display controllers found in a PCI devices directory and describes each as a
 * device without load figures. A scan walks the directory, uses the class cache to pass over
 * entries known not to be displays, and reads a record for the others. Names are resolved for all
 * the records together, and only then are the devices built and sorted. The cache is the one state
 * kept between scans: entries are stamped with the scan's number, and those without the current
 * stamp are removed at the end.
 */
#include "providers/gpu/pci_display_adapters.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "providers/gpu/pci_identity.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

using core::ObservedValueStatus;

template <typename T>
core::ObservedValue<T> Without(ObservedValueStatus status, const core::ValueProvenance& p) {
    return MakeUnavailableValue<T>(status, p);
}

// A missing text becomes an explicit "unsupported" value, so a reader of the snapshot can tell it
// from an empty string.
core::ObservedValue<std::string> TextOrUnsupported(const std::optional<std::string>& text,
                                                   const core::ValueProvenance& provenance) {
    if (!text) return Without<std::string>(ObservedValueStatus::unsupported, provenance);
    return MakeObservedText(std::string(*text), provenance);
}

}  // namespace

std::optional<PciDisplayRecord> ReadPciDisplayDevice(const std::filesystem::path& entry,
                                                     bool skipNvidiaDriverDevices) {
    const std::optional<std::string> pciClass = ReadFirstLine(entry / "class");
    // Display controllers have PCI base class 03, so 0x030000 (VGA) and 0x030200 (3D controller)
    // both pass.
    if (!pciClass || !pciClass->starts_with("0x03")) return std::nullopt;
    const std::optional<std::string> vendorLine = ReadFirstLine(entry / "vendor");
    if (!vendorLine) return std::nullopt;
    const std::optional<GpuVendor> vendor = ClassifyGpuVendor(*vendorLine);
    if (!vendor) return std::nullopt;
    PciDisplayRecord record;
    record.vendor = *vendor;
    record.driver = ReadUeventValue(entry, "DRIVER");
    // Only the driver named exactly "nvidia" is left out; an NVIDIA adapter bound to another
    // driver, or to none, still gets a record.
    if (skipNvidiaDriverDevices && record.driver == "nvidia") return std::nullopt;
    record.devicePath = entry;
    record.pciAddress = entry.filename().native();
    record.label = AcceptVendorLabel(ReadFirstLine(entry / "label"), record.vendor);
    // The ids serve to look up a name, so the extra files are read only when the firmware label
    // gives none. A missing device or revision file leaves its id empty and does not reject the
    // adapter.
    if (!record.label || record.label->empty()) {
        record.vendorId = NormalizeHexId(*vendorLine);
        record.deviceId = NormalizeHexId(ReadFirstLine(entry / "device").value_or(""));
        record.revision = NormalizeHexId(ReadFirstLine(entry / "revision").value_or(""));
    }
    return record;
}

core::DeviceSnapshot BuildPciDisplayDevice(const PciDisplayRecord& record,
                                           const std::string& displayName,
                                           const std::filesystem::path& moduleRoot,
                                           const core::ValueProvenance& provenance) {
    const core::ValueProvenance& p = provenance;
    core::DeviceSnapshot device;
    device.key = core::DeviceKey{core::DeviceKind::gpu, "linux-drm-pci:" + record.pciAddress, 1};
    device.name = displayName;
    // Gives "0000:01:00.0 • name • no DRM device node" with a driver, or "0000:01:00.0 • no kernel
    // driver bound" without one.
    device.detail = record.pciAddress + " \u2022 " +
                    (record.driver ? *record.driver + " \u2022 no DRM device node"
                                   : std::string("no kernel driver bound"));
    // Two kinds of absence are kept apart: "unsupported" for figures a GPU could have but this
    // source does not supply, and "notApplicable" for those such a device does not have here, such
    // as read and write rates.
    const auto unsupportedShare = Without<double>(ObservedValueStatus::unsupported, p);
    const auto notApplicableShare = Without<double>(ObservedValueStatus::notApplicable, p);
    device.utilizationPercent = unsupportedShare;
    device.activityPercent = notApplicableShare;
    device.readBytesPerSecond = notApplicableShare;
    device.writeBytesPerSecond = notApplicableShare;
    device.capacityBytes = Without<std::uint64_t>(ObservedValueStatus::unsupported, p);
    device.usedBytes = device.capacityBytes;
    device.dedicatedMemoryBytes = device.usedBytes;
    device.sharedMemoryBytes = Without<std::uint64_t>(ObservedValueStatus::notApplicable, p);
    core::GpuDetails& gpu = device.gpuDetails;
    gpu.currentClockHz = device.capacityBytes;
    gpu.maximumClockHz = device.capacityBytes;
    gpu.temperatureCelsius = unsupportedShare;
    gpu.fanSpeedRpm = unsupportedShare;
    gpu.fanSpeedPercent = unsupportedShare;
    gpu.powerDrawWatts = unsupportedShare;

    // ReadPciDriverFacts takes the address by reference and fills it when empty, so it gets a copy
    // and the record stays unchanged. The empty default driver means that no version is looked up
    // under a driver name the device did not report.
    std::string address = record.pciAddress;
    const PciDriverFacts facts = ReadPciDriverFacts(record.devicePath, address, moduleRoot, "");
    gpu.pciBusAddress = MakeObservedText(std::string(record.pciAddress), p);
    gpu.pciExpressLink = TextOrUnsupported(facts.pcieLink, p);
    gpu.driverVersion = TextOrUnsupported(facts.driverVersion, p);
    gpu.graphicsApi = Without<std::string>(ObservedValueStatus::unsupported, p);
    gpu.openGlVersion = gpu.graphicsApi;
    gpu.vulkanVersion = gpu.graphicsApi;
    return device;
}

GpuAdapterScan CollectPciDisplayAdapters(const std::filesystem::path& pciDevices,
                                         const core::SampleRequest& request,
                                         std::uint64_t collectedAtNs, bool skipNvidiaDriverDevices,
                                         const std::filesystem::path& moduleRoot,
                                         HardwareIdsDatabase* database, PciClassCache* classes) {
    GpuAdapterScan scan;
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.gpu.pci", request, collectedAtNs);
    std::vector<PciDisplayRecord> records;
    // Without a cache from earlier scans, every entry is new to this one.
    PciClassCache fresh;
    if (classes == nullptr) classes = &fresh;
    // Numbers this scan. If it is scan 7, entries seen below are stamped 7, and those still
    // stamped 6 have gone from the directory.
    const std::uint64_t listing = ++classes->scans;
    // If the directory can't be opened the pointer is null: the loop is skipped, closedir is not
    // called, and the scan ends with no devices and an emptied cache.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(pciDevices.c_str()), ::closedir);
    while (dir) {
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.') continue;
        auto known = classes->entries.find(name);
        // The class file is read for a new name or a changed inode. Assigning over the old entry
        // matters in the second case, where the name is already in the map with the previous
        // device's answer.
        if (known == classes->entries.end() || known->second.inode != entry->d_ino) {
            const std::optional<std::string> pciClass = ReadFirstLine(pciDevices / name / "class");
            known = classes->entries
                        .insert_or_assign(
                            std::string(name),
                            PciClassCache::Entry{entry->d_ino,
                                                 pciClass && pciClass->starts_with("0x03"), 0})
                        .first;
        }
        // Stamped before the display test, so that entries of other classes also stay cached and
        // are not read again next scan.
        known->second.scan = listing;
        if (!known->second.display) continue;
        // The rest of the record is read on every scan, since a driver can be bound or unbound
        // while the entry keeps its inode.
        if (std::optional<PciDisplayRecord> record =
                ReadPciDisplayDevice(pciDevices / name, skipNvidiaDriverDevices)) {
            records.push_back(std::move(*record));
        }
    }
    std::erase_if(classes->entries,
                  [listing](const auto& known) { return known.second.scan != listing; });
    // Declared outside the call so that it lives until the names have been resolved.
    HardwareIdsDatabase local;
    database = DatabaseOrDefault(database, local);
    const std::vector<HardwareNameEntry> names = ResolveRecordNames(*database, records);

    scan.devices.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // `names[i]` belongs to `records[i]`, so neither list may be reordered or filtered between
        // the lookup and this loop.
        scan.devices.push_back(BuildPciDisplayDevice(
            records[i], ComposeAdapterName(records[i].label, records[i].vendor, names[i]),
            moduleRoot, provenance));
    }
    // Directory order is not fixed; sorting by key keeps the devices in the same order from scan
    // to scan.
    std::sort(scan.devices.begin(), scan.devices.end(), core::DeviceKeyLess{});
    // Each device built here has its utilization marked unsupported, so the count equals the
    // number of devices.
    scan.unsupportedUtilizationCount = scan.devices.size();
    return scan;
}

}  // namespace kavo::providers
