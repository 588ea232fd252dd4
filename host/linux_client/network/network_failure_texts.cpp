#include "host/linux_client/network/network_failure_texts.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QSsl>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace kavo::host::linux_client {

namespace {

enum class TlsCertificateProblem {
    untrusted,
    nameMismatch,
    expired,
    revoked,
    wrongPurpose,
    invalid,
    securityCheck,
};
constexpr std::size_t kTlsProblemCount = 7;

// Code 0 belongs to no group; every code not named below counts as a failed security check.
std::optional<TlsCertificateProblem> CertificateProblemOf(int code) {
    switch (code) {
        case 0:
            return std::nullopt;
        case 1:
        case 9:
        case 10:
        case 11:
        case 12:
        case 14:
        case 17:
        case 18:
            return TlsCertificateProblem::untrusted;
        case 22:
            return TlsCertificateProblem::nameMismatch;
        case 5:
        case 6:
        case 7:
        case 8:
            return TlsCertificateProblem::expired;
        case 13:
            return TlsCertificateProblem::revoked;
        case 16:
            return TlsCertificateProblem::wrongPurpose;
        case 2:
        case 3:
        case 4:
        case 15:
        case 19:
        case 20:
        case 24:
            return TlsCertificateProblem::invalid;
        default:
            return TlsCertificateProblem::securityCheck;
    }
}

const char* CertificateProblemSentence(TlsCertificateProblem problem) {
    switch (problem) {
        case TlsCertificateProblem::untrusted:
            return QT_TRANSLATE_NOOP("QMainWindow",
                                     "The server's certificate was not trusted on this computer.");
        case TlsCertificateProblem::nameMismatch:
            return QT_TRANSLATE_NOOP("QMainWindow",
                                     "The server's certificate was issued for a different name.");
        case TlsCertificateProblem::expired:
            return QT_TRANSLATE_NOOP("QMainWindow",
                                     "The server's certificate has expired or is not valid yet. "
                                     "Check this computer's date and time.");
        case TlsCertificateProblem::revoked:
            return QT_TRANSLATE_NOOP("QMainWindow", "The server's certificate has been revoked.");
        case TlsCertificateProblem::wrongPurpose:
            return QT_TRANSLATE_NOOP(
                "QMainWindow", "The server's certificate is not valid for securing a server.");
        case TlsCertificateProblem::invalid:
            return QT_TRANSLATE_NOOP("QMainWindow", "The server's certificate is not valid.");
        case TlsCertificateProblem::securityCheck:
            return QT_TRANSLATE_NOOP(
                "QMainWindow", "The secure connection to the server failed a security check.");
    }
    return "";
}

// Several translations end a sentence with the ideographic full stop and need no blank after it.
void AppendSentence(QString& text, const QString& sentence) {
    if (!text.isEmpty() && !text.endsWith(QChar(0x3002))) text += QLatin1Char(' ');
    text += sentence;
}

QString CertificateSentences(const LinuxBoundedReplyResult& result) {
    std::array<bool, kTlsProblemCount> present{};
    for (const QSslError::SslError code : result.tlsErrorCodes) {
        if (const auto problem = CertificateProblemOf(static_cast<int>(code))) {
            present[static_cast<std::size_t>(*problem)] = true;
        }
    }
    const auto has = [&](TlsCertificateProblem p) { return present[static_cast<std::size_t>(p)]; };

    std::vector<TlsCertificateProblem> listed;
    if (result.tlsErrorCodes.isEmpty() || has(TlsCertificateProblem::untrusted)) {
        listed.push_back(TlsCertificateProblem::untrusted);
    }
    for (const TlsCertificateProblem p :
         {TlsCertificateProblem::nameMismatch, TlsCertificateProblem::expired,
          TlsCertificateProblem::revoked, TlsCertificateProblem::wrongPurpose}) {
        if (has(p)) listed.push_back(p);
    }
    if (listed.empty() && has(TlsCertificateProblem::invalid)) {
        listed.push_back(TlsCertificateProblem::invalid);
    }
    if (listed.empty() && has(TlsCertificateProblem::securityCheck)) {
        listed.push_back(TlsCertificateProblem::securityCheck);
    }

    QString text;
    for (const TlsCertificateProblem p : listed) {
        AppendSentence(text, QMainWindow::tr(CertificateProblemSentence(p)));
    }
    const bool untrustedListed =
        !listed.empty() && listed.front() == TlsCertificateProblem::untrusted;
    if (!result.host.isEmpty() && (untrustedListed || has(TlsCertificateProblem::nameMismatch) ||
                                   has(TlsCertificateProblem::invalid))) {
        AppendSentence(text,
                       QMainWindow::tr("A proxy, VPN or security program may be intercepting "
                                       "secure connections. Ask whoever manages it to exclude "
                                       "%1 from HTTPS inspection.")
                           .arg(result.host));
    }
    return text;
}

BoundedReplyFailure ProxyOr(const LinuxBoundedReplyResult& result, BoundedReplyFailure direct) {
    return result.usesProxy ? BoundedReplyFailure::proxy : direct;
}

}  // namespace

BoundedReplyFailure ClassifyBoundedReply(const LinuxBoundedReplyResult& result) {
    if (result.tooLarge) return BoundedReplyFailure::responseTooLarge;
    if (result.timedOut) return BoundedReplyFailure::timedOut;
    if (result.httpStatus == 407) return BoundedReplyFailure::proxy;
    if (result.httpStatus > 299) return BoundedReplyFailure::httpStatus;
    if (!result.tlsAvailable) {
        return result.networkError != 0 ? BoundedReplyFailure::tlsUnavailable
                                        : BoundedReplyFailure::none;
    }
    switch (result.networkError) {
        case QNetworkReply::NoError:
            return BoundedReplyFailure::none;
        case QNetworkReply::ConnectionRefusedError:
            return ProxyOr(result, BoundedReplyFailure::connectionRefused);
        case QNetworkReply::HostNotFoundError:
            return ProxyOr(result, BoundedReplyFailure::hostNotFound);
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return ProxyOr(result, BoundedReplyFailure::connectionFailed);
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return BoundedReplyFailure::timedOut;
        case QNetworkReply::SslHandshakeFailedError:
            return result.tlsErrors.isEmpty() ? BoundedReplyFailure::tlsHandshakeFailed
                                              : BoundedReplyFailure::tlsCertificate;
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
        case QNetworkReply::UnknownProxyError:
            return BoundedReplyFailure::proxy;
        default:
            return BoundedReplyFailure::other;
    }
}

QString BoundedReplyFailureText(const LinuxBoundedReplyResult& result) {
    switch (ClassifyBoundedReply(result)) {
        case BoundedReplyFailure::none:
            return {};
        case BoundedReplyFailure::httpStatus:
            return QMainWindow::tr("The server replied with HTTP status %1.")
                .arg(result.httpStatus);
        case BoundedReplyFailure::hostNotFound:
            return QMainWindow::tr("The server's name could not be resolved (DNS lookup failed).");
        case BoundedReplyFailure::connectionRefused:
            return QMainWindow::tr("The server refused the connection.");
        case BoundedReplyFailure::connectionFailed:
            return QMainWindow::tr("The connection to the server failed or was interrupted.");
        case BoundedReplyFailure::timedOut:
            return QMainWindow::tr("The server did not respond in time.");
        case BoundedReplyFailure::tlsUnavailable:
            return QMainWindow::tr(
                "No working TLS library was found, so no secure connection could be made.");
        case BoundedReplyFailure::tlsHandshakeFailed:
            return QMainWindow::tr(
                "A secure connection to the server could not be set up (the TLS handshake "
                "failed).");
        case BoundedReplyFailure::tlsCertificate:
            return CertificateSentences(result);
        case BoundedReplyFailure::proxy:
            return QMainWindow::tr("The network proxy failed or refused the request.");
        case BoundedReplyFailure::responseTooLarge:
            return QMainWindow::tr("The server's response was larger than allowed.");
        case BoundedReplyFailure::other:
            return QMainWindow::tr("The request failed.");
    }
    return {};
}

QString DescribeBoundedReplyFailure(const LinuxBoundedReplyResult& result) {
    QString line = QStringLiteral("Qt Network: %1 (error %2)")
                       .arg(NetworkErrorName(result.networkError))
                       .arg(result.networkError);
    if (result.httpStatus >= 0) line += QStringLiteral(", HTTP %1").arg(result.httpStatus);
    if (result.timedOut) line += QStringLiteral(", request deadline exceeded");
    if (result.tooLarge) line += QStringLiteral(", response too large");
    if (!result.proxyDescription.isEmpty()) line += "; proxy: " + result.proxyDescription;
    if (!result.tlsLibrary.isEmpty()) line += "; TLS library: " + result.tlsLibrary;
    if (!result.tlsErrors.isEmpty()) {
        line += "; TLS errors: " + result.tlsErrors.join(QStringLiteral(" | "));
    }
    if (result.networkError != 0 && !result.errorString.isEmpty()) {
        line += "; Qt: " + result.errorString;
    }
    return line + QLatin1Char('.');
}

QString NetworkErrorName(int networkError) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(networkError);
    if (name) return QString::fromLatin1(name);
    return QStringLiteral("NetworkError%1").arg(networkError);
}

QString TlsProtocolName(int protocol) {
    switch (protocol) {
        case QSsl::TlsV1_2:
            return QStringLiteral("TLSv1.2");
        case QSsl::DtlsV1_2:
            return QStringLiteral("DTLSv1.2");
        case QSsl::TlsV1_3:
            return QStringLiteral("TLSv1.3");
        case QSsl::UnknownProtocol:
            return QStringLiteral("unknown");
        default:
            return QStringLiteral("protocol-%1").arg(protocol);
    }
}

QString TlsBackendDescription(const QString& backend, const QString& version, bool supported) {
    QString text = backend.isEmpty() ? QStringLiteral("no backend") : backend;
    if (!version.isEmpty()) text += ", " + version;
    if (!supported) text += QStringLiteral(", TLS unavailable");
    return text;
}

QString DescribeProxies(const QList<QNetworkProxy>& proxies) {
    if (proxies.isEmpty()) return QStringLiteral("none");
    QStringList entries;
    for (const QNetworkProxy& proxy : proxies) {
        QString entry;
        switch (proxy.type()) {
            case QNetworkProxy::DefaultProxy:
                entry = QStringLiteral("default");
                break;
            case QNetworkProxy::Socks5Proxy:
                entry = QStringLiteral("socks5");
                break;
            case QNetworkProxy::NoProxy:
                entry = QStringLiteral("none");
                break;
            case QNetworkProxy::HttpProxy:
                entry = QStringLiteral("http");
                break;
            case QNetworkProxy::HttpCachingProxy:
                entry = QStringLiteral("http-caching");
                break;
            case QNetworkProxy::FtpCachingProxy:
                entry = QStringLiteral("ftp-caching");
                break;
            default:
                entry = QStringLiteral("type-%1").arg(static_cast<int>(proxy.type()));
        }
        const bool named =
            proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy;
        if (named && !proxy.hostName().isEmpty()) {
            const QString host = proxy.hostName().contains(QLatin1Char(':'))
                                     ? "[" + proxy.hostName() + "]"
                                     : proxy.hostName();
            entry += QStringLiteral(" %1:%2").arg(host).arg(proxy.port());
        }
        if (!entries.contains(entry)) entries << entry;
    }
    return entries.join(QStringLiteral(", "));
}

}  // namespace kavo::host::linux_client
