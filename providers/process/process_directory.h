#pragma once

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

  private:
    std::uint32_t pid_;
    int fd_ = -1;
    std::int32_t openError_ = 0;
};

// Whether the file the process runs has been removed (its link count dropped to 0), for telling
// the kernel's " (deleted)" mark on the exe link from a file that is named that way. Also true
// when the running file cannot be examined.
bool RunningFileRemoved(const ProcessDirectory& directory);

}  // namespace kavo::providers
