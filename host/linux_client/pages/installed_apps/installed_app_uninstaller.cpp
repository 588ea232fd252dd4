#include "host/linux_client/pages/installed_apps/installed_app_uninstaller.h"

#include <QPointer>
#include <optional>
#include <stop_token>

#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/app/watched_child.h"
#include "host/linux_client/pages/installed_apps/appimage_trash_set.h"
#include "host/linux_client/pages/installed_apps/uninstall_reports.h"
#include "providers/apps/desktop_entry_census.h"
#include "providers/apps/package_outputs.h"

namespace kavo::host::linux_client {

using installed_apps::Plan;
using installed_apps::PlanKind;
using installed_apps::RemovalStatus;

struct InstalledAppUninstaller::Impl {
    struct Run {
        std::vector<RemovalStatus> outcomes;
        std::size_t next = 0;
    };

    QWidget* parent = nullptr;
    std::function<void()> onBusyChanged;
    std::function<void()> onFinished;
    UninstallerSeams seams;
    QPointer<WatchedChild> currentProcess;
    bool busy = false;
    std::vector<Plan> plans;
    std::optional<Run> run;
    std::vector<QString> messages;
    // Dialogs run nested event loops; the owner may be destroyed inside one, and the code after
    // the dialog must then touch nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void Begin(std::vector<UninstallRequest> requests);
    void RunTool(const std::vector<std::string>& arguments, bool cLocale,
                 std::function<void(int, const QString&)> completion, bool asDesktopUser = false);
    void ResolveFrom(std::size_t index);
    bool ResolveApt(std::size_t index);
    bool ResolveRpm(std::size_t index);
    std::vector<providers::ApplicationsDirectory> ApplicationDirectories() const;
    void Confirm();
    void RunNext();
    void StartRemoval(const Plan& plan);
    void MoveToTrash(Plan& plan);
    void RecordOutcome(RemovalStatus status, QString message);
    void Finish();
    void Reset();
};

void InstalledAppUninstaller::Impl::Begin(std::vector<UninstallRequest> requests) {
    plans.clear();
    plans.reserve(requests.size());
    for (UninstallRequest& request : requests) plans.emplace_back(std::move(request));
    if (!busy) {
        busy = true;
        if (onBusyChanged) onBusyChanged();
    }
    ResolveFrom(0);
}

// An argument vector, never a command line: nothing in a name or path is read by a shell. The
// tool gets this process's environment, or, `asDesktopUser` in an elevated run, runs as the
// desktop user with that user's session environment; its output is read with its errors, and
// nothing else of this process's reaches it.
void InstalledAppUninstaller::Impl::RunTool(const std::vector<std::string>& arguments, bool cLocale,
                                            std::function<void(int, const QString&)> completion,
                                            bool asDesktopUser) {
    auto* process = new WatchedChild();
    currentProcess = process;
    const InvokingUserInfo& user = InvokingUser();
    ChildLaunch launch;
    if (asDesktopUser && user.hasValue) {
        launch = DesktopUserChildLaunch(user);
        launch.searchFolders.clear();
    } else {
        launch.environment = CurrentEnvironment();
    }
    if (!arguments.empty()) launch.program = arguments.front();
    launch.arguments = arguments;
    if (cLocale) {
        // The probes' output is parsed, so it must be in the untranslated words it is read by.
        std::erase_if(launch.environment,
                      [](const std::string& entry) { return entry.starts_with("LC_ALL="); });
        launch.environment.push_back("LC_ALL=C");
    }
    auto done = std::make_shared<std::function<void(int, const QString&)>>(std::move(completion));
    process->SetFinishedHandler([process, done](int exitCode, bool crashed) {
        const QString output = QString::fromLocal8Bit(process->TakeOutput());
        process->deleteLater();
        (*done)(crashed ? -1 : exitCode, output);
    });
    if (!process->Start(launch, true)) {
        // Reported from the event loop, as the end of a tool that did run is.
        QMetaObject::invokeMethod(
            process,
            [process, done] {
                const QString error = process->ErrorString();
                process->deleteLater();
                (*done)(-1, error);
            },
            Qt::QueuedConnection);
    }
}

std::vector<providers::ApplicationsDirectory>
InstalledAppUninstaller::Impl::ApplicationDirectories() const {
    return seams.applicationDirectories ? seams.applicationDirectories()
                                        : std::vector<providers::ApplicationsDirectory>();
}

// Plans settle strictly in order and at most one probe runs: a probe's completion picks the
// loop up again at the next plan.
void InstalledAppUninstaller::Impl::ResolveFrom(std::size_t index) {
    for (std::size_t i = index; i < plans.size(); ++i) {
        Plan& plan = plans[i];
        switch (plan.kind) {
            case PlanKind::apt:
                if (!providers::IsDebianPackageKey(plan.key)) {
                    plan.MarkUnknownOwner();
                } else if (ResolveApt(i)) {
                    return;
                }
                break;
            case PlanKind::flatpakUser:
            case PlanKind::flatpakSystem:
            case PlanKind::snap:
                plan.ResolveFlatpakOrSnap(seams);
                break;
            case PlanKind::appImage:
                installed_apps::ResolveAppImage(plan, ApplicationDirectories());
                break;
            case PlanKind::desktopEntry:
                if (ResolveRpm(i)) return;
                break;
            case PlanKind::unknown:
                plan.MarkUnknownOwner();
                break;
        }
    }
    Confirm();
}

bool InstalledAppUninstaller::Impl::ResolveApt(std::size_t index) {
    Plan& plan = plans[index];
    const std::optional<std::string> aptGet =
        installed_apps::FindToolOrReport(plan, QStringLiteral("apt-get"), seams);
    if (!aptGet) return false;
    const std::optional<std::string> env =
        installed_apps::FindToolOrReport(plan, QStringLiteral("env"), seams);
    if (!env) return false;
    plan.command = {*env,
                    "DEBIAN_FRONTEND=noninteractive",
                    *aptGet,
                    "-o",
                    "DPkg::Lock::Timeout=60",
                    "remove",
                    "-y",
                    plan.key};
    plan.explanation = installed_apps::PackageManagerExplanation();
    plan.RequireAdministrator(seams);
    if (!plan.Removable()) return false;
    // The simulation only asks, so it never needs the administrator.
    RunTool({*aptGet, "-s", "remove", plan.key}, true,
            [this, index](int exitCode, const QString& output) {
                plans[index].ApplyAptSimulation(exitCode, output.toStdString());
                ResolveFrom(index + 1);
            });
    return true;
}

bool InstalledAppUninstaller::Impl::ResolveRpm(std::size_t index) {
    Plan& plan = plans[index];
    std::string desktopFile;
    for (providers::DesktopApplicationEntry& entry :
         providers::CollectDesktopApplicationEntries(ApplicationDirectories(), std::stop_token())) {
        if (entry.desktopId != plan.key) continue;
        // A file in the user's own folder belongs to no package, and rpm run as root would look
        // at it through whatever link the user placed: it is not asked.
        if (!entry.user) desktopFile = std::move(entry.path);
        break;
    }
    const std::optional<std::string> rpm = FindTool(QStringLiteral("rpm"), seams);
    // A relative data folder would give a path rpm could read as an option.
    if (desktopFile.empty() || desktopFile.front() != '/' || !rpm) {
        plan.MarkUnknownOwner();
        return false;
    }
    RunTool({*rpm, "-qf", "--queryformat", "%{NAME}\\n", desktopFile}, true,
            [this, index](int exitCode, const QString& output) {
                plans[index].ApplyRpmQuery(exitCode, output.toStdString(), seams);
                ResolveFrom(index + 1);
            });
    return true;
}

void InstalledAppUninstaller::Impl::Confirm() {
    const installed_apps::UninstallConfirmation confirmation =
        installed_apps::BuildUninstallConfirmation(plans);
    // Copies: the dialog may outlive the seams it came from.
    const auto showMessage = seams.showMessage;
    const auto askConfirmation = seams.askConfirmation;
    const std::weak_ptr<bool> living = alive;
    if (confirmation.removableCount == 0) {
        // Nothing runs, so nothing was finished either.
        const installed_apps::UninstallReport& report = confirmation.nothingRemovable;
        if (showMessage)
            showMessage(parent, UninstallMessageIcon::information, report.text,
                        report.informativeText);
        if (living.expired()) return;
        Reset();
        return;
    }
    const bool accepted =
        askConfirmation && askConfirmation(parent, confirmation.question, confirmation.details,
                                           confirmation.acceptText);
    if (living.expired()) return;
    if (!accepted) {
        Reset();
        return;
    }
    run = Run{std::vector<RemovalStatus>(plans.size(), RemovalStatus::pending), 0};
    messages.assign(plans.size(), QString());
    RunNext();
}

void InstalledAppUninstaller::Impl::RunNext() {
    while (run) {
        if (run->next >= plans.size()) {
            Finish();
            return;
        }
        Plan& plan = plans[run->next];
        if (!plan.Removable()) {
            RecordOutcome(RemovalStatus::skipped, plan.blockedReason);
            continue;
        }
        if (plan.kind == PlanKind::appImage) {
            MoveToTrash(plan);
            continue;
        }
        StartRemoval(plan);
        return;
    }
}

void InstalledAppUninstaller::Impl::StartRemoval(const Plan& plan) {
    std::vector<std::string> arguments = plan.command;
    bool pkexec = false;
    if (plan.usePkexec) {
        // Looked up again: when pkexec went away since planning, the tool runs as it is and
        // reports its own failure.
        if (const std::optional<std::string> path = FindTool(QStringLiteral("pkexec"), seams)) {
            arguments.insert(arguments.begin(), *path);
            pkexec = true;
        }
    }
    // A user installation is the desktop user's own: run as root, the tool would act on root's.
    const bool asDesktopUser = plan.kind == PlanKind::flatpakUser;
    RunTool(
        arguments, false,
        [this, pkexec](int exitCode, const QString& output) {
            if (exitCode == 0) {
                RecordOutcome(RemovalStatus::removed, QString());
            } else if (pkexec && exitCode == 126) {
                RecordOutcome(
                    RemovalStatus::promptDismissed,
                    QCoreApplication::translate("InstalledAppsWidget",
                                                "The administrator prompt was dismissed."));
            } else if (pkexec && exitCode == 127) {
                RecordOutcome(
                    RemovalStatus::failed,
                    QCoreApplication::translate("InstalledAppsWidget",
                                                "The administrator password was not accepted, or "
                                                "no authentication agent was running to ask for "
                                                "it."));
            } else {
                RecordOutcome(
                    RemovalStatus::failed,
                    QString::fromStdString(providers::LastNonEmptyLines(output.toStdString(), 4)));
            }
            RunNext();
        },
        asDesktopUser);
}

void InstalledAppUninstaller::Impl::MoveToTrash(Plan& plan) {
    if (installed_apps::MovePlanToTrash(plan)) {
        RecordOutcome(RemovalStatus::removed, QString());
    } else {
        RecordOutcome(RemovalStatus::failed, installed_apps::TrashFailureMessage(plan));
    }
}

void InstalledAppUninstaller::Impl::RecordOutcome(RemovalStatus status, QString message) {
    if (!run || run->next >= plans.size()) return;
    messages[run->next] = std::move(message);
    run->outcomes[run->next] = status;
    ++run->next;
}

void InstalledAppUninstaller::Impl::Finish() {
    std::vector<Plan> finished = std::move(plans);
    std::vector<RemovalStatus> outcomes = std::move(run->outcomes);
    std::vector<QString> finishedMessages = std::move(messages);
    const bool single = finished.size() == 1;
    const bool report = !single || outcomes.front() != RemovalStatus::promptDismissed;

    const std::weak_ptr<bool> living = alive;
    const auto showMessage = seams.showMessage;
    QWidget* const dialogParent = parent;
    Reset();
    // The page asks for a new census before the report opens.
    if (onFinished) onFinished();
    if (living.expired() || !report || !showMessage) return;

    installed_apps::UninstallReport message;
    if (!single) {
        message = installed_apps::RemovalSummary(finished, outcomes, finishedMessages);
    } else {
        const Plan& plan = finished.front();
        const RemovalStatus outcome = outcomes.front();
        if (outcome == RemovalStatus::skipped) {
            message.text = finishedMessages.front();
        } else if (plan.kind == PlanKind::appImage) {
            message = installed_apps::TrashSummary(plan);
        } else if (outcome == RemovalStatus::removed) {
            message.text = QCoreApplication::translate("InstalledAppsWidget", "%1 was uninstalled.")
                               .arg(plan.displayName);
        } else {
            message.icon = UninstallMessageIcon::warning;
            message.text =
                QCoreApplication::translate("InstalledAppsWidget", "%1 could not be uninstalled.")
                    .arg(plan.displayName);
            message.informativeText = finishedMessages.front();
        }
    }
    showMessage(dialogParent, message.icon, message.text, message.informativeText);
}

void InstalledAppUninstaller::Impl::Reset() {
    plans.clear();
    run.reset();
    messages.clear();
    if (busy) {
        busy = false;
        if (onBusyChanged) onBusyChanged();
    }
}

InstalledAppUninstaller::InstalledAppUninstaller(QWidget* parent,
                                                 std::function<void()> onBusyChanged,
                                                 std::function<void()> onFinished,
                                                 UninstallerSeams seams)
    : impl_(std::make_unique<Impl>()) {
    impl_->parent = parent;
    impl_->onBusyChanged = std::move(onBusyChanged);
    impl_->onFinished = std::move(onFinished);
    impl_->seams = std::move(seams);
}

InstalledAppUninstaller::~InstalledAppUninstaller() {
    if (WatchedChild* process = impl_->currentProcess.data()) {
        // A tool that never started has nothing more to report.
        if (!process->IsRunning()) {
            delete process;
            return;
        }
        // The tool is neither stopped nor awaited: a removal half done is worse than one that
        // finishes unwatched. Only the object is cleaned up once it ends.
        process->SetFinishedHandler([process](int, bool) { process->deleteLater(); });
    }
}

bool InstalledAppUninstaller::CanUninstall(const UninstallRequest& request) {
    switch (request.source) {
        case core::InstalledAppSource::linuxDpkg:
        case core::InstalledAppSource::linuxFlatpak:
        case core::InstalledAppSource::linuxSnap:
        case core::InstalledAppSource::linuxAppImage:
        case core::InstalledAppSource::linuxDesktopEntry:
            return true;
        default:
            return false;
    }
}

bool InstalledAppUninstaller::IsBusy() const { return impl_->busy; }

void InstalledAppUninstaller::Uninstall(std::vector<UninstallRequest> requests) {
    std::erase_if(requests, [](const UninstallRequest& request) { return !CanUninstall(request); });
    if (requests.empty() || impl_->busy) return;
    impl_->Begin(std::move(requests));
}

}  // namespace kavo::host::linux_client
