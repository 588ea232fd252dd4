/*
 * Checks how the program starts and ends, mostly by running the built binary as a child process
 * and reading its exit status, output and settings file. Those runs go through Run, which points
 * the config and data folders into the test's temporary root, so that settings written by a child
 * land where the test looks. One test calls the entry function inside the test process with
 * replaced hooks. Two table tests cover the choice of display platform and the recognition of
 * automation arguments.
 */
#include "host/linux_client/program/program_entry.h"

#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using test_support::ReadFile;

struct ChildRun {
    // Stays apart from the statuses 0 and 1 that the tests expect, so a crash cannot pass for an
    // ordinary exit.
    int status = -1;
    QString out;
    QString err;
};

class ProgramEntryTest : public testing::TemporaryHome {
  protected:
    // The child inherits the whole system environment with three variables replaced. The default
    // platform, offscreen, needs no display server.
    ChildRun Run(const QString& program, const QStringList& arguments,
                 const QString& platform = QStringLiteral("offscreen")) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString((root_ / "config").string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           QString::fromStdString((root_ / "data").string()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // ASSERT macros work only in functions returning void. This failure is recorded against
        // the test, and Run still returns a result.
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        // exitCode means something only after a normal exit, so a crashed child is reported as -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Inside the fixture this name hides the free function RunProgram, which is why the test that
    // calls the entry function directly qualifies it.
    ChildRun RunProgram(const QStringList& arguments) {
        return Run(QStringLiteral(KAVO_TASK_MANAGER_BINARY), arguments);
    }

    // A copy of the program in a folder of its own, where a companion can be put beside it.
    std::filesystem::path CopyProgram() {
        const auto folder = root_ / "bin";
        std::filesystem::create_directories(folder);
        const auto copy = folder / "kavo-task-manager";
        // copy_file fails when the target exists, so call this once per test.
        std::filesystem::copy_file(KAVO_TASK_MANAGER_BINARY, copy);
        return copy;
    }
};

TEST_F(ProgramEntryTest, ResetSettingsClearsThenFindsNothing) {
    WriteSettings("{}");
    const std::string path = SettingsFile().string();
    ChildRun first = RunProgram({QStringLiteral("--reset-settings")});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out.toStdString(), "Cleared " + path + ".\n");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    // A second reset finds no file, and that still counts as success: the status is 0 and only the
    // message differs.
    ChildRun second = RunProgram({QStringLiteral("--reset-settings")});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out.toStdString(), "No settings file at " + path + ".\n");
}

TEST_F(ProgramEntryTest, ParserErrorWinsOverResetSettings) {
    WriteSettings("{}");
    // Both options are given, but the bad page value ends the run before the reset acts, so the
    // file must still hold "{}".
    ChildRun run = RunProgram({QStringLiteral("--reset-settings"), QStringLiteral("--page=bogus")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(u"error: unknown --page value 'bogus'. Valid values: summary, "))
        << run.err.toStdString();
    // Only the first and last page names are fixed; the names between them can change without
    // touching this test.
    EXPECT_TRUE(run.err.endsWith(u"settings\n"));
    EXPECT_EQ(ReadFile(SettingsFile()), "{}");
}

TEST_F(ProgramEntryTest, RegisterScreensaverExecsTheCompanionBesideTheProgram) {
    const auto program = CopyProgram();
    const auto companion = program.parent_path() / "kavo-register-screensaver";
    const auto record = program.parent_path() / "arguments.txt";
    // The script writes its own path and then each argument on a line of its own. "b c" staying on
    // one line shows that arguments are not split at spaces, and the missing
    // --register-screensaver shows that the option itself is not passed on.
    scratch_.Write("bin/kavo-register-screensaver",
                   "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"" + record.string() + "\"\n");
    // The script can be executed only with its execute bit set.
    std::filesystem::permissions(companion, std::filesystem::perms::owner_all);
    ChildRun run =
        Run(QString::fromStdString(program.string()),
            {QStringLiteral("--register-screensaver"), QStringLiteral("a"), QStringLiteral("b c")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadFile(record), companion.string() + "\na\nb c\n");
}

TEST_F(ProgramEntryTest, MissingCompanionReportsWithTheHelperPrefix) {
    const auto program = CopyProgram();
    ChildRun run = Run(QString::fromStdString(program.string()), {QStringLiteral("--screensaver")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(u"KAVO screensaver helper: ")) << run.err.toStdString();
    // Exactly one line break, so the failure is a single line with nothing after it.
    EXPECT_EQ(run.err.count(u'\n'), 1);
}

TEST_F(ProgramEntryTest, ScreensaverAsSecondArgumentIsNoHandOff) {
    // The hand-off needs --screensaver in first place. Here the reset runs instead and, with no
    // settings written, reports that there is no file.
    ChildRun run =
        RunProgram({QStringLiteral("--reset-settings"), QStringLiteral("--screensaver")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(u"No settings file at ")) << run.out.toStdString();
}

TEST_F(ProgramEntryTest, SmokeRunEndsWellWithOwnerOnlySettings) {
    ChildRun run = RunProgram({QStringLiteral("--smoke")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(SettingsFile().c_str(), &info), 0);
    // The mask removes the file type bits and keeps the permission and special bits, so 0600 means
    // owner read and write and nothing else.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(ProgramEntryTest, SmokeRunOnARealXServer) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    // The -a option lets xvfb-run pick a free server number. The platform set here passes through
    // it to the program, so the xcb plugin is used and not offscreen.
    ChildRun run = Run(
        xvfb,
        {QStringLiteral("-a"), QStringLiteral(KAVO_TASK_MANAGER_BINARY), QStringLiteral("--smoke")},
        QStringLiteral("xcb"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(ProgramEntryTest, ThrowingWindowEndsWithStatusOne) {
    QString shown;
    ProgramHooks hooks;
    hooks.buildWindow = [](const StartupOptions&) -> std::unique_ptr<TaskManagerWindow> {
        throw std::runtime_error("boom");
    };
    // Catches the text that would be shown to the user; it must be the exception's own message.
    hooks.showStartupFailure = [&](const QString& message) { shown = message; };
    // argv takes writable strings, so the name is an array and not a literal. The closing null is
    // not counted in argc.
    char name[] = "kavo-task-manager";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(linux_client::RunProgram(1, argv, hooks), 1);
    EXPECT_EQ(shown, QStringLiteral("boom"));
    // An interactive start: its instance was claimed where no other run can hold it.
    EXPECT_FALSE(std::filesystem::is_empty(RuntimeFolder()));
}

TEST(DisplayPlatformTest, ChoiceTable) {
    // The two versions lie on either side of the point where the choice changes; the table does
    // not fix the exact version.
    const QVersionNumber older(6, 4, 2);
    const QVersionNumber newer(6, 5, 2);
    // The first row is the one setting that yields a choice without arguments. The next four each
    // change one part of it, a flag or the version, and get none. The rest keep that setting and
    // vary the arguments: one or two dashes count as a platform option, even with no value, while
    // three dashes or a longer name do not.
    struct Case {
        QStringList arguments;
        DisplayEnvironment environment;
        bool setsXcbFirst;
    } cases[] = {
        {{}, {false, true, true, older}, true},
        {{}, {true, true, true, older}, false},
        {{}, {false, true, true, newer}, false},
        {{}, {false, false, true, older}, false},
        {{}, {false, true, false, older}, false},
        {{QStringLiteral("-platform"), QStringLiteral("wayland")},
         {false, true, true, older},
         false},
        {{QStringLiteral("-platform=xcb")}, {false, true, true, older}, false},
        {{QStringLiteral("--platform=xcb")}, {false, true, true, older}, false},
        {{QStringLiteral("--platform")}, {false, true, true, older}, false},
        {{QStringLiteral("---platform")}, {false, true, true, older}, true},
        {{QStringLiteral("-platformx")}, {false, true, true, older}, true},
    };
    for (const Case& c : cases) {
        const auto choice = ChooseDisplayPlatform(c.arguments, c.environment);
        EXPECT_EQ(choice.has_value(), c.setsXcbFirst) << c.arguments.join(u' ').toStdString();
        if (choice) {
            // Qt tries the listed plugins in order, so wayland remains as the fallback when xcb
            // cannot start.
            EXPECT_EQ(*choice, QByteArray("xcb;wayland"));
        }
    }
}

TEST(AutomationRunTest, PrefixTable) {
    // The false rows include near misses: "--start-page" holds "page" but does not begin with
    // "--page", and "--rec" and "--language" are only the beginnings of accepted options.
    const std::pair<const char*, bool> cases[] = {
        {"--record-seconds=3", true},
        {"--capture-scope=page", true},
        {"--smoke", true},
        {"--self-test", true},
        {"--language-relaunch", true},
        {"--page=summary", true},
        {"--start-page=summary", false},
        {"--theme=dark", false},
        {"--", false},
        {"--rec", false},
        {"--language", false},
    };
    for (const auto& [argument, automation] : cases)
        EXPECT_EQ(IsAutomationRun({QString::fromUtf8(argument)}), automation) << argument;
}

}  // namespace
}  // namespace kavo::host::linux_client
