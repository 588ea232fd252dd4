/*
 * Reads user-accounting databases written into a scratch directory and checks which records become
 * session rows. Each test writes its entries through the C library, passes the resulting path to
 * the reader, and inspects the returned inventory. The collected and cancelled flags separate
 * three outcomes: a finished walk, even one with no rows; a walk called off by a stop request or
 * deadline; and a database that could not be opened, where both flags stay false.
 */
#include "providers/sessions/utmp_sessions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "providers/dbus/async_bus_call.h"
#include "tests/providers/sessions/utmp_file.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using testing::UtmpEntry;
using testing::WriteUtmpFile;

constexpr std::int64_t kSecondNs = 1'000'000'000;

class UtmpSessions : public ::testing::Test {
  protected:
    // A failed write is recorded as a test failure here, but the path is still returned, so the
    // caller's own checks run as well.
    std::string Database(const std::vector<UtmpEntry>& entries) {
        const std::string path = (dir_ / "utmp").string();
        EXPECT_TRUE(WriteUtmpFile(path, entries));
        return path;
    }

    // The deadline is an absolute steady-clock time, not a duration. Five seconds ahead leaves
    // ordinary reads ample room.
    UtmpSessionInventory Read(const std::string& path) {
        return ReadUtmpSessions({}, SteadyClockNowNs() + 5 * kSecondNs, path);
    }

    test_support::ScratchDir dir_;
};

// Three of the eight records survive. Four are dropped for their type, and the USER_PROCESS record
// of pid 41 is dropped because its name is empty.
TEST_F(UtmpSessions, ListsOnlyLoggedInUserProcessesInDatabaseOrder) {
    const std::string path = Database({
        {BOOT_TIME, "reboot", 0, "~"},
        {RUN_LVL, "runlevel", 0, "~~"},
        {USER_PROCESS, "alice", 300, "tty1"},
        {LOGIN_PROCESS, "LOGIN", 12, "tty4"},
        {DEAD_PROCESS, "carol", 40, "tty5"},
        {USER_PROCESS, "", 41, "tty6"},
        {USER_PROCESS, "alice", 100, "pts/0"},
        {USER_PROCESS, "alice", 200, "pts/1"},
    });
    const UtmpSessionInventory result = Read(path);
    EXPECT_TRUE(result.collected);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.message, "bounded utmp session inventory collected");
    ASSERT_EQ(result.sessions.size(), 3u);
    // The pids are neither ascending nor descending, so any sorting by the reader would show up
    // here.
    const std::uint64_t pids[] = {300, 100, 200};
    for (std::size_t i = 0; i < 3; ++i) {
        const core::SessionSnapshot& row = result.sessions[i];
        EXPECT_EQ(row.sessionNumber, 0u);
        EXPECT_EQ(row.discriminator, pids[i]);
        EXPECT_EQ(row.accountName, "alice");
        EXPECT_EQ(row.userName, "alice");
        EXPECT_EQ(row.stateText, "online");
        EXPECT_TRUE(row.members.empty());
        // The reader leaves the measurements and account details at their initial state, rather
        // than filling in zeros that would look like real readings.
        EXPECT_TRUE(core::IsUntouched(row.cpuPercent));
        EXPECT_TRUE(core::IsUntouched(row.linuxAdministrator));
        EXPECT_EQ(row.linuxUserId.provenance.quality, core::ValueQuality::unknown);
    }
}

TEST_F(UtmpSessions, OnlyBootRecordsGiveACollectedEmptyList) {
    const UtmpSessionInventory result =
        Read(Database({{BOOT_TIME, "reboot", 0, "~"}, {DEAD_PROCESS, "bob", 9, "tty2"}}));
    EXPECT_TRUE(result.collected);
    EXPECT_TRUE(result.sessions.empty());
}

TEST_F(UtmpSessions, KeepsANameThatFillsTheWholeField) {
    // The name takes up all 32 bytes of ut_user, so the record holds no terminating zero and the
    // reader has to stop at the field width.
    const std::string longName(32, 'n');
    const UtmpSessionInventory result = Read(Database({{USER_PROCESS, longName, 7, "tty1"}}));
    ASSERT_EQ(result.sessions.size(), 1u);
    EXPECT_EQ(result.sessions[0].userName, longName);
}

TEST_F(UtmpSessions, StopsAt512Rows) {
    std::vector<UtmpEntry> entries;
    for (int i = 0; i < 600; ++i) {
        entries.push_back(
            {USER_PROCESS, "u" + std::to_string(i), 1000 + i, "p" + std::to_string(i)});
    }
    const UtmpSessionInventory result = Read(Database(entries));
    EXPECT_TRUE(result.collected);
    ASSERT_EQ(result.sessions.size(), 512u);
    // Names run from u0 to u599. Ending on u511 shows that the first 512 records are kept, not the
    // last.
    EXPECT_EQ(result.sessions.back().userName, "u511");
}

TEST_F(UtmpSessions, MissingDatabaseIsNotAccessibleAndNeitherFlagIsSet) {
    const std::string path = (dir_ / "absent").string();
    const UtmpSessionInventory result = Read(path);
    EXPECT_FALSE(result.collected);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.message, path + " does not exist or is not accessible");
}

TEST_F(UtmpSessions, StopOrPassedDeadlineCancelsBeforeTheWalk) {
    const std::string path = Database({{USER_PROCESS, "alice", 1, "tty1"}});
    std::stop_source stopped;
    stopped.request_stop();
    const UtmpSessionInventory byStop =
        ReadUtmpSessions(stopped.get_token(), SteadyClockNowNs() + kSecondNs, path);
    // One nanosecond in the past is enough to count as expired, and no stop was requested, so the
    // deadline alone causes the cancellation.
    const UtmpSessionInventory byDeadline = ReadUtmpSessions({}, SteadyClockNowNs() - 1, path);
    for (const UtmpSessionInventory& result : {byStop, byDeadline}) {
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.collected);
        EXPECT_EQ(result.message, "utmp inventory cancelled");
        EXPECT_TRUE(result.sessions.empty());
    }
}

}  // namespace
}  // namespace kavo::providers
