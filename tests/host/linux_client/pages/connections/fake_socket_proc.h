/*
 * Builds a directory tree laid out like procfs inside a scratch directory, so that code taking a
 * proc root can be run against chosen processes and sockets. Add and Remove change the tree one
 * process at a time. They are const because the state they change is on disk.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::test_support {

// A fake procfs of processes whose descriptors are real symbolic links to "socket:[N]", beside
// some that are not sockets.
class FakeSocketProc {
  public:
    std::filesystem::path Root() const { return scratch_ / "proc"; }
    const ScratchDir& Scratch() const { return scratch_; }

    struct Process {
        std::uint32_t pid = 0;
        std::optional<std::string> exe;   // link target; none: no link
        std::optional<std::string> comm;  // none: no file
        std::vector<std::uint64_t> sockets;
        bool stat = true;  // a stat file with start time pid * 10
        // These count towards descriptor limits too: with the default, a process with five sockets
        // has seven descriptors.
        int otherDescriptors = 2;
    };

    // Adding a pid whose links still exist throws, because create_symlink refuses a taken name;
    // Remove it first.
    void Add(const Process& process) const {
        const std::filesystem::path directory = Root() / std::to_string(process.pid);
        std::filesystem::create_directories(directory / "fd");
        if (process.exe) std::filesystem::create_symlink(*process.exe, directory / "exe");
        if (process.comm) scratch_.Write(directory / "comm", *process.comm + "\n");
        if (process.stat) {
            const std::string pid = std::to_string(process.pid);
            // The start time has to stay the 22nd field, where procfs keeps it; pid 900 gives
            // 9000.
            scratch_.Write(directory / "stat",
                           pid + " (" + process.comm.value_or("x") + ") S 1 " + pid + " " + pid +
                               " 0 -1 4194560 100 0 5 0 250 255 0 0 20 0 1 0 " +
                               std::to_string(process.pid * 10ULL) + " 1000000 3 0 0 0\n");
        }
        // Numbering runs on through both loops, so with two other descriptors the first socket is
        // fd 2.
        int descriptor = 0;
        for (int i = 0; i < process.otherDescriptors; ++i) {
            std::filesystem::create_symlink(i % 2 == 0 ? "/dev/null" : "pipe:[77]",
                                            directory / "fd" / std::to_string(descriptor++));
        }
        for (const std::uint64_t inode : process.sockets) {
            std::filesystem::create_symlink("socket:[" + std::to_string(inode) + "]",
                                            directory / "fd" / std::to_string(descriptor++));
        }
    }

    void Remove(std::uint32_t pid) const { scratch_.Remove(Root() / std::to_string(pid)); }

  private:
    ScratchDir scratch_;
};

}  // namespace kavo::test_support
