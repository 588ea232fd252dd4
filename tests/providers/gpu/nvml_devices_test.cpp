/*
 * These tests run `ReadNvmlDevices` against a scripted stub of the NVML library and check the
 * device snapshots it returns. A test adds stub devices, changes their figures or return codes
 * through the returned reference or the shared `control` block, and then calls `Read`, so all
 * scripting has to come before that call. Reads within one test share one binding, which lets a
 * later read reuse a library that an earlier one initialised. The tests at the end call the bus
 * lookup and the error mapping directly, without the stub fixture.
 */
#include "providers/gpu/nvml_devices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/providers/gpu/nvml_stub_fixture.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using namespace nvml_test;

// The driver files of the fixture list this uuid under 0000:01:00.0. The PCI expectations below
// depend on that match, so the two have to change together.
constexpr char kUuid[] = "GPU-5e1b7c3a-91d2-4f0e-8a6b-2c9d0e1f3a4b";

class NvmlDevicesTest : public NvmlStubTest {
  protected:
    NvidiaGpuResult Read(std::uint64_t now = 7'000'000'000) {
        core::SampleRequest request;
        // The sequence comes back as the provenance generation of each figure checked for it,
        // hence the 42 expected below.
        request.sequence = 42;
        request.cadence = 1'000'000'000;
        // `StubClock` times the read, so a duration comes from the scripted delays and can be
        // compared exactly.
        return ReadNvmlDevices(*binding_, request, now, FixturePaths(), StubClock);
    }

    // A busy RTX card whose every query answers.
    KavoNvmlStubDevice& AddBusyCard(const char* uuid = kUuid) {
        // The reference points at the live stub device, so a test can still override single
        // figures or return codes until it calls `Read`.
        KavoNvmlStubDevice& device = AddDevice(uuid, "NVIDIA GeForce RTX 4070");
        device.gpuPercent = 37;
        device.memoryPercent = 80;
        // Used and free add up to the total: 3 GiB + 9 GiB = 12 GiB.
        device.totalBytes = 12ull << 30;
        device.usedBytes = 3ull << 30;
        device.freeBytes = 9ull << 30;
        device.temperatureCelsius = 61;
        // Power is scripted in milliwatts. A draw of 250 W under a limit of 300 W stays well below
        // four times the limit, above which a draw is rejected.
        device.powerMilliwatts = 250'000;
        device.limitMilliwatts = 300'000;
        // Index 0 feeds the graphics clock and index 2 the memory clock, both in MHz. Index 1 is
        // not scripted here.
        device.clockMhz[0] = 1755;
        device.clockMhz[2] = 10501;
        device.maxClockMhz[0] = 2610;
        device.maxClockMhz[2] = 10501;
        device.encoderPercent = 0;
        device.decoderPercent = 12;
        device.fanPercent = 30;
        return device;
    }

    // The library is opened by the first read, not when this member is built. Tests can therefore
    // remove the library or hide entry points in their body and still affect the result.
    std::shared_ptr<detail::NvmlBinding> binding_ = StubBinding();
};

TEST_F(NvmlDevicesTest, ReadsEveryFigureOfADeviceWithItsPciIdentity) {
    AddBusyCard();
    // One scripted delay of 20 ms is the whole measured time of this read.
    control->script.readDelaysNs[0] = 20'000'000;
    control->script.readDelayCount = 1;
    const NvidiaGpuResult result = Read();
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.message, "NVML device telemetry collected");
    EXPECT_EQ(result.readDurationNs, 20'000'000u);
    ASSERT_EQ(result.devices.size(), 1u);
    const core::DeviceSnapshot& device = result.devices[0];
    EXPECT_EQ(device.key, (core::DeviceKey{core::DeviceKind::gpu, kUuid, 1}));
    EXPECT_EQ(device.name, "NVIDIA GeForce RTX 4070");
    // The bus address is not scripted on the card. It is found by looking up the card's uuid in
    // the driver files.
    EXPECT_EQ(device.detail, "0000:01:00.0 \u2022 nvidia");
    EXPECT_EQ(device.utilizationPercent.value, 37.0);
    EXPECT_EQ(device.utilizationPercent.provenance.sourceId, "linux.gpu.nvml");
    EXPECT_EQ(device.utilizationPercent.provenance.generation, 42u);
    // A figure that has no meaning for this kind of device is notApplicable, which differs from
    // unsupported, where the figure makes sense but cannot be had.
    EXPECT_EQ(device.activityPercent.status, ObservedValueStatus::notApplicable);
    EXPECT_EQ(device.capacityBytes.value, 12ull << 30);
    EXPECT_EQ(device.usedBytes.value, 3ull << 30);
    // The used bytes of the one memory query fill both the general and the dedicated figure.
    EXPECT_EQ(device.dedicatedMemoryBytes.value, 3ull << 30);
    EXPECT_EQ(device.sharedMemoryBytes.status, ObservedValueStatus::notApplicable);

    const core::GpuDetails& gpu = device.gpuDetails;
    // MHz become Hz: 1755 * 1'000'000 = 1'755'000'000.
    EXPECT_EQ(gpu.currentClockHz.value, 1'755'000'000u);
    EXPECT_EQ(gpu.maximumClockHz.value, 2'610'000'000u);
    EXPECT_EQ(gpu.currentMemoryClockHz.value, 10'501'000'000u);
    EXPECT_EQ(gpu.maximumMemoryClockHz.value, 10'501'000'000u);
    // Milliwatts become watts: 250'000 / 1000 = 250.0.
    EXPECT_EQ(gpu.powerDrawWatts.value, 250.0);
    EXPECT_EQ(gpu.maximumPowerWatts.value, 300.0);
    EXPECT_EQ(gpu.temperatureCelsius.value, 61.0);
    EXPECT_EQ(gpu.fanSpeedPercent.value, 30.0);
    // The fan is known only as a percentage here, so the speed in rpm stays unsupported instead of
    // being derived.
    EXPECT_EQ(gpu.fanSpeedRpm.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(gpu.vulkanVersion.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(gpu.pciBusAddress.value, "0000:01:00.0");
    // The link and the driver version also depend on the uuid being found in the driver files; the
    // last case of the next test shows them unsupported without it.
    EXPECT_EQ(gpu.pciExpressLink.value, "16.0 GT/s PCIe x16");
    EXPECT_EQ(gpu.driverVersion.value, "550.120");

    // An idle encoder is a measured zero, and its engine is listed with it.
    EXPECT_EQ(gpu.videoEncodePercent.status, ObservedValueStatus::zero);
    EXPECT_EQ(gpu.videoDecodePercent.value, 12.0);
    ASSERT_EQ(device.engines.size(), 2u);
    EXPECT_EQ(device.engines[0].engineId, "video-encode");
    EXPECT_EQ(device.engines[0].displayName, "Video encode");
    EXPECT_EQ(device.engines[0].utilizationPercent.status, ObservedValueStatus::zero);
    // An engine carries the key of its device, so it can be traced back to the card.
    EXPECT_EQ(device.engines[0].device, device.key);
    EXPECT_EQ(device.engines[1].engineId, "video-decode");
}

// Each case changes the busy card, reads it once and checks both the figure that suffers and, in
// several cases, a neighbour that must survive.
TEST_F(NvmlDevicesTest, FailedQueriesMarkOnlyTheirOwnFigures) {
    struct Case {
        const char* name;
        std::function<void(KavoNvmlStubDevice&)> script;
        std::function<void(const core::DeviceSnapshot&)> check;
    };
    const std::vector<Case> cases = {
        {"draw above four times the limit",
         [](KavoNvmlStubDevice& d) { d.powerMilliwatts = 1'300'000; },
         [](const core::DeviceSnapshot& d) {
             // The limit is 300 W, so draws up to 4 * 300 = 1200 W are plausible. 1300 W is
             // treated as a bad reading: the value is dropped, while the limit itself is kept.
             EXPECT_EQ(d.gpuDetails.powerDrawWatts.status, ObservedValueStatus::transientError);
             EXPECT_FALSE(d.gpuDetails.powerDrawWatts.value);
             EXPECT_EQ(d.gpuDetails.maximumPowerWatts.value, 300.0);
         }},
        {"no limit keeps any draw",
         [](KavoNvmlStubDevice& d) {
             d.powerMilliwatts = 1'300'000;
             d.limitReturn = nvml::errorNotSupported;
         },
         [](const core::DeviceSnapshot& d) {
             // With no limit there is nothing to compare the draw with, so even 1300 W passes.
             EXPECT_EQ(d.gpuDetails.powerDrawWatts.value, 1300.0);
             EXPECT_EQ(d.gpuDetails.maximumPowerWatts.status, ObservedValueStatus::unsupported);
         }},
        {"clock not supported",
         [](KavoNvmlStubDevice& d) { d.clockReturn = nvml::errorNotSupported; },
         [](const core::DeviceSnapshot& d) {
             // Current and maximum clocks are separate queries with separate return codes, so the
             // maximum survives.
             EXPECT_EQ(d.gpuDetails.currentClockHz.status, ObservedValueStatus::unsupported);
             EXPECT_FALSE(d.gpuDetails.currentClockHz.value);
             EXPECT_EQ(d.gpuDetails.maximumClockHz.value, 2'610'000'000u);
         }},
        {"memory denied", [](KavoNvmlStubDevice& d) { d.memoryReturn = nvml::errorNoPermission; },
         [](const core::DeviceSnapshot& d) {
             // One memory query feeds both figures, so its error reaches both, while the load has
             // a query of its own.
             EXPECT_EQ(d.capacityBytes.status, ObservedValueStatus::accessDenied);
             EXPECT_EQ(d.dedicatedMemoryBytes.status, ObservedValueStatus::accessDenied);
             EXPECT_EQ(d.utilizationPercent.value, 37.0);
         }},
        {"memory of size zero",
         [](KavoNvmlStubDevice& d) { d.totalBytes = d.usedBytes = d.freeBytes = 0; },
         [](const core::DeviceSnapshot& d) {
             // A total of zero is a successful answer: it keeps its value 0 and is not reported as
             // a failure.
             EXPECT_EQ(d.capacityBytes.status, ObservedValueStatus::zero);
             EXPECT_EQ(d.capacityBytes.value, 0u);
         }},
        {"load and temperature uninitialised",
         [](KavoNvmlStubDevice& d) {
             d.utilizationReturn = nvml::errorUninitialized;
             // A code without a status of its own, such as 999, is treated as transient, just like
             // the uninitialised error.
             d.temperatureReturn = 999;
         },
         [](const core::DeviceSnapshot& d) {
             EXPECT_EQ(d.utilizationPercent.status, ObservedValueStatus::transientError);
             EXPECT_EQ(d.gpuDetails.temperatureCelsius.status, ObservedValueStatus::transientError);
         }},
        {"encoder fails", [](KavoNvmlStubDevice& d) { d.encoderReturn = nvml::errorNotSupported; },
         [](const core::DeviceSnapshot& d) {
             EXPECT_EQ(d.gpuDetails.videoEncodePercent.status, ObservedValueStatus::unsupported);
             // A failed engine query leaves its engine out of the list altogether, so video-decode
             // moves up to index 0.
             ASSERT_EQ(d.engines.size(), 1u);
             EXPECT_EQ(d.engines[0].engineId, "video-decode");
         }},
        {"uuid unknown to the driver files",
         [](KavoNvmlStubDevice& d) { std::strcpy(d.uuid, "GPU-99999999"); },
         [](const core::DeviceSnapshot& d) {
             // The id still comes from the library. Only what the driver files supply is missing,
             // and the detail text is empty without a bus address.
             EXPECT_EQ(d.key.id, "GPU-99999999");
             EXPECT_EQ(d.detail, "");
             EXPECT_EQ(d.gpuDetails.pciBusAddress.status, ObservedValueStatus::unsupported);
             EXPECT_EQ(d.gpuDetails.pciExpressLink.status, ObservedValueStatus::unsupported);
             EXPECT_EQ(d.gpuDetails.driverVersion.status, ObservedValueStatus::unsupported);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the cards of earlier cases would remain, and the check for exactly one
        // device would fail.
        control->Reset();
        // The script runs on top of the busy defaults, so a case states only what differs.
        c.script(AddBusyCard());
        const NvidiaGpuResult result = Read();
        ASSERT_EQ(result.devices.size(), 1u);
        c.check(result.devices[0]);
    }
}

// The fallbacks for uuid and name are independent of each other, and both use the zero-based
// device index.
TEST_F(NvmlDevicesTest, DevicesWithoutUuidOrNameAreNamedByIndex) {
    AddBusyCard();
    AddBusyCard("GPU-second").nameReturn = 2;
    KavoNvmlStubDevice& third = AddBusyCard("GPU-third");
    third.uuidReturn = nvml::errorNotSupported;
    third.nameReturn = nvml::errorNotSupported;
    KavoNvmlStubDevice& fourth = AddBusyCard("GPU-fourth");
    fourth.uuidReturn = nvml::errorNotSupported;
    const NvidiaGpuResult result = Read();
    ASSERT_EQ(result.devices.size(), 4u);
    EXPECT_EQ(result.devices[1].key.id, "GPU-second");
    EXPECT_EQ(result.devices[1].name, "GPU 1");
    // Without a uuid the key is built from the index, so it identifies a position and not a
    // particular card.
    EXPECT_EQ(result.devices[2].key.id, "linux-nvml-index-2");
    EXPECT_EQ(result.devices[2].name, "GPU 2");
    // The driver files are searched by uuid, so a device without one gets no bus address.
    EXPECT_EQ(result.devices[2].gpuDetails.pciBusAddress.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(result.devices[3].key.id, "linux-nvml-index-3");
    EXPECT_EQ(result.devices[3].name, "NVIDIA GeForce RTX 4070");
}

// Three reads share one binding: initialisation fails, then the device count fails, then the count
// succeeds with zero devices.
TEST_F(NvmlDevicesTest, ReadLevelFailures) {
    // A library the driver refuses: the read ends before the devices.
    control->initReturn = 9;
    NvidiaGpuResult result = Read();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message, "nvmlInit_v2 failed: Driver Not Loaded");
    EXPECT_EQ(result.readDurationNs, 0u);

    // A failed initialisation is not final: the next read tries again and gets as far as the
    // count.
    control->initReturn = 0;
    control->script.countReturn = 12;
    control->script.readDelaysNs[0] = 3'000'000;
    control->script.readDelayCount = 1;
    result = Read();
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.message, "nvmlDeviceGetCount_v2 failed: Lib RM Version Mismatch");
    EXPECT_TRUE(result.devices.empty());
    // Time already spent is reported even though the read failed.
    EXPECT_EQ(result.readDurationNs, 3'000'000u);

    control->script.countReturn = 0;
    result = Read();
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.devices.empty());
    // A read without devices succeeds, yet it does not count as a complete view of the processes.
    EXPECT_FALSE(result.processUtilizationComplete);
    // The failed attempt and the successful one make two. The third read reuses the initialised
    // library.
    EXPECT_EQ(control->initCalls, 2);
}

TEST_F(NvmlDevicesTest, MissingLibraryIsStatusOne) {
    // This has to happen before the first read, which is when the library is looked up.
    stubForVersioned = nullptr;
    const NvidiaGpuResult result = Read();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message,
              "libnvidia-ml.so(.1) not found on this system's library path -- no NVIDIA driver "
              "installed");
    EXPECT_EQ(result.readDurationNs, 0u);
}

// The skipped device could be running processes nobody saw, so their absence from the result
// proves nothing.
TEST_F(NvmlDevicesTest, IndexWithoutHandleIsSkippedAndLeavesProcessesIncomplete) {
    AddBusyCard("GPU-first").handleReturn = nvml::errorUninitialized;
    AddBusyCard("GPU-second");
    const NvidiaGpuResult result = Read();
    ASSERT_EQ(result.devices.size(), 1u);
    EXPECT_EQ(result.devices[0].key.id, "GPU-second");
    EXPECT_FALSE(result.processUtilizationComplete);
}

TEST_F(NvmlDevicesTest, LibraryWithoutFanSpeedReportsItUnsupported) {
    // The switch hides more than the fan speed: process utilisation is also left incomplete, while
    // the device itself is still read.
    hideOptional = true;
    AddBusyCard();
    const NvidiaGpuResult result = Read();
    ASSERT_EQ(result.devices.size(), 1u);
    EXPECT_EQ(result.devices[0].gpuDetails.fanSpeedPercent.status,
              ObservedValueStatus::unsupported);
    EXPECT_FALSE(result.processUtilizationComplete);
}

TEST(FindNvidiaBusIdByUuid, MatchesTheTrimmedUuidLineExactly) {
    const std::filesystem::path root = FixturePaths().gpuInformationRoot;
    // GPU-123 is a prefix of the listed GPU-1234 and must not match it. A missing directory gives
    // no bus id instead of an error.
    const struct {
        std::filesystem::path root;
        std::string uuid;
        std::optional<std::string> busId;
    } cases[] = {
        {root, kUuid, "0000:01:00.0"},
        {root, "GPU-1234", "0000:03:00.0"},  // padded with spaces around the value
        {root, "GPU-5678", std::nullopt},    // only a lower-case key names it
        {root, "GPU-123", std::nullopt},
        {root, "", std::nullopt},
        {root / "absent", kUuid, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindNvidiaBusIdByUuid(c.root, c.uuid), c.busId) << c.uuid;
    }
}

// Among these codes only 3 and 4 have a status of their own. The others are transient, so the
// figure may return with a later read.
TEST(NvmlErrorStatus, MapsReturnCodesToFigureStatuses) {
    EXPECT_EQ(NvmlErrorStatus(1), ObservedValueStatus::transientError);
    EXPECT_EQ(NvmlErrorStatus(2), ObservedValueStatus::transientError);
    EXPECT_EQ(NvmlErrorStatus(3), ObservedValueStatus::unsupported);
    EXPECT_EQ(NvmlErrorStatus(4), ObservedValueStatus::accessDenied);
    EXPECT_EQ(NvmlErrorStatus(15), ObservedValueStatus::transientError);
}

}  // namespace
}  // namespace kavo::providers
