/*
 * Checks one snapshot for internal consistency and returns the key of the first rule it breaks, or
 * an empty view when it breaks none. ValidateSnapshot drives the checks in a fixed order: snapshot
 * header, hardware telemetry, duplicate keys, then the system record, processes, exited processes,
 * sessions, inventories and devices. Member rules run through MemberChecks chains built on the
 * small predicates at the top, while links to processes are resolved through one shared
 * ProcessKeyIndex. The order matters, because later checks rely on a nonzero generation and on
 * unique process keys. Nothing in the snapshot is changed.
 */
#include "core/validation/snapshot_validation.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/byte_order.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/telemetry/telemetry_validation.h"
#include "core/validation/indexed_checks.h"
#include "core/validation/process_key_index.h"
#include "core/validation/sorted_positions.h"

// The key of a member check is its record prefix followed by the member path, spelled once so
// that key and member cannot drift apart.
#define KAVO_MEMBER(prefix, record, path) prefix #path, (record).path

namespace kavo::core {

namespace {

// A snapshot is made with four empty lists; a null one is read as empty rather than trusted.
template <typename T>
const std::vector<T>& ListOf(const SharedList<T>& list) {
    // Static storage keeps the returned reference valid after the call, so callers can loop over
    // the result directly. There is one such empty vector per element type.
    static const std::vector<T> kEmpty;
    return list ? *list : kEmpty;
}

// Holds when value and status agree and the figure does not come from a later generation than the
// snapshot. An older figure passes: in generation 7, provenance 3 or 7 holds and 8 fails.
template <typename T>
bool FigureHolds(const ObservedValue<T>& v, std::uint64_t generation) {
    // Must stay first: the zero test below dereferences the value, relying on this line having
    // refused a missing one and on CarriesValue accepting the zero status.
    if (v.value.has_value() != CarriesValue(v.status)) return false;
    // T{} is 0, false or the empty text; -0.0 compares equal to 0.
    if (v.status == ObservedValueStatus::zero && !(*v.value == T{})) return false;
    // The bound is inclusive because figures taken for this very snapshot carry its own
    // generation.
    return v.provenance.generation <= generation;
}

// Adds the refusal of NaN and both infinities to FigureHolds. A missing value still passes,
// provided its status says that nothing is carried.
bool FiniteHolds(const ObservedValue<double>& v, std::uint64_t generation) {
    return FigureHolds(v, generation) && (!v.value || std::isfinite(*v.value));
}

// Both ends belong to the range, so 0.0 and 100.0 pass while 100.1 and -0.1 fail. NaN has already
// been refused by FiniteHolds.
bool PercentHolds(const ObservedValue<double>& v, std::uint64_t generation) {
    return FiniteHolds(v, generation) && (!v.value || (*v.value >= 0.0 && *v.value <= 100.0));
}

// Ties the text to its status: valid needs a nonempty text, and a status without a value needs an
// empty one. Any other status that carries a value fails whatever the text is, so an empty text
// cannot be passed off as an observed one.
bool TextHolds(const ObservedText& t) {
    if (t.status == ObservedValueStatus::valid) return !t.text.empty();
    return !CarriesValue(t.status) && t.text.empty();
}

// Compares two figures where one is a share of the other. With either side unusable there is
// nothing to contradict, so the rule holds; otherwise 25 against 25 holds and 30 against 25 fails.
bool NotAbove(const ObservedValue<double>& part, const ObservedValue<double>& whole) {
    return !HasUsableFiniteValue(part) || !HasUsableFiniteValue(whole) ||
           *part.value <= *whole.value;
}

// Member checks in order; the first failure is kept and the rest are skipped.
class MemberChecks {
  public:
    // The generation is the upper bound for the provenance of the figures checked through this
    // object.
    explicit MemberChecks(std::uint64_t generation) : generation_(generation) {}

    // Accepts an observed value of any type that FigureHolds can compare with T{}. Use Finite or
    // Percent for doubles that need a range, since this check alone lets NaN through under a
    // status other than zero.
    template <typename T>
    MemberChecks& Figure(std::string_view key, const ObservedValue<T>& v) {
        if (issue_.empty() && !FigureHolds(v, generation_)) issue_ = key;
        return *this;
    }
    MemberChecks& Finite(std::string_view key, const ObservedValue<double>& v) {
        if (issue_.empty() && !FiniteHolds(v, generation_)) issue_ = key;
        return *this;
    }
    MemberChecks& Percent(std::string_view key, const ObservedValue<double>& v) {
        if (issue_.empty() && !PercentHolds(v, generation_)) issue_ = key;
        return *this;
    }
    // Takes no account of the generation, unlike the checks on observed values, because TextHolds
    // looks at status and text alone.
    MemberChecks& Text(std::string_view key, const ObservedText& t) {
        if (issue_.empty() && !TextHolds(t)) issue_ = key;
        return *this;
    }
    // Takes a rule that spans several members. The predicate is not called once an earlier check
    // has failed, so it may count on the checks before it in the chain having passed.
    template <typename Predicate>
    MemberChecks& Check(std::string_view key, Predicate holds) {
        if (issue_.empty() && !holds()) issue_ = key;
        return *this;
    }

    // Empty means that the checks so far have passed. The view refers to the characters of the key
    // it was given, so it may outlive this object as long as that key does; the keys used here are
    // string literals.
    std::string_view Issue() const { return issue_; }

  private:
    std::uint64_t generation_;
    // Doubles as the flag for a failure, which is why a key must never be empty: a failure under
    // an empty key would go unnoticed and later checks would carry on.
    std::string_view issue_;
};

// Checks the system-wide members first, then the list of logical processors. The order of the
// chain decides which key is reported when several members are wrong.
std::string_view CheckSystemRecord(const SystemRecord& s, std::uint64_t g) {
    MemberChecks c(g);
    // KAVO_MEMBER fills both arguments of a check: for cpuDetails.socketCount it yields the key
    // "system.cpuDetails.socketCount" and the member s.cpuDetails.socketCount. Renaming a member
    // therefore also changes the key that callers see.
    c.Percent(KAVO_MEMBER("system.", s, cpuPercent))
        .Percent(KAVO_MEMBER("system.", s, cpuKernelPercent))
        .Figure(KAVO_MEMBER("system.", s, lastBootReason))
        .Figure(KAVO_MEMBER("system.", s, fastStartupEnabled))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.currentFrequencyHz))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.baseFrequencyHz))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.physicalCoreCount))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.performanceCoreCount))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.efficiencyCoreCount))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.socketCount))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.virtualization))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.virtualMachine))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.l1CacheBytes))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.l2CacheBytes))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.l3CacheBytes))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.frequencyDriver))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.frequencyGovernor))
        .Figure(KAVO_MEMBER("system.", s, cpuDetails.powerPreference))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.committedBytes))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.commitLimitBytes))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.speedTransfersPerSecond))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.populatedSlotCount))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.totalSlotCount))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.formFactor))
        .Figure(KAVO_MEMBER("system.", s, memoryDetails.type))
        .Figure(KAVO_MEMBER("system.", s, physicalMemoryTotalBytes))
        .Figure(KAVO_MEMBER("system.", s, physicalMemoryInUseBytes))
        .Figure(KAVO_MEMBER("system.", s, physicalMemoryAvailableBytes))
        .Figure(KAVO_MEMBER("system.", s, applicationMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, wiredMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, compressedMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, cachedMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, memoryPressureLevel))
        .Percent(KAVO_MEMBER("system.", s, memoryPressurePercent))
        .Figure(KAVO_MEMBER("system.", s, swapUsedBytes))
        .Figure(KAVO_MEMBER("system.", s, swapTotalBytes))
        .Figure(KAVO_MEMBER("system.", s, pageIns))
        .Figure(KAVO_MEMBER("system.", s, pageOuts))
        .Figure(KAVO_MEMBER("system.", s, thermalState))
        .Figure(KAVO_MEMBER("system.", s, lowPowerModeEnabled))
        .Figure(KAVO_MEMBER("system.", s, powerSource))
        .Finite(KAVO_MEMBER("system.", s, systemPowerWatts))
        .Finite(KAVO_MEMBER("system.", s, cpuPowerWatts))
        .Finite(KAVO_MEMBER("system.", s, gpuPowerWatts))
        .Finite(KAVO_MEMBER("system.", s, anePowerWatts))
        .Finite(KAVO_MEMBER("system.", s, dramPowerWatts))
        .Finite(KAVO_MEMBER("system.", s, socPowerWatts))
        .Figure(KAVO_MEMBER("system.", s, systemPowerIsSocOnly))
        .Percent(KAVO_MEMBER("system.", s, batteryChargePercent))
        .Figure(KAVO_MEMBER("system.", s, batteryIsCharging))
        .Figure(KAVO_MEMBER("system.", s, batteryTimeRemainingSeconds))
        .Figure(KAVO_MEMBER("system.", s, batteryCycleCount))
        .Figure(KAVO_MEMBER("system.", s, batteryCondition))
        .Finite(KAVO_MEMBER("system.", s, networkReceiveBytesPerSecond))
        .Finite(KAVO_MEMBER("system.", s, networkSendBytesPerSecond))
        .Finite(KAVO_MEMBER("system.", s, linuxLoadAverageOne))
        .Finite(KAVO_MEMBER("system.", s, linuxLoadAverageFive))
        .Finite(KAVO_MEMBER("system.", s, linuxLoadAverageFifteen))
        .Figure(KAVO_MEMBER("system.", s, linuxRunnableTaskCount))
        .Figure(KAVO_MEMBER("system.", s, linuxTotalTaskCount))
        .Figure(KAVO_MEMBER("system.", s, linuxBufferMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, linuxSharedMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, linuxSlabMemoryBytes))
        .Figure(KAVO_MEMBER("system.", s, linuxDistribution))
        .Figure(KAVO_MEMBER("system.", s, linuxKernelRelease))
        .Figure(KAVO_MEMBER("system.", s, windowsProcessorQueueLength))
        .Finite(KAVO_MEMBER("system.", s, windowsHardFaultsPerSecond))
        .Percent(KAVO_MEMBER("system.", s, linuxMemoryPsiSomeAvg10Percent))
        .Figure(KAVO_MEMBER("system.", s, operatingSystemName))
        .Figure(KAVO_MEMBER("system.", s, operatingSystemVersion))
        .Figure(KAVO_MEMBER("system.", s, operatingSystemBuild))
        .Check("system.cpuKernelAboveTotal",
               [&] { return NotAbove(s.cpuKernelPercent, s.cpuPercent); });
    if (!c.Issue().empty()) return c.Issue();

    // An empty list is accepted whatever the count says, so a system may report how many
    // processors it has without details of them. Once records are present, the count must match: 8
    // with 6 records is a mismatch.
    const auto& processors = s.logicalProcessors;
    if (!processors.empty()) {
        if (s.logicalProcessorCount != processors.size()) {
            return "system.logicalProcessorCountMismatch";
        }
        // With duplicates the size could still equal the count, for example 8 records where one
        // processor appears twice and another is absent, so the size check alone is not enough.
        if (HasDuplicateKeys(processors, LogicalProcessorKeyLess{})) {
            return "system.logicalProcessors.duplicateKey";
        }
    }
    // The reported key names the member but not the processor, and the first failing processor in
    // list order ends the search.
    for (const LogicalProcessorSnapshot& p : processors) {
        // A fresh chain per processor uses the same generation bound as the system members.
        MemberChecks pc(g);
        pc.Percent("processor.utilizationPercent", p.utilizationPercent)
            .Percent("processor.kernelPercent", p.kernelPercent)
            .Check("system.logicalProcessors.kernelAboveTotal",
                   [&] { return NotAbove(p.kernelPercent, p.utilizationPercent); });
        if (!pc.Issue().empty()) return pc.Issue();
    }
    return {};
}

// An unknown architecture must come with a status that carries no value. A known one must be
// exactly valid, which is stricter than merely carrying a value.
bool ArchitectureHolds(const ProcessSnapshot& p) {
    if (p.architecture == ProcessArchitecture::unknown) return !CarriesValue(p.architectureStatus);
    return p.architectureStatus == ObservedValueStatus::valid;
}

// Serves both live and recently exited processes, so a check added here binds the two kinds of
// record alike. It looks at one record by itself; links to parents and uniqueness of keys are
// checked elsewhere.
std::string_view CheckProcessFields(const ProcessSnapshot& p, std::uint64_t g) {
    MemberChecks c(g);
    c.Text(KAVO_MEMBER("process.", p, executablePath))
        .Text(KAVO_MEMBER("process.", p, userName))
        .Check("process.architecture", [&] { return ArchitectureHolds(p); })
        .Percent(KAVO_MEMBER("process.", p, cpuPercent))
        .Figure(KAVO_MEMBER("process.", p, cpuTimeNs))
        .Figure(KAVO_MEMBER("process.", p, userCpuTimeNs))
        .Figure(KAVO_MEMBER("process.", p, kernelCpuTimeNs))
        .Figure(KAVO_MEMBER("process.", p, residentMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, peakResidentMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, privateMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, commitMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, pageFaultCount))
        .Figure(KAVO_MEMBER("process.", p, handleCount))
        .Figure(KAVO_MEMBER("process.", p, ioReadOperations))
        .Figure(KAVO_MEMBER("process.", p, ioWriteOperations))
        .Figure(KAVO_MEMBER("process.", p, ioOtherOperations))
        .Figure(KAVO_MEMBER("process.", p, ioReadBytes))
        .Figure(KAVO_MEMBER("process.", p, ioWriteBytes))
        .Figure(KAVO_MEMBER("process.", p, ioOtherBytes))
        .Finite(KAVO_MEMBER("process.", p, diskReadBytesPerSecond))
        .Finite(KAVO_MEMBER("process.", p, diskWriteBytesPerSecond))
        .Finite(KAVO_MEMBER("process.", p, networkBytesPerSecond))
        .Percent(KAVO_MEMBER("process.", p, gpuPercent))
        .Percent(KAVO_MEMBER("process.", p, npuPercent))
        .Figure(KAVO_MEMBER("process.", p, priority))
        .Figure(KAVO_MEMBER("process.", p, basePriority))
        .Figure(KAVO_MEMBER("process.", p, linuxVirtualMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, linuxSharedMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, linuxSwapMemoryBytes))
        .Figure(KAVO_MEMBER("process.", p, linuxFileDescriptorCount))
        .Figure(KAVO_MEMBER("process.", p, linuxNiceValue))
        .Figure(KAVO_MEMBER("process.", p, linuxCgroup));
    return c.Issue();
}

// Covers the keyed lists that are not process lists. Live and exited processes get their duplicate
// check from ProcessKeyIndex, logical processors from CheckSystemRecord and engines from
// CheckDevice.
std::string_view CheckListDuplicates(const SystemSnapshot& s) {
    if (HasDuplicateKeys(s.sessions, SessionKeyLess{})) return "sessions.duplicateKey";
    // The comparison looks at the key alone, so two services with the same key are duplicates even
    // if their other members differ. Going through ListOf makes a null list pass as an empty one.
    if (HasDuplicateKeys(ListOf(s.services),
                         [](const ServiceSnapshot& a, const ServiceSnapshot& b) {
                             return ByteStringLess(a.key, b.key);
                         })) {
        return "services.duplicateKey";
    }
    if (HasDuplicateKeys(ListOf(s.startupItems), StartupItemKeyLess{}))
        return "startupItems.duplicateKey";
    if (HasDuplicateKeys(ListOf(s.appHistory),
                         [](const AppHistorySnapshot& a, const AppHistorySnapshot& b) {
                             return ByteStringLess(a.key, b.key);
                         })) {
        return "appHistory.duplicateKey";
    }
    if (HasDuplicateKeys(ListOf(s.installedApps), InstalledAppKeyLess{})) {
        return "installedApps.duplicateKey";
    }
    if (HasDuplicateKeys(s.devices, DeviceKeyLess{})) return "devices.duplicateKey";
    // Provider records are identified by id rather than by a key member. An id that is empty is
    // left for ValidateSnapshot to refuse.
    if (HasDuplicateKeys(s.providerHealth,
                         [](const ProviderHealthRecord& a, const ProviderHealthRecord& b) {
                             return ByteStringLess(a.id, b.id);
                         })) {
        return "providerHealth.duplicateKey";
    }
    return {};
}

// Proves that the parent links form a forest: each link leads to a listed process and no chain
// returns to itself. The index must describe this same list, because the positions it returns are
// used directly as subscripts.
std::string_view CheckProcessParents(const std::vector<ProcessSnapshot>& processes,
                                     const ProcessKeyIndex& live) {
    constexpr std::uint32_t kNone = UINT32_MAX;
    // Whether any link is unresolved, or any cycle exists, does not depend on the order of the
    // visits, so the records are read in list order and the walks use the compact links only.
    std::vector<std::uint32_t> parentOf(processes.size(), kNone);
    // Turns keys into positions once. A process without a parent keeps kNone and is a root, which
    // is where a walk ends.
    for (std::uint32_t position = 0; position < processes.size(); ++position) {
        const auto& parent = processes[position].parent;
        if (!parent) continue;
        const auto found = live.Find(*parent);
        // A parent that has exited must already have been unlinked, since a link to a process
        // outside the list fails here.
        if (!found) return "processes.parentUnresolved";
        parentOf[position] = *found;
    }

    // Each process is walked at most twice: once onto the path, once to mark it done.
    enum Mark : std::uint8_t { unvisited, onPath, done };
    // The mark onPath belongs to the walk in progress and done to finished walks. Keeping them
    // apart is what distinguishes a cycle from two children that share an ancestor.
    std::vector<Mark> marks(processes.size(), unvisited);
    // With links 1 to 0 and 2 to 1, the walk from 0 ends at kNone, the walk from 1 stops at 0,
    // already done, and the walk from 2 stops at 1.
    for (std::uint32_t start = 0; start < processes.size(); ++start) {
        std::uint32_t at = start;
        while (at != kNone && marks[at] == unvisited) {
            marks[at] = onPath;
            at = parentOf[at];
        }
        // Earlier walks left their records done, so meeting onPath means this walk has come back
        // to its own trail. With 1 and 2 as each other's parents, the walk from 1 marks both and
        // returns to 1; a process that is its own parent is caught the same way.
        if (at != kNone && marks[at] == onPath) return "processes.parentCycle";
        // Retraces the same links from the start and stops at a root or at a record finished
        // earlier. Without this pass, a later walk reaching these records would report a cycle
        // that does not exist.
        for (at = start; at != kNone && marks[at] == onPath; at = parentOf[at]) marks[at] = done;
    }
    return {};
}

// Requires each exited entry to be absent from the live list and to have plausible times and
// generations, then applies the member checks for processes.
std::string_view CheckRecentlyExited(const SystemSnapshot& s, const ProcessKeyIndex& live) {
    // This temporary index is sorted by key, which brings equal keys next to each other wherever
    // they stood in the list.
    if (ProcessKeyIndex(s.recentlyExited).HasDuplicates()) return "recentlyExited.duplicateKey";
    for (const ExitedProcessSnapshot& e : s.recentlyExited) {
        // The key holds pid and startIdentity, so an exited process may share its pid with a live
        // one that has another start identity.
        if (live.Contains(e.key)) return "recentlyExited.stillLive";
        if (e.exitedAt == 0) return "recentlyExited.exitUnobserved";
        // An exit at exactly the sampling time is accepted.
        if (e.exitedAt > s.sampledAt) return "recentlyExited.exitInFuture";
        if (e.lastLiveGeneration == 0) return "recentlyExited.neverObservedLive";
        // Together with the check above, this confines the last live generation to 1 up to one
        // less than the current one: 1 to 4 in generation 5. A snapshot of generation 1 can
        // therefore hold no exited entries.
        if (e.lastLiveGeneration >= s.generation) return "recentlyExited.observedLiveNow";
        // The specific member key is replaced by one key for the whole record, which tells a
        // failure here from the same failure in a live process.
        if (!CheckProcessFields(e, s.generation).empty()) return "recentlyExited.processFields";
    }
    return {};
}

// Resolves the members of each session and makes sure that no process is counted twice, whether
// within one session or across two.
std::string_view CheckSessions(const SystemSnapshot& s, const ProcessKeyIndex& live) {
    // Process keys are unique by now, so a process position stands for its key.
    std::vector<bool> seen(s.processes.size(), false);
    bool repeated = false;
    for (const SessionSnapshot& session : s.sessions) {
        for (const ProcessKey& member : session.members) {
            // The position found both proves that the member is live and serves as the subscript
            // into seen, so one lookup answers both questions.
            const auto position = live.Find(member);
            if (!position) return "sessions.memberUnresolved";
            // Remembered instead of returned at once, so an unresolved member or a bad figure in a
            // later session is reported ahead of the repetition.
            repeated = repeated || seen[*position];
            seen[*position] = true;
        }
        // Runs after the member loop, so within one session an unresolved member is reported
        // before a bad figure.
        MemberChecks c(s.generation);
        c.Percent(KAVO_MEMBER("session.", session, cpuPercent))
            .Figure(KAVO_MEMBER("session.", session, memoryBytes))
            .Figure(KAVO_MEMBER("session.", session, linuxUserId))
            .Figure(KAVO_MEMBER("session.", session, linuxFullName))
            .Figure(KAVO_MEMBER("session.", session, linuxPrimaryGroup))
            .Figure(KAVO_MEMBER("session.", session, linuxHomeDirectory))
            .Figure(KAVO_MEMBER("session.", session, linuxLoginShell))
            .Figure(KAVO_MEMBER("session.", session, linuxAdministrator));
        if (!c.Issue().empty()) return c.Issue();
    }
    // Reported only once every session passed its own checks.
    if (repeated) return "sessions.memberRepeated";
    return {};
}

// Checks the records of the four shared lists in the order app history, installed apps, services,
// startup items. Their duplicate keys have already been refused by CheckListDuplicates.
std::string_view CheckInventories(const SystemSnapshot& s, const ProcessKeyIndex& live) {
    const std::uint64_t g = s.generation;
    for (const AppHistorySnapshot& app : ListOf(s.appHistory)) {
        MemberChecks c(g);
        c.Figure(KAVO_MEMBER("app.", app, foregroundCpuCycles))
            .Figure(KAVO_MEMBER("app.", app, backgroundCpuCycles))
            .Figure(KAVO_MEMBER("app.", app, networkBytesSent))
            .Figure(KAVO_MEMBER("app.", app, networkBytesReceived))
            .Figure(KAVO_MEMBER("app.", app, firstSeenWallClockNs))
            .Figure(KAVO_MEMBER("app.", app, lastSeenWallClockNs));
        if (!c.Issue().empty()) return c.Issue();
        const auto& first = app.firstSeenWallClockNs;
        const auto& last = app.lastSeenWallClockNs;
        // The order of the two times is judged only when both are present. Equal times pass, as
        // for an app seen once: first 100 and last 100 hold, first 100 and last 99 do not.
        if (CarriesValue(first.status) && first.value && CarriesValue(last.status) && last.value &&
            *last.value < *first.value) {
            return "appHistory.firstSeenAfterLastSeen";
        }
    }
    for (const InstalledAppSnapshot& app : ListOf(s.installedApps)) {
        MemberChecks c(g);
        c.Figure(KAVO_MEMBER("installedApp.", app, version))
            .Figure(KAVO_MEMBER("installedApp.", app, publisher))
            .Figure(KAVO_MEMBER("installedApp.", app, installedAtWallClockNs))
            .Figure(KAVO_MEMBER("installedApp.", app, installDate))
            .Figure(KAVO_MEMBER("installedApp.", app, sizeBytes))
            .Figure(KAVO_MEMBER("installedApp.", app, lastUsedWallClockNs))
            .Figure(KAVO_MEMBER("installedApp.", app, hasDesktopEntry));
        if (!c.Issue().empty()) return c.Issue();
    }
    for (const ServiceSnapshot& service : ListOf(s.services)) {
        // A service without a main process is fine; one that names a process must name a live one,
        // matched by pid and start identity together.
        if (service.mainProcess && !live.Contains(*service.mainProcess)) {
            return "services.processUnresolved";
        }
    }
    for (const StartupItemSnapshot& item : ListOf(s.startupItems)) {
        // The sole member of a startup item checked here, so it calls the predicate directly
        // instead of building a chain.
        if (!FigureHolds(item.runningNow, g)) return "startup.runningNow";
    }
    return {};
}

// Checks the members of one device and then its engines. The disk, network, GPU and NPU details
// are checked for every device regardless of its kind, so details that do not apply must still
// have a status that agrees with their missing value.
std::string_view CheckDevice(const DeviceSnapshot& d, std::uint64_t g) {
    MemberChecks c(g);
    // The choice of check sets the range: gpuDetails.fanSpeedPercent goes through Finite, so a
    // reading above 100 passes, whereas the encode and decode percentages must stay within 0 to
    // 100.
    c.Percent(KAVO_MEMBER("device.", d, utilizationPercent))
        .Percent(KAVO_MEMBER("device.", d, activityPercent))
        .Finite(KAVO_MEMBER("device.", d, readBytesPerSecond))
        .Finite(KAVO_MEMBER("device.", d, writeBytesPerSecond))
        .Figure(KAVO_MEMBER("device.", d, capacityBytes))
        .Figure(KAVO_MEMBER("device.", d, usedBytes))
        .Figure(KAVO_MEMBER("device.", d, dedicatedMemoryBytes))
        .Figure(KAVO_MEMBER("device.", d, sharedMemoryBytes))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.totalReadBytes))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.totalWrittenBytes))
        .Finite(KAVO_MEMBER("device.", d, diskDetails.averageResponseTimeMs))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.formattedCapacityBytes))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.systemDisk))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.type))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.linuxRotational))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.linuxLogicalBlockSizeBytes))
        .Figure(KAVO_MEMBER("device.", d, diskDetails.linuxScheduler))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.totalReceivedBytes))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.totalSentBytes))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.interfaceName))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.connectionType))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.hardwareAddress))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.ipv4Address))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.ipv6Address))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.defaultRoute))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.ssid))
        .Percent(KAVO_MEMBER("device.", d, networkDetails.signalStrengthPercent))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.frequencyHz))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.linkSpeedBitsPerSecond))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.linuxLinkSpeedBitsPerSecond))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.linuxMtuBytes))
        .Figure(KAVO_MEMBER("device.", d, networkDetails.linuxOperationalState))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.currentClockHz))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.maximumClockHz))
        .Finite(KAVO_MEMBER("device.", d, gpuDetails.powerDrawWatts))
        .Finite(KAVO_MEMBER("device.", d, gpuDetails.maximumPowerWatts))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.currentMemoryClockHz))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.maximumMemoryClockHz))
        .Percent(KAVO_MEMBER("device.", d, gpuDetails.videoEncodePercent))
        .Percent(KAVO_MEMBER("device.", d, gpuDetails.videoDecodePercent))
        .Finite(KAVO_MEMBER("device.", d, gpuDetails.temperatureCelsius))
        .Finite(KAVO_MEMBER("device.", d, gpuDetails.fanSpeedRpm))
        .Finite(KAVO_MEMBER("device.", d, gpuDetails.fanSpeedPercent))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.graphicsApi))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.openGlVersion))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.vulkanVersion))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.pciExpressLink))
        .Figure(KAVO_MEMBER("device.", d, gpuDetails.pciBusAddress))
        .Finite(KAVO_MEMBER("device.", d, npuDetails.powerDrawWatts))
        .Finite(KAVO_MEMBER("device.", d, npuDetails.intervalEnergyJoules))
        .Figure(KAVO_MEMBER("device.", d, npuDetails.activeResidencyAvailable));
    if (!c.Issue().empty()) return c.Issue();

    // Engine keys need to be unique within their device, not across devices, because the list
    // examined is that of one device.
    if (HasDuplicateKeys(d.engines, DeviceKeyTextLess{})) return "devices.engines.duplicateKey";
    for (const DeviceEngineRecord& engine : d.engines) {
        // An engine repeats the key of its device, and a copy that differs means the record was
        // attached to the wrong one.
        if (!(engine.device == d.key)) return "devices.engines.foreignDevice";
        if (!PercentHolds(engine.utilizationPercent, g)) return "engine.utilizationPercent";
    }
    return {};
}

}  // namespace

// Builds the index for callers that have none. The temporary lives until the call returns, which
// is long enough because the result does not refer to it.
std::string_view ValidateSnapshot(const SystemSnapshot& s) {
    return ValidateSnapshot(s, ProcessKeyIndex(s.processes));
}

// Runs the cheap header checks first and stops at the first failure. Callers that pass an index
// must not have changed process keys or their order since it was built.
std::string_view ValidateSnapshot(const SystemSnapshot& s, const ProcessKeyIndex& given) {
    if (s.schemaVersion != 1) return "snapshot.schemaVersion";
    // Generation 0 is refused before anything else uses it as the upper bound for provenance.
    if (s.generation == 0) return "snapshot.generation";

    // Telemetry is optional, and a null frame skips this block. A frame that is present must pass
    // its own validation and share both generation and sampling time with the snapshot, so figures
    // from two samples are not mixed.
    if (const HardwareTelemetryFrame* frame = s.hardwareTelemetry.get()) {
        if (auto key = ValidateHardwareTelemetry(*frame); !key.empty()) return key;
        if (frame->generation != s.generation) return "hardwareTelemetry.generationMismatch";
        if (frame->sampledAt != s.sampledAt) return "hardwareTelemetry.sampledAtMismatch";
    }

    // Stays empty when the given index fits, which avoids a second sort. The test compares lengths
    // alone, so it notices added or removed processes but not keys altered in place.
    std::optional<ProcessKeyIndex> own;
    if (given.Entries().size() != s.processes.size()) own.emplace(s.processes);
    const ProcessKeyIndex& live = own ? *own : given;
    // Must precede the checks below: Find returns the first of several equal keys, so with
    // duplicates a position would no longer stand for one process, as CheckSessions assumes.
    if (live.HasDuplicates()) return "processes.duplicateKey";
    if (auto key = CheckListDuplicates(s); !key.empty()) return key;

    for (const ProviderHealthRecord& record : s.providerHealth) {
        if (record.id.empty()) return "providerHealth.emptyId";
        // The current generation is allowed, since a provider may have succeeded in this very
        // sample; a value of 0 passes as well.
        if (record.lastSuccessGeneration > s.generation) return "providerHealth.successInFuture";
    }

    if (auto key = CheckSystemRecord(s.system, s.generation); !key.empty()) return key;
    // Links are verified for the whole list before the members of any single process, so an
    // unresolved parent is reported ahead of a bad figure.
    if (auto key = CheckProcessParents(s.processes, live); !key.empty()) return key;
    for (const ProcessSnapshot& process : s.processes) {
        if (auto key = CheckProcessFields(process, s.generation); !key.empty()) return key;
    }
    if (auto key = CheckRecentlyExited(s, live); !key.empty()) return key;
    if (auto key = CheckSessions(s, live); !key.empty()) return key;
    if (auto key = CheckInventories(s, live); !key.empty()) return key;
    // Devices come last and use no process index; their engines are checked along with them.
    for (const DeviceSnapshot& device : s.devices) {
        if (auto key = CheckDevice(device, s.generation); !key.empty()) return key;
    }
    return {};
}

}  // namespace kavo::core
