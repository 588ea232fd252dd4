/*
 * Carries process actions from the window to a worker and their results back to the status line.
 * QueueProcessAction puts a batch on a bounded queue, ProcessActionWorkerBody runs its requests
 * through actionExecutor_ and posts one reduced result, and DeliverProcessActionResult reports
 * that result and asks for a new sample.
 */
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Queued batches beyond this are refused; the batch being executed does not count.
constexpr std::size_t kProcessActionQueueLimit = 8;

}  // namespace

bool TaskManagerWindow::ProcessActionsAvailable() const {
    // Both an executor and a started, not yet joined thread are needed, otherwise a queued batch
    // would have nothing to run it.
    return actionExecutor_ && processActionWorker_.thread.joinable();
}

void TaskManagerWindow::QueueProcessAction(std::vector<core::ActionRequest> requests,
                                           const QString& displayText) {
    if (requests.empty()) return;
    if (!ProcessActionsAvailable()) {
        ShowStatusMessage(tr("Process actions unavailable"));
        return;
    }
    if (!processActionWorker_.TryPush({std::move(requests), displayText},
                                      kProcessActionQueueLimit)) {
        ShowStatusMessage(tr("Process action queue is busy"));
        return;
    }
    ShowStatusMessage(displayText + QChar(0x2026));
}

void TaskManagerWindow::ProcessActionWorkerBody(std::stop_token stop) {
    // The loop ends when WaitAndPop returns no batch.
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
                    reduced = std::move(result);
                }
            }
        } catch (...) {
            // An exception abandons the rest of its batch and replaces an earlier failure, but
            // catching it keeps the thread alive and the batch still gets its report.
            reduced = core::ActionResult{core::ActionOutcome::transientFailure, 0,
                                         "action.worker.exception", std::nullopt};
        }
        processActionReports_.Post({std::move(reduced), std::move(batch.displayText)});
    }
}

void TaskManagerWindow::DeliverProcessActionResult(const core::ActionResult& result,
                                                   const QString& displayText) {
    if (shutdownStarted_.load()) return;
    if (result.outcome != core::ActionOutcome::success) {
        ShowStatusMessage(displayText + tr(" failed: ") + QString::fromStdString(result.messageKey));
    } else {
        ShowStatusMessage(displayText + tr(" succeeded"));
    }
    // Requested after a failure too, because other requests of the batch may have taken effect.
    if (engine_) engine_->RequestImmediateSample();
}

}  // namespace kavo::host::linux_client
