/*
 * Checks two name comparators and the function that sorts the disks within a device list. The
 * comparator tests write the expected order as ascending lists, which ExpectAscending checks pair
 * by pair. The tests of OrderDisksByName build a list, sort it in place and compare names or keys
 * by position, since the slot a device ends up in matters as much as the order.
 */
#include "core/model/device_ordering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kavo::core {
namespace {

using Names = std::vector<std::string>;

// `less` must put every earlier entry strictly before every later one.
template <typename Less>
void ExpectAscending(Less less, const Names& names) {
    // Comparing every pair, not just neighbours, catches a comparator that is right step by step
    // but not transitive. A name must also not sort before itself, because the standard sort
    // algorithms need a strict weak order.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(less(names[i], names[i])) << names[i];
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_TRUE(less(names[i], names[j])) << names[i] << " < " << names[j];
            EXPECT_FALSE(less(names[j], names[i])) << names[j] << " !< " << names[i];
        }
    }
}

TEST(DeviceOrderingTest, NaturalOrderComparesNumbersByValue) {
    // Digit runs compare by value, then by fewer leading zeros, so 1, 01 and 001 all precede 2.
    // That tie is settled at the run itself: a1c precedes a01b although c follows b. The
    // twenty-digit number exceeds 64 bits, so values cannot be compared by parsing them into an
    // integer of that size.
    const Names sequences[] = {
        {"", "0", "00", "1", "01", "001", "2", "10"},
        {"disk1", "disk-", "diskA"},
        {"loop2", "loop10", "loop010"},
        {"a1c", "a01b"},
        {"x99999999999999999999", "x100000000000000000000"},
        {"ab", "a\x80"},
        {"nvme0n1", "nvme0n2", "nvme2n1", "nvme10n1"},
    };
    for (const Names& names : sequences) ExpectAscending(NaturalLess, names);
    EXPECT_FALSE(NaturalLess("", ""));
}

TEST(DeviceOrderingTest, BlockDeviceNamesFollowKernelDriveOrder) {
    // Drive letters order by length first, so sdaa follows sdz, where plain text order would put
    // it before sdb. Partitions stay with their disk and order by number. A name such as sda-1
    // does not fit that pattern and is not placed with sda: it comes after sdb.
    const Names sequences[] = {
        {"sda", "sdb", "sdz", "sdaa", "sdab"},
        {"sda", "sda1", "sda2", "sda10"},
        {"hda", "mmcblk0", "mmcblk0p1", "mmcblk1", "nvme0n1", "nvme2n1", "nvme10n1", "sda", "vda",
         "xvda"},
        {"sd", "sda"},
        {"sdb", "sda-1"},
        {"sdzz9", "sdA"},
        {"loop2", "loop10"},
        {"sdz", "sdaa1", "sr0", "vda"},
        {"", "a"},
        {"sd", "sd1", "sda1p2"},
    };
    for (const Names& names : sequences) ExpectAscending(BlockDeviceNameLess, names);
    EXPECT_FALSE(BlockDeviceNameLess("dm-0", "dm-0"));
}

DeviceSnapshot Device(DeviceKind kind, std::string name, std::string id = {},
                      std::uint64_t discriminator = 0) {
    DeviceSnapshot device;
    device.key.kind = kind;
    device.key.id = std::move(id);
    device.key.discriminator = discriminator;
    device.name = std::move(name);
    return device;
}

Names NamesOf(const std::vector<DeviceSnapshot>& devices) {
    Names names;
    for (const DeviceSnapshot& device : devices) names.push_back(device.name);
    return names;
}

TEST(DeviceOrderingTest, OnlyDiskSlotsAreReordered) {
    std::vector<DeviceSnapshot> devices = {
        Device(DeviceKind::cpu, "CPU"),         Device(DeviceKind::memory, "Memory"),
        Device(DeviceKind::disk, "sdb"),        Device(DeviceKind::network, "eth0"),
        Device(DeviceKind::disk, "sda"),        Device(DeviceKind::gpu, "GPU"),
        Device(DeviceKind::network, "a-first"), Device(DeviceKind::disk, "nvme10n1"),
        Device(DeviceKind::disk, "nvme2n1"),
    };
    OrderDisksByName(devices);
    // The disks held slots 2, 4, 7 and 8, and those same slots receive the sorted names.
    // Everything else keeps its index, even a-first, which stays at 6.
    EXPECT_EQ(NamesOf(devices), (Names{"CPU", "Memory", "nvme2n1", "eth0", "nvme10n1", "GPU",
                                       "a-first", "sda", "sdb"}));
    EXPECT_EQ(devices[6].key.kind, DeviceKind::network);
    EXPECT_EQ(devices[7].key.kind, DeviceKind::disk);
}

TEST(DeviceOrderingTest, EqualNamesGoByIdThenKeepTheirOrder) {
    std::vector<DeviceSnapshot> devices = {
        Device(DeviceKind::disk, "sda", "linux-block:b", 1),
        Device(DeviceKind::disk, "sda", "linux-block:a", 2),
        Device(DeviceKind::disk, "sda", "linux-block:a", 1),
        Device(DeviceKind::disk, "sda", "linux-block:a", 3),
    };
    OrderDisksByName(devices);
    // The id decides first, which moves linux-block:b to the end. The three equal ids keep their
    // input order 2, 1, 3, so the sort has to be stable and must not look at the discriminator.
    const std::uint64_t discriminators[] = {2, 1, 3, 1};
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i].key.discriminator, discriminators[i]) << i;
    }
    EXPECT_EQ(devices[3].key.id, "linux-block:b");
}

TEST(DeviceOrderingTest, ListsWithoutDisksStayAsTheyAre) {
    std::vector<DeviceSnapshot> empty;
    OrderDisksByName(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<DeviceSnapshot> devices = {Device(DeviceKind::network, "wlan0"),
                                           Device(DeviceKind::gpu, "b"),
                                           Device(DeviceKind::network, "eth0")};
    OrderDisksByName(devices);
    EXPECT_EQ(NamesOf(devices), (Names{"wlan0", "b", "eth0"}));
}

}  // namespace
}  // namespace kavo::core
