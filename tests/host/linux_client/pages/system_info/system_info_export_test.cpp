/*
 * Checks how system information becomes a text file: the title line, the header and body, the
 * indented catalogue lines, and the write itself. The text tests compare complete strings, because
 * the layout of the file is what they protect. The write tests look at the folder afterwards as
 * well as at the returned error, where an empty string means success. The last two need root: they
 * export on behalf of an unprivileged user through a helper process and check who owns the result.
 */
#include "host/linux_client/pages/system_info/system_info_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QTimeZone>
#include <filesystem>

#include "kavo/build_identity.h"
#include "tests/host/linux_client/app/app_probe.h"
#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

TEST(SystemInfoExport, TitleNamesTheBuildItWasMadeBy) {
    // An empty stamp drops the whole "(build ...)" part, and an empty label is replaced by the
    // version, so that "2.0.0" appears twice.
    const struct {
        const char* version;
        const char* label;
        const char* stamp;
        const char* title;
    } cases[] = {
        {"1.1.1", "1.1.1", "20261028185201", "KAVO 1.1.1 \u2014 1.1.1 (build 20261028185201)"},
        {"2.0.0", "2.0 Beta", "20270101000000",
         "KAVO 2.0.0 \u2014 2.0 Beta (build 20270101000000)"},
        {"2.0.0", "2.0 Beta", "", "KAVO 2.0.0 \u2014 2.0 Beta"},
        {"2.0.0", "", "7", "KAVO 2.0.0 \u2014 2.0.0 (build 7)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemInfoExportTitle(QString::fromUtf8(c.version), QString::fromUtf8(c.label),
                                        QString::fromUtf8(c.stamp)),
                  QString::fromUtf8(c.title));
    }
    // Called without arguments, the title is made from the constants of the running build.
    EXPECT_EQ(SystemInfoExportTitle(),
              SystemInfoExportTitle(QString::fromUtf8(kavo::build::kReleaseVersion),
                                    QString::fromUtf8(kavo::build::kReleaseLabel),
                                    QString::fromUtf8(kavo::build::kBuildStamp)));
}

TEST(SystemInfoExport, FileIsTheHeaderTheBodyAndOneLineFeed) {
    // The zone is 3600 s ahead of UTC, so 15:07:09 local time must be written as 14:07:09Z.
    const QDateTime at(QDate(2026, 3, 5), QTime(15, 7, 9), QTimeZone(3600));
    const QString title = QStringLiteral("KAVO 1.1.1 \u2014 1.1.1 (build 20261028185201)");
    const QByteArray contents = SystemInfoExportContents(
        {QStringLiteral("Memory"), QStringLiteral("  In use: 2.0 GB")}, at, title);
    // The dash in the title is compared as its three UTF-8 bytes, which also shows that no
    // byte-order mark comes before the text.
    EXPECT_EQ(contents, QByteArray("KAVO 1.1.1 \xe2\x80\x94 1.1.1 (build 20261028185201)\n"
                                   "System Information\n"
                                   "2026-03-05T14:07:09Z\n"
                                   "Memory\n"
                                   "  In use: 2.0 GB\n"));
    // Nothing to write still gives the header and an empty last line.
    EXPECT_TRUE(SystemInfoExportContents({}, at, title).endsWith("14:07:09Z\n\n"));
}

TEST(SystemInfoExport, CatalogLinesIndentRowsUnderCategoryTitles) {
    // Section titles such as "Hardware" do not appear in the lines. A category stands at the
    // margin and each level below it adds two spaces: sda 2, SMART 4, Reason 6. A row without a
    // value is written without a colon.
    std::vector<SystemInfoSection> catalog = {
        {QStringLiteral("Hardware"),
         {{QStringLiteral("storage"),
           QStringLiteral("Storage"),
           {{QStringLiteral("sda"),
             QString(),
             {{QStringLiteral("SMART"),
               QStringLiteral("Supported"),
               {{QStringLiteral("Reason"), QStringLiteral("ok"), {}}}}}}}}}},
        {QStringLiteral("Software"),
         {{QStringLiteral("os"),
           QStringLiteral("Operating System"),
           {{QStringLiteral("Processes"), QStringLiteral("3"), {}}}}}},
    };
    EXPECT_EQ(SystemInfoCatalogLines(catalog),
              QStringList({"Storage", "  sda", "    SMART: Supported", "      Reason: ok",
                           "Operating System", "  Processes: 3"}));
    EXPECT_TRUE(SystemInfoCatalogLines({}).isEmpty());
}

std::string ReadWhole(const std::filesystem::path& path) { return test_support::ReadFile(path); }

TEST(SystemInfoExport, WriteReplacesTheFileWhole) {
    test_support::ScratchDir scratch;
    const auto file = scratch / "KAVO-system-info.txt";
    const QString path = QString::fromStdString(file.string());
    EXPECT_EQ(WriteSystemInfoExport(path, "first\n"), QString());
    EXPECT_EQ(WriteSystemInfoExport(path, "second\n"), QString());
    EXPECT_EQ(ReadWhole(file), "second\n");
    // A single entry in the folder shows that no temporary file is left after two writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);

    const QString missing = QString::fromStdString((scratch / "gone/x.txt").string());
    EXPECT_FALSE(WriteSystemInfoExport(missing, "x").isEmpty());
    // A missing folder is an error; it is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(scratch / "gone"));
}

// A folder the user may not write to: the error comes back, nothing new appears and the file
// already there keeps its content.
TEST(SystemInfoExport, ReadOnlyFolderFailsAndLeavesTheOldFile) {
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const auto folder = scratch / "locked";
    // The file is made writable for everyone and its folder read-only. Writing into the file in
    // place would therefore succeed; the failure comes from replacing it, which needs a new entry
    // in the folder.
    const auto existing = scratch.Write("locked/KAVO-system-info.txt", "old\n");
    ::chmod(existing.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    // Run without privileges because root is not held back by these modes. The lambda turns an
    // error text into 0 and a reported success into 1, which is the result checked below.
    const auto result = test_support::RunUnprivileged([&] {
        const QString error =
            WriteSystemInfoExport(QString::fromStdString(existing.string()), "new\n");
        return error.isEmpty() ? 1 : 0;
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 0) << "the write into a read-only folder reported success";
    EXPECT_EQ(ReadWhole(existing), "old\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Sets up a home folder owned by the unprivileged user and a helper process that works on files
// there. TearDown runs after a skipped SetUp too, so it may stop a helper that was not started.
class SystemInfoElevatedExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(home_);
        // The home must exist and be handed over before the helper starts, since the helper is
        // given it.
        test_support::HandToUnprivileged(home_);
        ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
    }
    void TearDown() override { StopUserFileHelper(); }
    static uid_t OwnerOf(const std::filesystem::path& path) {
        struct stat status {};
        // lstat looks at the entry itself and does not follow a link. On failure the result is
        // uid_t(-1), which differs from the owners the tests expect.
        return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : uid_t(-1);
    }
    test_support::ScratchDir scratch_;
    // Built from scratch_, so it has to stay declared after it.
    const std::filesystem::path home_ = scratch_ / "home";
};

TEST_F(SystemInfoElevatedExportTest, TheExportBelongsToTheInvokingUser) {
    const auto file = home_ / "KAVO-system-info.txt";
    // The probe is told who invoked it through SUDO_UID and SUDO_GID, the variables sudo sets;
    // 65534 is the owner expected below.
    const auto run = testing_probe::RunProbe(
        {QStringLiteral("export-system-info"), QString::fromStdString(file.string())},
        {{"SUDO_UID", "65534"}, {"SUDO_GID", "65534"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "exported=1 \n");
    EXPECT_EQ(OwnerOf(file), 65534u);
    EXPECT_EQ(ReadWhole(file).rfind("KAVO ", 0), 0u);
}

// A link the user put at the chosen path is replaced, never written through.
TEST_F(SystemInfoElevatedExportTest, ALinkAtThePathIsNotFollowed) {
    // The target lies outside the home and is written by root. If the export followed the link,
    // this content would change.
    const auto target = scratch_.Write("root-only.conf", "root's\n");
    const auto file = home_ / "KAVO-system-info.txt";
    std::filesystem::create_symlink(target, file);
    const std::unique_ptr<UserFiles> nobody = MakeHelperUserFiles();
    EXPECT_EQ(WriteSystemInfoExport(QString::fromStdString(file.string()), "export\n", *nobody),
              QString());
    EXPECT_EQ(ReadWhole(target), "root's\n");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadWhole(file), "export\n");
    EXPECT_EQ(OwnerOf(file), test_support::kNobody);
}

}  // namespace
}  // namespace kavo::host::linux_client
