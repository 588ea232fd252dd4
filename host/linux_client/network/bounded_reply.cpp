/*
 * Collects a reply's body under a byte cap and a deadline and turns every ending into one result.
 * The signal handlers share a single request object held by a shared pointer, where bytes, TLS
 * errors and timings gather until BoundedReplyFinish packs them up. Passing the cap or the
 * deadline only sets a flag and aborts the reply. The abort raises the finished signal, so those
 * endings reach the same finish step as a normal one. If the context object dies first, the
 * request is closed without calling back.
 */
#include "host/linux_client/network/bounded_reply.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

#include "host/linux_client/network/network_failure_texts.h"
#include "host/linux_client/network/network_log.h"

namespace kavo::host::linux_client {

namespace {

// Upper bound in bytes for the memory set aside up front; a longer body grows as it is appended.
constexpr std::int64_t kBoundedReplyMaxReserve = 1048576;

// Shared by every handler of one request; `completed` makes the finish step run once and
// turns every later event into a no-op.
struct BoundedReplyState {
    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;
    bool completed = false;
    QStringList tlsErrorTexts;
    QList<QSslError::SslError> tlsErrorCodes;
    QElapsedTimer timer;
    QDateTime startedAt;
    // Milestones are milliseconds since `timer` started; -1 means the event has not happened.
    std::int64_t connectStartedMs = -1;
    std::int64_t encryptedMs = -1;
    std::int64_t requestSentMs = -1;
};

// Kept alive by the lambdas that capture it. The timer is a child of the reply, so both raw
// pointers end together.
struct BoundedReplyRequest {
    QNetworkReply* reply = nullptr;
    QTimer* deadline = nullptr;
    std::int64_t maxBytes = 0;
    BoundedReplyState state;
    BoundedReplyCallback done;  // moved out at delivery, so it runs at most once
};

// The flag must be set before abort(), because the finished signal can run BoundedReplyFinish
// inside that call, and it reads the flag.
void BoundedReplyMarkTooLarge(BoundedReplyRequest& request) {
    request.state.tooLarge = true;
    request.reply->abort();
}

// Refuses a body by its declared length before it is downloaded: with a cap of 1000, a declared
// 1001 aborts and 1000 passes. A missing or unreadable length is left to BoundedReplyDrain.
void BoundedReplyCheckLength(BoundedReplyRequest& request) {
    if (request.state.completed) return;
    const QVariant length = request.reply->header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid()) return;
    bool ok = false;
    const qint64 declared = length.toLongLong(&ok);
    if (ok && declared > request.maxBytes) BoundedReplyMarkTooLarge(request);
}

// Reads at most one byte beyond the cap: that byte is how a body without a declared length
// is found to be too large.
void BoundedReplyDrain(BoundedReplyRequest& request) {
    BoundedReplyState& state = request.state;
    while (request.reply->bytesAvailable() > 0) {
        // With a cap of 10 the first read may take 11 bytes. After exactly 10 the room is 1, and
        // one more byte makes the body 11 and too large. The sum cannot overflow because
        // BoundedReplyArgumentsValid rejects the largest 64-bit value.
        const std::int64_t room = request.maxBytes + 1 - state.body.size();
        if (room <= 0) {
            BoundedReplyMarkTooLarge(request);
            return;
        }
        const QByteArray chunk = request.reply->read(room);
        // A read can yield nothing although bytes were announced; leaving here prevents an endless
        // loop.
        if (chunk.isEmpty()) return;
        state.body.append(chunk);
        if (state.body.size() > request.maxBytes) {
            BoundedReplyMarkTooLarge(request);
            // Leave at once: the abort may already have run the finish step, which moves the body
            // out.
            return;
        }
    }
}

void BoundedReplyRead(BoundedReplyRequest& request) {
    if (request.state.completed || request.state.tooLarge) return;
    BoundedReplyDrain(request);
}

QString BoundedReplyMethod(QNetworkAccessManager::Operation operation) {
    switch (operation) {
        case QNetworkAccessManager::HeadOperation:
            return QStringLiteral("HEAD");
        case QNetworkAccessManager::GetOperation:
            return QStringLiteral("GET");
        case QNetworkAccessManager::PutOperation:
            return QStringLiteral("PUT");
        case QNetworkAccessManager::PostOperation:
            return QStringLiteral("POST");
        case QNetworkAccessManager::DeleteOperation:
            return QStringLiteral("DELETE");
        default:
            return QStringLiteral("?");
    }
}

// The proxies are worked out again for the report: the manager's factory comes first, then a proxy
// set on the manager, then the application-wide choice. The type DefaultProxy means the manager
// has no proxy of its own.
QList<QNetworkProxy> BoundedReplyProxies(QNetworkAccessManager* manager, const QUrl& url) {
    const QNetworkProxyQuery query(url, QNetworkProxyQuery::UrlRequest);
    if (QNetworkProxyFactory* factory = manager->proxyFactory()) {
        return factory->queryProxy(query);
    }
    if (manager->proxy().type() != QNetworkProxy::DefaultProxy) return {manager->proxy()};
    return QNetworkProxyFactory::proxyForQuery(query);
}

void BoundedReplyFinish(const std::shared_ptr<BoundedReplyRequest>& request) {
    BoundedReplyState& state = request->state;
    if (state.completed) return;
    // Set before the drain below, which may abort the reply and so re-enter this function through
    // the finished signal.
    state.completed = true;
    QNetworkReply* reply = request->reply;
    request->deadline->stop();
    // Picks up bytes that arrived after the last readyRead. This can still set `tooLarge`, so the
    // flag is copied to the result only afterwards.
    if (!state.tooLarge) BoundedReplyDrain(*request);

    LinuxBoundedReplyResult result;
    result.body = std::move(state.body);
    result.networkError = static_cast<int>(reply->error());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status exists when the request failed before an HTTP answer came; -1 marks that.
    result.httpStatus = status.isValid() ? status.toInt() : -1;
    result.tooLarge = state.tooLarge;
    result.timedOut = state.timedOut;
    result.errorString = reply->errorString();
    result.tlsErrors = state.tlsErrorTexts;
    result.tlsErrorCodes = state.tlsErrorCodes;
    result.host = reply->url().host(QUrl::FullyDecoded);
    result.elapsedMs = state.timer.elapsed();
    result.connectStartedMs = state.connectStartedMs;
    result.encryptedMs = state.encryptedMs;
    result.requestSentMs = state.requestSentMs;

    const QString& logPath = NetworkLogPath();
    // A plain success with the log off skips the proxy and TLS lookups, leaving those result
    // fields at their defaults.
    if (!logPath.isEmpty() || result.tooLarge || result.timedOut || result.networkError != 0) {
        if (QNetworkAccessManager* manager = reply->manager()) {
            const QList<QNetworkProxy> proxies = BoundedReplyProxies(manager, reply->url());
            result.proxyDescription = DescribeProxies(proxies);
            // Only the first entry counts as the proxy in use. ClassifyBoundedReply relies on this
            // to blame the proxy for connection errors.
            result.usesProxy = !proxies.isEmpty() &&
                               proxies.front().type() != QNetworkProxy::NoProxy &&
                               proxies.front().type() != QNetworkProxy::DefaultProxy;
        }
        const bool supported = QSslSocket::supportsSsl();
        result.tlsLibrary = TlsBackendDescription(QSslSocket::activeBackend(),
                                                  QSslSocket::sslLibraryVersionString(), supported);
        if (!supported) {
            // Missing TLS support matters only for https; a plain http request keeps
            // `tlsAvailable` true.
            result.tlsAvailable =
                reply->url().scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0;
        }
        if (!logPath.isEmpty()) {
            NetworkLogEntry entry{
                state.startedAt, BoundedReplyMethod(reply->operation()), reply->url(), {}, {}};
            const QSslConfiguration tls = reply->sslConfiguration();
            // A null cipher means the connection was not encrypted, so the protocol and cipher
            // stay empty in the log.
            if (!tls.sessionCipher().isNull()) {
                entry.tlsProtocol = TlsProtocolName(static_cast<int>(tls.sessionProtocol()));
                entry.cipher = tls.sessionCipher().name();
            }
            AppendNetworkLogLine(logPath, FormatNetworkLogLine(entry, result));
        }
    }

    // Deferred deletion is needed because this function may be running inside one of the reply's
    // own signals.
    reply->deleteLater();
    // Taking the callback out first means its captures are released after the call, even though
    // the handlers still hold the request.
    BoundedReplyCallback done = std::move(request->done);
    request->done = nullptr;
    if (done) done(std::move(result));
}

// A cap of 0 is valid and allows only an empty body; a deadline of 0 is not.
bool BoundedReplyArgumentsValid(QNetworkReply* reply, std::int64_t maxBytes, int deadlineMs,
                                QObject* context) {
    return reply && context && maxBytes >= 0 &&
           maxBytes < std::numeric_limits<std::int64_t>::max() && deadlineMs > 0;
}

// Keeps the first occurrence only, so a signal that repeats does not move the milestone.
void StoreMilestone(std::int64_t& milestone, const QElapsedTimer& timer) {
    if (milestone == -1) milestone = timer.elapsed();
}

}  // namespace

void CollectBoundedReply(QNetworkReply* reply, std::int64_t maxBytes, int deadlineMs,
                         QObject* context, BoundedReplyCallback done) {
    if (!BoundedReplyArgumentsValid(reply, maxBytes, deadlineMs, context)) {
        // The reply is owned here even when the other arguments are rejected, so it is stopped and
        // released.
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
        LinuxBoundedReplyResult cancelled;
        // Neither flag is set, so ClassifyBoundedReply reports this result as `timedOut`.
        cancelled.networkError = QNetworkReply::OperationCanceledError;
        if (!done) return;
        if (context) {
            // With a context the callback runs from the event loop, after this function has
            // returned, and is dropped if the context dies first. Without one it runs directly,
            // before the return.
            QTimer::singleShot(
                0, context, [done = std::move(done), cancelled = std::move(cancelled)]() mutable {
                    done(std::move(cancelled));
                });
        } else {
            done(std::move(cancelled));
        }
        return;
    }

    // Noted first because a finished reply will not emit finished again; the last step of this
    // function makes up for it.
    const bool finishedAlready = reply->isFinished();
    auto request = std::make_shared<BoundedReplyRequest>();
    request->reply = reply;
    request->maxBytes = maxBytes;
    BoundedReplyState& state = request->state;
    // A cap of 65536 reserves 65537 bytes, while a cap of 100 million reserves only 1048576.
    state.body.reserve(static_cast<qsizetype>(std::min(maxBytes + 1, kBoundedReplyMaxReserve)));
    state.timer.start();
    if (!NetworkLogPath().isEmpty()) state.startedAt = QDateTime::currentDateTime();

    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, [request] {
        StoreMilestone(request->state.connectStartedMs, request->state.timer);
    });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [request] {
        StoreMilestone(request->state.requestSentMs, request->state.timer);
    });
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [request] {
        StoreMilestone(request->state.encryptedMs, request->state.timer);
    });
    QObject::connect(
        reply, &QNetworkReply::sslErrors, reply, [request](const QList<QSslError>& errors) {
            // The errors are only recorded; this handler does not tell Qt to ignore them. Texts
            // and codes grow together, one of each per error: the texts serve the technical line,
            // the codes choose the user's sentences.
            for (const QSslError& error : errors) {
                QString text = error.errorString();
                const QSslCertificate certificate = error.certificate();
                if (!certificate.isNull()) {
                    text +=
                        QStringLiteral(" (certificate %1, issued by %2)")
                            .arg(certificate.subjectDisplayName(), certificate.issuerDisplayName());
                }
                request->state.tlsErrorTexts << text;
                request->state.tlsErrorCodes << error.error();
            }
        });
    request->done = std::move(done);

    // Qt buffers no more than one byte beyond the cap, however fast the server sends.
    reply->setReadBufferSize(maxBytes + 1);
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [request] { BoundedReplyRead(*request); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [request] { BoundedReplyCheckLength(*request); });

    request->deadline = new QTimer(reply);
    request->deadline->setSingleShot(true);
    QObject::connect(request->deadline, &QTimer::timeout, reply, [request] {
        if (request->state.completed) return;
        // As with the size cap, the flag comes before the abort so that the finish step sees it.
        request->state.timedOut = true;
        request->reply->abort();
    });
    // The receiver is the context rather than the reply, which puts the callback on the context's
    // thread.
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [request] { BoundedReplyFinish(request); });
    QObject::connect(context, &QObject::destroyed, reply, [request] {
        if (request->state.completed) return;
        // Marked completed before the abort, so the finished signal it raises cannot deliver to an
        // object being destroyed.
        request->state.completed = true;
        request->reply->abort();
        request->reply->deleteLater();
    });
    request->deadline->start(deadlineMs);

    // Headers and bytes may have arrived before the handlers were connected, and their signals do
    // not repeat. Either call can abort and finish the request right here, so the callback and the
    // deadline must already be in place.
    BoundedReplyCheckLength(*request);
    BoundedReplyRead(*request);
    // Posted rather than called, so the caller gets control back first. It is also needed when a
    // finished reply proves too large, since aborting it raises no further signal.
    if (finishedAlready && !state.completed) {
        QTimer::singleShot(0, context, [request] { BoundedReplyFinish(request); });
    }
}

}  // namespace kavo::host::linux_client
