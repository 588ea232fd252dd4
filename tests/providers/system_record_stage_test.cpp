/*
 * Checks the stage that fills the system record (processor, memory, operating system facts) and
 * the SMBIOS memory probe that feeds it. CollectSystemRecord takes its paths, clock and kernel
 * release from the state's sources, so most cases run it on a fake machine tree under a fake
 * clock. The same state must be passed from one pass to the next, because it holds the counter
 * baselines and the cached identity. The SMBIOS table is read separately, through its own cache,
 * and handed in as a finished probe. The last tests repeat the work on the running machine and
 * compare it with the kernel's own figures.
 */
#include "providers/system_record_stage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/model/system_snapshot.h"
#include "providers/linux_platform_services.h"
#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;
using test_support::FixturePath;
using test_support::ScratchDir;

// The sources take the address of a plain function, which cannot capture a variable, so the fake
// time is a global that tests set before a pass.
std::int64_t gFakeNow = 0;
std::int64_t FakeNow() { return gFakeNow; }
// Keeps the host's real kernel release out of the fixture results.
std::optional<std::string> FixedRelease() { return std::string("6.1.0-fixture"); }

core::SampleRequest Request(std::uint64_t generation) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = 1000000000;
    request.elapsed = 1000000000;
    return request;
}

// Redirects every input, paths as well as clock and release. A source left at its default could
// let the host's own values into a fixture test.
SystemRecordSources FixtureSources(const fs::path& root) {
    SystemRecordSources sources;
    sources.procRoot = root / "proc";
    sources.sysRoot = root / "sys";
    sources.osReleasePath = root / "etc/os-release";
    sources.kernelRelease = &FixedRelease;
    sources.steadyNowNs = &FakeNow;
    return sources;
}

// A successful probe made by hand, so the memory details can be checked without an SMBIOS table on
// disk.
SmbiosMemoryProbe TwoSlotProbe() {
    SmbiosMemoryProbe probe;
    probe.status = kSmbiosProbeRead;
    probe.summary.totalSlotCount = 2;
    probe.summary.populatedSlotCount = 2;
    probe.summary.hasSpeed = true;
    probe.summary.speedTransfersPerSecond = 4800000000;
    probe.summary.formFactor = "SODIMM";
    probe.summary.memoryType = "DDR5";
    return probe;
}

// A writable copy of the fake hybrid machine, for cases that break part of it.
class HybridCopy {
  public:
    // Copies the whole tree, so that a test can delete or rewrite files without spoiling the
    // shared fixture for the others.
    HybridCopy() {
        fs::copy(FixturePath("cpu/hybrid_machine"), tree_.path(), fs::copy_options::recursive);
    }
    // A const reference is enough for the tests: Write and Remove change files on disk, not the
    // ScratchDir object.
    const ScratchDir& Tree() const { return tree_; }

  private:
    ScratchDir tree_;
};

template <typename T>
void ExpectUnsupported(const core::ObservedValue<T>& figure, const char* source, const char* name) {
    // Unsupported means three things together: the status, no value that could be mistaken for a
    // reading, and a source id that still names the collector which decided it.
    EXPECT_EQ(figure.status, ObservedValueStatus::unsupported) << name;
    EXPECT_FALSE(figure.value) << name;
    EXPECT_EQ(figure.provenance.sourceId, source) << name;
}

TEST(CollectSystemRecord, FillsTheRecordOfAHybridMachine) {
    SystemRecordStageState state;
    // This test only reads, so it uses the shared fixture directly instead of a copy.
    state.sources = FixtureSources(FixturePath("cpu/hybrid_machine"));
    core::SystemRecord record;
    const SystemRecordStageResult result =
        CollectSystemRecord(state, record, Request(1), 123, TwoSlotProbe());

    EXPECT_TRUE(result.processorTimesRead);
    EXPECT_EQ(result.processorTimesError, 0);
    EXPECT_TRUE(result.memoryRead);
    EXPECT_EQ(result.memoryError, 0);

    EXPECT_EQ(record.logicalProcessorCount, 8U);
    ASSERT_EQ(record.logicalProcessors.size(), 8U);
    // Processors 3 and 4 sit on either side of the boundary between the two classes. The core
    // counts below agree with it: two performance cores with two threads each and four efficiency
    // cores with one make 2 * 2 + 4 = 8 logical processors and 6 physical cores.
    EXPECT_EQ(record.logicalProcessors[3].processorClass, core::LogicalProcessorClass::performance);
    EXPECT_EQ(record.logicalProcessors[4].processorClass, core::LogicalProcessorClass::efficiency);
    // Usage is a difference between two passes, so the first has none to give. Its provenance is
    // filled in all the same: generation 1 comes from the request and 123 from the sample time
    // passed to the call.
    EXPECT_EQ(record.cpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(record.cpuPercent.provenance.sourceId, "linux.cpu");
    EXPECT_EQ(record.cpuPercent.provenance.generation, 1U);
    EXPECT_EQ(record.cpuPercent.provenance.sampledAtNs, 123);

    const core::CpuDetails& cpu = record.cpuDetails;
    EXPECT_EQ(cpu.performanceCoreCount.value, 2U);
    EXPECT_EQ(cpu.efficiencyCoreCount.value, 4U);
    EXPECT_EQ(cpu.efficiencyCoreCount.provenance.sourceId, "linux.cpu.metadata");
    EXPECT_EQ(cpu.physicalCoreCount.value, 6U);
    EXPECT_EQ(cpu.currentFrequencyHz.value, 2300000000U);
    EXPECT_EQ(cpu.modelName.value, "Example(R) Core(TM) i7-1260P");
    EXPECT_EQ(cpu.virtualization.value, std::string(kVirtualizationSupported));
    EXPECT_EQ(cpu.l3CacheBytes.value, 12582912U);
    // Besides the record, the stage leaves per-processor maps in the state, one entry for each of
    // the eight processors.
    EXPECT_EQ(state.currentFrequencyKhzByProcessor.size(), 8U);
    EXPECT_EQ(state.packageOfProcessor, state.cpuIdentityCache.packageOfProcessor);
    EXPECT_EQ(state.packageOfProcessor.size(), 8U);

    // /proc/meminfo counts in KiB, while the record holds bytes.
    EXPECT_EQ(record.physicalMemoryTotalBytes.value, 16000000ULL * 1024);
    EXPECT_EQ(record.memoryDetails.speedTransfersPerSecond.value, 4800000000U);
    EXPECT_EQ(record.memoryDetails.type.provenance.sourceId, "linux.memory.smbios");
    EXPECT_EQ(record.linuxDistribution.value, "Example OS 12");
    EXPECT_EQ(record.linuxKernelRelease.value, "6.1.0-fixture");
    EXPECT_EQ(record.linuxTotalTaskCount.value, 234U);

    // These figures have no Linux reader in this stage. They are marked unsupported explicitly,
    // under a source id of their own, instead of being left at their defaults.
    ExpectUnsupported(record.thermalState, "linux.system.unsupported", "thermal state");
    ExpectUnsupported(record.lowPowerModeEnabled, "linux.system.unsupported", "low power");
    ExpectUnsupported(record.powerSource, "linux.system.unsupported", "power source");
    ExpectUnsupported(record.systemPowerWatts, "linux.system.unsupported", "power");
    ExpectUnsupported(record.systemPowerIsSocOnly, "linux.system.unsupported", "soc only");
    ExpectUnsupported(record.batteryChargePercent, "linux.system.unsupported", "charge");
    ExpectUnsupported(record.batteryIsCharging, "linux.system.unsupported", "charging");
    ExpectUnsupported(record.batteryTimeRemainingSeconds, "linux.system.unsupported", "time");
    ExpectUnsupported(record.batteryCycleCount, "linux.system.unsupported", "cycles");
    ExpectUnsupported(record.batteryCondition, "linux.system.unsupported", "condition");
}

TEST(CollectSystemRecord, CoreCountsNeedEveryClassifiedProcessorsTopology) {
    HybridCopy machine;
    // One processor without a core_id withdraws both counts, not just that of its own class: the
    // processor can no longer be assigned to a core, so a count over the rest might be wrong.
    machine.Tree().Remove("sys/devices/system/cpu/cpu6/topology/core_id");
    SystemRecordStageState state;
    state.sources = FixtureSources(machine.Tree().path());
    core::SystemRecord record;
    CollectSystemRecord(state, record, Request(1), 0, {});
    ExpectUnsupported(record.cpuDetails.performanceCoreCount, "linux.cpu.metadata", "performance");
    ExpectUnsupported(record.cpuDetails.efficiencyCoreCount, "linux.cpu.metadata", "efficiency");
}

TEST(CollectSystemRecord, MachineWithoutHybridClassesHasNoCoreCounts) {
    HybridCopy machine;
    // Removing this directory and giving every processor the same capacity leaves nothing by which
    // to tell two classes apart.
    machine.Tree().Remove("sys/bus");
    for (int n = 0; n < 8; ++n) {
        machine.Tree().Write("sys/devices/system/cpu/cpu" + std::to_string(n) + "/cpu_capacity",
                             "1024\n");
    }
    SystemRecordStageState state;
    state.sources = FixtureSources(machine.Tree().path());
    core::SystemRecord record;
    SmbiosMemoryProbe noTable;
    noTable.status = kSmbiosProbeNoTable;
    CollectSystemRecord(state, record, Request(1), 0, noTable);
    for (const auto& processor : record.logicalProcessors) {
        // Class 0 is what a processor has when no class was found.
        EXPECT_EQ(static_cast<int>(processor.processorClass), 0);
    }
    ExpectUnsupported(record.cpuDetails.performanceCoreCount, "linux.cpu.metadata", "performance");
    ExpectUnsupported(record.cpuDetails.efficiencyCoreCount, "linux.cpu.metadata", "efficiency");
    // The number of physical cores does not depend on classes, so it survives where the two class
    // counts are unsupported.
    EXPECT_EQ(record.cpuDetails.physicalCoreCount.value, 6U);
    EXPECT_EQ(record.cpuDetails.frequencyGovernor.value, "powersave");
    // No SMBIOS table at all.
    ExpectUnsupported(record.memoryDetails.totalSlotCount, "linux.memory.smbios", "slots");
}

TEST(CollectSystemRecord, UnreadableProcStatStillRunsEveryLaterStep) {
    HybridCopy machine;
    machine.Tree().Remove("proc/stat");
    SystemRecordStageState state;
    state.sources = FixtureSources(machine.Tree().path());
    core::SystemRecord record;
    const SystemRecordStageResult result = CollectSystemRecord(state, record, Request(1), 0, {});
    // The two results are independent: a missing /proc/stat is reported with its error number, 2
    // for no such file, while the memory step still runs and succeeds.
    EXPECT_FALSE(result.processorTimesRead);
    EXPECT_EQ(result.processorTimesError, 2);
    EXPECT_TRUE(result.memoryRead);
    EXPECT_EQ(result.memoryError, 0);
    // A failed read is transientError, not unsupported, since the next pass may succeed.
    EXPECT_EQ(record.cpuPercent.status, ObservedValueStatus::transientError);
    EXPECT_TRUE(record.logicalProcessors.empty());
    EXPECT_TRUE(state.currentFrequencyKhzByProcessor.empty());
    // The identity is still read and cached, but the maps with one entry per processor stay empty
    // because no processors were listed.
    EXPECT_TRUE(state.cpuIdentityCache.valid);
    EXPECT_TRUE(state.packageOfProcessor.empty());
    EXPECT_EQ(record.physicalMemoryTotalBytes.status, ObservedValueStatus::valid);
    EXPECT_EQ(record.linuxDistribution.status, ObservedValueStatus::valid);
}

TEST(CollectSystemRecord, IdentityIsReadAtMostOnceAMinuteAndBaselinesResetAlone) {
    HybridCopy machine;
    SystemRecordStageState state;
    state.sources = FixtureSources(machine.Tree().path());
    core::SystemRecord record;
    // The identity is first read at time 1000, and its age is counted from here.
    gFakeNow = 1000;
    CollectSystemRecord(state, record, Request(1), 0, {});
    EXPECT_EQ(record.cpuDetails.modelName.value, "Example(R) Core(TM) i7-1260P");

    machine.Tree().Write("proc/cpuinfo", "model name\t: Renamed\n");
    // The total line has to change, or there would be no difference to compute usage from. The
    // eight processor lines are kept so that the set of processors stays the same.
    machine.Tree().Write("proc/stat",
                         "cpu 900 0 450 9000\n"
                         "cpu0 1 1 1 1\ncpu1 1 1 1 1\ncpu2 1 1 1 1\ncpu3 1 1 1 1\n"
                         "cpu4 1 1 1 1\ncpu5 1 1 1 1\ncpu6 1 1 1 1\ncpu7 1 1 1 1\n");
    // Ten seconds later the cached identity is still fresh, so the new model name must not show,
    // while usage, which is read on each pass, is already valid.
    gFakeNow = 1000 + 10000000000;
    CollectSystemRecord(state, record, Request(2), 0, {});
    EXPECT_EQ(record.cpuDetails.modelName.value, "Example(R) Core(TM) i7-1260P");
    EXPECT_EQ(record.cpuPercent.status, ObservedValueStatus::valid);

    // Only the counter baselines go. The processor identity and the operating system facts stay,
    // so a reset does not force them to be read again.
    state.ResetBaselines();
    EXPECT_TRUE(state.cpuIdentityCache.valid);
    EXPECT_TRUE(state.osFacts.distributionName);
    // Exactly one lifetime after the first read the cache counts as expired, and the renamed model
    // appears. Usage is notYetAvailable again because of the reset, not because of the time.
    gFakeNow = 1000 + kCpuIdentityLifetimeNs;
    CollectSystemRecord(state, record, Request(3), 0, {});
    EXPECT_EQ(record.cpuDetails.modelName.value, "Renamed");
    EXPECT_EQ(record.cpuPercent.status, ObservedValueStatus::notYetAvailable);
}

// The stage on this machine's own /proc and /sys.
std::string CommandOutput(const char* command) {
    std::string output;
    // If the command cannot be started the result is empty, which then fails the caller's
    // comparison. Output is gathered in pieces, so a line longer than the buffer is not cut; the
    // trailing newline is trimmed afterwards because the record's strings carry none.
    if (FILE* pipe = popen(command, "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
}

std::uint64_t MemTotalKibibytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t value = 0;
    // Reads a name and a number, then skips the rest of the line, which is the kB unit where there
    // is one. Without that skip the unit would be taken for the next name. If MemTotal is never
    // found the result is 0, which no real reading would equal.
    while (meminfo >> key >> value) {
        if (key == "MemTotal:") return value;
        meminfo.ignore(256, '\n');
    }
    return 0;
}

TEST(CollectSystemRecordOnThisMachine, MatchesTheKernelsOwnFigures) {
    SystemRecordStageState state;
    // Read once and used for both passes, so the slot checks at the end judge the record against
    // the very probe it was built from.
    const SmbiosMemoryProbe probe = ReadSmbiosMemoryProbe("/sys/firmware/dmi/tables/DMI");
    core::SystemRecord first;
    const auto firstResult = CollectSystemRecord(state, first, Request(1), 1, probe);
    ASSERT_TRUE(firstResult.processorTimesRead);
    ASSERT_TRUE(firstResult.memoryRead);
    // The kernel counts processor time in coarse ticks, so the two passes need some distance for
    // the counters to move.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    core::SystemRecord record;
    CollectSystemRecord(state, record, Request(2), 2, probe);

    // An idle machine may truly show zero, which is a reading with a value, unlike a missing
    // figure.
    EXPECT_TRUE(record.cpuPercent.status == ObservedValueStatus::valid ||
                record.cpuPercent.status == ObservedValueStatus::zero);
    ASSERT_TRUE(record.cpuPercent.value);
    EXPECT_GE(*record.cpuPercent.value, 0.0);
    EXPECT_LE(*record.cpuPercent.value, 100.0);
    // Kernel time is a part of the total and can never exceed it.
    EXPECT_LE(*record.cpuKernelPercent.value, *record.cpuPercent.value);
    // Compared with the processors that are online, not with all those configured.
    EXPECT_EQ(record.logicalProcessorCount,
              static_cast<std::uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_EQ(record.logicalProcessors.size(), record.logicalProcessorCount);

    EXPECT_EQ(record.physicalMemoryTotalBytes.value, MemTotalKibibytes() * 1024);
    EXPECT_EQ(record.linuxKernelRelease.value, CommandOutput("uname -r"));
    EXPECT_EQ(record.operatingSystemBuild, record.linuxKernelRelease);

    std::ifstream loadavg("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    ASSERT_TRUE(loadavg >> one >> five >> fifteen);
    ASSERT_TRUE(record.linuxLoadAverageOne.value);
    // The file is read again after the pass and may have been updated in between, so the figures
    // are compared with a tolerance. The one-minute average moves fastest and gets the widest.
    EXPECT_NEAR(*record.linuxLoadAverageOne.value, one, 1.0);
    EXPECT_NEAR(*record.linuxLoadAverageFive.value, five, 0.5);
    EXPECT_NEAR(*record.linuxLoadAverageFifteen.value, fifteen, 0.5);

    // What this machine lacks is said so, never reported as 0.
    const auto& slots = record.memoryDetails.totalSlotCount;
    // Whether the table can be read depends on the machine and on the user's rights, so either
    // outcome is accepted, but a failed probe or an empty table must never turn into a slot count.
    if (probe.status != kSmbiosProbeRead || probe.summary.totalSlotCount == 0) {
        EXPECT_FALSE(slots.value);
        EXPECT_TRUE(slots.status == ObservedValueStatus::unsupported ||
                    slots.status == ObservedValueStatus::accessDenied ||
                    slots.status == ObservedValueStatus::transientError);
        if (probe.status == kSmbiosProbeNoTable) {
            EXPECT_EQ(slots.status, ObservedValueStatus::unsupported);
        }
    } else {
        EXPECT_EQ(slots.value, probe.summary.totalSlotCount);
    }
    EXPECT_EQ(record.wiredMemoryBytes.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(record.thermalState.status, ObservedValueStatus::unsupported);
    // Many virtual machines offer no frequency scaling, and then the governor must be unsupported.
    if (!fs::exists("/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor")) {
        EXPECT_EQ(record.cpuDetails.frequencyGovernor.status, ObservedValueStatus::unsupported);
    }
}

TEST(RefreshSmbiosMemoryProbe, ReadsOnceAndRetriesFailuresAfterAMinute) {
    test_support::ScratchDir tree;
    SmbiosProbeCache cache;
    // The third argument stands in for /sys. The failure at time 100 is cached with its time, and
    // the retry delay counts from it.
    EXPECT_EQ(RefreshSmbiosMemoryProbe(cache, 100, tree.path()).status, kSmbiosProbeNoTable);

    // A table that appears is not seen until the retry is due.
    const std::string table{17, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0, 0};
    tree.Write("firmware/dmi/tables/DMI", table);
    // One nanosecond before the delay has passed the cached failure is still returned, although
    // the table now exists; at exactly the delay it is read.
    EXPECT_EQ(RefreshSmbiosMemoryProbe(cache, 100 + kSmbiosRetryDelayNs - 1, tree.path()).status,
              kSmbiosProbeNoTable);
    const SmbiosMemoryProbe& read =
        RefreshSmbiosMemoryProbe(cache, 100 + kSmbiosRetryDelayNs, tree.path());
    EXPECT_EQ(read.status, kSmbiosProbeRead);
    EXPECT_EQ(read.summary.populatedSlotCount, 1U);

    // A successful read is never repeated.
    tree.Remove("firmware");
    // The table is gone and many retry delays have passed, yet the first success is returned,
    // since the delay applies to failures alone.
    EXPECT_EQ(RefreshSmbiosMemoryProbe(cache, 1000 * kSmbiosRetryDelayNs, tree.path()).status,
              kSmbiosProbeRead);
}

TEST(SmbiosCapabilityRow, DescribesEveryProbeOutcome) {
    struct Case {
        std::int32_t status;
        std::uint64_t slots;
        std::int32_t error;
        core::CapabilityStatus capability;
        core::FailureClass failureClass;
        const char* source;
    };
    // The probe status alone does not settle the row: a table that was read but lists no slot is
    // unsupported, just like a missing one. The error number reaches the text only in the failed
    // case, where 75 becomes the system's message for a value too large.
    const Case cases[] = {
        {kSmbiosProbeRead, 4, 0, core::CapabilityStatus::supported,
         core::FailureClass::unclassified,
         "SMBIOS memory devices (type 17) from /sys/firmware/dmi/tables/DMI"},
        {kSmbiosProbeRead, 0, 0, core::CapabilityStatus::unsupported,
         core::FailureClass::notOffered,
         "the SMBIOS table at /sys/firmware/dmi/tables/DMI lists no memory device"},
        {kSmbiosProbeAccessDenied, 0, 13, core::CapabilityStatus::accessDenied,
         core::FailureClass::accessRestricted,
         "the SMBIOS table (/sys/firmware/dmi/tables/DMI) is readable by root alone, since it "
         "also carries the machine's serial numbers, and KAVO does not elevate to read it"},
        {kSmbiosProbeNoTable, 0, 2, core::CapabilityStatus::unsupported,
         core::FailureClass::notOffered,
         "no SMBIOS table under /sys/firmware/dmi/tables; this machine's firmware publishes none"},
        {kSmbiosProbeFailed, 0, 75, core::CapabilityStatus::degraded, core::FailureClass::fault,
         "reading /sys/firmware/dmi/tables/DMI failed: Value too large for defined data type"},
    };
    for (const Case& c : cases) {
        SmbiosMemoryProbe probe;
        probe.status = c.status;
        probe.errorNumber = c.error;
        probe.summary.totalSlotCount = c.slots;
        const core::CollectorStatus row = SmbiosCapabilityRow(probe);
        EXPECT_EQ(row.status, c.capability) << c.source;
        EXPECT_EQ(row.failureClass, c.failureClass) << c.source;
        EXPECT_EQ(row.source, c.source);
        // A supported row costs the user nothing and has no impact text; each other outcome must
        // state one.
        EXPECT_EQ(row.impact.empty(), c.capability == core::CapabilityStatus::supported)
            << c.source;
    }
}

// The whole collection pass on this machine: the system record and the two system devices.
TEST(CollectionPassOnThisMachine, CarriesTheSystemRecordAndDevices) {
    LinuxPlatformServices services;
    core::SampleRequest request;
    // A quarter of a second in nanoseconds, the same as the pause between the two passes.
    request.cadence = 250000000;
    request.elapsed = 250000000;
    request.sequence = 1;
    // The first pass sets the baseline for usage; its other contents are not checked.
    ASSERT_TRUE(services.Collect(request));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    request.sequence = 2;
    const auto snapshot = services.Collect(request);
    ASSERT_TRUE(snapshot);
    const core::SystemRecord& system = snapshot->system;

    ASSERT_TRUE(system.cpuPercent.value) << static_cast<int>(system.cpuPercent.status);
    EXPECT_EQ(system.logicalProcessorCount,
              static_cast<std::uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_EQ(system.physicalMemoryTotalBytes.value, MemTotalKibibytes() * 1024);
    EXPECT_EQ(system.linuxKernelRelease.value, CommandOutput("uname -r"));
    // Generation 2 shows that the collector also succeeded in the second pass, not only in the
    // first.
    EXPECT_EQ(services.CountersOf("linux.system").lastGoodGeneration, 2U);

    // The pointer leads into the snapshot's own device list, so it is valid only while the
    // snapshot is. A null result means that no device has this id, which the two assertions rule
    // out before the pointers are used.
    const auto device = [&snapshot](const char* id) -> const core::DeviceSnapshot* {
        for (const auto& d : snapshot->devices) {
            if (d.key.id == id) return &d;
        }
        return nullptr;
    };
    ASSERT_NE(device("system-cpu"), nullptr);
    ASSERT_NE(device("system-memory"), nullptr);
    // The devices must carry the same figures as the system record, so that two views of one
    // snapshot cannot disagree.
    EXPECT_EQ(device("system-cpu")->utilizationPercent, system.cpuPercent);
    EXPECT_EQ(device("system-memory")->capacityBytes, system.physicalMemoryTotalBytes);

    // Looked up with find, so that a missing row fails the assertion instead of throwing.
    const auto row = snapshot->collectorStatus.find(kSmbiosCapabilityId);
    ASSERT_NE(row, snapshot->collectorStatus.end());
    // Checked only where the firmware publishes no table; elsewhere the outcome depends on the
    // user's rights.
    if (!fs::exists("/sys/firmware/dmi/tables/DMI")) {
        EXPECT_EQ(row->second.status, core::CapabilityStatus::unsupported);
        EXPECT_EQ(system.memoryDetails.speedTransfersPerSecond.status,
                  ObservedValueStatus::unsupported);
        EXPECT_FALSE(system.memoryDetails.populatedSlotCount.value);
    }
}

}  // namespace
}  // namespace kavo::providers
