#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/engine/process_actions.h"
#include "core/model/process_snapshot.h"

namespace kavo::providers {

// The system calls behind an action. Each returns what the system call returns and leaves its
// error in errno; tests replace them to reach paths the running kernel does not offer.
struct ProcessSignalCalls {
    std::function<int(pid_t pid)> pidfdOpen;
    std::function<int(int pidfd, int signal)> pidfdSendSignal;
    std::function<int(pid_t pid, int signal)> kill;
    std::function<int(pid_t tid, int nice)> setPriority;  // one thread
    std::function<int(int fd)> close;
};

ProcessSignalCalls SystemProcessSignalCalls();

// Finds a process again by its key and acts on it only while its start time still matches,
// so that a process id taken over by another process is never signalled or re-prioritised.
// Touches nothing but <procRoot> and the calls it was given; safe on any thread.
class LinuxProcessActions final : public core::IProcessResolver, public core::IActionBackend {
  public:
    explicit LinuxProcessActions(std::filesystem::path procRoot = "/proc",
                                 ProcessSignalCalls calls = SystemProcessSignalCalls());

    core::ProcessResolution Resolve(const core::ProcessKey& target) override;

    // Signals go through a pidfd that pins the process before its identity is checked again;
    // kill is used only on kernels without pidfd. A priority applies to every thread.
    core::ActionResult Execute(const core::ResolvedProcess& process,
                               const core::ActionRequest& request) override;

  private:
    core::ActionResult SetProcessPriority(pid_t pid, int nice);
    core::ActionResult SendSignal(pid_t pid, std::uint64_t startIdentity, int signal);

    std::filesystem::path procRoot_;
    ProcessSignalCalls calls_;
};

// The process id as the system's pid_t, or 0 when it is not a single process's id: 0, and
// anything above the largest pid_t, would become kill(0) or kill(-n) and reach a whole group.
pid_t SingleProcessId(std::uint32_t pid) noexcept;

}  // namespace kavo::providers
