/*
 * Checks how the graphics stage merges per-process GPU figures from DRM fdinfo with those from the
 * NVIDIA library, and how often it tries a library that is absent. The merge tests build a scan
 * and a library result by hand and apply them to one process at a time. The stage test drives
 * whole passes with invented times and waits for the background read between them, so its count of
 * library opens is stable when compared.
 */
#include "providers/graphics_stage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
constexpr std::uint64_t kSecond = 1'000'000'000;
constexpr char kNvidiaAddress[] = "0000:01:00.0";

core::ValueProvenance Source(const char* id) {
    core::ValueProvenance provenance;
    provenance.sourceId = id;
    return provenance;
}

// A process with an NVIDIA figure already written, or none.
core::ProcessSnapshot Process(std::uint32_t pid, std::optional<double> nvml) {
    // Without a figure gpuPercent keeps its default status, notYetAvailable, which the tests below
    // use to tell an untouched process.
    core::ProcessSnapshot process;
    process.key.pid = pid;
    if (nvml)
        process.gpuPercent = core::MakeObservedDouble(Source("linux.gpu.nvml.process"), *nvml);
    return process;
}

// The adapter's bus address matters as much as the status: coverage is decided by matching it
// against the addresses passed to ApplyDrmProcessUsage.
NvidiaGpuResult NvmlWith(std::int32_t status, bool perProcessComplete) {
    NvidiaGpuResult result;
    result.status = status;
    result.processUtilizationComplete = perProcessComplete;
    core::DeviceSnapshot device;
    device.gpuDetails.pciBusAddress.status = S::valid;
    device.gpuDetails.pciBusAddress.value = "0000:01:00.0";
    result.devices.push_back(device);
    return result;
}

// An Intel adapter whose fdinfo reports engines, beside an NVIDIA adapter whose fdinfo does not.
GpuDrmFdinfoScan MixedMachineScan() {
    GpuDrmFdinfoScan scan;
    scan.someAdapterHasEngineStatistics = true;
    scan.everyAdapterHasEngineStatistics = true;
    scan.processGpuPercent = {{10, 55.0}, {11, 40.0}};
    // Each pid plays one part. 10 and 11 have figures, 20 holds a node and is idle, 21 holds one
    // but was not examined, 22 has no baseline yet, and 30 was examined but holds no node.
    scan.drmHolders = {10, 11, 20, 21, 22};
    scan.examinedProcesses = {10, 11, 20, 22, 30};
    scan.processesAwaitingBaseline = {22};
    return scan;
}

TEST(ApplyDrmProcessUsage, LargerFigureWinsAndIdleHoldersNeedFullCoverage) {
    struct Case {
        const char* what;
        std::uint32_t pid;
        std::optional<double> nvml;
        NvidiaGpuResult library;
        std::optional<double> expected;  // empty: the process stays as it was
        const char* expectedSource;
    };
    // An idle holder may be given 0 only with the first of these. The second is a library that did
    // not deliver, the third one that works but whose per-process figures are incomplete.
    const NvidiaGpuResult covering = NvmlWith(0, true);
    const NvidiaGpuResult absent = NvmlWith(1, false);
    const NvidiaGpuResult partial = NvmlWith(0, false);
    const std::vector<Case> cases = {
        {"fdinfo above NVML", 10, 40.0, covering, 55.0, "linux.gpu.drm.fdinfo.process"},
        {"a tie keeps NVML", 11, 40.0, covering, 40.0, "linux.gpu.nvml.process"},
        {"fdinfo alone", 10, std::nullopt, absent, 55.0, "linux.gpu.drm.fdinfo.process"},
        {"idle holder, NVML covers the rest", 20, std::nullopt, covering, 0.0,
         "linux.gpu.drm.fdinfo.process"},
        {"idle holder without NVML", 20, std::nullopt, absent, std::nullopt, nullptr},
        {"idle holder, NVML per-process incomplete", 20, std::nullopt, partial, std::nullopt,
         nullptr},
        {"holder whose descriptors could not be read", 21, std::nullopt, covering, std::nullopt,
         nullptr},
        {"holder still without a baseline", 22, std::nullopt, covering, std::nullopt, nullptr},
        {"no DRM node open", 30, std::nullopt, covering, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<core::ProcessSnapshot> processes = {Process(c.pid, c.nvml)};
        // Copied before the call so that "stays as it was" compares the whole observed value, with
        // its status and source, and not just the number.
        const core::ProcessSnapshot before = processes[0];
        // The address list names the adapters that fdinfo says nothing about. An idle holder might
        // be busy on one of them, so the library has to cover them before 0 is a fair answer.
        ApplyDrmProcessUsage(processes, MixedMachineScan(), {kNvidiaAddress}, c.library,
                             Source("linux.gpu.drm.fdinfo.process"));
        const core::ObservedValue<double>& gpu = processes[0].gpuPercent;
        if (!c.expected) {
            EXPECT_EQ(gpu, before.gpuPercent) << c.what;
            continue;
        }
        ASSERT_TRUE(core::UsableValue(gpu)) << c.what;
        EXPECT_DOUBLE_EQ(*gpu.value, *c.expected) << c.what;
        EXPECT_EQ(gpu.provenance.sourceId, c.expectedSource) << c.what;
    }
}

TEST(ApplyDrmProcessUsage, NothingWithoutEngineFiguresAndUpperCaseAddressesMatch) {
    std::vector<core::ProcessSnapshot> processes = {Process(20, std::nullopt)};
    GpuDrmFdinfoScan none = MixedMachineScan();
    // Process 20 would otherwise qualify for 0 here, as the library result is complete and no
    // address needs cover; the missing engine figures alone prevent it.
    none.someAdapterHasEngineStatistics = false;
    ApplyDrmProcessUsage(processes, none, {}, NvmlWith(0, true), Source("drm"));
    EXPECT_EQ(processes[0].gpuPercent.status, S::notYetAvailable);

    ApplyDrmProcessUsage(processes, MixedMachineScan(), {"0000:01:00.0"}, NvmlWith(0, true),
                         Source("drm"));
    // A measured 0 has its own status, zero, which keeps it apart from a process without a figure.
    EXPECT_EQ(processes[0].gpuPercent.status, S::zero);
    // Built afresh, since the zero written by the previous call would hide whether this one wrote
    // anything.
    processes = {Process(20, std::nullopt)};
    ApplyDrmProcessUsage(processes, MixedMachineScan(), {"0000:0A:00.0"}, NvmlWith(0, true),
                         Source("drm"));
    EXPECT_EQ(processes[0].gpuPercent.status, S::notYetAvailable) << "NVML has no adapter there";
}

// The library is absent: every open fails.
std::atomic<int> gLibraryOpens{0};
// Counts each attempt before failing it. The counter is atomic because the read runs in the
// background while the test looks on.
void* GraphicsStageNoLibrary(const char*, int) {
    ++gLibraryOpens;
    return nullptr;
}

// The flag is shared with the background read, so it is copied out under the mailbox's mutex.
bool MailboxInFlightOf(GraphicsStageState& state) {
    std::lock_guard lock(state.nvidia.mailbox->mutex);
    return state.nvidia.mailbox->inFlight;
}

TEST(CollectGpuStage, WithoutTheLibraryAReadIsTriedEveryFiveSeconds) {
    test_support::ScratchDir root;
    auto binding = std::make_shared<detail::NvmlBinding>();
    binding->openLibrary = GraphicsStageNoLibrary;
    GraphicsStageState state(binding);
    // An empty scratch tree replaces both sysfs and proc, so the host's own adapters and processes
    // cannot affect the passes.
    state.sysRoot = root.path();
    state.fdinfo.procRoot = root.path() / "proc";
    ProviderCounters counters;
    core::SystemSnapshot snapshot;
    core::SampleRequest request;
    request.cadence = static_cast<std::int64_t>(kSecond);

    auto opensAfterPass = [&](std::uint64_t at) {
        // The pass time in seconds doubles as the generation, so the pass at 105 s must leave
        // lastGoodGeneration at 105.
        request.sequence = at / kSecond;
        snapshot.devices.clear();
        const GraphicsOutcome outcome = CollectGpuStage(state, counters, snapshot, request, at);
        EXPECT_NE(outcome.status, 2) << "an absent library is not a failure";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // A pass starts the read but does not wait for it. Without this loop the count could be
        // taken too early, and the next pass might find no finished result.
        while (MailboxInFlightOf(state) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return gLibraryOpens.load();
    };
    const int first = opensAfterPass(100 * kSecond);
    // One read may try several library names, so the count after the first pass is the yardstick,
    // not a fixed number.
    EXPECT_GE(first, 1);
    const int taken = opensAfterPass(101 * kSecond);  // takes the failed read; none is due
    EXPECT_EQ(taken, first);
    // 4 s after the read that started at 100 s, so no new one is due, although its failure was
    // taken only at 101 s.
    EXPECT_EQ(opensAfterPass(104 * kSecond), first);
    EXPECT_GT(opensAfterPass(105 * kSecond), first) << "5 s after the failed read started";
    EXPECT_EQ(counters.consecutiveFailures, 0U);
    EXPECT_EQ(counters.lastGoodGeneration, 105U);
    EXPECT_EQ(snapshot.collectorStatus.count("gpu.telemetry"), 1U);
}

}  // namespace
}  // namespace kavo::providers
