/*
 * Checks that kernel module data from several text sources merges into one row per module name.
 * Most tests build a ModulePaths over the fixture tree or over a scratch tree laid out like /proc,
 * /lib/modules and /sys, run CollectKernelModules, and look rows up by name. A source that is
 * missing or cut short shows in the inventory's flags, while a stop request gives no inventory at
 * all. The path, name, first-line and list-parsing helpers are also tested directly.
 */
#include "providers/os/kernel_modules.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using test_support::FixturePath;
using test_support::ScratchDir;

// Has to equal the folder name under lib/modules in the fixture tree; the release of the running
// kernel plays no part.
constexpr char kRelease[] = "6.1.0-kavo";

std::string Root() { return FixturePath("os/kernel_modules").string(); }

// emplace keeps the first row of a repeated name, so the size of this map counts distinct names
// and can be smaller than the number of rows.
std::map<std::string, KernelModuleRow> ByName(const ModuleInventory& inventory) {
    std::map<std::string, KernelModuleRow> rows;
    for (const KernelModuleRow& row : inventory.rows) rows.emplace(row.name, row);
    return rows;
}

TEST(KernelModules, PathsFollowTheReleaseAndTheRoot) {
    const ModulePaths real("6.1.0-13-amd64");
    EXPECT_EQ(real.modulesRoot, "/lib/modules/6.1.0-13-amd64/");
    EXPECT_EQ(real.procModules, "/proc/modules");
    EXPECT_EQ(real.sysModule, "/sys/module/");
    // A root with a trailing slash must not double it. The empty release leaves modulesRoot empty
    // even though a root is given, so there is no folder to look for the release's lists in.
    const ModulePaths rooted("", "/tmp/tree/");
    EXPECT_EQ(rooted.modulesRoot, "");
    EXPECT_EQ(rooted.procModules, "/tmp/tree/proc/modules");
    EXPECT_EQ(rooted.sysModule, "/tmp/tree/sys/module/");
}

TEST(KernelModules, ModuleNameFromPathTakesTheFileUpToKo) {
    // The name is the part after the last slash, cut at the first ".ko", with each '-' turned into
    // '_'. So "a.ko.ko" gives "a", "x.y-z.ko.xz" keeps its other dot, and a path ending in a slash
    // gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"kernel/sound/pci/hda/snd-hda-intel.ko.zst", "snd_hda_intel"},
        {"kernel/sound/pci/hda/snd-hda-intel.ko", "snd_hda_intel"},
        {"plain-name", "plain_name"},
        {"kernel/dir/", ""},
        {"a.ko.ko", "a"},
        {"/abs/x.y-z.ko.xz", "x.y_z"},
        {"", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ModuleNameFromPath(path), name) << path;
}

TEST(KernelModules, ReadFirstLineTrimsAndTellsAMissingFile) {
    ScratchDir dir;
    EXPECT_EQ(ReadFirstLine(dir.Write("a", "  v1.2 \t\nsecond\n").string()), "v1.2");
    // An empty file gives an empty string and a missing one gives nullopt, so a caller can tell a
    // blank attribute from an absent one.
    EXPECT_EQ(ReadFirstLine(dir.Write("empty", "").string()), "");
    EXPECT_EQ(ReadFirstLine((dir / "missing").string()), std::nullopt);
}

// Every source of the fixture tree merged: one table over the loaded, built-in and installed
// lists and the attribute files.
TEST(KernelModules, InventoryMergesEverySource) {
    const ModulePaths paths(kRelease, Root());
    const std::optional<ModuleInventory> inventory =
        CollectKernelModules(paths, kModuleEntryLimit, std::stop_token());
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->loadedListRead);
    EXPECT_TRUE(inventory->installedListRead);
    EXPECT_FALSE(inventory->limitReached);
    EXPECT_FALSE(inventory->installedListTruncated);
    const auto rows = ByName(*inventory);
    // Expected file paths start with this prefix, because the collector reports full paths that
    // include the root of the tree.
    const std::string modules = paths.modulesRoot;

    struct Case {
        const char* name;
        KernelModuleState state;
        // -1 stands for "no figure" here and in references: modules absent from the loaded list,
        // such as ext4 and foo_bar, have neither a size nor a use count.
        std::int64_t size;
        std::int32_t references;
        std::string usedBy;
        std::string dependsOn;
        std::string filePath;
        std::string taint;
        // outOfTree can come from the taint letter O, as for crc32c_generic, or from the install
        // path alone: foo_baz lies under updates/ and abs_mod has an absolute path, and both have
        // an empty taint. P sets proprietary and E sets unsignedModule.
        bool outOfTree, proprietary, unsignedModule;
    };
    using S = KernelModuleState;
    const Case cases[] = {
        // 61440 / 4 / "-" / "Live"; no version file, an empty taint file.
        {"snd_hda_intel", S::loaded, 61440, 4, "", "",
         modules + "kernel/sound/pci/hda/snd-hda-intel.ko.zst", "", false, false, false},
        // The trailing comma of the kernel's user list is dropped.
        {"usb_storage", S::loaded, 81920, 2, "uas, ums_realtek", "scsi_mod",
         modules + "kernel/drivers/usb/storage/usb-storage.ko.xz", "", false, false, false},
        // Only "Live" exactly is loaded.
        {"going_mod", S::unloading, 8192, 0, "", "", "", "", false, false, false},
        {"starting_mod", S::loading, 8192, 0, "", "", "", "", false, false, false},
        // Loaded and built in: built in, the loaded figures kept, no path, but the taint's O.
        {"crc32c_generic", S::builtIn, 16384, 1, "btrfs", "libcrc32c", "", "O", true, false, false},
        {"ext4", S::builtIn, -1, -1, "", "", "", "", false, false, false},
        // Taint letters: OE, P, and a lower-case p that means nothing here.
        {"vboxdrv", S::loaded, 696320, 0, "", "", "", "OE", true, false, true},
        {"nvidia", S::loaded, 56807424, 3, "", "", "", "P", false, true, false},
        {"lowtaint", S::loaded, 4096, 0, "", "", "", "p", false, false, false},
        // Installed only: the dependencies in file order, the path under the module folder.
        {"foo_bar", S::notLoaded, -1, -1, "", "cfg80211, rfkill",
         modules + "kernel/drivers/net/wireless/foo-bar.ko.xz", "", false, false, false},
        {"rfkill", S::notLoaded, -1, -1, "", "", modules + "kernel/net/rfkill/rfkill.ko.xz", "",
         false, false, false},
        {"foo_baz", S::notLoaded, -1, -1, "", "", modules + "updates/dkms/foo-baz.ko.xz", "", true,
         false, false},
        {"abs_mod", S::notLoaded, -1, -1, "", "", "/opt/vendor/abs-mod.ko", "", true, false, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto found = rows.find(expected.name);
        // Has to be an ASSERT: the next line dereferences the iterator, which is not allowed for
        // end().
        ASSERT_NE(found, rows.end());
        const KernelModuleRow& row = found->second;
        EXPECT_EQ(row.state, expected.state);
        EXPECT_EQ(row.sizeBytes, expected.size);
        EXPECT_EQ(row.referenceCount, expected.references);
        EXPECT_EQ(row.usedBy, expected.usedBy);
        EXPECT_EQ(row.dependsOn, expected.dependsOn);
        EXPECT_EQ(row.filePath, expected.filePath);
        EXPECT_EQ(row.taint, expected.taint);
        EXPECT_EQ(row.outOfTree, expected.outOfTree);
        EXPECT_EQ(row.proprietary, expected.proprietary);
        EXPECT_EQ(row.unsignedModule, expected.unsignedModule);
    }
    EXPECT_EQ(rows.at("vboxdrv").version, "7.0.6_Debian r155176");
    EXPECT_EQ(rows.at("vboxdrv").sourceVersion, "8C7D1E5A0D0F4A7B2D3E1F0");
    EXPECT_EQ(rows.at("crc32c_generic").version, "6.1.0");
    // A "-" use count, a short line, a path-less and a colon-less dependency line add nothing.
    for (const char* skipped : {"permanent_mod", "short_mod", "orphan", "no colon here"})
        EXPECT_EQ(rows.count(skipped), 0u) << skipped;
    // The table above checks 13 names; one more row is expected, so a row made from a stray line
    // would raise the count.
    EXPECT_EQ(rows.size(), 14u);
}

TEST(KernelModules, WithoutTheLoadedListNotLoadedIsUnknown) {
    ModulePaths paths(kRelease, Root());
    // Only the loaded list goes missing; the release folder and the attribute files of the same
    // tree can still be read.
    paths.procModules = Root() + "/proc/absent";
    const auto inventory = CollectKernelModules(paths, kModuleEntryLimit, std::stop_token());
    ASSERT_TRUE(inventory);
    EXPECT_FALSE(inventory->loadedListRead);
    EXPECT_TRUE(inventory->installedListRead);
    const auto rows = ByName(*inventory);
    // A module is "not loaded" only when a loaded list was read and lacks it. Without that list
    // foo_bar can't be judged, while ext4 stays built in because that fact comes from another
    // list.
    EXPECT_EQ(rows.at("foo_bar").state, KernelModuleState::unknown);
    EXPECT_EQ(rows.at("ext4").state, KernelModuleState::builtIn);
    for (const auto& [name, row] : rows) {
        EXPECT_NE(row.state, KernelModuleState::notLoaded) << name;
        EXPECT_NE(row.state, KernelModuleState::loaded) << name;
    }
}

TEST(KernelModules, WithoutAReleaseOnlyTheLoadedListAndAttributesAreRead) {
    const auto inventory =
        CollectKernelModules(ModulePaths("", Root()), kModuleEntryLimit, std::stop_token());
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->loadedListRead);
    EXPECT_FALSE(inventory->installedListRead);
    const auto rows = ByName(*inventory);
    // These are the eight modules of the loaded list. ext4 drops out, and crc32c_generic turns
    // from built in to loaded, since nothing under the release folder was read.
    EXPECT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.count("ext4"), 0u);
    EXPECT_EQ(rows.at("crc32c_generic").state, KernelModuleState::loaded);
    EXPECT_EQ(rows.at("snd_hda_intel").filePath, "");
    // Attributes are found below sys/module, which does not depend on the release, so the taint is
    // still there.
    EXPECT_EQ(rows.at("vboxdrv").taint, "OE");
}

TEST(KernelModules, TheLimitRefusesNewNamesButNotKnownOnes) {
    ScratchDir tree;
    tree.Write("proc/modules", "aa 4096 0 - Live\nbb 4096 0 - Live\ncc 4096 0 - Live\n");
    tree.Write("lib/modules/r/modules.dep", "kernel/aa.ko:\nkernel/bb.ko: kernel/aa.ko\n");
    // With a limit of 2, aa and bb fill the table and cc is refused, which sets limitReached. The
    // installed list then names only aa and bb, so it still adds the path and the dependency to
    // their rows and does not count as truncated.
    const auto inventory =
        CollectKernelModules(ModulePaths("r", tree.path().string()), 2, std::stop_token());
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->limitReached);
    EXPECT_FALSE(inventory->installedListTruncated);
    const auto rows = ByName(*inventory);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("aa").filePath, tree.path().string() + "/lib/modules/r/kernel/aa.ko");
    EXPECT_EQ(rows.at("bb").dependsOn, "aa");

    // A new name of the installed list is what cuts that list.
    tree.Write("lib/modules/r/modules.dep", "kernel/aa.ko:\nkernel/dd.ko:\n");
    // With a limit of 3, all loaded names fit and limitReached stays false. dd would be the fourth
    // name, so it is the installed list that gets cut.
    const auto cut =
        CollectKernelModules(ModulePaths("r", tree.path().string()), 3, std::stop_token());
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->limitReached);
    EXPECT_TRUE(cut->installedListTruncated);
}

TEST(KernelModules, AStopWhileReadingAListGivesNoInventory) {
    std::stop_source source;
    // The stop is requested before the call, so the result must be empty and not a partly filled
    // inventory.
    source.request_stop();
    EXPECT_FALSE(
        CollectKernelModules(ModulePaths(kRelease, Root()), kModuleEntryLimit, source.get_token()));
}

// The attribute pass is the last step: a stop there still drops the whole collection. The
// first module in table order reads its version from a pipe, so the test knows the pass has
// begun when the pipe opens, and asks for the stop before the pass reaches the next module.
TEST(KernelModules, AStopDuringTheAttributePassGivesNoInventory) {
    ScratchDir tree;
    std::string loaded;
    for (int i = 0; i < 20; ++i) loaded += "mod" + std::to_string(i) + " 4096 0 - Live\n";
    tree.Write("proc/modules", loaded);
    const ModulePaths paths("", tree.path().string());
    // A first run without a stop tells which module comes first in table order, which need not be
    // the order of the loaded list. The pipe has to replace the version file of exactly that
    // module.
    const auto first = CollectKernelModules(paths, kModuleEntryLimit, std::stop_token());
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rows.size(), 20u);
    const fs::path pipe = tree / "sys/module" / first->rows.front().name / "version";
    fs::create_directories(pipe.parent_path());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    std::stop_source source;
    // Opening a pipe for writing blocks until a reader opens it. The stop is requested before
    // anything is written or closed, so the collector is still waiting for its version line when
    // the stop is set and can't get past the first module unnoticed.
    std::thread feeder([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);  // returns once the pass opened it
        source.request_stop();
        if (fd >= 0) {
            (void)::write(fd, "1.0\n", 4);
            ::close(fd);
        }
    });
    const auto stopped = CollectKernelModules(paths, kModuleEntryLimit, source.get_token());
    // Joined before the check, because destroying a thread that is still joinable ends the
    // process.
    feeder.join();
    EXPECT_FALSE(stopped);
}

TEST(KernelModules, ListParsersSkipMalformedLines) {
    ModuleTable table(kModuleEntryLimit);
    ModuleInventory inventory;
    // Five of these lines add nothing beside the blank ones' neighbours: "x" and "name 1 2 3" have
    // too few fields and the size of "big" overflows. A negative size is accepted, and the last
    // line counts although it has no newline.
    std::istringstream loaded(
        "\n  \nx\nname 1 2 3\nbig 99999999999999999999 0 - Live\nneg -5 0 - Live\n"
        "nolf 1 2 - Live");
    ASSERT_TRUE(ParseLoadedModules(loaded, table, inventory, std::stop_token()));
    // Checked before the FindOrInsert calls, since looking up an unknown name would itself add a
    // row.
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(table.FindOrInsert("neg").sizeBytes, -5);
    EXPECT_EQ(table.FindOrInsert("nolf").state, KernelModuleState::loaded);

    std::istringstream installed("kernel/a.ko:   kernel/b.ko\t kernel/c-d.ko.gz  \n/:\n");
    ASSERT_TRUE(ParseInstalledModules(installed, "/m/", table, inventory, std::stop_token()));
    EXPECT_EQ(table.FindOrInsert("a").dependsOn, "b, c_d");
    // Only "a" is new: its dependencies b and c_d get no rows of their own, and "/:" yields an
    // empty name and is skipped.
    EXPECT_EQ(table.Size(), 3u);
}

}  // namespace
}  // namespace kavo::providers
