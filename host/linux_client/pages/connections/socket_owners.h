#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/linux_client/pages/connections/connection_row.h"

namespace kavo::providers {
class ProcessDirectory;
}

// Which processes hold each socket: the kernel's tables name none, so the owners are found by
// walking every process's descriptors for links "socket:[inode]". The walk is the dearest step
// of a collection pass and runs at most once per scan interval; passes between walks reuse what
// the last one found.
namespace kavo::host::linux_client {

// What the rows of one socket show, made from its owners when a pass first needs it.
struct SocketOwnerSummary {
    std::vector<SocketOwner> owners;  // ascending pid, each pid once
    QString text;

    bool operator==(const SocketOwnerSummary&) const = default;
};

// What one completed descriptor walk found.
struct SocketOwnerWalk {
    // Each inode's owners in the order the walk found the processes.
    std::unordered_map<std::uint64_t, std::vector<SocketOwner>> owners;
    bool limitReached = false;   // the walk stopped at one of its limits
    bool procfsReadable = true;  // the walk could list procRoot
};

// What one process's descriptors held when it was last read. A process that has not run since
// cannot have changed its descriptors, so a later walk takes these instead of reading them again.
struct ProcessSockets {
    std::uint64_t device = 0;  // of the process's "fd" directory: a new process has a new one
    std::uint64_t inode = 0;
    std::int64_t size = 0;               // the kernel's count of open descriptors
    std::uint64_t cpuNs = 0;             // the process's CPU time when it was read
    std::size_t perProcessLimit = 0;     // the limit it was read under
    std::size_t descriptors = 0;         // entries looked at
    bool limitReached = false;           // it stopped at that limit
    std::vector<std::uint64_t> sockets;  // every socket it held, ascending
};

// A process's CPU time in nanoseconds, or none when it cannot be had.
using ProcessCpuTime = std::function<std::optional<std::uint64_t>(std::uint32_t pid)>;

// The processes read by the last completed walk, by pid.
struct DescriptorMemo {
    std::unordered_map<std::uint32_t, ProcessSockets> processes;
    // Empty: the processes' CPU clocks, when the walked root is this process's own procfs;
    // under any other root every process is read.
    ProcessCpuTime cpuTime;
};

// A table row with its owners filled in, kept while the tables bring that row: a pass that finds
// the same owners for it hands this very row on.
struct AttributedSocket {
    SharedConnectionRow tableRow;  // holds the row the entry is known by
    SocketOwnerSummary summary;
    std::uint64_t walk = 0;  // the cache's `walk` the summary was made under
    SharedConnectionRow row;
    std::uint64_t pass = 0;  // the last pass that met the row
};

// What the last completed walk found, and the rows made from it. Touched by the collector thread
// only. `owners` changes only with a walk, which bumps `walk`: passes between walks build no
// owner text and no row.
struct SocketOwnerCache : SocketOwnerWalk {
    std::uint64_t walk = 0;
    // By the table row: a changed line makes a new table row, and so a new entry.
    std::unordered_map<const ConnectionRow*, AttributedSocket> sockets;
    // The translated texts the summaries are made with, made at the first pass that needs them.
    QString moreText;
    QString unavailableText;
    std::uint64_t pass = 0;
    DescriptorMemo descriptors;
};

// Walks the descriptors under `procRoot` for the sockets in `inodes`. Empty when a stop was
// requested. `examined` (optional) receives the number of descriptors read. With a `memo`, a
// process whose CPU time and descriptor directory are those it had at the last walk is not read
// again, and a completed walk replaces the memo.
std::optional<SocketOwnerWalk> WalkSocketDescriptors(
    const std::unordered_set<std::uint64_t>& inodes, const std::filesystem::path& procRoot,
    const ConnectionLimits& limits, const std::stop_token& stop, std::size_t* examined = nullptr,
    DescriptorMemo* memo = nullptr);

// Replaces every row by one whose `owners`, `pid` and `ownerText` come from the cache, after a
// walk first when `walkDue`. Rows without owners read "Kernel / unavailable". A socket whose
// table row and owners are those of an earlier pass gets that pass's row back. A walk ended by a
// stop request leaves the rows and the cache untouched. No rows: nothing is walked or filled.
void AttributeSocketOwners(std::vector<SharedConnectionRow>& rows, const std::stop_token& stop,
                           SocketOwnerCache& cache, bool walkDue,
                           const std::filesystem::path& procRoot, const ConnectionLimits& limits);

// The name a socket's owner shows: the running file's name (without the kernel's " (deleted)"
// mark when the file is gone), else the comm line, else "PID n".
QString SocketOwnerName(const providers::ProcessDirectory& directory);

// The distinct names of `owners` (sorted by pid) in order, at most three, then " +n more".
QString SummarizeSocketOwners(const std::vector<SocketOwner>& owners);

}  // namespace kavo::host::linux_client
