/*
 * Carries sample requests from the user interface to a worker thread and brings each result back.
 * StartWorkers has to run first, since RequestSample turns requests away while there is no thread.
 * SampleWorkerBody takes one request at a time, builds the report, writes it to the temporary
 * folder and posts an outcome, which DeliverSampleOutcome turns into a status text and a prompt. A
 * cancelled request posts no outcome.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMainWindow>
#include <exception>

#include "host/linux_client/app/user_files.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_sample_report.h"
#include "host/linux_client/processes/process_lookup.h"

// "Create process sample": the GUI thread queues, the sample worker collects and writes, and
// the outcome comes back as a message box.
namespace kavo::host::linux_client {
namespace {

// A request that TryPush refuses under this limit is dropped with a "busy" status, not kept for
// later.
constexpr std::size_t kProcessSampleQueueLimit = 3;
// The report holds another user's command line, status and stacks: only its owner reads it.
constexpr std::uint32_t kProcessSampleFileMode = 0600;

}  // namespace

void ProcessInspector::StartWorkers() {
    // The worker's body captures this, so the inspector must outlive the thread.
    sampleWorker_.StartWith(links_.startWorker,
                            [this](std::stop_token stop) { SampleWorkerBody(std::move(stop)); });
}

void ProcessInspector::RequestSample(const core::ProcessKey& key) {
    const auto status = [this](const QString& text) {
        if (links_.showStatus) links_.showStatus(text);
    };
    if (!sampleWorker_.thread.joinable()) {
        status(QMainWindow::tr("Process actions unavailable"));
        return;
    }
    // The display name is looked up now and travels with the request, so the worker does not need
    // the snapshot.
    const std::shared_ptr<const core::SystemSnapshot> latest =
        links_.latestSample ? links_.latestSample() : nullptr;
    if (!sampleWorker_.TryPush({key, ProcessDisplayName(latest.get(), key)},
                               kProcessSampleQueueLimit)) {
        status(QMainWindow::tr("Process action queue is busy"));
        return;
    }
    status(QMainWindow::tr("Create process sample") + QChar(0x2026));
}

void ProcessInspector::SampleWorkerBody(std::stop_token stop) {
    // A reader supplied through the links replaces the procfs one; the thread lister below is
    // fixed.
    const SampleFileReader readFile =
        links_.readSampleFile ? links_.readSampleFile : SampleFileReader(ReadProcessSampleFile);
    while (std::optional<ProcessSampleRequest> next = sampleWorker_.WaitAndPop(stop)) {
        const ProcessSampleRequest& request = *next;
        QString path;
        ProcessSampleReport report;
        bool written = false;
        // Guards each request separately: an exception leaving the thread function would terminate
        // the program.
        try {
            // The name carries a random part: a file another user placed under a name known
            // in advance would otherwise block every report of this process.
            const std::string prefix = "TaskManager-" + std::to_string(request.key.pid) + "-" +
                                       std::to_string(request.key.startIdentity) + "-";
            const QString folder = QDir::tempPath();
            // This path with the literal "XXXXXX" is only a placeholder for the failure message,
            // such as "TaskManager-42-9001-XXXXXX-sample.txt". After a successful write the real
            // path replaces it.
            path = QDir(folder).filePath(QString::fromStdString(prefix) +
                                         QStringLiteral("XXXXXX-sample.txt"));
            ProcessSampleTarget target;
            target.pid = request.key.pid;
            // Taken from the request's key, so a process that took over the pid while the request
            // waited is recognised as a different one.
            target.expectedStartIdentity = request.key.startIdentity;
            target.processName = request.name.toStdString();
            target.collectedAt = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
            target.processFolder = "/proc/" + std::to_string(request.key.pid);
            report = BuildProcessSampleReport(target, readFile, ListProcessSampleThreads, stop);
            if (report.status == kProcessSampleComplete) {
                const UserFileOutcome outcome =
                    UserFilesInUse().WriteUniqueFile(folder.toStdString(), prefix, "-sample.txt",
                                                     report.text, kProcessSampleFileMode);
                written = outcome.ok;
                if (written) path = QString::fromStdString(outcome.path.string());
            }
        } catch (...) {
            // A fresh report starts as target gone, which would blame the process for an
            // exception. Complete but not written makes the user see a write failure instead.
            report.status = kProcessSampleComplete;
            written = false;
        }
        // After a stop request nothing is posted, even if the file has already been written.
        if (report.status == kProcessSampleCancelled || stop.stop_requested()) continue;
        try {
            // If posting throws, this outcome is lost but the worker goes on to the next request.
            sampleOutcomes_.Post({path, report.status == kProcessSampleTargetGone, written});
        } catch (...) {
        }
    }
}

void ProcessInspector::DeliverSampleOutcome(const SampleOutcome& outcome) {
    // Without a prompt handler the status line is not updated either.
    if (ShuttingDown() || !links_.ask) return;
    const QString title = QMainWindow::tr("Create process sample");
    QString failure;
    // Tested first because a vanished process also leaves written false.
    if (outcome.targetGone)
        failure = QMainWindow::tr("That process has exited or its process ID was reused.");
    else if (!outcome.written)
        failure =
            QMainWindow::tr("The sample report could not be written to %1.").arg(outcome.path);
    // The status line said the sample was under way; it says how it ended, as process actions
    // do, before the box asks for attention.
    if (links_.showStatus) {
        // Passing both arguments in one call fills them in a single pass, so a "%1" inside the
        // failure text, for instance from a path, is not replaced.
        links_.showStatus(failure.isEmpty() ? QMainWindow::tr("%1 succeeded").arg(title)
                                            : QMainWindow::tr("%1 failed: %2").arg(title, failure));
    }
    if (failure.isEmpty()) {
        links_.ask(PromptKind::information, title,
                   QMainWindow::tr("The file was written to:\n%1").arg(outcome.path));
    } else {
        links_.ask(PromptKind::warning, title, failure);
    }
}

}  // namespace kavo::host::linux_client
