/*
 * Checks how PCI vendor, device and revision ids become adapter names through amdgpu.ids and
 * pci.ids lists in a scratch directory. ResolveHardwareNames stores its answers in the database,
 * misses included, and ComposeAdapterName turns an entry into the text shown. Lists must therefore
 * be written before the first resolve of a key, since later changes to them go unnoticed for it.
 */
#include "providers/gpu/hardware_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using TempTree = kavo::test_support::ScratchDir;

// The first two lines are not entries. Of two lines for the same device and revision the first
// wins, and the blank name for C3 must count as no name, so that pci.ids is asked next.
const char kAmdgpuIds[] =
    "# List of AMDGPU IDs\n"
    "01.0.0\n"
    "73BF,\tC1,\tAMD Radeon RX 6900 XT\n"
    "73BF,\tC1,\tsecond match loses\n"
    "73BF,\tC3,\t  \n"
    "7,\tC0,\tshort device id\n";

// Indentation carries the meaning: none for a vendor, one tab for a device, two for a subsystem.
// The id 2204 occurs as a subsystem and below a class line, and neither may name device 2204 of
// vendor 10de.
const char kPciIds[] =
    "# pci.ids\n"
    "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
    "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
    "\t\t1002 0e3a  Radeon RX 6900 XT\n"
    "10de  NVIDIA Corporation\n"
    "\t2484  GA104 [GeForce RTX 3070]\n"
    "\t\t2204 1234  subsystem that must not name 2204\n"
    "C 03  Display controller\n"
    "\t2204  class line device, no vendor\n";

class HardwareIdsTest : public ::testing::Test {
  protected:
    HardwareIdsTest() {
        database_.amdgpuIdsPath = tree_.path() / "amdgpu.ids";
        database_.pciIdsCandidates = {tree_.path() / "hwdata/pci.ids",
                                      tree_.path() / "misc/pci.ids"};
    }
    // Looks up without resolving. A key that was never stored is treated like an empty entry and
    // gives the generic vendor name.
    std::string Name(const HardwareIdKey& key, GpuVendor vendor) {
        const auto found = database_.names.find(key);
        return ComposeAdapterName(
            std::nullopt, vendor,
            found == database_.names.end() ? HardwareNameEntry{} : found->second);
    }
    TempTree tree_;
    HardwareIdsDatabase database_;
};

TEST_F(HardwareIdsTest, NamesFromAmdgpuIdsThenPciIds) {
    tree_.Write("amdgpu.ids", kAmdgpuIds);
    tree_.Write("misc/pci.ids", kPciIds);
    const HardwareIdKey rx6900{"1002", "73bf", "c1"};
    const HardwareIdKey unlisted{"1002", "73bf", "c3"};
    // This key and the next differ only in revision, which pci.ids does not record, so both get
    // the same name.
    const HardwareIdKey rtx1{"10de", "2484", "a1"};
    const HardwareIdKey rtx2{"10de", "2484", ""};
    const HardwareIdKey subsystem{"10de", "2204", "a1"};
    // One key is passed twice, which must do no harm. The ids are lower case while amdgpu.ids has
    // 73BF, so matching ignores case.
    ResolveHardwareNames(database_, {rx6900, unlisted, rtx1, rtx2, subsystem, rx6900});
    EXPECT_EQ(Name(rx6900, GpuVendor::amd), "AMD Radeon RX 6900 XT");
    EXPECT_EQ(Name(unlisted, GpuVendor::amd), "AMD Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]");
    EXPECT_EQ(Name(rtx1, GpuVendor::nvidia), "NVIDIA GA104 [GeForce RTX 3070]");
    EXPECT_EQ(Name(rtx2, GpuVendor::nvidia), "NVIDIA GA104 [GeForce RTX 3070]");
    EXPECT_EQ(Name(subsystem, GpuVendor::nvidia), "NVIDIA GPU");
    EXPECT_TRUE(LacksHardwareName(database_, subsystem));
    EXPECT_FALSE(database_.pciIdsMissing);
    // A name supplied by the caller wins over the lists and gets no vendor prefix.
    EXPECT_EQ(ComposeAdapterName(std::string("Radeon Pro"), GpuVendor::amd, {}), "Radeon Pro");
}

TEST_F(HardwareIdsTest, AMissingKeyIsCachedAndCostsNoSecondRead) {
    tree_.Write("hwdata/pci.ids", "8086  Intel Corporation\n\t46a6  Other device\n");
    const HardwareIdKey intel{"8086", "a780", "04"};
    ResolveHardwareNames(database_, {intel});
    EXPECT_EQ(Name(intel, GpuVendor::intel), "Intel GPU");
    // Were the list read again, this line would name the key.
    tree_.Write("hwdata/pci.ids", "8086  Intel Corporation\n\ta780  Raptor Lake-S GT1\n");
    ResolveHardwareNames(database_, {intel});
    EXPECT_EQ(Name(intel, GpuVendor::intel), "Intel GPU");

    const HardwareIdKey noDevice{"8086", "", "04"};
    // Without a device id there is nothing to look up, so no entry is stored, yet the key still
    // counts as unnamed.
    ResolveHardwareNames(database_, {noDevice});
    EXPECT_FALSE(database_.names.contains(noDevice));
    EXPECT_TRUE(LacksHardwareName(database_, noDevice));
}

// A list that can be opened ends the search even if it is empty: the second one, which does name
// this card, is not read, and nothing is flagged as missing.
TEST_F(HardwareIdsTest, AnEmptyFirstListEndsTheSearch) {
    tree_.Write("hwdata/pci.ids", "");
    tree_.Write("misc/pci.ids", kPciIds);
    ResolveHardwareNames(database_, {{"10de", "2484", ""}});
    EXPECT_TRUE(LacksHardwareName(database_, {"10de", "2484", ""}));
    EXPECT_FALSE(database_.pciIdsMissing);
}

TEST_F(HardwareIdsTest, FlagsMissingListsOnlyWhenNothingCouldBeRead) {
    ResolveHardwareNames(database_, {{"8086", "a780", "04"}});
    EXPECT_TRUE(database_.pciIdsMissing);

    HardwareIdsDatabase withAmdgpu = database_;
    withAmdgpu.pciIdsMissing = false;
    // Drops the miss stored by the first resolve; the Intel key would otherwise be answered from
    // the cache and not looked up again.
    withAmdgpu.names.clear();
    tree_.Write("amdgpu.ids", kAmdgpuIds);
    ResolveHardwareNames(withAmdgpu, {{"1002", "73bf", "c1"}, {"8086", "a780", "04"}});
    EXPECT_FALSE(withAmdgpu.pciIdsMissing) << "amdgpu.ids was read";
    EXPECT_TRUE(LacksHardwareName(withAmdgpu, {"8086", "a780", "04"}));
}

}  // namespace
}  // namespace kavo::providers
