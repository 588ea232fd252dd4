#include "core/validation/coherence_repair.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/model/byte_order.h"
#include "core/model/system_snapshot.h"
#include "core/validation/sorted_positions.h"

namespace kavo::core {

namespace {

bool CarriesValue(ObservedValueStatus status) {
    return status == ObservedValueStatus::valid || status == ObservedValueStatus::zero ||
           status == ObservedValueStatus::stale;
}

bool Usable(const ObservedValue<double>& v) {
    return CarriesValue(v.status) && v.value.has_value() && std::isfinite(*v.value);
}

// Removes every record whose key an earlier record already has, keeping the order of the rest.
// A list without repeats is not touched.
template <typename T, typename Less>
std::uint64_t DropLaterDuplicates(std::vector<T>& records, Less less) {
    const std::vector<std::uint32_t> sorted = SortedPositions(records, less);
    std::vector<bool> drop;
    std::uint64_t dropped = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // Stable order: the earliest record of an equal run comes first and stays.
        if (less(records[sorted[i - 1]], records[sorted[i]])) continue;
        if (drop.empty()) drop.assign(records.size(), false);
        drop[sorted[i]] = true;
        ++dropped;
    }
    if (dropped == 0) return 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (drop[i]) continue;
        if (kept != i) records[kept] = std::move(records[i]);
        ++kept;
    }
    records.resize(kept);
    return dropped;
}

void RestatusAfterChange(ObservedValue<double>& figure) {
    if (figure.status == ObservedValueStatus::valid && *figure.value == 0.0) {
        figure.status = ObservedValueStatus::zero;
    } else if (figure.status == ObservedValueStatus::zero && *figure.value != 0.0) {
        figure.status = ObservedValueStatus::valid;
    }
}

class PercentRepair {
  public:
    explicit PercentRepair(CoherenceRepairReport& report) : report_(report) {}

    void Clamp(ObservedValue<double>& figure) {
        if (!figure.value) return;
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

    void KernelWithinTotal(ObservedValue<double>& kernel, const ObservedValue<double>& total) {
        if (!Usable(kernel) || !Usable(total) || !(*kernel.value > *total.value)) return;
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

void RepairParents(std::vector<ProcessSnapshot>& processes, const LiveProcessIndex& live,
                   CoherenceRepairReport& report) {
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::uint32_t> parentOf(processes.size(), kNone);
    for (const std::uint32_t position : live.Order()) {
        auto& parent = processes[position].parent;
        if (!parent) continue;
        if (const auto found = live.Find(*parent)) {
            parentOf[position] = *found;
        } else {
            parent.reset();
            ++report.detachedParentLinks;
        }
    }

    enum Mark : std::uint8_t { unvisited, onPath, done };
    std::vector<Mark> marks(processes.size(), unvisited);
    for (const std::uint32_t start : live.Order()) {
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
        for (at = start; at != kNone && marks[at] == onPath; at = parentOf[at]) marks[at] = done;
    }
}

void RepairSessionMembers(std::vector<SessionSnapshot>& sessions, const LiveProcessIndex& live,
                          CoherenceRepairReport& report) {
    // Every live membership in session-then-member order; sorting them stably by key puts the
    // first occurrence of each key in front of its repeats.
    struct Membership {
        const ProcessKey* key;
        std::uint32_t session;
        std::uint32_t member;
    };
    std::vector<Membership> memberships;
    std::vector<std::vector<bool>> drop(sessions.size());
    bool anyDropped = false;
    for (std::uint32_t s = 0; s < sessions.size(); ++s) {
        const auto& members = sessions[s].members;
        for (std::uint32_t m = 0; m < members.size(); ++m) {
            if (live.IsLive(members[m])) {
                memberships.push_back({&members[m], s, m});
                continue;
            }
            if (drop[s].empty()) drop[s].assign(members.size(), false);
            drop[s][m] = true;
            anyDropped = true;
        }
    }
    std::stable_sort(memberships.begin(), memberships.end(),
                     [](const Membership& a, const Membership& b) { return *a.key < *b.key; });
    for (std::size_t i = 1; i < memberships.size(); ++i) {
        if (!(*memberships[i - 1].key == *memberships[i].key)) continue;
        auto& flags = drop[memberships[i].session];
        if (flags.empty()) flags.assign(sessions[memberships[i].session].members.size(), false);
        flags[memberships[i].member] = true;
        anyDropped = true;
    }
    if (!anyDropped) return;

    for (std::size_t s = 0; s < sessions.size(); ++s) {
        if (drop[s].empty()) continue;
        auto& members = sessions[s].members;
        std::size_t kept = 0;
        for (std::size_t m = 0; m < members.size(); ++m) {
            if (drop[s][m]) continue;
            members[kept++] = members[m];
        }
        report.droppedSessionMembers += members.size() - kept;
        members.resize(kept);
    }
}

void RepairServiceLinks(SystemSnapshot& s, const LiveProcessIndex& live,
                        CoherenceRepairReport& report) {
    const auto dangling = [&](const ServiceSnapshot& service) {
        return service.mainProcess && !live.IsLive(*service.mainProcess);
    };
    if (std::none_of(s.services->begin(), s.services->end(), dangling)) return;
    for (ServiceSnapshot& service : DetachSharedServices(s)) {
        if (!dangling(service)) continue;
        service.mainProcess.reset();
        ++report.detachedServiceLinks;
    }
}

void RepairRecentlyExited(SystemSnapshot& s, const LiveProcessIndex& live,
                          CoherenceRepairReport& report) {
    auto& exited = s.recentlyExited;
    const auto implausible = [&](const ExitedProcessSnapshot& e) {
        return live.IsLive(e.key) || e.exitedAt == 0 || s.sampledAt < e.exitedAt ||
               e.lastLiveGeneration == 0 || e.lastLiveGeneration >= s.generation;
    };
    const auto firstRemoved = std::remove_if(exited.begin(), exited.end(), implausible);
    report.droppedExitedEntries += static_cast<std::uint64_t>(exited.end() - firstRemoved);
    exited.erase(firstRemoved, exited.end());
}

}  // namespace

std::vector<ServiceSnapshot>& DetachSharedServices(SystemSnapshot& snapshot) {
    return DetachSharedList(snapshot.services);
}

CoherenceRepairReport RepairSnapshotCoherence(SystemSnapshot& s) {
    CoherenceRepairReport report;

    report.droppedDuplicates += DropLaterDuplicates(
        s.processes,
        [](const ProcessSnapshot& a, const ProcessSnapshot& b) { return a.key < b.key; });
    report.droppedDuplicates += DropLaterDuplicates(s.sessions, SessionKeyLess{});
    report.droppedDuplicates += DropLaterDuplicates(
        DetachSharedServices(s),
        [](const auto& a, const auto& b) { return ByteStringLess(a.key, b.key); });
    report.droppedDuplicates +=
        DropLaterDuplicates(DetachSharedList(s.startupItems), StartupItemKeyLess{});
    report.droppedDuplicates += DropLaterDuplicates(s.devices, DeviceKeyLess{});
    report.droppedDuplicates += DropLaterDuplicates(
        s.recentlyExited, [](const ExitedProcessSnapshot& a, const ExitedProcessSnapshot& b) {
            return a.key < b.key;
        });

    auto& processors = s.system.logicalProcessors;
    if (!processors.empty() && s.system.logicalProcessorCount != processors.size()) {
        s.system.logicalProcessorCount = static_cast<std::uint32_t>(processors.size());
        ++report.correctedProcessorCounts;
    }

    RepairPercentages(s, report);

    const LiveProcessIndex live(s.processes);
    RepairParents(s.processes, live, report);
    RepairSessionMembers(s.sessions, live, report);
    RepairServiceLinks(s, live, report);
    RepairRecentlyExited(s, live, report);
    return report;
}

}  // namespace kavo::core
