#pragma once

#include <QString>
#include <functional>

// What the program calls itself, which build it is and how it was installed.
namespace kavo::host::linux_client {

// How the running program was installed: 0 a plain build, 1 an AppImage, 2 the distribution
// package through dpkg.
inline constexpr int kPlainBuild = 0;
inline constexpr int kAppImageRun = 1;
inline constexpr int kDebPackage = 2;

inline constexpr char kDistributionPackageName[] = "kavotaskmanager";
inline constexpr char kProductWebSite[] = "https://kavo-task-manager.github.io";
// The speed-test service of the internet benchmark: "/__down?bytes=N" answers N bytes and
// "/__up" takes a POST body.
inline constexpr char kInternetSpeedTestBase[] = "https://speed.cloudflare.com";
inline constexpr char kProductCopyright[] = "Copyright © 2026 The KAVO developers";
// Translated where it is shown, in the window's context.
inline constexpr char kProductLegalNotice[] = QT_TRANSLATE_NOOP(
    "QMainWindow",
    "Task Manager KAVO is free software, provided as is, without warranty of any kind.");

// The package kind from the AppImage mount folder (APPDIR), the running executable's path and
// a test for a file's existence.
int RunningPackageKind(const QString& appDir, const QString& applicationPath,
                       const std::function<bool(const QString&)>& fileExists);
// The same for this process: its environment, executable and file system.
int RunningPackageKind();

// The product's name as the user reads it.
QString ApplicationDisplayName();

// "version (stamp) — label" with its packaging suffix; an empty stamp or label leaves out its
// part.
QString VersionDisplayText(const QString& version, const QString& buildStamp,
                           const QString& releaseLabel, int packageKind);
// The text of this build as installed.
QString ReleaseVersionText();

}  // namespace kavo::host::linux_client
