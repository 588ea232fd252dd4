/*
 * Fills the system record for one sampling pass and keeps the firmware's memory table at hand
 * between passes. CollectSystemRecord runs the processor, memory, operating system and power steps
 * in turn, with caches in the caller's state carrying slow-changing facts from pass to pass. The
 * SMBIOS probe is obtained separately through RefreshSmbiosMemoryProbe and handed in, and
 * SmbiosCapabilityRow turns its outcome into a status row for the user.
 */
#include "providers/system_record_stage.h"

#include <chrono>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "providers/cpu/cpu_metadata.h"
#include "providers/memory/memory_info.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// The steady clock does not jump when the wall clock is set, so cache ages measured with it stay
// correct.
std::int64_t SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Distinct (package, core) pairs among the performance and the efficiency processors; both
// counts or neither, since one alone would misdescribe the machine.
void StoreCoreCounts(core::SystemRecord& record, const ProcCpuInfo& identity,
                     const core::ValueProvenance& provenance) {
    using CorePair = std::pair<std::string, std::string>;
    // Sets count hardware threads of one core once: two performance processors that share a
    // (package, core) pair add one core.
    std::set<CorePair> performance;
    std::set<CorePair> efficiency;
    bool complete = true;
    for (const auto& processor : record.logicalProcessors) {
        const bool fast = processor.processorClass == core::LogicalProcessorClass::performance;
        const bool frugal = processor.processorClass == core::LogicalProcessorClass::efficiency;
        // Processors of neither class are left out and do not make the counts incomplete.
        if (!fast && !frugal) continue;
        auto pair = identity.coreOfProcessor.find(processor.number);
        if (pair == identity.coreOfProcessor.end()) {
            // One classified processor without a known core would make a count too low, so the
            // whole result is given up.
            complete = false;
            break;
        }
        (fast ? performance : efficiency).insert(pair->second);
    }
    core::CpuDetails& details = record.cpuDetails;
    // Both sets must have members: on a machine with a single class of core the split does not
    // apply, and both figures become unsupported.
    if (complete && !performance.empty() && !efficiency.empty()) {
        details.performanceCoreCount =
            MakeObservedInteger<std::uint64_t>(provenance, performance.size());
        details.efficiencyCoreCount =
            MakeObservedInteger<std::uint64_t>(provenance, efficiency.size());
    } else {
        details.performanceCoreCount =
            MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
        details.efficiencyCoreCount =
            MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
    }
}

// Overwrites the figures explicitly, so a record used before does not carry old values along and a
// reader can tell unsupported from not yet sampled.
void MarkPowerFiguresUnsupported(core::SystemRecord& record,
                                 const core::ValueProvenance& provenance) {
    constexpr auto kUnsupported = ObservedValueStatus::unsupported;
    record.thermalState = MakeUnavailableValue<std::string>(kUnsupported, provenance);
    record.lowPowerModeEnabled = MakeUnavailableValue<bool>(kUnsupported, provenance);
    record.powerSource = MakeUnavailableValue<std::string>(kUnsupported, provenance);
    record.systemPowerWatts = MakeUnavailableValue<double>(kUnsupported, provenance);
    record.systemPowerIsSocOnly = MakeUnavailableValue<bool>(kUnsupported, provenance);
    record.batteryChargePercent = MakeUnavailableValue<double>(kUnsupported, provenance);
    record.batteryIsCharging = MakeUnavailableValue<bool>(kUnsupported, provenance);
    record.batteryTimeRemainingSeconds =
        MakeUnavailableValue<std::uint64_t>(kUnsupported, provenance);
    record.batteryCycleCount = MakeUnavailableValue<std::uint64_t>(kUnsupported, provenance);
    record.batteryCondition = MakeUnavailableValue<std::string>(kUnsupported, provenance);
}

}  // namespace

// No step returns early, so a failed read in one part still leaves the others filled. The result
// reports the outcome of the processor times and the memory read; other parts show theirs in the
// record.
SystemRecordStageResult CollectSystemRecord(SystemRecordStageState& state,
                                            core::SystemRecord& record,
                                            const core::SampleRequest& request,
                                            std::uint64_t sampledAt,
                                            const SmbiosMemoryProbe& smbiosProbe) {
    const SystemRecordSources& sources = state.sources;
    SystemRecordStageResult result;

    // Must run first: the processor numbers it returns drive the frequency, identity and metadata
    // steps below.
    const ProcessorTimesOutcome times = CollectProcessorTimes(
        state.cpuTimes, record, MakeSampleProvenance("linux.cpu", request, sampledAt),
        sources.procRoot, sources.sysRoot);
    result.processorTimesRead = times.read;
    result.processorTimesError = times.error;

    const std::filesystem::path cpuDirectory = sources.sysRoot / "devices/system/cpu";
    // Read on each pass, unlike the identity below, because current frequencies change constantly.
    const CurrentFrequencySum frequencies =
        ReadCpuCurrentFrequencies(times.processorNumbers, cpuDirectory, state.currentFrequencyFiles,
                                  &state.currentFrequencyKhzByProcessor);

    // The clock can be supplied through the sources, which lets a test control when the identity
    // cache falls due.
    const std::int64_t now = sources.steadyNowNs != nullptr ? sources.steadyNowNs() : SteadyNowNs();
    if (CpuIdentityDue(state.cpuIdentityCache, times.processorNumbers, now)) {
        // The old cache is passed in while its replacement is built, and is overwritten once the
        // call has returned.
        state.cpuIdentityCache = ReadCpuIdentity(times.processorNumbers, cpuDirectory,
                                                 sources.procRoot, state.cpuIdentityCache, now);
    }
    // Copied on each pass, whether or not the cache was renewed, so the two always agree.
    state.packageOfProcessor = state.cpuIdentityCache.packageOfProcessor;

    // Assigns the details as a whole, so StoreCoreCounts must come afterwards or its two counts
    // would be lost.
    record.cpuDetails =
        CollectCpuMetadata(request, sampledAt, state.cpuIdentityCache, frequencies, cpuDirectory);
    StoreCoreCounts(record, state.cpuIdentityCache,
                    MakeSampleProvenance("linux.cpu.metadata", request, sampledAt));

    result.memoryRead =
        CollectMemoryInfo(record, request, sampledAt, result.memoryError,
                          MemorySources{sources.procRoot, sources.sysRoot}, state.memory);

    // The probe is not read here; the caller provides it, so the pass does not depend on when the
    // table was last read.
    StoreSystemProbeValues(record, smbiosProbe,
                           MakeSampleProvenance("linux.memory.smbios", request, sampledAt));

    CollectOsRelease(
        record, request, sampledAt, state.osFacts,
        OsFactsSources{sources.osReleasePath, sources.procRoot, sources.kernelRelease});

    MarkPowerFiguresUnsupported(
        record, MakeSampleProvenance("linux.system.unsupported", request, sampledAt));
    return result;
}

// Returns a reference into `cache`: it must not outlive the cache, and its contents may change at
// the next refresh.
const SmbiosMemoryProbe& RefreshSmbiosMemoryProbe(SmbiosProbeCache& cache, std::int64_t passStart,
                                                  const std::filesystem::path& sysRoot) {
    // A table read successfully is kept for good, as firmware tables do not normally change while
    // the system runs. Any other outcome is tried again once the delay has passed.
    const bool due =
        !cache.probe || (cache.probe->status != kSmbiosProbeRead && passStart >= cache.retryAt);
    if (due) {
        cache.probe = ReadSmbiosMemoryProbe(sysRoot / "firmware/dmi/tables/DMI");
        // Adding the delay near the top of the range would overflow a signed integer, which is
        // undefined, so the retry time stops at the maximum instead.
        cache.retryAt = passStart > std::numeric_limits<std::int64_t>::max() - kSmbiosRetryDelayNs
                            ? std::numeric_limits<std::int64_t>::max()
                            : passStart + kSmbiosRetryDelayNs;
    }
    return *cache.probe;
}

// Chooses the row from the probe's status alone, except after a successful read, where the slot
// count decides as well.
core::CollectorStatus SmbiosCapabilityRow(const SmbiosMemoryProbe& probe) {
    using core::CapabilityStatus;
    using core::FailureClass;
    constexpr const char* kImpact =
        "Memory speed, slots, form factor and type on the Memory tile and in System Information";
    core::CollectorStatus row;
    row.impact = kImpact;
    switch (probe.status) {
        case kSmbiosProbeRead:
            // A table that was read but lists no slots is reported as unsupported, since there is
            // nothing to show although no error occurred.
            if (probe.summary.totalSlotCount != 0) {
                row.status = CapabilityStatus::supported;
                row.failureClass = FailureClass::unclassified;
                row.source = "SMBIOS memory devices (type 17) from /sys/firmware/dmi/tables/DMI";
                // The impact text names what the user is missing, so it is cleared when nothing
                // is.
                row.impact.clear();
            } else {
                row.status = CapabilityStatus::unsupported;
                row.failureClass = FailureClass::notOffered;
                row.source =
                    "the SMBIOS table at /sys/firmware/dmi/tables/DMI lists no memory device";
            }
            break;
        case kSmbiosProbeAccessDenied:
            row.status = CapabilityStatus::accessDenied;
            row.failureClass = FailureClass::accessRestricted;
            row.source =
                "the SMBIOS table (/sys/firmware/dmi/tables/DMI) is readable by root alone, since "
                "it also carries the machine's serial numbers, and KAVO does not elevate to read "
                "it";
            row.detail = "https://www.dmtf.org/standards/smbios";
            break;
        case kSmbiosProbeNoTable:
            row.status = CapabilityStatus::unsupported;
            row.failureClass = FailureClass::notOffered;
            row.source =
                "no SMBIOS table under /sys/firmware/dmi/tables; this machine's firmware "
                "publishes none";
            break;
        // Also takes in statuses without a case of their own, so an unexpected value shows as a
        // fault and not as an empty row.
        default:
            row.status = CapabilityStatus::degraded;
            row.failureClass = FailureClass::fault;
            // The probe's error number is an errno value, which the generic category turns into
            // readable text.
            row.source = "reading /sys/firmware/dmi/tables/DMI failed: " +
                         std::generic_category().message(probe.errorNumber);
            break;
    }
    return row;
}

}  // namespace kavo::providers
