/*
 * Connects the Processes page and the process inspector to the window through structs of
 * callbacks, so neither has to know the window class. It also decides which processes are hidden
 * and runs process actions. An action travels from the page's queueAction link into a bounded
 * queue, is executed by the worker body, and comes back as one report per batch that ends in a
 * status message and a fresh sample.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/window/task_manager_window.h"

// What the window gives the Processes page beyond a page's context, and the window's names for
// the page's work, kept as one-line forwarders.
namespace kavo::host::linux_client {

// The lambdas capture this and read window state when called, so the links must not be used after
// the window is gone.
ProcessesPageLinks TaskManagerWindow::MakeProcessesPageLinks() {
    ProcessesPageLinks links;
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the page's changes would not reach the window's state.
    links.viewFlags = [this]() -> StoredViewFlags& { return textMapState_; };
    links.refreshFromLatest = [this] {
        // Before the first sample there is nothing to refresh from, so the call does nothing.
        if (currentSnapshot_) RefreshProcessLists(*currentSnapshot_);
    };
    links.showPage = [this](int page) { ShowPage(page); };
    links.clearFilterBox = [this] {
        // An already empty box is left alone.
        if (commandBar_.filterBox && !commandBar_.filterBox->text().isEmpty())
            commandBar_.filterBox->clear();
    };
    links.windowPresent = [this] { return IsWindowPresent(); };
    links.excludedOwnPid = [this] { return ExcludedOwnPid(); };
    links.cpuPercentScale = [this] { return cpuPercentScale_; };
    links.actionsAvailable = [this] { return ProcessActionsAvailable(); };
    links.queueAction = [this](std::vector<core::ActionRequest> requests, const QString& text) {
        QueueProcessAction(std::move(requests), text);
    };
    links.showInspector = [this](const core::ProcessKey& key) {
        // The inspector is looked up at call time, so these links can be made before it exists.
        if (inspector_) inspector_->Show(key);
    };
    links.createSample = [this](const core::ProcessKey& key) {
        if (inspector_) inspector_->RequestSample(key);
    };
    links.highlightChanged = [this] { AnimateRankGlow(); };
    links.exitedOptionChanged = [this] {
        // The local shared pointer keeps the snapshot alive for the whole refresh, even if
        // displayedSnapshot_ is replaced meanwhile.
        if (const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_)
            RefreshPopoutReadouts(*snapshot);
    };
    return links;
}

// Most links are taken from one page context, so the inspector shares the callbacks that pages
// get.
ProcessInspectorLinks TaskManagerWindow::MakeProcessInspectorLinks() {
    ProcessInspectorLinks links;
    const PageContext context = MakePageContext();
    links.dialogParent = context.dialogParent;
    links.settings = context.settings;
    links.changeSettings = context.changeSettings;
    links.latestSample = context.latestSample;
    links.requestSample = context.requestSample;
    links.showStatus = context.showStatus;
    links.ask = context.ask;
    links.shuttingDown = context.shuttingDown;
    links.startWorker = context.startWorker;
    // The services pointer is fetched on each call, whereas the two seams below are copied now, so
    // replacing them in seams_ later does not affect these links.
    links.platformServices = [this] { return platformServices_.get(); };
    links.readStartIdentity = seams_.readProcessStartIdentity;
    links.readSampleFile = seams_.readSampleFile;
    return links;
}

void TaskManagerWindow::RepaintAnimatedProcessCells() {
    if (typedPages_.processes) typedPages_.processes->RepaintAnimatedCells();
}

namespace {

// Asked for every process of every sample, so fetched once per run.
std::int32_t OwnPid() {
    static const auto pid = static_cast<std::int32_t>(QCoreApplication::applicationPid());
    return pid;
}

}  // namespace

// An empty result means no pid is excluded, which is the case when the program may appear in its
// own reports.
std::optional<std::int32_t> TaskManagerWindow::ExcludedOwnPid() const {
    if (liveSettings_.showSelfInReports) return std::nullopt;
    return OwnPid();
}

bool TaskManagerWindow::IsProcessHidden(const core::ProcessSnapshot& process) const {
    // The two rules are independent: the own process is hidden by its setting even when kernel
    // threads are shown, and the other way round.
    if (!liveSettings_.showSelfInReports && static_cast<std::int32_t>(process.key.pid) == OwnPid())
        return true;
    return liveSettings_.hideKernelThreads && process.kernelThread;
}

namespace {

// Queued batches beyond this are refused; the batch being executed does not count.
constexpr std::size_t kProcessActionQueueLimit = 8;

}  // namespace

bool TaskManagerWindow::ProcessActionsAvailable() const {
    return actionExecutor_ && processActionWorker_.thread.joinable();
}

void TaskManagerWindow::QueueProcessAction(std::vector<core::ActionRequest> requests,
                                           const QString& displayText) {
    // An empty batch is dropped without a message, before availability is checked.
    if (requests.empty()) return;
    if (!ProcessActionsAvailable()) {
        ShowStatusMessage(tr("Process actions unavailable"));
        return;
    }
    // The requests are moved into the batch but the text is copied, because it is needed again for
    // the pending message below.
    if (!processActionWorker_.TryPush({std::move(requests), displayText},
                                      kProcessActionQueueLimit)) {
        ShowStatusMessage(tr("Process action queue is busy"));
        return;
    }
    ShowStatusMessage(displayText + QChar(0x2026));
}

// The worker touches no widgets: it posts a report with the reduced result and the batch's text,
// and the status message is shown elsewhere.
void TaskManagerWindow::ProcessActionWorkerBody(std::stop_token stop) {
    while (std::optional<ProcessActionBatch> next = processActionWorker_.WaitAndPop(stop)) {
        ProcessActionBatch& batch = *next;
        core::ActionResult reduced;
        reduced.messageKey = "action.succeeded";
        try {
            for (const auto& request : batch.actions) {
                core::ActionResult result = actionExecutor_->Execute(request);
                // The first failure is the one reported; the rest of the batch still runs.
                if (result.outcome != core::ActionOutcome::success &&
                    reduced.outcome == core::ActionOutcome::success) {
                    // With results success, failure A, failure B, the report carries A, since
                    // reduced no longer holds success when B arrives.
                    reduced = std::move(result);
                }
            }
        } catch (...) {
            // This overwrites a failure recorded earlier in the batch, and the requests after the
            // throwing one are not run.
            reduced = core::ActionResult{core::ActionOutcome::transientFailure, 0,
                                         "action.worker.exception", std::nullopt};
        }
        processActionReports_.Post({std::move(reduced), std::move(batch.displayText)});
    }
}

void TaskManagerWindow::DeliverProcessActionResult(const core::ActionResult& result,
                                                   const QString& displayText) {
    // Once shutdown has begun a late report is dropped, so it neither shows a message nor asks the
    // engine for work.
    if (shutdownStarted_.load()) return;
    if (result.outcome != core::ActionOutcome::success) {
        // One text per outcome, so a language can place the action where its grammar wants it.
        ShowStatusMessage(
            tr("%1 failed: %2").arg(displayText, QString::fromStdString(result.messageKey)));
    } else {
        ShowStatusMessage(tr("%1 succeeded").arg(displayText));
    }
    // The new sample lets the display catch up with the action without waiting for the next
    // regular one.
    if (engine_) engine_->RequestImmediateSample();
}

}  // namespace kavo::host::linux_client
