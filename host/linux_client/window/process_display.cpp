#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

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

core::ServiceState TaskManagerWindow::DisplayedServiceState(
    const core::ServiceSnapshot& service) const {
    const auto pending = pendingServiceActions_.find(service.unitName);
    if (pending == pendingServiceActions_.end()) return service.state;
    return pending->second.action == 1 ? core::ServiceState::stopping
                                       : core::ServiceState::starting;
}

// Repaints only the cells and rows whose highlight changed, and keeps a clock running while
// any highlight still fades.
void TaskManagerWindow::RepaintAnimatedProcessCells() {
    if (!processView_ || !processModel_ || !processProxyModel_) return;
    const ProcessHighlightChanges changes = processModel_->CollectHighlights();
    QWidget* viewport = processView_->viewport();
    // Finding a row's rectangle walks the view's rows, so past a screenful of changed cells one
    // repaint of the whole viewport is cheaper, and paints no more than is visible anyway.
    constexpr std::size_t kCellsRepaintedOneByOne = 64;
    if (changes.cpu.size() + changes.memory.size() + changes.exited.size() >
        kCellsRepaintedOneByOne) {
        viewport->update();
    } else {
        const auto repaintCells = [&](const std::vector<core::ProcessKey>& keys, int column) {
            for (const core::ProcessKey& key : keys) {
                QModelIndex index = processProxyModel_->IndexOfProcess(key);
                if (!index.isValid()) continue;
                if (index.column() != column) index = index.siblingAtColumn(column);
                viewport->update(processView_->visualRect(index));
            }
        };
        repaintCells(changes.cpu, kCpuColumn);
        repaintCells(changes.memory, kMemoryColumn);
        for (const core::ProcessKey& key : changes.exited) {
            const QModelIndex index = processProxyModel_->IndexOfProcess(key);
            if (!index.isValid()) continue;
            const QRect cell = processView_->visualRect(index);
            if (cell.isValid())
                viewport->update(QRect(0, cell.top(), viewport->width(), cell.height()));
        }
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
