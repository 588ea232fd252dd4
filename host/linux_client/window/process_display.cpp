#include <QCoreApplication>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Asked for every process of every sample, so fetched once per run.
std::int32_t OwnPid() {
    static const auto pid = static_cast<std::int32_t>(QCoreApplication::applicationPid());
    return pid;
}

}  // namespace

std::optional<std::int32_t> TaskManagerWindow::ExcludedOwnPid() const {
    if (liveSettings_.showSelfInReports) return std::nullopt;
    return OwnPid();
}

bool TaskManagerWindow::IsProcessHidden(const core::ProcessSnapshot& process) const {
    if (!liveSettings_.showSelfInReports && static_cast<std::int32_t>(process.key.pid) == OwnPid())
        return true;
    return liveSettings_.hideKernelThreads && process.kernelThread;
}

// Repaints only the cells and rows whose highlight changed, and keeps a clock running while
// any highlight still fades.
void TaskManagerWindow::RepaintAnimatedProcessCells() {
    if (!processView_ || !processModel_ || !processProxyModel_) return;
    const ProcessHighlightChanges changes = processModel_->CollectHighlights();
    QWidget* viewport = processView_->viewport();
    // One region of the changed cells per frame. Finding a process's row walks the view's rows,
    // so the rows on screen are walked once instead and looked up among the changes.
    const auto keysOf = [](const std::vector<core::ProcessKey>& keys) {
        return std::unordered_set<core::ProcessKey, ProcessKeyHash>(keys.begin(), keys.end());
    };
    const auto cpu = keysOf(changes.cpu), memory = keysOf(changes.memory),
               rows = keysOf(changes.exited);
    if (!cpu.empty() || !memory.empty() || !rows.empty()) {
        QRegion changed;
        const int bottom = viewport->height();
        for (QModelIndex row = processView_->indexAt(QPoint(0, 0)); row.isValid();
             row = processView_->indexBelow(row)) {
            const QRect cell = processView_->visualRect(row);
            if (!cell.isValid() || cell.top() >= bottom) break;
            const std::optional<core::ProcessKey> key = processProxyModel_->ProcessKeyAt(row);
            if (!key) continue;
            if (rows.contains(*key)) {
                changed += QRect(0, cell.top(), viewport->width(), cell.height());
                continue;
            }
            if (cpu.contains(*key))
                changed += processView_->visualRect(row.siblingAtColumn(kCpuColumn));
            if (memory.contains(*key))
                changed += processView_->visualRect(row.siblingAtColumn(kMemoryColumn));
        }
        if (!changed.isEmpty()) viewport->update(changed);
    }

    const std::uint32_t rate = liveSettings_.visualFrameRate;
    if (rate != 0 && IsWindowPresent() &&
        (processModel_->HasHighlights() || processModel_->HasRecentChanges())) {
        if (!processHighlightTimer_) {
            processHighlightTimer_ = new QTimer(this);
            processHighlightTimer_->setInterval(
                std::max(33, static_cast<int>(std::ceil(1000.0 / rate))));
            QObject::connect(processHighlightTimer_, &QTimer::timeout, this,
                             [this] { RepaintAnimatedProcessCells(); });
        }
        if (!processHighlightTimer_->isActive()) processHighlightTimer_->start();
    } else if (processHighlightTimer_ && processHighlightTimer_->isActive()) {
        processHighlightTimer_->stop();
    }
}

}  // namespace kavo::host::linux_client
