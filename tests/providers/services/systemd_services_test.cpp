/*
 * Runs CollectSystemdServices against a fake systemd and checks the rows, status and message it
 * returns and how many bus calls it makes. StartFake sets up units, unit files and reply delays; a
 * pass then merges the unit list with a census the caller collected earlier and looks up main
 * processes until its deadline. The connection, a list still awaited, and cached lookups live in
 * the fixture's state_ and cache_ and carry over from pass to pass, so the order of passes and of
 * the call counts between them matters. The last test has no fake and points the library at a bus
 * address that cannot be reached.
 */
#include "providers/services/systemd_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "providers/services/init_system_detection.h"
#include "tests/providers/services/fake_systemd_fixture.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::providers {
namespace {

using core::ServiceState;
using testing::FakeUnit;

// Deadlines and overshoots here are nanoseconds on the steady clock, so a millisecond is 1'000'000
// of them.
constexpr std::int64_t kMs = 1'000'000;
// The exact message when the census is default constructed, meaning it is neither complete nor
// failed.
constexpr char kCensusPending[] =
    "systemd unit list collected via sd-bus; installed unit files not censused: census not yet "
    "complete";
// Appended to whatever the pass would otherwise report, so it is compared with ends_with and not
// for equality.
constexpr char kBudgetSuffix[] =
    "; owning-process lookup ran out of this sample's budget and continues on the next cycle";

// Turns a relative time into an absolute deadline. A negative value gives one that has already
// passed, which Pass(-1) relies on.
std::int64_t In(std::int64_t ms) { return SteadyClockNowNs() + ms * kMs; }

// Holds what a collector keeps between samples. GoogleTest builds a new fixture for each test, so
// nothing cached leaks from one test to another.
class SystemdServicesTest : public testing::FakeSystemdTest {
  protected:
    // The default census is an empty inventory, so a plain Pass() also exercises the path where no
    // census has arrived yet. The empty braces before the deadline are a stop token that can never
    // be triggered.
    ServiceInventoryResult Pass(std::int64_t deadlineMs = 2000,
                                const SystemdUnitFileInventory& census = {}) {
        return CollectSystemdServices(state_, cache_, census, identities_, {}, In(deadlineMs));
    }

    // The returned pointer refers into result.services, so it is valid only while that result
    // keeps its rows. It is null when the key is missing, so a test that isn't sure of the row
    // must check before dereferencing.
    const core::ServiceSnapshot* Row(const ServiceInventoryResult& result, const std::string& key) {
        for (const core::ServiceSnapshot& row : *result.services) {
            if (row.key == key) {
                return &row;
            }
        }
        return nullptr;
    }

    // Owns the bus connection and remembers a list request that has not been answered, which is
    // how a later pass can pick up the reply.
    SystemdQueryState state_;
    // Lookup results by unit name, including the earliest time a failed lookup may be repeated.
    MainPidCache cache_;
    // The processes of the current sample by process id. Tests edit it to make a cached main
    // process valid, stale or unknown.
    ProcessIdentities identities_;
};

// Two of the nine units must vanish: alpha.socket has the wrong suffix and .service has nothing
// before it. The other seven plus one unit known only from the census give eight rows.
TEST_F(SystemdServicesTest, ListsServiceUnitsSortedWithTheirStatesAndTheCensus) {
    ASSERT_TRUE(StartFake({{"zeta.service", "active", 4242, "Last one"},
                           {"alpha.socket", "active"},
                           {".service", "active"},
                           {"reload.service", "reloading"},
                           {"odd.service", "maintenance"},
                           {"beta.service", "inactive", 0, "Beta"},
                           {"broken.service", "failed"},
                           {"coming.service", "activating"},
                           {"going.service", "deactivating"}},
                          {{"/lib/systemd/system/beta.service", "enabled"},
                           {"/lib/systemd/system/only-on-disk.service", "disabled"}}));
    // Only the id 4242 is known, with start identity 77, so that number in zeta's row proves that
    // the key came from this map and not just from the bus.
    identities_[4242] = core::ProcessKey{4242, 77, std::nullopt};

    const SystemdUnitFileInventory census = CollectUnitFileCensus();
    ASSERT_TRUE(census.complete) << census.message;
    const ServiceInventoryResult result = Pass(2000, census);

    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(result.message,
              "systemd unit list and installed unit file census collected via sd-bus");
    EXPECT_EQ(result.serviceManager, LinuxServiceManager::systemd);
    std::vector<std::string> keys;
    for (const core::ServiceSnapshot& row : *result.services) {
        keys.push_back(row.key);
    }
    // The units were supplied out of order, so this checks the sorting as well. beta.service is in
    // both the unit list and the census and must appear once.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "beta.service", "broken.service", "coming.service", "going.service",
                        "odd.service", "only-on-disk.service", "reload.service", "zeta.service"}));
    struct Expected {
        const char* key;
        ServiceState state;
        const char* location;
    };
    // A reloading unit still counts as running, while the unmapped word "maintenance" becomes
    // unknown. A unit that exists only on disk is reported as stopped.
    const Expected expected[] = {
        {"beta.service", ServiceState::stopped, "/lib/systemd/system/beta.service"},
        {"broken.service", ServiceState::failed, ""},
        {"coming.service", ServiceState::starting, ""},
        {"going.service", ServiceState::stopping, ""},
        {"odd.service", kServiceStateUnknown, ""},
        {"only-on-disk.service", ServiceState::stopped, "/lib/systemd/system/only-on-disk.service"},
        {"reload.service", ServiceState::running, ""},
        {"zeta.service", ServiceState::running, ""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        const core::ServiceSnapshot* row = Row(result, e.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, e.state);
        // The location comes from the census alone, so loaded units without a unit file there have
        // an empty one.
        EXPECT_EQ(row->location, e.location);
        EXPECT_EQ(row->displayName, e.key);
        EXPECT_EQ(row->unitName, e.key);
    }
    EXPECT_EQ(Row(result, "beta.service")->description, "Beta");
    // The census has no descriptions, so a row made from it alone has none.
    EXPECT_EQ(Row(result, "only-on-disk.service")->description, "");
    ASSERT_TRUE(Row(result, "zeta.service")->mainProcess.has_value());
    EXPECT_EQ(Row(result, "zeta.service")->mainProcess->startIdentity, 77u);
    EXPECT_FALSE(Row(result, "beta.service")->mainProcess.has_value());

    // Without a census the rows lack unit files and the message says why.
    const ServiceInventoryResult bare = Pass();
    EXPECT_EQ(bare.message, kCensusPending);
    EXPECT_EQ(Row(bare, "only-on-disk.service"), nullptr);
    // A failed census changes only the reason at the end of the message; the pass still lists the
    // loaded units.
    SystemdUnitFileInventory failed;
    failed.failed = true;
    failed.message = "ListUnitFilesByPatterns call failed";
    EXPECT_EQ(Pass(2000, failed).message,
              "systemd unit list collected via sd-bus; installed unit files not censused: "
              "ListUnitFilesByPatterns call failed");
}

// The reply takes 300 ms and the first two passes wait 40 ms each, so both end at about 80 ms with
// nothing to show. The third may wait 3000 ms and takes the reply.
TEST_F(SystemdServicesTest, ASlowListIsPendingUntilALaterPassTakesIt) {
    ASSERT_TRUE(StartFake({{"a.service", "inactive"}}, {}, /*listDelayMs=*/300));
    const ServiceInventoryResult first = Pass(40);
    EXPECT_EQ(first.status, 2);
    EXPECT_TRUE(first.pending);
    EXPECT_FALSE(first.cancelled);
    EXPECT_EQ(first.message,
              "waiting for the systemd unit list; it is collected on a later sample");
    // A pending result still has a services list, merely an empty one, so callers can dereference
    // it.
    EXPECT_TRUE(first.services->empty());
    EXPECT_TRUE(Pass(40).pending);

    const ServiceInventoryResult later = Pass(3000);
    ASSERT_EQ(later.status, 0) << later.message;
    ASSERT_EQ(later.services->size(), 1u);
    // One call over three passes shows that the waiting request was kept. Asking again on each
    // pass would restart the 300 ms wait and could postpone the list for ever.
    EXPECT_EQ(CallCount("ListUnitsByPatterns"), 1u);
}

// Cancelled and pending differ in what they leave behind: cancelled means the pass stopped before
// the list, pending means a request is out and a later pass can collect its reply.
TEST_F(SystemdServicesTest, StopRequestsCancelBeforeTheListAndLeaveAWaitPending) {
    ASSERT_TRUE(StartFake({{"a.service", "inactive"}}, {}, /*listDelayMs=*/5000));
    std::stop_source stopped;
    stopped.request_stop();
    const ServiceInventoryResult before =
        CollectSystemdServices(state_, cache_, {}, identities_, stopped.get_token(), In(2000));
    EXPECT_TRUE(before.cancelled);
    EXPECT_EQ(before.status, 2);
    EXPECT_EQ(before.message, "systemd inventory cancelled");
    // A deadline that has already passed is treated like a stop request made before the pass.
    EXPECT_TRUE(Pass(-1).cancelled);

    std::stop_source during;
    // Declared after the stop source it captures, so its destructor joins the thread before that
    // source is destroyed.
    std::jthread stopper([&during] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        during.request_stop();
    });
    const ServiceInventoryResult waiting =
        CollectSystemdServices(state_, cache_, {}, identities_, during.get_token(), In(2000));
    EXPECT_TRUE(waiting.pending) << waiting.message;
    EXPECT_FALSE(waiting.cancelled);
}

// The MainPID count is a running total through the whole test: 2, 2, 3, 4, 5, 5, 6. A step added
// in the middle shifts each number after it.
TEST_F(SystemdServicesTest, MainProcessesAreCachedUntilTheUnitOrItsProcessChanges) {
    ASSERT_TRUE(StartFake({{"a.service", "active", 0}, {"b.service", "active", 4242}}));
    identities_[4242] = core::ProcessKey{4242, 1, std::nullopt};

    ServiceInventoryResult result = Pass();
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_FALSE(Row(result, "a.service")->mainProcess.has_value());
    EXPECT_EQ(Row(result, "b.service")->mainProcess, (core::ProcessKey{4242, 1, std::nullopt}));
    // Both active units are asked once, including a.service, whose answer is 0 for no main
    // process.
    EXPECT_EQ(CallCount("MainPID"), 2u);

    // A unit without a main process is not asked again while it keeps running.
    result = Pass();
    EXPECT_EQ(Row(result, "b.service")->mainProcess, (core::ProcessKey{4242, 1, std::nullopt}));
    EXPECT_EQ(CallCount("MainPID"), 2u);

    // Same id, new start time: the cached key is stale.
    identities_[4242] = core::ProcessKey{4242, 2, std::nullopt};
    result = Pass();
    EXPECT_EQ(Row(result, "b.service")->mainProcess, (core::ProcessKey{4242, 2, std::nullopt}));
    // Only b.service is asked again, 2 + 1 = 3, because a.service has no process whose start time
    // could change.
    EXPECT_EQ(CallCount("MainPID"), 3u);

    // Stopping forgets the unit; starting again asks again.
    SetUnit("a.service", "inactive", 0);
    result = Pass();
    EXPECT_EQ(Row(result, "a.service")->state, ServiceState::stopped);
    // Dropping the entry matters because a restarted unit can have a new main process that the old
    // entry would hide.
    EXPECT_FALSE(cache_.contains("a.service"));
    SetUnit("a.service", "active", 0);
    result = Pass();
    // The restarted a.service accounts for the fourth call; b.service is still answered from the
    // cache.
    EXPECT_EQ(CallCount("MainPID"), 4u);

    // A main process missing from the sample is asked again only after its retry time.
    SetUnit("b.service", "active", 5555);
    // The cached key for 4242 is now stale, so b.service is asked again. It answers 5555, which is
    // not in the map either, so no key can be built and the entry gets a retry time.
    identities_.erase(4242);
    result = Pass();
    EXPECT_FALSE(Row(result, "b.service")->mainProcess.has_value());
    EXPECT_EQ(CallCount("MainPID"), 5u);
    result = Pass();
    EXPECT_EQ(CallCount("MainPID"), 5u);
    // Zero is in the past on the steady clock, so the retry is due at once and the test need not
    // wait for it.
    cache_.at("b.service").retryAtNs = 0;
    result = Pass();
    EXPECT_EQ(CallCount("MainPID"), 6u);
}

// Six reads at 100 ms each need 600 ms but the deadline is 150 ms away, so the first read fits and
// the last cannot be reached.
TEST_F(SystemdServicesTest, SlowMainProcessReadsStopAtTheDeadline) {
    std::vector<FakeUnit> units;
    for (int i = 0; i < 6; ++i) {
        units.push_back({"unit" + std::to_string(i) + ".service", "active",
                         static_cast<std::uint32_t>(100 + i)});
        identities_[100 + i] = core::ProcessKey{static_cast<std::uint32_t>(100 + i), 9, {}};
    }
    ASSERT_TRUE(StartFake(units, {}, 0, /*mainPidDelayMs=*/100));
    // Connect and learn the list once, so that the measured pass spends its time on lookups.
    state_.bus = nullptr;
    ASSERT_TRUE(SdBusOpenSystem(&state_.bus) >= 0);
    const std::int64_t deadline = In(150);
    const ServiceInventoryResult result =
        CollectSystemdServices(state_, cache_, {}, identities_, {}, deadline);
    // Taken right after the call so that the checks below don't add to the measured time.
    const std::int64_t overshootNs = SteadyClockNowNs() - deadline;
    ASSERT_EQ(result.status, 0) << result.message;
    // Running out of lookup time costs only the main processes; the rows and the zero status stay.
    EXPECT_EQ(result.services->size(), 6u);
    EXPECT_TRUE(result.message.ends_with(kBudgetSuffix)) << result.message;
    std::printf("pass ended %.2f ms after its deadline\n", overshootNs / 1e6);
    // Up to one 5 ms minimum timeout past the deadline, plus scheduling on a busy machine
    // (slower under a sanitizer).
    EXPECT_LE(overshootNs, 5 * kMs + 20 * kMs * test_support::kSanitizerSlowdown);
    EXPECT_EQ(Row(result, "unit0.service")->mainProcess, (core::ProcessKey{100, 9, std::nullopt}));
    EXPECT_FALSE(Row(result, "unit5.service")->mainProcess.has_value());
}

// The cap is filled by loaded units before the census is considered, so zz-extra.service gets no
// row.
TEST_F(SystemdServicesTest, FiveThousandUnitsGiveTheCapAndNoCensusRows) {
    std::vector<FakeUnit> units;
    for (int i = 0; i < 5000; ++i) {
        char name[32];
        // Zero padding makes text order equal number order, which lets the last key be predicted.
        std::snprintf(name, sizeof name, "u%05d.service", i);
        units.push_back({name, "inactive"});
    }
    ASSERT_TRUE(StartFake(units, {{"/lib/systemd/system/zz-extra.service", "enabled"}}));
    const SystemdUnitFileInventory census = CollectUnitFileCensus();
    ASSERT_TRUE(census.complete);
    const ServiceInventoryResult result = Pass(5000, census);
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(result.services->size(), kServiceRowCap);
    // Numbering starts at 0, so u04095 is the 4096th row.
    EXPECT_EQ(result.services->back().key, "u04095.service");
}

TEST_F(SystemdServicesTest, ErrorRepliesBecomeStatusAndMessage) {
    ASSERT_TRUE(StartFake({{"a.service", "inactive"}}));
    struct Case {
        const char* name;
        const char* message;
        int status;
        const char* expected;
    };
    // The error name picks the status and the text becomes the message. Only ServiceUnknown gives
    // 1; NoReply gives 2 and a prefix, and another error gives 2 with its text unchanged.
    const Case cases[] = {
        {"org.freedesktop.DBus.Error.ServiceUnknown", "gone", 1, "gone"},
        {"org.freedesktop.DBus.Error.NoReply", "took too long", 2,
         "systemd did not answer the unit list: took too long"},
        {"org.freedesktop.systemd1.AccessDenied", "not allowed", 2, "not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetListError(c.name, c.message);
        const ServiceInventoryResult result = Pass();
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.message, c.expected);
        // An error is a final answer to the request, so nothing is left to wait for.
        EXPECT_FALSE(result.pending);
    }
    // The connection stays usable after an error reply.
    SetListError("", "");
    EXPECT_EQ(Pass().status, 0);
}

// StartFake is not called, so the bus answers but nobody owns the systemd name. That is status 1,
// the same as for a ServiceUnknown reply.
TEST_F(SystemdServicesTest, ABusWithoutSystemdReportsNothingToCollect) {
    const ServiceInventoryResult result = Pass();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.message.find("org.freedesktop.systemd1"), std::string::npos) << result.message;
}

TEST(SystemdServicesLive, WithoutAReachableBusTheMessageDependsOnTheServiceManager) {
    if (!SdBusAvailable()) {
        GTEST_SKIP() << "no sd-bus library is installed";
    }
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kavo-no-bus/socket", 1);
    // A new state has no connection, which forces the pass to open the bus at the address set
    // above. That setting stays in the environment of the whole test process.
    SystemdQueryState state;
    MainPidCache cache;
    const ServiceInventoryResult result = CollectSystemdServices(state, cache, {}, {}, {}, In(200));
    // The same failed connection is status 2 where systemd runs and should have answered, but 1
    // where there is no systemd to ask.
    if (IsSystemdBooted("/")) {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.message, "sd_bus_open_system failed");
    } else {
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.message,
                  "systemd is not this system's service manager, and the system bus could not be "
                  "reached");
    }
    EXPECT_EQ(state.bus, nullptr);
}

}  // namespace
}  // namespace kavo::providers
