/*
 * Answers the accounting's system calls from memory, so tests run without privileges or a real
 * cgroup tree. A test fills the public maps, the code under test calls through BpfSyscalls, and
 * each call either fails as scripted or hands out a descriptor. Failures follow the system call
 * convention of -1 with errno set. Open, Bpf, Fstat and Close share one descriptor table, which is
 * how a link request finds the folder it targets. The recorded commands, programs and open
 * descriptors are then there for the test to check.
 */
#pragma once

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "providers/network/cgroup_bpf_network.h"

namespace kavo::providers::testing {

// A kernel of the test's own behind the accounting's system calls: cgroup folders by path and
// inode, counters by inode, and an errno per bpf command (or per attach type of a program load
// or link) to fail with. It hands out descriptors from 100 and tracks which are open.
class ScriptedBpfKernel final : public BpfSyscalls {
  public:
    // These are the kernel's own bpf command numbers, because Bpf compares them with the raw
    // command it is given.
    static constexpr int kMapCreate = 0;
    static constexpr int kLookup = 1;
    static constexpr int kProgLoad = 5;
    static constexpr int kLinkCreate = 28;

    std::string root = "/cg";
    bool unified = true;                           // whether root/cgroup.controllers exists
    std::map<std::string, std::uint64_t> folders;  // location to inode
    std::map<std::uint64_t, CgroupByteCounters> counters;
    std::map<int, int> failCommand;           // bpf command to errno
    std::map<unsigned, int> failLoad;         // expected attach type to errno
    std::map<std::string, int> failLink;      // "<location>:<attach type>" to errno
    // An entry of 0 still makes the lookup return -1, but with errno 0, which plays a failure that
    // gives no reason.
    std::map<std::uint64_t, int> failLookup;  // inode to errno (0 allowed)

    std::vector<int> bpfCommands;
    std::vector<std::vector<unsigned char>> programLoads;  // attribute blocks
    std::vector<std::vector<unsigned char>> programs;      // instruction bytes
    std::set<int> open;
    int badCloses = 0;

    long Bpf(int command, void* attributes, unsigned size) override {
        // Recorded before any check, so BpfCalls also counts calls that fail.
        bpfCommands.push_back(command);
        const auto* bytes = static_cast<const unsigned char*>(attributes);
        // The block must have exactly this size. The reads below end at byte 72 at the latest, so
        // they stay inside it.
        if (size != 144) return Fail(EINVAL);
        // This comes before the switch, so a load failed through failCommand leaves nothing in
        // programLoads or programs, while one failed through failLoad is recorded first.
        if (const auto f = failCommand.find(command); f != failCommand.end()) {
            return Fail(f->second);
        }
        switch (command) {
            case kMapCreate:
                return Open(Kind{"map", 0});
            case kProgLoad: {
                programLoads.emplace_back(bytes, bytes + size);
                // Offsets follow the kernel's attribute layout for a program load: instruction
                // count at 4, address of the instructions at 8, expected attach type at 68.
                const auto count = Field<std::uint32_t>(bytes, 4);
                const auto* code = reinterpret_cast<const unsigned char*>(
                    static_cast<std::uintptr_t>(Field<std::uint64_t>(bytes, 8)));
                // A bpf instruction is 8 bytes, so a count of 3 copies 24 bytes. The bytes are
                // copied because the caller's buffer need not outlive the call.
                programs.emplace_back(code, code + 8 * count);
                const auto type = Field<std::uint32_t>(bytes, 68);
                if (const auto f = failLoad.find(type); f != failLoad.end()) return Fail(f->second);
                return Open(Kind{"program", type});
            }
            case kLinkCreate: {
                // For a link the target descriptor is at offset 4 and the attach type at 8.
                const int target = static_cast<int>(Field<std::uint32_t>(bytes, 4));
                const auto type = Field<std::uint32_t>(bytes, 8);
                const auto folder = descriptors_.find(target);
                // Closed descriptors stay in descriptors_, so finding one there is not enough: it
                // must also still be in the open set.
                if (folder == descriptors_.end() || !open.contains(target)) return Fail(EBADF);
                // A folder opened as "/cg/app" and attach type 1 give the key "/cg/app:1", so one
                // link of one folder can fail while the others succeed.
                const auto f = failLink.find(folder->second.location + ":" + std::to_string(type));
                if (f != failLink.end()) return Fail(f->second);
                return Open(Kind{"link", type});
            }
            case kLookup: {
                std::uint64_t key = 0;
                // The attributes carry the address of the key at offset 8, and the key itself is a
                // 64-bit inode.
                std::memcpy(&key,
                            reinterpret_cast<const void*>(
                                static_cast<std::uintptr_t>(Field<std::uint64_t>(bytes, 8))),
                            sizeof key);
                if (const auto f = failLookup.find(key); f != failLookup.end()) {
                    errno = f->second;
                    return -1;
                }
                const auto found = counters.find(key);
                if (found == counters.end()) return Fail(ENOENT);
                // The caller's buffer must have room for two 64-bit numbers, received bytes first
                // and sent bytes second.
                auto* value = reinterpret_cast<std::uint64_t*>(
                    static_cast<std::uintptr_t>(Field<std::uint64_t>(bytes, 16)));
                value[0] = found->second.receivedBytes;
                value[1] = found->second.sentBytes;
                return 0;
            }
            default:
                return Fail(EINVAL);
        }
    }

    int Open(const char* path, int flags) override {
        const auto found = folders.find(path);
        if (found == folders.end()) return static_cast<int>(Fail(ENOENT));
        // Callers must ask for a directory and refuse symbolic links. A path that is not in
        // folders gives ENOENT before the flags are looked at.
        if ((flags & O_DIRECTORY) == 0 || (flags & O_NOFOLLOW) == 0) return Fail(EINVAL);
        return static_cast<int>(Open(Kind{"folder", 0, found->first, found->second}));
    }
    int Stat(const char* path, struct stat* status) override {
        if (std::string(path) == root + "/cgroup.controllers") {
            return unified ? 0 : static_cast<int>(Fail(ENOENT));
        }
        const auto found = folders.find(path);
        if (found == folders.end()) return static_cast<int>(Fail(ENOENT));
        *status = {};
        // Only the inode is filled in; the other fields, the file mode included, stay zero.
        status->st_ino = found->second;
        return 0;
    }
    int Fstat(int fd, struct stat* status) override {
        const auto found = descriptors_.find(fd);
        if (found == descriptors_.end() || !open.contains(fd)) return static_cast<int>(Fail(EBADF));
        *status = {};
        // This is the inode noted when the folder was opened. If a test changes folders
        // afterwards, Stat gives the new inode and Fstat the old one, as when a folder is deleted
        // and made again under the same name.
        status->st_ino = found->second.inode;
        return 0;
    }
    int Close(int fd) override {
        // Closing a descriptor twice, or one that was never handed out, counts as a bad close, so
        // a test can expect badCloses to stay 0.
        if (open.erase(fd) == 0) {
            ++badCloses;
            return static_cast<int>(Fail(EBADF));
        }
        return 0;
    }

    // How many descriptors of a kind ("map", "program", "link", "folder") are open.
    int OpenOfKind(const std::string& kind) const {
        int count = 0;
        // The lookup cannot throw as long as descriptors enter the open set through Open(Kind),
        // which adds them to both tables.
        for (const int fd : open) count += descriptors_.at(fd).kind == kind ? 1 : 0;
        return count;
    }
    int BpfCalls(int command) const {
        int count = 0;
        for (const int c : bpfCommands) count += c == command ? 1 : 0;
        return count;
    }

  private:
    struct Kind {
        std::string kind;
        unsigned attachType = 0;
        std::string location = {};
        std::uint64_t inode = 0;
    };
    template <typename T>
    static T Field(const unsigned char* bytes, std::size_t offset) {
        T value{};
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    }
    static long Fail(int error) {
        errno = error;
        return -1;
    }
    long Open(Kind kind) {
        // Numbers are not reused after a close, so a stale descriptor can never be mistaken for a
        // newer one.
        const int fd = next_++;
        descriptors_.emplace(fd, std::move(kind));
        open.insert(fd);
        return fd;
    }

    int next_ = 100;
    std::map<int, Kind> descriptors_;
};

}  // namespace kavo::providers::testing
