#include "host/linux_client/pages/installed_apps/appimage_trash_set.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "host/linux_client/pages/installed_apps/installed_app_uninstaller.h"
#include "tests/host/linux_client/pages/installed_apps/fake_tools.h"

namespace kavo::host::linux_client::installed_apps {
namespace {

namespace fs = std::filesystem;

class AppImageTrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path().toStdString();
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
    void WriteEntry(const std::string& name, const std::string& exec) {
        WriteFile(apps_ + "/" + name,
                  "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n");
    }
    std::vector<providers::ApplicationsDirectory> Directories() const { return {{apps_, true}}; }

    QTemporaryDir scratch_;
    std::string root_;
    std::string apps_;
};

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
        EXPECT_EQ(LauncherProgram(c.exec), c.program);
    }
}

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
    std::sort(paths.begin() + 1, paths.end());
    EXPECT_EQ(paths[1], apps_ + "/a.desktop");
    EXPECT_EQ(paths[2], apps_ + "/b.desktop");

    EXPECT_EQ(FindAppImageTrashPaths(root_ + "/opt/none.AppImage", Directories()),
              std::vector<fs::path>{root_ + "/opt/none.AppImage"});
}

class AppImageRemovalTest : public AppImageTrashTest {
  protected:
    struct Message {
        UninstallMessageIcon icon;
        QString text, informative;
    };
    void Remove(const std::string& image) {
        UninstallerSeams seams = tools_.Seams();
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

TEST_F(AppImageRemovalTest, AnImageThatCannotBeMovedIsReportedWithNothingCounted) {
    Remove(root_ + "/opt/Gone.AppImage");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::warning);
    EXPECT_EQ(messages_[0].text, "Nothing Was Removed");
    EXPECT_TRUE(messages_[0].informative.startsWith(
        "0 items, 0 B, moved to the Trash.\n\nThese could not be removed:\nGone.AppImage \u2014 "))
        << messages_[0].informative.toStdString();
}

}  // namespace
}  // namespace kavo::host::linux_client::installed_apps
