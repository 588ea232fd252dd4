#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Obtained from Qt's registry before main runs, so no fixed number can clash.
const QEvent::Type kSnapshotBatchEvent = QEvent::Type(QEvent::registerEventType());

// Enough to ride out a stalled GUI thread for a few samples; older ones are dropped.
constexpr std::size_t kMailboxLimit = 8;

QString PercentText(const core::ObservedValue<double>& value) {
    if (!value.value) return QStringLiteral("—");
    return QString::number(*value.value, 'f', 1) + u'%';
}

QString BytesText(const core::ObservedValue<std::uint64_t>& value) {
    if (!value.value) return QStringLiteral("—");
    return QLocale::c().formattedDataSize(qint64(*value.value), 1,
                                          QLocale::DataSizeTraditionalFormat);
}

}  // namespace

void TaskManagerWindow::EnqueueSnapshot(std::shared_ptr<const core::SystemSnapshot> snapshot) {
    bool post = false;
    {
        std::lock_guard lock(mailboxMutex_);
        mailbox_.push_back(std::move(snapshot));
        while (mailbox_.size() > kMailboxLimit) {
            mailbox_.pop_front();
            ++mailboxDropped_;
        }
        post = !mailboxEventPending_;
        mailboxEventPending_ = true;
    }
    if (post) QCoreApplication::postEvent(this, new QEvent(kSnapshotBatchEvent));
}

void TaskManagerWindow::customEvent(QEvent* event) {
    if (event->type() == kSnapshotBatchEvent) {
        DrainSnapshotMailbox();
        return;
    }
    QMainWindow::customEvent(event);
}

void TaskManagerWindow::DrainSnapshotMailbox() {
    std::deque<std::shared_ptr<const core::SystemSnapshot>> batch;
    {
        std::lock_guard lock(mailboxMutex_);
        batch.swap(mailbox_);
        mailboxEventPending_ = false;
    }
    if (batch.empty() || shutdownStarted_.load()) return;
    currentSnapshot_ = std::move(batch.back());
    displayedSnapshot_ = currentSnapshot_;
    RefreshAllPages(*displayedSnapshot_);
}

void TaskManagerWindow::RefreshAllPages(const core::SystemSnapshot& snapshot) {
    RefreshProcessesPage(snapshot);
    RefreshProcessDetails();
    if (!summaryLine_) return;
    const auto& system = snapshot.system;
    summaryLine_->setText(tr("Processes: %1 · CPU: %2 · Memory: %3 of %4 · Generation: %5")
                              .arg(snapshot.processes.size())
                              .arg(PercentText(system.cpuPercent),
                                   BytesText(system.physicalMemoryInUseBytes),
                                   BytesText(system.physicalMemoryTotalBytes))
                              .arg(snapshot.generation));
}

}  // namespace kavo::host::linux_client
