/*
 * Checks the process directory handle and the key reader against the live /proc. One test opens a
 * handle on a forked child, kills it and follows the handle from running through zombie to reaped.
 * The other compares this process's key with its stat line and then asks for an absent pid.
 */
#include "providers/process/process_directory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "providers/process/process_stat.h"

namespace kavo::providers {
namespace {

pid_t SpawnIdleChild() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child must never return, or it would run the remaining tests a second time.
        for (;;) ::pause();
    }
    return child;
}

TEST(ProcessDirectoryLive, HandleNeverReachesALaterProcess) {
    const pid_t child = SpawnIdleChild();
    ASSERT_GT(child, 0);
    const ProcessDirectory directory("/proc", static_cast<std::uint32_t>(child));
    ASSERT_EQ(directory.OpenError(), 0);
    std::int32_t error = -1;
    const std::optional<ProcessStat> before = ReadProcessStat(directory, &error);
    ASSERT_TRUE(before) << error;
    EXPECT_EQ(before->pid, child);

    ::kill(child, SIGKILL);
    // WNOWAIT leaves the exit status uncollected, so the zombie keeps its pid and /proc entry
    // until waitpid below.
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    EXPECT_TRUE(directory.StillPresent()) << "an unreaped zombie is still the same process";
    ::waitpid(child, nullptr, 0);

    EXPECT_FALSE(directory.StillPresent());
    EXPECT_FALSE(ReadProcessStat(directory, &error));
    // ENOENT or ESRCH.
    EXPECT_TRUE(error == 2 || error == 3) << error;
    EXPECT_NE(directory.ReadLink("exe").error, 0);
}

TEST(ProcessDirectoryLive, ProcessKeyIsPidAndStartTime) {
    std::int32_t error = -1;
    const auto key = ReadProcessKey(::getpid(), &error);
    ASSERT_TRUE(key);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(key->pid, static_cast<std::uint32_t>(::getpid()));
    const auto stat = ReadProcessStat(static_cast<std::uint32_t>(::getpid()), nullptr);
    ASSERT_TRUE(stat);
    EXPECT_EQ(key->startIdentity, stat->starttime);
    EXPECT_FALSE(key->extraIdentity);

    // Far above the largest pid Linux hands out.
    const ProcessDirectory missing("/proc", 0x7ffffffe);
    EXPECT_EQ(missing.OpenError(), 2);
    EXPECT_EQ(missing.ReadFile("stat", 100).error, 2);
    EXPECT_FALSE(ReadProcessKey(0x7ffffffe, &error));
    EXPECT_EQ(error, 2);
}

}  // namespace
}  // namespace kavo::providers
