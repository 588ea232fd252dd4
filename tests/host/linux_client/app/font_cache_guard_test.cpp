/*
 * Exercises the check for fontconfig cache files whose header holds a newer version than their
 * file name, first by direct calls and then in a separate process. The direct tests feed it files
 * in a scratch folder or plain values and compare lists and text. The others start a probe through
 * RunProbe with a chosen environment and read its output and its error text. Their fixtures keep a
 * make-believe home and cache under one scratch folder, and the cache files must be written before
 * the probe starts. The elevated tests need root and compare folder states from before and after a
 * run.
 */
#include "host/linux_client/app/font_cache_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using testing_probe::RunProbe;

// The scan accepts this value in the first four bytes. A header that differs from it by one,
// 0xFC02FC05, is expected to be passed over.
constexpr std::uint32_t kMagic = 0xFC02FC04u;

// Lays out the magic and then the version, four bytes each, in the machine's own byte order, so
// the scan has to read them back as native integers.
std::string Header(std::uint32_t magic, std::int32_t version) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &magic, 4);
    std::memcpy(bytes.data() + 4, &version, 4);
    return bytes;
}

TEST(FontCacheGuardTest, FindsOnlyHeadersNewerThanTheirName) {
    test_support::ScratchDir scratch;
    // The first and last rows are the ones to be found. The rows between fail one condition
    // apiece: a header version equal to or below the name's, no digits, seven digits, a letter
    // after the digits, nothing before the suffix, another magic, and six bytes where eight are
    // needed. The seven-digit name is refused even though 99999999 is greater than 1234567.
    const std::pair<const char*, std::string> files[] = {
        {"abc-le64.cache-7", Header(kMagic, 9)},
        {"same-le64.cache-7", Header(kMagic, 7)},
        {"older-le64.cache-7", Header(kMagic, 5)},
        {"no-digits.cache-", Header(kMagic, 9)},
        {"seven.cache-1234567", Header(kMagic, 99999999)},
        {"letter.cache-7a", Header(kMagic, 9)},
        {".cache-7", Header(kMagic, 9)},
        {"alloc-magic.cache-7", Header(0xFC02FC05u, 9)},
        {"short.cache-7", Header(kMagic, 9).substr(0, 6)},
        {"twice.cache-7.cache-3", Header(kMagic, 4)},
    };
    for (const auto& [name, bytes] : files) scratch.Write(std::string("fc/") + name, bytes);
    auto found = FindMisversionedCacheFiles(scratch / "fc");
    // A folder listing has no fixed order, so the results are sorted before they are checked by
    // index.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    // This has to stop the test on failure, because the lines below index both elements.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, scratch / "fc/abc-le64.cache-7");
    EXPECT_EQ(found[0].nameVersion, 7);
    EXPECT_EQ(found[0].headerVersion, 9);
    EXPECT_EQ(found[1].path, scratch / "fc/twice.cache-7.cache-3");
    // The last suffix counts. Header version 4 is newer than 3 but older than 7, so reading the
    // first suffix would miss this file.
    EXPECT_EQ(found[1].nameVersion, 3);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(FindMisversionedCacheFiles(scratch / "missing").empty());
}

TEST(FontCacheGuardTest, ListingStopsAfter4096Entries) {
    test_support::ScratchDir scratch;
    const std::string header = Header(kMagic, 9);
    // Each of the 4100 files qualifies, so the size of the result shows how many entries were
    // looked at: 4096, with four left out.
    for (int i = 0; i < 4100; ++i) scratch.Write("fc/f" + std::to_string(i) + ".cache-7", header);
    EXPECT_EQ(FindMisversionedCacheFiles(scratch / "fc").size(), 4096u);
}

TEST(FontCacheGuardTest, FoldersFromTheEnvironment) {
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(UserCacheBase({"", ""}), std::filesystem::path());
    EXPECT_EQ(FontCacheDirectories({"", ""}), Paths{});
    // The first value is the cache folder and the second the home folder. A relative cache folder
    // is used as it stands, and an empty home adds nothing.
    EXPECT_EQ(FontCacheDirectories({"relative", ""}), Paths{"relative/fontconfig"});
    EXPECT_EQ(FontCacheDirectories({"", "/h"}), (Paths{"/h/.cache/fontconfig", "/h/.fontconfig"}));
    // A given cache folder takes the place of /h/.cache, but /h/.fontconfig is still listed.
    EXPECT_EQ(FontCacheDirectories({"/c", "/h"}), (Paths{"/c/fontconfig", "/h/.fontconfig"}));
}

TEST(FontCacheGuardTest, WarningText) {
    const MisversionedCacheFile one{"/c/fontconfig/abc.cache-7", 7, 9};
    EXPECT_EQ(FormatFontCacheWarning({}, "/c/KAVO/font-cache"), "");
    EXPECT_EQ(FormatFontCacheWarning({one}, "/c/KAVO/font-cache"),
              "KAVO: /c/fontconfig holds 1 font cache file that a newer fontconfig wrote under "
              "older versions' names (abc.cache-7 holds version 9 data). Programs that read them "
              "with an older fontconfig crash; KAVO is using its own font cache in "
              "/c/KAVO/font-cache/fontconfig instead. Run \"fc-cache -f\" to rebuild the shared "
              "cache.\n");
    const MisversionedCacheFile other{"/h/.fontconfig/x.cache-8", 8, 10};
    // The count covers both files although they lie in different folders, while the folder, name
    // and version come from the first. An empty private folder drops the clause about KAVO's own
    // cache.
    EXPECT_EQ(FormatFontCacheWarning({one, other}, ""),
              "KAVO: /c/fontconfig holds 2 font cache files that a newer fontconfig wrote under "
              "older versions' names (abc.cache-7 holds version 9 data). Programs that read them "
              "with an older fontconfig crash. Run \"fc-cache -f\" to rebuild the shared "
              "cache.\n");
}

TEST(FontCacheGuardTest, FifoNamedLikeACacheDoesNotHang) {
    test_support::ScratchDir scratch;
    std::filesystem::create_directories(scratch / "fc");
    // Without the FIFO the folder would be empty and the probe would print found=0 as well, so the
    // test must stop here if it cannot be made.
    ASSERT_EQ(::mkfifo((scratch / "fc/x.cache-7").c_str(), 0600), 0);
    // A plain open of a FIFO for reading blocks until a writer comes. The scan runs in another
    // process under a time limit, stretched for sanitizer builds, so a hang fails this test
    // without stopping the whole test program.
    const auto run =
        RunProbe({QStringLiteral("font-scan"), QString::fromStdString((scratch / "fc").string())},
                 {}, {}, 5000 * test_support::kSanitizerSlowdown);
    EXPECT_EQ(run.out, "found=0\n");
}

// Neither path is created here, so a test decides which caches exist by writing files under them.
// GoogleTest builds a new fixture for each test, so nothing carries over.
class FontCacheGuardRunTest : public ::testing::Test {
  protected:
    std::string Cache() const { return (scratch_ / "cache").string(); }
    std::string Home() const { return (scratch_ / "home").string(); }
    test_support::ScratchDir scratch_;
};

TEST_F(FontCacheGuardRunTest, PrivateCacheForTheProcessOnlyAndTheEnvironmentRestored) {
    scratch_.Write("cache/fontconfig/abc.cache-7", Header(kMagic, 9));
    const auto run =
        RunProbe({QStringLiteral("font-guard")}, {{"XDG_CACHE_HOME", Cache()}, {"HOME", Home()}});
    EXPECT_EQ(run.err,
              "KAVO: " + Cache() +
                  "/fontconfig holds 1 font cache file that a newer fontconfig wrote under older "
                  "versions' names (abc.cache-7 holds version 9 data). Programs that read them "
                  "with an older fontconfig crash; KAVO is using its own font cache in " +
                  Cache() +
                  "/KAVO/font-cache/fontconfig instead. Run \"fc-cache -f\" to rebuild the "
                  "shared cache.\n");
    // The probe reports the value it was given, not the private folder named in the warning, so
    // the guard's change did not outlast its work.
    EXPECT_EQ(run.out, "XDG_CACHE_HOME=" + Cache() + "\n");
    EXPECT_TRUE(std::filesystem::is_directory(scratch_ / "cache/KAVO/font-cache/fontconfig"));

    scratch_.Remove("cache");
    scratch_.Write("home/.cache/fontconfig/abc.cache-7", Header(kMagic, 9));
    // With HOME alone, both the shared and the private cache are expected under home/.cache.
    const auto unset =
        RunProbe({QStringLiteral("font-guard")}, {{"HOME", Home()}}, {"XDG_CACHE_HOME"});
    EXPECT_NE(unset.err.find("; KAVO is using its own font cache in " + Home() +
                             "/.cache/KAVO/font-cache/fontconfig instead"),
              std::string::npos)
        << unset.err;
    // A variable that was unset must end up unset again, not empty or filled with the derived
    // folder.
    EXPECT_EQ(unset.out, "XDG_CACHE_HOME unset\n");
}

TEST_F(FontCacheGuardRunTest, FileOutsideTheUserCacheLeavesFontconfigAlone) {
    // ~/.fontconfig does not depend on XDG_CACHE_HOME, so a private cache folder would not keep
    // fontconfig away from this file. The guard is expected to warn and create nothing.
    scratch_.Write("home/.fontconfig/abc.cache-7", Header(kMagic, 9));
    const auto run =
        RunProbe({QStringLiteral("font-guard")}, {{"XDG_CACHE_HOME", Cache()}, {"HOME", Home()}});
    EXPECT_EQ(run.err.find("own font cache"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("KAVO: " + Home() + "/.fontconfig holds 1 font cache file"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "cache/KAVO"));

    // With neither variable there is no folder to scan, hence no warning.
    const auto clean = RunProbe({QStringLiteral("font-guard")}, {}, {"XDG_CACHE_HOME", "HOME"});
    EXPECT_EQ(clean.err, "");
}

// An elevated run lives in root's world: the guard looks at root's own cache and makes its
// private cache there, and the desktop user's cache is neither read for it nor written.
class ElevatedFontCacheGuardTest : public FontCacheGuardRunTest {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(RootHome());
        ::chmod(RootHome().c_str(), 0700);
        // This file is bait: if the guard looked in the desktop user's cache, its warning would
        // name a path under home.
        scratch_.Write("home/.cache/fontconfig/abc.cache-7", Header(kMagic, 9));
        scratch_.Write("rootdir/keep", "root's");
        // The folders were made by root, so they are handed over for the unprivileged user to be
        // able to add entries to them.
        test_support::HandToUnprivileged(scratch_ / "home");
        test_support::HandToUnprivileged(scratch_ / "home/.cache");
        test_support::HandToUnprivileged(scratch_ / "home/.cache/fontconfig");
    }

    std::filesystem::path RootHome() const { return scratch_ / "roothome"; }

    testing_probe::ProbeRun RunElevated() const {
        std::map<std::string, std::string> set =
            testing_probe::SudoForNobodyEnvironment(scratch_, RootHome(), scratch_ / "home");
        // Set last, so that it replaces any value from the prepared environment. It points at the
        // desktop user's cache, which the elevated guard must not follow.
        set["XDG_CACHE_HOME"] = Home() + "/.cache";
        return RunProbe({QStringLiteral("font-guard")}, set);
    }
};

TEST_F(ElevatedFontCacheGuardTest, PrivateFolderIsMadeInRootsOwnCache) {
    // Root's own cache needs a misversioned file too, or the guard would have no reason to make a
    // private folder.
    scratch_.Write("roothome/.cache/fontconfig/abc.cache-7", Header(kMagic, 9));
    // Taken after the setup files are written and before the run, so a difference at the end comes
    // from the run.
    const testing_probe::TreeState home = testing_probe::StateOf(scratch_ / "home");
    const auto run = RunElevated();
    ASSERT_EQ(run.status, 0) << run.err;
    const std::filesystem::path rootCache = RootHome() / ".cache";
    EXPECT_EQ(run.out, "XDG_CACHE_HOME=" + rootCache.string() + "\n");
    EXPECT_NE(run.err.find("KAVO is using its own font cache in " +
                           (rootCache / "KAVO/font-cache/fontconfig").string()),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find(Home()), std::string::npos) << run.err;
    // Each level is checked by itself with lstat, which does not follow links, so a folder owned
    // by root behind a link cannot stand in for the entry.
    for (const char* folder : {"KAVO", "KAVO/font-cache", "KAVO/font-cache/fontconfig"}) {
        struct stat status {};
        ASSERT_EQ(::lstat((rootCache / folder).c_str(), &status), 0) << folder;
        EXPECT_EQ(status.st_uid, 0u) << folder;
    }
    EXPECT_EQ(testing_probe::StateOf(scratch_ / "home"), home);
}

TEST_F(ElevatedFontCacheGuardTest, LinksPlantedInTheUsersCacheAreNeverReached) {
    // The first round puts the link at KAVO itself, the second one level deeper, inside a real
    // KAVO folder that belongs to the user.
    for (const char* planted : {"home/.cache/KAVO", "home/.cache/KAVO/font-cache"}) {
        // Clears the link from the round before without touching its target. If it stayed, the
        // second link's parent would lead into rootdir.
        std::filesystem::remove_all(scratch_ / "home/.cache/KAVO");
        const auto link = scratch_ / planted;
        // The link is made as the unprivileged user, so it has the ownership such a link would
        // have in real use. A failure comes back as exit code 1 and stops the test, as a run
        // without the link would prove nothing.
        ASSERT_EQ(test_support::RunUnprivileged([&] {
                      std::error_code error;
                      std::filesystem::create_directories(link.parent_path(), error);
                      std::filesystem::create_directory_symlink(scratch_ / "rootdir", link, error);
                      return error ? 1 : 0;
                  }),
                  0)
            << planted;
        // Both states are taken with the link already in place, so the link is part of what must
        // stay unchanged.
        const testing_probe::TreeState home = testing_probe::StateOf(scratch_ / "home");
        const testing_probe::TreeState root = testing_probe::StateOf(scratch_ / "rootdir");
        const auto run = RunElevated();
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find(Home()), std::string::npos) << run.err;
        EXPECT_EQ(testing_probe::StateOf(scratch_ / "rootdir"), root) << planted;
        EXPECT_EQ(testing_probe::StateOf(scratch_ / "home"), home) << planted;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
