#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <cstdint>

#include "host/linux_client/network/bounded_reply.h"

namespace kavo::host::linux_client {

enum class BoundedReplyFailure : std::int32_t {
    none = 0,
    httpStatus = 1,
    hostNotFound = 2,
    connectionRefused = 3,
    connectionFailed = 4,
    timedOut = 5,
    tlsUnavailable = 6,
    tlsHandshakeFailed = 7,
    tlsCertificate = 8,
    proxy = 9,
    responseTooLarge = 10,
    other = 11,
};

BoundedReplyFailure ClassifyBoundedReply(const LinuxBoundedReplyResult& result);

// What the user can act on, translated; empty when the request succeeded.
QString BoundedReplyFailureText(const LinuxBoundedReplyResult& result);

// One untranslated line with every technical fact of the failure.
QString DescribeBoundedReplyFailure(const LinuxBoundedReplyResult& result);

// The QNetworkReply::NetworkError enumerator's name, or "NetworkError<n>" for other values.
QString NetworkErrorName(int networkError);

QString TlsProtocolName(int protocol);

QString TlsBackendDescription(const QString& backend, const QString& version, bool supported);

// "http [::1]:3128, none": each distinct proxy once, in the order chosen.
QString DescribeProxies(const QList<QNetworkProxy>& proxies);

}  // namespace kavo::host::linux_client
