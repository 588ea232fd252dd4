/*
 * Runs the built program as a child process on the offscreen platform and judges it by its exit
 * status, its standard error and the files it leaves. The tests reach the program through Start,
 * which points its home and XDG folders below the fixture's root_, and they name their output
 * files through PathIn. Since nothing is linked in from the program, a test sees just what a user
 * at the command line would see. A capture is read back from disk after Start returns, when the
 * process has ended.
 */
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

struct ProgramRun {
    // Start puts -1 here when the process crashed, so a crash cannot pass for the 0 or 1 that the
    // tests expect.
    int status = -1;
    QString err;
};

// The real program, offscreen, with a home of its own.
class LaunchAutomationTest : public testing::TemporaryHome {
  protected:
    ProgramRun Start(const QStringList& arguments) {
        QProcess process;
        // Begins with the caller's environment, so library paths and the like still reach the
        // program; the inserts below replace single entries in this copy.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(root_.string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString((root_ / "config").string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           QString::fromStdString((root_ / "data").string()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY), arguments);
        // Waits up to 60 seconds. EXPECT is used because ASSERT needs a function that returns
        // void; after a timeout the failure is recorded and Start still returns.
        EXPECT_TRUE(process.waitForFinished(60000));
        // Qt gives a meaningful exit code just for a normal exit, hence the test of exitStatus
        // first.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString PathIn(const char* name) const {
        return QString::fromStdString((root_ / name).string());
    }
};

TEST_F(LaunchAutomationTest, CaptureWritesAPngAndEndsWell) {
    const QString shot = PathIn("shot.png");
    const ProgramRun run =
        Start({QStringLiteral("--page=processes"), QStringLiteral("--capture=") + shot});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const std::string bytes = test_support::ReadFile(shot.toStdString());
    // The eight bytes of the PNG signature. An empty file gives an empty substr and fails the
    // comparison without throwing.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// With the popout asked for, the capture is the popout, far narrower than the main window.
TEST_F(LaunchAutomationTest, ShowPopoutWithCaptureCapturesThePopout) {
    const QString shot = PathIn("popout.png");
    const ProgramRun run = Start({QStringLiteral("--show-popout"),
                                  QStringLiteral("--popout-skin=com.kavo.console.two"),
                                  QStringLiteral("--capture=") + shot});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QImage image(shot);
    // A null image has width 0, which would pass the width check below, so an unreadable capture
    // has to stop the test here.
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(image.width(), 700);
}

TEST_F(LaunchAutomationTest, ACaptureThatCannotBeWrittenSaysWhy) {
    // The parent folder is not created, so opening the file fails with the system's "No such file
    // or directory".
    const QString missing = PathIn("no-such-folder/shot.png");
    const ProgramRun run =
        Start({QStringLiteral("--page=summary"), QStringLiteral("--capture=") + missing});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("kavo: could not write the capture to ") + missing +
                                 QStringLiteral(": No such file or directory\n")))
        << run.err.toStdString();
}

// The capture replaces what is at the path; a link there is not written through.
TEST_F(LaunchAutomationTest, ACaptureReplacesALinkInsteadOfFollowingIt) {
    const QString shot = PathIn("shot.png");
    test_support::WriteFile(root_ / "victim", "keep");
    std::filesystem::create_symlink(root_ / "victim", shot.toStdString());
    const ProgramRun run =
        Start({QStringLiteral("--page=summary"), QStringLiteral("--capture=") + shot});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // is_symlink looks at the path itself, so this proves the link was replaced, while the next
    // check proves its target was left alone.
    EXPECT_FALSE(std::filesystem::is_symlink(shot.toStdString()));
    EXPECT_EQ(test_support::ReadFile(root_ / "victim"), "keep");
}

TEST_F(LaunchAutomationTest, UnknownSystemInfoCategoryWarnsAndFails) {
    const ProgramRun run = Start({QStringLiteral("--system-info-category=no-such-category")});
    EXPECT_EQ(run.status, 1);
    // The match stops at the opening quote of the list, so the test does not depend on which
    // categories the page names.
    EXPECT_TRUE(run.err.contains(
        u"kavo: System Info category 'no-such-category' is not on the page; it shows '"))
        << run.err.toStdString();

    // The same option with a known category ends with 0, which ties the failure above to the name
    // and not to the option.
    const ProgramRun known = Start({QStringLiteral("--system-info-category=providers")});
    EXPECT_EQ(known.status, 0) << known.err.toStdString();
}

}  // namespace
}  // namespace kavo::host::linux_client
