/*
 * Scans the DRM class directory and turns its supported graphics cards into one adapter scan.
 * ReadDrmCard identifies each card, then CollectDrmAdapters resolves names and fdinfo use for all
 * records together and reads telemetry card by card. The cache carries each adapter's entry from
 * one scan to the next, keyed by adapter id, so that id has to stay the same between scans.
 * BuildDrmDiagnostics runs last, because its text depends on the flags and the device order the
 * scan has settled.
 */
#include "providers/gpu/drm_adapters.h"

#include <algorithm>
#include <system_error>

#include "providers/gpu/drm_telemetry.h"
#include "providers/gpu/pci_identity.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

// Accepts "card0" but not a connector such as "card0-DP-1" or a render node such as "renderD128".
// The length test is needed for a bare "card", since all_of is true for an empty range.
bool IsCardEntryName(const std::string& name) {
    if (name.size() <= 4 || !name.starts_with("card")) return false;
    return std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<DrmCardRecord> ReadDrmCard(const std::filesystem::path& entry) {
    const std::string name = entry.filename().native();
    if (!IsCardEntryName(name)) return std::nullopt;
    DrmCardRecord record;
    record.cardPath = entry;
    record.devicePath = entry / "device";
    const std::optional<std::string> vendorLine = ReadFirstLine(record.devicePath / "vendor");
    // An entry without a readable vendor file, or with a vendor that is not recognised, is left
    // out of the scan rather than reported as an error.
    if (!vendorLine) return std::nullopt;
    const std::optional<GpuVendor> vendor = ClassifyGpuVendor(*vendorLine);
    if (!vendor) return std::nullopt;
    record.vendor = *vendor;

    std::error_code error;
    // In sysfs "device" is a link, and the last part of its target is the bus address, for example
    // 0000:03:00.0. That identifies the card better than its card number.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(record.devicePath, error);
    if (error) resolved = record.devicePath;
    record.adapterId = resolved.filename().native();
    // The name is still "device" when the link could not be followed. The slot name from uevent is
    // tried next, then the card entry's own name.
    if (record.adapterId.empty() || record.adapterId == "device") {
        record.adapterId = ReadUeventValue(record.devicePath, "PCI_SLOT_NAME").value_or(name);
    }
    record.driver =
        ReadUeventValue(record.devicePath, "DRIVER").value_or(DefaultDrmDriver(record.vendor));
    record.label = AcceptVendorLabel(ReadFirstLine(record.devicePath / "label"), record.vendor);
    // The PCI ids are read only when no usable label exists, so they stay unset on a labelled
    // record.
    if (!record.label || record.label->empty()) {
        record.vendorId = NormalizeHexId(*vendorLine);
        record.deviceId = NormalizeHexId(ReadFirstLine(record.devicePath / "device").value_or(""));
        record.revision =
            NormalizeHexId(ReadFirstLine(record.devicePath / "revision").value_or(""));
    }
    return record;
}

// The caveats after the device list are independent, and several can appear in one text. An empty
// scan returns early and carries none.
std::string BuildDrmDiagnostics(const GpuAdapterScan& scan, bool listedByVendorOnly) {
    if (scan.devices.empty()) return "No supported AMD/Intel/NVIDIA DRM sysfs devices";
    std::string text = "DRM sysfs adapters: ";
    for (std::size_t i = 0; i < scan.devices.size(); ++i) {
        if (i > 0) text += "; ";
        text += scan.devices[i].detail;
    }
    if (scan.intelUtilizationFromFdinfo) {
        text +=
            "; an Intel adapter's utilization is the engine busy time DRM fdinfo reports for the "
            "processes this user can read; work submitted by root, by other users' processes and "
            "by the kernel is not counted";
    }
    if (scan.intelWithoutEngineStatistics) {
        text +=
            "; an Intel adapter whose DRM fdinfo carries no engine statistics keeps its busy time "
            "only in its i915/xe perf PMU, which needs CAP_PERFMON, so its utilization stays "
            "unsupported";
    }
    if (listedByVendorOnly) {
        text +=
            "; no PCI model database is installed (pci.ids, from hwdata), so an adapter whose "
            "firmware publishes no name is listed by vendor only";
    }
    return text;
}

GpuAdapterScan CollectDrmAdapters(const std::filesystem::path& drmClass,
                                  const core::SampleRequest& request, std::uint64_t collectedAtNs,
                                  const std::filesystem::path& moduleRoot,
                                  HardwareIdsDatabase* database, DrmAdapterCache* cache,
                                  const DrmFdinfoReader& fdinfo) {
    GpuAdapterScan scan;
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.gpu.drm", request, collectedAtNs);
    std::vector<DrmCardRecord> records;
    std::error_code error;
    std::filesystem::directory_iterator it(drmClass, error);
    // A directory that cannot be opened gives an empty scan, and an error on the way ends the loop
    // but keeps the cards found so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (std::optional<DrmCardRecord> record = ReadDrmCard(it->path())) {
            records.push_back(std::move(*record));
        }
    }
    // Lives at function scope because the database pointer is still read when the diagnostics are
    // built at the end.
    HardwareIdsDatabase localDatabase;
    database = DatabaseOrDefault(database, localDatabase);
    // The names run parallel to the records, so the records must not be sorted or filtered before
    // the loop below has used names[i].
    const std::vector<HardwareNameEntry> names = ResolveRecordNames(*database, records);
    const std::map<std::string, DrmFdinfoAdapterUse> uses =
        fdinfo ? fdinfo(records, scan.fdinfo) : std::map<std::string, DrmFdinfoAdapterUse>{};
    for (const DrmCardRecord& record : records) {
        if (record.vendor == GpuVendor::nvidia) scan.nvidiaAdapterIds.push_back(record.adapterId);
    }

    DrmAdapterCache localCache;
    if (cache == nullptr) cache = &localCache;
    // Filled apart from the old entries, which the loop still reads as previous values. Replacing
    // the map afterwards also forgets adapters that are gone.
    std::map<std::string, DrmAdapterCacheEntry> newEntries;
    scan.devices.reserve(records.size());
    bool listedByVendorOnly = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DrmCardRecord& record = records[i];
        DrmAdapterCacheEntry entry;
        // Taken anew for each adapter when the cache has a clock; otherwise all adapters share the
        // collection time.
        entry.stamp = cache->clock ? cache->clock() : collectedAtNs;
        const auto use = uses.find(record.adapterId);
        const auto previous = cache->entries.find(record.adapterId);
        DrmTelemetryOutcome outcome;
        scan.devices.push_back(ReadDrmTelemetry(
            record, record.devicePath, record.adapterId, record.vendor, record.driver,
            ComposeAdapterName(record.label, record.vendor, names[i]), moduleRoot, provenance,
            previous != cache->entries.end() ? &previous->second : nullptr, entry,
            use != uses.end() ? &use->second : nullptr, &outcome));
        if (outcome.utilisationFromFdinfo) scan.intelUtilizationFromFdinfo = true;
        if (!outcome.utilisationFound) {
            ++scan.unsupportedUtilizationCount;
            if (record.vendor == GpuVendor::intel) scan.intelWithoutEngineStatistics = true;
        }
        newEntries.insert_or_assign(record.adapterId, entry);
        listedByVendorOnly = listedByVendorOnly ||
                             ((!record.label || record.label->empty()) && names[i].name.empty());
    }
    cache->entries = std::move(newEntries);
    // Sorting waits until records and names are no longer matched by index, and comes before the
    // diagnostics so that their text follows the same order.
    std::sort(scan.devices.begin(), scan.devices.end(), core::DeviceKeyLess{});
    // The missing database is mentioned only if some adapter actually ended up with neither label
    // nor name.
    scan.diagnostics = BuildDrmDiagnostics(scan, listedByVendorOnly && database->pciIdsMissing);
    return scan;
}

}  // namespace kavo::providers
