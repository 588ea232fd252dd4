// The Performance detail area follows the selected device: header, meter, graphs and rows on
// every sample, and the operations that change what it shows (graph modes, kernel times,
// reordering, the graph menu and its Copy).
#include "host/linux_client/pages/performance/performance_detail_selection.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStringList>

#include "core/model/enumeration_words.h"
#include "host/linux_client/format/number_text.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_detail_rows.h"
#include "host/linux_client/pages/performance/performance_graph_modes.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_utilities.h"

namespace kavo::host::linux_client {

using core::DeviceKind;

namespace {

QString SelectionTr(const char* text) { return QCoreApplication::translate("QMainWindow", text); }

}  // namespace

QColor PerformanceDeviceColor(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::memory:
            return QColor(0xBE, 0x69, 0xFF);
        case DeviceKind::disk:
            return QColor(0x36, 0xD3, 0x66);
        case DeviceKind::network:
        case DeviceKind::gpu:
            return QColor(0x39, 0xB1, 0xFF);
        case DeviceKind::npu:
        case DeviceKind::thermals:
            return QColor(0xFF, 0x9D, 0x40);
        case DeviceKind::energy:
            return QColor(0xFF, 0xD6, 0x0A);
        default:
            return QColor(0x31, 0xD1, 0xFF);
    }
}

void ConfigurePerformanceGraphAccessibility(GraphWidget& graph,
                                            const core::DeviceSnapshot& device) {
    const char* name = QT_TRANSLATE_NOOP("QMainWindow", "Utilization history");
    switch (device.key.kind) {
        case DeviceKind::cpu:
            name = QT_TRANSLATE_NOOP("QMainWindow", "Overall CPU utilization history");
            break;
        case DeviceKind::memory:
            name = QT_TRANSLATE_NOOP("QMainWindow", "Memory utilization history");
            break;
        case DeviceKind::disk:
            name = QT_TRANSLATE_NOOP("QMainWindow", "Disk active time history");
            break;
        case DeviceKind::network:
            name = QT_TRANSLATE_NOOP("QMainWindow", "Total network throughput history");
            break;
        case DeviceKind::gpu:
            name = QT_TRANSLATE_NOOP("QMainWindow", "GPU utilization history");
            break;
        case DeviceKind::energy:
            name = QT_TRANSLATE_NOOP("QMainWindow", "Power consumption");
            break;
        case DeviceKind::thermals:
            name = QT_TRANSLATE_NOOP("QMainWindow", "CPU and SoC hotspot temperature history");
            break;
        default:
            break;
    }
    graph.setAccessibleName(SelectionTr(name));
    graph.SetSeriesAccessibleText(0, SelectionTr("CPU"), PerformanceGraphValueFormatter(device));
    if (device.key.kind == DeviceKind::cpu) {
        graph.SetSeriesAccessibleText(2, SelectionTr("Kernel"), [](double percent) {
            return NumberWithSuffix(percent, 1, "%");
        });
    } else {
        graph.SetSeriesAccessibleText(2, QString(), {});
    }
}

QString PerformanceMeterAccessibleName(const core::DeviceSnapshot& device) {
    switch (device.key.kind) {
        case DeviceKind::cpu:
            return SelectionTr("Instantaneous CPU utilization");
        case DeviceKind::memory:
            return SelectionTr("Instantaneous memory utilization");
        case DeviceKind::disk:
            return SelectionTr("Instantaneous disk activity");
        case DeviceKind::network:
            return SelectionTr("Instantaneous network activity relative to recent peak");
        case DeviceKind::gpu:
            return SelectionTr("GPU utilization");
        case DeviceKind::energy:
            return SelectionTr("Instantaneous system power relative to recent peak");
        case DeviceKind::thermals:
            return SelectionTr("CPU and SoC hotspot temperature");
        default:
            return QString::fromStdString(device.name);
    }
}

void TaskManagerWindow::RefreshPerformanceSelection() {
    if (!displayedSnapshot_ || !performance_graph_ || !performance_meter_) return;
    const core::DeviceSnapshot* selected = SelectedPerformanceDevice();
    if (!selected) return;
    const core::DeviceSnapshot& device = *selected;
    const DeviceKind kind = device.key.kind;
    const PerformanceDetailSource source{displayedSnapshot_.get(), cpuPercentScale_};

    ShowPerformanceGraphArea(device);
    FeedMainGraph(device);
    if (performance_title_label_)
        SetPlainText(performance_title_label_, QString::fromStdString(device.name));
    if (performance_subtitle_label_)
        SetPlainText(performance_subtitle_label_, PerformanceHeaderSubtitle(source, device));
    performance_meter_->SetContentKey(QString::number(int(kind)) + QLatin1Char(':') +
                                      QString::fromStdString(device.key.id));
    const QColor color = PerformanceDeviceColor(kind);
    performance_graph_->SetColor(color);
    ConfigurePerformanceGraphAccessibility(*performance_graph_, device);
    const QString meterName = PerformanceMeterAccessibleName(device);
    if (performance_meter_->accessibleName() != meterName)
        performance_meter_->setAccessibleName(meterName);
    if (gpu_memory_graph_) gpu_memory_graph_->SetColor(QColor(0x39, 0xB1, 0xFF));
    performance_meter_->SetColor(color);
    ApplyColorKeyedGraphs();
    ApplyDisplaySaturation();
    performance_meter_->SetColorKeyed(kind == DeviceKind::cpu);
    UpdateGraphModeButtons(device);
    RefreshGpuMemoryPanel(device);
    RefreshDiskIoPanel(device);
    if (performance_graph_title_label_) {
        SetPlainText(
            performance_graph_title_label_,
            PerformanceGraphTitle(textMapState_.cpuGraphMode, textMapState_.gpuGraphMode, device));
    }
    RefreshPerformanceReadout(device);
    if (performance_metrics_panel_) {
        const PerformanceDetailRows rows = BuildPerformanceDetailRows(source, device);
        performance_metrics_panel_->SetRows(rows.primary, rows.secondary);
    }
}

void TaskManagerWindow::SetCpuGraphMode(int mode) {
    if (mode == 2 && !HasHybridCpu()) return;
    textMapState_.cpuGraphMode = mode;
    liveSettings_.extraStrings["cpuGraphMode"] = CpuGraphModeName(mode);
    RequestSettingsSave();
    main_graph_device_.reset();
    RefreshPerformanceSelection();
}

void TaskManagerWindow::SetGpuGraphMode(int mode) {
    if (mode == 1) {
        const int row = performance_device_list_ ? performance_device_list_->currentRow() : -1;
        if (row < 0 || std::size_t(row) >= devices_.size() ||
            devices_[std::size_t(row)].engines.empty())
            return;
    }
    textMapState_.gpuGraphMode = mode;
    liveSettings_.extraStrings["gpuGraphMode"] = GpuGraphModeName(mode);
    RequestSettingsSave();
    main_graph_device_.reset();
    gpu_memory_graph_device_.reset();
    RefreshPerformanceSelection();
}

void TaskManagerWindow::SetShowKernelTimes(bool shown) {
    show_kernel_times_ = shown;
    main_graph_device_.reset();
    RefreshPerformanceSelection();
}

void TaskManagerWindow::MovePerformanceDevices(int first, int last, int destination) {
    if (!displayedSnapshot_ || first < 0 || destination < 0 || last < first) return;
    const std::vector<std::string> keys = DeviceOrderKeys(devices_.data(), devices_.size());
    std::vector<std::string> order = MoveStringBlock(keys.data(), keys.size(), std::size_t(first),
                                                     std::size_t(last), std::size_t(destination));
    // A block dropped back where it was changes nothing worth storing.
    if (order == keys || order == liveSettings_.performanceDeviceOrder) return;
    liveSettings_.performanceDeviceOrder = std::move(order);
    RequestSettingsSave();
    // The snapshot is shared: the rebuild below must not free it under our feet.
    const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
    RebuildDeviceList(*snapshot);
    RefreshPerformanceDeviceList(lastSampledAt_, *snapshot);
    RefreshPerformanceSelection();
}

void TaskManagerWindow::ShowPerformanceGraphMenu(const QPoint& globalPosition) {
    if (!displayedSnapshot_) return;
    const core::DeviceSnapshot* selected = SelectedPerformanceDevice();
    if (!selected) return;
    const DeviceKind kind = selected->key.kind;
    const bool gpuWithEngines = kind == DeviceKind::gpu && !selected->engines.empty();

    QMenu menu(this);
    if (kind == DeviceKind::cpu || gpuWithEngines) {
        QMenu* change = menu.addMenu(tr("Change graph to"));
        auto* group = new QActionGroup(change);
        group->setExclusive(true);
        const int current =
            kind == DeviceKind::cpu ? textMapState_.cpuGraphMode : textMapState_.gpuGraphMode;
        const auto addMode = [&](const QString& text, int mode) {
            QAction* action = change->addAction(text);
            action->setCheckable(true);
            action->setChecked(current == mode);
            group->addAction(action);
            QObject::connect(action, &QAction::triggered, this, [this, kind, mode] {
                if (kind == DeviceKind::cpu)
                    SetCpuGraphMode(mode);
                else
                    SetGpuGraphMode(mode);
            });
            return action;
        };
        addMode(tr("Overall utilization"), 0);
        if (kind == DeviceKind::cpu) {
            addMode(tr("Logical processors"), 1)
                ->setEnabled(!displayedSnapshot_->system.logicalProcessors.empty());
            QAction* kernel = menu.addAction(tr("Show kernel times"));
            kernel->setCheckable(true);
            kernel->setChecked(show_kernel_times_);
            QObject::connect(kernel, &QAction::triggered, this,
                             [this](bool checked) { SetShowKernelTimes(checked); });
        } else {
            addMode(tr("Individual engines"), 1);
        }
        menu.addSeparator();
    }
    QAction* copy = menu.addAction(tr("Copy"));
    QObject::connect(copy, &QAction::triggered, this, [this] { CopyPerformanceSummary(); });
    if (seams_.execMenu)
        seams_.execMenu(menu, globalPosition);
    else
        menu.exec(globalPosition);
}

void TaskManagerWindow::CopyPerformanceSummary() {
    if (!displayedSnapshot_) return;
    const core::DeviceSnapshot* selected = SelectedPerformanceDevice();
    if (!selected) return;
    QStringList lines;
    lines.push_back(QString::fromStdString(selected->name));
    lines.push_back(performance_graph_title_label_ ? performance_graph_title_label_->text()
                                                   : QString());
    lines.append(DescribePerformanceDevice(*selected, cpuPercentScale_));
    CopyTextToClipboard(lines.join(QLatin1Char('\n')));
}

}  // namespace kavo::host::linux_client
