/*
 * Turns the result of a bounded request into a failure class, a translated sentence for the user
 * and an untranslated technical line. ClassifyBoundedReply tests the result in a fixed order and
 * picks one class. BoundedReplyFailureText looks that class up in a sentence table, except for
 * certificate failures, whose text is put together from the recorded TLS error codes.
 * DescribeBoundedReplyFailure does not use the class and lists the raw facts instead. The naming
 * helpers at the end also supply the proxy and TLS texts that the finish step in bounded_reply.cpp
 * stores in the result.
 */
#include "host/linux_client/network/network_failure_texts.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QSsl>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace kavo::host::linux_client {

namespace {

// The order matters: each value is an index into kCertificateProblemSentences and into the flags
// of CertificateSentences.
enum class TlsCertificateProblem {
    untrusted,
    nameMismatch,
    expired,
    revoked,
    wrongPurpose,
    invalid,
    securityCheck,
};
// Must equal the number of enumerators above, since it sizes both the sentence table and the
// flags.
constexpr std::size_t kTlsProblemCount = 7;

// Code 0 belongs to no group; every code not named below counts as a failed security check.
std::optional<TlsCertificateProblem> CertificateProblemOf(int code) {
    // The codes are QSslError::SslError values cast to int. Several codes share a group, so 9 and
    // 18 lead to the same sentence, while an unlisted one such as 21 falls to the default.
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

// Indexed by TlsCertificateProblem.
constexpr const char* kCertificateProblemSentences[kTlsProblemCount] = {
    QT_TRANSLATE_NOOP("QMainWindow", "The server's certificate was not trusted on this computer."),
    QT_TRANSLATE_NOOP("QMainWindow", "The server's certificate was issued for a different name."),
    QT_TRANSLATE_NOOP("QMainWindow",
                      "The server's certificate has expired or is not valid yet. "
                      "Check this computer's date and time."),
    QT_TRANSLATE_NOOP("QMainWindow", "The server's certificate has been revoked."),
    QT_TRANSLATE_NOOP("QMainWindow",
                      "The server's certificate is not valid for securing a server."),
    QT_TRANSLATE_NOOP("QMainWindow", "The server's certificate is not valid."),
    QT_TRANSLATE_NOOP("QMainWindow",
                      "The secure connection to the server failed a security check."),
};

// Several translations end a sentence with the ideographic full stop and need no blank after it.
void AppendSentence(QString& text, const QString& sentence) {
    // The first sentence gets no leading blank; "A." followed by "B." becomes "A. B.".
    if (!text.isEmpty() && !text.endsWith(QChar(0x3002))) text += QLatin1Char(' ');
    text += sentence;
}

// Builds the text from groups, not from single errors, so repeated codes give one sentence and the
// order of the errors does not matter. Codes 6, 10 and 9 give the untrusted sentence and then the
// expired one.
QString CertificateSentences(const LinuxBoundedReplyResult& result) {
    std::array<bool, kTlsProblemCount> present{};
    for (const QSslError::SslError code : result.tlsErrorCodes) {
        if (const auto problem = CertificateProblemOf(static_cast<int>(code))) {
            present[static_cast<std::size_t>(*problem)] = true;
        }
    }
    const auto has = [&](TlsCertificateProblem p) { return present[static_cast<std::size_t>(p)]; };

    std::vector<TlsCertificateProblem> listed;
    // Without any codes the cause is unknown, and the untrusted sentence stands in for it.
    if (result.tlsErrorCodes.isEmpty() || has(TlsCertificateProblem::untrusted)) {
        listed.push_back(TlsCertificateProblem::untrusted);
    }
    for (const TlsCertificateProblem p :
         {TlsCertificateProblem::nameMismatch, TlsCertificateProblem::expired,
          TlsCertificateProblem::revoked, TlsCertificateProblem::wrongPurpose}) {
        if (has(p)) listed.push_back(p);
    }
    // The general sentence is used only when nothing more specific was found: codes 2 and 6 give
    // just the expired sentence.
    if (listed.empty() && has(TlsCertificateProblem::invalid)) {
        listed.push_back(TlsCertificateProblem::invalid);
    }
    // The vaguest group comes last and is listed only when no other one is.
    if (listed.empty() && has(TlsCertificateProblem::securityCheck)) {
        listed.push_back(TlsCertificateProblem::securityCheck);
    }

    QString text;
    for (const TlsCertificateProblem p : listed) {
        AppendSentence(text,
                       QMainWindow::tr(kCertificateProblemSentences[static_cast<std::size_t>(p)]));
    }
    // Checking the front is enough because the untrusted group is added before the others.
    const bool untrustedListed =
        !listed.empty() && listed.front() == TlsCertificateProblem::untrusted;
    // The hint depends on the flags, not on the sentences listed. Codes 2 and 6 therefore still
    // add it, although the general sentence was held back; code 6 alone does not. It needs a host
    // because the sentence names it.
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

// The name `names` gives `value`, or nothing.
template <typename T, std::size_t N>
std::optional<QString> NameIn(const std::pair<T, const char*> (&names)[N], T value) {
    // A linear search in which the first match wins. Returning nothing for an unknown value lets
    // each caller build its own numbered fallback.
    for (const auto& [key, name] : names) {
        if (key == value) return QString::fromLatin1(name);
    }
    return std::nullopt;
}

// Behind a proxy, a refused, unresolved or broken connection may concern the proxy rather than the
// server, so the direct cause is not claimed.
BoundedReplyFailure ProxyOr(const LinuxBoundedReplyResult& result, BoundedReplyFailure direct) {
    return result.usesProxy ? BoundedReplyFailure::proxy : direct;
}

}  // namespace

BoundedReplyFailure ClassifyBoundedReply(const LinuxBoundedReplyResult& result) {
    // The two flags come first because both endings go through abort(), which leaves a cancelled
    // error. Tested later, an oversized reply would be classed as `timedOut`.
    if (result.tooLarge) return BoundedReplyFailure::responseTooLarge;
    if (result.timedOut) return BoundedReplyFailure::timedOut;
    // Status 407 is the proxy asking for authentication, so it must be caught before the general
    // status test below.
    if (result.httpStatus == 407) return BoundedReplyFailure::proxy;
    // The status is tested before Qt's error code, so a 404 is reported with its number. A result
    // without a status holds -1 and passes on.
    if (result.httpStatus > 299) return BoundedReplyFailure::httpStatus;
    // Decided before the switch so that the missing TLS library is named whatever error Qt gave
    // for it.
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
        // A cancelled error gets here only without the deadline or size flag, as when
        // CollectBoundedReply rejects its arguments.
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return BoundedReplyFailure::timedOut;
        case QNetworkReply::SslHandshakeFailedError:
            // Recorded TLS errors mean that the certificate check objected; without them only the
            // handshake itself can be named.
            return result.tlsErrors.isEmpty() ? BoundedReplyFailure::tlsHandshakeFailed
                                              : BoundedReplyFailure::tlsCertificate;
        // These errors name the proxy themselves, so `usesProxy` is not consulted.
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
    // Indexed by BoundedReplyFailure; none and tlsCertificate are not read from here.
    static constexpr const char* kSentences[] = {
        "",
        QT_TRANSLATE_NOOP("QMainWindow", "The server replied with HTTP status %1."),
        QT_TRANSLATE_NOOP("QMainWindow",
                          "The server's name could not be resolved (DNS lookup failed)."),
        QT_TRANSLATE_NOOP("QMainWindow", "The server refused the connection."),
        QT_TRANSLATE_NOOP("QMainWindow", "The connection to the server failed or was interrupted."),
        QT_TRANSLATE_NOOP("QMainWindow", "The server did not respond in time."),
        QT_TRANSLATE_NOOP("QMainWindow",
                          "No working TLS library was found, so no secure connection could be "
                          "made."),
        QT_TRANSLATE_NOOP("QMainWindow",
                          "A secure connection to the server could not be set up (the TLS "
                          "handshake failed)."),
        "",
        QT_TRANSLATE_NOOP("QMainWindow", "The network proxy failed or refused the request."),
        QT_TRANSLATE_NOOP("QMainWindow", "The server's response was larger than allowed."),
        QT_TRANSLATE_NOOP("QMainWindow", "The request failed."),
    };
    // The table above must keep the numbering of BoundedReplyFailure: `proxy` is 9 and reads the
    // tenth entry. A new enumerator needs its sentence at the same position.
    const BoundedReplyFailure failure = ClassifyBoundedReply(result);
    if (failure == BoundedReplyFailure::none) return {};
    if (failure == BoundedReplyFailure::tlsCertificate) return CertificateSentences(result);
    const QString text = QMainWindow::tr(kSentences[static_cast<std::size_t>(failure)]);
    // Only the status sentence has a %1 to fill; calling arg() on the others would make Qt print a
    // warning.
    return failure == BoundedReplyFailure::httpStatus ? text.arg(result.httpStatus) : text;
}

// Facts are appended only when present, so a refused connection with nothing else known gives "Qt
// Network: ConnectionRefusedError (error 1)." The closing full stop is added once, at the end.
QString DescribeBoundedReplyFailure(const LinuxBoundedReplyResult& result) {
    QString line = QStringLiteral("Qt Network: %1 (error %2)")
                       .arg(NetworkErrorName(result.networkError))
                       .arg(result.networkError);
    // The default of -1 means no HTTP answer came and is left out.
    if (result.httpStatus >= 0) line += QStringLiteral(", HTTP %1").arg(result.httpStatus);
    if (result.timedOut) line += QStringLiteral(", request deadline exceeded");
    if (result.tooLarge) line += QStringLiteral(", response too large");
    if (!result.proxyDescription.isEmpty()) line += "; proxy: " + result.proxyDescription;
    if (!result.tlsLibrary.isEmpty()) line += "; TLS library: " + result.tlsLibrary;
    if (!result.tlsErrors.isEmpty()) {
        // The error texts can contain commas, so a bar separates them.
        line += "; TLS errors: " + result.tlsErrors.join(QStringLiteral(" | "));
    }
    // Qt's error text says nothing useful without an error, so it is skipped for a network error
    // of 0.
    if (result.networkError != 0 && !result.errorString.isEmpty()) {
        line += "; Qt: " + result.errorString;
    }
    return line + QLatin1Char('.');
}

QString NetworkErrorName(int networkError) {
    // The lookup gives null for a number that is not an enumerator; 12345 then becomes
    // "NetworkError12345".
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(networkError);
    if (name) return QString::fromLatin1(name);
    return QStringLiteral("NetworkError%1").arg(networkError);
}

QString TlsProtocolName(int protocol) {
    // The keys are plain integers, so callers cast the Qt enumerator first. A protocol not listed
    // still shows up, as "protocol-" and its number.
    static constexpr std::pair<int, const char*> kNames[] = {
        {QSsl::TlsV1_2, "TLSv1.2"},
        {QSsl::DtlsV1_2, "DTLSv1.2"},
        {QSsl::TlsV1_3, "TLSv1.3"},
        {QSsl::UnknownProtocol, "unknown"},
    };
    return NameIn(kNames, protocol).value_or(QStringLiteral("protocol-%1").arg(protocol));
}

// With both texts empty and no support this reads "no backend, TLS unavailable".
QString TlsBackendDescription(const QString& backend, const QString& version, bool supported) {
    QString text = backend.isEmpty() ? QStringLiteral("no backend") : backend;
    if (!version.isEmpty()) text += ", " + version;
    if (!supported) text += QStringLiteral(", TLS unavailable");
    return text;
}

QString DescribeProxies(const QList<QNetworkProxy>& proxies) {
    static constexpr std::pair<QNetworkProxy::ProxyType, const char*> kProxyTypeNames[] = {
        {QNetworkProxy::DefaultProxy, "default"},
        {QNetworkProxy::Socks5Proxy, "socks5"},
        {QNetworkProxy::NoProxy, "none"},
        {QNetworkProxy::HttpProxy, "http"},
        {QNetworkProxy::HttpCachingProxy, "http-caching"},
        {QNetworkProxy::FtpCachingProxy, "ftp-caching"},
    };
    // An empty list reads the same as a single NoProxy entry.
    if (proxies.isEmpty()) return QStringLiteral("none");
    QStringList entries;
    for (const QNetworkProxy& proxy : proxies) {
        QString entry =
            NameIn(kProxyTypeNames, proxy.type())
                .value_or(QStringLiteral("type-%1").arg(static_cast<int>(proxy.type())));
        // These two types stand for no particular proxy server, so no host or port is printed for
        // them.
        const bool named =
            proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy;
        if (named && !proxy.hostName().isEmpty()) {
            // A colon in the host means an IPv6 address; the brackets keep its colons apart from
            // the one before the port.
            const QString host = proxy.hostName().contains(QLatin1Char(':'))
                                     ? "[" + proxy.hostName() + "]"
                                     : proxy.hostName();
            // Only the host and port are written; a proxy's user name and password stay out of
            // this text, which ends up in diagnostics.
            entry += QStringLiteral(" %1:%2").arg(host).arg(proxy.port());
        }
        // Duplicates are found by the finished text, so two proxies that differ only in their
        // credentials appear once.
        if (!entries.contains(entry)) entries << entry;
    }
    return entries.join(QStringLiteral(", "));
}

}  // namespace kavo::host::linux_client
