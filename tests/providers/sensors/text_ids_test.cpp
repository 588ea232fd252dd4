/*
 * Pins the text formats of three small parsers: slug ids, CPU lists and PCI addresses. Each is a
 * function from text to a result with no shared state, so the tests are tables of input and
 * expected output. The two parsers that can refuse input return an empty optional for it, and the
 * rejected lists mark how strict they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "providers/sensors/cpu_list.h"
#include "providers/sensors/pci_address.h"
#include "providers/sensors/stable_slug_id.h"

namespace kavo::providers {
namespace {

TEST(StableSlugId, GivesTheDocumentedIds) {
    // An id is the slug, a hyphen and 16 hex digits. Changing either part would change ids that
    // are meant to stay stable, so these are compared in full.
    EXPECT_EQ(StableSlugId("temp1"), "temp1-23c14e48e17e5042");
    EXPECT_EQ(StableSlugId("--Fan 1--"), "fan-1-e90e3d8aa0dfec75");
    EXPECT_EQ(StableSlugId(""), "unknown-cbf29ce484222325");
}

TEST(StableSlugId, LowersLettersAndCollapsesOtherBytes) {
    const std::string slug = StableSlugId("/sys/devices/platform/coretemp.0-coretemp");
    // 17 is the hyphen plus the 16 hash digits, which leaves the slug alone.
    EXPECT_EQ(slug.substr(0, slug.size() - 17), "sys-devices-platform-coretemp-0-coretemp");
    EXPECT_EQ(StableSlugId("BAT0").substr(0, 5), "bat0-");
    // Both bytes of this non-ASCII letter count as separators, so no slug remains and "unknown"
    // stands in.
    EXPECT_EQ(StableSlugId("\xc3\xa9").substr(0, 8), "unknown-");
    // The hash covers the original bytes, so texts with one slug still differ.
    EXPECT_NE(StableSlugId("a b"), StableSlugId("a-b"));
}

TEST(ParseCpuList, AcceptsKernelSyntaxAndRejectsMalformedLists) {
    using List = std::vector<std::uint32_t>;
    EXPECT_EQ(ParseCpuList("0-3,8"), (List{0, 1, 2, 3, 8}));
    // The result is sorted and free of duplicates, and a trailing newline is accepted.
    EXPECT_EQ(ParseCpuList("3,1,1\n"), (List{1, 3}));
    EXPECT_EQ(ParseCpuList("0-3,"), (List{0, 1, 2, 3}));
    EXPECT_EQ(ParseCpuList(" 2 , 4-5 "), (List{2, 4, 5}));
    // One trailing comma is tolerated above, but an empty item elsewhere, a reversed range or a
    // doubled dash rejects the whole list. 4294967296 is one more than a 32-bit number can hold.
    for (const char* bad :
         {"", "  ", "0,,1", "3-1", "1-2-3", "a-b", ",", "0,,", "-1", "4294967296"}) {
        EXPECT_FALSE(ParseCpuList(bad).has_value()) << bad;
    }
    // 0-65535 is the largest list accepted here, with 65536 entries; one more CPU, in the range or
    // after it, gives no list and not a shortened one.
    const auto full = ParseCpuList("0-65535");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->size(), 65536U);
    EXPECT_FALSE(ParseCpuList("0-65536").has_value());
    EXPECT_FALSE(ParseCpuList("0-65535,70000").has_value());
}

TEST(NormalizePciAddress, NormalisesDomainAndCase) {
    // The domain loses its leading zeros but keeps one digit, a missing domain counts as 0, and
    // hex letters become lower case.
    EXPECT_EQ(NormalizePciAddress("0000:03:00.0"), "0:03:00.0");
    EXPECT_EQ(NormalizePciAddress("03:00.0"), "0:03:00.0");
    EXPECT_EQ(NormalizePciAddress("0000:00:1F.3"), "0:00:1f.3");
    EXPECT_EQ(NormalizePciAddress("10000:01:00.1"), "10000:01:00.1");
    for (const char* bad : {"", "pci0000:00", "0000:00:01.0x1", ":00:01.0", "0000::01.0",
                            "0000:00:01.", "card0", "1-1:1.0"}) {
        EXPECT_FALSE(NormalizePciAddress(bad).has_value()) << bad;
    }
}

TEST(LastPciAddressInPath, TakesTheDeepestFunction) {
    // The path holds two addresses, 0000:00:01.0 and then 0000:01:00.0. The later one wins, and
    // the trailing parts that are not addresses are passed over.
    EXPECT_EQ(LastPciAddressInPath("/sys/devices/pci0000:00/0000:00:01.0/0000:01:00.0/drm/card0"),
              "0:01:00.0");
    EXPECT_FALSE(LastPciAddressInPath("/sys/devices/platform/coretemp.0").has_value());
}

}  // namespace
}  // namespace kavo::providers
