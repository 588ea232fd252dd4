/*
 * Follows GPU busy time from fdinfo text to percentages for cards and processes. The parser turns
 * one text into a record; the reader walks a fake /proc, compares each client's counters with its
 * stored baseline and divides the growth by the time passed. Baselines live in state_, so a figure
 * needs two reads, with now_ moved on and the descriptors rewritten in between. Per-process
 * results and coverage flags come back through scan_.
 */
#include "providers/gpu/drm_fdinfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "providers/gpu/drm_adapters.h"
#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

// Nanoseconds, the same unit as the drm-engine counters, so a counter that grows by 250,000,000 in
// this time means 25 percent.
constexpr std::uint64_t kSecond = 1'000'000'000;
// Must equal the adapter id of the card in the fixture below, since this address ties a client to
// its card.
const char kIntelPdev[] = "0000:00:02.0";

// The pos and flags lines stand before the DRM keys, as in a real file, and the parser has to pass
// over them. Engine lines are appended as given, so each needs its own newline.
std::string Fdinfo(const std::string& driver, std::uint64_t client, const std::string& engines) {
    return "pos:\t0\nflags:\t02100002\ndrm-driver:\t" + driver + "\ndrm-pdev:\t" +
           std::string(kIntelPdev) + "\ndrm-client-id:\t" + std::to_string(client) + "\n" + engines;
}

TEST(ParseDrmFdinfo, ReadsClientAndEngineCounters) {
    // Three engines survive: render, video and rcs. The copy line has no digits, the next
    // drm-engine line has no engine name, and the memory line is not an engine counter.
    std::string text = Fdinfo("i915", 7,
                              "drm-engine-render:\t42 ns\n"
                              "drm-engine-capacity-video:\t0\n"
                              "drm-engine-copy:\tns\n"
                              "drm-cycles-rcs:\t10\ndrm-total-cycles-rcs:\t20\n"
                              "drm-engine-:\t5\n"
                              "drm-memory-vram:\t1024 KiB\n");
    DrmFdinfoRecord record = ParseDrmFdinfo(text);
    EXPECT_TRUE(record.valid);
    EXPECT_EQ(record.driver, "i915");
    EXPECT_EQ(record.clientId, 7U);
    EXPECT_EQ(record.engines.at("render").busyNs, 42U);
    // The capacity line alone creates the entry. Capacity divides the busy share, so a 0 must not
    // be kept.
    EXPECT_EQ(record.engines.at("video").capacity, 1U) << "a capacity of 0 counts as 1";
    EXPECT_FALSE(record.engines.contains("copy")) << "a value without a leading digit";
    EXPECT_EQ(record.engines.at("rcs").totalCycles, 20U);
    EXPECT_EQ(record.engines.size(), 3U);

    // A client id and a non-empty device address are both required; without either, the counters
    // could not be assigned to a client or card.
    EXPECT_FALSE(ParseDrmFdinfo("drm-driver: i915\ndrm-pdev: 0000:00:02.0\n").valid);
    EXPECT_FALSE(ParseDrmFdinfo("drm-driver: i915\ndrm-pdev:\ndrm-client-id: 1\n").valid);

    std::string many = Fdinfo("xe", 1, "");
    // Makes e100 to e132, one more than the limit of 32 engines for a record.
    for (int i = 0; i < 33; ++i) many += "drm-engine-e" + std::to_string(100 + i) + ": 1\n";
    // Comes after the limit is reached, to show that the limit stops new names but not updates to
    // known ones.
    many += "drm-engine-e100: 9\n";
    record = ParseDrmFdinfo(many);
    EXPECT_EQ(record.engines.size(), 32U);
    EXPECT_FALSE(record.engines.contains("e132")) << "the 33rd engine is ignored";
    EXPECT_EQ(record.engines.at("e100").busyNs, 9U) << "present engines are still updated";
}

// Processes holding DRM clients on the Intel card of the gpu fixture.
class DrmFdinfoTest : public ::testing::Test {
  protected:
    // The clock reads now_ through this, so a test moves time on by assigning to now_. Members are
    // initialised before this body runs, although now_ is declared last.
    DrmFdinfoTest() : machine_("gpu") {
        state_.procRoot = machine_.Proc();
        state_.clock = [this] { return now_; };
        DrmCardRecord intel;
        intel.cardPath = machine_.Sys() / "class/drm/card1";
        intel.devicePath = intel.cardPath / "device";
        intel.adapterId = kIntelPdev;
        intel.vendor = GpuVendor::intel;
        cards_.push_back(intel);
    }
    // Can be called again for the same process and descriptor to advance its counters: the old
    // link is removed first because creating a link over an existing one fails. The target need
    // not exist for the link to be made.
    void Descriptor(std::uint32_t pid, int fd, const std::string& target, const std::string& info) {
        const auto process = machine_.Proc() / std::to_string(pid);
        std::filesystem::create_directories(process / "fd");
        const auto link = process / "fd" / std::to_string(fd);
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        machine_.Write("proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(fd), info);
    }
    // Reuses the same state and scan on each call, so baselines carry over.
    std::map<std::string, DrmFdinfoAdapterUse> Read() {
        core::SampleRequest request;
        return ReadDrmFdinfo(state_, cards_, request, now_, scan_);
    }

    testing::FixtureMachine machine_;
    DrmFdinfoState state_;
    std::vector<DrmCardRecord> cards_;
    GpuDrmFdinfoScan scan_;
    std::uint64_t now_ = kSecond;
};

TEST_F(DrmFdinfoTest, RenderBusyTimeGivesTheCardAndTheProcessTheirShare) {
    const std::string first = Fdinfo("i915", 7, "drm-engine-render:\t250000000 ns\n");
    Descriptor(100, 3, "/dev/dri/renderD128", first);
    Descriptor(100, 4, "/dev/null", "");
    // Counting client 7 once for each process would double the card's load to 50 percent.
    Descriptor(101, 5, "/dev/dri/renderD128", first);  // the same client, inherited
    auto use = Read();
    EXPECT_TRUE(use.at(kIntelPdev).present);
    EXPECT_FALSE(use.at(kIntelPdev).hasValue) << "no figure on the first sample";
    EXPECT_EQ(scan_.examinedProcesses, (std::set<std::uint32_t>{100, 101}));
    EXPECT_TRUE(scan_.processGpuPercent.empty());
    EXPECT_EQ(scan_.processesAwaitingBaseline.size(), 1U);
    EXPECT_TRUE(scan_.someAdapterHasEngineStatistics);
    EXPECT_TRUE(scan_.everyAdapterHasEngineStatistics);

    // The counter goes from 250,000,000 to 500,000,000 ns within 1,000,000,000 ns, which is 25
    // percent.
    now_ = 2 * kSecond;
    const std::string second = Fdinfo("i915", 7, "drm-engine-render:\t500000000 ns\n");
    Descriptor(100, 3, "/dev/dri/renderD128", second);
    Descriptor(101, 5, "/dev/dri/renderD128", second);
    use = Read();
    EXPECT_TRUE(use.at(kIntelPdev).hasValue);
    EXPECT_DOUBLE_EQ(use.at(kIntelPdev).utilizationPercent, 25.0);
    ASSERT_EQ(scan_.processGpuPercent.size(), 1U) << "a shared client counts once";
    EXPECT_DOUBLE_EQ(scan_.processGpuPercent.begin()->second, 25.0);

    // Through the adapter collector, the card shows the same figure.
    DrmFdinfoReader reader = [&](const std::vector<DrmCardRecord>& cards, GpuDrmFdinfoScan& scan) {
        return ReadDrmFdinfo(state_, cards, core::SampleRequest{}, now_, scan);
    };
    now_ = 3 * kSecond;
    // Another 250,000,000 ns in the third second. The reader shares state_, so the collector's
    // figure is measured from the baseline of the second read.
    const std::string third = Fdinfo("i915", 7, "drm-engine-render:\t750000000 ns\n");
    Descriptor(100, 3, "/dev/dri/renderD128", third);
    Descriptor(101, 5, "/dev/dri/renderD128", third);
    HardwareIdsDatabase database;
    const GpuAdapterScan scan =
        CollectDrmAdapters(machine_.Sys() / "class/drm", {}, now_, machine_.Sys() / "module",
                           &database, nullptr, reader);
    for (const auto& device : scan.devices) {
        if (device.key.id == "linux-drm-pci:0000:00:02.0") {
            EXPECT_DOUBLE_EQ(*device.utilizationPercent.value, 25.0);
        }
    }
    // The collector also passes on the per-process results it got from the reader.
    EXPECT_EQ(scan.fdinfo.processGpuPercent.size(), 1U);
}

// Two video engines can be busy for 2 seconds in each second, so 1,000,000,000 ns of work in one
// second is 50 percent. The rcs total stays at 1000, which leaves nothing to divide by; keeping
// 100 as the baseline means the 800 new cycles are not lost once the total moves.
TEST_F(DrmFdinfoTest, EngineCapacityAndStalledCycleCounters) {
    Descriptor(200, 3, "/dev/dri/card1",
               Fdinfo("xe", 9,
                      "drm-engine-capacity-video:\t2\ndrm-engine-video:\t0\n"
                      "drm-cycles-rcs:\t100\ndrm-total-cycles-rcs:\t1000\n"));
    Read();
    now_ = 2 * kSecond;
    Descriptor(200, 3, "/dev/dri/card1",
               Fdinfo("xe", 9,
                      "drm-engine-capacity-video:\t2\ndrm-engine-video:\t1000000000\n"
                      "drm-cycles-rcs:\t900\ndrm-total-cycles-rcs:\t1000\n"));
    const auto use = Read();
    EXPECT_DOUBLE_EQ(use.at(kIntelPdev).utilizationPercent, 50.0);
    EXPECT_EQ(state_.clientBaselines.begin()->second.engines.at("rcs").cycles, 100U)
        << "cycles without a total advance keep their baseline";
}

TEST_F(DrmFdinfoTest, NoWalkWhenNoAdapterCanReport) {
    Descriptor(300, 3, "/dev/dri/renderD128", Fdinfo("i915", 1, "drm-engine-render: 5\n"));
    // Records beforehand that the card has no engine statistics. The client above would otherwise
    // give it some, so an empty process set shows that the walk was skipped.
    state_.engineStatisticsSupport[kIntelPdev] = false;
    const auto use = Read();
    EXPECT_FALSE(use.at(kIntelPdev).present);
    EXPECT_TRUE(scan_.examinedProcesses.empty()) << "/proc was not walked";
    EXPECT_FALSE(scan_.someAdapterHasEngineStatistics);
}

TEST_F(DrmFdinfoTest, NvidiaOnlyAndSuspendedAdapters) {
    std::vector<DrmCardRecord> nvidia = cards_;
    nvidia[0].vendor = GpuVendor::nvidia;
    // A leftover from an earlier sample: the early return for NVIDIA cards must still clear it.
    scan_.examinedProcesses.insert(1);
    EXPECT_TRUE(ReadDrmFdinfo(state_, nvidia, {}, now_, scan_).empty());
    EXPECT_TRUE(scan_.examinedProcesses.empty());
    EXPECT_TRUE(state_.trackedAdapters.empty());

    // For a card known to have statistics, being asleep means being idle, so 0 percent is a real
    // value and needs no earlier sample. After waking there is no baseline, and the next read has
    // no value.
    state_.engineStatisticsSupport[kIntelPdev] = true;
    machine_.Write("sys/devices/pci0000:00/0000:00:02.0/power/runtime_status", "suspended\n");
    const auto asleep = Read();
    EXPECT_TRUE(asleep.at(kIntelPdev).hasValue);
    EXPECT_EQ(asleep.at(kIntelPdev).utilizationPercent, 0.0);
    machine_.Write("sys/devices/pci0000:00/0000:00:02.0/power/runtime_status", "active\n");
    EXPECT_FALSE(Read().at(kIntelPdev).hasValue) << "awake again: a first sample";
}

TEST(ListDrmNodeNames, KeepsCardsAndRenderNodesSorted) {
    const testing::FixtureMachine machine("gpu");
    // The connector of this card is left out; just the card and render nodes are listed.
    EXPECT_EQ(ListDrmNodeNames(machine.Sys() / "devices/pci0000:00/0000:00:01.0/0000:03:00.0"),
              (std::vector<std::string>{"card0", "renderD128"}));
}

}  // namespace
}  // namespace kavo::providers
