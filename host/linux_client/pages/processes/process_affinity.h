#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kavo::host::linux_client {

// Masks are 64 bits wide; larger machines are not served.
inline constexpr int kMaxAffinityProcessors = 64;

struct ThreadAffinitySummary {
    std::uint64_t unionMask = 0;
    std::int32_t threadCount = 0;
    bool allSame = true;
};

struct ProcessAffinityInfo {
    // (processor, allowed) for processors 0 .. n-1; empty on a machine with more than 64.
    std::vector<std::pair<std::int32_t, bool>> processors;
    bool allThreadsAgree = true;
};

// The configured processor count, not the number online.
int ConfiguredProcessorCount();

std::vector<std::int32_t> ListProcessThreadIds(std::int32_t pid,
                                               const std::filesystem::path& procRoot = "/proc");
std::optional<ThreadAffinitySummary> ReadCombinedThreadAffinity(std::int32_t pid, int processors);
std::optional<ProcessAffinityInfo> ReadProcessAffinity(std::int32_t pid);
std::optional<ProcessAffinityInfo> ReadProcessAffinity(std::int32_t pid, int processors);

enum class AffinityOutcome {
    succeeded,
    partial,
    denied,
    failed,
    exited,
    lastProcessor,
};

struct AffinityReport {
    AffinityOutcome outcome = AffinityOutcome::failed;
    int applied = 0;
    int attempted = 0;
};

// Writes the new affinity to every thread of the process. `sameProcess` answers whether the
// pid still names the process the user chose; it is asked before anything is read, after the
// threads are listed and after each write pass, so a reused pid never receives the mask.
AffinityReport ApplyProcessAffinity(std::int32_t pid, int processors,
                                    std::optional<std::int32_t> processor,
                                    const std::function<bool()>& sameProcess);

}  // namespace kavo::host::linux_client
