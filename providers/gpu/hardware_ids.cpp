/*
 * Turns PCI ids into display names with the help of two text lists on disk. ResolveHardwareNames
 * gathers the keys not yet cached into a pending map, lets ReadAmdgpuIds name exact AMD revisions
 * first and ReadPciIds the rest, then merges the map into the database. Both readers fill only
 * entries whose name is still empty, so the earlier source wins. ComposeAdapterName builds the
 * final text from a cached entry.
 */
#include "providers/gpu/hardware_ids.h"

#include <fstream>
#include <string_view>

#include "providers/gpu/pci_identity.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kListCap = 16 * 1024 * 1024;  // bounds the work on a corrupt file

// Reads `file` line by line until `accept` returns false or the running total of line
// lengths (each plus its line feed) passes the cap; the line that crosses it is not used.
template <typename Accept>
void ForEachCappedLine(std::ifstream& file, Accept accept) {
    std::uint64_t total = 0;
    std::string line;
    while (std::getline(file, line)) {
        total += line.size() + 1;
        if (total > kListCap) return;
        if (!accept(std::string_view(line))) return;
    }
}

}  // namespace

HardwareIdsDatabase DefaultHardwareIdsPaths() {
    HardwareIdsDatabase database;
    database.amdgpuIdsPath = "/usr/share/libdrm/amdgpu.ids";
    database.pciIdsCandidates = {"/usr/share/hwdata/pci.ids", "/usr/share/misc/pci.ids",
                                 "/usr/share/pci.ids"};
    return database;
}

// The result may point at `local`, so the caller must keep that object alive while using it; names
// cached there are lost with it.
HardwareIdsDatabase* DatabaseOrDefault(HardwareIdsDatabase* database, HardwareIdsDatabase& local) {
    if (database != nullptr) return database;
    local = DefaultHardwareIdsPaths();
    return &local;
}

// Only the first two commas split a line, so a name may contain more. In "73BF,C1,Name" they sit
// at 4 and 7, giving device "73BF", revision "C1" and the rest as name. Lines that don't fit are
// skipped.
bool ReadAmdgpuIds(const std::filesystem::path& path, PendingHardwareNames& pending) {
    std::ifstream file(path);
    if (!file) return false;
    ForEachCappedLine(file, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return true;
        const std::size_t first = line.find(',');
        if (first == std::string_view::npos || first + 1 >= line.size()) return true;
        const std::size_t second = line.find(',', first + 1);
        if (second == std::string_view::npos) return true;
        const std::string device = NormalizeHexId(line.substr(0, first));
        const std::string revision = NormalizeHexId(line.substr(first + 1, second - first - 1));
        if (device.size() != 4 || revision.empty()) return true;
        const std::string_view name = TrimAsciiWhitespace(line.substr(second + 1));
        if (name.empty()) return true;
        const auto found = pending.find(HardwareIdKey{"1002", device, revision});
        // Keys nobody asked for are not added, and of duplicate lines the first one wins.
        if (found != pending.end() && found->second.name.empty()) {
            found->second = HardwareNameEntry{std::string(name), true};
        }
        return true;
    });
    return true;
}

// On entry `missing` must equal the number of unnamed entries in `pending`; it is lowered once per
// entry named, and a smaller count would stop the reading early or wrap around.
bool ReadPciIds(const std::filesystem::path& path, PendingHardwareNames& pending,
                std::size_t& missing) {
    std::ifstream file(path);
    if (!file) return false;
    if (missing == 0) return true;
    std::optional<std::string> activeVendor;
    ForEachCappedLine(file, [&](std::string_view line) {
        if (line.empty() || line.front() == '#' || line.starts_with("\t\t")) return true;
        if (line.front() != '\t') {
            // Any unindented line ends the previous vendor's block, even a malformed one, so the
            // device lines after it are not credited to the wrong vendor.
            activeVendor.reset();
            const std::size_t space = line.find(' ');
            if (space == std::string_view::npos) return true;
            std::string vendor = NormalizeHexId(line.substr(0, space));
            if (vendor.size() != 4) return true;
            // A vendor becomes active only while one of its keys lacks a name; the device lines of
            // other vendors are passed over unparsed.
            for (const auto& [key, entry] : pending) {
                if (entry.name.empty() && key.vendorId == vendor) {
                    activeVendor = std::move(vendor);
                    break;
                }
            }
            return true;
        }
        if (!activeVendor) return true;
        const std::string_view rest = line.substr(1);
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos) return true;
        const std::string device = NormalizeHexId(rest.substr(0, space));
        const std::string_view name = TrimAsciiWhitespace(rest.substr(space + 1));
        if (device.size() != 4 || name.empty()) return true;
        // There is no break because this list knows no revisions: two keys differing only in
        // revision both take the name, and `missing` drops by 2.
        for (auto& [key, entry] : pending) {
            if (entry.name.empty() && key.vendorId == *activeVendor && key.deviceId == device) {
                entry = HardwareNameEntry{std::string(name), false};
                --missing;
            }
        }
        return missing != 0;
    });
    return true;
}

void ResolveHardwareNames(HardwareIdsDatabase& database, const std::vector<HardwareIdKey>& keys) {
    PendingHardwareNames pending;
    for (const HardwareIdKey& key : keys) {
        if (!key.vendorId.empty() && !key.deviceId.empty() && !database.names.contains(key)) {
            pending.emplace(key, HardwareNameEntry{});
        }
    }
    if (pending.empty()) return;
    bool amdgpuRead = false;
    for (const auto& [key, entry] : pending) {
        if (key.vendorId == "1002" && !key.revision.empty()) {
            // Changes only the mapped values, not the keys, and the loop ends right after, as one
            // pass over the file serves all AMD keys.
            amdgpuRead = ReadAmdgpuIds(database.amdgpuIdsPath, pending);
            break;
        }
    }
    // Counted after the AMD pass, so the PCI list is not opened when that pass named everything.
    std::size_t missing = 0;
    for (const auto& [key, entry] : pending) missing += entry.name.empty() ? 1 : 0;
    bool pciRead = false;
    if (missing != 0) {
        for (const std::filesystem::path& candidate : database.pciIdsCandidates) {
            if (ReadPciIds(candidate, pending, missing)) {
                pciRead = true;
                break;
            }
        }
    }
    if (!pciRead && !amdgpuRead && missing != 0) database.pciIdsMissing = true;
    // Pending keys were all absent from the cache, so every entry moves over; those with an empty
    // name keep a failed lookup from being repeated.
    database.names.merge(pending);
}

bool LacksHardwareName(const HardwareIdsDatabase& database, const HardwareIdKey& key) {
    const auto found = database.names.find(key);
    return found == database.names.end() || found->second.name.empty();
}

std::string ComposeAdapterName(const std::optional<std::string>& label, GpuVendor vendor,
                               const HardwareNameEntry& entry) {
    // An empty label counts as none.
    if (label && !label->empty()) return *label;
    if (entry.name.empty()) return std::string(GpuVendorName(vendor)) + " GPU";
    if (entry.nameIncludesVendor) return entry.name;
    return std::string(GpuVendorName(vendor)) + " " + entry.name;
}

}  // namespace kavo::providers
