/*
 * Verifies how CollectCpuMetadata turns a cached identity, a sum of current clocks and the policy
 * files of the cpu directory into observed values, each with a status and a provenance. The main
 * concern is the status: a known zero, an unsupported fact and a fact not read yet must stay
 * distinguishable. Helpers supply a fixed request and a filled identity, which the tests then
 * alter or replace with an empty one.
 */
#include "providers/cpu/cpu_metadata.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using test_support::FixturePath;
using test_support::ScratchDir;

core::SampleRequest Request() {
    core::SampleRequest request;
    // Sequence, cadence and elapsed time all differ, so a provenance field filled from the wrong
    // one is noticed.
    request.sequence = 7;
    request.cadence = 1000000000;
    request.elapsed = 990000000;
    return request;
}

ProcCpuInfo FullIdentity() {
    ProcCpuInfo identity;
    identity.valid = true;
    identity.modelName = "Example CPU";
    identity.frequencyDriver = "acpi-cpufreq";
    identity.baseFrequencyKhz = 2000000;
    identity.reportedAverageHz = 1999000000;
    identity.physicalCoreCount = 4;
    identity.socketCount = 1;
    identity.l1CacheBytes = 262144;
    // A known size of zero, while the level 3 size is left unset. The first must come out as zero
    // and the second as unsupported.
    identity.l2CacheBytes = 0;
    identity.virtualization = kVirtualizationNotReported;
    identity.virtualMachine = false;
    return identity;
}

TEST(CollectCpuMetadata, BuildsDetailsFromIdentityClocksAndPolicy) {
    const auto cpuDirectory = FixturePath("cpu/hybrid_machine/sys/devices/system/cpu");
    // The sum in kHz and the number of clocks that went into it. The extra 1 makes the average
    // uneven on purpose: 9200001 / 4 leaves a remainder.
    const CurrentFrequencySum clocks{1200000 + 1200000 + 3400000 + 3400001, 4};
    const core::CpuDetails details =
        CollectCpuMetadata(Request(), 5000, FullIdentity(), clocks, cpuDirectory);

    // The average is cut to whole kHz before it is scaled: 9200001 / 4 = 2300000, times 1000.
    // Scaling first would give 2300000250.
    EXPECT_EQ(details.currentFrequencyHz.value, 2300000000U);
    EXPECT_EQ(details.currentFrequencyHz.provenance.sourceId, "linux.cpu.metadata");
    EXPECT_EQ(details.currentFrequencyHz.provenance.generation, 7U);
    EXPECT_EQ(details.currentFrequencyHz.provenance.sampledAtNs, 5000);
    EXPECT_EQ(details.currentFrequencyHz.provenance.elapsedNs, 990000000);
    EXPECT_EQ(details.currentFrequencyHz.provenance.quality, core::ValueQuality::authoritative);
    EXPECT_EQ(details.baseFrequencyHz.value, 2000000000U);
    EXPECT_EQ(details.modelName.value, "Example CPU");
    EXPECT_EQ(details.frequencyDriver.value, "acpi-cpufreq");
    EXPECT_EQ(details.frequencyGovernor.value, "powersave");
    EXPECT_EQ(details.powerPreference.value, "balance_performance");
    EXPECT_EQ(details.physicalCoreCount.value, 4U);
    EXPECT_EQ(details.l2CacheBytes.status, ObservedValueStatus::zero);
    EXPECT_EQ(details.l3CacheBytes.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(details.virtualization.value, std::string(kVirtualizationNotReported));
    // False is a known answer and is reported as zero, unlike a fact that is missing.
    EXPECT_EQ(details.virtualMachine.status, ObservedValueStatus::zero);
    // The core counts belong to the hybrid classification.
    EXPECT_EQ(details.performanceCoreCount, core::ObservedValue<std::uint64_t>{});
    EXPECT_EQ(details.efficiencyCoreCount, core::ObservedValue<std::uint64_t>{});
}

TEST(CollectCpuMetadata, MachineWithoutCpufreqOrIdentity) {
    ScratchDir tree;
    // A governor file with nothing but whitespace counts as no governor, hence unsupported below.
    tree.Write("cpu0/cpufreq/scaling_governor", " \n\t");
    ProcCpuInfo identity = FullIdentity();
    identity.baseFrequencyKhz = 0;
    identity.frequencyDriver.clear();

    // With no clocks to average, the current frequency falls back to the average reported by
    // cpuinfo, and the source id changes so that readers can tell the two apart.
    const core::CpuDetails nominal = CollectCpuMetadata(Request(), 1, identity, {}, tree.path());
    EXPECT_EQ(nominal.currentFrequencyHz.value, 1999000000U);
    EXPECT_EQ(nominal.currentFrequencyHz.provenance.sourceId, "linux.cpu.procfs.nominal");
    EXPECT_EQ(nominal.baseFrequencyHz.status, ObservedValueStatus::zero);
    EXPECT_EQ(nominal.frequencyGovernor.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(nominal.powerPreference.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(nominal.frequencyDriver.status, ObservedValueStatus::unsupported);

    const core::CpuDetails unread =
        CollectCpuMetadata(Request(), 1, ProcCpuInfo{}, {}, tree.path());
    EXPECT_EQ(unread.currentFrequencyHz.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(unread.modelName.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(unread.baseFrequencyHz.status, ObservedValueStatus::unsupported);
    // The virtualization facts wait for a first identity read, so they are not yet available,
    // whereas the model name and clocks above are unsupported.
    EXPECT_EQ(unread.virtualization.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(unread.virtualMachine.status, ObservedValueStatus::notYetAvailable);

    // Three kHz over four processors is 0 after whole-number division, which gives the status
    // zero.
    const core::CpuDetails slow = CollectCpuMetadata(Request(), 1, identity, {3, 4}, tree.path());
    EXPECT_EQ(slow.currentFrequencyHz.status, ObservedValueStatus::zero);
    const core::CpuDetails huge =
        CollectCpuMetadata(Request(), 1, identity, {18446744073709551615ULL, 1}, tree.path());
    EXPECT_EQ(huge.currentFrequencyHz.status, ObservedValueStatus::valid);
    // The conversion from kHz to Hz has to stop at the 64-bit maximum, since multiplying by 1000
    // would overflow.
    EXPECT_EQ(huge.currentFrequencyHz.value, 18446744073709551615ULL);
}

}  // namespace
}  // namespace kavo::providers
