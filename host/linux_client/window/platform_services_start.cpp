/*
 * Brings up the platform services, then the action executor, the worker threads and last the
 * sampling engine, whose snapshots go to EnqueueSnapshot. Without services nothing further starts.
 * An exception that reaches the outer handler ends the sequence with a status message and leaves
 * what was already built in place.
 */
#include "host/linux_client/process_details/process_inspector.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

void TaskManagerWindow::StartPlatformServices() {
    try {
        platformServices_ = seams_.createPlatformServices
                                ? seams_.createPlatformServices()
                                : providers::CreateLinuxPlatformServices();
        if (!platformServices_) {
            ShowStatusMessage(tr("Linux provider unavailable"));
            return;
        }
        // The executor holds plain pointers to parts of platformServices_, so the services must
        // outlive its use of them.
        actionExecutor_ = std::make_unique<core::ProcessActionExecutor>(
            &platformServices_->ProcessResolver(), &platformServices_->ActionBackend());

        const auto startWorker = [this](auto& worker, auto body) {
            try {
                worker.thread = StartThread(std::move(body));
            } catch (const std::exception&) {
                // A thread that can't start costs only its own worker; the rest of the start-up
                // goes on.
                worker.accepting = false;
            }
        };
        startWorker(processActionWorker_,
                    [this](std::stop_token stop) { ProcessActionWorkerBody(std::move(stop)); });
        // The pages' workers start second, where the service-action worker always started.
        for (const std::unique_ptr<Page>& page : pages_) page->StartWorkers();
        if (inspector_) inspector_->StartWorkers();

        engine_ = std::make_unique<core::SamplingEngine>(
            &platformServices_->SnapshotSource(),
            [this](std::shared_ptr<const core::SystemSnapshot> snapshot) {
                EnqueueSnapshot(std::move(snapshot));
            },
            liveSettings_.updateSpeed);
        engine_->Start();
        // At the paused speed one sample is still requested, once the engine has started.
        if (liveSettings_.updateSpeed == core::UpdateSpeed::paused)
            engine_->RequestImmediateSample();
    } catch (const std::exception& e) {
        ShowStatusMessage(tr("Linux provider failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

}  // namespace kavo::host::linux_client
