// The program started with a scan path shows the finished scan on the Disk Space page.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>

namespace kavo::host::linux_client {
namespace {

// The real program runs as a separate process, so the test judges it by its exit code, the
// captured image and the file it saved.
TEST(DiskSpaceLaunchTest, ScanOptionScansTheFolderAndSavesIt) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString tree = scratch.filePath("tree");
    QDir().mkpath(tree + "/inner");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(QString(tree + "/inner/big.bin").toStdString()) << std::string(300000, 'x');
    std::ofstream(QString(tree + "/small.txt").toStdString()) << "hello";

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings and saved scans go to the scratch folder, which keeps existing scans out of the
    // count below.
    environment.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
    environment.insert("XDG_DATA_HOME", scratch.filePath("data"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    const QString capture = scratch.filePath("page.png");
    process.start(KAVO_TASK_MANAGER_BINARY,
                  {"--scan=" + tree, "--page=disk-space", "--capture=" + capture});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_FALSE(QImage(capture).isNull());

    QStringList saved;
    // Only names of 36 upper-case hex digits or hyphens before .json count, so other files in the
    // data folder are passed over.
    const QRegularExpression uuid("^[0-9A-F-]{36}\\.json$");
    for (QDirIterator it(scratch.filePath("data"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (uuid.match(QFileInfo(path).fileName()).hasMatch()) saved.append(path);
    }
    // This must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(saved.size(), 1) << "the finished scan is saved";
    EXPECT_TRUE(saved[0].contains("/DiskScans/"));
}

}  // namespace
}  // namespace kavo::host::linux_client
