#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/validation/coherence_repair.h"

namespace kavo::core {

enum class SampleDropReason : std::uint8_t {
    none = 0,
    collectFailed = 1,       // the source returned no snapshot or threw
    incoherentSnapshot = 2,  // validation named an issue
};

// The eight repair counts in record order, for summing and wording them.
inline constexpr std::array<std::uint64_t CoherenceRepairReport::*, 8> kRepairCountMembers = {
    &CoherenceRepairReport::clampedPercentages,    &CoherenceRepairReport::unavailableMetrics,
    &CoherenceRepairReport::droppedDuplicates,     &CoherenceRepairReport::detachedParentLinks,
    &CoherenceRepairReport::droppedSessionMembers, &CoherenceRepairReport::detachedServiceLinks,
    &CoherenceRepairReport::droppedExitedEntries,  &CoherenceRepairReport::correctedProcessorCounts,
};

std::uint64_t RepairCountTotal(const CoherenceRepairReport& repairs);

// A copy of the sampling engine's counters, counted since the engine was made.
struct SamplingDiagnostics {
    std::uint64_t collectFailures = 0;
    std::uint64_t incoherentSnapshots = 0;
    std::uint64_t cadenceOverruns = 0;
    std::uint64_t consecutiveDrops = 0;  // since the last snapshot that passed validation
    SampleDropReason lastDropReason = SampleDropReason::none;
    std::uint64_t repairedSamples = 0;
    CoherenceRepairReport repairTotals{};
    std::string_view lastFailureKey;  // a static issue key; kept after later successes
};

// Adds the "sampling-engine" provider-health record unless the snapshot already has one.
void AppendSamplingHealthRecord(SystemSnapshot& snapshot, const SamplingDiagnostics& diagnostics,
                                const CoherenceRepairReport& repairs);

std::string FormatSamplingHealthSummary(const SamplingDiagnostics& diagnostics,
                                        const CoherenceRepairReport& repairs);

// Appends ", <count> <word>" (without the comma for the first phrase of a group); nothing for 0.
void AppendCountPhrase(std::string& text, std::uint64_t count, std::string_view singular,
                       std::string_view plural, bool& firstInGroup);

}  // namespace kavo::core
