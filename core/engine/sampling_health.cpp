#include "core/engine/sampling_health.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kavo::core {
namespace {

constexpr std::string_view kEngineProviderId = "sampling-engine";
constexpr std::int64_t kExitedRetentionNs = 5'000'000'000;
constexpr std::size_t kMaxRetainedExits = 64;

struct RepairWords {
    std::string_view singular;
    std::string_view plural;
};

// In the order of kRepairCountMembers.
constexpr std::array<RepairWords, kRepairCountMembers.size()> kRepairWords = {{
    {"percentage clamped", "percentages clamped"},
    {"metric marked unavailable", "metrics marked unavailable"},
    {"duplicate row dropped", "duplicate rows dropped"},
    {"parent link detached", "parent links detached"},
    {"session member dropped", "session members dropped"},
    {"service link detached", "service links detached"},
    {"exited entry dropped", "exited entries dropped"},
    {"processor count corrected", "processor counts corrected"},
}};

void AppendCount(std::string& text, std::uint64_t count, std::string_view singular,
                 std::string_view plural) {
    text += std::to_string(count);
    text += count == 1 ? singular : plural;
}

const ProcessSnapshot* FindLive(const LiveProcessIndex& index, const ProcessKey& key) {
    const auto found =
        std::lower_bound(index.begin(), index.end(), key,
                         [](const ProcessSnapshot* process, const ProcessKey& wanted) {
                             return process->key < wanted;
                         });
    return found != index.end() && (*found)->key == key ? *found : nullptr;
}

}  // namespace

std::uint64_t RepairCountTotal(const CoherenceRepairReport& repairs) {
    std::uint64_t total = 0;
    for (const auto member : kRepairCountMembers) total += repairs.*member;
    return total;
}

LiveProcessIndex MakeLiveProcessIndex(const SystemSnapshot& snapshot) {
    LiveProcessIndex index;
    index.reserve(snapshot.processes.size());
    for (const ProcessSnapshot& process : snapshot.processes) index.push_back(&process);
    std::sort(index.begin(), index.end(),
              [](const ProcessSnapshot* a, const ProcessSnapshot* b) { return a->key < b->key; });
    return index;
}

bool IsLiveProcess(const LiveProcessIndex& index, const ProcessKey& key) {
    return FindLive(index, key) != nullptr;
}

void AppendCountPhrase(std::string& text, std::uint64_t count, std::string_view singular,
                       std::string_view plural, bool& firstInGroup) {
    if (count == 0) return;
    if (!firstInGroup) text += ", ";
    firstInGroup = false;
    text += std::to_string(count);
    text += ' ';
    text += count == 1 ? singular : plural;
}

std::string FormatSamplingHealthSummary(const SamplingDiagnostics& diagnostics,
                                        const CoherenceRepairReport& repairs) {
    const std::uint64_t dropped = diagnostics.collectFailures + diagnostics.incoherentSnapshots;
    const std::uint64_t overruns = diagnostics.cadenceOverruns;
    const std::uint64_t repaired = diagnostics.repairedSamples;
    if (dropped == 0 && overruns == 0 && repaired == 0) return "No samples dropped or repaired.";

    std::string text;
    if (dropped != 0) {
        AppendCount(text, dropped, " sample dropped (", " samples dropped (");
        bool first = true;
        AppendCountPhrase(text, diagnostics.collectFailures, "collect failure", "collect failures",
                          first);
        AppendCountPhrase(text, diagnostics.incoherentSnapshots, "incoherent snapshot",
                          "incoherent snapshots", first);
        if (diagnostics.incoherentSnapshots != 0 && !diagnostics.lastFailureKey.empty()) {
            text += diagnostics.incoherentSnapshots == 1 ? ", failing " : ", the last failing ";
            text += diagnostics.lastFailureKey;
        }
        text += ')';
        if (diagnostics.consecutiveDrops != 0) {
            text += ", ";
            text += std::to_string(diagnostics.consecutiveDrops);
            text += " in a row before this sample";
        }
    } else {
        text += "No samples dropped";
    }
    if (overruns != 0) {
        text += "; ";
        AppendCount(text, overruns, " cadence overrun", " cadence overruns");
    }
    text += "; ";
    if (repaired == 0) {
        text += "no samples repaired";
    } else {
        AppendCount(text, repaired, " sample repaired (", " samples repaired (");
        bool first = true;
        for (std::size_t i = 0; i < kRepairWords.size(); ++i) {
            AppendCountPhrase(text, diagnostics.repairTotals.*kRepairCountMembers[i],
                              kRepairWords[i].singular, kRepairWords[i].plural, first);
        }
        text += ')';
    }
    if (const std::uint64_t needed = RepairCountTotal(repairs); needed != 0) {
        text += "; this sample needed ";
        AppendCount(text, needed, " repair", " repairs");
    }
    text += '.';
    return text;
}

void AppendSamplingHealthRecord(SystemSnapshot& snapshot, const SamplingDiagnostics& diagnostics,
                                const CoherenceRepairReport& repairs) {
    // A source that reports on the engine itself knows better; its record wins.
    for (const ProviderHealthRecord& record : snapshot.providerHealth) {
        if (record.id == kEngineProviderId) return;
    }
    const bool degraded = RepairCountTotal(repairs) > 0 || diagnostics.consecutiveDrops != 0;
    ProviderHealthRecord record;
    record.id = kEngineProviderId;
    record.status = degraded ? ProviderHealthStatus::degraded : ProviderHealthStatus::healthy;
    record.lastSuccessGeneration = snapshot.generation;
    record.lastSuccessSampledAt = snapshot.sampledAt;
    record.consecutiveFailures = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        diagnostics.consecutiveDrops, std::numeric_limits<std::uint32_t>::max()));
    record.failureCount = diagnostics.collectFailures + diagnostics.incoherentSnapshots;
    record.summary = FormatSamplingHealthSummary(diagnostics, repairs);
    record.failureClass = degraded ? FailureClass::fault : FailureClass::unclassified;
    if (degraded) record.impact = "Every page, for the samples that were dropped or repaired";
    snapshot.providerHealth.push_back(std::move(record));
}

bool IsRetiredExitedEntry(const ExitedProcessSnapshot& entry, const LiveProcessIndex& live,
                          std::int64_t sampledAt) {
    if (IsLiveProcess(live, entry.key)) return true;
    if (entry.exitedAt >= sampledAt) return false;
    // Unsigned difference: exact for any exitedAt before sampledAt, with no overflow.
    const std::uint64_t age =
        static_cast<std::uint64_t>(sampledAt) - static_cast<std::uint64_t>(entry.exitedAt);
    return age > static_cast<std::uint64_t>(kExitedRetentionNs);
}

void MergeRecentlyExited(ExitedProcessTracker& tracker,
                         const std::shared_ptr<SystemSnapshot>& snapshot) {
    if (!snapshot) return;
    const LiveProcessIndex live = MakeLiveProcessIndex(*snapshot);
    std::erase_if(tracker.retained, [&](const ExitedProcessSnapshot& entry) {
        return IsRetiredExitedEntry(entry, live, snapshot->sampledAt);
    });

    if (tracker.previous) {
        const SystemSnapshot& previous = *tracker.previous;
        LiveProcessIndex older;
        bool olderIndexed = false;
        for (const ProcessSnapshot& process : previous.processes) {
            if (IsLiveProcess(live, process.key)) continue;
            ExitedProcessSnapshot exited;
            static_cast<ProcessSnapshot&>(exited) = process;
            exited.exitedAt = snapshot->sampledAt;
            exited.lastLiveGeneration = previous.generation;
            // A process caught only in its last moments may not have been classified yet;
            // the sample before shows what it was while it lived.
            if (exited.processClass == ProcessClass::background && tracker.beforePrevious) {
                if (!olderIndexed) {
                    older = MakeLiveProcessIndex(*tracker.beforePrevious);
                    olderIndexed = true;
                }
                const ProcessSnapshot* earlier = FindLive(older, process.key);
                if (earlier != nullptr && earlier->processClass != exited.processClass) {
                    exited.processClass = earlier->processClass;
                }
            }
            tracker.retained.push_back(std::move(exited));
        }
    }
    if (tracker.retained.size() > kMaxRetainedExits) {
        tracker.retained.erase(tracker.retained.begin(),
                               tracker.retained.end() - kMaxRetainedExits);
    }
    snapshot->recentlyExited = tracker.retained;
    tracker.beforePrevious = std::move(tracker.previous);
    tracker.previous = snapshot;
}

}  // namespace kavo::core
