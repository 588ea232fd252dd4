/*
 * Works out how one application would be removed: the tool and its arguments, whether pkexec is
 * needed, and what the user is told. A plan takes its kind from the request's source and scope,
 * then gains either a command or a reason why it is blocked. Flatpak and snap plans are settled
 * from the key alone, while the apt and rpm steps take in the exit code and output of a command
 * run elsewhere. No process is started here.
 */
#include "host/linux_client/pages/installed_apps/uninstall_plan.h"

#include <sys/stat.h>

#include <QCoreApplication>

#include "providers/apps/package_outputs.h"

namespace kavo::host::linux_client {

namespace {

// A name that is a single path element, so it cannot climb out of the tool folder.
bool IsPlainToolName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

// Tries the folders in order and gives the first file that passes; a rejected one does not end the
// search. `stat` follows links, so the target's owner and mode are judged. With the right owner,
// mode 0755 passes, 0775 fails for its group write bit and 0644 for having no execute bit.
std::optional<std::string> FindTool(const QString& name, const UninstallerSeams& seams) {
    const std::string tool = name.toStdString();
    if (!IsPlainToolName(tool)) return std::nullopt;
    for (const std::string& folder : seams.toolDirectories) {
        const std::string candidate = folder + "/" + tool;
        struct stat status {};
        if (::stat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if ((status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0) continue;
        // The tool may run as root: a copy someone else could have written is no tool of ours.
        if (status.st_uid != seams.toolOwner || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            continue;
        return candidate;
    }
    return std::nullopt;
}

QString JoinWithDash(const QString& a, const QString& b) {
    return a + QStringLiteral(" \u2014 ") + b;
}

QString BulletList(const QStringList& items) {
    QStringList lines;
    lines.reserve(items.size());
    for (const QString& item : items) lines << QStringLiteral("\u2022 ") + item;
    return lines.join(QLatin1Char('\n'));
}

namespace installed_apps {

// Scope matters only for Flatpak, where any scope other than user is treated as system.
PlanKind PlanKindFor(core::InstalledAppSource source, core::InstallScope scope) {
    switch (source) {
        case core::InstalledAppSource::linuxDpkg:
            return PlanKind::apt;
        case core::InstalledAppSource::linuxFlatpak:
            return scope == core::InstallScope::user ? PlanKind::flatpakUser
                                                     : PlanKind::flatpakSystem;
        case core::InstalledAppSource::linuxSnap:
            return PlanKind::snap;
        case core::InstalledAppSource::linuxAppImage:
            return PlanKind::appImage;
        case core::InstalledAppSource::linuxDesktopEntry:
            return PlanKind::desktopEntry;
        default:
            return PlanKind::unknown;
    }
}

// `kind` is computed from the members `source` and `scope`, so the class must declare those two
// before it; members are initialised in declaration order.
Plan::Plan(UninstallRequest request)
    : source(request.source),
      scope(request.scope),
      key(std::move(request.key)),
      displayName(std::move(request.displayName)),
      kind(PlanKindFor(source, scope)) {}

QString PackageManagerExplanation() {
    return QCoreApplication::translate(
        "InstalledAppsWidget",
        "The package manager will remove it for every user of this computer. Your system may "
        "ask for an administrator's password first. KAVO cannot undo this.");
}

QString DnfDependencyNote() {
    return QCoreApplication::translate(
        "InstalledAppsWidget",
        "dnf also removes any installed package that depends on it, and the dependencies "
        "nothing else needs.");
}

// On failure the reason is already stored in the plan, so the caller only has to return.
std::optional<std::string> FindToolOrReport(Plan& plan, const QString& name,
                                            const UninstallerSeams& seams) {
    std::optional<std::string> path = FindTool(name, seams);
    if (!path)
        plan.blockedReason = QCoreApplication::translate("InstalledAppsWidget",
                                                         "KAVO could not find %1 on this system.")
                                 .arg(name);
    return path;
}

// Expects a string marked with QT_TRANSLATE_NOOP in the same context, with %1 where the
// application's name goes.
void Plan::Block(const char* reason) {
    blockedReason = QCoreApplication::translate("InstalledAppsWidget", reason).arg(displayName);
}

void Plan::MarkUnknownOwner() {
    Block(QT_TRANSLATE_NOOP("InstalledAppsWidget",
                            "KAVO cannot tell which package installed %1, so it has no way to "
                            "uninstall it."));
}

// Called once the command is set. User Flatpaks, AppImages and unknown kinds are left as they are.
// Otherwise a process already running as root needs no pkexec, and an empty `runningAsRoot` counts
// as not root; without pkexec the plan is blocked.
void Plan::RequireAdministrator(const UninstallerSeams& seams) {
    if (!Removable() || kind == PlanKind::flatpakUser || kind == PlanKind::appImage ||
        kind == PlanKind::unknown)
        return;
    if (seams.runningAsRoot && seams.runningAsRoot()) return;
    if (FindTool(QStringLiteral("pkexec"), seams)) {
        usePkexec = true;
        return;
    }
    Block(QT_TRANSLATE_NOOP("InstalledAppsWidget",
                            "Uninstalling %1 needs administrator rights, which KAVO asks for "
                            "through polkit's pkexec. This system does not have pkexec."));
}

void Plan::ResolveFlatpakOrSnap(const UninstallerSeams& seams) {
    const bool snap = kind == PlanKind::snap;
    // The key becomes a command argument, so one that does not have the form of a snap name or
    // Flatpak ID blocks the plan before any tool is looked up.
    if (snap ? !providers::IsSnapName(key) : !providers::IsFlatpakApplicationId(key)) {
        MarkUnknownOwner();
        return;
    }
    const std::optional<std::string> tool =
        FindToolOrReport(*this, snap ? QStringLiteral("snap") : QStringLiteral("flatpak"), seams);
    if (!tool) return;
    if (snap) {
        command = {*tool, "remove", key};
    } else {
        // The scope flag keeps flatpak to the installation the plan is for, and -y keeps it from
        // waiting for an answer.
        command = {*tool, "uninstall", kind == PlanKind::flatpakUser ? "--user" : "--system", "-y",
                   key};
    }
    explanation = kind == PlanKind::flatpakUser
                      ? QCoreApplication::translate(
                            "InstalledAppsWidget",
                            "Flatpak will remove it for your account. Its data in your home "
                            "folder is kept. KAVO cannot undo this.")
                      : PackageManagerExplanation();
    RequireAdministrator(seams);
}

// The essential test comes before the exit code, so its reason wins even if the simulation also
// failed. Exit code 0 with no package listed as removed counts as failure too, and the last
// non-empty output line is shown as the cause.
void Plan::ApplyAptSimulation(int exitCode, const std::string& output) {
    providers::AptSimulation simulation = providers::ParseAptSimulation(output, key);
    if (simulation.essential) {
        Block(QT_TRANSLATE_NOOP("InstalledAppsWidget",
                                "%1 is an essential package, and removing it could leave the "
                                "system unable to start. KAVO will not remove it."));
    } else if (exitCode != 0 || simulation.removed.empty()) {
        blockedReason = JoinWithDash(
            QCoreApplication::translate("InstalledAppsWidget", "%1 could not be uninstalled.")
                .arg(displayName),
            QString::fromStdString(providers::LastNonEmptyLines(output, 1)));
    }
    for (std::string& name : simulation.alsoRemoved) alsoRemoved.push_back(std::move(name));
}

// The command names the package that rpm reports as owner, not the plan's key. No owner, or no
// dnf, blocks the plan.
void Plan::ApplyRpmQuery(int exitCode, const std::string& output, const UninstallerSeams& seams) {
    const std::optional<std::string> owner = providers::ParseRpmOwner(exitCode, output);
    if (!owner) {
        MarkUnknownOwner();
        return;
    }
    const std::optional<std::string> dnf = FindTool(QStringLiteral("dnf"), seams);
    if (!dnf) {
        blockedReason = QCoreApplication::translate(
                            "InstalledAppsWidget",
                            "%1 belongs to the rpm package %2, which KAVO removes only through "
                            "dnf, and this system does not have dnf.")
                            .arg(displayName, QString::fromStdString(*owner));
        return;
    }
    command = {*dnf, "remove", "-y", *owner};
    // The package is listed because its name may differ from the application name the user picked.
    explanation = PackageManagerExplanation() + QStringLiteral("\n\n") + DnfDependencyNote() +
                  QStringLiteral("\n\n") + BulletList({QString::fromStdString(*owner)});
    RequireAdministrator(seams);
}

}  // namespace installed_apps

}  // namespace kavo::host::linux_client
