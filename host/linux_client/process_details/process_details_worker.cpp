/*
 * Reads a process's details on a background thread, brings them to the inspector's widgets, and
 * updates its figures from the latest sample. StartDetailsWorker runs one read at a time: an
 * unfinished worker moves to a retired slot, and a timer tries again until it has ended. The
 * worker touches no widgets; it posts its result, then an empty report that ApplyDetailsReport
 * takes as the sign to reap. A sequence number ties each result to its request, so a late one is
 * dropped. The worker holds a plain pointer to detailsReports_ and must end before that member
 * goes away.
 */
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <exception>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/process_details/process_details_rows.h"
#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/process_details/process_environment_widget.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/widgets/elided_label.h"
#include "providers/linux_platform_services.h"
#include "providers/process/process_stat.h"

// The inspector's background read of command line, environment and descriptors, and the
// per-sample refresh of its figures.
namespace kavo::host::linux_client {
namespace {

// Pause between two looks at a worker that is still busy, so that waiting for it does not block
// the GUI thread.
constexpr std::chrono::milliseconds kDetailsWorkerRetryDelay{50};

// A failure, thrown or returned, becomes nullopt, which the worker treats as a process that is
// gone. Without a supplied reader, the start time from ReadProcessStat is used, so the key's
// startIdentity must hold that same figure.
std::optional<std::uint64_t> ReadDetailsStartIdentity(
    const std::function<std::optional<std::uint64_t>(std::uint32_t)>& read, std::uint32_t pid) {
    try {
        if (read) return read(pid);
        const auto stat = providers::ReadProcessStat(pid, nullptr);
        if (!stat) return std::nullopt;
        return stat->starttime;
    } catch (...) {
        return std::nullopt;
    }
}

// Compares the key rather than the pid alone, so a new process under a reused pid is not taken for
// the inspected one. A null snapshot lists nothing.
bool InspectorListsLiveProcess(const core::SystemSnapshot* snapshot, const core::ProcessKey& key) {
    if (!snapshot) return false;
    for (const auto& process : snapshot->processes) {
        if (process.key == key) return true;
    }
    return false;
}

bool InspectorListsExitedProcess(const core::SystemSnapshot& snapshot,
                                 const core::ProcessKey& key) {
    for (const auto& process : snapshot.recentlyExited) {
        if (process.key == key) return true;
    }
    return false;
}

}  // namespace

void ProcessInspector::StartDetailsWorker(const std::shared_ptr<ProcessInspectorState>& state,
                                          const core::ProcessKey& key, unsigned long sequence) {
    RetireDetailsWorker();
    // Starting now would put two reads side by side, and assigning over a running jthread would
    // block here until it ended.
    if (detailsWorker_.joinable() || hasRetiredDetailsWorker_) {
        ScheduleDetailsWorkerRetry(state, sequence);
        return;
    }
    // Shared by the inspector and the thread, so the flag stays valid whichever of them lets go
    // first.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    detailsWorkerFinished_ = finished;

    ProcessDetailsResult base;
    base.dialog = state->dialog;
    base.state = state;
    base.sequence = sequence;
    base.key = key;
    const providers::PlatformServices* services = links_.platformServices();
    auto readStart = links_.readStartIdentity;
    auto* reports = &detailsReports_;
    auto body = [services, readStart, reports, base, finished](std::stop_token stop) mutable {
        // Whatever way the body ends, the GUI thread learns that this thread may be joined.
        struct ExitAction {
            ResultMailbox<std::optional<ProcessDetailsResult>>* reports;
            std::shared_ptr<std::atomic<bool>> finished;
            ~ExitAction() {
                // The flag is set before the post, so the GUI thread finds it set when the empty
                // report arrives and can join at once. An exception leaving a destructor would end
                // the program, hence the catch.
                finished->store(true);
                try {
                    reports->Post(std::nullopt);
                } catch (...) {
                }
            }
        } exitAction{reports, finished};

        auto details = std::make_shared<providers::ProcessDetails>();
        // A pid can be reused: if the key says start 900 and the pid now reports 950, nothing is
        // read. If the change comes during the read, the second check fails and the details are
        // thrown away.
        const auto before = ReadDetailsStartIdentity(readStart, base.key.pid);
        bool alive = false;
        if (before && *before == base.key.startIdentity) {
            try {
                *details = services->ReadProcessDetails(base.key);
            } catch (...) {
                *details = providers::ProcessDetails{};
            }
            // Details count only when the same process was there before and after the read.
            const auto after = ReadDetailsStartIdentity(readStart, base.key.pid);
            alive = after && *after == base.key.startIdentity;
        }
        if (!alive) *details = providers::ProcessDetails{};
        // The read itself does not see the stop request; it runs to its end and only its result is
        // dropped. The empty report is still posted by exitAction.
        if (stop.stop_requested()) return;
        base.alive = alive;
        base.details = std::move(details);
        try {
            reports->Post(std::move(base));
        } catch (...) {
        }
    };
    // If no thread can be started, an empty record is applied, which also enables the refresh
    // button again unless the process has exited.
    try {
        detailsWorker_ = std::jthread(std::move(body));
    } catch (const std::exception&) {
        detailsWorkerFinished_.reset();
        state->ApplyProcessDetails(providers::ProcessDetails{});
    }
}

// Clears the way for a new worker without waiting for a running read. A finished worker is joined;
// an unfinished one is told to stop and moved to the retired slot if that is free, otherwise it
// stays where it is.
void ProcessInspector::RetireDetailsWorker() {
    ReapRetiredDetailsWorker();
    if (!detailsWorker_.joinable()) {
        detailsWorkerFinished_.reset();
        return;
    }
    detailsWorker_.request_stop();
    if (detailsWorkerFinished_ && detailsWorkerFinished_->load()) {
        detailsWorker_.join();
        detailsWorkerFinished_.reset();
    } else if (!hasRetiredDetailsWorker_) {
        retiredDetailsWorker_ = std::move(detailsWorker_);
        retiredDetailsWorkerFinished_ = std::move(detailsWorkerFinished_);
        hasRetiredDetailsWorker_ = true;
    }
}

// Joins only after the thread has set its flag, so the wait is limited to the thread's last steps.
// Until then the retired slot stays taken and StartDetailsWorker keeps putting off new reads.
void ProcessInspector::ReapRetiredDetailsWorker() {
    if (!hasRetiredDetailsWorker_ || !retiredDetailsWorkerFinished_ ||
        !retiredDetailsWorkerFinished_->load())
        return;
    if (retiredDetailsWorker_.joinable()) retiredDetailsWorker_.join();
    hasRetiredDetailsWorker_ = false;
    retiredDetailsWorkerFinished_.reset();
    retiredDetailsWorker_ = std::jthread();
}

void ProcessInspector::ScheduleDetailsWorkerRetry(
    const std::shared_ptr<ProcessInspectorState>& state, unsigned long sequence) {
    const std::weak_ptr<ProcessInspectorState> weak = state;
    // Using lifetime_ as context makes Qt drop the callback once that object is destroyed. The
    // weak pointer keeps a waiting retry from holding on to a closed inspector's state.
    QTimer::singleShot(kDetailsWorkerRetryDelay, &lifetime_, [this, weak, sequence] {
        if (ShuttingDown()) return;
        const auto held = weak.lock();
        // A retry counts only for the request that scheduled it; a rebuild, close or exit in the
        // meantime ends the chain here.
        if (!held || held != state_ || !held->dialog || held->sequence != sequence) return;
        ReapRetiredDetailsWorker();
        if (detailsWorker_.joinable()) RetireDetailsWorker();
        if (detailsWorker_.joinable() || hasRetiredDetailsWorker_) {
            ScheduleDetailsWorkerRetry(held, sequence);
            return;
        }
        Show(held->key);
    });
}

void ProcessInspector::ApplyDetailsReport(std::optional<ProcessDetailsResult> report) {
    if (report) {
        // An empty report carries no details, only the news that a worker is ending. During
        // shutdown it is ignored, as StopDetailsWorkers joins both threads.
        ApplyDetailsResult(*report);
    } else if (!ShuttingDown()) {
        ReapRetiredDetailsWorker();
    }
}

void ProcessInspector::ApplyDetailsResult(const ProcessDetailsResult& result) {
    const auto state = result.state.lock();
    if (!state || !state->dialog || !result.dialog || state != state_ ||
        state->sequence != result.sequence)
        return;
    const std::shared_ptr<const core::SystemSnapshot> latest =
        links_.latestSample ? links_.latestSample() : nullptr;
    // The worker's own check is not enough: the process must also be in the newest sample. Without
    // a sample it counts as gone.
    if (result.alive && result.details && InspectorListsLiveProcess(latest.get(), result.key)) {
        state->ApplyProcessDetails(*result.details);
        return;
    }
    state->exited = true;
    state->ShowExitedMessage();
}

// Both workers are asked to stop before either is joined, so they wind down side by side. The
// joins wait for a read in progress.
void ProcessInspector::StopDetailsWorkers() {
    if (detailsWorker_.joinable()) detailsWorker_.request_stop();
    if (retiredDetailsWorker_.joinable()) retiredDetailsWorker_.request_stop();
    if (detailsWorker_.joinable()) detailsWorker_.join();
    if (retiredDetailsWorker_.joinable()) retiredDetailsWorker_.join();
    hasRetiredDetailsWorker_ = false;
}

void ProcessInspector::Refresh() {
    const std::shared_ptr<ProcessInspectorState> state = state_;
    if (!state || !state->dialog) return;
    const std::shared_ptr<const core::SystemSnapshot> latest =
        links_.latestSample ? links_.latestSample() : nullptr;
    if (!state->dialog->isVisible() || !latest) return;
    const auto statusLabel = [&state](const QString& text) {
        if (ElidedLabel* label = state->summaryValueLabels[3]) label->SetFullText(text);
    };

    const core::ProcessSnapshot* process = FindProcess(latest.get(), state->key);
    if (!process) {
        // Raising the sequence makes ApplyDetailsResult drop a result already posted, which the
        // stop request could no longer hold back.
        ++state->sequence;
        RetireDetailsWorker();
        state->exited = true;
        if (state->refreshButton) state->refreshButton->setEnabled(false);
        statusLabel(ProcessStatusWord(0, true));
        return;
    }
    const bool exitedNow = InspectorListsExitedProcess(*latest, state->key);
    // Runs once, at the change from live to exited; state->exited must therefore be updated after
    // this test, not before.
    if (exitedNow && !state->exited) {
        ++state->sequence;
        RetireDetailsWorker();
        state->ShowExitedMessage();
    }
    state->exited = exitedNow;
    if (state->refreshButton) state->refreshButton->setEnabled(!exitedNow);

    state->processName = QString::fromStdString(process->name);
    state->dialog->setWindowTitle(QCoreApplication::translate("QMainWindow", "%1 (%2)")
                                      .arg(state->processName)
                                      .arg(std::uint64_t(state->key.pid)));
    // The order must match summaryValueLabels; statusLabel above relies on the status being at
    // index 3.
    const std::array<QString, 4> summary = {
        FormatPercentReading(process->cpuPercent),
        FormatObservedBytes(process->residentMemoryBytes),
        QString::number(process->threadCount),
        InspectorStatusText(*process, exitedNow),
    };
    for (std::size_t i = 0; i < summary.size(); ++i) {
        if (ElidedLabel* label = state->summaryValueLabels[i]) label->SetFullText(summary[i]);
    }
    const std::vector<InspectorRow> rows = BuildProcessInspectorRows(*process);
    // Values are matched to labels by position, and the smaller count keeps the loop inside both
    // lists.
    const std::size_t count = std::min(rows.size(), state->detailValueLabels.size());
    for (std::size_t i = 0; i < count; ++i)
        state->detailValueLabels[i]->SetFullText(rows[i].second);
}

}  // namespace kavo::host::linux_client
