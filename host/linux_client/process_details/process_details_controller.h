#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/page_kit/prompt.h"
#include "host/linux_client/page_kit/request_worker.h"
#include "host/linux_client/page_kit/result_mailbox.h"
#include "host/linux_client/process_details/process_details_dialog.h"
#include "providers/process/process_details.h"

class QWidget;

namespace kavo::providers {
class PlatformServices;
}

namespace kavo::host::linux_client {

struct ProcessInspectorState;

// What a details thread read, for the inspector state and rebuild it was started for.
struct ProcessDetailsResult {
    QPointer<ProcessInspectorDialog> dialog;
    std::weak_ptr<ProcessInspectorState> state;
    std::uint64_t sequence = 0;
    core::ProcessKey key;
    bool alive = false;
    std::shared_ptr<providers::ProcessDetails> details;
};

// What the inspector reaches of the program around it.
struct ProcessInspectorLinks {
    // The parent of the inspector's window.
    QWidget* dialogParent = nullptr;
    // The live settings, read for the stored inspector size; a change also saves them.
    std::function<const core::SettingsRecord&()> settings;
    std::function<void(const std::function<void(core::SettingsRecord&)>&)> changeSettings;
    // The newest sample taken, unscaled.
    std::function<std::shared_ptr<const core::SystemSnapshot>()> latestSample;
    // Asks the sampling engine for a sample now; nothing without an engine.
    std::function<void()> requestSample;
    std::function<void(const QString&)> showStatus;
    PromptSeam ask;
    // True once the program shuts down; late worker reports are then dropped.
    std::function<bool()> shuttingDown;
    // Starts the sample worker; throws when the thread cannot start.
    std::function<std::jthread(std::function<void(std::stop_token)>)> startWorker;
    // What reads a process's details; null while there is none.
    std::function<const providers::PlatformServices*()> platformServices;
    // The start identity in a process's stat file; the real reader when empty.
    std::function<std::optional<std::uint64_t>(std::uint32_t pid)> readStartIdentity;
    // Reads one file for the sample report: its content and whether it was read whole; the
    // real reader when empty.
    std::function<std::pair<std::string, bool>(const std::string& path)> readSampleFile;
};

struct ProcessSampleRequest {
    core::ProcessKey key;
    QString name;  // empty when the snapshot no longer lists the process
};

// The one process inspector window: its figures follow every sample, a details thread reads
// command line, environment and descriptors, and the sample worker writes process sample
// reports. At most one details thread reads at a time; one that a newer request overtook is
// retired and joined once it finished.
class ProcessInspector {
  public:
    explicit ProcessInspector(ProcessInspectorLinks links);
    ~ProcessInspector();
    ProcessInspector(const ProcessInspector&) = delete;
    ProcessInspector& operator=(const ProcessInspector&) = delete;

    // Opens the inspector on `key`, or shows it there; nothing for a process the newest
    // sample does not list.
    void Show(const core::ProcessKey& key);
    // Follows the newest sample: figures, title, and an exit seen by sampling.
    void Refresh();
    // Queues a process sample report; its outcome comes back as a message box.
    void RequestSample(const core::ProcessKey& key);

    const std::shared_ptr<ProcessInspectorState>& State() const { return state_; }
    // Details threads still owned: the current one and a retired one.
    int DetailsWorkerCount() const {
        return (detailsWorker_.joinable() ? 1 : 0) + (hasRetiredDetailsWorker_ ? 1 : 0);
    }

    // The sample worker: started with the platform services, told to stop first at shutdown
    // and joined after the sampling engine.
    void StartWorkers();
    void StopWorkers() { sampleWorker_.Stop(); }
    void JoinWorkers() { sampleWorker_.Join(); }
    int RunningWorkerCount() const { return sampleWorker_.thread.joinable() ? 1 : 0; }
    // Stops and joins the details threads; shutdown's last step.
    void StopDetailsWorkers();

  private:
    std::shared_ptr<ProcessInspectorState> Open();
    QWidget* BuildContent(ProcessInspectorState& state, QWidget* dialog,
                          const std::vector<std::pair<QString, QString>>& pairs,
                          const std::vector<std::pair<QString, QString>>& rows);
    QWidget* BuildButtons(ProcessInspectorState& state, QWidget* dialog);
    void RestoreSize(QWidget* dialog, int maximumHeight);
    void SaveSize();
    bool ShuttingDown() const { return links_.shuttingDown && links_.shuttingDown(); }

    void StartDetailsWorker(const std::shared_ptr<ProcessInspectorState>& state,
                            const core::ProcessKey& key, unsigned long sequence);
    void RetireDetailsWorker();
    void ReapRetiredDetailsWorker();
    void ScheduleDetailsWorkerRetry(const std::shared_ptr<ProcessInspectorState>& state,
                                    unsigned long sequence);
    // A details thread's report: its result, or nothing when the thread finished.
    void ApplyDetailsReport(std::optional<ProcessDetailsResult> report);
    void ApplyDetailsResult(const ProcessDetailsResult& result);

    struct SampleOutcome {
        QString path;
        bool targetGone = false;
        bool written = false;
    };
    void SampleWorkerBody(std::stop_token stop);
    void DeliverSampleOutcome(const SampleOutcome& outcome);

    ProcessInspectorLinks links_;
    // Carries the inspector's connections and clocks, so none outlives it.
    QObject lifetime_;
    std::shared_ptr<ProcessInspectorState> state_;
    // The workers' reports; declared before the threads, which are joined first.
    ResultMailbox<std::optional<ProcessDetailsResult>> detailsReports_;
    ResultMailbox<SampleOutcome> sampleOutcomes_;
    RequestWorker<ProcessSampleRequest> sampleWorker_;
    std::jthread detailsWorker_;
    std::shared_ptr<std::atomic<bool>> detailsWorkerFinished_;
    std::jthread retiredDetailsWorker_;
    std::shared_ptr<std::atomic<bool>> retiredDetailsWorkerFinished_;
    bool hasRetiredDetailsWorker_ = false;
};

}  // namespace kavo::host::linux_client
