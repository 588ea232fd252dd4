/*
 * Checks how a block device gets an id that stays the same between runs, and how the root
 * filesystem is traced to the disks beneath it. Both work on a made-up machine whose sysfs, procfs
 * and device directories the tests may rewrite. The id comes from the first identity source with a
 * usable value. The root search starts from a device number or the mount table, then follows
 * partitions and stacked devices downwards, collecting names in a set.
 */
#include "providers/storage/block_device_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "providers/storage/block_device_chain.h"
#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

using testing::StorageMachine;

// Resolves the class/block link to the device's real directory. It throws if the path does not
// exist.
std::string Canonical(const std::filesystem::path& path) {
    return std::filesystem::canonical(path).generic_string();
}

TEST(BlockDeviceStableId, TakesTheFirstIdentityFileWithAValue) {
    const StorageMachine machine;
    const auto block = machine.Sys() / "class" / "block";
    // The NVMe namespace's own wwid wins over its controller's.
    machine.Write("sys/devices/pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0/wwid", "ctrl\n");
    // The prefix names the source that was used. vda has no wwid and falls back to its serial,
    // dm-0 uses its device-mapper uuid, and sdb, with none of these, gets its resolved sysfs path.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sda",
         "linux-block:wwid:t10.ATA     Samsung SSD 860 EVO 500GB               S3Z1NB0K123456A"},
        {"nvme0n1", "linux-block:wwid:eui.e8238fa6bf530001001b448b4a0f1234"},
        {"vda", "linux-block:serial:QM00001"},
        {"dm-0", "linux-block:dm-uuid:LVM-data"},
        {"sdb", "linux-block:sysfs:" + Canonical(block / "sdb")},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(BlockDeviceStableId(block / name, name), expected) << name;
    }
    // An empty path leaves no file to read and no location to resolve, so the kernel name is all
    // that remains.
    EXPECT_EQ(BlockDeviceStableId("", "sdz"), "linux-block:enumeration:sdz");
}

TEST(BlockDeviceStableId, PassesOverABlankFile) {
    const StorageMachine machine;
    // A file of nothing but white space counts as having no value, so the search goes on to the
    // serial written next.
    machine.Write("sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/wwid",
                  " \n\t\n");
    machine.Write(
        "sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/"
        "serial",
        "S3Z1NB0K\n");
    EXPECT_EQ(BlockDeviceStableId(machine.Sys() / "class/block/sda", "sda"),
              "linux-block:serial:S3Z1NB0K");
}

// A USB bridge reporting a serial with a byte that is not UTF-8 and a tab: the id must read
// the same after a round trip through a JSON file, so both become U+FFFD.
TEST(BlockDeviceStableId, RepairsSerialBytesThatWouldNotSurviveAFile) {
    const StorageMachine machine;
    machine.Write("sys/devices/pci0000:00/0000:00:03.0/virtio3/block/vda/serial", "AB\xFF\tCD\n");
    // The final newline is trimmed, not replaced. The literal is split before CD because C and D
    // are hex digits and would otherwise be read as part of the \xBD escape.
    EXPECT_EQ(BlockDeviceStableId(machine.Sys() / "class/block/vda", "vda"),
              "linux-block:serial:AB\xEF\xBF\xBD\xEF\xBF\xBD"
              "CD");
}

struct RootCase {
    const char* what;
    // What the injected root lookup returns; nullopt plays a failed stat.
    std::optional<BlockDeviceNumber> rootDevice;
    const char* mountinfo;  // nullptr: the fixture's
    std::set<std::string> expected;
};

TEST(RootFilesystemDiskNames, FollowsTheRootDownToItsDisks) {
    // A number such as 8:2 belongs to a block device and leads to sda2 and its parent sda. Major 0
    // marks a filesystem without a device number of its own, so the source in the mount table is
    // followed instead, as it is when stat fails. A source that is no device, such as overlay or
    // tmpfs, or whose node is missing, gives an empty set.
    const std::vector<RootCase> cases = {
        {"partition", BlockDeviceNumber{8, 2}, nullptr, {"sda", "sda2"}},
        {"LVM over NVMe", BlockDeviceNumber{253, 1}, nullptr, {"dm-1", "nvme0n1", "nvme0n1p3"}},
        {"btrfs subvolume: the later root mount wins",
         BlockDeviceNumber{0, 35},
         nullptr,
         {"nvme0n1", "nvme0n1p2"}},
        {"stat failed", std::nullopt, nullptr, {"nvme0n1", "nvme0n1p2"}},
        {"mapper link",
         BlockDeviceNumber{0, 35},
         "30 1 0:35 / / rw - ext4 /dev/mapper/root rw\n",
         {"dm-1", "nvme0n1", "nvme0n1p3"}},
        {"overlay", BlockDeviceNumber{0, 50}, "30 1 0:50 / / rw - overlay overlay rw\n", {}},
        {"tmpfs", BlockDeviceNumber{0, 50}, "30 1 0:50 / / rw - tmpfs tmpfs rw", {}},
        {"missing device node",
         BlockDeviceNumber{0, 50},
         "30 1 0:50 / / rw - ext4 /dev/sdq1 rw\n",
         {}},
    };
    for (const RootCase& c : cases) {
        // A new machine per case keeps one case's mount table from reaching the next.
        const StorageMachine machine;
        if (c.mountinfo != nullptr) machine.Write("proc/self/mountinfo", c.mountinfo);
        const auto device = c.rootDevice;
        EXPECT_EQ(RootFilesystemDiskNames(machine.Proc(), machine.Sys(), machine.Dev(),
                                          [device] { return device; }),
                  c.expected)
            << c.what;
    }
}

TEST(RootMountSource, TakesTheTopmostRootMountUndecoded) {
    // The first and third lines both mount on /, and the later one covers the earlier. Its \040
    // stands for a space and is returned as written, so decoding is left to the caller.
    EXPECT_EQ(RootMountSource("1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
                              "2 1 0:5 / /proc rw - proc proc rw\n"
                              "3 1 0:6 / / rw - ext4 /dev/disk\\040one rw"),
              "/dev/disk\\040one");
    // The fourth field is / here, but the mount point is the fifth, /home, so this is not a root
    // mount.
    EXPECT_EQ(RootMountSource("1 0 8:2 / /home rw - ext4 /dev/sda2 rw\n"), std::nullopt);
    EXPECT_EQ(RootMountSource("1 0 8:2 /\n1 0 8:2 / / rw shared:1 ext4 /dev/sda2\n"), std::nullopt)
        << "too few fields, and no separator";
    EXPECT_EQ(RootMountSource("1 0 8:2 / / rw - ext4\n"), std::nullopt) << "no source";
    EXPECT_EQ(RootMountSource(""), std::nullopt);
}

TEST(CollectBlockDeviceChain, EndsOnCyclesAndAddsEachNameOnce) {
    const StorageMachine machine;
    // dm-0 over sda2, and (made up) sda claiming dm-0 beneath it.
    const auto slaves = machine.Sys() /
                        "devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/"
                        "slaves";
    std::filesystem::create_directories(slaves);
    std::filesystem::create_directory_symlink(machine.Sys() / "devices/virtual/block/dm-0",
                                              slaves / "dm-0");
    std::set<std::string> names;
    // The walk goes from dm-0 to sda2, to its parent sda, and from there back to dm-0, where it
    // has to end.
    CollectBlockDeviceChain(machine.Sys() / "class/block/dm-0", machine.Sys(), 0, names);
    EXPECT_EQ(names, (std::set<std::string>{"dm-0", "sda", "sda2"}));

    std::set<std::string> tooDeep;
    // The third argument is the depth already reached. At 9 the limit is passed, so not even sda2
    // itself is added.
    CollectBlockDeviceChain(machine.Sys() / "class/block/sda2", machine.Sys(), 9, tooDeep);
    EXPECT_TRUE(tooDeep.empty());
}

}  // namespace
}  // namespace kavo::providers
