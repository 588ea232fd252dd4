/*
 * Reads and changes the processors a process may run on, one thread at a time, since Linux keeps
 * affinity per thread. Thread ids come from the process's task folder under /proc, and each
 * thread's kernel CPU set is turned into a 64-bit mask with bit n for processor n. Reading folds
 * those masks into a union, which the per-processor list is built from. Writing flips one
 * processor in that union, or allows all of them, and gives every listed thread the same resulting
 * mask.
 */
#include "host/linux_client/pages/processes/process_affinity.h"

#include <dirent.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <set>
#include <string_view>

namespace kavo::host::linux_client {
namespace {

// Shifting a 64-bit value by 64 is undefined, so a count of 64 takes the full mask directly.
// LowBits(4) gives 0b1111.
std::uint64_t LowBits(int count) {
    return count >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1);
}

// Accepts a name only if all of it, apart from surrounding blanks, is a decimal number that fits a
// positive pid_t. The "." and ".." entries of a folder listing therefore drop out here.
std::optional<std::int32_t> ParseThreadId(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\n'))
        name.remove_suffix(1);
    if (name.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The end check rejects trailing characters, as in "12a", where from_chars alone would succeed
    // with 12.
    if (error != std::errc() || end != name.data() + name.size() || value > 0x7fffffffU)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Empty when the kernel refuses the read, for example because the thread ended after it was
// listed. Processors from 64 up are left out of the mask.
std::optional<std::uint64_t> ThreadMask(std::int32_t tid) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(tid, sizeof set, &set) != 0) return std::nullopt;
    std::uint64_t mask = 0;
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (CPU_ISSET(cpu, &set)) mask |= std::uint64_t{1} << cpu;
    }
    return mask;
}

// Returns 0 or the errno value, so the caller can tell a thread that has gone from one it may not
// change.
int WriteThreadMask(std::int32_t tid, std::uint64_t mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (mask & (std::uint64_t{1} << cpu)) CPU_SET(cpu, &set);
    }
    return ::sched_setaffinity(tid, sizeof set, &set) == 0 ? 0 : errno;
}

}  // namespace

// A failed query becomes 0, which the reading and applying functions below both turn away.
int ConfiguredProcessorCount() {
    const long count = ::sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 ? static_cast<int>(count) : 0;
}

std::vector<std::int32_t> ListProcessThreadIds(std::int32_t pid,
                                               const std::filesystem::path& procRoot) {
    std::vector<std::int32_t> ids;
    const auto folder = procRoot / std::to_string(pid) / "task";
    DIR* directory = ::opendir(folder.c_str());
    // A process that has gone yields an empty list, the same as one without threads.
    if (!directory) return ids;
    // A process has at most as many threads as the kernel allows pids; the cap stops a
    // listing that keeps growing under us.
    constexpr std::size_t kMaxThreads = 1 << 22;
    while (const dirent* entry = ::readdir(directory)) {
        if (const auto id = ParseThreadId(entry->d_name)) ids.push_back(*id);
        if (ids.size() >= kMaxThreads) break;
    }
    ::closedir(directory);
    return ids;
}

// Threads that vanish between listing and reading are skipped and not counted.
std::optional<ThreadAffinitySummary> ReadCombinedThreadAffinity(std::int32_t pid, int processors) {
    ThreadAffinitySummary summary;
    const std::uint64_t limit = LowBits(processors);
    for (const std::int32_t tid : ListProcessThreadIds(pid)) {
        const auto mask = ThreadMask(tid);
        if (!mask) continue;
        const std::uint64_t bits = *mask & limit;
        // While all threads agree, the union equals their common mask, so comparing with it is
        // enough. Masks 0b0011 then 0b0001 differ from the union 0b0011 and clear allSame, which
        // is never set again.
        if (summary.threadCount > 0 && bits != summary.unionMask) summary.allSame = false;
        summary.unionMask |= bits;
        ++summary.threadCount;
    }
    if (summary.threadCount == 0) return std::nullopt;
    return summary;
}

std::optional<ProcessAffinityInfo> ReadProcessAffinity(std::int32_t pid) {
    return ReadProcessAffinity(pid, ConfiguredProcessorCount());
}

std::optional<ProcessAffinityInfo> ReadProcessAffinity(std::int32_t pid, int processors) {
    if (processors <= 0) return std::nullopt;
    // The empty list tells the caller that the machine is too large, while nullopt means nothing
    // could be read.
    if (processors > kMaxAffinityProcessors) return ProcessAffinityInfo{{}, true};
    const auto summary = ReadCombinedThreadAffinity(pid, processors);
    if (!summary) return std::nullopt;
    ProcessAffinityInfo info;
    info.allThreadsAgree = summary->allSame;
    for (int cpu = 0; cpu < processors; ++cpu) {
        info.processors.emplace_back(cpu, (summary->unionMask >> cpu) & 1U);
    }
    return info;
}

// Toggles `processor` in the process's combined mask, or allows all processors when none is given.
// Every thread receives the same mask, so threads that had different ones lose their individual
// settings.
AffinityReport ApplyProcessAffinity(std::int32_t pid, int processors,
                                    std::optional<std::int32_t> processor,
                                    const std::function<bool()>& sameProcess) {
    if (!sameProcess()) return {AffinityOutcome::exited};
    if (processors < 1 || processors > kMaxAffinityProcessors) return {AffinityOutcome::failed};
    const std::uint64_t limit = LowBits(processors);
    std::uint64_t target = limit;
    if (processor) {
        const auto summary = ReadCombinedThreadAffinity(pid, processors);
        if (!summary || *processor < 0 || *processor >= processors)
            return {AffinityOutcome::failed};
        const std::uint64_t current = summary->unionMask & limit;
        const std::uint64_t bit = std::uint64_t{1} << *processor;
        if (current == bit) return {AffinityOutcome::lastProcessor};
        // With processors 0 and 2 allowed (0b0101), choosing 2 gives 0b0001 and choosing 1 gives
        // 0b0111. The check above keeps the result from being empty, a mask the kernel rejects.
        target = current ^ bit;
    }

    int applied = 0;
    int denied = 0;
    int failed = 0;
    // Holds every thread id tried, whatever the result, so the second pass neither retries nor
    // counts a thread twice.
    std::set<std::int32_t> handled;
    // The second pass catches threads started during the first.
    for (int pass = 0; pass < 2; ++pass) {
        const auto threads = ListProcessThreadIds(pid);
        if (threads.empty()) break;
        // The listing went by pid alone, so identity is confirmed again before its ids are written
        // to.
        if (!sameProcess()) return {AffinityOutcome::exited, applied, applied + denied + failed};
        for (const std::int32_t tid : threads) {
            if (!handled.insert(tid).second) continue;
            const int error = WriteThreadMask(tid, target);
            if (error == 0) {
                ++applied;
            } else if (error == ESRCH) {
                // The thread has gone; it neither succeeded nor failed.
            } else if (error == EPERM || error == EACCES) {
                ++denied;
            } else {
                ++failed;
            }
        }
        if (!sameProcess()) return {AffinityOutcome::exited, applied, applied + denied + failed};
    }

    AffinityReport report{AffinityOutcome::failed, applied, applied + denied + failed};
    // One success among refusals is partial; without any success, a denial outranks other errors.
    if (applied > 0) {
        report.outcome = denied == 0 && failed == 0 ? AffinityOutcome::succeeded
                                                    : AffinityOutcome::partial;
    } else if (denied > 0) {
        report.outcome = AffinityOutcome::denied;
    } else if (failed > 0) {
        report.outcome = AffinityOutcome::failed;
    } else {
        // No thread was changed or refused: the list was empty or each thread had ended before its
        // write.
        report.outcome = AffinityOutcome::exited;
    }
    return report;
}

}  // namespace kavo::host::linux_client
