/*
 * Brings a system snapshot into agreement with itself by dropping, clamping or detaching what
 * contradicts the rest, and counts the changes in a report. Duplicates go first, because the later
 * steps identify a process by its position in an index of unique keys. Percentages are then
 * clamped, and last come the links from processes, sessions, services and exited entries, which
 * are checked against that index. The process list must not gain, lose or move records once the
 * index is final.
 */
#include "core/validation/coherence_repair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/byte_order.h"
#include "core/model/system_snapshot.h"
#include "core/validation/indexed_checks.h"
#include "core/validation/process_key_index.h"
#include "core/validation/sorted_positions.h"

namespace kavo::core {

namespace {

// Removes the records marked in `drop` (when it is not empty), keeping the order of the rest.
template <typename T>
void EraseMarked(std::vector<T>& records, const std::vector<bool>& drop) {
    // An empty `drop` means that nothing was marked; otherwise it holds one flag per record.
    if (drop.empty()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (drop[i]) continue;
        // Until the first removal source and target are the same record, and the test avoids
        // moving a record onto itself.
        if (kept != i) records[kept] = std::move(records[i]);
        ++kept;
    }
    records.resize(kept);
}

// Removes every record whose key an earlier record already has, keeping the order of the rest.
// A list without repeats is not touched.
template <typename T, typename Less>
std::uint64_t DropLaterDuplicates(std::vector<T>& records, Less less) {
    // Sorting positions leaves the records in place, so their order survives and only marked ones
    // go.
    const std::vector<std::uint32_t> sorted = SortedPositions(records, less);
    std::vector<bool> drop;
    std::uint64_t dropped = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // Stable order: the earliest record of an equal run comes first and stays.
        if (less(records[sorted[i - 1]], records[sorted[i]])) continue;
        // The flags are allocated at the first repeat, so the usual list without repeats costs no
        // flag vector.
        if (drop.empty()) drop.assign(records.size(), false);
        // In a run of equal keys at positions 2, 5 and 9, each is compared with its neighbour, so
        // 5 and 9 are marked and 2 stays.
        drop[sorted[i]] = true;
        ++dropped;
    }
    EraseMarked(records, drop);
    return dropped;
}

// The same for lists keyed by process key, through the compact key index.
template <typename T>
std::uint64_t DropLaterProcessDuplicates(std::vector<T>& records, const ProcessKeyIndex& index) {
    // `index` must have been built from `records` as they stand now, since its entries name
    // positions in them. After a removal those positions are stale.
    std::vector<bool> drop;
    std::uint64_t dropped = 0;
    for (std::size_t i = 1; i < index.Entries().size(); ++i) {
        if (!index.RepeatsPrevious(i)) continue;
        if (drop.empty()) drop.assign(records.size(), false);
        drop[index.Entries()[i].position] = true;
        ++dropped;
    }
    EraseMarked(records, drop);
    return dropped;
}

// Keeps status and value in step after a change: zero goes with 0.0 and valid with anything else.
// Other statuses stay as they are. The figure must hold a value.
void RestatusAfterChange(ObservedValue<double>& figure) {
    if (figure.status == ObservedValueStatus::valid && *figure.value == 0.0) {
        figure.status = ObservedValueStatus::zero;
    } else if (figure.status == ObservedValueStatus::zero && *figure.value != 0.0) {
        figure.status = ObservedValueStatus::valid;
    }
}

// Adds its counts to the caller's report through a reference, so the report must outlive this
// object.
class PercentRepair {
  public:
    explicit PercentRepair(CoherenceRepairReport& report) : report_(report) {}

    // Brings a figure into 0 to 100. A valid 104.2 becomes 100 and stays valid; a valid -0.3
    // becomes 0 and its status turns to zero. Each counts as one clamp, and a figure already in
    // range counts as none.
    void Clamp(ObservedValue<double>& figure) {
        if (!figure.value) return;
        // Tested before the range, since NaN fails both range comparisons and would be kept. The
        // value is removed rather than replaced, and this counts as an unavailable metric, not as
        // a clamp.
        if (!std::isfinite(*figure.value)) {
            figure.status = ObservedValueStatus::transientError;
            figure.value.reset();
            ++report_.unavailableMetrics;
            return;
        }
        if (!CarriesValue(figure.status)) return;
        if (*figure.value < 0.0) {
            figure.value = 0.0;
        } else if (*figure.value > 100.0) {
            figure.value = 100.0;
        } else {
            return;
        }
        RestatusAfterChange(figure);
        ++report_.clampedPercentages;
    }

    // Kernel time is part of the total, so a kernel share of 60 beside a total of 45 is lowered to
    // 45. If either figure is unusable, neither is changed.
    void KernelWithinTotal(ObservedValue<double>& kernel, const ObservedValue<double>& total) {
        if (!HasUsableFiniteValue(kernel) || !HasUsableFiniteValue(total) ||
            !(*kernel.value > *total.value))
            return;
        kernel.value = *total.value;
        RestatusAfterChange(kernel);
        ++report_.clampedPercentages;
    }

    void ProcessPercentages(ProcessSnapshot& process) {
        Clamp(process.cpuPercent);
        Clamp(process.gpuPercent);
        Clamp(process.npuPercent);
    }

  private:
    CoherenceRepairReport& report_;
};

void RepairPercentages(SystemSnapshot& s, CoherenceRepairReport& report) {
    PercentRepair repair(report);
    SystemRecord& system = s.system;
    repair.Clamp(system.cpuPercent);
    repair.Clamp(system.cpuKernelPercent);
    // Follows both clamps, so that the limit is itself within range. A kernel figure of 130 beside
    // a total of 80 goes to 100 and then to 80, and counts twice.
    repair.KernelWithinTotal(system.cpuKernelPercent, system.cpuPercent);
    repair.Clamp(system.memoryPressurePercent);
    repair.Clamp(system.batteryChargePercent);
    repair.Clamp(system.linuxMemoryPsiSomeAvg10Percent);
    for (LogicalProcessorSnapshot& processor : system.logicalProcessors) {
        repair.Clamp(processor.utilizationPercent);
        repair.Clamp(processor.kernelPercent);
        repair.KernelWithinTotal(processor.kernelPercent, processor.utilizationPercent);
    }
    for (ProcessSnapshot& process : s.processes) repair.ProcessPercentages(process);
    for (ExitedProcessSnapshot& process : s.recentlyExited) repair.ProcessPercentages(process);
    for (SessionSnapshot& session : s.sessions) repair.Clamp(session.cpuPercent);
    for (DeviceSnapshot& device : s.devices) {
        repair.Clamp(device.utilizationPercent);
        repair.Clamp(device.activityPercent);
        repair.Clamp(device.networkDetails.signalStrengthPercent);
        repair.Clamp(device.gpuDetails.videoEncodePercent);
        repair.Clamp(device.gpuDetails.videoDecodePercent);
    }
}

// Works in two passes: the first drops links to processes that are not live and notes each
// remaining parent as a position, the second cuts cycles using those positions. `live` must
// describe `processes` in its present order.
void RepairParents(std::vector<ProcessSnapshot>& processes, const ProcessKeyIndex& live,
                   CoherenceRepairReport& report) {
    constexpr std::uint32_t kNone = UINT32_MAX;
    // Removing unresolved links does not depend on the visiting order; list order reads the
    // records front to back.
    std::vector<std::uint32_t> parentOf(processes.size(), kNone);
    for (std::uint32_t position = 0; position < processes.size(); ++position) {
        auto& parent = processes[position].parent;
        if (!parent) continue;
        if (const auto found = live.Find(*parent)) {
            parentOf[position] = *found;
        } else {
            parent.reset();
            ++report.detachedParentLinks;
        }
    }

    // onPath marks records of the walk in progress, and done marks those whose chain is known to
    // end. Meeting the first means a cycle, meeting the second means that the rest needs no second
    // look.
    enum Mark : std::uint8_t { unvisited, onPath, done };
    std::vector<Mark> marks(processes.size(), unvisited);
    // Walks start in the order of the index, and that order decides which link of a cycle is cut.
    // For A to B to C to A, starting at A, it is C that loses its parent.
    for (const auto& entry : live.Entries()) {
        const std::uint32_t start = entry.position;
        if (marks[start] != unvisited) continue;
        std::uint32_t at = start;
        while (true) {
            marks[at] = onPath;
            const std::uint32_t next = parentOf[at];
            if (next == kNone || marks[next] == done) break;
            if (marks[next] == onPath) {
                // The link from `at` closed the cycle; cutting it keeps every other link.
                processes[at].parent.reset();
                parentOf[at] = kNone;
                ++report.detachedParentLinks;
                break;
            }
            at = next;
        }
        // Goes over the same path again to mark it done, stopping at its end or at a record
        // finished by an earlier walk. Each record is thus walked once, and the work grows with
        // the number of processes, not with the depth of the chains.
        for (at = start; at != kNone && marks[at] == onPath; at = parentOf[at]) marks[at] = done;
    }
}

void RepairSessionMembers(std::vector<SessionSnapshot>& sessions, const ProcessKeyIndex& live,
                          std::size_t processCount, CoherenceRepairReport& report) {
    // Process keys are unique by now, so a process position stands for its key: the set of
    // members seen so far is one flag per process.
    std::vector<bool> seen(processCount, false);
    // The flags are not reset between sessions, so a process listed by two sessions stays with the
    // first one in list order.
    for (SessionSnapshot& session : sessions) {
        auto& members = session.members;
        std::size_t kept = 0;
        for (std::size_t m = 0; m < members.size(); ++m) {
            const auto position = live.Find(members[m]);
            // Drops members that are not live and repeats alike: of members 7, 9, 7 with 9 not
            // live, only the first 7 stays and two are counted.
            if (!position || seen[*position]) continue;
            seen[*position] = true;
            if (kept != m) members[kept] = members[m];
            ++kept;
        }
        report.droppedSessionMembers += members.size() - kept;
        members.resize(kept);
    }
}

void RepairServiceLinks(SystemSnapshot& s, const ProcessKeyIndex& live,
                        CoherenceRepairReport& report) {
    const auto dangling = [&](const ServiceSnapshot& service) {
        return service.mainProcess && !live.Contains(*service.mainProcess);
    };
    const auto& services = *s.services;  // made non-null by the detach of step 3
    // Looks through the list read-only first and asks for a writable one only when some link must
    // be cut.
    if (std::none_of(services.begin(), services.end(), dangling)) return;
    for (ServiceSnapshot& service : DetachSharedServices(s)) {
        if (!dangling(service)) continue;
        service.mainProcess.reset();
        ++report.detachedServiceLinks;
    }
}

void RepairRecentlyExited(SystemSnapshot& s, const ProcessKeyIndex& live,
                          CoherenceRepairReport& report) {
    auto& exited = s.recentlyExited;
    // An exited entry must not be live again, needs an exit time no later than the sample, and
    // must last have been live in an earlier generation. In generation 12, a last live generation
    // of 11 passes, while 12 or 0 does not.
    const auto implausible = [&](const ExitedProcessSnapshot& e) {
        return live.Contains(e.key) || e.exitedAt == 0 || s.sampledAt < e.exitedAt ||
               e.lastLiveGeneration == 0 || e.lastLiveGeneration >= s.generation;
    };
    const auto firstRemoved = std::remove_if(exited.begin(), exited.end(), implausible);
    // The count is taken before the erase, while the removed tail still exists. The entries kept
    // stay in their order.
    report.droppedExitedEntries += static_cast<std::uint64_t>(exited.end() - firstRemoved);
    exited.erase(firstRemoved, exited.end());
}

}  // namespace

std::vector<ServiceSnapshot>& DetachSharedServices(SystemSnapshot& snapshot) {
    return DetachSharedList(snapshot.services);
}

// For callers with no use for the index, which is discarded on return.
CoherenceRepairReport RepairSnapshotCoherence(SystemSnapshot& s) {
    ProcessKeyIndex live;
    return RepairSnapshotCoherence(s, live);
}

// On return `live` matches the repaired process list, because the steps after its last rebuild
// change process fields but neither remove nor move records. What it held before is replaced.
CoherenceRepairReport RepairSnapshotCoherence(SystemSnapshot& s, ProcessKeyIndex& live) {
    CoherenceRepairReport report;

    // The index of step 1 serves as the live lookup later unless records were removed.
    live.Rebuild(s.processes);
    // Removing records shifts the positions behind them, so the index is rebuilt before anything
    // looks up through it.
    if (const std::uint64_t dropped = DropLaterProcessDuplicates(s.processes, live)) {
        report.droppedDuplicates += dropped;
        live.Rebuild(s.processes);
    }
    report.droppedDuplicates += DropLaterDuplicates(s.sessions, SessionKeyLess{});
    report.droppedDuplicates += DropLaterDuplicates(
        DetachSharedServices(s),
        [](const auto& a, const auto& b) { return ByteStringLess(a.key, b.key); });
    report.droppedDuplicates +=
        DropLaterDuplicates(DetachSharedList(s.startupItems), StartupItemKeyLess{});
    report.droppedDuplicates += DropLaterDuplicates(s.devices, DeviceKeyLess{});
    // Exited processes get a temporary index of their own; `live` must go on describing the
    // running ones.
    report.droppedDuplicates +=
        DropLaterProcessDuplicates(s.recentlyExited, ProcessKeyIndex(s.recentlyExited));

    auto& processors = s.system.logicalProcessors;
    // The list is taken as right and the count follows it. With an empty list there is nothing to
    // count, so the reported number stays.
    if (!processors.empty() && s.system.logicalProcessorCount != processors.size()) {
        s.system.logicalProcessorCount = static_cast<std::uint32_t>(processors.size());
        ++report.correctedProcessorCounts;
    }

    RepairPercentages(s, report);

    // From here on the links are checked, and each step relies on `live` holding every process key
    // exactly once.
    RepairParents(s.processes, live, report);
    RepairSessionMembers(s.sessions, live, s.processes.size(), report);
    RepairServiceLinks(s, live, report);
    RepairRecentlyExited(s, live, report);
    return report;
}

}  // namespace kavo::core
