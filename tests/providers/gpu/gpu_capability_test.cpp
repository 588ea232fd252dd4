/*
 * Checks how adapters found through DRM, the PCI bus and NVML become one device list and one
 * capability row. Small builders make the three inputs, so DescribeGpuCapability can be tested
 * without hardware. One test fixes which rule decides the row, another which source wins when
 * several report the same bus address. The last runs the real collectors on the host and skips
 * itself if they find an adapter.
 */
#include "providers/gpu/gpu_capability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "providers/gpu/drm_adapters.h"
#include "providers/gpu/pci_display_adapters.h"

namespace kavo::providers {
namespace {

using core::CapabilityStatus;
using core::FailureClass;
using S = core::ObservedValueStatus;

// Devices from each of the three sources are built here with the same id prefix, so the tests tell
// them apart by name.
core::DeviceSnapshot Adapter(const std::string& name, const std::string& address, S use) {
    core::DeviceSnapshot device;
    device.key = core::DeviceKey{core::DeviceKind::gpu, "linux-drm-pci:" + address, 1};
    device.name = name;
    device.detail = address + " \u2022 detail";
    device.gpuDetails.pciBusAddress.status = S::valid;
    device.gpuDetails.pciBusAddress.value = address;
    device.utilizationPercent.status = use;
    // Other statuses leave the value empty, as a figure that is unsupported or still to come has
    // no number.
    if (use == S::valid) device.utilizationPercent.value = 12.5;
    return device;
}

GpuAdapterScan Drm(std::vector<core::DeviceSnapshot> devices, bool intelFdinfo = false) {
    GpuAdapterScan scan;
    scan.devices = std::move(devices);
    // Expected at the start of the row's source text whenever a test compares it.
    scan.diagnostics = "DRM sysfs adapters: cards";
    scan.intelUtilizationFromFdinfo = intelFdinfo;
    return scan;
}

GpuAdapterScan Pci(std::vector<core::DeviceSnapshot> devices) {
    GpuAdapterScan scan;
    scan.devices = std::move(devices);
    return scan;
}

// Status 0 stands for a working library, 1 for a library that was not found and 2 for a failed
// device count. The message is filled in for 0 as well, but the merge test shows it is not used
// then.
NvidiaGpuResult Nvml(std::int32_t status, std::vector<core::DeviceSnapshot> devices = {}) {
    NvidiaGpuResult result;
    result.status = status;
    result.message = status == 2 ? "NVML device count failed" : "libnvidia-ml.so not found";
    result.devices = std::move(devices);
    return result;
}

// The cases run from the strongest rule to the weakest, and each row is decided by one of them.
TEST(DescribeGpuCapability, TheFirstMatchingRuleDecides) {
    struct Case {
        const char* what;
        GpuAdapterScan drm;
        GpuAdapterScan pci;
        NvidiaGpuResult nvml;
        CapabilityStatus status;
        FailureClass failure;
        std::string impact;
    };
    std::vector<Case> cases;
    // The AMD card is fully measured, yet the row is degraded: a failed NVML call is a fault and
    // outranks what the other sources deliver.
    cases.push_back({"NVML count failed", Drm({Adapter("amd", "0000:03:00.0", S::valid)}), Pci({}),
                     Nvml(2), CapabilityStatus::degraded, FailureClass::fault,
                     "NVIDIA GPU utilization, memory, clocks, power and temperature"});
    // Nothing from any source, and a library that was not found is no fault, so the row is
    // unsupported.
    cases.push_back({"no adapter", Drm({}), Pci({}), Nvml(1), CapabilityStatus::unsupported,
                     FailureClass::notOffered, "The GPU tiles on the Performance page"});
    // The card exists but has no busy figure, which lowers the row without making it a fault.
    cases.push_back({"unmeasured DRM card", Drm({Adapter("amd", "0000:03:00.0", S::unsupported)}),
                     Pci({}), Nvml(1), CapabilityStatus::degraded, FailureClass::notOffered,
                     "Utilization for the adapters the reason names, and everything but identity "
                     "for one with no DRM node"});
    // An adapter seen only on the PCI bus still counts as an adapter, so the row is degraded and
    // not unsupported as in the empty case.
    cases.push_back({"PCI-only adapter", Drm({}),
                     Pci({Adapter("pci", "0000:05:00.0", S::unsupported)}), Nvml(1),
                     CapabilityStatus::degraded, FailureClass::notOffered,
                     "Utilization for the adapters the reason names, and everything but identity "
                     "for one with no DRM node"});
    // Utilization is valid here; the row is lowered because fdinfo covers just this user's
    // processes, and it is classed as byDesign.
    cases.push_back({"Intel through fdinfo",
                     Drm({Adapter("intel", "0000:00:02.0", S::valid)}, true), Pci({}), Nvml(1),
                     CapabilityStatus::degraded, FailureClass::byDesign,
                     "Utilization of Intel adapters counts this user's processes only"});
    // The first sample has no figure for rates that need two readings. Treating that as a gap
    // would show a degraded row at each start.
    cases.push_back({"first sample counts as measured",
                     Drm({Adapter("amd", "0000:03:00.0", S::notYetAvailable)}), Pci({}), Nvml(1),
                     CapabilityStatus::supported, FailureClass::unclassified, ""});
    // Not const, because the inputs are moved out; a case can be used once.
    for (Case& c : cases) {
        const GpuCollectionResult result =
            DescribeGpuCapability(std::move(c.drm), std::move(c.pci), std::move(c.nvml));
        EXPECT_EQ(result.row.status, c.status) << c.what;
        EXPECT_EQ(result.row.capabilityImpact.failureClass, c.failure) << c.what;
        EXPECT_EQ(result.row.capabilityImpact.impact, c.impact) << c.what;
        EXPECT_TRUE(result.row.capabilityImpact.remedy.empty()) << c.what;
    }
}

// Address 0a is reported by all three sources, in upper case by DRM, and survives as nvml 0.
// Address 03 is known to DRM and PCI and survives as drm amd. Address 05 is left to PCI, and 0b
// comes from NVML alone. Without ignoring case, the NVIDIA card would be listed twice.
TEST(DescribeGpuCapability, NvmlOverDrmOverPciByBusAddressRegardlessOfCase) {
    const GpuCollectionResult result =
        DescribeGpuCapability(Drm({Adapter("drm nvidia", "0000:0A:00.0", S::valid),
                                   Adapter("drm amd", "0000:03:00.0", S::valid)}),
                              Pci({Adapter("pci amd", "0000:03:00.0", S::unsupported),
                                   Adapter("pci only", "0000:05:00.0", S::unsupported),
                                   Adapter("pci nvidia", "0000:0a:00.0", S::unsupported)}),
                              Nvml(0, {Adapter("nvml 0", "0000:0a:00.0", S::valid),
                                       Adapter("nvml 1", "0000:0b:00.0", S::valid)}));
    std::vector<std::string> names;
    for (const auto& device : result.devices) names.push_back(device.name);
    // Survivors keep the order DRM, PCI, NVML, whatever their addresses.
    EXPECT_EQ(names, (std::vector<std::string>{"drm amd", "pci only", "nvml 0", "nvml 1"}));
    // The count of 1 is the DRM card replaced by NVML. The PCI part names 05 alone, since 03 and
    // 0a have DRM nodes.
    EXPECT_EQ(result.row.source,
              "DRM sysfs adapters: cards; 1 of them reported through NVML instead; PCI display "
              "devices without a DRM node: 0000:05:00.0 \u2022 detail; NVIDIA GPU utilization, "
              "memory, clocks, power, and temperature via NVML");
}

// A library that was not found adds its message to the source text but leaves the row supported
// and without an impact, because the one card is measured.
TEST(DescribeGpuCapability, SupportedCardCarriesTheLibraryMessage) {
    const GpuCollectionResult result =
        DescribeGpuCapability(Drm({Adapter("amd", "0000:03:00.0", S::valid)}), Pci({}), Nvml(1));
    EXPECT_EQ(result.row.status, CapabilityStatus::supported);
    EXPECT_EQ(result.row.source, "DRM sysfs adapters: cards; libnvidia-ml.so not found");
    EXPECT_TRUE(result.row.capabilityImpact.impact.empty());
}

TEST(DescribeGpuCapabilityLive, ThisMachineWithoutDisplayAdapters) {
    core::SampleRequest request;
    request.sequence = 1;
    GpuAdapterScan drm =
        CollectDrmAdapters("/sys/class/drm", request, 1, "/sys/module", nullptr, nullptr);
    GpuAdapterScan pci = CollectPciDisplayAdapters("/sys/bus/pci/devices", request, 1, false,
                                                   "/sys/module", nullptr);
    // The outcome depends on the host, so the checks below apply just where neither collector
    // finds an adapter.
    if (!drm.devices.empty() || !pci.devices.empty()) {
        GTEST_SKIP() << "this machine has a display adapter";
    }
    const GpuCollectionResult result =
        DescribeGpuCapability(std::move(drm), std::move(pci), NvidiaGpuResult{});
    EXPECT_EQ(result.row.status, CapabilityStatus::unsupported);
    EXPECT_EQ(result.row.capabilityImpact.failureClass, FailureClass::notOffered);
    // Compares the beginning only, as text from the other sources can follow it.
    EXPECT_TRUE(result.row.source.starts_with("No supported AMD/Intel/NVIDIA DRM sysfs devices"))
        << result.row.source;
    EXPECT_TRUE(result.devices.empty());
}

}  // namespace
}  // namespace kavo::providers
