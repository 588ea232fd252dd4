#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "providers/gpu/gpu_records.h"

namespace kavo::providers {

// Vendor, device and revision ids in NormalizeHexId form.
struct HardwareIdKey {
    std::string vendorId;
    std::string deviceId;
    std::string revision;

    auto operator<=>(const HardwareIdKey&) const = default;
};

struct HardwareNameEntry {
    std::string name;                 // empty: looked up and not found
    bool nameIncludesVendor = false;  // from amdgpu.ids, which names the vendor itself
};

// Names of adapters from pci.ids and libdrm's amdgpu.ids, resolved in one batch per scan and
// remembered (misses included) for the database's life, so a known adapter costs no file read.
struct HardwareIdsDatabase {
    std::filesystem::path amdgpuIdsPath;
    std::vector<std::filesystem::path> pciIdsCandidates;  // the first that opens is read
    std::map<HardwareIdKey, HardwareNameEntry> names;
    bool pciIdsMissing = false;  // a name was missing and no list could be opened
};

HardwareIdsDatabase DefaultHardwareIdsPaths();
// `database` when the caller gave one; otherwise `local`, set to the default paths.
HardwareIdsDatabase* DatabaseOrDefault(HardwareIdsDatabase* database, HardwareIdsDatabase& local);

// Looks up every key of the scan not cached yet; keys without vendor or device id are skipped.
void ResolveHardwareNames(HardwareIdsDatabase& database, const std::vector<HardwareIdKey>& keys);

bool LacksHardwareName(const HardwareIdsDatabase& database, const HardwareIdKey& key);

// The entry of each record's PCI identity, in the records' order (an empty one for a miss),
// resolved in one batch.
template <typename Record>
std::vector<HardwareNameEntry> ResolveRecordNames(HardwareIdsDatabase& database,
                                                  const std::vector<Record>& records) {
    std::vector<HardwareIdKey> keys;
    keys.reserve(records.size());
    for (const Record& record : records) {
        keys.push_back(HardwareIdKey{record.vendorId, record.deviceId, record.revision});
    }
    ResolveHardwareNames(database, keys);
    std::vector<HardwareNameEntry> names;
    names.reserve(keys.size());
    for (const HardwareIdKey& key : keys) {
        const auto found = database.names.find(key);
        names.push_back(found != database.names.end() ? found->second : HardwareNameEntry{});
    }
    return names;
}

// The pending keys being named by one resolution.
using PendingHardwareNames = std::map<HardwareIdKey, HardwareNameEntry>;

// The two list readers; each returns whether its file could be opened. `missing` counts the
// pending keys still without a name.
bool ReadAmdgpuIds(const std::filesystem::path& path, PendingHardwareNames& pending);
bool ReadPciIds(const std::filesystem::path& path, PendingHardwareNames& pending,
                std::size_t& missing);

// The label when there is one, else the listed name with the vendor word in front where the
// list leaves it out, else "<vendor> GPU".
std::string ComposeAdapterName(const std::optional<std::string>& label, GpuVendor vendor,
                               const HardwareNameEntry& entry);

}  // namespace kavo::providers
