// What libraries write on their own in an elevated run, Qt's file dialog first: it saves its
// history and sidebar when it closes, as root and by path, and must not do that in the desktop
// user's home, through a link the user placed or otherwise.
#include "host/linux_client/app/elevated_library_homes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using testing_probe::RunProbe;
using testing_probe::StateOf;

enum class Plant { nothing, fileLink, folderLink, rootHomeInUserHome };

// The probe's line "<key>=<value>", the value; empty when missing.
std::string ValueOf(const std::string& out, const std::string& key) {
    const std::size_t at = out.find(key + "=");
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size() + 1;
    return out.substr(start, out.find('\n', start) - start);
}

TEST(ElevatedLibraryHomesTest, FileDialogStateStaysOutOfTheUsersHome) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    const struct {
        Plant plant;
        const char* what;
    } cases[] = {
        {Plant::nothing, "an ordinary home"},
        {Plant::fileLink, "QtProject.conf a link to a root-only file"},
        {Plant::folderLink, ".config a link to a folder of root's"},
        {Plant::rootHomeInUserHome, "root's home recorded inside the user's"},
    };
    for (const auto& c : cases) {
        test_support::ScratchDir scratch;
        ::chmod(scratch.path().c_str(), 0755);
        const fs::path home = scratch / "home";
        const fs::path rootHome =
            c.plant == Plant::rootHomeInUserHome ? home / "roothome" : scratch / "roothome";
        const fs::path rootdir = scratch / "rootdir";
        fs::create_directories(home);
        test_support::HandToUnprivileged(home);
        if (c.plant != Plant::rootHomeInUserHome) {
            fs::create_directories(rootHome);
            ::chmod(rootHome.c_str(), 0700);
        }
        const fs::path target = scratch.Write("rootdir/target", "root's only");
        ::chmod(target.c_str(), 0600);
        const bool planted =
            test_support::RunUnprivileged([&] {
                std::error_code error;
                if (c.plant == Plant::folderLink) {
                    fs::create_directory_symlink(rootdir, home / ".config", error);
                    return error ? 1 : 0;
                }
                if (c.plant == Plant::rootHomeInUserHome) fs::create_directory(rootHome, error);
                fs::create_directory(home / ".config", error);
                if (c.plant == Plant::fileLink && !error)
                    fs::create_symlink(target, home / ".config/QtProject.conf", error);
                return error ? 1 : 0;
            }) == 0;
        ASSERT_TRUE(planted) << c.what;
        const auto homeBefore = StateOf(home);
        const auto rootdirBefore = StateOf(rootdir);

        // Root's home is the scratch folder's too, so the run leaves this machine's alone.
        auto environment = testing_probe::NssHomesEnvironment(scratch, rootHome, home);
        environment["SUDO_UID"] = "65534";
        const auto run = RunProbe({"file-dialog"}, environment,
                                  {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                   "XDG_STATE_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"});
        ASSERT_EQ(run.status, 0) << c.what << "\n" << run.err;
        EXPECT_EQ(StateOf(rootdir), rootdirBefore) << c.what << "\n" << run.out << run.err;
        EXPECT_EQ(StateOf(home), homeBefore) << c.what << "\n" << run.out << run.err;
        // The dialog did save its state, and the drivers' caches go to the same kind of folder:
        // root's own, or one of this run's own when root's home is not root's alone.
        const fs::path state = ValueOf(run.out, "state");
        const fs::path cache = ValueOf(run.out, "MESA_SHADER_CACHE_DIR");
        if (c.plant == Plant::rootHomeInUserHome) {
            EXPECT_TRUE(state.parent_path().string().starts_with("/tmp/kavo-elevated-"))
                << c.what << "\n"
                << run.out;
            EXPECT_EQ(cache, state.parent_path()) << c.what;
        } else {
            EXPECT_EQ(state, rootHome / ".config/QtProject.conf") << c.what << "\n" << run.out;
            EXPECT_EQ(cache, rootHome / ".cache") << c.what;
        }
        if (c.plant == Plant::rootHomeInUserHome) {
            // The run's own folder went with it, with what the dialog saved there.
            EXPECT_FALSE(fs::exists(fs::symlink_status(state.parent_path()))) << c.what;
        } else {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(state))) << c.what;
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
