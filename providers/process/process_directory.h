#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/observed_value.h"
#include "providers/procfs/bounded_readers.h"

namespace kavo::providers {

// The executable of a process as it was last read through its kept handle, and the program
// image it was read for: only an exec changes the executable of a live process, and an exec
// gives it a new code segment and a new name.
struct KnownExecutable {
    bool known = false;
    bool kernelThread = false;
    std::uint64_t startcode = 0;
    std::uint64_t endcode = 0;
    std::string comm;
    // What the record took from the link: its path and status, and the file name that replaced
    // the comm (empty: none did).
    std::string path;
    core::ObservedValueStatus status = core::ObservedValueStatus::notYetAvailable;
    std::string name;
};

// The descriptors one process's sampling keeps open: its procfs directory, and the two files
// read on every pass, which procfs makes afresh on each read from their start.
struct ProcessHandles {
    static constexpr std::array<const char*, 4> kKeptFiles = {"stat", "status", "io", "cgroup"};

    std::uint32_t pid = 0;
    int directory = -1;
    std::array<int, kKeptFiles.size()> files{-1, -1, -1, -1};
    KnownExecutable executable;
};

// An open handle on one process's procfs directory. Every read goes through it, so all of
// them reach the same process: if the pid is reused meanwhile, the handle still names the old
// process, and reads through it fail instead of returning the newcomer's files. It also saves
// a path walk per file. The files read on every pass stay open with it, for the next pass.
class ProcessDirectory {
  public:
    ProcessDirectory(const std::filesystem::path& procRoot, std::uint32_t pid);
    // The same, looked up under an open handle on the procfs root: a walk of one name
    // instead of the whole path.
    ProcessDirectory(int procRootFd, std::uint32_t pid);
    // Takes over handles kept from an earlier pass; they are closed here unless released.
    explicit ProcessDirectory(ProcessHandles handles) noexcept;
    ~ProcessDirectory();
    ProcessDirectory(const ProcessDirectory&) = delete;
    ProcessDirectory& operator=(const ProcessDirectory&) = delete;

    std::uint32_t Pid() const noexcept { return pid_; }
    int Fd() const noexcept { return fd_; }
    // 0 when the directory is open, else the error of opening it.
    std::int32_t OpenError() const noexcept { return openError_; }

    // A whole file of the directory (procfs hands these out in one piece), or the open error.
    BoundedFileRead ReadFile(const char* name, std::uint64_t cap) const;
    // The same into a buffer the caller reuses from file to file.
    BufferedFileRead ReadFile(const char* name, std::uint64_t cap, std::vector<char>& buffer) const;
    LinkTargetRead ReadLink(const char* name) const;
    // True while the process has not been reaped since the handle was opened.
    bool StillPresent() const noexcept;
    // Hands every open handle over to the caller, who closes them.
    ProcessHandles Release() noexcept;
    // What is known of the executable while the handle is kept.
    KnownExecutable& Executable() const noexcept { return executable_; }

  private:
    std::uint32_t pid_;
    int fd_ = -1;
    std::int32_t openError_ = 0;
    mutable std::array<int, ProcessHandles::kKeptFiles.size()> files_{-1, -1, -1, -1};
    mutable KnownExecutable executable_;
};

// Whether the file the process runs has been removed (its link count dropped to 0), for telling
// the kernel's " (deleted)" mark on the exe link from a file that is named that way. Also true
// when the running file cannot be examined.
bool RunningFileRemoved(const ProcessDirectory& directory);

// Process handles kept open from one pass to the next, so that a process that lives on costs
// no lookup and no open of its directory or its every-pass files after its first pass. Kept
// handles still name the process they were opened for: once that process is gone, reads
// through them fail, and the caller opens the pid afresh for whatever process holds it now.
// At most `most` descriptors are kept, so the program keeps most of its descriptor limit for
// everything else.
class HeldProcessDirectories {
  public:
    HeldProcessDirectories();
    explicit HeldProcessDirectories(std::size_t most);
    ~HeldProcessDirectories();
    HeldProcessDirectories(const HeldProcessDirectories&) = delete;
    HeldProcessDirectories& operator=(const HeldProcessDirectories&) = delete;

    // A pass visits pids in ascending order.
    void BeginPass();
    // The handles kept for `pid`, now the caller's to keep or close; none open when nothing
    // was kept. Handles kept for smaller pids were not listed this pass: their processes are
    // gone, and they are closed.
    ProcessHandles Take(std::uint32_t pid);
    // Keeps the handles until the next pass, in ascending pid order; closes them when the
    // limit would be passed.
    void Keep(ProcessHandles handles);
    // Ends the pass. A finished listing closes the handles it did not reach; a cancelled one
    // keeps them, as their processes may still run.
    void EndPass(bool listingFinished);

    // Processes with kept handles, and the descriptors they hold.
    std::size_t Size() const noexcept { return held_.size(); }
    std::size_t Descriptors() const noexcept { return heldDescriptors_; }
    std::size_t Most() const noexcept { return most_; }

  private:
    std::size_t most_;
    std::vector<ProcessHandles> held_;  // from the last pass, by pid
    std::size_t next_ = 0;              // first entry of `held_` not yet taken this pass
    std::size_t heldDescriptors_ = 0;   // open in `held_` from `next_` on, and in `kept_`
    std::vector<ProcessHandles> kept_;  // for the next pass, by pid
};

}  // namespace kavo::providers
