/*
 * These tests cover the way from the per-process samples of the NVML library to the GPU percentage
 * of a process. `ReadNvmlDevices` merges the samples into a state kept per device in the binding,
 * so results depend on earlier reads, and the first read of a device only seeds that state.
 * `ApplyNvmlProcessUsage` then writes a result into process snapshots and keeps a set of process
 * keys between calls, from which it tells a process that stopped from one that was never seen.
 */
#include "providers/gpu/nvml_process_usage.h"

#include <gtest/gtest.h>

#include <vector>

#include "providers/gpu/nvml_devices.h"
#include "tests/providers/gpu/nvml_stub_fixture.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using namespace nvml_test;

// Read times are in nanoseconds and sample stamps in microseconds, so one second is 1'000'000'000
// in the first and 1'000'000 in the second.
constexpr std::uint64_t kSecond = 1'000'000'000;

class NvmlProcessSamplingTest : public NvmlStubTest {
  protected:
    // `now` is the collection time on which the samples are placed. It is independent of the
    // stamps, which run on the device's own time line.
    NvidiaGpuResult ReadAt(std::uint64_t now) {
        return ReadNvmlDevices(*binding_, core::SampleRequest{}, now, FixturePaths(), StubClock);
    }

    // Sets the device's history to `samples`: (pid, time stamp in µs, SM, encoder, decoder).
    static void SetHistory(KavoNvmlStubDevice& device,
                           std::vector<std::array<unsigned long long, 5>> samples) {
        // The new count replaces the old history; nothing is appended.
        device.processSampleCount = static_cast<unsigned>(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto& s = samples[i];
            // The fixed 90 is the memory utilisation. It exceeds most of the other figures used
            // here, so counting it by mistake would show up in the results.
            device.processSamples[i] = nvml::ProcessUtilizationSample{
                static_cast<unsigned>(s[0]), s[1],
                static_cast<unsigned>(s[2]), 90,
                static_cast<unsigned>(s[3]), static_cast<unsigned>(s[4])};
        }
    }

    // Sample state lives in the binding, so the reads of one test must share it for a later read
    // to build on an earlier one.
    std::shared_ptr<detail::NvmlBinding> binding_ = StubBinding();
};

TEST_F(NvmlProcessSamplingTest, FirstBatchSeedsThenRecentSamplesCount) {
    KavoNvmlStubDevice& device = AddDevice("GPU-a", "A");
    SetHistory(device, {{100, 10'000'000, 50, 0, 0}, {200, 10'000'000, 20, 0, 0}});
    NvidiaGpuResult result = ReadAt(20 * kSecond);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.processUtilizationComplete);
    EXPECT_TRUE(result.processUtilization.empty());  // no anchor on the collection clock yet
    // With nothing kept yet, the first read asks for the whole history.
    EXPECT_EQ(device.lastSeenAsked, 0u);

    // 100 is sampled again 300 ms before the batch's newest sample; its largest engine
    // counts. 300 reports more than 100 % and is capped. 200's sample is not newer than the
    // one kept, so it changes nothing.
    SetHistory(device, {{100, 10'000'000, 50, 0, 0},
                        {200, 10'000'000, 20, 0, 0},
                        {100, 10'700'000, 25, 40, 10},
                        {300, 11'000'000, 150, 0, 0},
                        {0, 11'500'000, 99, 0, 0}});
    result = ReadAt(21 * kSecond);
    // The request reaches 1.5 s behind the newest stamp kept: 10'000'000 - 1'500'000 = 8'500'000.
    // The overlap returns samples already known, which must not count again.
    EXPECT_EQ(device.lastSeenAsked, 8'500'000u);
    // For 100 the largest of 25, 40 and 10 counts, and the memory figure of 90 is ignored.
    EXPECT_EQ(result.processUtilization, (std::map<std::uint32_t, double>{{100, 40}, {300, 100}}));
    // The reference is used again after the later reads, so the entry of a device has to stay in
    // place between them.
    const detail::NvmlDeviceSampleState& state = binding_->processSampleState.at("GPU-a");
    EXPECT_EQ(state.newestTimestampUs, 11'000'000u);  // process 0 is no process
    // The newest stamp, 11'000'000, is anchored at the read time of 21 s. The sample of 100 is
    // 300'000 µs older, which puts it at 20.7 s.
    EXPECT_EQ(state.samples.at(100).sampleTimeNs, 21 * kSecond - 300'000'000);
    EXPECT_FALSE(state.samples.at(200).fresh);

    // 1.9 s after its sample 100 no longer counts, but is kept until it is 6 s older than the
    // device's newest sample.
    SetHistory(device, {{300, 13'000'000, 70, 0, 0}});
    // This read is at 22.6 s, 1.9 s after the sample of 100 at 20.7 s. On the device's time line
    // the gap is 13'000'000 - 10'700'000 = 2.3 s, so the entry stays.
    result = ReadAt(21 * kSecond + 1'600'000'000);
    EXPECT_EQ(result.processUtilization, (std::map<std::uint32_t, double>{{300, 70}}));
    EXPECT_TRUE(state.samples.contains(100));
    // The gap grows to 16'800'000 - 10'700'000 = 6.1 s, just past the six seconds, so 100 is
    // removed.
    SetHistory(device, {{300, 16'800'000, 70, 0, 0}});
    ReadAt(25 * kSecond);
    EXPECT_FALSE(state.samples.contains(100));
    EXPECT_TRUE(state.samples.contains(300));
}

// The figures of two devices are not added up: 20 and 70 give 70, not 90.
TEST_F(NvmlProcessSamplingTest, ProcessOnTwoDevicesShowsTheBusierOne) {
    KavoNvmlStubDevice& a = AddDevice("GPU-a", "A");
    KavoNvmlStubDevice& b = AddDevice("GPU-b", "B");
    SetHistory(a, {{300, 5'000'000, 20, 0, 0}});
    SetHistory(b, {{300, 5'000'000, 70, 0, 0}});
    // This read only seeds both devices; the slightly newer samples below are the first that can
    // count.
    ReadAt(10 * kSecond);
    SetHistory(a, {{300, 5'100'000, 20, 0, 0}});
    SetHistory(b, {{300, 5'100'000, 70, 0, 0}});
    const NvidiaGpuResult result = ReadAt(11 * kSecond);
    EXPECT_EQ(result.processUtilization, (std::map<std::uint32_t, double>{{300, 70}}));
}

TEST_F(NvmlProcessSamplingTest, UnreadableSamplesMakeTheReadIncomplete) {
    const struct {
        int code;
        unsigned count;
        bool complete;
    } cases[] = {
        {nvml::errorInsufficientSize, 5000, false},  // more than is ever fetched
        {nvml::errorInvalidArgument, 0, false},
        {nvml::errorNotFound, 0, true},  // nothing ran since the last read
        {nvml::success, 0, true},
    };
    for (const auto& c : cases) {
        control->Reset();
        // A new binding drops the sample state of the previous case, so the first read seeds
        // again.
        binding_ = StubBinding();
        KavoNvmlStubDevice& broken = AddDevice("GPU-a", "A");
        KavoNvmlStubDevice& healthy = AddDevice("GPU-b", "B");
        SetHistory(healthy, {{400, 5'000'000, 30, 0, 0}});
        // Both devices are readable here, so the healthy one has its seed before the other starts
        // to fail.
        ReadAt(10 * kSecond);
        broken.processScripted = true;
        broken.processReturn = c.code;
        broken.processCount = c.count;
        // The sample at 5'200'000 is newer than the seed, which is what makes 400 count in the
        // second read.
        SetHistory(healthy, {{400, 5'000'000, 30, 0, 0}, {400, 5'200'000, 30, 0, 0}});
        const NvidiaGpuResult result = ReadAt(11 * kSecond);
        EXPECT_EQ(result.processUtilizationComplete, c.complete) << c.code;
        // A failure on one device must not cost the processes of the other.
        EXPECT_EQ(result.processUtilization, (std::map<std::uint32_t, double>{{400, 30}}))
            << c.code;
    }
}

// The start value is part of the key, so a reused pid makes a different process.
core::ProcessSnapshot Process(std::uint32_t pid, std::uint64_t start) {
    core::ProcessSnapshot process;
    process.key = core::ProcessKey{pid, start, std::nullopt};
    return process;
}

// The three calls share `keys`, and each one depends on what the previous call left in it.
TEST(ApplyNvmlProcessUsage, CompleteReadsZeroProcessesThatStoppedAndIncompleteOnesForget) {
    const core::ValueProvenance p{"linux.gpu.nvml.process", 3, 9, 1,
                                  core::ValueQuality::authoritative};
    std::vector<core::ProcessSnapshot> processes = {Process(10, 1), Process(20, 1), Process(30, 1)};
    NvidiaGpuResult result;
    result.status = 0;
    result.processUtilizationComplete = true;
    result.processUtilization = {{10, 35}, {20, 5}};
    NvmlProcessKeys keys;
    ApplyNvmlProcessUsage(processes, result, keys, p);
    EXPECT_EQ(processes[0].gpuPercent.value, 35.0);
    EXPECT_EQ(processes[0].gpuPercent.provenance.sourceId, "linux.gpu.nvml.process");
    // 30 was neither reported now nor known before, so it gets no zero even though the read is
    // complete.
    EXPECT_EQ(processes[2].gpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(keys, (NvmlProcessKeys{{10, 1}, {20, 1}}));

    // 10 is no longer reported: it shows 0. 20's id now belongs to a newer process, which
    // inherits nothing; 30 never appeared.
    processes = {Process(10, 1), Process(20, 2), Process(30, 1)};
    // The result remains complete, so an empty map now means that nobody used the GPU.
    result.processUtilization.clear();
    ApplyNvmlProcessUsage(processes, result, keys, p);
    EXPECT_EQ(processes[0].gpuPercent.status, ObservedValueStatus::zero);
    EXPECT_EQ(processes[0].gpuPercent.value, 0.0);
    EXPECT_EQ(processes[1].gpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(processes[2].gpuPercent.status, ObservedValueStatus::notYetAvailable);
    // 10 stays in the set although it showed 0, while the key of the old process 20 is gone.
    EXPECT_EQ(keys, (NvmlProcessKeys{{10, 1}}));

    // An incomplete read cannot tell who stopped: no zero, and the set is emptied.
    processes = {Process(10, 1), Process(40, 1)};
    result.processUtilizationComplete = false;
    result.processUtilization = {{40, 12}};
    ApplyNvmlProcessUsage(processes, result, keys, p);
    EXPECT_EQ(processes[0].gpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(processes[1].gpuPercent.value, 12.0);
    // Even 40, which was just reported, is not remembered, so a later complete read cannot derive
    // a zero from this one.
    EXPECT_TRUE(keys.empty());
}

// The status is decisive: the filled map and the complete flag are ignored, and the remembered
// keys are dropped.
TEST(ApplyNvmlProcessUsage, FailedResultTouchesNoProcess) {
    std::vector<core::ProcessSnapshot> processes = {Process(10, 1)};
    NvidiaGpuResult result;  // status 1: nothing read yet
    result.processUtilization = {{10, 50}};
    result.processUtilizationComplete = true;
    NvmlProcessKeys keys = {{10, 1}};
    ApplyNvmlProcessUsage(processes, result, keys, core::ValueProvenance{});
    EXPECT_EQ(processes[0].gpuPercent.status, ObservedValueStatus::notYetAvailable);
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace kavo::providers
