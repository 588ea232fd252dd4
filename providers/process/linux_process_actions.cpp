/*
 * Looks up a process by pid and start time and carries out signals and priority changes on it.
 * Resolve hands back an object that holds just those two numbers, so nothing stays open between
 * the calls, and Execute reads the start time again before it acts. From there a request goes
 * either to SendSignal with one signal number or to SetProcessPriority, which walks the task
 * directory. Reads go through procRoot_ while actions go through the injected calls_, so both must
 * describe the same system for the identity checks to mean anything.
 */
#include "providers/process/linux_process_actions.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "providers/process/process_stat.h"
#include "providers/procfs/read_errors.h"
#include "providers/procfs/text_parsers.h"

#ifndef SYS_pidfd_open
// Used when the system headers do not know the call. A running kernel that lacks it answers
// ENOSYS, which SendSignal takes as its cue to use kill.
#define SYS_pidfd_open 434
#endif
#ifndef SYS_pidfd_send_signal
#define SYS_pidfd_send_signal 424
#endif

namespace kavo::providers {

namespace {

using core::ActionKind;
using core::ActionOutcome;
using core::ActionResult;
using core::ProcessKey;
using core::ResolutionStatus;

// Execute refuses values outside -20 to 19 itself, because setpriority would silently clamp them:
// a request for 50 would end up as 19 and look like a success.
constexpr std::int32_t kMinNice = -20;
constexpr std::int32_t kMaxNice = 19;
constexpr std::int32_t kMaxSignal = 64;
// New threads inherit the creating thread's nice value, so the task list is read again until a
// round finds no thread it has not set yet; a process spawning threads without end is cut off.
constexpr int kThreadListRounds = 4;

// Stays usable after the process has exited, as it holds a copied key and no descriptor. It is
// therefore no proof that the process still runs, and Execute must check again.
class LinuxResolvedProcess final : public core::ResolvedProcess {
  public:
    explicit LinuxResolvedProcess(ProcessKey identity) : identity_(identity) {}
    ProcessKey Identity() const override { return identity_; }

  private:
    ProcessKey identity_;
};

// A systemError of 0 marks a refusal that no failed call caused, such as a start time that
// differs.
ActionResult Failure(ActionOutcome outcome, std::int64_t systemError, const char* messageKey) {
    ActionResult result;
    result.outcome = outcome;
    result.systemError = systemError;
    result.messageKey = messageKey;
    return result;
}

// A failed read of the process's own stat record.
ActionOutcome ValidationOutcome(std::int32_t error) noexcept {
    if (IsAccessDeniedError(error)) return ActionOutcome::accessDenied;
    if (IsProcessGoneError(error)) return ActionOutcome::targetGone;
    return ActionOutcome::transientFailure;
}

// A failed system call on the process; ENOENT does not mean the process is gone here.
ActionOutcome ActionOutcomeForErrno(int error) noexcept {
    if (IsAccessDeniedError(error)) return ActionOutcome::accessDenied;
    if (error == kErrnoNoProcess) return ActionOutcome::targetGone;
    return ActionOutcome::transientFailure;
}

// Thread ids of the process, or the error of the listing.
std::optional<std::vector<pid_t>> ListThreads(const std::filesystem::path& taskDirectory,
                                              int* error) {
    DIR* dir = ::opendir(taskDirectory.c_str());
    if (dir == nullptr) {
        *error = errno;
        return std::nullopt;
    }
    std::vector<pid_t> tids;
    // readdir returns null both at the end and on failure. Clearing errno before each call lets
    // the check after the loop tell the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        std::uint32_t tid = 0;
        // Drops "." and "..", which are not numbers, and ids that do not fit a pid_t.
        if (ParseTrimmedUInt32(entry->d_name, &tid) && SingleProcessId(tid) != 0) {
            tids.push_back(SingleProcessId(tid));
        }
        errno = 0;
    }
    // Saved before closedir, which may change errno.
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        *error = readError;
        return std::nullopt;
    }
    return tids;
}

}  // namespace

// With a 32-bit pid_t, 2147483647 is the largest id that passes. 4294967295 would become -1 in the
// cast, which kill takes as every process the caller may signal.
pid_t SingleProcessId(std::uint32_t pid) noexcept {
    if (pid == 0 || pid > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

// The pidfd calls go through syscall, so they need no wrapper in the C library. It reports failure
// as -1 with errno set, just like the wrapped calls, and the cast to int keeps that.
ProcessSignalCalls SystemProcessSignalCalls() {
    ProcessSignalCalls calls;
    calls.pidfdOpen = [](pid_t pid) {
        return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0u));
    };
    calls.pidfdSendSignal = [](int pidfd, int signal) {
        // With a null siginfo the kernel fills in the sender's details itself, as it does for
        // kill.
        return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0u));
    };
    calls.kill = [](pid_t pid, int signal) { return ::kill(pid, signal); };
    calls.setPriority = [](pid_t tid, int nice) {
        return ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
    };
    calls.close = [](int fd) { return ::close(fd); };
    return calls;
}

LinuxProcessActions::LinuxProcessActions(std::filesystem::path procRoot, ProcessSignalCalls calls)
    : procRoot_(std::move(procRoot)), calls_(std::move(calls)) {}

// Pids are reused, so the number alone proves nothing. If the key says pid 500 started at 9000 and
// the stat record now says 12000, the answer is gone, although a process 500 exists.
core::ProcessResolution LinuxProcessActions::Resolve(const ProcessKey& target) {
    core::ProcessResolution resolution;
    if (SingleProcessId(target.pid) == 0) {
        // No single process can have this id.
        resolution.status = ResolutionStatus::gone;
        resolution.systemError = ESRCH;
        return resolution;
    }
    std::int32_t error = 0;
    const std::optional<ProcessStat> stat = ReadProcessStat(procRoot_, target.pid, &error);
    if (!stat) {
        resolution.status = IsAccessDeniedError(error)  ? ResolutionStatus::accessDenied
                            : IsProcessGoneError(error) ? ResolutionStatus::gone
                                                        : ResolutionStatus::failed;
        resolution.systemError = error;
        return resolution;
    }
    if (stat->starttime != target.startIdentity) {
        resolution.status = ResolutionStatus::gone;  // the id now names another process
        return resolution;
    }
    ProcessKey identity;
    identity.pid = target.pid;
    identity.startIdentity = stat->starttime;
    resolution.status = ResolutionStatus::resolved;
    resolution.process = std::make_shared<LinuxResolvedProcess>(identity);
    return resolution;
}

// Identity is checked before the arguments of the action, so a bad signal number meant for a
// process that has ended is reported as a gone target, not as an invalid argument.
core::ActionResult LinuxProcessActions::Execute(const core::ResolvedProcess& process,
                                                const core::ActionRequest& request) {
    if (request.kind == ActionKind::reserved) {
        return Failure(ActionOutcome::unsupported, EOPNOTSUPP, "action.unsupported.linux");
    }
    const ProcessKey identity = process.Identity();
    const pid_t pid = SingleProcessId(identity.pid);
    if (pid == 0) {
        return Failure(ValidationOutcome(ESRCH), ESRCH, "action.validationFailed");
    }
    std::int32_t error = 0;
    const std::optional<ProcessStat> stat = ReadProcessStat(procRoot_, identity.pid, &error);
    if (!stat) {
        return Failure(ValidationOutcome(error), error, "action.validationFailed");
    }
    // The running process must match the resolved one, and so must the target named in the
    // request. The second test catches a caller that pairs a resolved process with a request made
    // for another.
    if (stat->starttime != identity.startIdentity || request.target.pid != identity.pid ||
        request.target.startIdentity != identity.startIdentity) {
        return Failure(ActionOutcome::targetGone, 0, "action.targetChanged");
    }

    // Success will mean that the signal was sent, not that the process obeyed: SIGTERM can be
    // caught or ignored, while SIGKILL and SIGSTOP cannot.
    int signal = 0;
    switch (request.kind) {
        case ActionKind::terminate:
            signal = SIGTERM;
            break;
        case ActionKind::kill:
            signal = SIGKILL;
            break;
        case ActionKind::suspend:
            signal = SIGSTOP;
            break;
        case ActionKind::resume:
            signal = SIGCONT;
            break;
        case ActionKind::signal:
            // Signal 0 would only probe for the process and deliver nothing, so the range starts
            // at 1. The optional is tested first because reading an empty one is undefined.
            if (!request.signal || *request.signal < 1 || *request.signal > kMaxSignal) {
                return Failure(ActionOutcome::invalidArgument, EINVAL, "action.signal.invalid");
            }
            signal = *request.signal;
            break;
        case ActionKind::priority:
            if (!request.priority || *request.priority < kMinNice || *request.priority > kMaxNice) {
                return Failure(ActionOutcome::invalidArgument, EINVAL, "action.priority.invalid");
            }
            return SetProcessPriority(pid, *request.priority);
        default:
            return Failure(ActionOutcome::invalidArgument, EINVAL, "action.signal.invalid");
    }
    return SendSignal(pid, identity.startIdentity, signal);
}

// Each round sets the pending threads, lists the task directory and keeps the ids not yet handled.
// With threads 100 and 101, round one sets 100 and finds 101; round two sets 101, finds nothing
// new and ends. A failure part-way leaves the threads already set at their new value.
core::ActionResult LinuxProcessActions::SetProcessPriority(pid_t pid, int nice) {
    // setpriority on a process id reaches only its main thread; the others are set one by one.
    const std::filesystem::path taskDirectory = procRoot_ / std::to_string(pid) / "task";
    std::set<pid_t> done;
    // The main thread's id equals the pid. Starting with it makes a refusal show up before the
    // task directory is read.
    std::vector<pid_t> pending = {pid};
    for (int round = 0; round < kThreadListRounds; ++round) {
        for (const pid_t tid : pending) {
            // The id is recorded before the call, so each thread is tried at most once, even if a
            // listing names it twice or it ends before it can be set.
            if (!done.insert(tid).second) {
                continue;
            }
            errno = 0;
            if (calls_.setPriority(tid, nice) != 0) {
                const int callError = errno;
                // For the pid itself the same error is not skipped: it means the process has gone,
                // and the action fails.
                if (callError == ESRCH && tid != pid) {
                    continue;  // that thread ended meanwhile
                }
                return Failure(ActionOutcomeForErrno(callError), callError,
                               "action.priority.failed");
            }
        }
        int listError = 0;
        std::optional<std::vector<pid_t>> tids = ListThreads(taskDirectory, &listError);
        if (!tids) {
            return Failure(ValidationOutcome(listError), listError, "action.validationFailed");
        }
        pending.clear();
        for (const pid_t tid : *tids) {
            if (!done.contains(tid)) {
                pending.push_back(tid);
            }
        }
        if (pending.empty()) {
            break;
        }
    }
    return core::MakeActionSuccess();
}

// The pidfd must be opened before the start time is read. In the other order the id could change
// hands between the two steps, and the signal would reach the new owner. From the open onwards,
// every return has to close the pidfd.
core::ActionResult LinuxProcessActions::SendSignal(pid_t pid, std::uint64_t startIdentity,
                                                   int signal) {
    errno = 0;
    const int pidfd = calls_.pidfdOpen(pid);
    if (pidfd < 0) {
        // ENOSYS alone leads to kill. Other errors, such as ESRCH for a process that has ended,
        // are reported as they are.
        const int openError = errno;
        if (openError != ENOSYS) {
            return Failure(ActionOutcomeForErrno(openError), openError, "action.signal.failed");
        }
        // A kernel without pidfd: the start time was checked just above.
        errno = 0;
        if (calls_.kill(pid, signal) != 0) {
            const int killError = errno;
            return Failure(ActionOutcomeForErrno(killError), killError, "action.signal.failed");
        }
        return core::MakeActionSuccess();
    }

    // The pidfd now pins the process; checking the start time again shows whether it is still
    // the one the user chose, and not a newcomer that took over the id before the open.
    std::int32_t readError = 0;
    const std::optional<ProcessKey> key = ReadProcessKey(procRoot_, pid, &readError);
    if (!key) {
        calls_.close(pidfd);
        return Failure(ValidationOutcome(readError), readError, "action.validationFailed");
    }
    // Say pid 700, started at 5000, was chosen, but it exited and 700 was reused at 8000 before
    // the open. The pidfd then pins the newcomer, the read gives 8000, and nothing is sent.
    if (key->startIdentity != startIdentity) {
        calls_.close(pidfd);
        return Failure(ActionOutcome::targetGone, 0, "action.targetChanged");
    }
    errno = 0;
    const int sent = calls_.pidfdSendSignal(pidfd, signal);
    // Taken before close, which may overwrite errno. If the process ended after the check, the
    // send fails with ESRCH and does not reach a later owner of the id.
    const int sendError = errno;
    calls_.close(pidfd);
    if (sent != 0) {
        return Failure(ActionOutcomeForErrno(sendError), sendError, "action.signal.failed");
    }
    return core::MakeActionSuccess();
}

}  // namespace kavo::providers
