/*
 * Builds a small PCI tree in a scratch directory and checks which display adapters a scan reports,
 * in what order and with which names and details. The fixture's constructor writes the devices,
 * module versions and name lists, and Scan runs the collector over them. Tests then add, relabel
 * or replace devices before scanning, and the last one compares repeated scans that share a class
 * cache with plain ones.
 */
#include "providers/gpu/pci_display_adapters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
using TempTree = kavo::test_support::ScratchDir;

// A PCI bus with an NVIDIA card bound to "nvidia" and its audio function, an AMD card bound to
// nothing, an Intel device handed to vfio-pci, and a virtio display.
class PciDisplayAdaptersTest : public ::testing::Test {
  protected:
    PciDisplayAdaptersTest() {
        // Three of these five are expected in a full scan. The audio function drops out by its
        // class, 0x0403 instead of 0x03, and the virtio display, though of class 0x0300, by its
        // vendor 0x1af4.
        Device("0000:01:00.0", "0x030000", "0x10de", "0x2484", "0xa1", "DRIVER=nvidia\n");
        Device("0000:01:00.1", "0x040300", "0x10de", "0x228b", "0xa1", "DRIVER=snd_hda_intel\n");
        // The upper-case 0A is deliberate: the address must keep its case in the device key and
        // still sort after 01. The empty uevent stands for a device with no driver bound.
        Device("0000:0A:00.0", "0x038000", "0x1002", "0x73bf", "0xc1", "");
        Device("0000:00:02.0", "0x030000", "0x8086", "0xa780", "0x04", "DRIVER=vfio-pci\n");
        Device("0000:00:05.0", "0x030000", "0x1af4", "0x1050", "0x01", "DRIVER=virtio-pci\n");
        tree_.Write("pci/0000:00:02.0/label", "Onboard Graphics\n");
        tree_.Write("pci/0000:00:02.0/current_link_speed", "8.0 GT/s PCIe\n");
        tree_.Write("pci/0000:00:02.0/current_link_width", "16\n");
        tree_.Write("module/vfio-pci/version", "0.2\n");
        tree_.Write("amdgpu.ids", "73BF, C1, AMD Radeon RX 6900 XT\n");
        // No Intel vendor is listed here, so the Intel device cannot get a name from this file.
        tree_.Write("pci.ids", "10de  NVIDIA Corporation\n\t2484  GA104 [GeForce RTX 3070]\n");
        database_.amdgpuIdsPath = tree_.path() / "amdgpu.ids";
        database_.pciIdsCandidates = {tree_.path() / "pci.ids"};
    }
    // Writes one device directory in sysfs form. The attributes get a closing newline here, while
    // uevent is written as given, so its text must bring its own.
    void Device(const std::string& address, const char* pciClass, const char* vendor,
                const char* device, const char* revision, const char* uevent) {
        const std::string dir = "pci/" + address + "/";
        tree_.Write(dir + "class", std::string(pciClass) + "\n");
        tree_.Write(dir + "vendor", std::string(vendor) + "\n");
        tree_.Write(dir + "device", std::string(device) + "\n");
        tree_.Write(dir + "revision", std::string(revision) + "\n");
        tree_.Write(dir + "uevent", uevent);
    }
    // Scans the tree as it is at the moment of the call, so a test may change files between scans.
    // The module directory and the database also point into the scratch tree, which keeps the
    // host's drivers and lists out of the result.
    GpuAdapterScan Scan(bool skipNvidia) {
        core::SampleRequest request;
        request.sequence = 4;
        request.elapsed = 1'000'000'000;
        return CollectPciDisplayAdapters(tree_.path() / "pci", request, 9, skipNvidia,
                                         tree_.path() / "module", &database_);
    }

    TempTree tree_;
    HardwareIdsDatabase database_;
};

TEST_F(PciDisplayAdaptersTest, ListsDisplayControllersByAddressWithIdentityOnly) {
    const GpuAdapterScan scan = Scan(false);
    ASSERT_EQ(scan.devices.size(), 3U);
    // All three listed adapters count, since a scan of PCI attributes has no load figure for them.
    EXPECT_EQ(scan.unsupportedUtilizationCount, 3U);
    EXPECT_TRUE(scan.diagnostics.empty());
    std::vector<std::string> ids;
    for (const auto& device : scan.devices) ids.push_back(device.key.id);
    // Sorted by address, not by the order in which the constructor wrote the directories: bus 00
    // comes before 01 and 0A.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"linux-drm-pci:0000:00:02.0", "linux-drm-pci:0000:01:00.0",
                                        "linux-drm-pci:0000:0A:00.0"}));

    const core::DeviceSnapshot& intel = scan.devices[0];
    EXPECT_EQ(intel.key.kind, core::DeviceKind::gpu);
    EXPECT_EQ(intel.key.discriminator, 1U);
    // "Onboard Graphics" is refused as a name and the lists hold no match, so the vendor's generic
    // name is what remains.
    EXPECT_EQ(intel.name, "Intel GPU") << "the label names no vendor";
    EXPECT_EQ(intel.detail, "0000:00:02.0 \u2022 vfio-pci \u2022 no DRM device node");
    // Joined from two files: speed "8.0 GT/s PCIe" and width "16" give "8.0 GT/s PCIe x16".
    EXPECT_EQ(intel.gpuDetails.pciExpressLink.value, "8.0 GT/s PCIe x16");
    // Found under the module directory by the name of the bound driver, vfio-pci.
    EXPECT_EQ(intel.gpuDetails.driverVersion.value, "0.2");
    EXPECT_EQ(intel.gpuDetails.pciBusAddress.value, "0000:00:02.0");
    EXPECT_EQ(intel.utilizationPercent.status, S::unsupported);
    EXPECT_EQ(intel.sharedMemoryBytes.status, S::notApplicable);
    EXPECT_EQ(intel.dedicatedMemoryBytes.status, S::unsupported);
    EXPECT_EQ(intel.gpuDetails.maximumPowerWatts.status, S::notYetAvailable);
    EXPECT_EQ(intel.gpuDetails.vulkanVersion.status, S::unsupported);
    EXPECT_EQ(intel.gpuDetails.pciBusAddress.provenance.sourceId, "linux.gpu.pci");

    // Vendor 10de and device 2484 are looked up in pci.ids, and "NVIDIA Corporation" is shortened
    // to "NVIDIA".
    EXPECT_EQ(scan.devices[1].name, "NVIDIA GA104 [GeForce RTX 3070]");
    const core::DeviceSnapshot& amd = scan.devices[2];
    // Matched in amdgpu.ids on device and revision together, 73BF with C1, although sysfs gives
    // both in lower case.
    EXPECT_EQ(amd.name, "AMD Radeon RX 6900 XT");
    EXPECT_EQ(amd.detail, "0000:0A:00.0 \u2022 no kernel driver bound");
    // This device has no link files and no driver, so both values are reported as unsupported
    // instead of empty.
    EXPECT_EQ(amd.gpuDetails.pciExpressLink.status, S::unsupported);
    EXPECT_EQ(amd.gpuDetails.driverVersion.status, S::unsupported);
}

// The choice goes by driver, not vendor. The card at 01:00.0, bound to nvidia, is left out, while
// the one at 02:00.0 has the same vendor and device ids but runs nouveau and stays.
TEST_F(PciDisplayAdaptersTest, LeavesNvidiaDriverDevicesToTheNvidiaLibrary) {
    Device("0000:02:00.0", "0x030000", "0x10de", "0x2484", "0xa1", "DRIVER=nouveau\n");
    const GpuAdapterScan scan = Scan(true);
    std::vector<std::string> ids;
    for (const auto& device : scan.devices) ids.push_back(device.key.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"linux-drm-pci:0000:00:02.0", "linux-drm-pci:0000:02:00.0",
                                        "linux-drm-pci:0000:0A:00.0"}));
}

// The new label contains "Radeon", so it is accepted for an AMD device and beats the "AMD Radeon
// RX 6900 XT" that amdgpu.ids would give.
TEST_F(PciDisplayAdaptersTest, AVendorLabelNamesTheCardWithoutTheLists) {
    tree_.Write("pci/0000:0A:00.0/label", "Radeon Pro W6800\n");
    // With false as the second argument the label is read but vendorId stays empty, even though
    // the vendor file exists.
    const auto record = ReadPciDisplayDevice(tree_.path() / "pci/0000:0A:00.0", false);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label, "Radeon Pro W6800");
    EXPECT_TRUE(record->vendorId.empty());
    EXPECT_EQ(Scan(false).devices[2].name, "Radeon Pro W6800");
}

// With a class cache the scan finds what the plain scan finds, reads the class of an entry only
// while it is new, and notices a different device that took the address of a removed one.
TEST_F(PciDisplayAdaptersTest, ClassCacheSeesWhatAPlainScanSeesAndNewDevices) {
    const auto ids = [](const GpuAdapterScan& scan) {
        std::vector<std::string> found;
        for (const auto& device : scan.devices) found.push_back(device.key.id);
        return found;
    };
    core::SampleRequest request;
    request.sequence = 4;
    // Lives outside the lambda so that what one cached scan learns carries over to the next.
    PciClassCache classes;
    const auto cached = [&] {
        return CollectPciDisplayAdapters(tree_.path() / "pci", request, 9, false,
                                         tree_.path() / "module", &database_, &classes);
    };
    const std::vector<std::string> plain = ids(Scan(false));
    EXPECT_EQ(ids(cached()), plain);
    // The audio function and the virtio display are remembered too, though they are not listed;
    // otherwise their class would have to be read again on each scan.
    EXPECT_EQ(classes.entries.size(), 5U);

    // A class file that changed under a known entry is not read again...
    tree_.Write("pci/0000:01:00.1/class", "0x030000\n");
    // The file now claims a display class, but the cached 0x040300 still decides, so the function
    // stays off the list.
    EXPECT_EQ(ids(cached()), plain);
    // ...but a new node at that address is: made aside and moved in, so its inode differs.
    Device("0000:99:00.0", "0x030000", "0x1002", "0x73bf", "0xc1", "");
    // The old directory has to go first so that the rename can put the new one at its address. The
    // replacement is an AMD display device, so a scan that noticed the change lists 01:00.1.
    tree_.Remove("pci/0000:01:00.1");
    std::filesystem::rename(tree_.path() / "pci/0000:99:00.0", tree_.path() / "pci/0000:01:00.1");
    tree_.Remove("pci/0000:00:05.0");
    EXPECT_EQ(ids(cached()), (std::vector<std::string>{
                                 "linux-drm-pci:0000:00:02.0", "linux-drm-pci:0000:01:00.0",
                                 "linux-drm-pci:0000:01:00.1", "linux-drm-pci:0000:0A:00.0"}));
    // Five entries less the removed 00:05.0; the replaced 01:00.1 still takes one place.
    EXPECT_EQ(classes.entries.size(), 4U) << "the removed entry is forgotten";
    EXPECT_EQ(ids(cached()), ids(Scan(false)));
}

}  // namespace
}  // namespace kavo::providers
