/*
 * Lists the whole disks that sysfs shows, compares two such listings and finds the disk that holds
 * the root file system. Telling disks from partitions, reading ids and walking stacked devices are
 * left to the shared providers. A caller that lists repeatedly passes the same id cache each time,
 * and feeds the old and new lists to the comparison to learn which per-disk state to drop.
 */
#include "host/linux_client/disk_lights/disk_inventory.h"

#include <algorithm>
#include <system_error>

#include "providers/procfs/bounded_readers.h"
#include "providers/storage/block_device_chain.h"
#include "providers/storage/block_devices.h"

namespace kavo::host::linux_client {

std::vector<BlockDiskInfo> EnumerateBlockDisks(const std::filesystem::path& sysRoot) {
    providers::BlockDeviceIdCache ids;
    return EnumerateBlockDisks(sysRoot, ids);
}

std::vector<BlockDiskInfo> EnumerateBlockDisks(const std::filesystem::path& sysRoot,
                                               providers::BlockDeviceIdCache& ids) {
    std::vector<BlockDiskInfo> disks;
    std::error_code error;
    // With an error code the iterator does not throw: a missing directory sets `error`, the loop
    // is skipped and the list stays empty. A failure partway ends the loop but keeps the disks
    // already found.
    std::filesystem::directory_iterator it(
        sysRoot / "class" / "block", std::filesystem::directory_options::skip_permission_denied,
        error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().native();
        if (!providers::IsWholeBlockDisk(path, name)) continue;
        QString label = QString::fromUtf8(providers::ReadTrimmedTextFile(path / "device/model"));
        if (label.isEmpty()) label = QString::fromStdString(name);
        disks.push_back({name, std::move(label), ids.StableId(path, name)});
    }
    // A listing cut short does not tell which disks went away.
    if (!error) ids.EndListing();
    // Directory order is unspecified, and callers may compare whole lists. The order is by bytes,
    // so nvme10n1 comes before nvme2n1.
    std::sort(disks.begin(), disks.end(),
              [](const BlockDiskInfo& a, const BlockDiskInfo& b) { return a.name < b.name; });
    return disks;
}

// A disk found only in `fresh` is not reported. With ids, current {sda:A, sdb:B} against fresh
// {sda:C, sdc:D} gives sda and sdb.
std::set<std::string> ChangedDiskNames(const std::vector<BlockDiskInfo>& current,
                                       const std::vector<BlockDiskInfo>& fresh) {
    std::set<std::string> changed;
    for (const BlockDiskInfo& disk : current) {
        const auto found = std::find_if(fresh.begin(), fresh.end(), [&](const BlockDiskInfo& f) {
            return f.name == disk.name;
        });
        if (found == fresh.end() || found->id != disk.id) changed.insert(disk.name);
    }
    return changed;
}

std::optional<std::string> FindRootDiskName(const std::vector<BlockDiskInfo>& disks) {
    return FindRootDiskName(disks, DiskInventoryRoots{});
}

std::optional<std::string> FindRootDiskName(const std::vector<BlockDiskInfo>& disks,
                                            const DiskInventoryRoots& roots) {
    // Several disks may lie under the root file system; the order of `disks` then decides which
    // one is returned.
    const std::set<std::string> names =
        providers::RootFilesystemDiskNames(roots.proc, roots.sys, roots.dev, roots.rootDevice);
    for (const BlockDiskInfo& disk : disks)
        if (names.contains(disk.name)) return disk.name;
    return std::nullopt;
}

void CollectBackingDisks(const std::filesystem::path& path, const std::filesystem::path& sysRoot,
                         int depth, std::set<std::string>& names) {
    providers::CollectBlockDeviceChain(path, sysRoot, depth, names);
}

}  // namespace kavo::host::linux_client
