/*
 * Checks the steps behind the details of a startup entry: finding the program a command line runs,
 * describing that file, and turning both into label and value rows. The fixture tests work on real
 * executable files and a changed PATH, while the text tests use plain values and touch no file.
 * Each step is called on its own, so a failure points at one function.
 */
#include "host/linux_client/pages/startup/startup_details.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

// A scratch folder holding "my tool" (with a blank) and "kavo-probe", put first on PATH.
class StartupProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.path().empty());
        spaced_ = scratch_.Write("bin dir/my tool", "#!/bin/sh\n");
        bare_ = scratch_.Write("path/kavo-probe", "#!/bin/sh\n");
        ::chmod(spaced_.c_str(), 0755);
        ::chmod(bare_.c_str(), 0755);
        savedPath_ = qgetenv("PATH");
        // The scratch folder goes in front, so a bare name is found there first, while the rest of
        // PATH still works.
        qputenv("PATH", QByteArray::fromStdString((scratch_ / "path").string()) + ":" + savedPath_);
    }
    // PATH belongs to the whole process, so later tests would inherit the scratch folder without
    // this.
    void TearDown() override { qputenv("PATH", savedPath_); }

    test_support::ScratchDir scratch_;
    std::filesystem::path spaced_;
    std::filesystem::path bare_;
    QByteArray savedPath_;
};

TEST_F(StartupProgramTest, FindsTheProgramOfACommandLine) {
    const QString spaced = QString::fromStdString(spaced_.string());
    const QString bare = QString::fromStdString(bare_.string());
    // Quotes keep a path with a blank whole, and arguments are dropped. An empty optional is
    // expected where no program is named, as for a lone field code, or where the named file does
    // not exist.
    const struct {
        QString command;
        std::optional<QString> program;
    } cases[] = {
        {"\"" + spaced + "\" --minimised %u", spaced},
        {"  \"" + spaced, spaced},  // no closing quote: the rest of the command
        {"kavo-probe --daemon", bare},
        {bare, bare},
        {"%U --ignored", std::nullopt},
        {"", std::nullopt},
        {"kavo-no-such-program-here", std::nullopt},
        {"/nonexistent/kavo/tool -x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveStartupProgram(c.command, false), c.program) << c.command.toStdString();
}

TEST_F(StartupProgramTest, DescribesTheProgramFileWithItsSpecialModeBitsInOctal) {
    // The leading 4 is the set-user-ID bit. It shows only in the octal figure, as the letters stay
    // rwx.
    ASSERT_EQ(::chmod(bare_.c_str(), 04755), 0);
    const ExecutableFileInfo info =
        DescribeExecutableFile(QString::fromStdString(bare_.string()), false);
    EXPECT_TRUE(info.present);
    EXPECT_EQ(info.permissions, QStringLiteral("-rwxr-xr-x (4755)"));
    // SetUp wrote "#!/bin/sh" and a line break, which makes 10 bytes.
    EXPECT_EQ(info.size, QStringLiteral("10 B"));
    EXPECT_FALSE(info.owner.isEmpty());
    EXPECT_FALSE(DescribeExecutableFile(QStringLiteral("/nonexistent/kavo"), false).present);
}

TEST(StartupDetailTexts, SizesAndPermissions) {
    EXPECT_EQ(StartupFileSizeText(1048576), QStringLiteral("1.0 MB"));
    EXPECT_EQ(StartupFileSizeText(512), QStringLiteral("512 B"));
    EXPECT_EQ(StartupFileSizeText(0), QStringLiteral("0 B"));
    // Units step by 1024: 1536 / 1024 = 1.5, while 512 stays in whole bytes.
    EXPECT_EQ(StartupFileSizeText(1536), QStringLiteral("1.5 KB"));
    EXPECT_EQ(StartupPermissionText(0755), QStringLiteral("-rwxr-xr-x (755)"));
    EXPECT_EQ(StartupPermissionText(0640), QStringLiteral("-rw-r----- (640)"));
}

TEST(StartupDetailTexts, RowsWithoutPublisherAndWithAStaleRunningFigure) {
    core::StartupItemSnapshot item;
    item.name = "Backup";
    item.state = core::StartupState::disabled;
    item.runningNow.status = core::ObservedValueStatus::stale;
    item.runningNow.value = true;
    // A default file info adds no file rows, which leaves the four rows of the item itself.
    const auto rows = StartupDetailRows(item, {});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], LabelValueRow("Identity", "Backup"));
    EXPECT_EQ(rows[1], LabelValueRow("Publisher", "Unavailable"));
    EXPECT_EQ(rows[2], LabelValueRow("Status", "Disabled"));
    EXPECT_EQ(rows[3], LabelValueRow("Running", "Yes (stale)"));

    // Clears the earlier value too, so "Access denied" comes from the status and not from a
    // leftover true.
    item.runningNow = {};
    item.runningNow.status = core::ObservedValueStatus::accessDenied;
    ExecutableFileInfo info;
    info.present = true;
    info.file = "/usr/bin/backup";
    const auto withFile = StartupDetailRows(item, info);
    EXPECT_EQ(withFile[3], LabelValueRow("Running", "Access denied"));
    ASSERT_EQ(withFile.size(), 9u);  // no permission row without permission facts
    EXPECT_EQ(withFile[4], LabelValueRow("File", "/usr/bin/backup"));
}

}  // namespace
}  // namespace kavo::host::linux_client
