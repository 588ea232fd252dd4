#pragma once

#include <QByteArray>
#include <QList>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QNetworkReply;
class QObject;

namespace kavo::host::linux_client {

// The outcome of one request fetched under a byte cap and a deadline.
struct LinuxBoundedReplyResult {
    QByteArray body;  // at most the cap, or one byte more when the cap was exceeded
    int networkError = 0;
    int httpStatus = -1;
    bool tooLarge = false;
    bool timedOut = false;
    QString errorString;
    QStringList tlsErrors;
    QList<QSslError::SslError> tlsErrorCodes;
    QString host;
    // Diagnostics: filled only for a failed request or while the request log is on.
    QString proxyDescription;
    QString tlsLibrary;
    bool usesProxy = false;
    bool tlsAvailable = true;
    std::int64_t elapsedMs = -1;
    std::int64_t connectStartedMs = -1;
    std::int64_t encryptedMs = -1;
    std::int64_t requestSentMs = -1;
};

using BoundedReplyCallback = std::function<void(LinuxBoundedReplyResult)>;

// Takes charge of a started reply: keeps at most `maxBytes` + 1 bytes of it, aborts it at
// `deadlineMs`, and hands exactly one result to `done` on the context's thread. The reply is
// always released with deleteLater; when the context dies first, nothing is delivered.
void CollectBoundedReply(QNetworkReply* reply, std::int64_t maxBytes, int deadlineMs,
                         QObject* context, BoundedReplyCallback done);

}  // namespace kavo::host::linux_client
