/*
 * Checks the internet benchmark against a loopback HTTPS server, from the two pure functions that
 * reckon its figures up to whole runs of the page. A run downloads over six streams and then
 * uploads over four, and ends as completed, failed or cancelled. The fixture puts a logging client
 * into the page, so a test can compare what the client was asked for with what the server
 * received. Tests shape a run through server routes, such as an error status, a redirect or a rate
 * limit, and then read the labels, the outcomes and the history.
 */
#include "host/linux_client/benchmarks/internet_benchmark.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>
#include <QTcpServer>
#include <QUrl>
#include <string>
#include <vector>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/network/redirect_limit.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/benchmarks/benchmark_test_support.h"
#include "tests/host/linux_client/network/https_test_server.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using core::kBenchmarkInternet;
using kavo::test_support::HttpsTestServer;
using kavo::test_support::TestCaNetworkManager;

// The nearest rank is 0.9 times the count, rounded up, in sorted order. Eleven samples give 9.9,
// so the tenth smallest; ten give exactly 9 and twenty exactly 18. No samples give no value, not
// zero, and the input need not be sorted.
TEST(InternetPhasePercentileTest, TakesTheNearestRankNinetiethPercentile) {
    struct Case {
        const char* name;
        std::vector<double> samples;
        std::optional<double> result;
    };
    const Case cases[] = {
        {"no samples", {}, std::nullopt},
        {"one sample", {7.5}, 7.5},
        {"eleven samples: the tenth smallest", {11, 3, 5, 1, 9, 2, 4, 8, 6, 10, 7}, 10},
        {"ten samples: the ninth smallest", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 9},
        {"twenty samples: the eighteenth",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         18},
    };
    for (const Case& c : cases) EXPECT_EQ(InternetPhasePercentile(c.samples), c.result) << c.name;
}

// The phase rate is phaseBytes over elapsed, shared by six download or four upload streams, and
// the next request aims at two seconds of one share. For example, 60,000,000 bytes in 2 s is
// 30,000,000 a second, 5,000,000 a stream, so 10,000,000 bytes are asked for. The result is kept
// between 64,000 and 250,000,000 for downloads or 50,000,000 for uploads.
TEST(NextInternetRequestBytesTest, AimsAtTwoSecondsOfTheStreamsShareWithinItsBounds) {
    struct Case {
        const char* name;
        bool upload;
        double elapsed;
        std::int64_t phaseBytes;
        std::int64_t previous;
        std::optional<std::int64_t> next;
    };
    // All cases use a 10 s phase. At 8.5 s the stream's share is 1,000,000 bytes a second and 80 %
    // of the remaining 1.5 s is 1.2 s, hence 1,200,000. At 9.75 s only 0.2 s of the share is asked
    // for, 174,358 after dropping the fraction. With less than a quarter second left there is no
    // next request.
    const Case cases[] = {
        {"a fast download is capped", false, 1.0, 6'000'000'000, 2'000'000, 250'000'000},
        {"a fast upload is capped at the payload", true, 1.0, 4'000'000'000, 2'000'000, 50'000'000},
        {"two seconds of a sixth of the download rate", false, 2.0, 60'000'000, 2'000'000,
         10'000'000},
        {"two seconds of a quarter of the upload rate", true, 2.0, 40'000'000, 2'000'000,
         10'000'000},
        {"a slow link shrinks to the floor", false, 2.0, 60'000, 2'000'000, 64'000},
        {"nothing moved at the very start", false, 0.0, 0, 2'000'000, 64'000},
        {"near the end it fits 80 % of the time left", false, 8.5, 51'000'000, 1'000'000,
         1'200'000},
        {"the last quarter second retires the stream", false, 9.8, 51'000'000, 1'000'000,
         std::nullopt},
        {"a quarter second left still refills", false, 9.75, 51'000'000, 1'000'000, 174'358},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextInternetRequestBytes(c.upload, c.elapsed, 10.0, c.phaseBytes, c.previous),
                  c.next)
            << c.name;
}

// The built-in service has no client factory set; the page tests below put in their own.
TEST(InternetBenchmarkServiceTest, TheBuiltInServiceIsHttpsWithTheProductsOrigin) {
    const InternetBenchmarkService service = DefaultInternetBenchmarkService();
    EXPECT_EQ(QUrl(service.base).scheme(), "https");
    EXPECT_EQ(service.base, QString::fromLatin1(kInternetSpeedTestBase));
    EXPECT_EQ(service.origin, QString::fromLatin1(kProductWebSite));
    EXPECT_FALSE(service.makeClient);
}

// Trusts the test CA and notes every address it is asked for.
class LoggingClient : public TestCaNetworkManager {
  public:
    // The QObject parent owns the client. The log is only borrowed and must outlive it.
    LoggingClient(QStringList* log, QObject* parent) : log_(log) { setParent(parent); }

  protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* data) override {
        // Noted before the request goes out, so an address that never answers is in the log too.
        log_->append(request.url().toString());
        return TestCaNetworkManager::createRequest(op, request, data);
    }

  private:
    QStringList* log_;
};

class InternetBenchmarkTest : public test_support::BenchmarkPageTest {
  protected:
    // Takes the built-in service and replaces only its base address and client factory, so the
    // origin under test is the real one. The factory captures the fixture, whose requested_
    // outlives the page each test holds locally.
    std::unique_ptr<InternetBenchmarkWidget> MakePage(const HttpsTestServer& server,
                                                      double phaseSeconds = 1.5) {
        BenchmarkParameters parameters;
        parameters.internetPhaseSeconds = phaseSeconds;
        InternetBenchmarkService service = DefaultInternetBenchmarkService();
        service.base = server.Base();
        service.makeClient = [this](QObject* parent) {
            return new LoggingClient(&requested_, parent);
        };
        auto page = std::make_unique<InternetBenchmarkWidget>(*store_, nullptr, parameters,
                                                              std::move(service));
        Watch(*page);
        return page;
    }

    // Nothing was asked of any host but the loopback server.
    void ExpectOnlyLoopback(const HttpsTestServer& server) const {
        // Checked from both ends: the hosts the client was asked for, and the peer addresses the
        // server saw.
        for (const QString& url : requested_)
            EXPECT_EQ(QUrl(url).host(), "localhost") << url.toStdString();
        for (const QJsonObject& request : server.Requests())
            EXPECT_EQ(request["client"].toString(), "127.0.0.1");
    }

    // Uploads are the POST requests, so this tells whether a run got as far as its upload phase.
    static bool AnyUpload(const HttpsTestServer& server) {
        for (const QJsonObject& request : server.Requests())
            if (request["method"].toString() == "POST") return true;
        return false;
    }

    // Collects addresses over the whole test, across every page made in it, and is not cleared
    // between cases.
    QStringList requested_;
};

TEST_F(InternetBenchmarkTest, ARunRecordsDownloadAndUploadInOneRowWithTheThreeHeaders) {
    HttpsTestServer server;
    ASSERT_TRUE(server.Running());
    auto page = MakePage(server);
    page->Start();
    EXPECT_EQ(page->StartButton()->text(), "Cancel");
    EXPECT_EQ(page->StatusLabel()->text(), "Testing download speed…");
    ASSERT_TRUE(WaitFor([&] { return !page->IsRunning(); }, 30000));

    EXPECT_EQ(page->StatusLabel()->text(), "Test complete");
    EXPECT_EQ(page->StartButton()->text(), "Start");
    EXPECT_DOUBLE_EQ(*page->ProgressMeter()->Value(), 100);
    ASSERT_EQ(Runs(kBenchmarkInternet), 1u);
    const auto& run = store_->History().Runs(kBenchmarkInternet).front();
    EXPECT_GT(run.left, 0);
    EXPECT_GT(run.right, 0);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
    EXPECT_DOUBLE_EQ(outcomes_[0].left, run.left);
    EXPECT_DOUBLE_EQ(outcomes_[0].right, run.right);
    // The gauge must rest on the recorded result, not on the last live reading.
    EXPECT_DOUBLE_EQ(page->LeftGauge()->Value(), run.left);

    const QString origin = QString::fromLatin1(kProductWebSite);
    const std::vector<QJsonObject> requests = server.Requests();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(AnyUpload(server));
    for (const QJsonObject& request : requests) {
        const QString method = request["method"].toString();
        const QString path = request["path"].toString();
        EXPECT_TRUE((method == "GET" && path.startsWith("/__down?bytes=")) ||
                    (method == "POST" && path == "/__up"))
            << method.toStdString() << ' ' << path.toStdString();
        // The three headers, each once, in this order.
        QStringList names;
        QStringList values;
        // The server gives the headers as name and value pairs. Collecting them in a list, not a
        // map, lets a repeated or reordered header fail the comparison; other headers are passed
        // over.
        for (const QJsonValue& pair : request["headers"].toArray()) {
            const QString name = pair.toArray()[0].toString();
            if (name == "User-Agent" || name == "Origin" || name == "Referer") {
                names << name;
                values << pair.toArray()[1].toString();
            }
        }
        EXPECT_EQ(names, QStringList({"User-Agent", "Origin", "Referer"}));
        EXPECT_EQ(values, QStringList({"KAVO-Internet-Benchmark", origin, origin + "/"}));
    }
    ExpectOnlyLoopback(server);

    // The upload payload goes a quarter second after the test.
    EXPECT_TRUE(page->HoldsPayload());
    // 400 ms is past the quarter second for which the payload is kept.
    Pump(400);
    EXPECT_FALSE(page->HoldsPayload());
}

TEST_F(InternetBenchmarkTest, AFailedRequestEndsTheTestWithTheClientsTextAndNoRow) {
    struct Case {
        const char* name;
        const char* certificate;
        QJsonObject down;
    };
    const Case cases[] = {
        {"404", "leaf", QJsonObject{{"status", 404}}},
        {"untrusted certificate", "self-signed", QJsonObject{}},
        {"mid-stream close", "leaf", QJsonObject{{"closeAfter", 100000}}},
        // The client follows no redirect that leaves https.
        {"redirect to plain http", "leaf",
         QJsonObject{{"status", 302}, {"location", "http://127.0.0.1:9/__down?bytes=1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the outcome of the previous one has to go.
        outcomes_.clear();
        HttpsTestServer server(QString::fromLatin1(c.certificate));
        ASSERT_TRUE(server.Running());
        // The certificate case sets no route: the connection itself must fail there, before any
        // path matters.
        if (!c.down.isEmpty()) server.Route("/__down", c.down);
        auto page = MakePage(server);
        page->Start();
        ASSERT_TRUE(WaitFor([&] { return !page->IsRunning(); }, 20000));
        const QString status = page->StatusLabel()->text();
        EXPECT_TRUE(status.startsWith("Internet test failed: ")) << status.toStdString();
        // Some text from the client must follow the prefix.
        EXPECT_GT(status.size(), QString("Internet test failed: ").size());
        EXPECT_EQ(page->StartButton()->text(), "Start");
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_FALSE(outcomes_[0].completed);
        EXPECT_EQ(outcomes_[0].message, status);
        // The first failure also has to clear away the replies of the other streams.
        EXPECT_EQ(page->RepliesInFlight(), 0);
        EXPECT_FALSE(page->InUploadPhase());
        // All these cases fail while downloading, so the upload phase must never be reached.
        EXPECT_FALSE(AnyUpload(server));
        EXPECT_EQ(Runs(kBenchmarkInternet), 0u);
        ExpectOnlyLoopback(server);
    }
}

// Qt takes a plain function as message handler, which can capture nothing, so the target list is
// reached through this global. It is null except while a test is recording.
std::vector<std::string>* g_messages = nullptr;

void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (g_messages) g_messages->push_back(message.toStdString());
}

// With nothing listening every stream fails at once: the first failure ends the test and the
// others, failed too, are dropped without a second error (which Qt reports on the console).
TEST_F(InternetBenchmarkTest, StreamsThatFailTogetherEndTheTestOnceAndQuietly) {
    quint16 closedPort = 0;
    {
        // Listening without naming a port lets the system choose a free one. The probe closes at
        // the end of the block, which leaves a port with no listener.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    BenchmarkParameters parameters;
    parameters.internetPhaseSeconds = 1.5;
    InternetBenchmarkService service = DefaultInternetBenchmarkService();
    service.base = QStringLiteral("https://localhost:%1").arg(closedPort);
    service.makeClient = [this](QObject* parent) { return new LoggingClient(&requested_, parent); };
    auto page =
        std::make_unique<InternetBenchmarkWidget>(*store_, nullptr, parameters, std::move(service));
    Watch(*page);

    std::vector<std::string> messages;
    // Set before the handler is installed and cleared after the old one is back, so the handler
    // never sees a dangling list.
    g_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(RecordMessage);
    page->Start();
    // The result is kept and asserted only after the handler is restored. An ASSERT here would
    // leave the test with the handler still installed and g_messages pointing at a destroyed
    // vector.
    const bool ended = WaitFor([&] { return !page->IsRunning(); }, 20000);
    // Late replies are deleted on the next turns of the loop.
    Pump(200);
    qInstallMessageHandler(previous);
    g_messages = nullptr;

    ASSERT_TRUE(ended);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].completed);
    EXPECT_TRUE(page->StatusLabel()->text().startsWith("Internet test failed: "));
    EXPECT_EQ(page->RepliesInFlight(), 0);
    // With a single request there would be no second failure to drop, and the test would prove
    // nothing.
    EXPECT_GE(requested_.size(), 2) << "the streams must fail together for this case";
    for (const std::string& message : messages)
        EXPECT_EQ(message.find("must only be called once"), std::string::npos) << message;
}

// A redirect loop costs each stream its first request and at most five redirects, as the
// update check allows, before the test fails.
TEST_F(InternetBenchmarkTest, ARedirectLoopEndsAfterFiveRedirectsPerRequest) {
    HttpsTestServer server;
    ASSERT_TRUE(server.Running());
    // The target is the same route, so every answer leads to another redirect.
    server.Route("/__down",
                 QJsonObject{{"status", 302}, {"location", server.Base() + "/__down?bytes=1"}});
    // The phase must outlast every stream's six requests, which a sanitizer build slows.
    auto page = MakePage(server, 1.5 * kavo::test_support::kSanitizerSlowdown);
    page->Start();
    ASSERT_TRUE(WaitFor([&] { return !page->IsRunning(); },
                        20000 * kavo::test_support::kSanitizerSlowdown));
    EXPECT_TRUE(page->StatusLabel()->text().startsWith("Internet test failed: "));
    EXPECT_EQ(Runs(kBenchmarkInternet), 0u);
    qsizetype downloads = 0;
    for (const QJsonObject& request : server.Requests())
        downloads += request["method"].toString() == "GET";
    // Six streams; Qt may send a request once more on a kept-alive connection the server
    // closed, which is a resend and not a redirect. Without the cap each stream runs to fifty.
    EXPECT_GE(downloads, 6);
    // Each stream may send its first request, one resend and the allowed redirects. With five
    // redirects that is 7 a stream, 42 in all.
    EXPECT_LE(downloads, 6 * (2 + kMaxRedirectsPerRequest));
    ExpectOnlyLoopback(server);
}

TEST_F(InternetBenchmarkTest, AThrottledServerGivesALowerFigure) {
    HttpsTestServer server;
    ASSERT_TRUE(server.Running());
    auto page = MakePage(server);
    page->Start();
    // The first run, at full speed, is the figure the throttled one is compared with.
    ASSERT_TRUE(WaitFor([&] { return !page->IsRunning(); }, 30000));
    ASSERT_EQ(Runs(kBenchmarkInternet), 1u);

    // 6 streams at 40 KB/s: about 2 Mbps.
    server.Route("/__down", QJsonObject{{"rate", 40000}});
    // Routes can be changed while the server runs, so the same page and server serve both runs.
    server.Route("/__up", QJsonObject{{"rate", 40000}});
    page->Start();
    ASSERT_TRUE(WaitFor([&] { return !page->IsRunning(); }, 30000));
    ASSERT_EQ(Runs(kBenchmarkInternet), 2u) << page->StatusLabel()->text().toStdString();
    ASSERT_EQ(outcomes_.size(), 2u);
    const double fast = outcomes_[0].left;
    const double slow = outcomes_[1].left;
    EXPECT_GT(slow, 0);
    EXPECT_LT(slow, fast);
    // 6 × 40,000 bytes × 8 bits is 1.92 Mbps; the bound leaves about three times that for bursts
    // and timing.
    EXPECT_LT(slow, 6.0);
}

TEST_F(InternetBenchmarkTest, CancelAbortsEveryReplyAndASoonRestartKeepsThePayload) {
    HttpsTestServer server;
    ASSERT_TRUE(server.Running());
    // The slow rate keeps requests open long enough for the reply counts below to be exact.
    server.Route("/__down", QJsonObject{{"rate", 200000}});
    server.Route("/__up", QJsonObject{{"rate", 200000}});
    auto page = MakePage(server, 3.0);

    page->Start();
    ASSERT_TRUE(WaitFor([&] { return page->LeftGauge()->Value() > 0; }));
    EXPECT_EQ(page->RepliesInFlight(), 6);
    page->StartButton()->click();
    // No event loop turn lies between the click and these checks, so the cancel must abort the
    // replies before it returns.
    EXPECT_FALSE(page->IsRunning());
    EXPECT_EQ(page->RepliesInFlight(), 0);
    EXPECT_EQ(page->StatusLabel()->text(), "Ready");
    EXPECT_EQ(page->StartButton()->text(), "Start");
    EXPECT_EQ(page->LeftGauge()->Value(), 0);
    EXPECT_EQ(*page->ProgressMeter()->Value(), 0);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].completed);
    EXPECT_TRUE(outcomes_[0].message.isEmpty());

    // Cancel during upload, then start again at once: the payload stays.
    page->Start();
    // Four replies in flight means all upload streams have started.
    ASSERT_TRUE(WaitFor([&] { return page->InUploadPhase() && page->RepliesInFlight() == 4; }));
    EXPECT_TRUE(page->HoldsPayload());
    page->Cancel();
    EXPECT_EQ(page->RepliesInFlight(), 0);
    EXPECT_EQ(page->RightGauge()->Value(), 0);
    // The restart comes within the quarter second after which the cancelled run would release its
    // payload. Pumping 400 ms goes past that moment, so the payload is still there only if the
    // restart called off the release.
    page->Start();
    Pump(400);
    EXPECT_TRUE(page->HoldsPayload());
    page->Cancel();
    // This time no run follows, so the release goes through.
    Pump(400);
    EXPECT_FALSE(page->HoldsPayload());
    // One outcome for each of the three cancelled runs.
    EXPECT_EQ(outcomes_.size(), 3u);
    // A cancel of an idle page reports nothing.
    page->Cancel();
    EXPECT_EQ(outcomes_.size(), 3u);
    EXPECT_EQ(Runs(kBenchmarkInternet), 0u);
    ExpectOnlyLoopback(server);
}

}  // namespace
}  // namespace kavo::host::linux_client
