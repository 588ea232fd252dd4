/*
 * Runs whole collection passes of the Linux snapshot source, on the live machine and on a scratch
 * copy of a fixture procfs. A SampleRequest goes into Collect and a snapshot comes back; the tests
 * read its process rows, health records and capability rows, and compare them with the counters
 * the services keep between passes. Rates need a baseline from an earlier pass, so the order of
 * Collect, Empty, Restore and ResetBaselines calls in a test decides which status is expected.
 * Each fixture test gets its own tree, services object and fake clock, so no baseline leaks
 * between tests. The closing tests check time arithmetic and fallback helpers with fixed numbers.
 */
#include "providers/linux_platform_services.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/model/system_snapshot.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using S = core::ObservedValueStatus;

constexpr std::int64_t kSecond = 1'000'000'000;
// Health records must appear in exactly this order. The DRM entry has to stay last, because the
// list below is built by dropping the final element.
const std::vector<std::string> kProviderOrder = {
    "linux.process", "linux.process.network", "linux.system",   "linux.disk",     "linux.network",
    "linux.startup", "linux.services",        "linux.sessions", "linux.gpu.nvml", "linux.gpu.drm"};
// The ids whose counters the stop test compares. It copies from kProviderOrder during start-up,
// which works because globals of one source file are initialized from top to bottom.
const std::vector<std::string> kCountedProviders(kProviderOrder.begin(), kProviderOrder.end() - 1);

// The generation given here comes back as the snapshot's generation and as a provider's last good
// generation, so tests number their passes 1, 2, 3 to tell which one left a mark.
core::SampleRequest Request(std::uint64_t generation, std::int64_t elapsed = kSecond) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = kSecond;
    request.elapsed = elapsed;
    return request;
}

// The pointer leads into the snapshot's own list and is good only while that snapshot lives. Null
// means the pid is not listed.
const core::ProcessSnapshot* FindPid(const core::SystemSnapshot& snapshot, std::uint32_t pid) {
    for (const auto& process : snapshot.processes) {
        if (process.key.pid == pid) return &process;
    }
    return nullptr;
}

const core::ProviderHealthRecord& Health(const core::SystemSnapshot& snapshot,
                                         const std::string& id) {
    for (const auto& record : snapshot.providerHealth) {
        if (record.id == id) return record;
    }
    // An ASSERT macro cannot be used here, since it expands to a bare return and this function
    // returns a value. The failure is recorded and the caller goes on with an empty record, static
    // so that the returned reference stays valid.
    ADD_FAILURE() << "no health record " << id;
    static const core::ProviderHealthRecord none;
    return none;
}

// Equal neighbours count as sorted, so this proves order but not that keys are unique. An empty
// list passes too.
bool SortedByKey(const core::SystemSnapshot& snapshot) {
    return std::is_sorted(snapshot.processes.begin(), snapshot.processes.end(),
                          [](const auto& a, const auto& b) { return a.key < b.key; });
}

// The child is forked before the first pass so that both passes see it, and the second can measure
// its CPU time against the first.
TEST(PlatformServicesLive, ListsThisProcessWithItsParentAndABusyChildsShare) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never leave this block, or it would run the rest of the test as a second
    // copy. The death signal ends it if the parent goes away before reaching the kill below.
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Volatile makes each addition a real memory access, so the compiler may not drop the loop
        // and the child really uses CPU time.
        volatile std::uint64_t spin = 0;
        for (;;) spin = spin + 1;  // busy until killed
    }
    auto services = CreateLinuxPlatformServices();
    core::ISnapshotSource& source = services->SnapshotSource();
    const auto first = source.Collect(Request(1));
    // The child needs time to burn CPU between the two readings; with passes back to back its
    // share could come out as zero.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto second = source.Collect(Request(2));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Checks start only after the child is killed and reaped: a failed ASSERT returns at once and
    // would otherwise leave it spinning.
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    for (const auto& snapshot : {first, second}) {
        EXPECT_TRUE(SortedByKey(*snapshot));
        const core::ProcessSnapshot* self =
            FindPid(*snapshot, static_cast<std::uint32_t>(::getpid()));
        ASSERT_NE(self, nullptr);
        EXPECT_EQ(self->parentPid, static_cast<std::uint32_t>(::getppid()));
        // Two things are needed here: the raw parent number, and a link that is set when the
        // parent has its own row. The lookup below confirms that row is in the same snapshot.
        ASSERT_TRUE(self->parent.has_value()) << "the parent is listed and linked";
        EXPECT_EQ(self->parent->pid, static_cast<std::uint32_t>(::getppid()));
        ASSERT_NE(FindPid(*snapshot, self->parent->pid), nullptr);
        EXPECT_EQ(Health(*snapshot, "linux.process").status, core::ProviderHealthStatus::healthy);
    }
    // A CPU share is a difference between two readings, so after one pass there is none to give,
    // not even zero.
    EXPECT_EQ(FindPid(*first, static_cast<std::uint32_t>(child))->cpuPercent.status,
              S::notYetAvailable);
    const core::ProcessSnapshot* busy = FindPid(*second, static_cast<std::uint32_t>(child));
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->cpuPercent.status, S::valid);
    ASSERT_TRUE(busy->cpuPercent.value);
    EXPECT_GT(*busy->cpuPercent.value, 0.0);
    // The child has a single thread, so 100 is a ceiling whether the share is taken of one core or
    // of the whole machine.
    EXPECT_LE(*busy->cpuPercent.value, 100.0);
    EXPECT_EQ(second->generation, 2U);
    EXPECT_GT(second->sampledAt, first->sampledAt);
    EXPECT_GT(second->system.uptimeNs, 0U);
}

// A cancelled pass must look as if it never ran: no snapshot, and neither a success nor a failure
// added to the counters.
TEST(PlatformServicesLive, StopBeforeThePassReturnsNothingAndCountsNothing) {
    LinuxPlatformServices services;
    ASSERT_TRUE(services.Collect(Request(1)));
    std::vector<ProviderCounters> before;
    // Saved by value in the order of kCountedProviders, so the same index finds the matching entry
    // after the stopped pass.
    for (const std::string& id : kCountedProviders) before.push_back(services.CountersOf(id));

    std::stop_source stop;
    core::SampleRequest stopped = Request(2);
    // The token shares its state with the source, so it sees the stop even though it is taken
    // before request_stop. The request is therefore already cancelled when Collect receives it.
    stopped.stopToken = stop.get_token();
    stop.request_stop();
    EXPECT_EQ(services.Collect(stopped), nullptr);
    for (std::size_t i = 0; i < kCountedProviders.size(); ++i) {
        const ProviderCounters after = services.CountersOf(kCountedProviders[i]);
        EXPECT_EQ(after.lastGoodGeneration, before[i].lastGoodGeneration) << kCountedProviders[i];
        EXPECT_EQ(after.lastGoodTime, before[i].lastGoodTime) << kCountedProviders[i];
        EXPECT_EQ(after.consecutiveFailures, before[i].consecutiveFailures) << kCountedProviders[i];
    }
    // The stop belongs to one request only. A new request without it collects normally, and its
    // generation 3 is recorded as good.
    const auto next = services.Collect(Request(3));
    ASSERT_TRUE(next);
    EXPECT_EQ(services.CountersOf("linux.process").lastGoodGeneration, 3U);
}

// A copy of the fixture tree that a test may empty and refill between passes.
class PlatformServicesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = scratch_.path();
        // With an empty path, the "proc" folder that Restore deletes would be relative to the
        // current directory. A fatal failure here ends SetUp before that, and GoogleTest then
        // skips the test body.
        ASSERT_FALSE(dir_.empty());
        Restore();
        LinuxPlatformOptions options;
        options.procRoot = dir_ / "proc";
        // Only the proc tree is filled from the fixtures; nothing in this class creates the sys
        // folder.
        options.sysRoot = dir_ / "sys";
        // Each reading moves the clock on by 1000 ns and returns the new time. Times become exact,
        // and an elapsed figure tells how many readings lay between its start and end.
        options.steadyClock = [this] { return now_ += 1000; };
        // The inventories read the fixture folder, not this machine's.
        options.serviceRoot = dir_ / "root";
        // Makes each environment variable look unset, so the result does not depend on the user or
        // shell that runs the tests.
        options.environment = [](const char*) -> std::optional<std::string> { return {}; };
        InstalledAppCensusRoots roots;
        roots.dpkgStatusFile = dir_ / "dpkg/status";
        options.installedAppRoots = roots;
        services_ = std::make_unique<LinuxPlatformServices>(options);
    }
    test_support::ScratchDir scratch_;
    // The old tree goes first, because fs::copy throws on files that already exist unless told to
    // skip or overwrite them. Links are copied as links, so one with a missing target does not
    // stop the copy.
    void Restore() {
        fs::remove_all(dir_ / "proc");
        fs::copy(fs::path(KAVO_FIXTURES_DIR) / "procfs" / "basic", dir_ / "proc",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    // Leaves a proc folder that exists but lists no process, which is a different case from a
    // missing root.
    void Empty() {
        fs::remove_all(dir_ / "proc");
        fs::create_directories(dir_ / "proc");
    }

    fs::path dir_;
    std::int64_t now_ = 50 * kSecond;
    // Declared last and so destroyed first: its clock callback holds a pointer to this fixture and
    // uses now_, which must still exist.
    std::unique_ptr<LinuxPlatformServices> services_;
};

TEST_F(PlatformServicesFixture, SnapshotHeaderAndHealthRecordsInFixedOrder) {
    const auto snapshot = services_->Collect(Request(7, 2 * kSecond));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->generation, 7U);
    // The sample time is the first reading of the fake clock, 50 s plus one step of 1000 ns. An
    // extra reading before it, even in the constructor, would change this number.
    EXPECT_EQ(snapshot->sampledAt, 50 * kSecond + 1000);
    EXPECT_EQ(snapshot->cadenceNs, kSecond);
    EXPECT_EQ(snapshot->elapsedNs, 2 * kSecond);
    // The wall clock is not among the options replaced in SetUp, so only its sign can be checked.
    EXPECT_GT(snapshot->sampledAtWallClockNs, 0);
    std::vector<std::string> ids;
    for (const auto& record : snapshot->providerHealth) ids.push_back(record.id);
    EXPECT_EQ(ids, kProviderOrder);
    ASSERT_EQ(snapshot->processes.size(), 7U);
    EXPECT_TRUE(SortedByKey(*snapshot));
    // The parent's pid, 300, is higher than the child's, so linking must not assume that parents
    // are met before their children. An unset parent also fails this comparison.
    EXPECT_EQ(FindPid(*snapshot, 200)->parent, (core::ProcessKey{300, 3000, {}}));

    const auto& process = Health(*snapshot, "linux.process");
    EXPECT_EQ(process.status, core::ProviderHealthStatus::healthy);
    EXPECT_EQ(process.summary, "procfs process table refreshed");
    EXPECT_EQ(process.lastSuccessGeneration, 7U);
    EXPECT_EQ(process.collectionElapsedNs, 1000U) << "one clock tick of the fake clock";
    EXPECT_TRUE(process.impact.empty());
    // The DRM stage counts as successful here although the fixture has no sys tree, and it is
    // stamped with the generation and time of this pass.
    const auto& drm = Health(*snapshot, "linux.gpu.drm");
    EXPECT_EQ(drm.lastSuccessGeneration, 7U);
    EXPECT_EQ(drm.lastSuccessSampledAt, snapshot->sampledAt);
    EXPECT_EQ(Health(*snapshot, "linux.disk").collectionElapsedNs, 0U);
}

// Four passes: good, empty, good again, good again. The third must start over as if it were the
// first, and only the fourth may give a rate.
TEST_F(PlatformServicesFixture, FailedEnumerationForgetsRatesButNotTheTableShape) {
    ASSERT_TRUE(services_->Collect(Request(1)));
    Empty();
    const auto failed = services_->Collect(Request(2));
    ASSERT_TRUE(failed) << "a failed stage never ends the pass";
    EXPECT_TRUE(failed->processes.empty());
    const auto& process = Health(*failed, "linux.process");
    EXPECT_EQ(process.status, core::ProviderHealthStatus::unavailable);
    EXPECT_EQ(process.errorCode, 11U);
    EXPECT_EQ(process.summary, "No stable readable processes were observed");
    EXPECT_EQ(process.impact, "The Processes page, and every per-process figure");
    EXPECT_EQ(process.failureClass, core::FailureClass::fault);
    // The record keeps the last good generation, 1, through the failure, while the failure count
    // goes from 0 to 1.
    EXPECT_EQ(process.lastSuccessGeneration, 1U);
    EXPECT_EQ(process.consecutiveFailures, 1U);
    const auto& network = Health(*failed, "linux.process.network");
    // Network attribution depends on the process list, so it reports degraded and names the
    // missing input instead of a fault of its own.
    EXPECT_EQ(network.status, core::ProviderHealthStatus::degraded);
    EXPECT_EQ(network.summary, "process inventory unavailable before cgroup network attribution");
    EXPECT_EQ(failed->collectorStatus.at("network.process"),
              ToCollectorStatus(services_->DescribeCapabilities().at("network.process")));

    Restore();
    const auto back = services_->Collect(Request(3));
    ASSERT_TRUE(back);
    // The restored files hold the same numbers as in pass 1. Had that baseline survived, the
    // difference would be 0 and the status zero, so notYetAvailable shows it was dropped.
    EXPECT_EQ(FindPid(*back, 1)->cpuPercent.status, S::notYetAvailable)
        << "no rate spans the failed pass";
    EXPECT_EQ(services_->CountersOf("linux.process").consecutiveFailures, 0U);
    const auto steady = services_->Collect(Request(4));
    // Two good passes over unchanged files give a measured difference of 0, which is reported as
    // zero and not as missing.
    EXPECT_EQ(FindPid(*steady, 1)->cpuPercent.status, S::zero);
}

TEST_F(PlatformServicesFixture, ResetForgetsRatesAndMostCounters) {
    ASSERT_TRUE(services_->Collect(Request(1)));
    const auto second = services_->Collect(Request(2));
    EXPECT_EQ(FindPid(*second, 1)->cpuPercent.status, S::zero);
    EXPECT_EQ(services_->CountersOf("linux.process").lastGoodGeneration, 2U);
    // The disk stage fails on this fixture, which gives the reset below a failure count to clear.
    EXPECT_GT(services_->CountersOf("linux.disk").consecutiveFailures, 0U);

    services_->ResetBaselines();
    EXPECT_EQ(services_->CountersOf("linux.process").lastGoodGeneration, 0U);
    EXPECT_EQ(services_->CountersOf("linux.disk").consecutiveFailures, 0U);
    const auto third = services_->Collect(Request(3));
    EXPECT_EQ(FindPid(*third, 1)->cpuPercent.status, S::notYetAvailable);

    core::SampleRequest reset = Request(4);
    // The flag on a request drops baselines as part of the pass. Without it, pass 4 would compare
    // with pass 3 and report zero.
    reset.resetBaselines = true;
    const auto fourth = services_->Collect(reset);
    EXPECT_EQ(FindPid(*fourth, 1)->cpuPercent.status, S::notYetAvailable);
    EXPECT_EQ(FindPid(*fourth, 1)->diskReadBytesPerSecond.status, S::notYetAvailable);
}

TEST_F(PlatformServicesFixture, FailedNetworkStageMarksTheMachineRates) {
    const auto snapshot = services_->Collect(Request(1));
    ASSERT_TRUE(snapshot);
    // Whether this stage works on the fixture is not fixed, so the test applies only while it
    // fails. Both directions must then carry an error status instead of looking idle.
    if (Health(*snapshot, "linux.network").status == core::ProviderHealthStatus::healthy) {
        GTEST_SKIP() << "the network stage works on this fixture";
    }
    EXPECT_EQ(snapshot->system.networkReceiveBytesPerSecond.status, S::transientError);
    EXPECT_EQ(snapshot->system.networkReceiveBytesPerSecond.provenance.sourceId, "linux.network");
    EXPECT_EQ(snapshot->system.networkSendBytesPerSecond.status, S::transientError);
}

TEST_F(PlatformServicesFixture, RowsOfCollectorsNotBuiltYetSaySoInTheirHealthRecordsWords) {
    const auto snapshot = services_->Collect(Request(1));
    ASSERT_TRUE(snapshot);
    // Several rows can hang on one health record: the three storage rows all follow linux.disk.
    const std::vector<std::pair<std::string, std::string>> rowsAndRecords = {
        {"disk.capacity", "linux.disk"},    {"disk.performance", "linux.disk"},
        {"storage.physical", "linux.disk"}, {"network.interface", "linux.network"},
        {"startup", "linux.startup"},       {"services", "linux.services"},
        {"sessions", "linux.sessions"},     {"gpu.telemetry", "linux.gpu.drm"},
    };
    const auto defaults = services_->DescribeCapabilities();
    for (const auto& [rowId, recordId] : rowsAndRecords) {
        const core::CollectorStatus& row = snapshot->collectorStatus.at(rowId);
        const std::string& summary = Health(*snapshot, recordId).summary;
        // The summary's ending picks the branch, so the test holds both while a stage is missing
        // and after it is built. A missing stage must pass its summary on word for word as the
        // row's source.
        if (summary.ends_with("stage not available")) {
            EXPECT_EQ(row.status, core::CapabilityStatus::unsupported) << rowId;
            EXPECT_EQ(row.failureClass, core::FailureClass::missingComponent) << rowId;
            EXPECT_EQ(row.source, summary) << rowId;
            EXPECT_FALSE(row.impact.empty()) << rowId;
        } else {
            // Once the stage is built, its row is its own again.
            EXPECT_EQ(row.source.find("not available"), std::string::npos) << rowId;
        }
    }
    const auto& startup = Health(*snapshot, "linux.startup");
    if (startup.summary.ends_with("stage not available")) {
        EXPECT_EQ(startup.status, core::ProviderHealthStatus::degraded);
    }
    // Rows of built collectors keep their default texts.
    for (const char* id : {"process.telemetry", "system.cpu", "system.memory", "hardware.telemetry",
                           "thermal.sensors"}) {
        EXPECT_EQ(snapshot->collectorStatus.at(id), ToCollectorStatus(defaults.at(id))) << id;
    }
}

TEST_F(PlatformServicesFixture, CapabilityRowsOfAReleasedSnapshotDoNotCarryIntoTheNext) {
    std::shared_ptr<core::SystemSnapshot> first = services_->Collect(Request(1));
    ASSERT_TRUE(first);
    // A full copy, taken before the edits below, since those change the snapshot itself.
    const std::map<std::string, core::CollectorStatus> rows = first->collectorStatus;
    // The next pass refills this snapshot's rows: whatever they hold now must not survive.
    first->collectorStatus["stale.row"].source = "left over from an earlier pass";
    first->collectorStatus.at("system.cpu").source = "a text no pass writes";
    first->collectorStatus.at("system.cpu").detail = "a remedy no pass writes";
    first->collectorStatus.erase("process.telemetry");
    // Gives up the test's reference so that the services may reuse the snapshot. While it was
    // held, the next pass could not refill it and the test would prove nothing.
    first.reset();

    const auto second = services_->Collect(Request(2));
    ASSERT_TRUE(second);
    // Rows of stages that learn between passes (rates, GPU baselines) may change on a live
    // machine; the rows tampered with here are defaults that every pass writes the same.
    EXPECT_FALSE(second->collectorStatus.contains("stale.row"));
    for (const char* id : {"system.cpu", "process.telemetry"}) {
        ASSERT_TRUE(second->collectorStatus.contains(id)) << id;
        EXPECT_EQ(second->collectorStatus.at(id), rows.at(id)) << id;
    }
}

// The budget is an eighth of the cadence, kept between 40 ms and 200 ms; a cadence of zero or less
// gets the full 200 ms. For example, 500,000,000 / 8 = 62,500,000, while 319,999,999 / 8 =
// 39,999,999 is raised to 40,000,000.
TEST(PlatformServicesPure, DbusBudget) {
    const std::vector<std::pair<std::int64_t, std::uint64_t>> cases = {
        {0, 200'000'000},
        {250'000'000, 40'000'000},
        {319'999'999, 40'000'000},
        {320'000'000, 40'000'000},
        {500'000'000, 62'500'000},
        {1'000'000'000, 125'000'000},
        {1'600'000'007, 200'000'000},
        {2'000'000'000, 200'000'000},
        {-1, 200'000'000},
    };
    for (const auto& [cadence, budget] : cases) {
        EXPECT_EQ(DbusBudgetNs(cadence), budget) << cadence;
    }
}

TEST(PlatformServicesPure, BootClockAndSystemQueries) {
    EXPECT_EQ(TimeSinceBootNs(3, 5), 3'000'000'005U);
    EXPECT_EQ(TimeSinceBootNs(-1, 5), 0U);
    EXPECT_EQ(TimeSinceBootNs(1, -5), 0U);
    EXPECT_EQ(TimeSinceBootNs(INT64_MAX, 0), UINT64_MAX);
    // This sum is exactly the largest 64-bit value and still fits; one nanosecond more would wrap
    // to 0, so it stays at the maximum. A negative part gives 0 instead of a huge unsigned number.
    EXPECT_EQ(TimeSinceBootNs(18'446'744'073, 709'551'615), UINT64_MAX);
    EXPECT_EQ(TimeSinceBootNs(18'446'744'073, 709'551'616), UINT64_MAX) << "the sum overflows";
    EXPECT_EQ(PositiveOr(-1, 100), 100);
    // Zero counts as unusable just like a negative value, so the fallback is taken; only values
    // above zero pass through.
    EXPECT_EQ(PositiveOr(0, 4096), 4096);
    EXPECT_EQ(PositiveOr(250, 100), 250);
    LinuxPlatformServices services;
    EXPECT_GT(services.ClockTicksPerSecond(), 0);
    EXPECT_GT(services.PageSizeBytes(), 0);
}

}  // namespace
}  // namespace kavo::providers
