#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/model/enumerations.h"
#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"

// How the application remover settles, for each application the user chose, which tool removes
// it and with which arguments, or why it cannot be removed. Nothing here changes the system.
namespace kavo::host::linux_client {

// One application the Installed Apps page hands to the remover.
struct UninstallRequest {
    core::InstalledAppSource source = core::InstalledAppSource::linuxDpkg;
    core::InstallScope scope = core::InstallScope::machine;
    std::string key;  // package name, application id, snap name, AppImage path or desktop id
    QString displayName;
};

// Texts of the page and the remover, in their shared translation context.

// The tool's absolute path, when one of the tool folders holds an executable regular file of
// that name that the tool owner owns and that neither group nor others may write.
std::optional<std::string> FindTool(const QString& name, const UninstallerSeams& seams);

// a + " — " + b.
QString JoinWithDash(const QString& a, const QString& b);
// Each item after "• ", one a line.
QString BulletList(const QStringList& items);

namespace installed_apps {

enum class PlanKind { apt, flatpakUser, flatpakSystem, snap, appImage, desktopEntry, unknown };

PlanKind PlanKindFor(core::InstalledAppSource source, core::InstallScope scope);

// How one application is removed, or why it is not. The first reason set wins.
struct Plan {
    explicit Plan(UninstallRequest request);

    core::InstalledAppSource source;
    core::InstallScope scope;
    std::string key;
    QString displayName;
    PlanKind kind;
    // Element 0 is the program's absolute path.
    std::vector<std::string> command;
    bool usePkexec = false;
    std::vector<std::string> alsoRemoved;
    std::vector<std::filesystem::path> trashPaths;
    QString blockedReason;
    QString explanation;
    int movedCount = 0;
    std::uint64_t movedBytes = 0;
    QStringList trashFailures;

    bool Removable() const { return blockedReason.isEmpty(); }

    // Blocks the plan with `reason`, an "InstalledAppsWidget" text whose %1 is the app's name.
    void Block(const char* reason);
    void MarkUnknownOwner();
    void RequireAdministrator(const UninstallerSeams& seams);
    void ResolveFlatpakOrSnap(const UninstallerSeams& seams);
    void ApplyAptSimulation(int exitCode, const std::string& output);
    void ApplyRpmQuery(int exitCode, const std::string& output, const UninstallerSeams& seams);
};

// FindTool; when nothing is found the plan is blocked with the tool's name.
std::optional<std::string> FindToolOrReport(Plan& plan, const QString& name,
                                            const UninstallerSeams& seams);

// What a package removal means for every user of the computer.
QString PackageManagerExplanation();
QString DnfDependencyNote();

}  // namespace installed_apps

}  // namespace kavo::host::linux_client
