#include <QDateTime>
#include <QDir>
#include <QMetaObject>
#include <exception>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/process_details/process_sample_report.h"
#include "host/linux_client/window/task_manager_window.h"

// "Create process sample": the GUI thread queues, the sample worker collects and writes, and
// the outcome comes back as a message box.
namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kProcessSampleQueueLimit = 3;
// The report holds another user's command line, status and stacks: only its owner reads it.
constexpr std::uint32_t kProcessSampleFileMode = 0600;

}  // namespace

void TaskManagerWindow::RequestProcessSample(const core::ProcessKey& key) {
    if (!processSampleWorker_.thread.joinable()) {
        ShowStatusMessage(tr("Process actions unavailable"));
        return;
    }
    bool queued = false;
    {
        std::lock_guard lock(processSampleWorker_.mutex);
        if (processSampleWorker_.accepting &&
            processSampleWorker_.queue.size() < kProcessSampleQueueLimit) {
            processSampleWorker_.queue.push_back({key, ProcessDisplayName(key)});
            queued = true;
        }
    }
    if (!queued) {
        ShowStatusMessage(tr("Process action queue is busy"));
        return;
    }
    processSampleWorker_.wake.notify_one();
    ShowStatusMessage(tr("Create process sample") + QChar(0x2026));
}

void TaskManagerWindow::ProcessSampleWorkerBody(std::stop_token stop) {
    const SampleFileReader readFile =
        seams_.readSampleFile ? seams_.readSampleFile : SampleFileReader(ReadProcessSampleFile);
    while (std::optional<ProcessSampleRequest> next = processSampleWorker_.WaitAndPop(stop)) {
        const ProcessSampleRequest& request = *next;
        QString path;
        ProcessSampleReport report;
        bool written = false;
        try {
            // The name carries a random part: a file another user placed under a name known
            // in advance would otherwise block every report of this process.
            const std::string prefix = "TaskManager-" + std::to_string(request.key.pid) + "-" +
                                       std::to_string(request.key.startIdentity) + "-";
            const QString folder = QDir::tempPath();
            path = QDir(folder).filePath(QString::fromStdString(prefix) +
                                         QStringLiteral("XXXXXX-sample.txt"));
            ProcessSampleTarget target;
            target.pid = request.key.pid;
            target.expectedStartIdentity = request.key.startIdentity;
            target.processName = request.name.toStdString();
            target.collectedAt = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
            target.processFolder = "/proc/" + std::to_string(request.key.pid);
            report = BuildProcessSampleReport(target, readFile, ListProcessSampleThreads, stop);
            if (report.status == kProcessSampleComplete) {
                const UserFileOutcome outcome =
                    WriteUniqueFileForInvokingUser(folder.toStdString(), prefix, "-sample.txt",
                                                   report.text, kProcessSampleFileMode);
                written = outcome.ok;
                if (written) path = QString::fromStdString(outcome.path.string());
            }
        } catch (...) {
            report.status = kProcessSampleComplete;
            written = false;
        }
        if (report.status == kProcessSampleCancelled || stop.stop_requested()) continue;
        const bool targetGone = report.status == kProcessSampleTargetGone;
        try {
            QMetaObject::invokeMethod(
                this,
                [this, path, targetGone, written] {
                    DeliverProcessSampleResult(path, targetGone, written);
                },
                Qt::QueuedConnection);
        } catch (...) {
        }
    }
}

void TaskManagerWindow::DeliverProcessSampleResult(const QString& path, bool targetGone,
                                                   bool written) {
    if (shutdownStarted_.load()) return;
    const QString title = tr("Create process sample");
    if (targetGone) {
        Ask(PromptKind::warning, title,
            tr("That process has exited or its process ID was reused."));
    } else if (written) {
        Ask(PromptKind::information, title, tr("The file was written to:\n%1").arg(path));
    } else {
        Ask(PromptKind::warning, title,
            tr("The sample report could not be written to %1.").arg(path));
    }
}

}  // namespace kavo::host::linux_client
