/*
 * Checks switching an autostart entry on or off, from the text rewrite up to the files on disk.
 * The rewrite changes the text alone, and the directory rule finds the user's autostart folder;
 * the toggle tests combine both on real files in a scratch folder. A machine entry is never
 * edited: its changed copy goes to the user's folder, while a user entry is changed where it lies.
 * The elevated tests need root and repeat the machine case with a helper that writes with the
 * rights of "nobody".
 */
#include "host/linux_client/pages/startup/autostart_toggle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using test_support::ReadFile;

TEST(RewriteAutostartEntry, AddsMissingKeysAfterTheGroupsLastLineBeforeTheNextGroup) {
    const std::string entry =
        "[Desktop Entry]\nName=Backup\n# comment\nExec=backup --tray\n\n"
        "[Desktop Action Now]\nName=Now\nHidden=false\n";
    // Disabling sets the two keys to opposite values, Hidden to true and the GNOME key to false.
    // The Hidden line of the second group does not count as present, so both keys are added to the
    // first.
    const AutostartRewrite disabled = RewriteAutostartEntry(entry, false);
    ASSERT_TRUE(disabled.ok);
    EXPECT_EQ(disabled.text,
              "[Desktop Entry]\nName=Backup\n# comment\nExec=backup --tray\nHidden=true\n"
              "X-GNOME-Autostart-enabled=false\n\n[Desktop Action Now]\nName=Now\nHidden=false\n");
}

TEST(RewriteAutostartEntry, ReplacesExactKeysInPlaceAndLeavesOtherLinesAlone) {
    // A replaced line is written anew, without the blanks around its key and value, and keeps its
    // position. Added lines end in a plain newline even where the other lines end in a carriage
    // return and newline. Text without a final newline gets none at the end, as the locale case
    // shows.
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
    // Without a [Desktop Entry] group there is no place for the keys, so the rewrite fails rather
    // than adding a group.
    EXPECT_FALSE(RewriteAutostartEntry("[Desktop Action X]\nExec=x\n", true).ok);
    EXPECT_FALSE(RewriteAutostartEntry("", true).ok);
}

TEST(UserAutostartDirectory, FollowsAnAbsoluteConfigHomeOrFallsBackToHome) {
    // The configuration home is trimmed of blanks and then of trailing slashes, so " /cfg//\n"
    // becomes "/cfg" and "/" becomes empty before "/autostart" is appended. A relative or blank
    // one is ignored in favour of the home folder, which is used as given: "/home/u/" leads to a
    // double slash. If the home is blank too, the result is empty.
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

// A machine folder and a user configuration home under a scratch folder.
class AutostartToggleTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps gtest from running the test body, so no test works below an empty
    // path.
    void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

    // Writes the entry file and returns the item that describes it. The state comes from the
    // caller, not from the bytes, so the two must be given to match; the toggle switches to the
    // opposite of that state.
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
        // The home does not exist, so only the configuration home given here can lead to a usable
        // folder; the empty last member means that no helper takes part.
        return {QByteArray::fromStdString(configHome.string()), QStringLiteral("/nonexistent"), {}};
    }

    test_support::ScratchDir scratch_;
};

TEST_F(AutostartToggleTest, DisablingAMachineEntryWritesAUserCopyAndLeavesTheMachineFile) {
    const std::string machine = "[Desktop Entry]\nName=Backup\nExec=backup\n";
    const auto item = Entry("etc/xdg/autostart", machine, core::StartupSource::machineXdgAutostart,
                            core::StartupState::enabled);
    // This folder has not been made yet, so the toggle must create it along with autostart below
    // it.
    const auto config = scratch_ / "home/.config";
    ASSERT_TRUE(ToggleAutostartEntry(item, Environment(config)).ok);
    EXPECT_EQ(ReadFile(scratch_ / "etc/xdg/autostart/backup.desktop"), machine);
    EXPECT_EQ(ReadFile(config / "autostart/backup.desktop"),
              "[Desktop Entry]\nName=Backup\nExec=backup\nHidden=true\n"
              "X-GNOME-Autostart-enabled=false\n");
}

TEST_F(AutostartToggleTest, AUserEntryIsEditedInPlace) {
    const auto item = Entry("user/autostart", "[Desktop Entry]\nHidden=true\n",
                            core::StartupSource::userXdgAutostart, core::StartupState::disabled);
    // The configuration home points elsewhere on purpose: a user entry is found through its own
    // location, and nothing may appear under this path.
    ASSERT_TRUE(ToggleAutostartEntry(item, Environment(scratch_ / "unused")).ok);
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
    // The text before the filler is 16 + 7 + 1 = 24 bytes, so the filler brings it to the limit of
    // 262144 and the final newline makes it one byte too long. If the texts above change, the 24
    // must follow.
    ASSERT_EQ(cases[1].bytes.size(), 262145u);
    for (const auto& c : cases) {
        const auto item = Entry("machine", c.bytes, core::StartupSource::machineXdgAutostart,
                                core::StartupState::enabled);
        // Each case has its own configuration home, so a copy written by one cannot be mistaken
        // for the work of another.
        const auto config = scratch_ / (std::string("cfg-") + c.name);
        EXPECT_FALSE(ToggleAutostartEntry(item, Environment(config)).ok) << c.name;
        EXPECT_FALSE(std::filesystem::exists(config / "autostart/backup.desktop")) << c.name;
        EXPECT_EQ(ReadFile(scratch_ / "machine/backup.desktop"), c.bytes) << c.name;
    }
    const auto noHome =
        Entry("machine", "[Desktop Entry]\n", core::StartupSource::machineXdgAutostart,
              core::StartupState::enabled);
    // A relative configuration home and an empty home leave no folder to write the copy to.
    EXPECT_FALSE(ToggleAutostartEntry(noHome, {"relative", "", {}}).ok);
}

// Uses lstat, so a link reports its own owner and not that of its target. A failed call gives
// uid_t(-1) instead of 0, so a missing file cannot pass for one owned by root.
uid_t OwnerOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : uid_t(-1);
}

// An elevated run, with the invoking user played by "nobody", who owns the home folder.
class ElevatedAutostartToggleTest : public AutostartToggleTest {
  protected:
    void SetUp() override {
        AutostartToggleTest::SetUp();
        // Handing folders to another user and acting as that user takes root, so an ordinary run
        // skips these tests.
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        // Root makes the home folder and hands it over before the helper starts, since the helper
        // can only create files there once its user owns it.
        std::filesystem::create_directories(home_);
        test_support::HandToUnprivileged(home_);
        ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
        helper_ = MakeHelperUserFiles();
    }
    // gtest calls this even when SetUp skipped or failed, so it also runs with no helper started.
    void TearDown() override { StopUserFileHelper(); }
    AutostartToggleEnvironment Elevated() const {
        // With an empty configuration home the folder is derived from the home, as
        // home/.config/autostart. The environment only borrows the helper, which the fixture owns.
        return {QByteArray(), QString::fromStdString(home_.string()), helper_.get()};
    }
    // Built from scratch_, which is ready by then because base class members are initialized
    // first.
    const std::filesystem::path home_ = scratch_ / "home";
    std::unique_ptr<UserFiles> helper_;
};

TEST_F(ElevatedAutostartToggleTest, NewConfigFoldersAndTheCopyBelongToTheUser) {
    const auto item = Entry("machine", "[Desktop Entry]\nExec=x\n",
                            core::StartupSource::machineXdgAutostart, core::StartupState::enabled);
    ASSERT_TRUE(ToggleAutostartEntry(item, Elevated()).ok);
    // The folders made on the way are checked as well as the file: had root created one, the user
    // could not change it later.
    for (const char* made : {".config", ".config/autostart", ".config/autostart/backup.desktop"})
        EXPECT_EQ(OwnerOf(home_ / made), test_support::kNobody) << made;
    EXPECT_EQ(OwnerOf(scratch_ / "machine/backup.desktop"), 0u);
    EXPECT_EQ(ReadFile(scratch_ / "machine/backup.desktop"), "[Desktop Entry]\nExec=x\n");
}

// Whatever the user planted on the way, the machine entry stays as it was and stays root's.
TEST_F(ElevatedAutostartToggleTest, ALinkOrAForeignFolderOnTheWayIsRefused) {
    const std::string machine = "[Desktop Entry]\nExec=x\n";
    const auto item = Entry("machine", machine, core::StartupSource::machineXdgAutostart,
                            core::StartupState::enabled);
    std::filesystem::create_directories(scratch_ / "rootdir");
    const struct {
        const char* name;
        // The result is an exit status, 0 for success, so errors are collected in an error_code
        // and not thrown.
        std::function<int()> plant;  // run as the user
        std::string refusal;
    } cases[] = {
        {"autostart folder is a link to the machine folder",
         [&] {
             std::error_code error;
             std::filesystem::create_directories(home_ / ".config", error);
             std::filesystem::create_directory_symlink(scratch_ / "machine",
                                                       home_ / ".config/autostart", error);
             return error ? 1 : 0;
         },
         (home_ / ".config/autostart/backup.desktop").string() + ": Permission denied"},
        {"config folder is a link to a root folder",
         [&] {
             std::error_code error;
             std::filesystem::create_directory_symlink(scratch_ / "machine", home_ / ".config",
                                                       error);
             return error ? 1 : 0;
         },
         (home_ / ".config/autostart/backup.desktop").string() + ": Permission denied"},
    };
    for (const auto& c : cases) {
        // Removes what the last case planted. remove_all deletes a link itself and does not follow
        // it, so the machine folder survives.
        std::filesystem::remove_all(home_ / ".config");
        ASSERT_EQ(test_support::RunUnprivileged(c.plant), 0) << c.name;
        const UserFileOutcome outcome = ToggleAutostartEntry(item, Elevated());
        EXPECT_FALSE(outcome.ok) << c.name;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and allows further text after it.
        EXPECT_EQ(outcome.message.rfind(c.refusal, 0), 0u) << c.name << ": " << outcome.message;
        EXPECT_EQ(ReadFile(scratch_ / "machine/backup.desktop"), machine) << c.name;
        EXPECT_EQ(OwnerOf(scratch_ / "machine/backup.desktop"), 0u) << c.name;
        // The entry must still be the only thing in the folder: a new subfolder or a leftover file
        // reached through the link would raise the count.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_ / "machine"), {}), 1)
            << c.name;
    }

    std::filesystem::remove_all(home_ / ".config");
    std::filesystem::create_directories(home_ / ".config");
    // 1234 is neither root nor the helper's user, so this .config lies inside the user's home but
    // belongs to someone else.
    ASSERT_EQ(::chown((home_ / ".config").c_str(), 1234, 1234), 0);
    const UserFileOutcome foreign = ToggleAutostartEntry(item, Elevated());
    EXPECT_FALSE(foreign.ok);
    // Written with the user's rights: another user's folder is refused by the kernel.
    EXPECT_EQ(foreign.message,
              (home_ / ".config/autostart/backup.desktop").string() + ": Permission denied");
    EXPECT_FALSE(std::filesystem::exists(home_ / ".config/autostart"));
}

}  // namespace
}  // namespace kavo::host::linux_client
