/*
 * Carries out the menu's affinity choice for one process and reports the result in the page's
 * status line. The process is identified by pid and start time together, confirmed first and then
 * again through a callback that ApplyProcessAffinity calls between its steps. The outcome it
 * returns selects the message, and a new sample is requested if any thread changed.
 */
#include <unistd.h>

#include <QMainWindow>
#include <cerrno>
#include <csignal>

#include "host/linux_client/pages/processes/process_affinity.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "providers/process/linux_process_actions.h"
#include "providers/process/process_stat.h"

namespace kavo::host::linux_client {

void ProcessMenu::SetAffinity(const core::ProcessKey& key, std::optional<std::int32_t> processor) {
    const QString exited = QMainWindow::tr("Set affinity failed: the process has exited");
    const pid_t pid = providers::SingleProcessId(key.pid);
    std::int32_t error = 0;
    const auto stat = pid ? providers::ReadProcessStat(key.pid, &error) : std::nullopt;
    // A pid that now has another start time belongs to a different process, so the chosen one
    // counts as exited.
    if (!stat || stat->starttime != key.startIdentity) {
        page_.ShowStatus(exited);
        return;
    }
    // A pidfd pins the process: while it reports the process alive, the pid cannot have been
    // handed to another one. Without pidfd the start time is read again instead.
    const auto calls = providers::SystemProcessSignalCalls();
    int pidfd = calls.pidfdOpen(pid);
    if (pidfd >= 0) {
        // The pid could have been reused between the first read and the open. A matching start
        // time now shows that the pidfd refers to the chosen process.
        const auto again = providers::ReadProcessStat(key.pid, &error);
        if (!again || again->starttime != key.startIdentity) {
            calls.close(pidfd);
            page_.ShowStatus(exited);
            return;
        }
    }
    const auto sameProcess = [&]() -> bool {
        // Signal 0 delivers nothing and only tests for existence; EPERM still means the process is
        // there.
        if (pidfd >= 0) return calls.pidfdSendSignal(pidfd, 0) == 0 || errno == EPERM;
        std::int32_t readError = 0;
        const auto now = providers::ReadProcessStat(key.pid, &readError);
        return now && now->starttime == key.startIdentity;
    };
    const AffinityReport report =
        ApplyProcessAffinity(pid, ConfiguredProcessorCount(), processor, sameProcess);
    // Closed only now, because sameProcess uses the descriptor throughout the call above.
    if (pidfd >= 0) calls.close(pidfd);

    switch (report.outcome) {
        case AffinityOutcome::succeeded:
            page_.ShowStatus(QMainWindow::tr("Set affinity succeeded"));
            break;
        case AffinityOutcome::partial:
            page_.ShowStatus(QMainWindow::tr("Set affinity applied to %1 of %2 threads")
                                 .arg(report.applied)
                                 .arg(report.attempted));
            break;
        case AffinityOutcome::denied:
            page_.ShowStatus(QMainWindow::tr("Set affinity failed: access denied"));
            break;
        case AffinityOutcome::failed:
            page_.ShowStatus(QMainWindow::tr("Set affinity failed"));
            break;
        case AffinityOutcome::exited:
            page_.ShowStatus(exited);
            break;
        case AffinityOutcome::lastProcessor:
            page_.ShowStatus(QMainWindow::tr("At least one processor must remain selected"));
            break;
    }
    // Goes by the count, not the outcome, so a partial change or an exit midway also refreshes the
    // table.
    if (report.applied > 0 && page_.context_.requestSample) page_.context_.requestSample();
}

}  // namespace kavo::host::linux_client
