// The user-side helper of an elevated run, seen from outside: a run as root for the user
// "nobody", whose home and configuration the test writes. What the user's configuration names
// is reached with the user's rights only, and a helper that has gone fails each later request.
#include "host/linux_client/app/user_file_helper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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
using testing_probe::StateOf;

constexpr uid_t kUser = test_support::kNobody;

class UserFileHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        fs::create_directories(roothome_);
        ::chmod(roothome_.c_str(), 0700);
        // A folder of root's that the user may read but not write, as /etc/systemd/system is.
        scratch_.Write("rootowned/keep", "root's");
        ::chmod(rootowned_.c_str(), 0755);
        fs::create_directories(home_);
        test_support::HandToUnprivileged(home_);
    }

    // Writes a file of the user's in the home, with the folders on the way the user's too.
    void WriteUserFile(const fs::path& relative, const std::string& bytes) {
        ASSERT_EQ(test_support::RunUnprivileged([&] {
                      std::error_code error;
                      fs::create_directories((home_ / relative).parent_path(), error);
                      if (error) return 1;
                      scratch_.Write(home_ / relative, bytes);
                      return fs::exists(home_ / relative) ? 0 : 1;
                  }),
                  0)
            << relative;
    }

    testing_probe::ProbeRun RunElevated(const QStringList& arguments) const {
        std::map<std::string, std::string> set =
            testing_probe::SudoForNobodyEnvironment(scratch_, roothome_, home_);
        // Kept by the elevation tool: the user's own.
        set["XDG_CONFIG_HOME"] = (home_ / ".config").string();
        return RunProbe(arguments, set,
                        {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_DIRS",
                         "XDG_DATA_DIRS"});
    }

    // Everything under the home is the user's: nothing there was made or changed by root.
    void ExpectHomeIsTheUsers(const std::string& what) const {
        testing_probe::ExpectTreeOwnedBy(home_, kUser, what);
    }

    test_support::ScratchDir scratch_;
    const fs::path home_ = scratch_ / "home";
    const fs::path roothome_ = scratch_ / "roothome";
    const fs::path rootowned_ = scratch_ / "rootowned";
};

// The user's user-dirs.dirs names a Documents folder that does not exist, inside a folder of
// root's: the recording and the trace save refuse with its path, and nothing is made there.
TEST_F(UserFileHelperTest, ADocumentsFolderInsideARootFolderIsRefusedWithItsPath) {
    const fs::path documents = rootowned_ / "evil.service.d";
    WriteUserFile(".config/user-dirs.dirs",
                  "# the user's own\nXDG_DOCUMENTS_DIR=\"" + documents.string() + "\"\n");
    const testing_probe::TreeState before = StateOf(rootowned_);
    const std::string refusal = "The recording folder could not be created. " +
                                (documents / "KAVO").string() + ": " + std::strerror(EACCES);

    const auto recording = RunElevated({QStringLiteral("record-abort")});
    EXPECT_EQ(recording.status, 3) << recording.out << recording.err;
    EXPECT_NE(recording.err.find("kavo: recording failed: " + refusal), std::string::npos)
        << recording.err;

    const auto trace = RunElevated({QStringLiteral("flight-save")});
    ASSERT_EQ(trace.status, 0) << trace.err;
    EXPECT_EQ(trace.out, "saved=0 " + refusal + "\n");

    EXPECT_EQ(StateOf(rootowned_), before);
    ExpectHomeIsTheUsers("user-dirs.dirs");
}

// The user's fonts.conf names a cache folder inside a folder of root's and a font folder of
// its own: an elevated run reads none of it, so nothing is made there and nothing root-owned
// appears in the home.
TEST_F(UserFileHelperTest, TheUsersFontconfigIsNotReadByRoot) {
    const fs::path cache = rootowned_ / "fc/a/b";
    WriteUserFile("fonts/readme", "no font");
    const std::string conf =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <cachedir>" +
        cache.string() +
        "</cachedir>\n"
        "  <dir>" +
        (home_ / "fonts").string() + "</dir>\n</fontconfig>\n";
    WriteUserFile(".config/fontconfig/fonts.conf", conf);
    WriteUserFile(".fonts.conf", conf);
    const testing_probe::TreeState before = StateOf(rootowned_);
    const auto run = RunElevated({QStringLiteral("fonts")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "families=1\n") << run.err;
    EXPECT_EQ(StateOf(rootowned_), before);
    EXPECT_FALSE(fs::exists(rootowned_ / "fc"));
    ExpectHomeIsTheUsers("fonts.conf");
}

// The Startup and Installed Apps pages read the user's autostart and applications folders with
// the user's rights: an entry the user links to a file only root may read is not listed, and
// the user's own entries are.
TEST_F(UserFileHelperTest, TheUsersEntriesAreReadWithTheUsersRights) {
    const std::string entry = "[Desktop Entry]\nType=Application\nName=N\nExec=true\n";
    WriteUserFile(".config/autostart/own.desktop", entry);
    WriteUserFile(".local/share/applications/own.desktop", entry);
    const fs::path secret = scratch_.Write("rootowned/secret.desktop", entry);
    ::chmod(secret.c_str(), 0600);
    ASSERT_EQ(test_support::RunUnprivileged([&] {
                  std::error_code error;
                  fs::create_symlink(secret, home_ / ".config/autostart/secret.desktop", error);
                  if (!error)
                      fs::create_symlink(secret, home_ / ".local/share/applications/secret.desktop",
                                         error);
                  return error ? 1 : 0;
              }),
              0);
    const auto run = RunElevated({QStringLiteral("user-entries")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "autostart own.desktop\napplication own.desktop\n") << run.err;
}

// The helper killed while the program runs: the next request goes to a fresh helper, so the
// saves after it succeed, and nothing half-written takes the file's name.
TEST_F(UserFileHelperTest, AKilledHelperIsReplacedForTheNextRequest) {
    const fs::path folder = home_ / ".config/KAVO/Task Manager KAVO";
    const fs::path file = folder / "settings.json";
    const auto run = RunElevated({QStringLiteral("helper-killed"), QString::fromStdString(file)});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "first=1\nsaved=1 \nsaved=1 \nmade=1 \nfresh=1\n");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
    EXPECT_TRUE(fs::is_directory(home_ / "Documents/KAVO"));
    ExpectHomeIsTheUsers("helper killed");
}

}  // namespace
}  // namespace kavo::host::linux_client
