/*
 * Checks which block devices are listed as disks, which of them holds the root file system, and
 * which have changed between two listings. BuildDesktop lays out a fake sysfs tree;
 * EnumerateBlockDisks turns it into the list that FindRootDiskName searches for the disk beneath a
 * root device. ChangedDiskNames needs no tree and compares two plain lists.
 */
#include "host/linux_client/disk_lights/disk_inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/linux_client/disk_lights/fake_block_machine.h"

namespace kavo::host::linux_client {
namespace {

using testing::FakeBlockMachine;

std::vector<std::string> Names(const std::vector<BlockDiskInfo>& disks) {
    std::vector<std::string> names;
    for (const BlockDiskInfo& disk : disks) names.push_back(disk.name);
    return names;
}

// loop0-7, zram0, sr0, sda (sda1, sda2), nvme0n1 (nvme0n1p1) and dm-0 over nvme0n1p1.
void BuildDesktop(FakeBlockMachine& machine) {
    for (int i = 0; i < 8; ++i) machine.AddVirtual("loop" + std::to_string(i), 7, i);
    machine.AddVirtual("zram0", 252, 0);
    // An optical drive sits on a real controller like a disk does, so the listing has to leave it
    // out for another reason than being virtual.
    machine.AddDisk("sr0", "0000:00:17.0/ata2", "DVD-RW", 11, 0);
    machine.AddDisk("sda", "0000:00:17.0/ata1", "  Samsung SSD 860  ", 8, 0);
    machine.AddPartition("sda", "sda1", 8, 1);
    machine.AddPartition("sda", "sda2", 8, 2);
    machine.AddDisk("nvme0n1", "0000:00:1d.0/nvme0", "", 259, 0);
    machine.AddPartition("nvme0n1", "nvme0n1p1", 259, 1);
    machine.AddVirtual("dm-0", 253, 0, {"nvme0n1p1"});
}

TEST(DiskInventory, ListsOnlyWholeDisksByNameWithModelOrNameAsLabel) {
    FakeBlockMachine machine;
    BuildDesktop(machine);
    const std::vector<BlockDiskInfo> disks = EnumerateBlockDisks(machine.Sys());
    ASSERT_EQ(Names(disks), (std::vector<std::string>{"nvme0n1", "sda"}));
    EXPECT_EQ(disks[0].label, "nvme0n1") << "no model file";
    EXPECT_EQ(disks[1].label, "Samsung SSD 860");
    // Without a serial number the id is built from sysfs; once one exists it takes over, with the
    // line feed cut off.
    EXPECT_TRUE(disks[0].id.starts_with("linux-block:sysfs:")) << disks[0].id;

    machine.SetSerial("sda", "S3Z1\n");
    EXPECT_EQ(EnumerateBlockDisks(machine.Sys())[1].id, "linux-block:serial:S3Z1");
    EXPECT_TRUE(EnumerateBlockDisks(machine.Sys() / "missing").empty());
}

TEST(DiskInventory, FindsTheRootDiskBelowStackedVolumes) {
    FakeBlockMachine machine;
    BuildDesktop(machine);
    machine.AddPartition("nvme0n1", "nvme0n1p2", 259, 2);
    // LUKS on LVM: dm-2 (the opened LUKS volume) over dm-1 (a logical volume) over nvme0n1p2.
    machine.AddVirtual("dm-1", 253, 1, {"nvme0n1p2"});
    machine.AddVirtual("dm-2", 253, 2, {"dm-1"});
    const std::vector<BlockDiskInfo> disks = EnumerateBlockDisks(machine.Sys());
    // 253:2 is dm-2, which leads through dm-1 and the partition nvme0n1p2 to nvme0n1. 8:2 is the
    // plain partition sda2, one step below sda.
    EXPECT_EQ(FindRootDiskName(disks, machine.Roots(providers::BlockDeviceNumber{253, 2})),
              "nvme0n1");
    EXPECT_EQ(FindRootDiskName(disks, machine.Roots(providers::BlockDeviceNumber{8, 2})), "sda");
    // A root that only the mount table names (a btrfs subvolume has no sysfs number).
    machine.Write("proc/self/mountinfo", "1 0 0:31 / / rw - btrfs /dev/sda1 rw\n");
    // The mount table names /dev/sda1, and this file makes that path exist below the fake root.
    machine.Write("dev/sda1", "");
    EXPECT_EQ(FindRootDiskName(disks, machine.Roots(providers::BlockDeviceNumber{0, 31})), "sda");
    // An overlay root resolves to nothing, and a disk the list lacks is not an answer.
    machine.Write("proc/self/mountinfo", "1 0 0:31 / / rw - overlay overlay rw\n");
    EXPECT_EQ(FindRootDiskName(disks, machine.Roots(providers::BlockDeviceNumber{0, 31})),
              std::nullopt);
    // The list holds only sda, while the root still leads to nvme0n1.
    EXPECT_EQ(FindRootDiskName({disks[1]}, machine.Roots(providers::BlockDeviceNumber{253, 2})),
              std::nullopt);
}

TEST(DiskInventory, ChangedDiskNamesAreTheGoneAndTheReplaced) {
    // Disks are matched by name and compared by id. sda only has a new label and is left out, sdb
    // is gone, and sdc has the same name but another id. sdd is new, and additions are not
    // reported, which is also why an empty current list gives an empty result.
    const std::vector<BlockDiskInfo> current = {
        {"sda", "A", "linux-block:serial:1"},
        {"sdb", "B", "linux-block:serial:2"},
        {"sdc", "C", "linux-block:serial:3"},
    };
    const std::vector<BlockDiskInfo> fresh = {
        {"sda", "A renamed", "linux-block:serial:1"},
        {"sdc", "C", "linux-block:serial:9"},
        {"sdd", "D", "linux-block:serial:4"},
    };
    EXPECT_EQ(ChangedDiskNames(current, fresh), (std::set<std::string>{"sdb", "sdc"}));
    EXPECT_TRUE(ChangedDiskNames({}, fresh).empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
