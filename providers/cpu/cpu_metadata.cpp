/*
 * Builds the CPU details of one sample from three sources: identity facts handed in by the caller,
 * the summed clocks of this sample, and two cpufreq policy texts read during the call. Each input
 * that may be absent becomes either an observed value or an unavailable one with a status, so a
 * gap in one field leaves the others untouched. The fields don't depend on each other and this
 * code keeps nothing between calls.
 */
#include "providers/cpu/cpu_metadata.h"

#include <limits>
#include <optional>
#include <string>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;


// The limit is tested before multiplying, so the product cannot wrap: 3,600,000 kHz becomes
// 3,600,000,000 Hz, and an input above kSaturated / 1000 yields kSaturated.
std::uint64_t KilohertzToHertz(std::uint64_t khz) {
    return khz > kSaturated / 1000 ? kSaturated : khz * 1000;
}

// Only an absent count is unsupported; a count of 0 that is present goes through as an observed 0.
core::ObservedValue<std::uint64_t> OptionalCount(const std::optional<std::uint64_t>& count,
                                                 const core::ValueProvenance& provenance) {
    if (!count)
        return MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
    return MakeObservedInteger(provenance, *count);
}

core::ObservedValue<std::string> TextOrUnsupported(std::string text,
                                                   const core::ValueProvenance& provenance) {
    if (text.empty())
        return MakeUnavailableValue<std::string>(ObservedValueStatus::unsupported, provenance);
    return MakeObservedText(std::move(text), provenance);
}

}  // namespace

core::CpuDetails CollectCpuMetadata(const core::SampleRequest& request, std::uint64_t sampledAt,
                                    const ProcCpuInfo& identity,
                                    const CurrentFrequencySum& frequencies,
                                    const std::filesystem::path& cpuDirectory) {
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.cpu.metadata", request, sampledAt);
    core::CpuDetails details;

    // The count test also guards the division. With a sum of 7,000,001 kHz over 2 clocks, integer
    // division gives 3,500,000 kHz, stored as 3,500,000,000 Hz.
    if (frequencies.count > 0) {
        details.currentFrequencyHz = MakeObservedInteger(
            provenance, KilohertzToHertz(frequencies.sumKhz / frequencies.count));
    } else if (identity.reportedAverageHz) {
        // This fallback is already in hertz and carries its own provenance name, so a reader can
        // tell it from the averaged clocks.
        details.currentFrequencyHz = MakeObservedInteger(
            MakeSampleProvenance("linux.cpu.procfs.nominal", request, sampledAt),
            *identity.reportedAverageHz);
    } else {
        details.currentFrequencyHz =
            MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
    }

    details.baseFrequencyHz =
        identity.baseFrequencyKhz
            ? MakeObservedInteger(provenance, KilohertzToHertz(*identity.baseFrequencyKhz))
            : MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
    details.physicalCoreCount = OptionalCount(identity.physicalCoreCount, provenance);
    details.socketCount = OptionalCount(identity.socketCount, provenance);
    details.l1CacheBytes = OptionalCount(identity.l1CacheBytes, provenance);
    details.l2CacheBytes = OptionalCount(identity.l2CacheBytes, provenance);
    details.l3CacheBytes = OptionalCount(identity.l3CacheBytes, provenance);

    // The policy texts follow the user's power profile, so they are read every time.
    const auto cpufreq0 = cpuDirectory / "cpu0/cpufreq";
    details.modelName = TextOrUnsupported(identity.modelName, provenance);
    details.frequencyDriver = TextOrUnsupported(identity.frequencyDriver, provenance);
    // Only the policy of cpu0 is read, and its texts stand for the whole machine.
    details.frequencyGovernor =
        TextOrUnsupported(ReadTrimmedTextFile(cpufreq0 / "scaling_governor"), provenance);
    details.powerPreference = TextOrUnsupported(
        ReadTrimmedTextFile(cpufreq0 / "energy_performance_preference"), provenance);

    // Both virtualization fields use notYetAvailable when absent, not unsupported as above, so an
    // open answer stays distinct from a figure the machine lacks.
    details.virtualization =
        identity.virtualization
            ? MakeObservedText(std::string(*identity.virtualization), provenance)
            : MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance);
    details.virtualMachine =
        identity.virtualMachine
            ? core::MakeObservedFlag(*identity.virtualMachine, provenance)
            : MakeUnavailableValue<bool>(ObservedValueStatus::notYetAvailable, provenance);
    return details;
}

}  // namespace kavo::providers
