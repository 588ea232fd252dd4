/*
 * Checks which mount points belong to a disk and what usage is shown for them, against a fake sys,
 * proc and dev tree in a temporary directory. The fixture lays out two disks and a mount table,
 * and the listing functions read them through the roots the machine hands out. Usage also goes
 * through a VolumeProbe whose callback is scripted by path, so one volume can hang while the
 * others answer. That test has to fill the probe first, then time the call, then let the hung
 * callback go.
 */
#include "host/linux_client/disk_lights/disk_mounts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "host/linux_client/volumes/volume_probe.h"
#include "tests/host/linux_client/disk_lights/fake_block_machine.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;
using testing::FakeBlockMachine;

// sda (sda1 on "/", sda2 on /boot, the whole disk on /raw), sdb1 on /data, and a
// device-mapper volume over sda2 on /home.
class DiskMountsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine_.AddDisk("sda", "0000:00:17.0/ata1", "SSD", 8, 0);
        machine_.AddPartition("sda", "sda1", 8, 1);
        machine_.AddPartition("sda", "sda2", 8, 2);
        machine_.AddDisk("sdb", "0000:00:17.0/ata2", "HDD", 8, 16);
        machine_.AddPartition("sdb", "sdb1", 8, 17);
        for (const char* node : {"dev/sda", "dev/sda1", "dev/sda2", "dev/sdb1", "dev/mapper/home"})
            machine_.Write(node, "");
        // The third field is the device number and pairs a mount with the numbers given above: 8:1
        // is sda1, 8:17 is sdb1. /home at 253:0 and the share at 0:40 carry numbers of neither
        // disk.
        machine_.Write("proc/self/mountinfo",
                       "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                       "21 20 0:5 / /proc rw - proc proc rw\n"
                       "22 20 8:17 / /data rw - ext4 /dev/sdb1 rw\n"
                       "23 20 253:0 / /home rw - ext4 /dev/mapper/home rw\n"
                       "24 20 8:2 / /boot rw - vfat /dev/sda2 rw\n"
                       "25 20 8:0 / /raw rw - ext4 /dev/sda rw\n"
                       "26 20 0:40 / /mnt/share rw - nfs server:/x rw\n");
    }

    FakeBlockMachine machine_;
};

TEST_F(DiskMountsTest, ListsTheMountsOfTheDiskAndItsPartitionsOnly) {
    std::vector<std::string> points;
    for (const auto& entry : ListDiskMounts("sda", machine_.Roots()))
        points.push_back(entry.mountPoint);
    // Comparing whole vectors checks the order too.
    EXPECT_EQ(points, (std::vector<std::string>{"/", "/boot", "/raw"}));
    EXPECT_EQ(DiskMountPoints("sdb", machine_.Roots()), QStringList{"/data"});
    // A disk the machine does not have gives an empty list.
    EXPECT_TRUE(DiskMountPoints("sdc", machine_.Roots()).isEmpty());
}

TEST_F(DiskMountsTest, AVolumeThatDoesNotAnswerInTimeShowsAsNotMeasured) {
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    // Shared with the callback, so the mutex and condition outlive whichever side finishes last.
    const auto gate = std::make_shared<Gate>();
    VolumeProbe probe(
        [gate](const std::string& path) -> std::optional<VolumeFigures> {
            if (path == "/") return VolumeFigures{0, 0, 0, "", "/", "/dev/sda1"};
            if (path == "/raw") return VolumeFigures{0, 0, 0, "Raw", "/raw", "/dev/sda"};
            if (path == "/data") return VolumeFigures{100, 60, 50, "Data", "/data", "/dev/sdb1"};
            std::unique_lock lock(gate->mutex);
            gate->opened.wait(lock, [&] { return gate->open; });
            return std::nullopt;
        },
        VolumeProbe::Limits{.refreshAfter = std::chrono::minutes(10)});
    // The volumes that answer have answered before the timed call, which then reuses their
    // figures: on a busy machine starting their probe threads alone can take longer than the
    // wait.
    probe.ProbeAll({"/", "/raw", "/data"}, std::chrono::seconds(60));
    const auto start = std::chrono::steady_clock::now();
    const std::vector<DiskMountUsage> usage = ReadDiskMountUsage("sda", machine_.Roots(), probe);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The lower bound shows that the call really waited for /boot instead of giving up at once.
    EXPECT_GE(waited, 190ms);
    EXPECT_LT(waited, 1500ms * test_support::kSanitizerSlowdown);
    // "/" stays although it reports no size; /raw does not.
    EXPECT_EQ(usage,
              (std::vector<DiskMountUsage>{{"/", "/", 0, true}, {"/boot", "/boot", 0, false}}));
    // The volume's label is the shown name here, while "/" with its empty label fell back to the
    // mount point.
    EXPECT_EQ(ReadDiskMountUsage("sdb", machine_.Roots(), probe),
              (std::vector<DiskMountUsage>{{"Data", "/data", 50, true}}));
    {
        // /boot's callback blocks until this runs. The checks above are EXPECT, so a failed one
        // still gets here.
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
}

}  // namespace
}  // namespace kavo::host::linux_client
