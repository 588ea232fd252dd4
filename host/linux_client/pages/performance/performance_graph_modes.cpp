/*
 * Decides how processor and GPU load is split into graphs, and keeps the tile grids, titles and
 * mode buttons in step with that choice. Each mode is a plain number that the picker menus change
 * and the other code here reads. For the selected device, ShowGraphArea asks FitGridFor for a grid
 * with the right number of tiles and shows it, or the plain graph when it gets null. FitGridFor
 * may also correct the CPU mode, so button texts and titles that are to match the graph have to be
 * read after it.
 */
#include "host/linux_client/pages/performance/performance_graph_modes.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <functional>
#include <utility>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/history_graph.h"

namespace kavo::host::linux_client {

namespace {

// Gives a grid `count` blank tiles; an unchanged count only repaints.
bool ResizePerformanceGrid(CpuCoreGridWidget* grid, int count) {
    // Returns true only when the tiles were rebuilt, which tells the callers to redo the layout
    // and any name that holds the count. A grid that does not exist yet counts as unchanged.
    if (!grid) return false;
    if (grid->count() == count) {
        // The items hold no data of their own, so a new sample changes nothing the view could
        // notice. The explicit repaint of the viewport is what brings the new curves to the
        // screen.
        grid->viewport()->update();
        return false;
    }
    grid->clear();
    for (int i = 0; i < count; ++i) {
        // Constructing the item with the grid as parent also appends it, and the grid then owns it
        // until clear() deletes it.
        auto* item = new QListWidgetItem(grid);
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    }
    return true;
}

// A link button whose menu offers `count` modes, ticking the current one each time it opens.
QPushButton* BuildModePicker(QWidget* content, QObject& lifetime, const QString& text,
                             const QString& toolTip, int count, QString (*modeText)(int),
                             std::function<int()> current, std::function<void(int)> choose) {
    auto* button = new QPushButton(text, content);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(QStringLiteral("LinkButton"));
    button->setToolTip(toolTip);
    auto* menu = new QMenu(button);
    for (int mode = 0; mode < count; ++mode) {
        QAction* action = menu->addAction(modeText(mode));
        action->setCheckable(true);
        // The mode travels with the action, so the handlers below depend neither on the translated
        // text nor on the position in the menu.
        action->setData(mode);
    }
    // Both connections use lifetime as their context object, so they end when it is destroyed and
    // the stored callbacks are not run after that.
    QObject::connect(menu, &QMenu::aboutToShow, &lifetime, [menu, current = std::move(current)] {
        const int shown = current();
        // Every tick is set again on opening because a click toggles a checkable action by itself.
        // Choosing the mode already in use clears its tick, and the next opening restores it.
        for (QAction* action : menu->actions()) action->setChecked(action->data().toInt() == shown);
    });
    QObject::connect(
        menu, &QMenu::triggered, &lifetime,
        [choose = std::move(choose)](QAction* action) { choose(action->data().toInt()); });
    // setMenu does not take ownership; the menu is freed with the button because it was created as
    // its child.
    button->setMenu(menu);
    return button;
}

}  // namespace

// These words and ParseCpuGraphMode have to stay in step: 2 becomes "efficiency" and is read back
// as 2. Any other number gives "logical", just as any unknown word is read as 1, so both
// directions share one default.
const char* CpuGraphModeName(int mode) {
    if (mode == 0) return "overall";
    if (mode == 2) return "efficiency";
    return "logical";
}

int ParseCpuGraphMode(std::string_view word) {
    if (word == "overall") return 0;
    if (word == "efficiency") return 2;
    return 1;
}

const char* GpuGraphModeName(int mode) { return mode == 1 ? "engines" : "overall"; }

// An empty or unknown word means the overall graph, mode 0.
int ParseGpuGraphMode(std::string_view word) { return word == "engines" ? 1 : 0; }

QString CpuGraphModeText(int mode) {
    if (mode == 0) return QMainWindow::tr("All CPUs Combined");
    if (mode == 2) return QMainWindow::tr("Efficiency vs Performance");
    return QMainWindow::tr("CPUs Expanded");
}

QString GpuGraphModeText(int mode) {
    return mode == 1 ? QMainWindow::tr("Engines") : QMainWindow::tr("Overall");
}

QString PerformanceGraphTitle(int cpuGraphMode, int gpuGraphMode,
                              const core::DeviceSnapshot& device) {
    switch (device.key.kind) {
        case core::DeviceKind::cpu:
            if (cpuGraphMode == 0) return QMainWindow::tr("% Utilization");
            if (cpuGraphMode == 2) return QMainWindow::tr("% Utilization by processor class");
            return QMainWindow::tr("% Utilization by logical processor");
        case core::DeviceKind::memory:
            return QMainWindow::tr("Memory pressure");
        case core::DeviceKind::disk:
            return QMainWindow::tr("% Active time");
        case core::DeviceKind::network:
            return QMainWindow::tr("Throughput");
        case core::DeviceKind::gpu:
            // A GPU that lists no engines keeps the plain title even in mode 1, in line with
            // FitGridFor, which offers no engine grid for it.
            return !device.engines.empty() && gpuGraphMode == 1
                       ? QMainWindow::tr("% Utilization by engine")
                       : QMainWindow::tr("% Utilization");
        case core::DeviceKind::energy:
            return QMainWindow::tr("Power consumption");
        case core::DeviceKind::thermals:
            return QMainWindow::tr("Temperature");
        default:
            return QMainWindow::tr("Utilization");
    }
}

// The starting modes are taken as given. A CPU mode of 2 on a machine without both processor
// classes is corrected only when FitGridFor first runs for the CPU.
PerformanceProcessorGraphs::PerformanceProcessorGraphs(
    const PageContext& context, const DeviceViews& views, QObject& lifetime, int cpuGraphMode,
    int gpuGraphMode, std::function<const core::DeviceSnapshot*()> selectedDevice,
    std::function<void(bool gpu)> modeChanged)
    : context_(context),
      views_(views),
      lifetime_(lifetime),
      selectedDevice_(std::move(selectedDevice)),
      modeChanged_(std::move(modeChanged)),
      cpuGraphMode_(cpuGraphMode),
      gpuGraphMode_(gpuGraphMode) {}

// Hybrid means at least one processor of each class. Sixteen performance processors alone give
// false, and a processor of any other class counts for neither side. Without a displayed sample
// the answer is false as well.
bool PerformanceProcessorGraphs::HasHybridCpu() const {
    const std::shared_ptr<const core::SystemSnapshot> displayed = context_.displayedSample();
    if (!displayed) return false;
    bool performance = false;
    bool efficiency = false;
    for (const auto& processor : displayed->system.logicalProcessors) {
        performance |= processor.processorClass == core::LogicalProcessorClass::performance;
        efficiency |= processor.processorClass == core::LogicalProcessorClass::efficiency;
    }
    return performance && efficiency;
}

void PerformancePage::ShowGraphArea(const core::DeviceSnapshot& device) {
    if (!performance_graph_stack_) return;
    QWidget* grid = graphs_.FitGridFor(device);
    // A null grid is the normal answer for devices drawn as one graph, not an error.
    performance_graph_stack_->setCurrentWidget(grid ? grid : performance_graph_);
}

// Returns the grid to show, already sized for the device, or null for the single graph. It is more
// than a query: it may rebuild tiles and change cpuGraphMode_.
QWidget* PerformanceProcessorGraphs::FitGridFor(const core::DeviceSnapshot& device) {
    if (device.key.kind == core::DeviceKind::cpu) {
        const std::shared_ptr<const core::SystemSnapshot> displayed = context_.displayedSample();
        const std::size_t processors = displayed ? displayed->system.logicalProcessors.size() : 0;
        // Only the window's mode falls back; the stored word stays for a hybrid machine.
        if (cpuGraphMode_ == 2 && !HasHybridCpu()) cpuGraphMode_ = processors > 0 ? 1 : 0;
        // The mode is tested after the fallback above. Mode 2 with 8 processors of one class has
        // become 1 and gets 8 tiles; with no processors known it has become 0 and ends here.
        if (cpuGraphMode_ == 0 || processors == 0) return nullptr;
        SetProcessorGraphCount(cpuGraphMode_ == 2 ? 2 : int(processors));
        return cpu_core_grid_;
    }
    if (device.key.kind == core::DeviceKind::gpu && !device.engines.empty() && gpuGraphMode_ == 1) {
        SetEngineGraphCount(int(device.engines.size()));
        return gpu_engine_grid_;
    }
    return nullptr;
}

// The accessible name contains the count, so it is renewed only when the tiles were rebuilt. An
// unchanged count costs just a repaint.
void PerformanceProcessorGraphs::SetProcessorGraphCount(int count) {
    if (!ResizePerformanceGrid(cpu_core_grid_, count)) return;
    cpu_core_grid_->setAccessibleName(
        QMainWindow::tr("%1 processor utilization history graphs").arg(count));
    cpu_core_grid_->UpdateCellLayout();
}

void PerformancePage::FitProcessorGraphs(const core::SystemSnapshot& snapshot) {
    graphs_.FitProcessorGraphs(snapshot);
}

// Unlike FitGridFor, this does not correct the mode or choose what is shown. In mode 0 it still
// keeps one tile per processor in the grid, although the combined graph is the one for that mode.
void PerformanceProcessorGraphs::FitProcessorGraphs(const core::SystemSnapshot& snapshot) {
    // The overlay never changes how many processors there are.
    SetProcessorGraphCount(cpuGraphMode_ == 2 ? 2 : int(snapshot.system.logicalProcessors.size()));
}

void PerformanceProcessorGraphs::SetEngineGraphCount(int count) {
    if (!ResizePerformanceGrid(gpu_engine_grid_, count)) return;
    gpu_engine_grid_->UpdateCellLayout();
}

// A device shows at most one of the two buttons. A GPU without engines shows neither, because
// there is nothing to choose between.
void PerformanceProcessorGraphs::UpdateGraphModeButtons(const core::DeviceSnapshot& device) {
    const bool cpu = device.key.kind == core::DeviceKind::cpu;
    const bool gpu = device.key.kind == core::DeviceKind::gpu && !device.engines.empty();
    if (cpu_graph_mode_button_) {
        cpu_graph_mode_button_->setVisible(cpu);
        if (cpu) cpu_graph_mode_button_->setText(CpuGraphModeText(cpuGraphMode_));
    }
    if (cpu && efficiency_mode_action_) efficiency_mode_action_->setEnabled(HasHybridCpu());
    if (gpu_graph_mode_button_) {
        gpu_graph_mode_button_->setVisible(gpu);
        if (gpu) gpu_graph_mode_button_->setText(GpuGraphModeText(gpuGraphMode_));
    }
}

// The buttons stay null until the pickers are built, hence the checks.
void PerformanceProcessorGraphs::HideModeButtons() {
    if (cpu_graph_mode_button_) cpu_graph_mode_button_->hide();
    if (gpu_graph_mode_button_) gpu_graph_mode_button_->hide();
}

QPushButton* PerformanceProcessorGraphs::BuildCpuGraphModePicker(QWidget* content) {
    cpu_graph_mode_button_ = BuildModePicker(
        content, lifetime_, CpuGraphModeText(1),
        QMainWindow::tr("Choose how CPU utilization is grouped"), 3, CpuGraphModeText,
        [this] { return cpuGraphMode_; }, [this](int mode) { SetCpuGraphMode(mode); });
    QMenu* menu = cpu_graph_mode_button_->menu();
    // BuildModePicker adds its actions in mode order, so position 2 is mode 2. Reordering the
    // modes without changing this index would enable and disable the wrong entry.
    efficiency_mode_action_ = menu->actions().at(2);
    // The entry is checked again on each opening, because the displayed sample may have changed
    // since the buttons were last updated.
    QObject::connect(menu, &QMenu::aboutToShow, &lifetime_,
                     [this] { efficiency_mode_action_->setEnabled(HasHybridCpu()); });
    return cpu_graph_mode_button_;
}

QPushButton* PerformanceProcessorGraphs::BuildGpuGraphModePicker(QWidget* content) {
    gpu_graph_mode_button_ = BuildModePicker(
        content, lifetime_, GpuGraphModeText(0),
        QMainWindow::tr("Choose how GPU utilization is grouped"), 2, GpuGraphModeText,
        [this] { return gpuGraphMode_; }, [this](int mode) { SetGpuGraphMode(mode); });
    gpu_graph_mode_button_->setAccessibleName(QMainWindow::tr("GPU graph mode"));
    // Hidden until UpdateGraphModeButtons meets a GPU with engines.
    gpu_graph_mode_button_->hide();
    return gpu_graph_mode_button_;
}

}  // namespace kavo::host::linux_client
