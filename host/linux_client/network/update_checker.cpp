/*
 * Fetches a release manifest, compares it with the running release and hands one result to a
 * callback. Begin asks for the architecture's own manifest, and FetchGeneric asks for the shared
 * one when the first fetch brings no body. Both use FetchManifest, where MakeUpdateFetchResult
 * turns the reply into either a body or an error text. EvaluateReleaseManifest judges a body, and
 * Complete ends the check. The busy_ flag is set from Begin until Complete, and a Begin in between
 * is dropped without calling its callback.
 */
#include "host/linux_client/network/update_checker.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <optional>
#include <string>
#include <utility>

#include "core/update/release_manifest.h"
#include "core/update/update_site.h"
#include "host/linux_client/network/network_failure_texts.h"

namespace kavo::host::linux_client {

namespace {

QString InvalidReleaseInformationText() {
    return QMainWindow::tr(
        "The update server returned invalid release information for this platform.");
}

}  // namespace

QString DefaultUpdateServiceBase() {
    return QStringLiteral("https://") + QString::fromStdString(core::UpdateSiteWwwHost());
}

QString ArchitectureManifestUrl(const QString& architecture, const QString& serviceBase) {
    if (architecture.isEmpty()) return {};
    // The number marker is filled in before the strings are joined, so a percent sign in
    // serviceBase is left alone. For x86_64 the path ends in release-linux-x86_64.json.
    return serviceBase + QStringLiteral("/downloads/release-linux-%1.json").arg(architecture);
}

QString GenericManifestUrl(const QString& serviceBase) {
    return serviceBase + QStringLiteral("/downloads/release-linux.json");
}

LinuxUpdateFetchResult MakeUpdateFetchResult(const LinuxBoundedReplyResult& reply,
                                             const QString& url) {
    LinuxUpdateFetchResult fetch;
    QString headline;
    // The status is tested first because Qt also reports answers such as 404 as network errors,
    // and the HTTP number tells the user more.
    if (reply.httpStatus >= 300) {
        headline = QMainWindow::tr("The update server returned HTTP %1. Please try again later.")
                       .arg(reply.httpStatus);
    } else if (reply.tooLarge) {
        headline =
            QMainWindow::tr("The update server returned a release manifest that is too large.");
    } else if (reply.timedOut) {
        headline = QMainWindow::tr("The update request timed out. Please try again later.");
    } else if (reply.networkError != 0) {
        headline = BoundedReplyFailureText(reply);
    } else if (reply.httpStatus == 200 && !reply.body.isEmpty()) {
        fetch.body = reply.body;
        // Success leaves httpStatus at -1 and errorText empty, so callers must recognise it by the
        // body and not by the status.
        return fetch;
    } else {
        // Also reached by other statuses below 300, such as 204, whether or not they carry a body.
        headline = QMainWindow::tr("The update server returned an empty release manifest.");
    }
    fetch.errorText = headline + QLatin1Char('\n') + url;
    // Only a plain 200 with an empty body goes without the technical line, since there is no
    // failure to describe.
    if (reply.tooLarge || reply.timedOut || reply.networkError != 0 || reply.httpStatus != 200) {
        fetch.errorText += QLatin1Char('\n') + DescribeBoundedReplyFailure(reply);
    }
    fetch.httpStatus = reply.httpStatus;
    return fetch;
}

LinuxUpdateResult EvaluateReleaseManifest(const QByteArray& body,
                                          const core::ReleaseIdentity& current,
                                          const QString& architecture) {
    LinuxUpdateResult result;
    // The result starts as a failure with this text, so the early returns below need no setup,
    // while the paths that succeed must clear it.
    result.errorText = InvalidReleaseInformationText();
    // A body of exactly 65536 bytes is still parsed; one byte more is refused.
    if (body.isEmpty() || body.size() > kUpdateManifestMaxBytes) return result;
    const std::optional<core::ReleaseManifest> manifest = core::ParseReleaseManifest(
        std::string_view(body.constData(), static_cast<std::size_t>(body.size())), kUpdatePlatform,
        architecture.toStdString());
    if (!manifest) return result;
    const std::optional<core::ReleaseEntry> newest = core::SelectNewestRelease(*manifest, current);
    if (!newest) {
        result.outcome = 1;
        result.errorText = QString();
        return result;
    }
    const std::optional<std::string> link = core::BuildReleaseDownloadUrl(*newest, kUpdatePlatform);
    if (!link) {
        // The outcome stays 0 here: a newer release that cannot be downloaded counts as a failed
        // check, not as an available update.
        result.errorText = QMainWindow::tr("The update server supplied an invalid download link.");
        return result;
    }
    result.outcome = 2;
    result.version = QString::fromStdString(newest->version);
    result.downloadUrl = QString::fromStdString(*link);
    result.errorText = QString();
    return result;
}

LinuxUpdateChecker::LinuxUpdateChecker(QObject* parent)
    : LinuxUpdateChecker(new QNetworkAccessManager, parent) {}

LinuxUpdateChecker::LinuxUpdateChecker(QNetworkAccessManager* manager, QObject* parent)
    : LinuxUpdateChecker(manager, DefaultUpdateServiceBase(), kUpdateRequestDeadlineMs, parent) {}

LinuxUpdateChecker::LinuxUpdateChecker(QNetworkAccessManager* manager, QString serviceBase,
                                       int deadlineMs, QObject* parent)
    : QObject(parent),
      network_(manager),
      serviceBase_(std::move(serviceBase)),
      deadlineMs_(deadlineMs) {
    // The other constructors delegate to this one, so ownership is settled here once: the manager
    // is deleted with the checker. It must not be null and must live in the checker's thread, as
    // Qt requires of parent and child.
    network_->setParent(this);
}

LinuxUpdateChecker::~LinuxUpdateChecker() = default;

void LinuxUpdateChecker::Begin(const core::ReleaseIdentity& current,
                               std::function<void(const LinuxUpdateResult&)> done) {
    if (busy_) return;
    busy_ = true;
    const QString architectureUrl = ArchitectureManifestUrl(kUpdateArchitecture, serviceBase_);
    if (architectureUrl.isEmpty()) {
        // The blank fetch has no error text, which tells FetchGeneric that no earlier failure
        // competes with its own.
        FetchGeneric(current, std::move(done), LinuxUpdateFetchResult{});
        return;
    }
    // The reply arrives after Begin has returned, so the lambda keeps its own copy of `current`.
    // It is mutable so that `done` can be moved on to the second fetch.
    FetchManifest(architectureUrl, [this, current,
                                    done = std::move(done)](LinuxUpdateFetchResult fetch) mutable {
        if (!fetch.body.isEmpty()) {
            Complete(done, EvaluateReleaseManifest(fetch.body, current, kUpdateArchitecture));
            return;
        }
        // A fetched but unusable architecture manifest ends the check above; only a failed
        // fetch falls back to the generic manifest.
        FetchGeneric(current, std::move(done), std::move(fetch));
    });
}

void LinuxUpdateChecker::FetchGeneric(const core::ReleaseIdentity& current,
                                      std::function<void(const LinuxUpdateResult&)> done,
                                      LinuxUpdateFetchResult architectureFetch) {
    FetchManifest(GenericManifestUrl(serviceBase_),
                  [this, current, done = std::move(done),
                   architectureFetch = std::move(architectureFetch)](LinuxUpdateFetchResult fetch) {
                      LinuxUpdateResult result;
                      if (!fetch.body.isEmpty()) {
                          result =
                              EvaluateReleaseManifest(fetch.body, current, kUpdateArchitecture);
                      } else {
                          result.errorText = fetch.errorText;
                      }
                      // After a 404 the architecture simply has no manifest of its own, and the
                      // generic answer stands; any other failure is what the user must hear.
                      if (result.outcome == 0 && !architectureFetch.errorText.isEmpty() &&
                          architectureFetch.httpStatus != 404) {
                          // Replaces the text only when the generic manifest gave no verdict
                          // either. After a 503 for the architecture, a usable generic manifest
                          // still decides the check; if that one fails too, the 503 is reported.
                          // After a 404 the generic error is kept.
                          result.errorText = architectureFetch.errorText;
                      }
                      Complete(done, result);
                  });
}

void LinuxUpdateChecker::Complete(const std::function<void(const LinuxUpdateResult&)>& done,
                                  const LinuxUpdateResult& result) {
    // Cleared before the callback, so that `done` can start the next check itself; otherwise that
    // Begin would be ignored.
    busy_ = false;
    if (done) done(result);
}

void LinuxUpdateChecker::FetchManifest(const QString& url,
                                       std::function<void(LinuxUpdateFetchResult)> done) {
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "KAVO-UpdateCheck");
    request.setTransferTimeout(kUpdateRequestDeadlineMs);
    // Bypasses any cache, since a stored manifest could hide a newer release.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setMaximumRedirectsAllowed(kMaxRedirectsPerRequest);
    QNetworkReply* reply = network_->get(request);
    // The lambda holds a copy of the URL because the error text needs it after the caller's string
    // may be gone.
    CollectBoundedReply(reply, kUpdateManifestMaxBytes, deadlineMs_, this,
                        [url, done = std::move(done)](LinuxBoundedReplyResult bounded) {
                            if (done) done(MakeUpdateFetchResult(bounded, url));
                        });
}

}  // namespace kavo::host::linux_client
