/*
 * Works out how the running program was installed and composes the version text from that and the
 * build's constants. ReleaseVersionText feeds the build identity and the detected package kind
 * into VersionDisplayText. The overloads that take arguments depend on nothing global except the
 * translation, so they can be run with made-up paths and versions.
 */
#include "host/linux_client/about/version_identity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>

#include "kavo/build_identity.h"

namespace kavo::host::linux_client {

int RunningPackageKind(const QString& appDir, const QString& applicationPath,
                       const std::function<bool(const QString&)>& fileExists) {
    // Trailing slashes go first so that exactly one is added back for the prefix test: "/tmp/m/"
    // matches "/tmp/m/usr/bin/app" but not "/tmp/mx/app". An APPDIR of "/" becomes empty and is
    // ignored.
    QString mount = appDir;
    while (mount.endsWith(u'/')) mount.chop(1);
    if (!mount.isEmpty() && applicationPath.startsWith(mount + u'/')) return kAppImageRun;
    const QString package = QString::fromLatin1(kDistributionPackageName);
    // Being in /usr/bin is not enough, since a plain install may put the program there too; dpkg's
    // file list for the package must also exist.
    if (applicationPath.startsWith(QStringLiteral("/usr/bin/")) && !package.isEmpty()) {
        const QString list = QStringLiteral("/var/lib/dpkg/info/%1.list").arg(package);
        return fileExists && fileExists(list) ? kDebPackage : kPlainBuild;
    }
    return kPlainBuild;
}

int RunningPackageKind() {
    return RunningPackageKind(qEnvironmentVariable("APPDIR"),
                              QCoreApplication::applicationFilePath(),
                              [](const QString& path) { return QFileInfo::exists(path); });
}

QString ApplicationDisplayName() { return QStringLiteral("Task Manager KAVO"); }

// Version "1.2", stamp "abc", label "beta" and kind 2 give, untranslated, "1.2 (abc) — beta —
// Native Qt6 .deb package".
QString VersionDisplayText(const QString& version, const QString& buildStamp,
                           const QString& releaseLabel, int packageKind) {
    QString text = version;
    if (!buildStamp.isEmpty()) text += QStringLiteral(" (") + buildStamp + u')';
    if (!releaseLabel.isEmpty()) text += QStringLiteral(" \u2014 ") + releaseLabel;
    if (packageKind == kAppImageRun)
        return QMainWindow::tr("%1 \u2014 Native Qt6 AppImage").arg(text);
    if (packageKind == kDebPackage)
        return QMainWindow::tr("%1 \u2014 Native Qt6 .deb package").arg(text);
    return QMainWindow::tr("%1 \u2014 Native Qt6").arg(text);
}

QString ReleaseVersionText() {
    return VersionDisplayText(QString::fromUtf8(kavo::build::kReleaseVersion),
                              QString::fromUtf8(kavo::build::kBuildStamp),
                              QString::fromUtf8(kavo::build::kReleaseLabel), RunningPackageKind());
}

}  // namespace kavo::host::linux_client
