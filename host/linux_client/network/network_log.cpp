/*
 * Turns a finished request into one line of text and appends it to a file named by the
 * environment. FormatNetworkLogLine passes the URL through RedactUrlForLog and free-form values
 * through QuoteLogValue, so a line feed in such a value cannot split the line.
 * AppendNetworkLogLine opens and closes the file for each line and does nothing for an empty path,
 * which is what NetworkLogPath gives while the log is off. The path is the only state kept between
 * calls.
 */
#include "host/linux_client/network/network_log.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include "host/linux_client/network/network_failure_texts.h"

namespace kavo::host::linux_client {

namespace {

QString ReadNetworkLogPath() {
    // Root would follow whatever an unprivileged environment named; the log is for users.
    if (::geteuid() == 0) return {};
    return qEnvironmentVariable("KAVO_NETWORK_LOG");
}

}  // namespace

const QString& NetworkLogPath() {
    // C++ initialises a local static once even when several threads arrive together, so any thread
    // may make the first call.
    static const QString path = ReadNetworkLogPath();
    return path;
}

QString RedactUrlForLog(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) return QStringLiteral("(no URL)");
    QString text = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                       .toString(QUrl::FullyEncoded);
    if (url.hasQuery()) text += QStringLiteral("?(query removed)");
    return text;
}

QString QuoteLogValue(const QString& value) {
    QString quoted = value;
    // Backslashes go first: done later, this step would double the ones the other replacements
    // add, and a quote would come out as \\" instead of \".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString FormatNetworkLogLine(const NetworkLogEntry& entry, const LinuxBoundedReplyResult& result) {
    const QString redacted = RedactUrlForLog(entry.url);
    QString line = entry.startedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    line += QLatin1Char(' ') + (entry.method.isEmpty() ? QStringLiteral("?") : entry.method);
    line += QLatin1Char(' ') + redacted;
    line += QStringLiteral(" proxy=") + (result.proxyDescription.isEmpty()
                                             ? QStringLiteral("?")
                                             : QuoteLogValue(result.proxyDescription));
    line += QStringLiteral(" http=") +
            (result.httpStatus < 0 ? QStringLiteral("none") : QString::number(result.httpStatus));
    line += QStringLiteral(" error=%1(%2)")
                .arg(NetworkErrorName(result.networkError))
                .arg(result.networkError);
    if (result.timedOut) line += QStringLiteral(" deadline=exceeded");
    if (result.tooLarge) line += QStringLiteral(" oversized=yes");
    if (!entry.tlsProtocol.isEmpty()) {
        line += QStringLiteral(" tls=") + QuoteLogValue(entry.tlsProtocol + ' ' + entry.cipher);
    }
    if (!result.tlsLibrary.isEmpty()) {
        line += QStringLiteral(" tls-library=") + QuoteLogValue(result.tlsLibrary);
    }
    if (!result.tlsErrors.isEmpty()) {
        line += QStringLiteral(" tls-errors=") +
                QuoteLogValue(result.tlsErrors.join(QStringLiteral(" | ")));
    }
    if (result.networkError != 0 && !result.errorString.isEmpty()) {
        // Qt's error texts often quote the whole URL, query and credentials included.
        QString message = result.errorString;
        // The message may spell the URL encoded, decoded or in display form, which lacks the
        // password, so each spelling is replaced.
        for (const QString& form : {entry.url.toString(QUrl::FullyEncoded), entry.url.toString(),
                                    entry.url.toDisplayString()}) {
            if (!form.isEmpty() && form != redacted) message.replace(form, redacted);
        }
        line += QStringLiteral(" message=") + QuoteLogValue(message);
    }
    if (result.elapsedMs >= 0) line += QStringLiteral(" duration=%1ms").arg(result.elapsedMs);
    return line;
}

void AppendNetworkLogLine(const QString& path, const QString& line) {
    if (path.isEmpty()) return;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so a FIFO planted at the path cannot stall the thread in open().
    int fd = -1;
    do {
        fd = ::open(name.constData(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the answer holds for the very file
    // written to.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One write per line keeps lines from several threads whole in an O_APPEND file.
        const QByteArray bytes = line.toUtf8() + '\n';
        ssize_t written = -1;
        do {
            // Repeats only when a signal came before any byte was written, so no part of the line
            // appears twice.
            written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
        } while (written < 0 && errno == EINTR);
    }
    ::close(fd);
}

}  // namespace kavo::host::linux_client
