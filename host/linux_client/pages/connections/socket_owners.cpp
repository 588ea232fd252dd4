/*
 * Finds which processes hold which sockets and writes those owners into connection rows. A walk
 * lists the numeric directories of procfs, reads each process's descriptor links and collects the
 * socket inodes that were asked for. Two caches save work: a memo reuses a process's sockets while
 * its descriptor directory and CPU time are unchanged, and a row cache reuses finished rows while
 * their owners stay the same. Limits cut a walk short but keep what it found, whereas a stop
 * request discards it and leaves the caches at the previous walk.
 */
#include "host/linux_client/pages/connections/socket_owners.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <QSet>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "host/linux_client/pages/connections/connection_classification.h"
#include "providers/process/process_directory.h"
#include "providers/process/process_stat.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::host::linux_client {

namespace {

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

constexpr std::size_t kListingBuffer = 32768;
// The longest socket link is 29 characters, 8 of prefix, up to 20 digits and the bracket, so it
// fits whole. A longer link of another kind is cut, which does not matter as it is rejected
// anyway.
constexpr std::size_t kDescriptorLink = 128;
constexpr std::size_t kExecutableLink = 4096;
constexpr std::uint64_t kCommCap = 4096;
constexpr std::size_t kShownNames = 3;
// Up to this many owners, Summarize looks for repeated names by comparing; above it, with a set.
constexpr std::size_t kLinearNameSearch = 16;
constexpr std::string_view kSocketPrefix = "socket:[";
constexpr std::string_view kDeletedMark = " (deleted)";

// `walkLimit` ends the walk after this process and keeps its findings; `stopped` discards the
// walk. Hitting the limit for a single process still counts as `done`, so the walk goes on to the
// next one.
enum class ProcessScan { done, walkLimit, stopped };

// The inode of a descriptor link "socket:[N]"; 0 for any other link.
std::uint64_t SocketInodeOfLink(std::string_view link) noexcept {
    // The shortest match is 10 characters: the 8 of the prefix, one digit and the bracket.
    if (link.size() < kSocketPrefix.size() + 2 || !link.starts_with(kSocketPrefix) ||
        link.back() != ']') {
        return 0;
    }
    std::uint64_t inode = 0;
    // Nine characters are not digits: "socket:[12345]" has 14, so 5 are taken from offset 8.
    // Requiring a leading digit refuses a space or sign before the parser sees it.
    const std::string_view digits = link.substr(kSocketPrefix.size(), link.size() - 9);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9' ||
        !providers::ParseTrimmedUInt64(digits, &inode)) {
        return 0;
    }
    return inode;
}

struct WalkCounters {
    std::size_t descriptors = 0;  // looked at, and counted against the walk's limit
    std::size_t read = 0;         // of those, read in this walk
    bool limitReached = false;
};

// What reading one process's descriptors found.
struct ProcessScanResult {
    ProcessScan outcome = ProcessScan::done;
    // Includes the entry that crossed a limit. The memo keeps this number, so a reused process
    // costs the walk as much as a fresh read.
    std::size_t descriptors = 0;
    bool limitReached = false;
};

// Every socket one process holds, from the descriptor links under the open `fdDirectoryFd`.
// Entries come straight from getdents64 into the caller's buffer: a directory stream would add
// an allocation and two system calls per process to a walk whose other cost is one readlinkat
// per descriptor.
ProcessScanResult ScanProcessSockets(int fdDirectoryFd, const ConnectionLimits& limits,
                                     const std::stop_token& stop, std::vector<char>& listing,
                                     std::vector<std::uint64_t>& sockets, WalkCounters& counters) {
    ProcessScanResult result;
    char target[kDescriptorLink];
    bool finished = false;
    while (!finished) {
        // Zero means the end of the directory and a negative value an error, such as the process
        // having gone. Both end the scan with the sockets gathered so far.
        const ssize_t got = ::getdents64(fdDirectoryFd, listing.data(), listing.size());
        if (got <= 0) break;
        for (ssize_t offset = 0; offset < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(listing.data() + offset);
            // Advanced before any `continue`, since records vary in length and a skipped entry
            // must still be passed.
            offset += entry->d_reclen;
            if (stop.stop_requested()) {
                result.outcome = ProcessScan::stopped;
                finished = true;
                break;
            }
            if (entry->d_name[0] == '.') continue;
            ++result.descriptors;
            ++counters.descriptors;
            // With a limit of 1000, the first 1000 links are read and the 1001st entry ends the
            // scan unread. This test precedes the walk's own limit, so a process that breaks both
            // at once is reported as limited and the walk continues.
            if (result.descriptors > limits.mostDescriptorsPerProcess) {
                result.limitReached = true;
                finished = true;
                break;
            }
            if (counters.descriptors > limits.mostDescriptors) {
                result.outcome = ProcessScan::walkLimit;
                finished = true;
                break;
            }
            ++counters.read;
            // readlinkat writes no terminating zero, so the returned length is what bounds the
            // text.
            const ssize_t length =
                ::readlinkat(fdDirectoryFd, entry->d_name, target, sizeof target - 1);
            // Covers the -1 of a descriptor closed meanwhile as well as links too short to name a
            // socket.
            if (length < 10) continue;
            const std::uint64_t inode =
                SocketInodeOfLink(std::string_view(target, static_cast<std::size_t>(length)));
            if (inode != 0) sockets.push_back(inode);
        }
    }
    if (result.limitReached || result.outcome == ProcessScan::walkLimit) {
        counters.limitReached = true;
    }
    // Duplicated descriptors name the same socket: 3 and 5 both on inode 900 leave one 900.
    // Without this the process would be added to that socket's owners twice.
    std::sort(sockets.begin(), sockets.end());
    sockets.erase(std::unique(sockets.begin(), sockets.end()), sockets.end());
    return result;
}

// The CPU clock of process `pid`, in the encoding the kernel gives process clocks (the one
// clock_getcpuclockid makes, without its extra check of the clock).
std::optional<std::uint64_t> ProcessCpuClockNs(std::uint32_t pid) {
    // The pid is stored inverted above the three low bits, and the 2 selects the scheduler's
    // clock: pid 1000 gives -1001, shifted -8008, then -8006.
    const clockid_t clock = static_cast<clockid_t>((~static_cast<clockid_t>(pid)) << 3) | 2;
    timespec now{};
    // Fails for a process that has ended; without a time the caller reads the descriptors and
    // remembers nothing for that pid.
    if (::clock_gettime(clock, &now) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000ULL +
           static_cast<std::uint64_t>(now.tv_nsec);
}

// Whether `procFd` is the procfs of this process's own pid namespace, whose pids the CPU
// clocks name.
bool IsOwnProcfs(int procFd) {
    // A directory that merely resembles procfs, such as a test's tree, fails the type check. Its
    // pids could belong to unrelated running processes whose clocks would say nothing about the
    // files being read.
    struct statfs filesystem {};
    if (::fstatfs(procFd, &filesystem) != 0 || filesystem.f_type != PROC_SUPER_MAGIC) {
        return false;
    }
    char self[32];
    // "self" names the reader in the pid namespace of the mount, so a procfs of another namespace
    // gives a number other than getpid or no link.
    const ssize_t length = ::readlinkat(procFd, "self", self, sizeof self - 1);
    if (length <= 0) return false;
    std::uint32_t pid = 0;
    return providers::ParseDecimalDigitsUInt32(
               std::string_view(self, static_cast<std::size_t>(length)), &pid) &&
           pid == static_cast<std::uint32_t>(::getpid());
}

SocketOwner DescribeOwner(const std::filesystem::path& procRoot, std::uint32_t pid,
                          std::vector<char>& statBuffer) {
    SocketOwner owner;
    owner.pid = pid;
    // One handle for the name and the start time, so both describe the same process.
    const providers::ProcessDirectory directory(procRoot, pid);
    owner.name = SocketOwnerName(directory);
    // An unreadable stat leaves the start time as it was constructed; the owner is still returned
    // with pid and name.
    if (const auto stat = providers::ReadProcessStat(directory, statBuffer, nullptr)) {
        owner.startTime = stat->starttime;
    }
    return owner;
}

bool PidLess(const SocketOwner& a, const SocketOwner& b) { return a.pid < b.pid; }

// Joins the first three distinct names in owner order and counts the rest: a, b, a, c, d, e gives
// "a, b, c +2 more".
QString Summarize(const std::vector<SocketOwner>& owners, const QString& moreText) {
    QString text;
    // Most sockets have one owner or a few: searching the owners before costs less than the
    // allocations of a set, which only many owners need.
    const bool hashed = owners.size() > kLinearNameSearch;
    QSet<QString> seen;
    std::size_t distinct = 0;
    for (auto owner = owners.begin(); owner != owners.end(); ++owner) {
        if (hashed) {
            if (seen.contains(owner->name)) continue;
            seen.insert(owner->name);
        } else if (std::any_of(owners.begin(), owner, [&](const SocketOwner& other) {
                       return other.name == owner->name;
                   })) {
            continue;
        }
        // The count keeps rising past the shown names, because the remainder is computed from it.
        if (++distinct <= kShownNames) {
            if (distinct > 1) text += QLatin1String(", ");
            text += owner->name;
        }
    }
    if (distinct > kShownNames)
        text += moreText.arg(static_cast<qulonglong>(distinct - kShownNames));
    return text;
}

QString MoreOwnersText() {
    return ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", " +%1 more"));
}

// The summary of a socket's owners as the walk found them; none reads `unavailable`.
SocketOwnerSummary SummarizeInode(const std::vector<SocketOwner>* found, const QString& moreText,
                                  const QString& unavailable) {
    SocketOwnerSummary summary;
    // A null pointer means the walk met no holder for this inode.
    if (found == nullptr || found->empty()) {
        summary.text = unavailable;
        return summary;
    }
    summary.owners = *found;
    // A walk often meets pids in ascending order already, and the check then spares the sort. A
    // stable sort keeps the first found of equal pids in front, and that is the one the next step
    // retains.
    if (!std::is_sorted(summary.owners.begin(), summary.owners.end(), PidLess)) {
        std::stable_sort(summary.owners.begin(), summary.owners.end(), PidLess);
    }
    // `unique` compares neighbours only, so it depends on the order established above.
    summary.owners.erase(
        std::unique(summary.owners.begin(), summary.owners.end(),
                    [](const SocketOwner& a, const SocketOwner& b) { return a.pid == b.pid; }),
        summary.owners.end());
    summary.text = Summarize(summary.owners, moreText);
    return summary;
}

// Copies the row because others may share the original. `pid` becomes the lowest owner pid, as the
// owners are sorted; without owners it keeps the table's value.
SharedConnectionRow WithOwners(const ConnectionRow& tableRow, const SocketOwnerSummary& summary) {
    auto row = std::make_shared<ConnectionRow>(tableRow);
    row->owners = summary.owners;
    if (!row->owners.empty()) row->pid = row->owners.front().pid;
    row->ownerText = summary.text;
    return row;
}

}  // namespace

// Tries the executable's file name, then the first line of comm, then the pid as text.
// "/opt/app/server (deleted)" gives "server" once the running file is confirmed removed.
QString SocketOwnerName(const providers::ProcessDirectory& directory) {
    char target[kExecutableLink];
    // Fails for kernel threads, which have no executable, and for processes this user may not
    // inspect; both go on to comm.
    const ssize_t length =
        directory.Fd() >= 0 ? ::readlinkat(directory.Fd(), "exe", target, sizeof target - 1) : -1;
    if (length > 0) {
        std::string_view path(target, static_cast<std::size_t>(length));
        // The mark is decided on the running file itself: the text is the process's own choice
        // of name and is never looked up.
        if (path.ends_with(kDeletedMark) && providers::RunningFileRemoved(directory)) {
            path.remove_suffix(kDeletedMark.size());
        }
        const std::size_t slash = path.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!name.empty()) {
            return QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size()));
        }
    }
    const providers::BoundedFileRead comm = directory.ReadFile("comm", kCommCap);
    // A partial read is not used, as it could show a cut name as if it were whole.
    if (comm.complete) {
        const std::string_view text = comm.contents;
        const std::string_view first = text.substr(0, text.find('\n'));
        if (!first.empty()) {
            return QString::fromLocal8Bit(first.data(), static_cast<qsizetype>(first.size()));
        }
    }
    return ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "PID %1")).arg(directory.Pid());
}

QString SummarizeSocketOwners(const std::vector<SocketOwner>& owners) {
    return Summarize(owners, MoreOwnersText());
}

// Returns nothing only when stopped. An unreadable procfs is a result with procfsReadable false,
// and a limit is a result with limitReached set. `examined` and `memo` may be null.
std::optional<SocketOwnerWalk> WalkSocketDescriptors(
    const std::unordered_set<std::uint64_t>& inodes, const std::filesystem::path& procRoot,
    const ConnectionLimits& limits, const std::stop_token& stop, std::size_t* examined,
    DescriptorMemo* memo) {
    SocketOwnerWalk found;
    WalkCounters counters;
    const int procFd = ::open(procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the stream owns procFd and closes it, though the openat calls below go on using
    // it. Only when fdopendir fails does the descriptor have to be closed by hand.
    const Directory proc(procFd >= 0 ? ::fdopendir(procFd) : nullptr, ::closedir);
    if (!proc) {
        if (procFd >= 0) ::close(procFd);
        found.procfsReadable = false;
        if (examined != nullptr) *examined = 0;
        if (memo != nullptr) memo->processes.clear();
        return found;
    }
    ProcessCpuTime cpuTime;
    if (memo != nullptr) {
        // A clock supplied in the memo wins; otherwise the kernel's is used, but only on this
        // process's own procfs. With no clock every process is read afresh.
        cpuTime = memo->cpuTime;
        if (!cpuTime && IsOwnProcfs(procFd)) cpuTime = ProcessCpuClockNs;
    }
    // Filled from scratch and swapped in at the end, so processes that have exited drop out of the
    // memo.
    std::unordered_map<std::uint32_t, ProcessSockets> read;
    std::vector<char> listing(kListingBuffer);
    std::vector<char> statBuffer;
    std::vector<std::uint64_t> held;
    std::size_t processes = 0;
    for (;;) {
        // Returning here leaves the memo untouched, so the next walk can still compare with the
        // last finished one.
        if (stop.stop_requested()) return std::nullopt;
        const dirent* entry = ::readdir(proc.get());
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() < '0' || name.front() > '9') continue;
        // Counted before the directory is opened, so processes that turn out unreadable use up the
        // limit too.
        if (++processes > limits.mostProcesses) {
            counters.limitReached = true;
            break;
        }
        std::uint32_t pid = 0;
        if (!providers::ParseDecimalDigitsUInt32(name, &pid)) continue;
        char fdDirectory[64];
        const int written = std::snprintf(fdDirectory, sizeof fdDirectory, "%s/fd", entry->d_name);
        if (written <= 0 || static_cast<std::size_t>(written) >= sizeof fdDirectory) continue;
        const int fdDirectoryFd = ::openat(procFd, fdDirectory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The process has ended or belongs to another user; the walk goes on without it.
        if (fdDirectoryFd < 0) continue;
        ProcessSockets now;
        // The clock is read before the descriptors: a process that runs while they are read
        // shows a later time at the next walk and is read again.
        const std::optional<std::uint64_t> cpuNs = cpuTime ? cpuTime(pid) : std::nullopt;
        struct stat status {};
        const bool known = cpuNs && ::fstat(fdDirectoryFd, &status) == 0;
        // These fields decide whether a remembered read still holds. Device and inode identify the
        // descriptor directory, so a reused pid does not match, and a different per-process limit
        // forces a new read.
        if (known) {
            now.device = status.st_dev;
            now.inode = status.st_ino;
            now.size = status.st_size;
            now.cpuNs = *cpuNs;
            now.perProcessLimit = limits.mostDescriptorsPerProcess;
        }
        const ProcessSockets* before = nullptr;
        if (known) {
            // `memo` cannot be null here: cpuTime is set only when there is a memo, and `known`
            // needs a time. A match is refused if its count would pass the walk's limit: with 900
            // of 1000 used and 150 remembered, the process is scanned so the cut falls at the
            // exact descriptor.
            const auto previous = memo->processes.find(pid);
            if (previous != memo->processes.end() && previous->second.device == now.device &&
                previous->second.inode == now.inode && previous->second.size == now.size &&
                previous->second.cpuNs == now.cpuNs &&
                previous->second.perProcessLimit == now.perProcessLimit &&
                counters.descriptors + previous->second.descriptors <= limits.mostDescriptors) {
                before = &previous->second;
            }
        }
        ProcessScan scan = ProcessScan::done;
        if (before != nullptr) {
            // Counted against the limit but not in `read`, since no link was read for it.
            counters.descriptors += before->descriptors;
            counters.limitReached = counters.limitReached || before->limitReached;
            now = *before;
        } else {
            const ProcessScanResult result =
                ScanProcessSockets(fdDirectoryFd, limits, stop, listing, now.sockets, counters);
            scan = result.outcome;
            now.descriptors = result.descriptors;
            now.limitReached = result.limitReached;
        }
        ::close(fdDirectoryFd);
        if (scan == ProcessScan::stopped) return std::nullopt;
        held.clear();
        // The memo holds all of a process's sockets, not just the requested ones, so it stays
        // usable when the next walk asks for other inodes.
        for (const std::uint64_t inode : now.sockets) {
            if (inodes.contains(inode)) held.push_back(inode);
        }
        // The name and start time are read only for processes that hold a requested socket, which
        // spares the rest several file reads.
        if (!held.empty()) {
            const SocketOwner owner = DescribeOwner(procRoot, pid, statBuffer);
            for (const std::uint64_t inode : held) found.owners[inode].push_back(owner);
        }
        // Comes after the owners are recorded, so the partial read still counts, but before the
        // memo is filled, so it is not mistaken for a full one next time.
        if (scan == ProcessScan::walkLimit) break;
        if (known) read.emplace(pid, std::move(now));
    }
    found.limitReached = counters.limitReached;
    if (examined != nullptr) *examined = counters.read;
    if (memo != nullptr) memo->processes = std::move(read);
    return found;
}

// Replaces the elements of `rows` with attributed ones. Callers must pass the table's own rows
// again each time, because the cache is keyed by their addresses and not by those of the
// replacements.
void AttributeSocketOwners(std::vector<SharedConnectionRow>& rows, const std::stop_token& stop,
                           SocketOwnerCache& cache, bool walkDue,
                           const std::filesystem::path& procRoot, const ConnectionLimits& limits) {
    if (rows.empty()) return;
    // Without a due walk the previous owners are used, so a socket that appeared since then reads
    // as unavailable until the next one.
    if (walkDue) {
        std::unordered_set<std::uint64_t> inodes;
        inodes.reserve(rows.size());
        for (const SharedConnectionRow& row : rows) {
            // No socket has inode 0: those are rows the kernel keeps without one (time wait).
            if (row->inode != 0) inodes.insert(row->inode);
        }
        std::optional<SocketOwnerWalk> walked =
            WalkSocketDescriptors(inodes, procRoot, limits, stop, nullptr, &cache.descriptors);
        // A stopped walk leaves the rows, the known owners and the walk number as they were.
        if (!walked) return;
        // Assigns only the base part of the cache; the descriptor memo, the finished rows and the
        // texts survive.
        static_cast<SocketOwnerWalk&>(cache) = std::move(*walked);
        ++cache.walk;
    }
    // Translated once for the cache's life: the translator is installed before any page is
    // built, and a warm pass translates nothing.
    if (cache.unavailableText.isEmpty()) {
        cache.unavailableText =
            ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Kernel / unavailable"));
        cache.moreText = MoreOwnersText();
        // A new walk number makes every entry rebuild its summary with these texts.
        ++cache.walk;
    }
    const QString& unavailable = cache.unavailableText;
    const QString& moreText = cache.moreText;
    ++cache.pass;
    std::size_t met = 0;
    for (SharedConnectionRow& row : rows) {
        AttributedSocket& socket = cache.sockets[row.get()];
        // Counts distinct entries: a row listed twice is met once, which keeps the comparison with
        // the cache's size exact.
        if (socket.pass != cache.pass) ++met;
        socket.pass = cache.pass;
        if (!socket.row || socket.walk != cache.walk) {
            // No socket has inode 0: those rows have no owner to find.
            const auto found = row->inode == 0 ? cache.owners.end() : cache.owners.find(row->inode);
            SocketOwnerSummary summary = SummarizeInode(
                found == cache.owners.end() ? nullptr : &found->second, moreText, unavailable);
            // A walk that found the same owners keeps the row: only a change makes a new one.
            if (!socket.row || !(summary == socket.summary)) {
                // Holding the original row keeps its address from being reused by another row
                // while that address is a key here.
                socket.tableRow = row;
                socket.row = WithOwners(*row, summary);
            }
            socket.summary = std::move(summary);
            socket.walk = cache.walk;
        }
        row = socket.row;
    }
    // Equal numbers mean every entry was met, and the sweep is skipped. With 50 entries and 48
    // met, two are erased and their rows released.
    if (met != cache.sockets.size()) {
        std::erase_if(cache.sockets,
                      [&cache](const auto& item) { return item.second.pass != cache.pass; });
    }
}

}  // namespace kavo::host::linux_client
