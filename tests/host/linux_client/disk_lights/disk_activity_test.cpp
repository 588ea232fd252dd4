/*
 * Checks how disk counters are read from a diskstats file and how rates are written as text.
 * Single lines go through ParseDiskStatsLine; ReadDiskByteCounters and DiskCounterReader apply it
 * to a whole file, keep the wanted disks and turn sectors into bytes. A fake proc directory
 * supplies the awkward contents, and the last test reads the real /proc/diskstats.
 */
#include "host/linux_client/disk_lights/disk_activity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "tests/host/linux_client/disk_lights/fake_block_machine.h"

namespace kavo::host::linux_client {
namespace {

using testing::DiskStatsLineFor;
using testing::FakeBlockMachine;

// A line needs two device numbers, a name and at least eleven counters; further counters are
// allowed. The major number must fit 32 bits, so 4294967295 passes and 4294967296 does not.
TEST(DiskActivity, ParsesOnlyWholeDiskStatsLines) {
    const struct {
        const char* line;
        bool parses;
    } cases[] = {
        {"   8       0 sda 1 2 3 4 5 6 7 8 9 10 11", true},
        {"8 0 sda 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17", true},
        {"8 0 sda 1 2 3 4 5 6 7 8 9 10", false},
        {"8 0 sda 1 2 x 4 5 6 7 8 9 10 11", false},
        {"4294967295 0 sda 1 2 3 4 5 6 7 8 9 10 11", true},
        {"4294967296 0 sda 1 2 3 4 5 6 7 8 9 10 11", false},
        {"-8 0 sda 1 2 3 4 5 6 7 8 9 10 11", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDiskStatsLine(c.line).has_value(), c.parses) << c.line;
    // Each kept counter has its own value and the skipped ones are 0 or 88, so reading a
    // neighbouring column would be noticed.
    const std::optional<DiskStatsLine> line =
        ParseDiskStatsLine("259 1 nvme0n1 11 0 22 33 44 0 55 66 0 77 88");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->major, 259u);
    EXPECT_EQ(line->name, "nvme0n1");
    EXPECT_EQ(line->readsCompleted, 11u);
    EXPECT_EQ(line->sectorsRead, 22u);
    EXPECT_EQ(line->readTimeMs, 33u);
    EXPECT_EQ(line->writesCompleted, 44u);
    EXPECT_EQ(line->sectorsWritten, 55u);
    EXPECT_EQ(line->writeTimeMs, 66u);
    EXPECT_EQ(line->ioTimeMs, 77u);
}

TEST(DiskActivity, CountersOfTheWantedDisksInBytesTheLaterLineWinning) {
    FakeBlockMachine machine;
    // Sectors count 512 bytes. 36028797018963968 is 2^55, whose product 2^64 no longer fits and is
    // held at the maximum; one sector less gives 2^64 - 512, which fits. The sdb line is not
    // wanted, the sdc line does not parse, and sda appears twice.
    machine.Write("proc/diskstats",
                  DiskStatsLineFor("sda", 0, 1) + DiskStatsLineFor("sdb", 7, 7) +
                      "8 16 sdc 1 2 bad 4 5 6 7 8 9 10 11\n" +
                      DiskStatsLineFor("nvme0n1", 36028797018963968ull, 36028797018963967ull) +
                      DiskStatsLineFor("sda", 1, 2) +
                      // The last line, without its line feed, counts.
                      "8 32 sdd 1 0 4 0 0 0 8 0 0 0 0");
    const std::set<std::string> wanted{"sda", "nvme0n1", "sdc", "sdd", "sde"};
    const auto counters = ReadDiskByteCounters(wanted, machine.Proc());
    const std::map<std::string, DiskByteCounters> expected = {
        {"nvme0n1", {std::numeric_limits<std::uint64_t>::max(), 18446744073709551104ull}},
        {"sda", {512, 1024}},
        {"sdd", {2048, 4096}},
    };
    EXPECT_EQ(counters, expected);
    EXPECT_TRUE(ReadDiskByteCounters({}, machine.Proc()).empty());
    EXPECT_TRUE(ReadDiskByteCounters(wanted, machine.Proc() / "missing").empty());

    // The kept reader gives the same and follows the file as it changes.
    DiskCounterReader reader(machine.Proc());
    DiskCounterList list;
    reader.Read(wanted, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "sda") << "in file order, the later line in the earlier place";
    EXPECT_EQ(list[0].counters, (DiskByteCounters{512, 1024}));
    // 4 sectors give 2048 bytes. The single entry shows that a read replaces the list's contents
    // instead of adding to them.
    machine.Write("proc/diskstats", DiskStatsLineFor("sda", 4, 0));
    reader.Read(wanted, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].counters, (DiskByteCounters{2048, 0}));
    reader.Read({}, list);
    EXPECT_TRUE(list.empty());
}

TEST(DiskActivity, FormatsRatesInTheUnitThatKeepsThemShort) {
    // Three digits are kept below 1000, as in 1.00, 10.0 and 640. The unit is chosen before
    // rounding, so 1023.6 becomes "1024 B/sec" and not "1.00 KB/sec". TB is the last unit, so
    // larger rates just grow in digits. Negative and non-finite rates show as zero.
    const struct {
        double rate;
        const char* text;
    } cases[] = {
        {std::nan(""), "0 B/sec"},
        {std::numeric_limits<double>::infinity(), "0 B/sec"},
        {-5, "0 B/sec"},
        {0, "0 B/sec"},
        {512, "512 B/sec"},
        {1023.6, "1024 B/sec"},
        {1024, "1.00 KB/sec"},
        {10240, "10.0 KB/sec"},
        {640.0 * 1024, "640 KB/sec"},
        {1.5 * 1024 * 1024, "1.50 MB/sec"},
        {12.3 * 1024 * 1024 * 1024, "12.3 GB/sec"},
        {2000.0 * 1024 * 1024 * 1024 * 1024, "2000 TB/sec"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDiskRate(c.rate), c.text) << c.rate;
}

TEST(DiskActivityLive, ThisMachinesDiskStatsParse) {
    std::set<std::string> all;
    std::ifstream in("/proc/diskstats");
    std::string line;
    while (std::getline(in, line)) {
        const auto parsed = ParseDiskStatsLine(line);
        ASSERT_TRUE(parsed) << line;
        all.insert(parsed->name);
    }
    if (all.empty()) GTEST_SKIP() << "this machine lists no block devices";
    // Reads the file a second time, so a disk removed between the two reads would make the sizes
    // differ.
    EXPECT_EQ(ReadDiskByteCounters(all).size(), all.size());
}

}  // namespace
}  // namespace kavo::host::linux_client
