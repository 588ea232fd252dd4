// What an elevated run shows of paths the desktop user chose, seen from outside: a run as root
// for the user "nobody", whose home the test writes. Where the user points at something of
// root's, the run shows no more of it than the user could see, and nothing of what root saw
// lands where the user can read it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using testing_probe::RunProbe;

constexpr uid_t kUser = test_support::kNobody;
// The name of what lies in root's folder; nothing the user can read may hold it.
constexpr char kSecret[] = "SecretOfRoots";

// The lines of `text` that start with `prefix`, without it.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
        start = end + 1;
    }
    return lines;
}

class ElevatedUserPathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        fs::create_directories(roothome_);
        ::chmod(roothome_.c_str(), 0700);
        // A folder only root may enter, with a file in it.
        scratch_.Write(rootdir_ / (std::string(kSecret) + ".txt"), std::string(5000, 's'));
        ::chmod(rootdir_.c_str(), 0700);
        // A folder anyone may read, to scan alongside.
        scratch_.Write(plain_ / "plain.bin", std::string(3000, 'p'));
        fs::create_directories(home_);
        test_support::HandToUnprivileged(home_);
    }

    // The user's own link in the home.
    void UserLink(const fs::path& target, const fs::path& relative) {
        ASSERT_EQ(test_support::RunUnprivileged([&] {
                      std::error_code error;
                      fs::create_directories((home_ / relative).parent_path(), error);
                      fs::create_symlink(target, home_ / relative, error);
                      return error ? 1 : 0;
                  }),
                  0)
            << relative;
    }

    testing_probe::ProbeRun RunElevated(const QStringList& arguments) const {
        return RunProbe(arguments,
                        testing_probe::SudoForNobodyEnvironment(scratch_, roothome_, home_),
                        {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                         "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"});
    }

    // Every file below the scratch folder that the user can read, read as the user: none names
    // what lies in root's folder.
    void ExpectNothingTheUserReadsNamesTheSecret() const {
        const fs::path top = scratch_.path();
        EXPECT_EQ(test_support::RunUnprivileged([&] {
                      std::error_code error;
                      int found = 0;
                      for (auto it = fs::recursive_directory_iterator(
                               top, fs::directory_options::skip_permission_denied, error);
                           !error && it != fs::recursive_directory_iterator();
                           it.increment(error)) {
                          if (it->path().string().find(kSecret) != std::string::npos) {
                              found = 1;
                              continue;
                          }
                          std::error_code kind;
                          if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
                          std::ifstream in(it->path());
                          const std::string content((std::istreambuf_iterator<char>(in)), {});
                          if (content.find(kSecret) != std::string::npos) found = 2;
                      }
                      return found;
                  }),
                  0);
    }

    test_support::ScratchDir scratch_;
    const fs::path home_ = scratch_ / "home";
    const fs::path roothome_ = scratch_ / "roothome";
    const fs::path rootdir_ = scratch_ / "rootdir";
    const fs::path plain_ = scratch_ / "plain";
    const fs::path rootScans_ = roothome_ / ".local/share/KAVO/Task Manager KAVO/DiskScans";
};

// ~/Documents is the user's link to a folder only root may enter. The elevated scan of it (as
// --scan= or a folder chosen on the page runs it) refuses the link and says so; nothing of what
// is inside is counted, saved or written where the user can read it.
TEST_F(ElevatedUserPathsTest, AScanOfALinkedFolderRefusesTheLink) {
    UserLink(rootdir_, "Documents");
    const std::string documents = (home_ / "Documents").string();
    const auto run = RunElevated({QStringLiteral("scan-page"), QString::fromStdString(documents),
                                  QString::fromStdString(plain_.string())});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> statuses = LinesAfter(run.out, "status ");
    ASSERT_EQ(statuses.size(), 2u) << run.out;
    // Root may enter the folder: nothing counted means the link was not followed.
    EXPECT_TRUE(statuses[0].starts_with("Partial — 0 B across 0 file(s)")) << statuses[0];
    EXPECT_EQ(LinesAfter(run.out, "note "),
              std::vector<std::string>{
                  "1 folder(s) could not be read, so the total is a floor. For example "
                  "~/Documents."})
        << run.out;
    EXPECT_EQ(LinesAfter(run.out, "listed "), std::vector<std::string>{plain_.string()})
        << "the refused scan is not saved";
    EXPECT_FALSE(fs::exists(home_ / ".local/share/KAVO/Task Manager KAVO/DiskScans"));
    ExpectNothingTheUserReadsNamesTheSecret();
}

// An elevated scan is saved in root's own data folder, where only root can read it, and the
// elevated page lists it; a normal run keeps saving in its own data folder.
TEST_F(ElevatedUserPathsTest, AnElevatedScanIsSavedWhereOnlyRootCanReadIt) {
    const auto elevated =
        RunElevated({QStringLiteral("scan-page"), QString::fromStdString(plain_.string())});
    ASSERT_EQ(elevated.status, 0) << elevated.out << elevated.err;
    EXPECT_EQ(LinesAfter(elevated.out, "listed "), std::vector<std::string>{plain_.string()});
    EXPECT_EQ(LinesAfter(elevated.out, "folder "), std::vector<std::string>{rootScans_.string()});
    struct stat folder {};
    ASSERT_EQ(::lstat(rootScans_.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_uid, 0u);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    int saved = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(rootScans_)) {
        struct stat file {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &file), 0);
        EXPECT_TRUE(S_ISREG(file.st_mode)) << entry.path();
        EXPECT_EQ(file.st_uid, 0u) << entry.path();
        EXPECT_EQ(file.st_mode & 07777, 0600u) << entry.path();
        ++saved;
    }
    EXPECT_EQ(saved, 2) << "the scan and its summary";
    EXPECT_FALSE(fs::exists(home_ / ".local/share/KAVO"));
    testing_probe::ExpectTreeOwnedBy(home_, kUser, "the user's home");

    const fs::path data = scratch_ / "normal-data";
    const auto normal =
        RunProbe({QStringLiteral("scan-page"), QString::fromStdString(plain_.string())},
                 {{"XDG_DATA_HOME", data.string()}});
    ASSERT_EQ(normal.status, 0) << normal.out << normal.err;
    EXPECT_EQ(LinesAfter(normal.out, "listed "), std::vector<std::string>{plain_.string()});
    EXPECT_EQ(LinesAfter(normal.out, "folder "),
              std::vector<std::string>{(data / "KAVO/Task Manager KAVO/DiskScans").string()});
}

// The user's entries name the user's links to files only root may reach: an AppImage row shows
// no size and no date, a program whose link leads to one is no AppImage at all, an autostart
// entry whose TryExec names one is not listed, and the Startup details find no program behind
// one. What the user may reach shows as before.
TEST_F(ElevatedUserPathsTest, EntriesThatNameLinksToRootsFilesShowNothingOfThem) {
    const fs::path secret = rootdir_ / (std::string(kSecret) + ".AppImage");
    scratch_.Write(secret, std::string(100000, 'r'));
    ::chmod(secret.c_str(), 0700);
    UserLink(secret, "tool.AppImage");
    UserLink(secret, "bin/hidden-tool");
    const fs::path own = home_ / "own.AppImage";
    const auto entry = [](const std::string& fields) {
        return "[Desktop Entry]\nType=Application\nName=N\n" + fields + "\n";
    };
    ASSERT_EQ(test_support::RunUnprivileged([&] {
                  std::error_code error;
                  fs::create_directories(home_ / ".local/share/applications", error);
                  fs::create_directories(home_ / ".config/autostart", error);
                  const fs::path apps = home_ / ".local/share/applications";
                  scratch_.Write(apps / "tool.desktop",
                                 entry("Exec=" + (home_ / "tool.AppImage").string() + " %U"));
                  scratch_.Write(apps / "hidden.desktop",
                                 entry("Exec=" + (home_ / "bin/hidden-tool").string()));
                  scratch_.Write(apps / "own.desktop", entry("Exec=" + own.string()));
                  scratch_.Write(own, std::string(3000, 'u'));
                  fs::permissions(own, fs::perms::owner_all, error);
                  const fs::path autostart = home_ / ".config/autostart";
                  scratch_.Write(autostart / "gated.desktop",
                                 entry("Exec=true\nTryExec=" + secret.string()));
                  scratch_.Write(autostart / "reach.desktop",
                                 entry("Exec=" + own.string() + "\nTryExec=" + own.string()));
                  scratch_.Write(autostart / "linked.desktop",
                                 entry("Exec=" + (home_ / "bin/hidden-tool").string()));
                  return error ? 1 : 0;
              }),
              0);
    const auto run = RunElevated({QStringLiteral("user-rows")});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> autostart = LinesAfter(run.out, "autostart ");
    std::sort(autostart.begin(), autostart.end());
    EXPECT_EQ(autostart, (std::vector<std::string>{"linked.desktop program=0 size=-",
                                                   "reach.desktop program=1 size=2.9 KB"}))
        << run.out;
    EXPECT_EQ(LinesAfter(run.out, "appimage "),
              (std::vector<std::string>{own.string() + " size=3000 dated=1",
                                        (home_ / "tool.AppImage").string() + " size=- dated=0"}))
        << run.out;
}

}  // namespace
}  // namespace kavo::host::linux_client
