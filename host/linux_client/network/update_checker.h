#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "core/update/release_identity.h"
#include "host/linux_client/network/bounded_reply.h"
#include "host/linux_client/network/redirect_limit.h"

class QNetworkAccessManager;

namespace kavo::host::linux_client {

struct LinuxUpdateFetchResult {
    QByteArray body;  // non-empty exactly on success
    QString errorText;
    std::int32_t httpStatus = -1;
};

struct LinuxUpdateResult {
    std::int32_t outcome = 0;  // 0 failed, 1 current, 2 newer release available
    QString version;
    QString downloadUrl;
    QString errorText;
};

inline constexpr char kUpdateArchitecture[] = "x86_64";
inline constexpr char kUpdatePlatform[] = "Linux";
inline constexpr std::int64_t kUpdateManifestMaxBytes = 65536;
inline constexpr int kUpdateRequestDeadlineMs = 8000;

// Whether a manifest's download page may be opened in a browser: an https address with a host.
bool IsOpenableDownloadPage(const QUrl& url);

// "https://www.<update host>": where manifests are fetched from.
QString DefaultUpdateServiceBase();

// The manifest of one processor architecture; null for an empty name.
QString ArchitectureManifestUrl(const QString& architecture,
                                const QString& serviceBase = DefaultUpdateServiceBase());
QString GenericManifestUrl(const QString& serviceBase = DefaultUpdateServiceBase());

LinuxUpdateFetchResult MakeUpdateFetchResult(const LinuxBoundedReplyResult& reply,
                                             const QString& url);

LinuxUpdateResult EvaluateReleaseManifest(const QByteArray& body,
                                          const core::ReleaseIdentity& current,
                                          const QString& architecture);

// Runs one update check at a time: the manifest of this architecture, then the generic one
// when that fetch fails. Destroying the checker ends a check without a result.
class LinuxUpdateChecker : public QObject {
  public:
    explicit LinuxUpdateChecker(QObject* parent);
    // Takes ownership of `manager`.
    LinuxUpdateChecker(QNetworkAccessManager* manager, QObject* parent);
    // A checker aimed at another service or deadline, for tests against a local server.
    LinuxUpdateChecker(QNetworkAccessManager* manager, QString serviceBase, int deadlineMs,
                       QObject* parent);
    ~LinuxUpdateChecker() override;

    bool IsBusy() const { return busy_; }

    // Ignored while a check runs. Otherwise `done` runs exactly once, later, from the event
    // loop, with the checker already idle.
    void Begin(const core::ReleaseIdentity& current,
               std::function<void(const LinuxUpdateResult&)> done);

    void FetchManifest(const QString& url, std::function<void(LinuxUpdateFetchResult)> done);

  private:
    void FetchGeneric(const core::ReleaseIdentity& current,
                      std::function<void(const LinuxUpdateResult&)> done,
                      LinuxUpdateFetchResult architectureFetch);
    void Complete(const std::function<void(const LinuxUpdateResult&)>& done,
                  const LinuxUpdateResult& result);

    QNetworkAccessManager* network_ = nullptr;
    bool busy_ = false;
    QString serviceBase_;
    int deadlineMs_ = kUpdateRequestDeadlineMs;
};

}  // namespace kavo::host::linux_client
