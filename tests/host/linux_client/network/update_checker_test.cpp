#include "host/linux_client/network/update_checker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <optional>

#include "core/update/release_identity.h"
#include "host/linux_client/network/network_failure_texts.h"
#include "tests/host/linux_client/network/https_test_server.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using test_support::HttpsTestServer;
using test_support::SpinUntil;
using test_support::TestCaNetworkManager;

constexpr char kArchitecturePath[] = "/downloads/release-linux-x86_64.json";
constexpr char kGenericPath[] = "/downloads/release-linux.json";
constexpr char kInvalidInformation[] =
    "The update server returned invalid release information for this platform.";

QString Manifest(const QString& version, const QString& artifact = "/downloads/kavo.tar.gz",
                 const QString& platform = "Linux") {
    return QStringLiteral(R"({"platform":"%1","version":"%2","artifact":"%3"})")
        .arg(platform, version, artifact);
}

QJsonObject Answer(const QString& body, int status = 200) {
    return {{"status", status}, {"body", body}};
}

core::ReleaseIdentity Current() { return core::CurrentReleaseIdentity(); }

class UpdateCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!server_.Running()) GTEST_SKIP() << "the loopback HTTPS server did not start";
    }

    LinuxUpdateChecker* MakeChecker(int deadlineMs = 8000) {
        checker_ = std::make_unique<LinuxUpdateChecker>(new TestCaNetworkManager, server_.Base(),
                                                        deadlineMs, nullptr);
        return checker_.get();
    }

    LinuxUpdateResult Check(int deadlineMs = 8000) {
        LinuxUpdateChecker* checker = MakeChecker(deadlineMs);
        std::optional<LinuxUpdateResult> result;
        checker->Begin(Current(), [&](const LinuxUpdateResult& r) { result = r; });
        EXPECT_TRUE(SpinUntil([&] { return result.has_value(); }, 30000));
        return result.value_or(LinuxUpdateResult{});
    }

    HttpsTestServer server_;
    std::unique_ptr<LinuxUpdateChecker> checker_;
};

TEST_F(UpdateCheckerTest, ArchitectureMissingFallsBackToGeneric) {
    server_.Route(kGenericPath, Answer(Manifest("1.2.0")));
    const LinuxUpdateResult r = Check();
    EXPECT_EQ(r.outcome, 2);
    EXPECT_EQ(r.version, "1.2.0");
    EXPECT_TRUE(r.downloadUrl.endsWith("&version=1.2.0&artifact=%2Fdownloads%2Fkavo.tar.gz"));
    EXPECT_TRUE(r.errorText.isNull());
    EXPECT_EQ(server_.Hits(), QStringList({kArchitecturePath, kGenericPath}));
}

TEST_F(UpdateCheckerTest, ArchitectureTimeoutIsWhatTheUserHears) {
    server_.Route(kArchitecturePath, {{"body", "{}"}, {"stall", 10}});
    const LinuxUpdateResult r = Check(400 * test_support::kSanitizerSlowdown);
    EXPECT_EQ(r.outcome, 0);
    const QStringList lines = r.errorText.split('\n');
    ASSERT_EQ(lines.size(), 3) << r.errorText.toStdString();
    EXPECT_EQ(lines[0], "The update request timed out. Please try again later.");
    EXPECT_EQ(lines[1], server_.Url(kArchitecturePath));
    EXPECT_TRUE(lines[2].startsWith("Qt Network: OperationCanceledError (error 5)"));
    EXPECT_TRUE(lines[2].contains("request deadline exceeded"));
    EXPECT_EQ(server_.Hits().size(), 2);
}

TEST_F(UpdateCheckerTest, GenericFailureStandsAfterArchitecture404) {
    server_.Route(kGenericPath, Answer("oops", 500));
    const LinuxUpdateResult r = Check();
    EXPECT_EQ(r.outcome, 0);
    const QStringList lines = r.errorText.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "The update server returned HTTP 500. Please try again later.");
    EXPECT_EQ(lines[1], server_.Url(kGenericPath));
    EXPECT_TRUE(lines[2].contains(", HTTP 500"));
}

TEST_F(UpdateCheckerTest, UnusableArchitectureManifestEndsTheCheck) {
    server_.Route(kArchitecturePath, Answer(Manifest("9.0", "/downloads/x", "Windows")));
    server_.Route(kGenericPath, Answer(Manifest("1.2.0")));
    const LinuxUpdateResult r = Check();
    EXPECT_EQ(r.outcome, 0);
    EXPECT_EQ(r.errorText, kInvalidInformation);
    EXPECT_EQ(server_.Hits(), QStringList({kArchitecturePath}));
}

TEST_F(UpdateCheckerTest, ArchitectureNetworkErrorOutranksUnusableGeneric) {
    server_.Route(kArchitecturePath, {{"close", true}});
    server_.Route(kGenericPath, Answer("{}"));
    const LinuxUpdateResult r = Check();
    EXPECT_EQ(r.outcome, 0);
    const QStringList lines = r.errorText.split('\n');
    ASSERT_EQ(lines.size(), 3) << r.errorText.toStdString();
    EXPECT_EQ(lines[0], "The connection to the server failed or was interrupted.");
    EXPECT_EQ(lines[1], server_.Url(kArchitecturePath));
    EXPECT_TRUE(lines[2].startsWith("Qt Network: RemoteHostClosedError (error 2)"));
}

// An endless redirect loop costs each request at most its first answer and five redirects.
TEST_F(UpdateCheckerTest, ARedirectLoopEndsAfterFiveRedirects) {
    for (const char* path : {kArchitecturePath, kGenericPath}) {
        server_.Route(path, {{"status", 302}, {"body", ""}, {"location", server_.Url(path)}});
    }
    const LinuxUpdateResult result = Check();
    EXPECT_FALSE(result.errorText.isEmpty());
    EXPECT_GE(server_.Hits().count(QString::fromLatin1(kArchitecturePath)), 1);
    // Qt sends a request once more when the kept-alive connection it chose was closed by the
    // server meanwhile, which the server also counts; that is a resend, not a redirect followed.
    // Without the cap the loop would run to fifty.
    for (const char* path : {kArchitecturePath, kGenericPath})
        EXPECT_LE(server_.Hits().count(QString::fromLatin1(path)), 2 + kMaxRedirectsPerRequest)
            << path;
}

TEST_F(UpdateCheckerTest, EmptyManifestTexts) {
    struct Case {
        int status;
        bool technicalLine;
    };
    for (const Case c : {Case{200, false}, Case{204, true}}) {
        server_.Route(kArchitecturePath, Answer("", c.status));
        server_.Route(kGenericPath, Answer("", c.status));
        const LinuxUpdateResult r = Check();
        EXPECT_EQ(r.outcome, 0);
        const QStringList lines = r.errorText.split('\n');
        ASSERT_EQ(lines.size(), c.technicalLine ? 3 : 2) << c.status;
        EXPECT_EQ(lines[0], "The update server returned an empty release manifest.");
        // Not a 404, so the architecture fetch's reason is the one reported.
        EXPECT_EQ(lines[1], server_.Url(kArchitecturePath));
    }
}

TEST_F(UpdateCheckerTest, ManifestSizeLimit) {
    const QString manifest = Manifest("1.2.0");
    for (const int size : {65536, 65537}) {
        const QString padded = manifest + QString(size - manifest.size(), ' ');
        server_.Route(kArchitecturePath, Answer(padded));
        server_.Route(kGenericPath, Answer(padded));
        const LinuxUpdateResult r = Check();
        if (size == 65536) {
            EXPECT_EQ(r.outcome, 2);
        } else {
            EXPECT_EQ(r.outcome, 0);
            EXPECT_TRUE(r.errorText.startsWith(
                "The update server returned a release manifest that is too large.\n"));
            EXPECT_TRUE(r.errorText.contains("response too large"));
        }
    }
}

TEST_F(UpdateCheckerTest, CurrentReleaseAndBadLink) {
    server_.Route(kArchitecturePath, Answer(Manifest("1.1.1")));
    LinuxUpdateResult r = Check();
    EXPECT_EQ(r.outcome, 1);
    EXPECT_TRUE(r.version.isNull());
    EXPECT_TRUE(r.downloadUrl.isNull());
    EXPECT_TRUE(r.errorText.isNull());

    server_.Route(kArchitecturePath, Answer(Manifest("1.2.0", "/downloads/")));
    r = Check();
    EXPECT_EQ(r.outcome, 0);
    EXPECT_EQ(r.errorText, "The update server supplied an invalid download link.");
}

TEST_F(UpdateCheckerTest, SecondBeginIsIgnoredAndDoneComesOnceFromTheLoop) {
    server_.Route(kArchitecturePath, Answer(Manifest("1.1.1")));
    LinuxUpdateChecker* checker = MakeChecker();
    int first = 0;
    int second = 0;
    bool busyInDone = true;
    checker->Begin(Current(), [&](const LinuxUpdateResult&) {
        ++first;
        busyInDone = checker->IsBusy();
    });
    EXPECT_TRUE(checker->IsBusy());
    checker->Begin(Current(), [&](const LinuxUpdateResult&) { ++second; });
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(SpinUntil([&] { return first > 0; }));
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(busyInDone);
    EXPECT_EQ(server_.Hits().size(), 1);
}

TEST_F(UpdateCheckerTest, DestroyedCheckerReportsNothing) {
    server_.Route(kArchitecturePath, {{"body", "{}"}, {"stall", 10}});
    LinuxUpdateChecker* checker = MakeChecker();
    int calls = 0;
    checker->Begin(Current(), [&](const LinuxUpdateResult&) { ++calls; });
    SpinUntil([] { return false; }, 200);
    checker_.reset();
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(calls, 0);
}

// The request log is read once per process and ignored as root: a fresh copy of this program
// drops to an ordinary user before its first request.
TEST_F(UpdateCheckerTest, LogsOneLinePerRequest) {
    // The copy runs this test from its start; it finds the parent's log through the
    // environment it inherits.
    constexpr char kLogVariable[] = "KAVO_TEST_UPDATE_LOG";
    std::optional<test_support::ScratchDir> dir;
    if (!::getenv(kLogVariable)) {
        dir.emplace();
        ::chmod(dir->path().c_str(), 0777);
        ::setenv(kLogVariable, (*dir / "requests.log").c_str(), 1);
    }
    const std::string log = ::getenv(kLogVariable);
    server_.Route(kGenericPath, Answer(Manifest("1.1.1")));
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            ::setenv("KAVO_NETWORK_LOG", log.c_str(), 1);
            const LinuxUpdateResult r = Check();
            ::_exit(r.outcome == 1 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv(kLogVariable);
    const QStringList lines =
        QString::fromStdString(test_support::ReadFile(log)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The copy ran a server of its own, on another port.
    const QRegularExpression architecture(
        QStringLiteral(R"(^\S+ \S+ GET https://localhost:\d+%1 proxy="none" http=404 )"
                       R"(error=ContentNotFoundError\(203\) tls="TLSv1\.[23] [^"]+" )"
                       R"(tls-library="[^"]+" message="[^"]*" duration=\d+ms$)")
            .arg(kArchitecturePath));
    EXPECT_TRUE(architecture.match(lines[0]).hasMatch()) << lines[0].toStdString();
    const QRegularExpression generic(
        QStringLiteral(R"(^\S+ \S+ GET https://localhost:\d+%1 proxy="none" http=200 )"
                       R"(error=NoError\(0\) tls="[^"]+" tls-library="[^"]+" duration=\d+ms$)")
            .arg(kGenericPath));
    EXPECT_TRUE(generic.match(lines[1]).hasMatch()) << lines[1].toStdString();
}

TEST(UpdateFetchResultTest, ChoosesHeadlineByFirstRule) {
    LinuxBoundedReplyResult reply;
    reply.httpStatus = 503;
    reply.timedOut = true;
    reply.networkError = QNetworkReply::OperationCanceledError;
    LinuxUpdateFetchResult fetch = MakeUpdateFetchResult(reply, "https://u/m.json");
    EXPECT_TRUE(fetch.errorText.startsWith(
        "The update server returned HTTP 503. Please try again later.\nhttps://u/m.json\n"));
    EXPECT_EQ(fetch.httpStatus, 503);
    EXPECT_TRUE(fetch.body.isEmpty());

    LinuxBoundedReplyResult ok;
    ok.httpStatus = 200;
    ok.body = "{}";
    fetch = MakeUpdateFetchResult(ok, "https://u/m.json");
    EXPECT_EQ(fetch.body, "{}");
    EXPECT_TRUE(fetch.errorText.isNull());
    EXPECT_EQ(fetch.httpStatus, -1);
}

TEST(UpdateFetchResultTest, ManifestUrls) {
    EXPECT_EQ(ArchitectureManifestUrl("x86_64", "https://b"),
              "https://b/downloads/release-linux-x86_64.json");
    EXPECT_TRUE(ArchitectureManifestUrl("").isNull());
    EXPECT_TRUE(ArchitectureManifestUrl("x86_64").startsWith("https://www."));
}

}  // namespace
}  // namespace kavo::host::linux_client
