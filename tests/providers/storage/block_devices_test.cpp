/*
 * Checks the collector that turns /proc/diskstats and sysfs into one snapshot per whole disk. The
 * fixture's Collect runs a pass over a made-up machine; the device list starts empty every time,
 * while the collector state lives on through the test. That state carries the counters for rates,
 * the discriminators that tell a returning disk from its former self, and the ids already read.
 * Most tests therefore depend on the order of their passes: the first sets a baseline, and later
 * ones show what was kept or dropped.
 */
#include "providers/storage/block_devices.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "tests/providers/fixture_machine.h"
#include "tests/support/returns_while_held.h"
#include "tests/support/stalling_file.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
using testing::StorageMachine;

constexpr std::int64_t kSecond = 1'000'000'000;
const std::string kSdaId =
    "linux-block:wwid:t10.ATA     Samsung SSD 860 EVO 500GB               S3Z1NB0K123456A";
const std::string kNvmeId = "linux-block:wwid:eui.e8238fa6bf530001001b448b4a0f1234";
const std::string kVdaId = "linux-block:serial:QM00001";

// Builds one diskstats line. The sector count goes into both the read and the written column, and
// ioMs into the column for time spent on I/O. Every line claims device 8:0 whatever its name, so
// nothing tested here may depend on these two numbers.
std::string StatLine(const std::string& name, std::uint64_t sectors = 0, std::uint64_t ioMs = 0) {
    return "   8 0 " + name + " 5 0 " + std::to_string(sectors) + " 7 5 0 " +
           std::to_string(sectors) + " 9 0 " + std::to_string(ioMs) + " 20 0 0 0 0\n";
}

class BlockDevicesTest : public ::testing::Test {
  protected:
    // Replaces the whole file, so a disk left out of the list vanishes from the statistics.
    void SetStats(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line;
        machine_.Write("proc/diskstats", text);
    }
    CollectorOutcome Collect(std::uint64_t generation, std::stop_token stop = {}) {
        core::SampleRequest request;
        // The generation becomes the request's sequence and later appears in the provenance of the
        // values.
        request.sequence = generation;
        request.cadence = kSecond;
        // With exactly one second elapsed, the difference between two counters is also the rate
        // per second.
        request.elapsed = kSecond;
        request.stopToken = stop;
        // Only the devices are cleared. state_ stays, which lets a second pass compute rates and
        // recognise disks.
        devices_.clear();
        // The root lookup is fixed to 8:2, the number of sda2 on this machine. That makes sda the
        // system disk, whatever the computer running the test uses as its root.
        BlockDeviceSources sources{machine_.Proc(), machine_.Sys(), machine_.Dev(), [] {
                                       return BlockDeviceNumber{8, 2};
                                   }};
        return CollectBlockDevices(devices_, state_, request, 77, sources);
    }
    // The pointers lead into devices_ and become invalid with the next Collect.
    std::map<std::string, const core::DeviceSnapshot*> ByName() const {
        std::map<std::string, const core::DeviceSnapshot*> byName;
        for (const auto& device : devices_) byName[device.name] = &device;
        return byName;
    }

    StorageMachine machine_;
    BlockDeviceCollectorState state_;
    std::vector<core::DeviceSnapshot> devices_;
};

TEST_F(BlockDevicesTest, ListsOnlyWholeDisksWithTheirFigures) {
    // Nine lines go in and one disk comes out. Partitions are dropped, as are the loop, sr, zram,
    // ram and dm names, and sdq too.
    SetStats({StatLine("sda", 2048), StatLine("sda1"), StatLine("sda2"), StatLine("loop0"),
              StatLine("sr0"), StatLine("zram0"), StatLine("ram0"), StatLine("dm-0"),
              StatLine("sdq")});
    const CollectorOutcome outcome = Collect(1);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "procfs and sysfs block-device metrics collected");
    ASSERT_EQ(devices_.size(), 1U);
    const core::DeviceSnapshot& sda = devices_[0];
    EXPECT_EQ(sda.key, (core::DeviceKey{core::DeviceKind::disk, kSdaId, 1}));
    EXPECT_EQ(sda.name, "sda");
    EXPECT_EQ(sda.detail, "Samsung SSD 860 EVO 500GB");
    // sysfs gives the size in units of 512 bytes, so 976773168 of them make 500107862016 bytes.
    EXPECT_EQ(sda.capacityBytes.value, 976773168ULL * 512);
    // A rate needs two passes, so after the first one it is not yet available. Totals such as
    // totalReadBytes below need a single reading and are there at once.
    EXPECT_EQ(sda.readBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(sda.utilizationPercent.status, S::notYetAvailable);
    EXPECT_EQ(sda.activityPercent.status, S::notApplicable);
    EXPECT_EQ(sda.usedBytes.status, S::notApplicable);
    const core::DiskDetails& d = sda.diskDetails;
    EXPECT_EQ(d.totalReadBytes.value, 2048U * 512);
    EXPECT_EQ(d.averageResponseTimeMs.status, S::notYetAvailable);
    EXPECT_EQ(d.formattedCapacityBytes.status, S::unsupported);
    EXPECT_EQ(d.systemDisk.value, true);
    EXPECT_EQ(d.systemDisk.status, S::valid);
    EXPECT_EQ(d.type.value, "Solid-state");
    // The status zero means that 0 was read, as opposed to nothing being read. A rotational flag
    // of 0 is also what makes the type "Solid-state".
    EXPECT_EQ(d.linuxRotational.status, S::zero);
    EXPECT_EQ(d.linuxLogicalBlockSizeBytes.value, 512U);
    EXPECT_EQ(d.linuxScheduler.value, "bfq");
    // The 1 is the sequence given to Collect, and 77 is the number Collect passes along with the
    // request.
    EXPECT_EQ(
        d.totalReadBytes.provenance,
        (core::ValueProvenance{"linux.disk", 1, 77, kSecond, core::ValueQuality::authoritative}));

    SetStats({StatLine("sda", 4096, 250)});
    ASSERT_TRUE(Collect(2).ok);
    ASSERT_EQ(devices_.size(), 1U);
    // 4096 - 2048 = 2048 sectors of 512 bytes were read in one second.
    EXPECT_DOUBLE_EQ(*devices_[0].readBytesPerSecond.value, 2048.0 * 512);
    // The disk was busy for 250 ms out of 1000 ms, which is 25 percent.
    EXPECT_DOUBLE_EQ(*devices_[0].utilizationPercent.value, 25.0);
}

TEST_F(BlockDevicesTest, AttributesThatCannotBeReadOnlyChangeTheirFigure) {
    SetStats({StatLine("sdb"), StatLine("vda")});
    // The control byte 0x01 must come out as U+FFFD. The literal is split because the D of Disk is
    // a hex digit and would extend the escape.
    machine_.Write("sys/devices/pci0000:00/0000:00:03.0/virtio3/block/vda/device/model",
                   "QEMU\x01"
                   "Disk\n");
    ASSERT_TRUE(Collect(1).ok);
    const auto byName = ByName();
    const core::DeviceSnapshot& reader = *byName.at("sdb");
    EXPECT_EQ(reader.detail, "SD/MMC Reader");
    // An empty card reader has a size of 0. This is a value that was read, so the status is zero
    // and the disk stays in the list.
    EXPECT_EQ(reader.capacityBytes.status, S::zero);
    // The attributes that could not be read are marked one by one. They neither fail the pass nor
    // remove the disk.
    EXPECT_EQ(reader.diskDetails.type.status, S::notYetAvailable);
    EXPECT_EQ(reader.diskDetails.linuxRotational.status, S::notYetAvailable);
    EXPECT_EQ(reader.diskDetails.linuxLogicalBlockSizeBytes.status, S::notYetAvailable);
    EXPECT_EQ(reader.diskDetails.linuxScheduler.status, S::notYetAvailable) << "empty brackets";
    EXPECT_EQ(reader.diskDetails.systemDisk.status, S::zero);
    const core::DeviceSnapshot& vda = *byName.at("vda");
    EXPECT_EQ(vda.detail,
              "QEMU\xEF\xBF\xBD"
              "Disk");
    EXPECT_EQ(vda.diskDetails.type.value, "Hard disk");
    EXPECT_EQ(vda.diskDetails.linuxScheduler.value, "mq-deadline");
}

TEST_F(BlockDevicesTest, ARepeatedSerialGivesTheSecondDiskItsPath) {
    // Both disks report the same serial on this machine, so the serial alone cannot serve as the
    // key of both.
    SetStats({StatLine("vda"), StatLine("vdb")});
    ASSERT_TRUE(Collect(1).ok);
    ASSERT_EQ(devices_.size(), 2U);
    const core::DeviceSnapshot& first = devices_[0];
    const core::DeviceSnapshot& second = devices_[1];
    EXPECT_EQ(first.key.id, kVdaId);
    // The suffix is the device's real directory, which is why the class/block link is resolved
    // first.
    const auto canonical =
        std::filesystem::weakly_canonical(machine_.Sys() / "class/block" / second.name);
    EXPECT_EQ(second.key.id, kVdaId + ":path:" + canonical.native());
    // Discriminators follow the order of the ids. The plain id is a prefix of the one with the
    // path and therefore sorts before it.
    EXPECT_EQ(first.key.discriminator, 1U);
    EXPECT_EQ(second.key.discriminator, 2U);
}

TEST_F(BlockDevicesTest, DiscriminatorsFollowIdOrderAndAReturningDiskGetsANewOne) {
    SetStats({StatLine("sda"), StatLine("nvme0n1"), StatLine("vda")});
    ASSERT_TRUE(Collect(1).ok);
    auto discriminators = [&] {
        std::map<std::string, std::uint64_t> byName;
        for (const auto& device : devices_) byName[device.name] = device.key.discriminator;
        return byName;
    };
    // Id byte order: serial:QM00001, wwid:eui..., wwid:t10...
    EXPECT_EQ(discriminators(),
              (std::map<std::string, std::uint64_t>{{"vda", 1}, {"nvme0n1", 2}, {"sda", 3}}));
    // nvme0n1 is missing from this pass. sda keeps 3 and does not move down to the free 2.
    SetStats({StatLine("sda"), StatLine("vda")});
    ASSERT_TRUE(Collect(2).ok);
    EXPECT_EQ(discriminators(), (std::map<std::string, std::uint64_t>{{"vda", 1}, {"sda", 3}}));
    // The id of nvme0n1 is the same as before, but it comes back with 4, the next unused number.
    // Its key therefore differs from the one it had before it went away.
    SetStats({StatLine("sda"), StatLine("nvme0n1"), StatLine("vda")});
    ASSERT_TRUE(Collect(3).ok);
    EXPECT_EQ(discriminators(),
              (std::map<std::string, std::uint64_t>{{"vda", 1}, {"nvme0n1", 4}, {"sda", 3}}));
}

TEST_F(BlockDevicesTest, MissingStatisticsAndStopsLeaveNoDisk) {
    SetStats({StatLine("sda", 100)});
    ASSERT_TRUE(Collect(1).ok);

    std::stop_source stop;
    // A pass whose token is already stopped reports cancelled, which is distinct from the failure
    // further down: it returns no disks but leaves the state as it was.
    stop.request_stop();
    const CollectorOutcome stopped = Collect(2, stop.get_token());
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(devices_.empty());
    EXPECT_EQ(state_.baselines.size(), 1U) << "a stop keeps the baselines";

    machine_.Remove("proc/diskstats");
    const CollectorOutcome failed = Collect(3);
    EXPECT_FALSE(failed.ok);
    // 2 is ENOENT, the system's error for a file that does not exist.
    EXPECT_EQ(failed.error, 2);
    EXPECT_EQ(failed.message, "procfs disk statistics unavailable");
    EXPECT_TRUE(devices_.empty());

    SetStats({StatLine("sda", 200)});
    ASSERT_TRUE(Collect(4).ok);
    // The failed pass dropped the baselines, so the step from 100 to 200 sectors gives no rate.
    // The discriminator survives and is still 1.
    EXPECT_EQ(devices_[0].readBytesPerSecond.status, S::notYetAvailable)
        << "no rate spans the failed run";
    EXPECT_EQ(devices_[0].key.discriminator, 1U);
}

TEST_F(BlockDevicesTest, UnlistableBlockClassFails) {
    SetStats({StatLine("sda")});
    // The statistics are readable, but without the directory no disk can be listed. The whole pass
    // fails with ENOENT, not with an empty success.
    machine_.Remove("sys/class/block");
    const CollectorOutcome outcome = Collect(1);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, 2);
    EXPECT_EQ(outcome.message, "sysfs block-device enumeration failed");
}

TEST_F(BlockDevicesTest, TheKeptListingFollowsDisksAndTheDirectoryGoingAway) {
    SetStats({StatLine("sda"), StatLine("nvme0n1")});
    ASSERT_TRUE(Collect(1).ok);
    EXPECT_EQ(devices_.size(), 2U);
    // The statistics still have a line for nvme0n1. Losing its sysfs entry is enough to drop it,
    // so the kept listing must notice the change.
    machine_.Remove("sys/class/block/nvme0n1");
    ASSERT_TRUE(Collect(2).ok);
    ASSERT_EQ(devices_.size(), 1U);
    EXPECT_EQ(devices_[0].name, "sda");
    // A listing kept from earlier passes must not hide that the directory itself is gone.
    machine_.Remove("sys/class/block");
    const CollectorOutcome gone = Collect(3);
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.error, 2);
    EXPECT_TRUE(devices_.empty());
}

// vda's serial number is a request to the device, answered only when the test lets it.
TEST_F(BlockDevicesTest, ADisksIdIsReadOnceWhenTheDiskAppears) {
    const std::string vda = "sys/devices/pci0000:00/0000:00:03.0/virtio3/block/vda/";
    // The device number and the kernel's disk sequence number show whether the same disk still
    // stands under the name. Both must exist here for the id to be kept from the first pass on.
    machine_.Write(vda + "dev", "252:0\n");
    machine_.Write(vda + "diskseq", "7\n");
    test_support::StallingFile serial(
        machine_.Sys() / "devices/pci0000:00/0000:00:03.0" / "virtio3/block/vda/serial",
        "QM00001\n");
    ASSERT_TRUE(serial.Made());
    SetStats({StatLine("vda")});
    std::uint64_t generation = 0;
    ASSERT_TRUE(serial.Serve());
    ASSERT_TRUE(Collect(++generation).ok);
    ASSERT_EQ(devices_.size(), 1U);
    EXPECT_EQ(devices_[0].key.id, kVdaId);
    EXPECT_EQ(serial.Reads(), 1);

    // Under write load the serial number waits behind the writes: later passes never ask.
    ASSERT_TRUE(serial.Hold());
    for (int pass = 0; pass < 2; ++pass) {
        // ReleaseOne is passed along so that a read held back by mistake can be let go.
        EXPECT_TRUE(test_support::ReturnsWhileHeld([&] { ASSERT_TRUE(Collect(++generation).ok); },
                                                   [&] { serial.ReleaseOne(); }))
            << "pass " << generation << " read the serial number again";
        ASSERT_EQ(devices_.size(), 1U);
        EXPECT_EQ(devices_[0].key.id, kVdaId);
        EXPECT_EQ(devices_[0].key.discriminator, 1U);
    }

    // What tells that another disk or medium may stand under the name.
    ASSERT_TRUE(serial.Serve());
    // The cases build on each other and are not undone: diskseq is still absent when dev is
    // removed. One read over two passes means that the first pass asked again and the second used
    // the kept id. Two reads mean that, without a device number, nothing can be kept and each pass
    // asks.
    const struct {
        const char* change;
        std::function<void()> apply;
        int reads;  // per pass, over two passes
    } cases[] = {
        {"nothing", [] {}, 0},
        {"a new medium", [&] { machine_.Write(vda + "diskseq", "8\n"); }, 1},
        {"another device number", [&] { machine_.Write(vda + "dev", "252:16\n"); }, 1},
        {"a pass without the disk",
         [&] {
             // One pass without vda is enough to forget its id, although the device number and the
             // sequence number are the same when it returns.
             SetStats({StatLine("sda")});
             ASSERT_TRUE(Collect(++generation).ok);
             SetStats({StatLine("vda")});
         },
         1},
        {"no kernel sequence number", [&] { machine_.Remove(vda + "diskseq"); }, 1},
        {"no device number", [&] { machine_.Remove(vda + "dev"); }, 2},
    };
    for (const auto& c : cases) {
        // Taken before the change is applied, so a read during the extra pass inside apply would
        // be counted too.
        const int before = serial.Reads();
        c.apply();
        ASSERT_TRUE(Collect(++generation).ok);
        ASSERT_TRUE(Collect(++generation).ok);
        EXPECT_EQ(serial.Reads() - before, c.reads) << c.change;
        ASSERT_EQ(devices_.size(), 1U);
        // The serial file gives the same answer each time, so reading it again must lead to the
        // same id.
        EXPECT_EQ(devices_[0].key.id, kVdaId) << c.change;
    }
}

TEST(AssignDeviceOrdinals, HoldsAtTheLargestDiscriminator) {
    DeviceOrdinalRegistry registry;
    // One number is left below the limit. "a" gets the largest value, and "b" and "c" get that
    // same value where counting on would wrap round to 0. At the limit, discriminators are
    // therefore no longer unique.
    registry.lastOrdinal = std::numeric_limits<std::uint64_t>::max() - 1;
    const auto assigned = AssignDeviceOrdinals(registry, {"a", "b", "c"});
    EXPECT_EQ(assigned.at("a"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(assigned.at("c"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(registry.ordinals, assigned);
}

}  // namespace
}  // namespace kavo::providers
