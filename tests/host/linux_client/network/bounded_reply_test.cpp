/*
 * Tests the collector that reads a network reply up to a byte cap and a deadline and hands over
 * one result, using a loopback HTTPS server. A test sets a route, starts a request and spins the
 * event loop until the callback has stored a result; the Collect() helper does this for the plain
 * cases. The results must tell an oversized body, a timeout, an HTTP error and a certificate
 * failure apart. Other tests cover who deletes the reply, when the callback may run, and that a
 * destroyed context silences it.
 */
#include "host/linux_client/network/bounded_reply.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <limits>
#include <optional>

#include "tests/host/linux_client/network/https_test_server.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using test_support::HttpsTestServer;
using test_support::SpinUntil;
using test_support::TestCaNetworkManager;

// Deferred deletions wait for an event loop of their own; a test spinning by hand sends them.
bool Deleted(const QPointer<QNetworkReply>& reply) {
    // The QPointer turns null once the reply is destroyed, so this returns true on deletion and
    // false if two seconds pass without it.
    return SpinUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return reply.isNull();
        },
        2000);
}

class BoundedReplyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so a machine that cannot start
        // the server reports a skip and not a row of failures.
        if (!server_.Running()) GTEST_SKIP() << "the loopback HTTPS server did not start";
    }

    QNetworkReply* Get(const QString& path) {
        return manager_.get(QNetworkRequest(QUrl(server_.Url(path))));
    }

    // Collects `path` and waits for the one result.
    LinuxBoundedReplyResult Collect(const QString& path, std::int64_t maxBytes,
                                    int deadlineMs = 10000) {
        std::optional<LinuxBoundedReplyResult> result;
        int calls = 0;
        CollectBoundedReply(Get(path), maxBytes, deadlineMs, &context_,
                            [&](LinuxBoundedReplyResult r) {
                                ++calls;
                                result = std::move(r);
                            });
        EXPECT_TRUE(SpinUntil([&] { return result.has_value(); }));
        // One more pass through the event loop gives a second, unwanted delivery the chance to be
        // counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        // After a timeout the default result lets the caller's checks fail normally instead of
        // reading an empty optional.
        return result.value_or(LinuxBoundedReplyResult{});
    }

    // Members are destroyed in reverse order: the context goes first, which silences pending
    // callbacks, then the manager, and the server last.
    HttpsTestServer server_;
    TestCaNetworkManager manager_;
    QObject context_;
};

TEST_F(BoundedReplyTest, KeepsBodiesUpToTheCap) {
    struct Case {
        const char* name;
        QJsonObject answer;
        std::int64_t cap;
        bool tooLarge;
        qsizetype kept;
    };
    // A chunked answer declares no length, so its size shows just while reading. One byte past the
    // cap is enough to know: 200,000 bytes against a cap of 1000 keep 1001. A cap of 0 is allowed
    // and accepts an empty body.
    const Case cases[] = {
        {"exactly the cap", {{"size", 1000}}, 1000, false, 1000},
        {"one more, chunked", {{"size", 1001}, {"chunked", true}}, 1000, true, 1001},
        {"far more, chunked", {{"size", 200000}, {"chunked", true}}, 1000, true, 1001},
        {"cap 0, empty body", {{"body", ""}}, 0, false, 0},
        {"cap 0, one byte chunked", {{"size", 1}, {"chunked", true}}, 0, true, 1},
    };
    for (const Case& c : cases) {
        server_.Route("/body", c.answer);
        const LinuxBoundedReplyResult r = Collect("/body", c.cap);
        EXPECT_EQ(r.tooLarge, c.tooLarge) << c.name;
        EXPECT_EQ(r.body.size(), c.kept) << c.name;
        EXPECT_FALSE(r.timedOut) << c.name;
        if (c.tooLarge) {
            // Going over the cap cancels the request, so the error code is the one a timeout also
            // gives; tooLarge and timedOut tell them apart.
            EXPECT_EQ(r.networkError, QNetworkReply::OperationCanceledError) << c.name;
        } else {
            EXPECT_EQ(r.networkError, 0) << c.name;
            EXPECT_EQ(r.httpStatus, 200) << c.name;
        }
    }
}

TEST_F(BoundedReplyTest, DeclaredLengthOverTheCapAbortsBeforeTheBody) {
    // The declared 1001 bytes are already one over the cap, so the headers alone settle the
    // outcome.
    server_.Route("/big", {{"size", 1001}, {"stall", 5}});
    QElapsedTimer timer;
    timer.start();
    const LinuxBoundedReplyResult r = Collect("/big", 1000);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_TRUE(r.body.isEmpty());
    // Collect's own deadline is 10,000 ms, so finishing under 4000 shows that neither the deadline
    // nor the stalled body ended the request.
    EXPECT_LT(timer.elapsed(), 4000);
    // The status line arrived before the cancellation and is kept.
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_FALSE(r.tlsLibrary.isEmpty());  // a failure carries the diagnostics
}

TEST_F(BoundedReplyTest, StallEndsAtTheDeadline) {
    server_.Route("/stall", {{"size", 10}, {"stall", 10}});
    // The deadline leaves room for the handshake, which a sanitizer build makes slow.
    const int deadlineMs = 400 * test_support::kSanitizerSlowdown;
    const LinuxBoundedReplyResult r = Collect("/stall", 1000, deadlineMs);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.tooLarge);
    EXPECT_EQ(r.networkError, QNetworkReply::OperationCanceledError);
    // The lower bound allows for a timer that fires slightly early, the upper one for a slow
    // machine.
    EXPECT_GE(r.elapsedMs, deadlineMs - 50);
    EXPECT_LT(r.elapsedMs, deadlineMs + 2600);
    // The stages have to be in order: the connection starts, encryption is ready, and then the
    // request is sent. This also shows that the deadline struck during the body and not during the
    // handshake.
    EXPECT_GE(r.connectStartedMs, 0);
    EXPECT_GE(r.encryptedMs, r.connectStartedMs);
    EXPECT_GE(r.requestSentMs, r.encryptedMs);
}

TEST_F(BoundedReplyTest, SuccessWithTheLogOffLeavesDiagnosticsEmpty) {
    server_.Route("/ok", {{"body", "{}"}});
    const LinuxBoundedReplyResult r = Collect("/ok", 100);
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.host, "localhost");
    // The descriptive texts stay empty on success, unlike in the failing cases, while plain facts
    // such as host and tlsAvailable are still filled in.
    EXPECT_TRUE(r.proxyDescription.isEmpty());
    EXPECT_TRUE(r.tlsLibrary.isEmpty());
    EXPECT_FALSE(r.usesProxy);
    EXPECT_TRUE(r.tlsAvailable);
    EXPECT_TRUE(r.tlsErrors.isEmpty());
}

TEST_F(BoundedReplyTest, HttpErrorKeepsStatusAndBody) {
    // No route is set for this path, so the server answers 404. An HTTP error still carries its
    // body, and as a failure it also has the proxy text.
    const LinuxBoundedReplyResult r = Collect("/missing", 100);
    EXPECT_EQ(r.httpStatus, 404);
    EXPECT_EQ(r.networkError, QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(r.body, "not found");
    EXPECT_EQ(r.proxyDescription, "none");
}

TEST_F(BoundedReplyTest, AlreadyFinishedReplyIsDeliveredOnceFromTheLoop) {
    server_.Route("/ok", {{"body", "done"}});
    QNetworkReply* reply = Get("/ok");
    // Waiting here lets the finished signal pass before the collector sees the reply. It will not
    // come again, so the collector has to notice the finished state by itself.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(10000));
    int calls = 0;
    QByteArray body;
    CollectBoundedReply(reply, 100, 1000, &context_, [&](LinuxBoundedReplyResult r) {
        ++calls;
        body = r.body;
    });
    // Nothing may be delivered from inside the call; the caller can rely on finishing its own
    // setup first.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(SpinUntil([&] { return calls > 0; }));
    // The condition is never true, so this just runs events for 200 ms, long enough to expose a
    // repeated callback.
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "done");
}

TEST_F(BoundedReplyTest, InvalidArgumentsDeliverACancelledResult) {
    struct Case {
        const char* name;
        bool withReply;
        bool withContext;
        std::int64_t cap;
        int deadline;
    };
    // The largest 64-bit cap is refused: an oversized body is kept to cap + 1 bytes, and that sum
    // would not fit.
    const Case cases[] = {
        {"no reply", false, true, 10, 1000},
        {"negative cap", true, true, -1, 1000},
        {"cap at the limit", true, true, std::numeric_limits<std::int64_t>::max(), 1000},
        {"zero deadline", true, true, 10, 0},
        {"negative deadline", true, true, 10, -5},
        {"no context", true, false, 10, 1000},
    };
    for (const Case& c : cases) {
        QNetworkReply* reply = c.withReply ? Get("/ok") : nullptr;
        QPointer<QNetworkReply> watched(reply);
        std::optional<LinuxBoundedReplyResult> result;
        CollectBoundedReply(reply, c.cap, c.deadline, c.withContext ? &context_ : nullptr,
                            [&](LinuxBoundedReplyResult r) { result = std::move(r); });
        // Without a context there is no object to schedule the delivery on, so the callback runs
        // before the call returns. In the other cases it must wait for the event loop.
        EXPECT_EQ(result.has_value(), !c.withContext) << c.name;
        ASSERT_TRUE(SpinUntil([&] { return result.has_value(); }, 2000)) << c.name;
        EXPECT_EQ(result->networkError, QNetworkReply::OperationCanceledError) << c.name;
        // A status of -1 means that no HTTP answer was taken into account.
        EXPECT_EQ(result->httpStatus, -1) << c.name;
        EXPECT_TRUE(result->body.isEmpty()) << c.name;
        // The collector owns the reply from the moment of the call, so it deletes it even when it
        // rejects the other arguments.
        if (c.withReply) {
            EXPECT_TRUE(Deleted(watched)) << c.name;
        }
    }
}

TEST_F(BoundedReplyTest, DestroyedContextGetsNoCallback) {
    server_.Route("/stall", {{"size", 10}, {"stall", 10}});
    auto context = std::make_unique<QObject>();
    QPointer<QNetworkReply> reply(Get("/stall"));
    int calls = 0;
    CollectBoundedReply(reply, 100, 5000, context.get(), [&](LinuxBoundedReplyResult) { ++calls; });
    // Gives the request time to get under way, so the context is destroyed in the middle of a
    // collection.
    SpinUntil([] { return false; }, 200);
    context.reset();
    // Destroying the context must also release the reply, since no callback is left to do it.
    EXPECT_TRUE(Deleted(reply));
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(calls, 0);

    // Even a context destroyed before a scheduled delivery hears nothing.
    auto early = std::make_unique<QObject>();
    // A null reply schedules a cancelled result. The context is destroyed before any event runs,
    // so that pending delivery has to vanish with it.
    CollectBoundedReply(nullptr, 1, 1, early.get(), [&](LinuxBoundedReplyResult) { ++calls; });
    early.reset();
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(calls, 0);
}

// Each certificate problem reaches the result as Qt's text with the certificate named.
TEST(BoundedReplyTlsTest, CertificateErrorsNameTheCertificate) {
    struct Case {
        const char* certificate;
        QSslError::SslError code;
        const char* subject;
        const char* issuer;
    };
    // The self-signed certificate names itself as issuer. The second is issued for another host
    // than the localhost being asked for, and the third fails on its dates alone.
    const Case cases[] = {
        {"self-signed", QSslError::SelfSignedCertificate, "localhost", "localhost"},
        {"other-name", QSslError::HostNameMismatch, "other.invalid", "KAVO Test CA"},
        {"expired", QSslError::CertificateExpired, "localhost", "KAVO Test CA"},
    };
    for (const Case& c : cases) {
        // The certificate is fixed when the server is made, so each case starts its own server
        // instead of using the fixture's.
        HttpsTestServer server{QString::fromLatin1(c.certificate)};
        if (!server.Running()) GTEST_SKIP() << "the loopback HTTPS server did not start";
        server.Route("/ok", {{"body", "x"}});
        TestCaNetworkManager manager;
        QObject context;
        std::optional<LinuxBoundedReplyResult> result;
        CollectBoundedReply(manager.get(QNetworkRequest(QUrl(server.Url("/ok")))), 100, 10000,
                            &context, [&](LinuxBoundedReplyResult r) { result = std::move(r); });
        ASSERT_TRUE(SpinUntil([&] { return result.has_value(); })) << c.certificate;
        EXPECT_EQ(result->networkError, QNetworkReply::SslHandshakeFailedError) << c.certificate;
        // One certificate can raise several errors, so the expected code is searched for; it must
        // be present before its position is used below.
        ASSERT_TRUE(result->tlsErrorCodes.contains(c.code)) << c.certificate;
        // Codes and texts are parallel lists, so the position of a code also finds its text.
        const qsizetype at = result->tlsErrorCodes.indexOf(c.code);
        EXPECT_EQ(result->tlsErrors.at(at),
                  QSslError(c.code).errorString() +
                      QStringLiteral(" (certificate %1, issued by %2)").arg(c.subject, c.issuer))
            << c.certificate;
        // The handshake failed, so no request was answered and there is no body.
        EXPECT_TRUE(result->body.isEmpty());
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
