/*
 * Keeps processes that disappeared between two passing snapshots listed for a while after they are
 * gone. Each pass first removes retained exits that are stale or live again, then looks for keys
 * of the previous snapshot that the new one lacks, stamps those as exits and copies the list into
 * the new snapshot. The tracker moves on last, because the comparison still needs the old previous
 * snapshot and the class list of the one before it.
 */
#include "core/engine/exited_process_tracker.h"

#include <optional>
#include <utility>

namespace kavo::core {
namespace {

constexpr std::int64_t kExitedRetentionNs = 5'000'000'000;
constexpr std::size_t kMaxRetainedExits = 64;

}  // namespace

bool IsRetiredExitedEntry(const ExitedProcessSnapshot& entry, const ProcessKeyIndex& live,
                          std::int64_t sampledAt) {
    if (live.Contains(entry.key)) return true;
    // An exit stamped at or after the sample time has no age yet and stays; this also keeps the
    // subtraction below from wrapping round to a huge age.
    if (entry.exitedAt >= sampledAt) return false;
    // Unsigned difference: exact for any exitedAt before sampledAt, with no overflow.
    const std::uint64_t age =
        static_cast<std::uint64_t>(sampledAt) - static_cast<std::uint64_t>(entry.exitedAt);
    // An exit aged exactly 5'000'000'000 ns stays; one nanosecond more retires it.
    return age > static_cast<std::uint64_t>(kExitedRetentionNs);
}

void MergeRecentlyExited(ExitedProcessTracker& tracker,
                         const std::shared_ptr<SystemSnapshot>& snapshot) {
    if (!snapshot) return;
    const ProcessKeyIndex live(snapshot->processes);
    std::erase_if(tracker.retained, [&](const ExitedProcessSnapshot& entry) {
        return IsRetiredExitedEntry(entry, live, snapshot->sampledAt);
    });

    if (tracker.previous) {
        const SystemSnapshot& previous = *tracker.previous;
        const std::vector<ProcessClassRecord>& earlierList = tracker.classesBeforePrevious;
        for (const ProcessSnapshot& process : previous.processes) {
            if (live.Contains(process.key)) continue;
            ExitedProcessSnapshot exited;
            static_cast<ProcessSnapshot&>(exited) = process;
            // The true end lies somewhere between the two samples; the first sample without the
            // process supplies the time.
            exited.exitedAt = snapshot->sampledAt;
            exited.lastLiveGeneration = previous.generation;
            // A process caught only in its last moments may not have been classified yet;
            // the sample before shows what it was while it lived.
            if (exited.processClass == ProcessClass::background && !earlierList.empty()) {
                // Built at most once a pass, since Find yields positions in earlierList and that
                // list stays unchanged until the loop is over.
                if (!tracker.classIndexBuilt) {
                    tracker.classIndex.Rebuild(earlierList);
                    tracker.classIndexBuilt = true;
                }
                const std::optional<std::uint32_t> earlier = tracker.classIndex.Find(process.key);
                if (earlier && earlierList[*earlier].processClass != exited.processClass) {
                    exited.processClass = earlierList[*earlier].processClass;
                }
            }
            tracker.retained.push_back(std::move(exited));
        }
    }
    // New exits are appended, so the front holds the oldest: with 70 entries the first 6 go.
    if (tracker.retained.size() > kMaxRetainedExits) {
        tracker.retained.erase(tracker.retained.begin(),
                               tracker.retained.end() - kMaxRetainedExits);
    }
    snapshot->recentlyExited = tracker.retained;
    // The list keeps its room from pass to pass.
    tracker.classesBeforePrevious.clear();
    tracker.classIndexBuilt = false;
    if (tracker.previous) {
        for (const ProcessSnapshot& process : tracker.previous->processes)
            tracker.classesBeforePrevious.push_back({process.key, process.processClass});
    }
    tracker.previous = snapshot;
}

}  // namespace kavo::core
