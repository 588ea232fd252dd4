#include "host/linux_client/network/network_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using test_support::ReadFile;
using test_support::ScratchDir;

TEST(NetworkLogTest, RedactsUrls) {
    EXPECT_EQ(RedactUrlForLog(QUrl("https://user:secret@host.example:8443/a/b?token=1#frag")),
              "https://host.example:8443/a/b?(query removed)");
    EXPECT_EQ(RedactUrlForLog(QUrl("https://host.example/a?")),
              "https://host.example/a?(query removed)");
    EXPECT_EQ(RedactUrlForLog(QUrl("https://host.example/a b")), "https://host.example/a%20b");
    EXPECT_EQ(RedactUrlForLog(QUrl()), "(no URL)");
    EXPECT_EQ(RedactUrlForLog(QUrl("http://[::1")), "(no URL)");
}

TEST(NetworkLogTest, QuotesValuesOntoOneLine) {
    EXPECT_EQ(QuoteLogValue("say \"hi\"\r\nc:\\x"), R"("say \"hi\"\r\nc:\\x")");
    EXPECT_EQ(QuoteLogValue(""), "\"\"");
}

TEST(NetworkLogTest, FormatsPlainGet) {
    NetworkLogEntry entry{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)),
                          "GET",
                          QUrl("http://127.0.0.1:8080/downloads/x.json"),
                          {},
                          {}};
    LinuxBoundedReplyResult result;
    result.httpStatus = 200;
    result.proxyDescription = "none";
    result.tlsLibrary = "openssl, OpenSSL 3";
    result.elapsedMs = 12;
    EXPECT_EQ(FormatNetworkLogLine(entry, result),
              "2026-03-04 05:06:07.089 GET http://127.0.0.1:8080/downloads/x.json proxy=\"none\" "
              "http=200 error=NoError(0) tls-library=\"openssl, OpenSSL 3\" duration=12ms");
}

TEST(NetworkLogTest, FormatsFailureWithoutLeakingQueryOrCredentials) {
    const QUrl url("https://me:pw@host.example/m.json?key=abc");
    NetworkLogEntry entry{QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "", url, "TLSv1.3",
                          "TLS_AES_128_GCM_SHA256"};
    LinuxBoundedReplyResult result;
    result.networkError = 5;
    result.timedOut = true;
    result.tooLarge = true;
    result.tlsErrors = QStringList{"bad \"cert\"", "line\nbreak"};
    result.errorString = "Error transferring " + url.toString() + " - server replied: x";
    const QString line = FormatNetworkLogLine(entry, result);
    EXPECT_EQ(
        line,
        "2026-01-01 00:00:00.000 ? https://host.example/m.json?(query removed) proxy=? "
        "http=none error=OperationCanceledError(5) deadline=exceeded oversized=yes "
        "tls=\"TLSv1.3 TLS_AES_128_GCM_SHA256\" tls-errors=\"bad \\\"cert\\\" | line\\nbreak\" "
        "message=\"Error transferring https://host.example/m.json?(query removed) - server "
        "replied: x\"");
    EXPECT_FALSE(line.contains("abc"));
    EXPECT_FALSE(line.contains("pw"));
}

TEST(NetworkLogTest, AppendDoesNotFollowSymlinksNorWriteNonFiles) {
    ScratchDir dir;
    const auto target = dir.Write("target", "keep\n");
    const auto link = dir / "log";
    std::filesystem::create_symlink(target, link);
    AppendNetworkLogLine(QString::fromStdString(link.string()), "line");
    EXPECT_EQ(ReadFile(target), "keep\n");

    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    AppendNetworkLogLine(QString::fromStdString(fifo.string()), "line");  // must not block
    const auto folder = dir / "folder";
    std::filesystem::create_directory(folder);
    AppendNetworkLogLine(QString::fromStdString(folder.string()), "line");

    const auto created = dir / "new.log";
    AppendNetworkLogLine(QString::fromStdString(created.string()), "first");
    AppendNetworkLogLine(QString::fromStdString(created.string()), "zweite \u00e9");
    EXPECT_EQ(ReadFile(created), "first\nzweite \xC3\xA9\n");
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(NetworkLogTest, LinesFromManyThreadsStayWhole) {
    ScratchDir dir;
    const QString path = QString::fromStdString((dir / "log").string());
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &path] {
            const QString padding(300, QChar('a' + t));
            for (int i = 0; i < kLines; ++i) {
                AppendNetworkLogLine(path, QStringLiteral("%1 %2 %3").arg(t).arg(i).arg(padding));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    const QStringList lines =
        QString::fromStdString(ReadFile(dir / "log")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kThreads * kLines);
    std::set<QString> seen;
    const QRegularExpression whole(QStringLiteral("^([0-7]) (\\d+) ([a-h]{300})$"));
    for (const QString& line : lines) {
        const auto match = whole.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.left(80).toStdString();
        EXPECT_EQ(match.captured(3), QString(300, QChar('a' + match.captured(1).toInt())));
        seen.insert(match.captured(1) + ' ' + match.captured(2));
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
}

// The log path is read once per process, so each case runs in a fresh copy of this program.
TEST(NetworkLogDeathTest, RootIgnoresTheLogVariable) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    ScratchDir dir;
    const std::string path = (dir / "log").string();
    EXPECT_EXIT(
        {
            ::setenv("KAVO_NETWORK_LOG", path.c_str(), 1);
            AppendNetworkLogLine(NetworkLogPath(), "line");
            ::_exit(NetworkLogPath().isEmpty() && !std::filesystem::exists(path) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(NetworkLogDeathTest, UserReadsTheLogVariableOnce) {
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            ::setenv("KAVO_NETWORK_LOG", "/tmp/first.log", 1);
            const bool first = NetworkLogPath() == "/tmp/first.log";
            ::setenv("KAVO_NETWORK_LOG", "/tmp/second.log", 1);
            ::_exit(first && NetworkLogPath() == "/tmp/first.log" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kavo::host::linux_client
