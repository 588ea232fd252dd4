#include "host/linux_client/network/network_failure_texts.h"

#include <gtest/gtest.h>

#include <QNetworkReply>
#include <QSsl>

namespace kavo::host::linux_client {
namespace {

constexpr char kUntrusted[] = "The server's certificate was not trusted on this computer.";
constexpr char kMismatch[] = "The server's certificate was issued for a different name.";
constexpr char kExpired[] =
    "The server's certificate has expired or is not valid yet. Check this computer's date and "
    "time.";
constexpr char kInvalid[] = "The server's certificate is not valid.";
constexpr char kSecurityCheck[] = "The secure connection to the server failed a security check.";
constexpr char kHint[] =
    "A proxy, VPN or security program may be intercepting secure connections. Ask whoever "
    "manages it to exclude updates.example from HTTPS inspection.";

LinuxBoundedReplyResult WithError(int error) {
    LinuxBoundedReplyResult result;
    result.networkError = error;
    return result;
}

TEST(NetworkFailureTextsTest, ClassifiesByFirstRuleThatApplies) {
    struct Case {
        const char* name;
        LinuxBoundedReplyResult result;
        BoundedReplyFailure failure;
        QString text;
    };
    auto result = [](int error, auto&& adjust) {
        LinuxBoundedReplyResult r = WithError(error);
        adjust(r);
        return r;
    };
    const auto same = [](LinuxBoundedReplyResult&) {};
    const Case cases[] = {
        {"success", WithError(0), BoundedReplyFailure::none, ""},
        {"404", result(QNetworkReply::ContentNotFoundError, [](auto& r) { r.httpStatus = 404; }),
         BoundedReplyFailure::httpStatus, "The server replied with HTTP status 404."},
        {"407 whatever the error",
         result(QNetworkReply::ConnectionRefusedError, [](auto& r) { r.httpStatus = 407; }),
         BoundedReplyFailure::proxy, "The network proxy failed or refused the request."},
        {"too large beats deadline",
         result(QNetworkReply::OperationCanceledError,
                [](auto& r) { r.tooLarge = r.timedOut = true; }),
         BoundedReplyFailure::responseTooLarge, "The server's response was larger than allowed."},
        {"deadline",
         result(QNetworkReply::OperationCanceledError, [](auto& r) { r.timedOut = true; }),
         BoundedReplyFailure::timedOut, "The server did not respond in time."},
        {"refused without proxy", WithError(QNetworkReply::ConnectionRefusedError),
         BoundedReplyFailure::connectionRefused, "The server refused the connection."},
        {"refused through proxy",
         result(QNetworkReply::ConnectionRefusedError, [](auto& r) { r.usesProxy = true; }),
         BoundedReplyFailure::proxy, "The network proxy failed or refused the request."},
        {"host not found", WithError(QNetworkReply::HostNotFoundError),
         BoundedReplyFailure::hostNotFound,
         "The server's name could not be resolved (DNS lookup failed)."},
        {"closed", WithError(QNetworkReply::RemoteHostClosedError),
         BoundedReplyFailure::connectionFailed,
         "The connection to the server failed or was interrupted."},
        {"transfer timeout", WithError(QNetworkReply::TimeoutError), BoundedReplyFailure::timedOut,
         "The server did not respond in time."},
        {"TLS missing",
         result(QNetworkReply::UnknownNetworkError, [](auto& r) { r.tlsAvailable = false; }),
         BoundedReplyFailure::tlsUnavailable,
         "No working TLS library was found, so no secure connection could be made."},
        {"TLS missing but success", result(0, [](auto& r) { r.tlsAvailable = false; }),
         BoundedReplyFailure::none, ""},
        {"handshake", WithError(QNetworkReply::SslHandshakeFailedError),
         BoundedReplyFailure::tlsHandshakeFailed,
         "A secure connection to the server could not be set up (the TLS handshake failed)."},
        {"proxy error", WithError(QNetworkReply::ProxyTimeoutError), BoundedReplyFailure::proxy,
         "The network proxy failed or refused the request."},
        {"other", result(QNetworkReply::ContentAccessDenied, same), BoundedReplyFailure::other,
         "The request failed."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyBoundedReply(c.result), c.failure) << c.name;
        EXPECT_EQ(BoundedReplyFailureText(c.result), c.text) << c.name;
    }
}

TEST(NetworkFailureTextsTest, NamesCertificateProblemsAndTheInterceptionHint) {
    using E = QSslError;
    const QString u = kUntrusted, m = kMismatch, x = kExpired, i = kInvalid, h = kHint;
    struct Case {
        QList<QSslError::SslError> codes;
        QString text;
    };
    const Case cases[] = {
        {{E::SelfSignedCertificate}, u + ' ' + h},
        {{E::CertificateExpired}, x},
        {{E::HostNameMismatch, E::CertificateExpired}, m + ' ' + x + ' ' + h},
        {{E::CertificateUntrusted, E::HostNameMismatch}, u + ' ' + m + ' ' + h},
        {{E::CertificateSignatureFailed}, i + ' ' + h},
        {{E::CertificateExpired, E::CertificateSignatureFailed}, x + ' ' + h},
        {{E::NoPeerCertificate}, QString(kSecurityCheck)},
        {{E::UnspecifiedError}, QString(kSecurityCheck)},
        {{E::NoError}, QString()},
        {{}, u + ' ' + h},
    };
    for (const Case& c : cases) {
        LinuxBoundedReplyResult r = WithError(QNetworkReply::SslHandshakeFailedError);
        r.host = QStringLiteral("updates.example");
        r.tlsErrors = QStringList(QStringLiteral("some TLS error"));
        r.tlsErrorCodes = c.codes;
        EXPECT_EQ(ClassifyBoundedReply(r), BoundedReplyFailure::tlsCertificate);
        EXPECT_EQ(BoundedReplyFailureText(r), c.text) << c.codes.size();
    }

    LinuxBoundedReplyResult noHost = WithError(QNetworkReply::SslHandshakeFailedError);
    noHost.tlsErrors = QStringList(QStringLiteral("x"));
    noHost.tlsErrorCodes = {E::SelfSignedCertificate};
    EXPECT_EQ(BoundedReplyFailureText(noHost), u);
}

TEST(NetworkFailureTextsTest, SummaryLineCarriesEveryFact) {
    LinuxBoundedReplyResult r = WithError(QNetworkReply::OperationCanceledError);
    r.httpStatus = 200;
    r.timedOut = true;
    r.tooLarge = true;
    r.proxyDescription = QStringLiteral("none");
    r.tlsLibrary = QStringLiteral("openssl, OpenSSL 3.0.0");
    r.tlsErrors = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    r.errorString = QStringLiteral("Operation canceled");
    EXPECT_EQ(DescribeBoundedReplyFailure(r),
              "Qt Network: OperationCanceledError (error 5), HTTP 200, request deadline "
              "exceeded, response too large; proxy: none; TLS library: openssl, OpenSSL 3.0.0; "
              "TLS errors: a | b; Qt: Operation canceled.");

    LinuxBoundedReplyResult plain;
    plain.errorString = QStringLiteral("Unknown error");
    EXPECT_EQ(DescribeBoundedReplyFailure(plain), "Qt Network: NoError (error 0).");
}

TEST(NetworkFailureTextsTest, NamesErrorsProtocolsLibrariesAndProxies) {
    EXPECT_EQ(NetworkErrorName(0), "NoError");
    EXPECT_EQ(NetworkErrorName(1), "ConnectionRefusedError");
    EXPECT_EQ(NetworkErrorName(12345), "NetworkError12345");

    EXPECT_EQ(TlsProtocolName(QSsl::TlsV1_2), "TLSv1.2");
    EXPECT_EQ(TlsProtocolName(QSsl::TlsV1_3), "TLSv1.3");
    EXPECT_EQ(TlsProtocolName(QSsl::DtlsV1_2), "DTLSv1.2");
    EXPECT_EQ(TlsProtocolName(QSsl::UnknownProtocol), "unknown");
    EXPECT_EQ(TlsProtocolName(QSsl::AnyProtocol),
              QStringLiteral("protocol-%1").arg(QSsl::AnyProtocol));

    EXPECT_EQ(TlsBackendDescription("openssl", "OpenSSL 3.0.11", true), "openssl, OpenSSL 3.0.11");
    EXPECT_EQ(TlsBackendDescription("", "", false), "no backend, TLS unavailable");

    const QNetworkProxy local(QNetworkProxy::HttpProxy, QStringLiteral("::1"), 3128);
    EXPECT_EQ(DescribeProxies({local, local, QNetworkProxy(QNetworkProxy::NoProxy)}),
              "http [::1]:3128, none");
    EXPECT_EQ(DescribeProxies({}), "none");
    EXPECT_EQ(DescribeProxies({QNetworkProxy(QNetworkProxy::Socks5Proxy, "proxy.lan", 1080),
                               QNetworkProxy(QNetworkProxy::DefaultProxy, "ignored", 1)}),
              "socks5 proxy.lan:1080, default");
}

}  // namespace
}  // namespace kavo::host::linux_client
