/*
 * Checks how an AppImage is removed, from reading launcher lines to moving files into a Trash. The
 * first fixture builds images and desktop entries in a scratch data home and tests which entries
 * belong to an image. Its subclass drives the whole uninstaller with scripted answers in place of
 * dialogs and reads the final message. The last fixture runs as root but moves files as the
 * unprivileged user, checking ownership, name clashes, planted links and refused moves.
 * XDG_DATA_HOME is process-wide state, so each fixture points it at scratch folders and puts it
 * back.
 */
#include "host/linux_client/pages/installed_apps/appimage_trash_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "host/linux_client/pages/installed_apps/installed_app_uninstaller.h"
#include "tests/host/linux_client/pages/installed_apps/fake_tools.h"
#include "tests/host/linux_client/support/application_state_guard.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client::installed_apps {
namespace {

namespace fs = std::filesystem;

// The guard is declared before the scratch folder, so it is destroyed after it, as members go in
// reverse order.
class AppImageTrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path().toStdString();
        // Entries sit under the same data home that holds the Trash, so one variable moves both
        // into the scratch folder.
        apps_ = root_ + "/data/applications";
        fs::create_directories(apps_);
        fs::create_directories(root_ + "/opt");
        // The Trash is the one under the scratch data home, on the same file system.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root_ + "/data"));
    }
    std::string WriteFile(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
        return path;
    }
    // The exec text goes in verbatim, so a caller that wants quotes has to include them.
    void WriteEntry(const std::string& name, const std::string& exec) {
        WriteFile(apps_ + "/" + name,
                  "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n");
    }
    std::vector<providers::ApplicationsDirectory> Directories() const { return {{apps_, true}}; }

    // Puts the data home back for the tests that follow.
    testing::ApplicationStateGuard applicationState_;
    // The launcher lines below are unquoted, so the folder's name must have no spaces, as the
    // default one, named after the application, may.
    QTemporaryDir scratch_{QDir::tempPath() + QStringLiteral("/kavo-appimage-XXXXXX")};
    std::string root_;
    std::string apps_;
};

// A word ending in .AppImage, in either case, is returned as written, even if no such file exists
// and with ~ left alone. Another name counts only if it resolves to an AppImage, as tool-link
// does; wrapper.sh resolves to itself and gives nothing. A leading env and its assignments are
// skipped, so a line with only those has no program. An empty first word or an unclosed quote ends
// the search instead of moving on to the next word.
TEST_F(AppImageTrashTest, LauncherProgramIsTheFirstWordThatIsNotAnAssignment) {
    const std::string image = WriteFile(root_ + "/opt/Tool.AppImage", "image");
    fs::create_symlink(image, root_ + "/opt/tool-link");
    WriteFile(root_ + "/opt/wrapper.sh", "#!/bin/sh\n");
    struct Case {
        std::string exec;
        std::optional<std::string> program;
    };
    const Case cases[] = {
        {"env FOO=1 /opt/Tool.AppImage %U", "/opt/Tool.AppImage"},
        {"\"/home/u/My Apps/Tool.AppImage\" --flag", "/home/u/My Apps/Tool.AppImage"},
        {"\t /x/t.APPIMAGE", "/x/t.APPIMAGE"},
        {"~/Tool.AppImage", "~/Tool.AppImage"},
        {root_ + "/opt/tool-link %F", image},
        {root_ + "/opt/wrapper.sh", std::nullopt},
        {"/no/such/program", std::nullopt},
        {"\"\" /opt/Tool.AppImage", std::nullopt},
        {"\"/opt/Tool.AppImage", std::nullopt},
        {"env A=1 B=2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(LauncherProgram(c.exec, "", false), c.program);
    }
}

// Of the five entries, a.desktop names the image outright and b.desktop reaches it through a link
// without the suffix, which is resolved. The dotdot and Other.AppImage lines lead to the same
// file, but their words already end in .AppImage, so they are compared as written and differ from
// the image's path.
TEST_F(AppImageTrashTest, TrashSetIsTheImageAndTheEntriesThatLaunchItExactly) {
    const std::string image = WriteFile(root_ + "/opt/Tool.AppImage", "image");
    fs::create_symlink(image, root_ + "/opt/tool-link");
    fs::create_symlink(image, root_ + "/opt/Other.AppImage");
    WriteEntry("a.desktop", "\"" + image + "\" %U");
    WriteEntry("b.desktop", "env X=1 " + root_ + "/opt/tool-link");
    WriteEntry("dotdot.desktop", root_ + "/opt/../opt/Tool.AppImage");
    WriteEntry("second-link.desktop", root_ + "/opt/Other.AppImage");
    WriteEntry("other.desktop", "/usr/bin/true");

    std::vector<fs::path> paths = FindAppImageTrashPaths(image, Directories());
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], image);
    // The image has to come first, while the entries may come in any order, so only the tail is
    // sorted.
    std::sort(paths.begin() + 1, paths.end());
    EXPECT_EQ(paths[1], apps_ + "/a.desktop");
    EXPECT_EQ(paths[2], apps_ + "/b.desktop");

    // An image that does not exist still yields its own path, so the later move can fail and be
    // reported.
    EXPECT_EQ(FindAppImageTrashPaths(root_ + "/opt/none.AppImage", Directories()),
              std::vector<fs::path>{root_ + "/opt/none.AppImage"});
}

class AppImageRemovalTest : public AppImageTrashTest {
  protected:
    struct Message {
        UninstallMessageIcon icon;
        QString text, informative;
    };
    // Runs one removal from start to end, agreeing to the confirmation and recording the texts
    // instead of showing windows. The tests read the results right after it returns, so the work
    // must be finished by then, which the IsBusy check holds to.
    void Remove(const std::string& image) {
        UninstallerSeams seams = tools_.Seams();
        // The fake tools' seams list no application directories; without this override no desktop
        // entry would be found.
        seams.applicationDirectories = [this] { return Directories(); };
        seams.askConfirmation = [this](QWidget*, const QString&, const QString& details,
                                       const QString& accept) {
            acceptText_ = accept;
            details_ = details;
            return true;
        };
        seams.showMessage = [this](QWidget*, UninstallMessageIcon icon, const QString& text,
                                   const QString& informative) {
            messages_.push_back({icon, text, informative});
        };
        InstalledAppUninstaller uninstaller(nullptr, {}, {}, seams);
        uninstaller.Uninstall(
            {{core::InstalledAppSource::linuxAppImage, core::InstallScope::user, image, "Tool"}});
        EXPECT_FALSE(uninstaller.IsBusy());
    }
    test::FakeTools tools_;
    QString acceptText_;
    QString details_;
    std::vector<Message> messages_;
};

// The three sizes add up to 2048 bytes plus two short entries. Those contain the scratch path,
// whose length varies, so the message is matched only up to "2." and from " KB" on.
TEST_F(AppImageRemovalTest, TheImageAndItsTwoEntriesGoToTheTrash) {
    const std::string image = WriteFile(root_ + "/opt/Tool.AppImage", std::string(2048, 'x'));
    WriteEntry("a.desktop", image);
    WriteEntry("b.desktop", "env " + image + " %U");
    Remove(image);

    EXPECT_EQ(acceptText_, "Move to Trash");
    EXPECT_TRUE(details_.startsWith("The AppImage and the desktop entries"));
    for (const std::string& path : {image, apps_ + "/a.desktop", apps_ + "/b.desktop"})
        EXPECT_FALSE(fs::exists(path)) << path;
    const std::string trash = root_ + "/data/Trash/files/";
    for (const char* name : {"Tool.AppImage", "a.desktop", "b.desktop"})
        EXPECT_TRUE(fs::exists(trash + name)) << name;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::information);
    EXPECT_EQ(messages_[0].text, "Tool Was Moved to the Trash");
    EXPECT_TRUE(messages_[0].informative.startsWith("3 items, 2."))
        << messages_[0].informative.toStdString();
    EXPECT_TRUE(messages_[0].informative.endsWith(" KB, moved to the Trash."));
}

// The image is never created, so the move fails; the result is a warning that names the file, with
// zero items and bytes, not an error that stops the run.
TEST_F(AppImageRemovalTest, AnImageThatCannotBeMovedIsReportedWithNothingCounted) {
    Remove(root_ + "/opt/Gone.AppImage");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::warning);
    EXPECT_EQ(messages_[0].text, "Nothing Was Removed");
    EXPECT_TRUE(messages_[0].informative.startsWith(
        "0 items, 0 B, moved to the Trash.\n\nThese could not be removed:\nGone.AppImage \u2014 "))
        << messages_[0].informative.toStdString();
}

// An elevated run removing an AppImage of "nobody", whose home holds what each case plants; a
// root-owned folder outside it stands for a machine folder such as /etc/xdg/autostart.
class TrashAsUserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty())
            GTEST_SKIP() << why;
        ::chmod(scratch_.path().c_str(), 0755);
        scratch_.Write("rootdir/keep", "root's");
        // This 1024-byte image and the 16-byte entry below make up the byte total checked later.
        image_ = scratch_.Write("home/Apps/Tool.AppImage", std::string(1024, 'x'));
        entry_ = scratch_.Write("home/entries/tool.desktop", "[Desktop Entry]\n");
        fs::create_directories(dataHome_);
        // Qt's own move would use this Trash, as the elevated environment points it there.
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome_.native()));
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when nothing has been saved yet and the
        // variable must stay as it was.
        if (!IsSkipped()) qputenv("XDG_DATA_HOME", savedDataHome_);
    }
    // Gives everything under the home, links included, to the user, as if the user had made it.
    void HandHomeToUser() const {
        ::lchown(home_.c_str(), test_support::kNobody, test_support::kNobody);
        // The iterator does not descend into linked folders, and lchown changes the link, not its
        // target. Planted links therefore become the user's while rootdir remains root's, which
        // the link test depends on.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home_))
            ::lchown(entry.path().c_str(), test_support::kNobody, test_support::kNobody);
    }
    // Names the unprivileged user outright rather than reading it from the environment. The group
    // list holds only that user's group, so none of root's groups can widen what the move may do.
    TrashMover Mover() const {
        TrashMover mover;
        mover.asInvokingUser = true;
        mover.user.hasValue = true;
        mover.user.userId = test_support::kNobody;
        mover.user.groupId = test_support::kNobody;
        mover.user.userName = "nobody";
        mover.groups = {test_support::kNobody};
        mover.dataHome = dataHome_;
        return mover;
    }
    // A set of names, so one comparison shows both that nothing was added to root's folder and
    // that "keep" is still there.
    std::set<std::string> RootFolder() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch_ / "rootdir"))
            names.insert(entry.path().filename());
        return names;
    }

    test_support::ScratchDir scratch_;
    // Built from scratch_, and dataHome_ from this, so the three must keep their order of
    // declaration.
    const fs::path home_ = scratch_ / "home";
    const fs::path dataHome_ = home_ / ".local/share";
    fs::path image_;
    fs::path entry_;
    QByteArray savedDataHome_;
};

// First moves a whole plan and checks its totals and the owner of each item made, then calls the
// mover directly for a clash of names.
TEST_F(TrashAsUserTest, TheUsersFilesGoToTheirTrashAsTheirs) {
    HandHomeToUser();
    Plan plan({core::InstalledAppSource::linuxAppImage, core::InstallScope::user, image_, "Tool"});
    plan.trashPaths = {image_, entry_};
    ASSERT_TRUE(MovePlanToTrash(plan, Mover())) << plan.trashFailures.join("; ").toStdString();
    EXPECT_EQ(plan.movedCount, 2);
    EXPECT_EQ(plan.movedBytes, 1024u + 16u);
    EXPECT_FALSE(fs::exists(image_));
    EXPECT_FALSE(fs::exists(entry_));
    const fs::path trash = dataHome_ / "Trash";
    for (const fs::path& made : {trash / "files/Tool.AppImage", trash / "files/tool.desktop",
                                 trash / "info/Tool.AppImage.trashinfo", trash}) {
        struct stat status {};
        ASSERT_EQ(::lstat(made.c_str(), &status), 0) << made;
        EXPECT_EQ(status.st_uid, test_support::kNobody) << made;
    }
    const std::string info = test_support::ReadFile(trash / "info/Tool.AppImage.trashinfo");
    // rfind with position 0 tests for a prefix; the text stops at DeletionDate because its value
    // depends on the clock.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + image_.native() + "\nDeletionDate=", 0), 0u)
        << info;

    // A second file of the same name takes the next free name in the Trash.
    scratch_.Write("home/Apps/Tool.AppImage", "again");
    // The new file was written by root, so the home is handed over again before the user moves it.
    HandHomeToUser();
    const std::vector<TrashMoveResult> again =
        MoveToTrashAsUser({image_}, Mover(), QDateTime::currentDateTime());
    ASSERT_TRUE(again.at(0).moved) << again[0].error.toStdString();
    // The number goes before the extension, and the info file carries the same new name, which
    // keeps the pair matched.
    EXPECT_EQ(test_support::ReadFile(trash / "files/Tool-1.AppImage"), "again");
    EXPECT_TRUE(fs::exists(trash / "info/Tool-1.AppImage.trashinfo"));
}

// Each case replaces one level of the path to the Trash with a link to root's folder, from the
// innermost folders out to the data home. The move has to fail at each level without touching
// either side.
TEST_F(TrashAsUserTest, ALinkPlantedOnTheWayToTheTrashMovesAndWritesNothingBehindIt) {
    const fs::path rootdir = scratch_ / "rootdir";
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"Trash/files",
         [&] {
             fs::create_directories(dataHome_ / "Trash/info");
             fs::create_directory_symlink(rootdir, dataHome_ / "Trash/files");
         }},
        {"Trash/info",
         [&] {
             fs::create_directories(dataHome_ / "Trash/files");
             fs::create_directory_symlink(rootdir, dataHome_ / "Trash/info");
         }},
        {"Trash", [&] { fs::create_directory_symlink(rootdir, dataHome_ / "Trash"); }},
        {"~/.local/share",
         [&] {
             // The data home was just made and is empty, so a plain remove can clear the spot for
             // the link.
             fs::remove(dataHome_);
             fs::create_directory_symlink(rootdir, dataHome_);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Clears the previous case's plant. remove_all deletes a link without following it, so
        // rootdir and its file survive into the next round.
        fs::remove_all(home_ / ".local", ignored);
        fs::create_directories(dataHome_);
        c.plant();
        HandHomeToUser();

        Plan plan(
            {core::InstalledAppSource::linuxAppImage, core::InstallScope::user, image_, "Tool"});
        plan.trashPaths = {image_, entry_};
        EXPECT_FALSE(MovePlanToTrash(plan, Mover()));
        EXPECT_EQ(plan.movedCount, 0);
        // One failure for each of the two paths; the image and the entry stay where they were, so
        // the next case can use them again.
        ASSERT_EQ(plan.trashFailures.size(), 2);
        // The Trash folder and the system's reason: refused, or missing where it could not be made.
        const QString trash = QString::fromStdString(dataHome_ / "Trash");
        EXPECT_TRUE(plan.trashFailures[0].startsWith("Tool.AppImage \u2014 " + trash + ": "))
            << plan.trashFailures[0].toStdString();
        EXPECT_TRUE(fs::exists(image_));
        EXPECT_TRUE(fs::exists(entry_));
        // Folders count too: a Trash, files or info folder made through the link would show up
        // here as an extra name.
        EXPECT_EQ(RootFolder(), std::set<std::string>{"keep"});
    }
}

TEST_F(TrashAsUserTest, AFileTheUserMayNotMoveStaysWithTheReason) {
    HandHomeToUser();
    // Moving a file out of a folder takes write permission on that folder, which the user lacks in
    // rootdir.
    const fs::path machine = scratch_.Write("rootdir/Machine.AppImage", "root's image");
    const std::vector<TrashMoveResult> results =
        MoveToTrashAsUser({machine, image_}, Mover(), QDateTime::currentDateTime());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].moved);
    EXPECT_EQ(results[0].error, "Permission denied");
    EXPECT_TRUE(fs::exists(machine));
    // A failed move must not leave an info file describing something that never reached the Trash.
    EXPECT_FALSE(fs::exists(dataHome_ / "Trash/info/Machine.AppImage.trashinfo"));
    // Results follow the order of the paths given, and the refusal of the first does not stop the
    // second.
    EXPECT_TRUE(results[1].moved) << results[1].error.toStdString();
}

}  // namespace
}  // namespace kavo::host::linux_client::installed_apps
