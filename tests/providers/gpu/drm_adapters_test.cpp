/*
 * Runs the DRM adapter collector against a copied sysfs tree and checks the device snapshots,
 * names and diagnostics it returns. Scan hands the same cache and name database to each collection
 * in a test, so a later scan sees what an earlier one left behind. Figures that need two readings
 * are tested by rewriting a counter file between scans and passing a later time by hand. The
 * remaining tests call the card reader, the detail text and the number parser directly.
 */
#include "providers/gpu/drm_adapters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "providers/gpu/drm_telemetry.h"
#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
// Nanoseconds. Scan divides its time by this, so times of 1, 2 and 3 seconds become sequence
// numbers 1, 2 and 3.
constexpr std::uint64_t kSecond = 1'000'000'000;
// Relative to the machine's root and ending in a slash, so a test can append a file name and pass
// the result to Write or Remove.
const char kAmd[] = "sys/devices/pci0000:00/0000:00:01.0/0000:03:00.0/";
const char kIntel[] = "sys/devices/pci0000:00/0000:00:02.0/";

// The fake machine: an AMD card (card0, with a connector and a render node beside it), an
// Intel integrated card (card1), a virtual and an upper-case NVIDIA vendor that are skipped.
class DrmAdaptersTest : public ::testing::Test {
  protected:
    // The id lists go beside sys, not inside it. The fixture keeps its root private, so the parent
    // of Sys() stands in for it.
    DrmAdaptersTest() : machine_("gpu") {
        machine_.Write("ids/amdgpu.ids", "73BF, C1, AMD Radeon RX 6900 XT\n");
        machine_.Write("ids/pci.ids", "8086  Intel Corporation\n\ta780  Raptor Lake-S GT1\n");
        database_.amdgpuIdsPath = machine_.Sys().parent_path() / "ids/amdgpu.ids";
        database_.pciIdsCandidates = {machine_.Sys().parent_path() / "ids/pci.ids"};
    }
    // The elapsed time is fixed at one second whatever the argument, so successive calls must be
    // one second apart for rates to come out right. Without a reader, no fdinfo figures are
    // supplied.
    GpuAdapterScan Scan(std::uint64_t at, const DrmFdinfoReader& fdinfo = {}) {
        core::SampleRequest request;
        request.sequence = at / kSecond;
        request.elapsed = kSecond;
        return CollectDrmAdapters(machine_.Sys() / "class/drm", request, at,
                                  machine_.Sys() / "module", &database_, &cache_, fdinfo);
    }
    // Returns a reference into the scan, so the scan must outlive it. Passing a temporary scan
    // works only when the result is used up within the same full expression.
    static const core::DeviceSnapshot& Find(const GpuAdapterScan& scan, const std::string& id) {
        for (const auto& device : scan.devices) {
            if (device.key.id == "linux-drm-pci:" + id) return device;
        }
        ADD_FAILURE() << "no adapter " << id;
        // Static because a reference to it is returned after the failure has been recorded.
        static const core::DeviceSnapshot none;
        return none;
    }

    testing::FixtureMachine machine_;
    HardwareIdsDatabase database_;
    DrmAdapterCache cache_;
};

// The result is ordered by PCI address, not by card number: card1 at 00:02.0 comes before card0 at
// 03:00.0.
TEST_F(DrmAdaptersTest, ReadsOnlyCardsOfSupportedVendors) {
    const GpuAdapterScan scan = Scan(kSecond);
    std::vector<std::string> ids;
    for (const auto& device : scan.devices) ids.push_back(device.key.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"linux-drm-pci:0000:00:02.0",
                                             "linux-drm-pci:0000:03:00.0"}));
    EXPECT_TRUE(scan.nvidiaAdapterIds.empty());
    EXPECT_EQ(scan.unsupportedUtilizationCount, 1U) << "the Intel card has no busy figure";
    EXPECT_TRUE(scan.intelWithoutEngineStatistics);
    EXPECT_EQ(scan.diagnostics,
              "DRM sysfs adapters: 0000:00:02.0 \u2022 i915 \u2022 no gpu_busy_percent or "
              "mem_info_vram_* in sysfs; 0000:03:00.0 \u2022 amdgpu; an Intel adapter whose DRM "
              "fdinfo carries no engine statistics keeps its busy time only in its i915/xe perf "
              "PMU, which needs CAP_PERFMON, so its utilization stays unsupported");
    // One cache entry for each reported card; connectors, render nodes and skipped vendors add
    // none.
    EXPECT_EQ(cache_.entries.size(), 2U);
}

// Power is worked out from the growth of an energy counter, so the first scan can only store a
// baseline and reports notYetAvailable.
TEST_F(DrmAdaptersTest, AmdCardFiguresAndPowerFromTheEnergyCounter) {
    const GpuAdapterScan first = Scan(kSecond);
    const core::DeviceSnapshot& amd = Find(first, "0000:03:00.0");
    EXPECT_EQ(amd.name, "AMD Radeon RX 6900 XT");
    EXPECT_EQ(amd.detail, "0000:03:00.0 \u2022 amdgpu");
    EXPECT_DOUBLE_EQ(*amd.utilizationPercent.value, 42.0);
    EXPECT_EQ(amd.utilizationPercent.provenance.sourceId, "linux.gpu.drm");
    EXPECT_EQ(amd.capacityBytes.value, 17163091968U);
    // A reading of 0 has a status of its own, zero, which keeps it apart from a missing figure.
    EXPECT_EQ(amd.usedBytes.status, S::zero);
    EXPECT_EQ(amd.dedicatedMemoryBytes, amd.usedBytes);
    EXPECT_EQ(amd.sharedMemoryBytes.status, S::notApplicable);
    EXPECT_EQ(amd.gpuDetails.currentClockHz.value, 800'000'000U);
    EXPECT_EQ(amd.gpuDetails.maximumClockHz.value, 2'100'000'000U);
    EXPECT_DOUBLE_EQ(*amd.gpuDetails.temperatureCelsius.value, 45.5);
    EXPECT_DOUBLE_EQ(*amd.gpuDetails.fanSpeedRpm.value, 1200.0);
    EXPECT_EQ(amd.gpuDetails.fanSpeedPercent.status, S::unsupported);
    EXPECT_EQ(amd.gpuDetails.powerDrawWatts.status, S::notYetAvailable);
    EXPECT_EQ(amd.gpuDetails.pciBusAddress.value, "0000:03:00.0");
    EXPECT_EQ(amd.gpuDetails.pciExpressLink.value, "16.0 GT/s PCIe x16");
    EXPECT_EQ(amd.gpuDetails.driverVersion.status, S::unsupported);
    EXPECT_EQ(amd.gpuDetails.graphicsApi.status, S::unsupported);

    // hwmon counts energy in microjoules. The expected 2.5 W over one second is 2,500,000 of them,
    // so the fixture's counter has to start at 10,000,000.
    machine_.Write(std::string(kAmd) + "hwmon/hwmon3/energy1_input", "12500000\n");
    // Above the range of a percentage; the scan must cap it at 100.
    machine_.Write(std::string(kAmd) + "gpu_busy_percent", "150\n");
    const GpuAdapterScan second = Scan(2 * kSecond);
    const core::DeviceSnapshot& again = Find(second, "0000:03:00.0");
    EXPECT_DOUBLE_EQ(*again.gpuDetails.powerDrawWatts.value, 2.5);
    EXPECT_DOUBLE_EQ(*again.utilizationPercent.value, 100.0);

    // Far below the last reading. A difference would be negative, so the scan must drop the figure
    // instead of reporting a huge or negative wattage.
    machine_.Write(std::string(kAmd) + "hwmon/hwmon3/energy1_input", "100\n");
    EXPECT_EQ(Find(Scan(3 * kSecond), "0000:03:00.0").gpuDetails.powerDrawWatts.status,
              S::notYetAvailable)
        << "a counter that went back";
}

TEST_F(DrmAdaptersTest, IntelCardFromItsFrequencyFilesAndLabelledHwmon) {
    const GpuAdapterScan scan = Scan(kSecond);
    const core::DeviceSnapshot& intel = Find(scan, "0000:00:02.0");
    // The generic label is passed over, and the name is put together from the vendor and the
    // pci.ids line written in the constructor.
    EXPECT_EQ(intel.name, "Intel Raptor Lake-S GT1") << "Onboard IGD names no vendor";
    EXPECT_EQ(intel.utilizationPercent.status, S::unsupported);
    EXPECT_EQ(intel.gpuDetails.currentClockHz.status, S::zero) << "the actual frequency wins";
    EXPECT_EQ(intel.gpuDetails.maximumClockHz.value, 1'550'000'000U);
    EXPECT_DOUBLE_EQ(*intel.gpuDetails.temperatureCelsius.value, 51.0)
        << "the i915_gt0 directory is ignored, the pkg sensor read";
    // Present on the very first scan, so it cannot be a difference between two energy readings as
    // on the AMD card.
    EXPECT_DOUBLE_EQ(*intel.gpuDetails.powerDrawWatts.value, 7.5);
    EXPECT_EQ(intel.gpuDetails.fanSpeedRpm.status, S::unsupported);
}

TEST_F(DrmAdaptersTest, IntelUtilizationFromFdinfo) {
    // Present but without a value: the card has engine statistics, yet no second sample to compare
    // with. That must give notYetAvailable, not unsupported.
    DrmFdinfoAdapterUse use{true, 0, false};
    // Captures by reference, so assigning to use further down changes what the next scan receives.
    const DrmFdinfoReader reader = [&](const std::vector<DrmCardRecord>& cards, GpuDrmFdinfoScan&) {
        EXPECT_EQ(cards.size(), 2U);
        return std::map<std::string, DrmFdinfoAdapterUse>{{"0000:00:02.0", use},
                                                          {"0000:03:00.0", use}};
    };
    const GpuAdapterScan first = Scan(kSecond, reader);
    const core::DeviceSnapshot& intel = Find(first, "0000:00:02.0");
    EXPECT_EQ(intel.utilizationPercent.status, S::notYetAvailable);
    EXPECT_EQ(intel.utilizationPercent.provenance.sourceId, "linux.gpu.drm.fdinfo");
    EXPECT_EQ(intel.detail,
              "0000:00:02.0 \u2022 i915 \u2022 utilization counts this user's processes only (DRM "
              "fdinfo) \u2022 no mem_info_vram_* in sysfs");
    EXPECT_TRUE(first.intelUtilizationFromFdinfo);
    // A figure still to come does not count as unsupported, unlike the same card without a reader.
    EXPECT_EQ(first.unsupportedUtilizationCount, 0U);
    EXPECT_NE(first.diagnostics.find("work submitted by root"), std::string::npos);

    use = {true, 25.0, true};
    EXPECT_DOUBLE_EQ(*Find(Scan(2 * kSecond, reader), "0000:00:02.0").utilizationPercent.value,
                     25.0);
}

// Reading sensors could wake a sleeping card, so figures it normally has become notYetAvailable. A
// sensor with no file at all stays unsupported.
TEST_F(DrmAdaptersTest, ASuspendedIntelCardIsNotWoken) {
    machine_.Write(std::string(kIntel) + "power/runtime_status", "suspended\n");
    // The scan owns the record Find points into, so it must outlive the checks.
    const auto scan = Scan(kSecond);
    const core::DeviceSnapshot& intel = Find(scan, "0000:00:02.0");
    EXPECT_EQ(intel.gpuDetails.temperatureCelsius.status, S::notYetAvailable);
    EXPECT_EQ(intel.gpuDetails.powerDrawWatts.status, S::notYetAvailable);
    EXPECT_EQ(intel.gpuDetails.fanSpeedRpm.status, S::unsupported) << "no fan1_input anywhere";
    EXPECT_EQ(intel.gpuDetails.currentClockHz.status, S::zero) << "a gt file answered";
    // With these gone no file answers for the current clock, and a sleeping card must then report
    // it as not yet available.
    machine_.Remove(std::string(kIntel) + "drm/card1/gt");
    machine_.Remove(std::string(kIntel) + "drm/card1/gt_cur_freq_mhz");
    EXPECT_EQ(Find(Scan(2 * kSecond), "0000:00:02.0").gpuDetails.currentClockHz.status,
              S::notYetAvailable);
}

TEST_F(DrmAdaptersTest, ARemovedCardLosesItsStateAndNoCardsSaySo) {
    // Fixes the starting count, so the drop to one cache entry below is a real removal.
    ASSERT_EQ(Scan(kSecond).devices.size(), 2U);
    machine_.Remove("sys/class/drm/card1");
    Scan(2 * kSecond);
    EXPECT_EQ(cache_.entries.size(), 1U);
    EXPECT_TRUE(cache_.entries.contains("0000:03:00.0"));
    // A missing class directory is treated as a machine without cards, not as an error.
    machine_.Remove("sys/class/drm");
    const GpuAdapterScan none = Scan(3 * kSecond);
    EXPECT_TRUE(none.devices.empty());
    EXPECT_EQ(none.diagnostics, "No supported AMD/Intel/NVIDIA DRM sysfs devices");
}

TEST_F(DrmAdaptersTest, AnUnresolvableCardTakesItsSlotNameOrEntryName) {
    // Write makes device a plain directory instead of a link into the PCI tree, so its path yields
    // no address. The id then comes from PCI_SLOT_NAME and, once uevent is empty, from the entry
    // name card7.
    const auto entry = machine_.Sys() / "class/drm/card7";
    machine_.Write("sys/class/drm/card7/device/vendor", "0x10de\n");
    machine_.Write("sys/class/drm/card7/device/uevent", "DRIVER=\nPCI_SLOT_NAME=0000:09:00.0\n");
    std::optional<DrmCardRecord> record = ReadDrmCard(entry);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->adapterId, "0000:09:00.0");
    // DRIVER is blank in uevent, so the name is the fallback for NVIDIA's vendor id 0x10de.
    EXPECT_EQ(record->driver, "nouveau");
    machine_.Write("sys/class/drm/card7/device/uevent", "");
    EXPECT_EQ(ReadDrmCard(entry)->adapterId, "card7");
}

// The third argument tells whether the busy figure exists and the fourth whether the memory
// figures do; each false one is named in the text.
TEST(DescribeDrmAdapterDetail, NamesWhatTheCardLacks) {
    EXPECT_EQ(DescribeDrmAdapterDetail("0000:01:00.0", "nouveau", false, false, false),
              "0000:01:00.0 \u2022 nouveau \u2022 no gpu_busy_percent or mem_info_vram_* in sysfs");
    EXPECT_EQ(DescribeDrmAdapterDetail("0000:03:00.0", "amdgpu", false, true, false),
              "0000:03:00.0 \u2022 amdgpu \u2022 no gpu_busy_percent in sysfs");
    EXPECT_EQ(DescribeDrmAdapterDetail("0000:03:00.0", "amdgpu", true, false, false),
              "0000:03:00.0 \u2022 amdgpu \u2022 no mem_info_vram_* in sysfs");
}

}  // namespace
}  // namespace kavo::providers

namespace kavo::providers {
namespace {

// The digits must fill the whole line: a leading space, a sign or a unit rejects it. The twenty
// nines exceed 18446744073709551615, the largest 64-bit value, and must give no value instead of a
// wrapped one.
TEST(ReadSysfsUnsigned, TakesOnlyAWholeDecimal) {
    const testing::FixtureMachine machine("gpu");
    const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> cases = {
        {"42\n", 42},         {" 42\n", std::nullopt}, {"42%\n", std::nullopt},
        {"\n", std::nullopt}, {"-1\n", std::nullopt},  {"99999999999999999999\n", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        machine.Write("value", text);
        EXPECT_EQ(ReadSysfsUnsigned(machine.Sys().parent_path() / "value"), expected) << text;
    }
}

}  // namespace
}  // namespace kavo::providers
