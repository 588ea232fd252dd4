/*
 * Checks the reading of dpkg's status file and file lists into a DpkgInventory, and the rows made
 * from it. Parsing the status text gives the packages; the lists in the info folder then give each
 * one a stamp and say which desktop files it owns. The caller keeps the inventory between reads:
 * an unchanged stamp on the status file lets it stand, a new one causes a full read and a missing
 * file clears it. Packages, list stamps and desktop file owners are tied together by the package's
 * index, so their order matters.
 */
#include "providers/apps/dpkg_inventory.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <sstream>

#include "tests/providers/apps/census_test_support.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;

core::ValueProvenance Provenance() {
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.installedApps";
    provenance.quality = core::ValueQuality::authoritative;
    return provenance;
}

// Sets access and modification time to a whole second, so the expected nanosecond stamp is exactly
// `seconds` times 1000000000. It returns void because gtest's fatal assertions require that.
void SetStamp(const std::filesystem::path& path, long seconds) {
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

// Eight stanzas, of which four are kept. "gone" and "half" are not in the installed state, one
// stanza has no Package, and "package" in lower case is not taken as the key. The editor's lines
// end in CRLF, and the last stanza ends without a newline or a blank line.
constexpr char kStatus[] =
    "Package: libfoo\nStatus: install ok installed\nArchitecture: amd64\nVersion: 1.0\n"
    "Maintainer: Foo Team <foo@example.org>\nInstalled-Size: 0\nDescription: x\n continued\n\n"
    "Package: libfoo\nStatus: install ok installed\nArchitecture: i386\nInstalled-Size: "
    "18014398509481984\n\n"
    "Package: gone\nStatus: deinstall ok config-files\n\n"
    "Package: half\nStatus: install ok half-installed\n\n"
    "Status: install ok installed\nVersion: 2\n\n"
    "package: lower\nStatus: hold ok installed\n\n"
    "Package: editor\r\nStatus: hold ok installed\r\nInstalled-Size: 12a\r\n\r\n"
    "Package: last\nStatus: install ok installed\nInstalled-Size: 3";

TEST(ParseDpkgStatus, KeepsInstalledStanzasAndReadsTheirFields) {
    std::istringstream stream(kStatus);
    const auto packages = ParseDpkgStatus(stream, kDpkgStatusBudget);
    ASSERT_EQ(packages.size(), 4u);
    EXPECT_EQ(packages[0].name, "libfoo");
    EXPECT_EQ(packages[0].maintainer, "Foo Team <foo@example.org>");
    // A size of 0 is kept as a known value, different from the missing size of the editor.
    EXPECT_EQ(packages[0].installedSizeBytes, std::optional<std::uint64_t>(0));
    // The field counts units of 1024 bytes: 18014398509481984 is 2^54, and times 1024 that is
    // 2^64, one more than fits. The result is held at the maximum instead of wrapping to 0.
    EXPECT_EQ(packages[1].installedSizeBytes, std::optional<std::uint64_t>(UINT64_MAX));
    EXPECT_EQ(packages[2].name, "editor");
    // "12a" is rejected as a whole rather than read as 12.
    EXPECT_FALSE(packages[2].installedSizeBytes.has_value());
    EXPECT_EQ(packages[3].name, "last");
    EXPECT_EQ(packages[3].installedSizeBytes, std::optional<std::uint64_t>(3072));

    std::istringstream cut(kStatus);
    // The first two lines take 16 and 29 bytes, 45 together. A stanza cut off by the budget still
    // counts if its name and state were read.
    EXPECT_EQ(ParseDpkgStatus(cut, 45).size(), 1u);  // only Package and Status fit
}

TEST(DpkgInventory, QualifiesMultiArchNamesFindsTheirListsAndIsNotReadAgainWhenUnchanged) {
    ScratchDir tree;
    const auto status = tree.Write("status", kStatus);
    SetStamp(status, 1700000000);
    // Two of these four paths count: a desktop file must lie below an applications folder, at any
    // depth, and end in .desktop. The last line has no newline and is still read.
    tree.Write("info/libfoo:amd64.list",
               "/usr/share/applications/foo.desktop\n/usr/share/foo.desktop\n"
               "/usr/share/applications/foo.desktop.bak\n/usr/share/applications/kde/k.desktop");
    tree.Write("info/libfoo:i386.list", "/usr/share/applications/foo.desktop\n");
    const auto editorList =
        tree.Write("info/editor.list", "/usr/share/applications/editor.desktop\n");
    SetStamp(editorList, 1600000000);

    DpkgInventory inventory;
    ReadDpkgInventory(inventory, status, tree.path() / "info", {});
    ASSERT_TRUE(inventory.valid);
    ASSERT_EQ(inventory.packages.size(), 4u);
    EXPECT_EQ(inventory.packages[0].name, "libfoo:amd64");
    EXPECT_EQ(inventory.packages[1].name, "libfoo:i386");
    // foo.desktop, kde/k.desktop and editor.desktop. Both libfoo lists name foo.desktop, and the
    // package with the lower index keeps it.
    EXPECT_EQ(inventory.desktopFileOwners.size(), 3u);
    EXPECT_EQ(inventory.desktopFileOwners.at("/usr/share/applications/foo.desktop"), 0u);
    EXPECT_EQ(inventory.desktopFileOwners.at("/usr/share/applications/kde/k.desktop"), 0u);
    // The stamps run parallel to the packages. Index 2 is the editor, whose list was dated above;
    // index 3 has no list file, which gives 0.
    EXPECT_EQ(inventory.listStamps[2], 1600000000000000000ULL);
    EXPECT_EQ(inventory.listStamps[3], 0u);

    InstalledAppRowSet rows;
    AppendDpkgRows(rows, inventory, Provenance());
    ASSERT_EQ(rows.Rows().size(), 4u);
    const auto& libfoo = rows.Rows()[0];
    EXPECT_EQ(libfoo.id, "libfoo:amd64");
    // A known size of 0 is reported as zero, while a size or version that could not be read is
    // reported as unsupported.
    EXPECT_EQ(libfoo.sizeBytes.status, core::ObservedValueStatus::zero);
    EXPECT_EQ(libfoo.publisher.value, std::optional<std::string>("Foo Team <foo@example.org>"));
    EXPECT_EQ(rows.Rows()[2].sizeBytes.status, core::ObservedValueStatus::unsupported);
    // The time of the package's list file serves as its install time.
    EXPECT_EQ(rows.Rows()[2].installedAtWallClockNs.value,
              std::optional<std::uint64_t>(1600000000000000000ULL));
    EXPECT_EQ(rows.Rows()[2].version.status, core::ObservedValueStatus::unsupported);

    // Same stamp: the lists are not looked at again, even though one changed.
    tree.Write("info/editor.list", "/usr/share/applications/other.desktop\n");
    ReadDpkgInventory(inventory, status, tree.path() / "info", {});
    EXPECT_TRUE(inventory.desktopFileOwners.contains("/usr/share/applications/editor.desktop"));
    // One second more on the status file is enough to have the lists read again.
    SetStamp(status, 1700000001);
    ReadDpkgInventory(inventory, status, tree.path() / "info", {});
    EXPECT_TRUE(inventory.desktopFileOwners.contains("/usr/share/applications/other.desktop"));

    // A missing status file empties an inventory that was valid before, unlike a stop, which
    // leaves it alone.
    std::filesystem::remove(status);
    ReadDpkgInventory(inventory, status, tree.path() / "info", {});
    EXPECT_FALSE(inventory.valid);
    EXPECT_TRUE(inventory.packages.empty());
}

TEST(DpkgInventory, AStopLeavesThePreviousInventory) {
    ScratchDir tree;
    const auto status = tree.Write("status", kStatus);
    DpkgInventory inventory;
    std::stop_source stop;
    stop.request_stop();
    // The status file is readable here, so the inventory stays in its initial state because of the
    // stop alone.
    ReadDpkgInventory(inventory, status, tree.path() / "info", stop.get_token());
    EXPECT_FALSE(inventory.valid);
    EXPECT_TRUE(inventory.packages.empty());
}

TEST(DpkgInventory, SameNamesWithoutArchitectureKeepOneRow) {
    ScratchDir tree;
    const auto status = tree.Write("status",
                                   "Package: twin\nStatus: install ok installed\n\nPackage: twin\n"
                                   "Status: install ok installed\nVersion: 2\n");
    DpkgInventory inventory;
    ReadDpkgInventory(inventory, status, tree.path() / "info", {});
    // Both stanzas stay in the inventory, but without an architecture they share one id. The row
    // set keeps the first, which has no version; the second one's "2" is not merged in.
    ASSERT_EQ(inventory.packages.size(), 2u);
    InstalledAppRowSet rows;
    AppendDpkgRows(rows, inventory, Provenance());
    ASSERT_EQ(rows.Rows().size(), 1u);
    EXPECT_EQ(rows.Rows()[0].version.status, core::ObservedValueStatus::unsupported);
}

// Lists are read a line at a time; the 4 MiB limit still holds for the whole list, so a list
// that fits to the byte is read and one a byte longer names nothing.
TEST(DpkgInventory, AListOverTheLimitNamesNoDesktopFiles) {
    constexpr std::size_t kLimit = 4194304;
    // A padding line, the desktop line, and a last line without a newline that ends the list
    // at `size` bytes.
    const auto list = [](const std::string& desktop, std::size_t size) {
        // The desktop line sits in the middle, so it is met long before the limit is passed. In
        // the list that is a byte too long, a name already found has to be discarded again.
        std::string text =
            std::string(size / 2, 'x') + "\n/usr/share/applications/" + desktop + ".desktop\n";
        text += std::string(size - text.size(), 'y');
        return text;
    };
    ScratchDir tree;
    const auto status = tree.Write("status",
                                   "Package: fits\nStatus: install ok installed\n\n"
                                   "Package: over\nStatus: install ok installed\n");
    tree.Write("info/fits.list", list("fits", kLimit));
    tree.Write("info/over.list", list("over", kLimit + 1));

    DpkgInventory inventory;
    ReadDpkgInventory(inventory, status, tree.path() / "info", {});
    ASSERT_EQ(inventory.packages.size(), 2u);
    ASSERT_EQ(inventory.desktopFileOwners.size(), 1u);
    EXPECT_EQ(inventory.desktopFileOwners.at("/usr/share/applications/fits.desktop"), 0u);
}

}  // namespace
}  // namespace kavo::providers
