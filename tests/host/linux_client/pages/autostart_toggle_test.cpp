#include "host/linux_client/pages/startup/autostart_toggle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using test_support::ReadFile;

TEST(RewriteAutostartEntry, AddsMissingKeysAfterTheGroupsLastLineBeforeTheNextGroup) {
    const std::string entry =
        "[Desktop Entry]\nName=Backup\n# comment\nExec=backup --tray\n\n"
        "[Desktop Action Now]\nName=Now\nHidden=false\n";
    const AutostartRewrite disabled = RewriteAutostartEntry(entry, false);
    ASSERT_TRUE(disabled.ok);
    EXPECT_EQ(disabled.text,
              "[Desktop Entry]\nName=Backup\n# comment\nExec=backup --tray\nHidden=true\n"
              "X-GNOME-Autostart-enabled=false\n\n[Desktop Action Now]\nName=Now\nHidden=false\n");
}

TEST(RewriteAutostartEntry, ReplacesExactKeysInPlaceAndLeavesOtherLinesAlone) {
    const struct {
        const char* name;
        std::string before;
        bool enabled;
        std::string after;
    } cases[] = {
        {"hidden replaced, gnome added", "[Desktop Entry]\nHidden=false\nExec=x\n", false,
         "[Desktop Entry]\nHidden=true\nExec=x\nX-GNOME-Autostart-enabled=false\n"},
        {"blanks around the equals sign",
         "[Desktop Entry]\n  Hidden = true \t\nX-GNOME-Autostart-enabled\t=false\n", true,
         "[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\n"},
        {"locale suffix and other case untouched",
         "[Desktop Entry]\nHidden[de]=true\nhidden=true\nExec=x", true,
         "[Desktop Entry]\nHidden[de]=true\nhidden=true\nExec=x\nHidden=false\n"
         "X-GNOME-Autostart-enabled=true"},
        {"keys outside the group untouched",
         "Hidden=true\n[Desktop Entry]\nExec=x\n[Other]\nHidden=true\n", true,
         "Hidden=true\n[Desktop Entry]\nExec=x\nHidden=false\nX-GNOME-Autostart-enabled=true\n"
         "[Other]\nHidden=true\n"},
        {"carriage returns of other lines kept", "[Desktop Entry]\r\nExec=x\r\n", false,
         "[Desktop Entry]\r\nExec=x\r\nHidden=true\nX-GNOME-Autostart-enabled=false\n"},
    };
    for (const auto& c : cases) {
        const AutostartRewrite rewrite = RewriteAutostartEntry(c.before, c.enabled);
        EXPECT_TRUE(rewrite.ok) << c.name;
        EXPECT_EQ(rewrite.text, c.after) << c.name;
    }
    EXPECT_FALSE(RewriteAutostartEntry("[Desktop Action X]\nExec=x\n", true).ok);
    EXPECT_FALSE(RewriteAutostartEntry("", true).ok);
}

TEST(UserAutostartDirectory, FollowsAnAbsoluteConfigHomeOrFallsBackToHome) {
    const struct {
        QByteArray config;
        QString home;
        QString expected;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg/autostart"},
        {" /cfg//\n", "/home/u", "/cfg/autostart"},
        {"/", "/home/u", "/autostart"},
        {"///", "/home/u", "/autostart"},
        {"relative/cfg", "/home/u", "/home/u/.config/autostart"},
        {"  ", "/home/u/", "/home/u//.config/autostart"},
        {"", " \t", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserAutostartDirectory(c.config, c.home), c.expected) << c.config.constData();
}

// A machine folder and a user configuration home under a scratch folder; the environment
// records whatever the toggle hands to the user.
class AutostartToggleTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

    core::StartupItemSnapshot Entry(const std::string& folder, const std::string& bytes,
                                    core::StartupSource source, core::StartupState state) {
        scratch_.Write(folder + "/backup.desktop", bytes);
        core::StartupItemSnapshot item;
        item.source = source;
        item.location = (scratch_ / folder).string();
        item.entryName = "backup.desktop";
        item.name = "Backup";
        item.state = state;
        return item;
    }
    AutostartToggleEnvironment Environment(const std::filesystem::path& configHome) {
        return {QByteArray::fromStdString(configHome.string()), QStringLiteral("/nonexistent"),
                [this](const std::filesystem::path& path) { handed_.insert(path); }};
    }

    test_support::ScratchDir scratch_;
    std::set<std::filesystem::path> handed_;
};

TEST_F(AutostartToggleTest, DisablingAMachineEntryWritesAUserCopyAndLeavesTheMachineFile) {
    const std::string machine = "[Desktop Entry]\nName=Backup\nExec=backup\n";
    const auto item = Entry("etc/xdg/autostart", machine, core::StartupSource::machineXdgAutostart,
                            core::StartupState::enabled);
    const auto config = scratch_ / "home/.config";
    ASSERT_TRUE(ToggleAutostartEntry(item, Environment(config)));
    EXPECT_EQ(ReadFile(scratch_ / "etc/xdg/autostart/backup.desktop"), machine);
    EXPECT_EQ(ReadFile(config / "autostart/backup.desktop"),
              "[Desktop Entry]\nName=Backup\nExec=backup\nHidden=true\n"
              "X-GNOME-Autostart-enabled=false\n");
    EXPECT_TRUE(handed_.contains(config / "autostart/backup.desktop"));
}

TEST_F(AutostartToggleTest, AUserEntryIsEditedInPlace) {
    const auto item = Entry("user/autostart", "[Desktop Entry]\nHidden=true\n",
                            core::StartupSource::userXdgAutostart, core::StartupState::disabled);
    ASSERT_TRUE(ToggleAutostartEntry(item, Environment(scratch_ / "unused")));
    EXPECT_EQ(ReadFile(scratch_ / "user/autostart/backup.desktop"),
              "[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\n");
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "unused"));
}

TEST_F(AutostartToggleTest, RefusedEntriesWriteNothing) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no desktop entry group", "[Desktop Action X]\nExec=x\n"},
        {"one byte over the limit",
         "[Desktop Entry]\nExec=x\n#" + std::string(kAutostartEntryLimit - 24, 'x') + "\n"},
    };
    ASSERT_EQ(cases[1].bytes.size(), 262145u);
    for (const auto& c : cases) {
        const auto item = Entry("machine", c.bytes, core::StartupSource::machineXdgAutostart,
                                core::StartupState::enabled);
        const auto config = scratch_ / (std::string("cfg-") + c.name);
        EXPECT_FALSE(ToggleAutostartEntry(item, Environment(config))) << c.name;
        EXPECT_FALSE(std::filesystem::exists(config / "autostart/backup.desktop")) << c.name;
        EXPECT_EQ(ReadFile(scratch_ / "machine/backup.desktop"), c.bytes) << c.name;
    }
    const auto noHome =
        Entry("machine", "[Desktop Entry]\n", core::StartupSource::machineXdgAutostart,
              core::StartupState::enabled);
    EXPECT_FALSE(ToggleAutostartEntry(noHome, {"relative", "", {}}));
}

TEST_F(AutostartToggleTest, EveryFolderTheToggleMadeIsHandedOverAndNothingElse) {
    std::filesystem::create_directories(scratch_ / "real");
    std::filesystem::create_symlink(scratch_ / "real", scratch_ / "link");
    const auto item = Entry("machine", "[Desktop Entry]\nExec=x\n",
                            core::StartupSource::machineXdgAutostart, core::StartupState::enabled);
    const auto config = scratch_ / "link/new/.config";
    ASSERT_TRUE(ToggleAutostartEntry(item, Environment(config)));
    EXPECT_EQ(handed_,
              (std::set<std::filesystem::path>{scratch_ / "link/new", config, config / "autostart",
                                               config / "autostart/backup.desktop"}));
}

// As root, with the invoking user played by "nobody": the new ~/.config must not stay root's.
TEST_F(AutostartToggleTest, AsRootTheNewConfigFoldersBelongToTheInvokingUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "handing folders to another user needs root";
    constexpr uid_t kUser = 65534;
    const auto item = Entry("machine", "[Desktop Entry]\nExec=x\n",
                            core::StartupSource::machineXdgAutostart, core::StartupState::enabled);
    std::filesystem::create_directories(scratch_ / "home");
    const auto config = scratch_ / "home/.config";
    AutostartToggleEnvironment environment{
        QByteArray::fromStdString(config.string()), QString(),
        [](const std::filesystem::path& path) { ::lchown(path.c_str(), kUser, kUser); }};
    ASSERT_TRUE(ToggleAutostartEntry(item, environment));
    const auto owner = [](const std::filesystem::path& path) {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : uid_t(-1);
    };
    EXPECT_EQ(owner(config), kUser);
    EXPECT_EQ(owner(config / "autostart"), kUser);
    EXPECT_EQ(owner(config / "autostart/backup.desktop"), kUser);
    EXPECT_EQ(owner(scratch_ / "home"), 0u);
}

}  // namespace
}  // namespace kavo::host::linux_client
