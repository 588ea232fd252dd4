/*
 * Checks the small readers and parsers that turn sysfs text into PCI ids, vendors, labels, link
 * descriptions and driver facts. The pure functions are fed strings, while the file readers run on
 * a device directory in a scratch tree. Together the cases fix what counts as no value: malformed
 * or missing input gives an empty string or nullopt, depending on the function.
 */
#include "providers/gpu/pci_identity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using TempTree = kavo::test_support::ScratchDir;

TEST(PciIdentity, NormalizesHexIdsAndClassifiesVendors) {
    // Space around the id and a 0x prefix in either case are dropped and the digits lowered. One
    // bad digit, as in "12g4", voids the whole id, and a bare "0x" leaves nothing.
    const std::vector<std::pair<std::string, std::string>> ids = {
        {" 0x73BF\n", "73bf"}, {"0x", ""}, {"1002 ", "1002"}, {"0xC1", "c1"},
        {"12g4", ""},          {"", ""},   {"0X10DE", "10de"}};
    for (const auto& [text, expected] : ids) EXPECT_EQ(NormalizeHexId(text), expected) << text;

    EXPECT_EQ(ClassifyGpuVendor("0x1002"), GpuVendor::amd);
    EXPECT_EQ(ClassifyGpuVendor("8086"), GpuVendor::intel);
    EXPECT_EQ(ClassifyGpuVendor("0x10de"), GpuVendor::nvidia);
    // Classification does no normalizing of its own: upper-case digits or a leading space match no
    // vendor, so raw text has to go through NormalizeHexId first.
    for (const char* other : {"0x10DE", " 0x1002", "0x1af4", ""}) {
        EXPECT_EQ(ClassifyGpuVendor(other), std::nullopt) << other;
    }
}

TEST(PciIdentity, AcceptsOnlyLabelsThatNameTheVendor) {
    // A vendor word must stand alone, in either case. "GeForce" does, and so does "Intel" before a
    // bracket, but "RTX4090" is one word and does not count as "RTX".
    EXPECT_TRUE(LabelNamesVendor("GeForce RTX 4090", GpuVendor::nvidia));
    EXPECT_FALSE(LabelNamesVendor("RTX4090", GpuVendor::nvidia)) << "digits belong to the word";
    EXPECT_FALSE(LabelNamesVendor("Onboard Graphics", GpuVendor::intel));
    EXPECT_TRUE(LabelNamesVendor("Intel(R) UHD Graphics", GpuVendor::intel));
    EXPECT_TRUE(LabelNamesVendor("radeon", GpuVendor::amd));
    EXPECT_FALSE(LabelNamesVendor("Radeon", GpuVendor::intel));
    EXPECT_EQ(AcceptVendorLabel(std::nullopt, GpuVendor::amd), std::nullopt);
    EXPECT_EQ(AcceptVendorLabel(std::string("AMD Instinct MI210"), GpuVendor::amd),
              "AMD Instinct MI210");
}

TEST(PciIdentity, ReadsFirstLinesAndUeventValues) {
    const TempTree tree;
    tree.Write("dev/uevent", "DRIVER=\nDRIVER=vfio-pci\nPCI_SLOT_NAME=0000:01:00.0\n");
    tree.Write("dev/label", "  Onboard Graphics \t\r\nsecond\n");
    tree.Write("dev/empty", "");
    tree.Write("dev/blank", "\n");
    const auto dev = tree.path() / "dev";
    EXPECT_EQ(ReadUeventValue(dev, "DRIVER"), "vfio-pci") << "an empty value is passed over";
    EXPECT_EQ(ReadUeventValue(dev, "PCI_ID"), std::nullopt);
    // Trailing blanks and the carriage return are cut, but leading spaces stay;
    // ReadTrimmedFirstLine removes both.
    EXPECT_EQ(ReadFirstLine(dev / "label"), "  Onboard Graphics");
    EXPECT_EQ(ReadFirstLine(dev / "empty"), std::nullopt);
    // A blank first line is an empty string here, unlike an empty file, which has no line at all.
    // The trimmed reader treats both as missing.
    EXPECT_EQ(ReadFirstLine(dev / "blank"), "");
    EXPECT_EQ(ReadFirstLine(dev / "missing"), std::nullopt);
    EXPECT_EQ(ReadTrimmedFirstLine(dev / "label"), "Onboard Graphics");
    EXPECT_EQ(ReadTrimmedFirstLine(dev / "blank"), std::nullopt);
}

TEST(PciIdentity, ComposesThePcieLink) {
    struct Case {
        const char* speed;
        const char* width;
        std::optional<std::string> link;
    };
    // Speed and width are checked separately, and a bad one is dropped without losing the other.
    // Width 0, "x16" and 33 are refused, as is the speed "Unknown"; with neither part left there
    // is no link.
    const std::vector<Case> cases = {
        {"8.0 GT/s PCIe", "16", "8.0 GT/s PCIe x16"},
        {"8.0 GT/s PCIe", "0", "8.0 GT/s PCIe"},
        {"8.0 GT/s PCIe", "x16", "8.0 GT/s PCIe"},
        {"Unknown", "4", "x4"},
        {nullptr, "33", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        const TempTree tree;
        // Creates the device directory even in the case where neither link file is written.
        tree.Write("dev/uevent", "");
        if (c.speed) tree.Write("dev/current_link_speed", std::string(c.speed) + "\n");
        if (c.width) tree.Write("dev/current_link_width", std::string(c.width) + "\n");
        EXPECT_EQ(ReadPcieLink(tree.path() / "dev"), c.link) << (c.speed ? c.speed : "-");
    }
}

TEST(PciIdentity, DriverVersionFallsBackToTheDevicesModule) {
    const TempTree tree;
    tree.Write("dev/uevent", "DRIVER=amdgpu\nPCI_SLOT_NAME=0000:03:00.0\n");
    const auto dev = tree.path() / "dev";
    std::string address;
    // The address starts empty and is filled from PCI_SLOT_NAME; the later calls pass it in
    // already set.
    PciDriverFacts facts = ReadPciDriverFacts(dev, address, tree.path() / "module", "");
    EXPECT_EQ(address, "0000:03:00.0");
    EXPECT_EQ(facts.busAddress, "0000:03:00.0");
    EXPECT_EQ(facts.driverVersion, std::nullopt);
    tree.Write("dev/driver/module/version", "6.1.0\n");
    facts = ReadPciDriverFacts(dev, address, tree.path() / "module", "");
    EXPECT_EQ(facts.driverVersion, "6.1.0");
    // Both version files now exist, and the one under the module directory wins over the device's
    // own driver link: 23.10, not 6.1.0.
    tree.Write("module/amdgpu/version", "23.10\n");
    facts = ReadPciDriverFacts(dev, address, tree.path() / "module", "");
    EXPECT_EQ(facts.driverVersion, "23.10");
}

}  // namespace
}  // namespace kavo::providers
