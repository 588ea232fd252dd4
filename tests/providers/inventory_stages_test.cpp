/*
 * Tests when the inventory stages for services, startup items and installed apps do their slow
 * reads, and what they show while a read is pending, failed or not due. Time is a plain argument,
 * so a test can step over minutes at once. State and counters carry over from pass to pass, as the
 * schedules depend on them. Service lists and unit-file censuses arrive through mailboxes: one
 * pass starts a read and a later one takes its result, so those tests wait for the read in
 * between.
 */
#include "providers/inventory_stages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kSecond = 1'000'000'000;

void InventoryWrite(const fs::path& path, const std::string& bytes, bool executable = false) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the bytes are on file
    // before the mode changes and before a stage runs the script.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    if (executable) ::chmod(path.c_str(), 0755);
}

// Gives both of a pass's times the same value, so the tests move them together.
PassTimes At(std::int64_t ns) { return PassTimes{ns, ns}; }

core::SampleRequest Generation(std::uint64_t generation) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = kSecond;
    return request;
}

// A predicate that already holds returns at once. Ten seconds of real time is the limit,
// independent of the invented pass times.
template <typename Predicate>
bool InventoryEventually(Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The services readers' pid map follows each sample's index, and a process listed in both
// keeps its entry (no new node): only processes that started since cost an allocation.
TEST(ServicesStage, ProcessIdentitiesFollowTheIndexKeepingListedEntries) {
    const auto index = [](std::initializer_list<std::pair<std::uint32_t, std::uint64_t>> list) {
        PidIndex built;
        for (const auto& [pid, start] : list)
            built.insert_or_assign(pid, core::ProcessKey{pid, start});
        return built;
    };
    const auto listed = [](const ProcessIdentities& ids) {
        std::vector<std::pair<std::uint32_t, std::uint64_t>> out;
        for (const auto& [pid, key] : ids) out.emplace_back(pid, key.startIdentity);
        return out;
    };
    using Listed = std::vector<std::pair<std::uint32_t, std::uint64_t>>;
    ProcessIdentities ids;
    PidIndex first = index({{1, 10}, {5, 50}, {9, 90}});
    AssignProcessIdentities(ids, &first);
    EXPECT_EQ(listed(ids), (Listed{{1, 10}, {5, 50}, {9, 90}}));
    // Addresses of map entries show whether a node was kept: erasing and inserting the same pid
    // again could give a different one.
    const core::ProcessKey* one = &ids.at(1);
    const core::ProcessKey* nine = &ids.at(9);

    // 5 ended, 3 and 12 started, 9's pid now names another process.
    PidIndex second = index({{1, 10}, {3, 30}, {9, 95}, {12, 120}});
    // 5 is erased, 3 and 12 are inserted, and 9 has its start identity changed from 90 to 95 in
    // place, so its address must not move.
    AssignProcessIdentities(ids, &second);
    EXPECT_EQ(listed(ids), (Listed{{1, 10}, {3, 30}, {9, 95}, {12, 120}}));
    EXPECT_EQ(&ids.at(1), one);
    EXPECT_EQ(&ids.at(9), nine);

    PidIndex none;
    AssignProcessIdentities(ids, &none);
    EXPECT_TRUE(ids.empty());
    // Filled again so that the null index has something to clear; it must act like an empty index
    // and not leave old identities behind.
    AssignProcessIdentities(ids, &second);
    AssignProcessIdentities(ids, nullptr);
    EXPECT_TRUE(ids.empty());
}

TEST(StartupItemsStage, MissedDeadlineKeepsTheListAndRetriesTwoSecondsLater) {
    test_support::ScratchDir home;
    InventoryWrite(home.path() / "config/autostart/alpha.desktop",
                   "[Desktop Entry]\nType=Application\nName=Alpha\nExec=/bin/true\n");
    StartupStageState state;
    // Both search paths lead into the scratch directory, and the second does not exist, so the one
    // entry written above is all that can be found. The lambda refers to home, which is declared
    // before the state and so outlives it.
    state.environment = [&home](const char* name) -> std::optional<std::string> {
        const std::string key = name;
        if (key == "XDG_CONFIG_HOME") return (home.path() / "config").string();
        if (key == "XDG_CONFIG_DIRS") return (home.path() / "none").string();
        return std::nullopt;
    };
    ProviderCounters counters;
    core::SystemSnapshot snapshot;
    // A false return means that the pass was not stopped; the later tests use the same convention.
    ASSERT_FALSE(RefreshStartupItems(state, counters, snapshot, Generation(1), At(100 * kSecond)));
    ASSERT_EQ(snapshot.startupItems->size(), 1U);
    EXPECT_EQ(counters.lastGoodGeneration, 1U);
    const auto held = state.held;

    // A negative allowance puts the deadline before the read begins, so the read fails without the
    // test having to slow it down.
    state.deadlineNs = -kSecond;  // every read from here on misses its deadline
    core::SystemSnapshot early;
    // 29 s after the good read at 100 s. Had a read run, it would have missed its deadline and
    // raised the failure count.
    RefreshStartupItems(state, counters, early, Generation(2), At(129 * kSecond));
    EXPECT_EQ(counters.consecutiveFailures, 0U) << "not due before 30 s";

    core::SystemSnapshot missed;
    RefreshStartupItems(state, counters, missed, Generation(3), At(130 * kSecond));
    EXPECT_TRUE(state.lastFailed);
    EXPECT_EQ(counters.consecutiveFailures, 1U);
    EXPECT_EQ(missed.startupItems, held) << "the last complete list, shared, not copied";

    // Only 1 s after the failed read at 130 s, so nothing runs and the count stays at 1.
    RefreshStartupItems(state, counters, missed, Generation(4), At(131 * kSecond));
    EXPECT_EQ(counters.consecutiveFailures, 1U);
    RefreshStartupItems(state, counters, missed, Generation(5), At(132 * kSecond));
    EXPECT_EQ(counters.consecutiveFailures, 2U) << "retried 2 s after the missed read";

    state.deadlineNs = kStartupDeadlineNs;
    // 2 s after the second failure at 132 s. With the normal deadline restored the read succeeds,
    // and one success clears the whole count.
    RefreshStartupItems(state, counters, missed, Generation(6), At(134 * kSecond));
    EXPECT_FALSE(state.lastFailed);
    EXPECT_EQ(counters.consecutiveFailures, 0U);
}

TEST(InstalledAppsStage, CensusScheduleAndRefreshRequests) {
    test_support::ScratchDir root;
    InventoryWrite(root.path() / "status",
                   "Package: tool\nStatus: install ok installed\nArchitecture: amd64\n"
                   "Version: 1.0\n\n");
    InstalledAppsStageState state;
    state.roots.dpkgStatusFile = root.path() / "status";
    state.roots.dpkgInfoDirectory = root.path() / "info";
    core::SystemSnapshot snapshot;
    // Starts well above zero so that the step back in time further down still gives a positive
    // time.
    const std::uint64_t start = 1000 * kSecond;
    auto pass = [&](std::uint64_t generation, std::int64_t at) {
        return RefreshInstalledApps(state, snapshot, Generation(generation), At(at));
    };

    ASSERT_FALSE(pass(1, start));
    // attemptAt records when a census last ran, so the checks below use it to tell whether a pass
    // ran one.
    EXPECT_EQ(state.attemptAt, start);
    EXPECT_TRUE(state.held);
    EXPECT_TRUE(state.lastOk);
    EXPECT_EQ(snapshot.installedApps, *state.held);
    EXPECT_EQ(snapshot.collectorStatus.at("installedApps").status,
              core::CapabilityStatus::supported);

    pass(2, start + 299 * kSecond);
    EXPECT_EQ(state.attemptAt, start) << "younger than 300 s";

    state.refreshRequested = true;
    state.refreshRequested = true;
    // One nanosecond short of the 300 s interval, so the request is the sole reason for this
    // census.
    pass(3, start + 300 * kSecond - 1);
    EXPECT_EQ(state.attemptAt, start + 300 * kSecond - 1) << "a request runs it early";
    EXPECT_FALSE(state.refreshRequested);
    // The request is a flag, not a counter. The early census cleared it and also restarted the
    // interval, so a pass just over 1 s later finds nothing to do.
    pass(4, start + 301 * kSecond);
    EXPECT_EQ(state.attemptAt, start + 300 * kSecond - 1) << "several requests, one census";

    // The last attempt now lies in the future. Waiting for 300 s to pass since then would hold the
    // census back until the clock caught up.
    pass(5, start - kSecond);
    EXPECT_EQ(state.attemptAt, start - kSecond) << "a clock before both stamps makes it due";

    std::stop_source stop;
    stop.request_stop();
    core::SampleRequest stopped = Generation(6);
    stopped.stopToken = stop.get_token();
    // The last attempt was 1 s before this pass, so without the request there would be no work for
    // the stop to prevent.
    state.refreshRequested = true;
    EXPECT_TRUE(RefreshInstalledApps(state, snapshot, stopped, At(start)));
    EXPECT_TRUE(state.refreshRequested) << "a stopped pass leaves the request for the next";
}

// The services stage around a background census whose answers the test scripts.
class UnitFileCensusSchedule : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reader holds its own shared pointers to the counters, so a read still running when
        // the fixture is torn down does not touch freed memory.
        state_.censusReader = [calls = calls_, failNext = failNext_] {
            SystemdUnitFileInventory census;
            const int call = ++*calls;
            if (failNext->load()) {
                census.failed = true;
                census.message = "census " + std::to_string(call) + " failed";
            } else {
                census.complete = true;
                // The file name carries the call number, which lets a test tell which census it is
                // looking at.
                census.files["unit" + std::to_string(call) + ".service"] = {};
            }
            return census;
        };
        // A systemd route with a service list read without error is what the schedule requires;
        // the second test takes these away one at a time.
        state_.published.status = 0;
        state_.published.serviceManager = LinuxServiceManager::systemd;
    }
    // One services stage's census steps at `at` seconds; the read it starts is waited for.
    int Pass(std::int64_t at) {
        // Taking comes before scheduling, so a read started in this pass is seen in the next one
        // at the earliest.
        TakeUnitFileCensus(state_, at * kSecond);
        ScheduleUnitFileCensusAfterPublish(state_, at * kSecond);
        EXPECT_TRUE(
            InventoryEventually([this] { return !MailboxInFlight(*state_.censusMailbox); }));
        return calls_->load();
    }

    ServicesStageState state_;
    std::shared_ptr<std::atomic<int>> calls_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> failNext_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(UnitFileCensusSchedule, TenSecondsThenEvery300AndAfterAFailure900WithTheOldCensusKept) {
    // The first pass reads nothing; it sets the first census for 10 s later.
    EXPECT_EQ(Pass(0), 0);
    EXPECT_EQ(Pass(9), 0) << "none before 10 s";
    EXPECT_EQ(Pass(10), 1);
    // No new read, but this pass takes the result of the one started at 10 s, so the checks on the
    // census can follow.
    EXPECT_EQ(Pass(11), 1);
    EXPECT_TRUE(state_.census.complete);
    EXPECT_TRUE(state_.census.files.contains("unit1.service"));
    // The 300 s count from the pass that took the census, at 11 s, not from its start at 10 s; the
    // next is therefore due at 311 s.
    EXPECT_EQ(Pass(310), 1);
    failNext_->store(true);
    EXPECT_EQ(Pass(311), 2);
    // Takes the failed census. Its failure flag and message are merged into the held state, while
    // the files and the complete flag of the good one survive.
    EXPECT_EQ(Pass(312), 2);
    EXPECT_TRUE(state_.census.failed);
    EXPECT_TRUE(state_.census.complete);
    EXPECT_TRUE(state_.census.files.contains("unit1.service")) << "the good census stays";
    EXPECT_EQ(state_.census.message, "census 2 failed");
    // 899 s after the failure was taken at 312 s, so still too early by one second.
    EXPECT_EQ(Pass(1211), 2);
    failNext_->store(false);
    EXPECT_EQ(Pass(1212), 3) << "900 s after the failed census was taken";
    // Takes the third census, which clears the failure and replaces unit1 with unit3.
    EXPECT_EQ(Pass(1213), 3);
    EXPECT_FALSE(state_.census.failed);
    EXPECT_TRUE(state_.census.files.contains("unit3.service"));
}

TEST_F(UnitFileCensusSchedule, NeverOnAnInitRouteOrWithoutACompleteList) {
    state_.published.serviceManager = LinuxServiceManager::sysVinit;
    EXPECT_EQ(Pass(0), 0);
    // Well past the first 10 s, so the init route and not the schedule holds the census back.
    EXPECT_EQ(Pass(20), 0);
    state_.published.serviceManager = LinuxServiceManager::systemd;
    state_.published.status = 2;
    // The route is systemd again and the time long overdue, but the list's status is a failure, so
    // no census starts.
    EXPECT_EQ(Pass(4000), 0);
}

// A SysVinit machine: process 1 is "init" and run/initctl exists.
class SysVinitServicesStage : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path();
        // Copied, not used in place, because the test deletes etc/init.d later on.
        fs::copy(fs::path(KAVO_FIXTURES_DIR) / "services" / "sysvinit_root", root_,
                 fs::copy_options::recursive);
        // Two executable scripts that answer "status" with exit code 0 and other arguments with 3;
        // both must appear in the list.
        for (const char* name : {"alpha", "beta"}) {
            InventoryWrite(root_ / "etc/init.d" / name,
                           "#!/bin/sh\n### BEGIN INIT INFO\n# Default-Start: 2 3 4 5\n"
                           "# Short-Description: test service\n### END INIT INFO\n"
                           "[ \"$1\" = status ] && exit 0\nexit 3\n",
                           true);
        }
        state_.root = root_;
    }

    // Runs one whole services stage under a new generation, so the nth call has generation n. The
    // outcome goes to record_, which each pass overwrites, so it has to be checked before the next
    // call.
    bool Pass(std::int64_t at, core::SystemSnapshot& snapshot) {
        return RefreshServices(
            state_, counters_, snapshot, Generation(++generation_), At(at), 40'000'000, nullptr,
            [] { return 0; }, record_);
    }
    // Waits until the background read is finished but does not take its result; the list appears
    // in the next Pass.
    void WaitForTheRead() {
        ASSERT_TRUE(InventoryEventually([this] { return !MailboxInFlight(*state_.initMailbox); }));
    }

    test_support::ScratchDir scratch_;
    fs::path root_;
    ServicesStageState state_;
    ProviderCounters counters_;
    ServiceInventoryResult record_;
    std::uint64_t generation_ = 0;
};

TEST_F(SysVinitServicesStage, PlaceholderThenTheListThenAFailedReadKeepsIt) {
    core::SystemSnapshot first;
    // This pass starts the read and has no earlier list to show, so it publishes an empty list
    // marked as pending.
    ASSERT_FALSE(Pass(100 * kSecond, first));
    EXPECT_TRUE(first.services->empty());
    EXPECT_EQ(record_.message, "waiting for the first SysVinit service list");
    EXPECT_TRUE(record_.pending);
    EXPECT_EQ(first.collectorStatus.at("services").status, core::CapabilityStatus::degraded);
    WaitForTheRead();

    core::SystemSnapshot second;
    Pass(101 * kSecond, second);
    ASSERT_EQ(second.services->size(), 2U);
    EXPECT_EQ(record_.status, 0);
    EXPECT_EQ(counters_.lastGoodGeneration, 2U);
    // Counted from the pass that took the list: 101 s plus 180 s.
    EXPECT_EQ(state_.nextInitReadAt, 281 * kSecond) << "the next SysVinit read 180 s later";
    EXPECT_EQ(second.collectorStatus.at("services").failureClass, core::FailureClass::byDesign)
        << "a read-only list";

    // Removed after a good read, so the next one fails while a complete list is held.
    fs::remove_all(root_ / "etc/init.d");
    core::SystemSnapshot waiting;
    // One second before the read is due. The pass at 281 s starts it, and the one at 282 s takes
    // the failure.
    Pass(280 * kSecond, waiting);
    EXPECT_FALSE(MailboxInFlight(*state_.initMailbox)) << "no read before it is due";
    Pass(281 * kSecond, waiting);
    WaitForTheRead();
    core::SystemSnapshot failed;
    Pass(282 * kSecond, failed);
    EXPECT_EQ(failed.services, second.services) << "the last complete list stays";
    EXPECT_EQ(record_.status, 2);
    EXPECT_TRUE(record_.message.ends_with("; showing last complete service inventory"))
        << record_.message;
    const core::CollectorStatus& row = failed.collectorStatus.at("services");
    EXPECT_EQ(row.status, core::CapabilityStatus::degraded);
    EXPECT_EQ(row.source, record_.message);
    EXPECT_EQ(counters_.consecutiveFailures, 1U);
    EXPECT_FALSE(state_.censusMailbox->result);
    // Set by the first pass, 100 s plus 10 s, and never moved since, though the later passes are
    // long past it; the service manager, not the time, keeps the census from running.
    EXPECT_EQ(state_.nextCensusAt, 110 * kSecond);
    EXPECT_FALSE(MailboxInFlight(*state_.censusMailbox)) << "no census on an init route";
}

}  // namespace
}  // namespace kavo::providers
