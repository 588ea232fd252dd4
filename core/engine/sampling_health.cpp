/*
 * Turns the engine's own counters into a provider health record inside the snapshot, with a
 * one-line English summary. The record's status depends on this sample's repairs and the streak of
 * drops just before it, while the summary also gives the running totals. Repair counters are
 * reached through a shared list of member pointers, so adding them up and wording them follow the
 * same order.
 */
#include "core/engine/sampling_health.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kavo::core {
namespace {

constexpr std::string_view kEngineProviderId = "sampling-engine";

// The table's size is tied to the counter list: a surplus row does not compile, but a missing one
// leaves empty words in the summary.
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

// Adds no space of its own, so the words passed in must begin with one.
void AppendCount(std::string& text, std::uint64_t count, std::string_view singular,
                 std::string_view plural) {
    text += std::to_string(count);
    text += count == 1 ? singular : plural;
}

}  // namespace

std::uint64_t RepairCountTotal(const CoherenceRepairReport& repairs) {
    std::uint64_t total = 0;
    for (const auto member : kRepairCountMembers) total += repairs.*member;
    return total;
}

// Writes one item of a comma-separated group and skips zero counts. The caller shares firstInGroup
// between the calls of a group: counts of 2, 0 and 1 for the first three repairs give "2
// percentages clamped, 1 duplicate row dropped".
void AppendCountPhrase(std::string& text, std::uint64_t count, std::string_view singular,
                       std::string_view plural, bool& firstInGroup) {
    if (count == 0) return;
    if (!firstInGroup) text += ", ";
    firstInGroup = false;
    text += std::to_string(count);
    text += ' ';
    text += count == 1 ? singular : plural;
}

// With 2 collect failures, 1 incoherent snapshot whose key is "k", and all else zero, the result
// is "3 samples dropped (2 collect failures, 1 incoherent snapshot, failing k); no samples
// repaired."
std::string FormatSamplingHealthSummary(const SamplingDiagnostics& diagnostics,
                                        const CoherenceRepairReport& repairs) {
    const std::uint64_t dropped = diagnostics.collectFailures + diagnostics.incoherentSnapshots;
    const std::uint64_t overruns = diagnostics.cadenceOverruns;
    const std::uint64_t repaired = diagnostics.repairedSamples;
    // This sample's repairs need no test here, because the engine raises repairedSamples before it
    // asks for the summary.
    if (dropped == 0 && overruns == 0 && repaired == 0) return "No samples dropped or repaired.";

    std::string text;
    if (dropped != 0) {
        AppendCount(text, dropped, " sample dropped (", " samples dropped (");
        bool first = true;
        AppendCountPhrase(text, diagnostics.collectFailures, "collect failure", "collect failures",
                          first);
        AppendCountPhrase(text, diagnostics.incoherentSnapshots, "incoherent snapshot",
                          "incoherent snapshots", first);
        // The key belongs to coherence failures, so it is named only when at least one was
        // counted.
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
        // These are totals since the engine was created; the repairs of this sample alone follow
        // further down.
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
    // Old totals do not degrade the status: after one sample without repairs or drops before it,
    // the record is healthy again, though its summary still lists the earlier trouble.
    const bool degraded = RepairCountTotal(repairs) > 0 || diagnostics.consecutiveDrops != 0;
    ProviderHealthRecord record;
    record.id = kEngineProviderId;
    record.status = degraded ? ProviderHealthStatus::degraded : ProviderHealthStatus::healthy;
    record.lastSuccessGeneration = snapshot.generation;
    record.lastSuccessSampledAt = snapshot.sampledAt;
    // The streak is counted in 64 bits and the field has 32, so it is capped: 4294967296 is stored
    // as 4294967295, where a plain cast would give 0.
    record.consecutiveFailures = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        diagnostics.consecutiveDrops, std::numeric_limits<std::uint32_t>::max()));
    // Unlike the streak above, this sum does not fall back when a sample passes.
    record.failureCount = diagnostics.collectFailures + diagnostics.incoherentSnapshots;
    record.summary = FormatSamplingHealthSummary(diagnostics, repairs);
    record.failureClass = degraded ? FailureClass::fault : FailureClass::unclassified;
    if (degraded) record.impact = "Every page, for the samples that were dropped or repaired";
    snapshot.providerHealth.push_back(std::move(record));
}

}  // namespace kavo::core
