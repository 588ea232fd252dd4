#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "providers/procfs/bounded_readers.h"

namespace kavo::providers {

// An open handle on one process's procfs directory. Every read goes through it, so all of
// them reach the same process: if the pid is reused meanwhile, the handle still names the old
// process, and reads through it fail instead of returning the newcomer's files. It also saves
// a path walk per file.
class ProcessDirectory {
  public:
    ProcessDirectory(const std::filesystem::path& procRoot, std::uint32_t pid);
    // The same, looked up under an open handle on the procfs root: a walk of one name
    // instead of the whole path.
    ProcessDirectory(int procRootFd, std::uint32_t pid);
    // A handle some other owner keeps open; it is not closed here.
    static ProcessDirectory Borrowing(int fd, std::uint32_t pid) noexcept;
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
    // Hands the open handle over to the caller, who closes it; -1 when none is open.
    int Release() noexcept;

  private:
    ProcessDirectory(std::uint32_t pid, int fd, bool owned) noexcept;

    std::uint32_t pid_;
    int fd_ = -1;
    std::int32_t openError_ = 0;
    bool owned_ = true;
};

// Process directory handles kept open from one pass to the next, so that a process that lives
// on costs no lookup and no open after its first pass. A held handle still names the process
// it was opened for: once that process is gone, reads through it fail, and the caller opens
// the pid afresh for whatever process holds it now. At most `most` handles are held, so the
// program keeps most of its descriptor limit for everything else.
class HeldProcessDirectories {
  public:
    struct Entry {
        std::uint32_t pid = 0;
        int fd = -1;
    };

    HeldProcessDirectories();
    explicit HeldProcessDirectories(std::size_t most);
    ~HeldProcessDirectories();
    HeldProcessDirectories(const HeldProcessDirectories&) = delete;
    HeldProcessDirectories& operator=(const HeldProcessDirectories&) = delete;

    // A pass visits pids in ascending order.
    void BeginPass();
    // The handle held for `pid`, now the caller's to keep or close, or -1. Handles held for
    // smaller pids were not listed this pass: their processes are gone, and they are closed.
    int Take(std::uint32_t pid);
    // Holds `fd` for `pid` until the next pass, in ascending pid order; closes it when the
    // limit is reached.
    void Keep(std::uint32_t pid, int fd);
    // Ends the pass. A finished listing closes the handles it did not reach; a cancelled one
    // keeps them, as their processes may still run.
    void EndPass(bool listingFinished);

    std::size_t Size() const noexcept { return held_.size(); }
    std::size_t Most() const noexcept { return most_; }

  private:
    std::size_t most_;
    std::vector<Entry> held_;  // from the last pass, by pid
    std::size_t next_ = 0;     // first entry of `held_` not yet taken this pass
    std::vector<Entry> kept_;  // for the next pass, by pid
};

// Whether the file the process runs has been removed (its link count dropped to 0), for telling
// the kernel's " (deleted)" mark on the exe link from a file that is named that way. Also true
// when the running file cannot be examined.
bool RunningFileRemoved(const ProcessDirectory& directory);

}  // namespace kavo::providers
