#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include "host/linux_client/network/bounded_reply.h"

namespace kavo::host::linux_client {

// What a finished request tells the log besides its result.
struct NetworkLogEntry {
    QDateTime startedAt;
    QString method;
    QUrl url;
    QString tlsProtocol;  // empty when no cipher was negotiated
    QString cipher;
};

// The file named by KAVO_NETWORK_LOG, read once per process; empty means the log is off. It
// is always off while the program runs as root, so an elevated run never writes to a path
// that came from the environment.
const QString& NetworkLogPath();

QString FormatNetworkLogLine(const NetworkLogEntry& entry, const LinuxBoundedReplyResult& result);

// Appends `line` and a line feed in one write, never through a symbolic link and only to a
// regular file (created 0600 when missing). Failures are silent: logging never affects the
// request.
void AppendNetworkLogLine(const QString& path, const QString& line);

// The URL without user information, query and fragment; "?(query removed)" marks a query.
QString RedactUrlForLog(const QUrl& url);

QString QuoteLogValue(const QString& value);

}  // namespace kavo::host::linux_client
