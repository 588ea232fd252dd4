/*
 * Tests signalling and priority changes in two settings: on real children through the live /proc,
 * and on a fixture /proc with system calls that are only recorded. The live tests show the effect
 * on a process, the recorded ones the exact calls and their order. Requests go either through the
 * executor, which resolves the key first, or straight to Execute with a made-up identity, which
 * reaches the backend's own checks. The executor gets the same actions object as both resolver and
 * backend.
 */
#include "providers/process/linux_process_actions.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/process_actions.h"
#include "tests/providers/process/spawned_child.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ActionKind;
using core::ActionOutcome;
using core::ActionRequest;
using core::ActionResult;
using core::ProcessKey;
using core::ResolutionStatus;
using testing::SpawnedChild;

const fs::path kFixtureProc = KAVO_FIXTURES_DIR "/actions/proc";
// The start time in the fixture's record for process 4321; any other value stands for a process
// that took over the id.
constexpr std::uint64_t kFixtureStart = 777;

// Leaves the extra identity unset, as the keys that Resolve returns do.
ProcessKey Key(std::uint32_t pid, std::uint64_t start) {
    ProcessKey key;
    key.pid = pid;
    key.startIdentity = start;
    return key;
}

// Signal and priority stay unset, so the kinds that need one must have it added by the test.
ActionRequest Request(ActionKind kind, ProcessKey target) {
    ActionRequest request;
    request.kind = kind;
    request.target = target;
    return request;
}

// Claims whatever identity it is given without looking at /proc. This lets a test hand Execute a
// stale or impossible process that Resolve would have refused.
class FixedIdentity final : public core::ResolvedProcess {
  public:
    explicit FixedIdentity(ProcessKey key) : key_(key) {}
    ProcessKey Identity() const override { return key_; }

  private:
    ProcessKey key_;
};

// System calls that only record what they were asked; each answer is set per test.
struct RecordedCalls {
    // One line per call in the order made, so a test can compare a whole sequence, closing
    // included.
    std::vector<std::string> log;
    int pidfdOpenErrno = 0;  // 0: the open succeeds with descriptor 99
    int sendErrno = 0;
    int killErrno = 0;
    std::set<pid_t> priorityFailures;  // threads whose setpriority fails with priorityErrno
    int priorityErrno = EPERM;
    // Runs inside the open, before it answers: the point at which a test can change the process
    // behind the id.
    std::function<void()> onPidfdOpen;

    // The callbacks point back at this object, so it must stay in place while the actions use
    // them. Settings changed between two requests take effect, as the answers are looked up at
    // call time.
    ProcessSignalCalls Calls() {
        ProcessSignalCalls calls;
        calls.pidfdOpen = [this](pid_t pid) {
            log.push_back("pidfd_open " + std::to_string(pid));
            if (onPidfdOpen) onPidfdOpen();
            return Answer(pidfdOpenErrno, 99);
        };
        calls.pidfdSendSignal = [this](int fd, int signal) {
            log.push_back("send " + std::to_string(fd) + " " + std::to_string(signal));
            return Answer(sendErrno, 0);
        };
        calls.kill = [this](pid_t pid, int signal) {
            log.push_back("kill " + std::to_string(pid) + " " + std::to_string(signal));
            return Answer(killErrno, 0);
        };
        calls.setPriority = [this](pid_t tid, int nice) {
            log.push_back("setpriority " + std::to_string(tid) + " " + std::to_string(nice));
            // Zero as the error makes Answer report success for threads that are not in the set.
            return Answer(priorityFailures.contains(tid) ? priorityErrno : 0, 0);
        };
        calls.close = [this](int fd) {
            log.push_back("close " + std::to_string(fd));
            return 0;
        };
        return calls;
    }

    // Follows the system call convention: -1 with errno set, or the success value. For example,
    // Answer(EPERM, 99) gives -1 and Answer(0, 99) gives 99. Unlike a real call, a success also
    // clears errno.
    static int Answer(int error, int success) {
        errno = error;
        return error == 0 ? success : -1;
    }
};

void ExpectResult(const ActionResult& result, ActionOutcome outcome, std::int64_t systemError,
                  const std::string& key, const std::string& context = {}) {
    EXPECT_EQ(result.outcome, outcome) << context;
    EXPECT_EQ(result.systemError, systemError) << context;
    EXPECT_EQ(result.messageKey, key) << context;
    // None of the outcomes tested here carries extra detail.
    EXPECT_FALSE(result.detail.has_value()) << context;
}

// Lists the nice value per thread, since on Linux it belongs to the thread and not to the process.
std::vector<std::int64_t> ThreadNiceValues(pid_t pid) {
    std::vector<std::int64_t> values;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream in(entry.path() / "stat");
        const std::string line((std::istreambuf_iterator<char>(in)), {});
        const auto stat = ParseProcessStat(line);
        // Lies outside the range from -20 to 19, so an unreadable record cannot pass for an
        // expected value.
        values.push_back(stat ? stat->nice : 99);
    }
    return values;
}

// ---- On real child processes ----

TEST(LinuxProcessActionsLive, SuspendResumeAndTerminateAChild) {
    SpawnedChild child(SpawnedChild::Sleep);
    ASSERT_GT(child.pid(), 0);
    LinuxProcessActions actions;
    const core::ProcessActionExecutor executor(&actions, &actions);
    const ProcessKey key = Key(child.upid(), child.StartTime());

    ExpectResult(executor.Execute(Request(ActionKind::suspend, key)), ActionOutcome::success, 0,
                 "action.success");
    // Waited for because sending a signal returns before the process has necessarily stopped.
    EXPECT_TRUE(child.WaitForState('T'));

    ExpectResult(executor.Execute(Request(ActionKind::resume, key)), ActionOutcome::success, 0,
                 "action.success");
    // S is an ordinary sleep, the state the child was in before it was stopped.
    EXPECT_TRUE(child.WaitForState('S'));

    ExpectResult(executor.Execute(Request(ActionKind::terminate, key)), ActionOutcome::success, 0,
                 "action.success");
    // Reaping here is also what makes the next check possible: until then the ended child would
    // keep its /proc entry.
    const std::optional<int> status = child.WaitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), SIGTERM);

    // Once reaped, the same key names nobody.
    ExpectResult(executor.Execute(Request(ActionKind::terminate, key)), ActionOutcome::targetGone,
                 ENOENT, "action.targetGone");
}

TEST(LinuxProcessActionsLive, PrioritySetsEveryThread) {
    SpawnedChild child([](int readyFd) {
        // The constructor returns once the thread exists, so both are there before Sleep gets the
        // ready descriptor.
        std::thread a([] { ::pause(); });
        std::thread b([] { ::pause(); });
        SpawnedChild::Sleep(readyFd);
    });
    ASSERT_GT(child.pid(), 0);
    // Sanitizer runtimes may add threads of their own; they count as the process's too.
    const std::size_t threads = ThreadNiceValues(child.pid()).size();
    // The main thread and the two started above.
    ASSERT_GE(threads, 3u);
    LinuxProcessActions actions;
    const core::ProcessActionExecutor executor(&actions, &actions);
    const ProcessKey key = Key(child.upid(), child.StartTime());

    // The values only go up, because lowering a nice value needs a privilege that the test may not
    // have.
    for (const int nice : {10, 19}) {
        ActionRequest request = Request(ActionKind::priority, key);
        request.priority = nice;
        ExpectResult(executor.Execute(request), ActionOutcome::success, 0, "action.success");
        // Compares count and values at once: a thread left at its old value or one that vanished
        // fails it.
        EXPECT_EQ(ThreadNiceValues(child.pid()), std::vector<std::int64_t>(threads, nice));
    }
}

TEST(LinuxProcessActionsLive, WrongStartTimeNeverReachesTheProcess) {
    SpawnedChild child(SpawnedChild::Sleep);
    ASSERT_GT(child.pid(), 0);
    LinuxProcessActions actions;
    const core::ProcessActionExecutor executor(&actions, &actions);
    // Right id, start time one off: what a caller holds after the id was reused.
    const ProcessKey stale = Key(child.upid(), child.StartTime() + 1);

    // Through the executor the resolver already sees another process behind the id.
    ExpectResult(executor.Execute(Request(ActionKind::kill, stale)), ActionOutcome::targetGone, 0,
                 "action.targetGone");
    // A resolved process whose start time no longer matches, and a request for another one.
    ExpectResult(actions.Execute(FixedIdentity(stale), Request(ActionKind::kill, stale)),
                 ActionOutcome::targetGone, 0, "action.targetChanged");
    // The other way round: the resolved process is the live one and the request names another. The
    // backend compares the two and does not rely on the resolver.
    const ProcessKey live = Key(child.upid(), child.StartTime());
    ExpectResult(actions.Execute(FixedIdentity(live), Request(ActionKind::kill, stale)),
                 ActionOutcome::targetGone, 0, "action.targetChanged");
    // The request was a kill, so a child still running after 50 ms received none.
    EXPECT_FALSE(child.WaitForExit(std::chrono::milliseconds(50)).has_value());
}

// The backend is called directly with the identity of a live child, so a refusal can come only
// from the request's own values.
TEST(LinuxProcessActionsLive, SignalAndPriorityRangesAndKinds) {
    SpawnedChild child(SpawnedChild::Sleep);
    ASSERT_GT(child.pid(), 0);
    LinuxProcessActions actions;
    const ProcessKey key = Key(child.upid(), child.StartTime());
    const FixedIdentity resolved(key);

    struct Case {
        ActionKind kind;
        std::optional<std::int32_t> signal;
        std::optional<std::int32_t> priority;
        ActionOutcome outcome;
        std::int64_t systemError;
        const char* messageKey;
    };
    // Signals are valid from 1 to 64 and priorities from -20 to 19, so the rows take the values
    // just outside, and a missing one. Signal 0, which kill accepts as a mere existence check, is
    // refused too. The last three rows carry a valid signal and priority, so it is the kind that
    // is refused.
    const std::vector<Case> cases = {
        {ActionKind::signal,
         0,
         {},
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.signal.invalid"},
        {ActionKind::signal,
         65,
         {},
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.signal.invalid"},
        {ActionKind::signal,
         127,
         {},
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.signal.invalid"},
        {ActionKind::signal,
         {},
         {},
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.signal.invalid"},
        {ActionKind::priority,
         {},
         -21,
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.priority.invalid"},
        {ActionKind::priority,
         {},
         20,
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.priority.invalid"},
        {ActionKind::priority,
         {},
         {},
         ActionOutcome::invalidArgument,
         EINVAL,
         "action.priority.invalid"},
        {static_cast<ActionKind>(7), 15, 0, ActionOutcome::invalidArgument, EINVAL,
         "action.signal.invalid"},
        {static_cast<ActionKind>(-1), 15, 0, ActionOutcome::invalidArgument, EINVAL,
         "action.signal.invalid"},
        {ActionKind::reserved, 15, 0, ActionOutcome::unsupported, EOPNOTSUPP,
         "action.unsupported.linux"},
    };
    for (const Case& c : cases) {
        ActionRequest request = Request(c.kind, key);
        request.signal = c.signal;
        request.priority = c.priority;
        // Several rows share a message key, so the kind is added to the text shown on failure.
        ExpectResult(
            actions.Execute(resolved, request), c.outcome, c.systemError, c.messageKey,
            c.messageKey + std::string(" kind ") + std::to_string(static_cast<int>(c.kind)));
    }
    // One of the refused requests reaching the child as signal 15 would have ended it.
    EXPECT_FALSE(child.WaitForExit(std::chrono::milliseconds(20)).has_value());

    // Kind 6 is answered before anything is read: even a process that never existed.
    ExpectResult(actions.Execute(FixedIdentity(Key(1u << 30, 1)),
                                 Request(ActionKind::reserved, Key(1u << 30, 1))),
                 ActionOutcome::unsupported, EOPNOTSUPP, "action.unsupported.linux");

    // The extremes are applied: -20 needs root, which CI has; 64 is the last signal sent.
    if (::geteuid() == 0) {
        ActionRequest highest = Request(ActionKind::priority, key);
        highest.priority = -20;
        ExpectResult(actions.Execute(resolved, highest), ActionOutcome::success, 0,
                     "action.success");
    }
    // Comes last because it ends the child: the default action of a real-time signal is to
    // terminate.
    ActionRequest last = Request(ActionKind::signal, key);
    last.signal = 64;
    ExpectResult(actions.Execute(resolved, last), ActionOutcome::success, 0, "action.success");
    const std::optional<int> status = child.WaitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), 64);
}

TEST(LinuxProcessActionsLive, KernelWithoutPidfdFallsBackToKill) {
    SpawnedChild child(SpawnedChild::Sleep);
    ASSERT_GT(child.pid(), 0);
    // The real calls with one replaced, so the fallback kill does reach the child.
    ProcessSignalCalls calls = SystemProcessSignalCalls();
    int opens = 0;
    calls.pidfdOpen = [&opens](pid_t) {
        ++opens;
        errno = ENOSYS;
        return -1;
    };
    LinuxProcessActions actions("/proc", calls);
    const core::ProcessActionExecutor executor(&actions, &actions);
    ExpectResult(
        executor.Execute(Request(ActionKind::terminate, Key(child.upid(), child.StartTime()))),
        ActionOutcome::success, 0, "action.success");
    // The open was tried, and tried once, before falling back.
    EXPECT_EQ(opens, 1);
    const std::optional<int> status = child.WaitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), SIGTERM);
}

TEST(LinuxProcessActionsLive, UnprivilegedUserIsRefused) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Started before the privileges are dropped, so it belongs to root and the other user may not
    // touch it.
    SpawnedChild rootOwned(SpawnedChild::Sleep);
    ASSERT_GT(rootOwned.pid(), 0);
    const ProcessKey key = Key(rootOwned.upid(), rootOwned.StartTime());

    // The child reports through its exit status: 0 when every check held, else the failed one.
    const int status =
        test_support::RunUnprivileged([key] {
            // Runs in another process, where a failed gtest check would not be counted by this
            // one; hence the plain return codes.
            LinuxProcessActions actions;
            const core::ProcessActionExecutor executor(&actions, &actions);
            const ActionResult terminate = executor.Execute(Request(ActionKind::terminate, key));
            if (terminate.outcome != ActionOutcome::accessDenied ||
                terminate.messageKey != "action.signal.failed" || terminate.systemError != EPERM) {
                return 1;
            }
            ActionRequest lower = Request(ActionKind::priority, key);
            // Even making the process nicer is refused when it belongs to someone else.
            lower.priority = 5;
            const ActionResult renice = executor.Execute(lower);
            if (renice.outcome != ActionOutcome::accessDenied ||
                renice.messageKey != "action.priority.failed" || renice.systemError != EPERM) {
                return 2;
            }
            // Raising the priority of one's own process needs a privilege nobody lacks.
            SpawnedChild own(SpawnedChild::Sleep);
            ActionRequest raise = Request(ActionKind::priority, Key(own.upid(), own.StartTime()));
            raise.priority = -5;
            const ActionResult raised = executor.Execute(raise);
            // The kernel gives EACCES for raising one's own priority and EPERM for touching
            // another user's process. Both have to come out as access denied with the error kept.
            if (raised.outcome != ActionOutcome::accessDenied ||
                raised.messageKey != "action.priority.failed" || raised.systemError != EACCES) {
                return 3;
            }
            return 0;
        }).value_or(-1);
    // A run that gave no exit status becomes -1 and fails here as well.
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(rootOwned.WaitForExit(std::chrono::milliseconds(20)).has_value());
}

// ---- On a fixture /proc with recorded system calls ----

TEST(LinuxProcessActionsFixture, ResolveReadsTheStatRecord) {
    RecordedCalls recorded;
    LinuxProcessActions actions(kFixtureProc, recorded.Calls());
    struct Case {
        ProcessKey key;
        ResolutionStatus status;
        std::int64_t systemError;
    };
    // The extra identity takes no part in the match and is absent from the identity handed back.
    ProcessKey withThird = Key(4321, kFixtureStart);
    withThird.extraIdentity = 5;
    // A start time that differs is gone with no system error, as the record was read without
    // trouble. A missing record is gone with ENOENT. Process 5000 is reported as failed, which
    // keeps an unusable answer apart from a process that has ended.
    const std::vector<Case> cases = {
        {Key(4321, kFixtureStart), ResolutionStatus::resolved, 0},
        {withThird, ResolutionStatus::resolved, 0},
        {Key(4321, kFixtureStart + 1), ResolutionStatus::gone, 0},
        {Key(4322, kFixtureStart), ResolutionStatus::gone, ENOENT},
        {Key(5000, kFixtureStart), ResolutionStatus::failed, 71},
    };
    for (const Case& c : cases) {
        const core::ProcessResolution resolution = actions.Resolve(c.key);
        EXPECT_EQ(resolution.status, c.status) << c.key.pid;
        EXPECT_EQ(resolution.systemError, c.systemError) << c.key.pid;
        // A process object comes with the resolved status and with no other.
        EXPECT_EQ(resolution.process != nullptr, c.status == ResolutionStatus::resolved);
        if (resolution.process) {
            const ProcessKey identity = resolution.process->Identity();
            EXPECT_EQ(identity, Key(4321, kFixtureStart));
            EXPECT_FALSE(identity.extraIdentity.has_value());
        }
    }
    // Resolving reads files and makes none of the recorded calls.
    EXPECT_TRUE(recorded.log.empty());
}

TEST(LinuxProcessActionsFixture, IdsThatAreNoSingleProcessAreRefusedBeforeAnyCall) {
    // Cast to pid_t, 4294967295 is kill(-1, ...) and 2147483648 a process group.
    for (const std::uint32_t pid : {0u, 2147483648u, 4294967295u}) {
        RecordedCalls recorded;
        // Makes the fallback the likely path, so an id that slipped through would show up in the
        // log as a kill.
        recorded.pidfdOpenErrno = ENOSYS;
        LinuxProcessActions actions(kFixtureProc, recorded.Calls());
        const ProcessKey key = Key(pid, kFixtureStart);

        const core::ProcessResolution resolution = actions.Resolve(key);
        EXPECT_EQ(resolution.status, ResolutionStatus::gone) << pid;
        EXPECT_EQ(resolution.systemError, ESRCH) << pid;

        for (const ActionKind kind : {ActionKind::kill, ActionKind::priority}) {
            ActionRequest request = Request(kind, key);
            // A valid value, so that the refusal must come from the id.
            request.priority = 0;
            ExpectResult(actions.Execute(FixedIdentity(key), request), ActionOutcome::targetGone,
                         ESRCH, "action.validationFailed", std::to_string(pid));
        }
        EXPECT_TRUE(recorded.log.empty()) << pid;
        // Zero is the answer for an id that cannot name one process.
        EXPECT_EQ(SingleProcessId(pid), 0);
    }
    // The largest value a signed 32-bit pid_t holds, one below the first refused id, is passed
    // through.
    EXPECT_EQ(SingleProcessId(2147483647u), 2147483647);
}

TEST(LinuxProcessActionsFixture, PidfdPathsCloseTheDescriptorAndMapErrors) {
    const ProcessKey key = Key(4321, kFixtureStart);
    struct Case {
        const char* name;
        int openErrno;
        int sendErrno;
        int killErrno;
        ActionOutcome outcome;
        std::int64_t systemError;
        const char* messageKey;
        std::vector<std::string> log;
    };
    // A descriptor that was opened is closed whether the send succeeds or not. Only ENOSYS leads
    // to kill: after EMFILE or ESRCH nothing is sent, since a bare id could by then mean another
    // process. In the log, 99 is the descriptor and 9 is SIGKILL.
    const std::vector<Case> cases = {
        {"sent",
         0,
         0,
         0,
         ActionOutcome::success,
         0,
         "action.success",
         {"pidfd_open 4321", "send 99 9", "close 99"}},
        {"send refused",
         0,
         EPERM,
         0,
         ActionOutcome::accessDenied,
         EPERM,
         "action.signal.failed",
         {"pidfd_open 4321", "send 99 9", "close 99"}},
        {"gone before send",
         0,
         ESRCH,
         0,
         ActionOutcome::targetGone,
         ESRCH,
         "action.signal.failed",
         {"pidfd_open 4321", "send 99 9", "close 99"}},
        {"open fails otherwise: no kill",
         EMFILE,
         0,
         0,
         ActionOutcome::transientFailure,
         EMFILE,
         "action.signal.failed",
         {"pidfd_open 4321"}},
        {"open finds nothing",
         ESRCH,
         0,
         0,
         ActionOutcome::targetGone,
         ESRCH,
         "action.signal.failed",
         {"pidfd_open 4321"}},
        {"no pidfd: kill",
         ENOSYS,
         0,
         0,
         ActionOutcome::success,
         0,
         "action.success",
         {"pidfd_open 4321", "kill 4321 9"}},
        {"no pidfd: kill refused",
         ENOSYS,
         0,
         EPERM,
         ActionOutcome::accessDenied,
         EPERM,
         "action.signal.failed",
         {"pidfd_open 4321", "kill 4321 9"}},
    };
    for (const Case& c : cases) {
        RecordedCalls recorded;
        recorded.pidfdOpenErrno = c.openErrno;
        recorded.sendErrno = c.sendErrno;
        recorded.killErrno = c.killErrno;
        LinuxProcessActions actions(kFixtureProc, recorded.Calls());
        ExpectResult(actions.Execute(FixedIdentity(key), Request(ActionKind::kill, key)), c.outcome,
                     c.systemError, c.messageKey, c.name);
        // The outcome alone would not reveal a descriptor left open or an extra call.
        EXPECT_EQ(recorded.log, c.log) << c.name;
    }
}

// Works on a private copy of the fixture process, because its tests rewrite and delete the stat
// record.
class ChangingProcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path();
        ASSERT_FALSE(root_.empty());
        fs::copy(kFixtureProc / "4321", root_ / "4321",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    test_support::ScratchDir scratch_;

    fs::path root_;
};

// The identity is checked before the open and again after it. The first check alone would leave a
// gap in which the id changes hands; once the descriptor is open it stays with one process, so the
// second check settles whom it means.
TEST_F(ChangingProcTest, IdTakenOverWhileThePidfdOpensIsNotSignalled) {
    const ProcessKey key = Key(4321, kFixtureStart);
    RecordedCalls recorded;
    recorded.onPidfdOpen = [this] {
        // Field 22, the start time, is 901 here instead of 777. The stream is a temporary, so the
        // file is written out before the hook returns.
        std::ofstream(root_ / "4321" / "stat", std::ios::trunc)
            << "4321 (newcomer) S 1 100 100 0 -1 4194560 10 0 2 0 250 30 0 0 20 0 3 0 901 8192 4\n";
    };
    LinuxProcessActions actions(root_, recorded.Calls());
    ExpectResult(actions.Execute(FixedIdentity(key), Request(ActionKind::terminate, key)),
                 ActionOutcome::targetGone, 0, "action.targetChanged");
    // Opened and closed with no send between, so the newcomer is left alone.
    EXPECT_EQ(recorded.log, (std::vector<std::string>{"pidfd_open 4321", "close 99"}));

    // The process vanishes instead: the read error decides, and the descriptor is closed.
    recorded.log.clear();
    // Puts the record with start time 777 back; otherwise the first check would already refuse and
    // the hook would not run.
    fs::copy(kFixtureProc / "4321" / "stat", root_ / "4321" / "stat",
             fs::copy_options::overwrite_existing);
    recorded.onPidfdOpen = [this] { fs::remove(root_ / "4321" / "stat"); };
    ExpectResult(actions.Execute(FixedIdentity(key), Request(ActionKind::terminate, key)),
                 ActionOutcome::targetGone, ENOENT, "action.validationFailed");
    EXPECT_EQ(recorded.log, (std::vector<std::string>{"pidfd_open 4321", "close 99"}));

    // Without a stat record at all nothing is called.
    recorded.log.clear();
    // The hook before this one deleted the record and nothing restored it, so the first check now
    // fails.
    recorded.onPidfdOpen = nullptr;
    ExpectResult(actions.Execute(FixedIdentity(key), Request(ActionKind::terminate, key)),
                 ActionOutcome::targetGone, ENOENT, "action.validationFailed");
    EXPECT_TRUE(recorded.log.empty());
}

TEST(LinuxProcessActionsFixture, PriorityReachesEveryThreadAndReportsTheFirstFailure) {
    const ProcessKey key = Key(4321, kFixtureStart);
    ActionRequest request = Request(ActionKind::priority, key);
    // Different from 0 and inside the valid range, so it can be recognised in the log.
    request.priority = 7;

    RecordedCalls all;
    LinuxProcessActions actions(kFixtureProc, all.Calls());
    ExpectResult(actions.Execute(FixedIdentity(key), request), ActionOutcome::success, 0,
                 "action.success");
    // The main thread first, then the others; each once.
    ASSERT_EQ(all.log.size(), 3u);
    EXPECT_EQ(all.log[0], "setpriority 4321 7");
    // Compared without order, as a directory listing promises none.
    EXPECT_EQ(std::multiset<std::string>(all.log.begin() + 1, all.log.end()),
              (std::multiset<std::string>{"setpriority 4322 7", "setpriority 4329 7"}));

    RecordedCalls threadEnded;
    // A thread other than the main one that ended in the meantime is no failure: the rest are
    // still set, which makes three calls.
    threadEnded.priorityFailures = {4322};
    threadEnded.priorityErrno = ESRCH;
    LinuxProcessActions ended(kFixtureProc, threadEnded.Calls());
    ExpectResult(ended.Execute(FixedIdentity(key), request), ActionOutcome::success, 0,
                 "action.success");
    EXPECT_EQ(threadEnded.log.size(), 3u);

    RecordedCalls refused;
    // Both other threads would fail, so whichever is listed first stops the work: the main
    // thread's call and one refused call make two. Threads already changed are not set back, as
    // the log has no further call.
    refused.priorityFailures = {4322, 4329};
    refused.priorityErrno = EACCES;
    LinuxProcessActions denied(kFixtureProc, refused.Calls());
    ExpectResult(denied.Execute(FixedIdentity(key), request), ActionOutcome::accessDenied, EACCES,
                 "action.priority.failed");
    EXPECT_EQ(refused.log.size(), 2u);

    RecordedCalls mainGone;
    // The same ESRCH on the main thread means that the process itself is gone, so the other
    // threads are not tried.
    mainGone.priorityFailures = {4321};
    mainGone.priorityErrno = ESRCH;
    LinuxProcessActions gone(kFixtureProc, mainGone.Calls());
    ExpectResult(gone.Execute(FixedIdentity(key), request), ActionOutcome::targetGone, ESRCH,
                 "action.priority.failed");
    EXPECT_EQ(mainGone.log, std::vector<std::string>{"setpriority 4321 7"});
}

}  // namespace
}  // namespace kavo::providers
