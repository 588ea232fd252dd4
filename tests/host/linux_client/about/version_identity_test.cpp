/*
 * Checks how the program describes and finds itself: the version line, the kind of package it runs
 * from, and the executables to try for a relaunch. The functions get paths and a file lookup as
 * arguments, so no package needs to be installed.
 */
#include "host/linux_client/about/version_identity.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

TEST(VersionIdentityTest, VersionTextJoinsItsPartsWithEmDashes) {
    struct Case {
        const char* stamp;
        const char* label;
        int kind;
        const char* expected;
    };
    // An empty stamp or label drops out together with its brackets or dash. The kind 7 is none of
    // the named ones and reads like a plain build.
    const Case cases[] = {
        {"20261028185201", "1.1.1", kDebPackage,
         "1.1.1 (20261028185201) — 1.1.1 — Native Qt6 .deb package"},
        {"20261028185201", "1.1.1", kAppImageRun,
         "1.1.1 (20261028185201) — 1.1.1 — Native Qt6 AppImage"},
        {"20261028185201", "1.1.1", kPlainBuild, "1.1.1 (20261028185201) — 1.1.1 — Native Qt6"},
        // No empty parentheses, no dangling second dash.
        {"", "1.1.1", kPlainBuild, "1.1.1 — 1.1.1 — Native Qt6"},
        {"20261028185201", "", kPlainBuild, "1.1.1 (20261028185201) — Native Qt6"},
        {"", "", 7, "1.1.1 — Native Qt6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionDisplayText(QStringLiteral("1.1.1"), QString::fromUtf8(c.stamp),
                                     QString::fromUtf8(c.label), c.kind),
                  QString::fromUtf8(c.expected))
            << c.stamp << " / " << c.label << " / " << c.kind;
    }
}

TEST(VersionIdentityTest, PackageKindFollowsTheMountTheExecutableAndTheDpkgList) {
    // Collects each path looked up, so the test can also tell when the package list was not
    // consulted.
    QStringList asked;
    const auto listed = [&](bool present) {
        // The answer is captured by value because the parameter is gone once the outer function
        // returns; the list is captured by reference and outlives both.
        return [&asked, present](const QString& path) {
            asked << path;
            return present;
        };
    };
    const QString inner = QStringLiteral("/tmp/.mount_kavo/usr/bin/kavo-task-manager");
    EXPECT_EQ(RunningPackageKind(QStringLiteral("/tmp/.mount_kavo"), inner, listed(false)),
              kAppImageRun);
    // Trailing slashes on the mount make no difference.
    EXPECT_EQ(RunningPackageKind(QStringLiteral("/tmp/.mount_kavo///"), inner, listed(false)),
              kAppImageRun);
    // A folder whose name only begins like the mount is not inside it.
    EXPECT_EQ(RunningPackageKind(QStringLiteral("/tmp/.mount_ka"), inner, listed(false)),
              kPlainBuild);
    // Every absolute path lies under the root, so a mount of "/" proves nothing and is not taken
    // for an AppImage.
    EXPECT_EQ(RunningPackageKind(QStringLiteral("/"), QStringLiteral("/opt/kavo"), listed(true)),
              kPlainBuild);
    // None of the calls so far needed the package list, not even those that ended as a plain
    // build.
    EXPECT_TRUE(asked.isEmpty());

    const QString installed = QStringLiteral("/usr/bin/kavo-task-manager");
    EXPECT_EQ(RunningPackageKind({}, installed, listed(false)), kPlainBuild);
    EXPECT_EQ(RunningPackageKind({}, installed, listed(true)), kDebPackage);
    // Two entries, one for each of the two calls above, both for the same list file.
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("/var/lib/dpkg/info/kavotaskmanager.list")));
    // The lookup would say yes, but an executable in this place is still a plain build.
    EXPECT_EQ(RunningPackageKind({}, QStringLiteral("/usr/local/bin/kavo"), listed(true)),
              kPlainBuild);
}

TEST(VersionIdentityTest, RelaunchTriesTheAppImageBeforeTheInnerExecutable) {
    const QString image = QStringLiteral("/home/u/KAVO.AppImage");
    const QString inner = QStringLiteral("/tmp/.mount_kavo/usr/bin/kavo-task-manager");
    EXPECT_EQ(RelaunchExecutableCandidates(kAppImageRun, inner, image),
              QStringList({image, inner}));
    // The image path is ignored unless the program runs as an AppImage.
    EXPECT_EQ(RelaunchExecutableCandidates(kPlainBuild, inner, image), QStringList({inner}));
    // Equal paths are tried once, and empty ones, as in the next check, are left out, so the
    // result can be an empty list.
    EXPECT_EQ(RelaunchExecutableCandidates(kAppImageRun, image, image), QStringList({image}));
    EXPECT_EQ(RelaunchExecutableCandidates(kAppImageRun, {}, {}), QStringList());
}

}  // namespace
}  // namespace kavo::host::linux_client
