// The Performance detail area follows the selected device: header, meter, graphs and rows on
// every sample, and the operations that change what it shows (graph modes, kernel times,
// reordering, the graph menu and its Copy).
#include "host/linux_client/pages/performance/performance_detail_selection.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>

#include "core/model/enumeration_words.h"
#include "host/linux_client/format/number_text.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/device_order.h"
#include "host/linux_client/pages/performance/performance_detail_rows.h"
#include "host/linux_client/pages/performance/performance_graph_modes.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/performance/performance_visuals.h"
#include "host/linux_client/widgets/clipboard.h"
#include "host/linux_client/widgets/device_palette.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {

using core::DeviceKind;

namespace {

// The spoken names of a device kind's main graph and meter. A kind not listed reads
// "Utilization history" for the graph and the device's own name for the meter.
struct DeviceKindSpokenNames {
    DeviceKind kind;
    const char* graph;
    const char* meter;
};

// The table holds source texts, not translations. QT_TRANSLATE_NOOP marks them for collection, and
// the functions that read the table pass them to tr on use, in the same context.
constexpr DeviceKindSpokenNames kSpokenNames[] = {
    {DeviceKind::cpu, QT_TRANSLATE_NOOP("QMainWindow", "Overall CPU utilization history"),
     QT_TRANSLATE_NOOP("QMainWindow", "Instantaneous CPU utilization")},
    {DeviceKind::memory, QT_TRANSLATE_NOOP("QMainWindow", "Memory utilization history"),
     QT_TRANSLATE_NOOP("QMainWindow", "Instantaneous memory utilization")},
    {DeviceKind::disk, QT_TRANSLATE_NOOP("QMainWindow", "Disk active time history"),
     QT_TRANSLATE_NOOP("QMainWindow", "Instantaneous disk activity")},
    {DeviceKind::network, QT_TRANSLATE_NOOP("QMainWindow", "Total network throughput history"),
     QT_TRANSLATE_NOOP("QMainWindow", "Instantaneous network activity relative to recent peak")},
    {DeviceKind::gpu, QT_TRANSLATE_NOOP("QMainWindow", "GPU utilization history"),
     QT_TRANSLATE_NOOP("QMainWindow", "GPU utilization")},
    {DeviceKind::energy, QT_TRANSLATE_NOOP("QMainWindow", "Power consumption"),
     QT_TRANSLATE_NOOP("QMainWindow", "Instantaneous system power relative to recent peak")},
    {DeviceKind::thermals,
     QT_TRANSLATE_NOOP("QMainWindow", "CPU and SoC hotspot temperature history"),
     QT_TRANSLATE_NOOP("QMainWindow", "CPU and SoC hotspot temperature")},
};

// Returns a pointer into the constant table, so it stays valid after the call. Null means the kind
// has no entry, and callers must supply their own wording then.
const DeviceKindSpokenNames* SpokenNamesOf(DeviceKind kind) {
    for (const DeviceKindSpokenNames& names : kSpokenNames) {
        if (names.kind == kind) return &names;
    }
    return nullptr;
}

}  // namespace

void ConfigurePerformanceGraphAccessibility(GraphWidget& graph,
                                            const core::DeviceSnapshot& device) {
    const DeviceKindSpokenNames* names = SpokenNamesOf(device.key.kind);
    graph.setAccessibleName(QMainWindow::tr(
        names ? names->graph : QT_TRANSLATE_NOOP("QMainWindow", "Utilization history")));
    graph.SetSeriesAccessibleText(0, QMainWindow::tr("CPU"),
                                  PerformanceGraphValueFormatter(device));
    if (device.key.kind == DeviceKind::cpu) {
        // Series 2 is the kernel time share, which is named for a CPU only.
        graph.SetSeriesAccessibleText(2, QMainWindow::tr("Kernel"), [](double percent) {
            return NumberWithSuffix(percent, 1, "%");
        });
    } else {
        // One graph widget serves whichever device is selected, so the kernel text must be cleared
        // here. Otherwise it would still be set after a move from the CPU to, say, a disk.
        graph.SetSeriesAccessibleText(2, QString(), {});
    }
}

QString PerformanceMeterAccessibleName(const core::DeviceSnapshot& device) {
    const DeviceKindSpokenNames* names = SpokenNamesOf(device.key.kind);
    return names ? QMainWindow::tr(names->meter) : QString::fromStdString(device.name);
}

// Brings the whole detail area in line with the selected device. It leaves everything as it stands
// when the graph or meter is not built, no sample has arrived, or no device is selected. The
// title, subtitle and metrics panel are optional and are tested one by one.
void PerformancePage::RefreshSelection() {
    if (!performance_graph_ || !performance_meter_) return;
    // Holding the shared pointer for the whole call keeps the snapshot alive, since the row source
    // below carries just a raw pointer to it.
    const std::shared_ptr<const core::SystemSnapshot> displayed = context_.displayedSample();
    if (!displayed) return;
    const core::DeviceSnapshot* selected = SelectedDevice();
    if (!selected) return;
    const core::DeviceSnapshot& device = *selected;
    const DeviceKind kind = device.key.kind;
    const PerformanceDetailSource source{displayed.get(), views_.cpuPercentScale()};

    ShowGraphArea(device);
    FeedMainGraph(device);
    if (performance_title_label_)
        SetPlainText(performance_title_label_, QString::fromStdString(device.name));
    if (performance_subtitle_label_)
        performance_subtitle_label_->SetFullText(PerformanceHeaderSubtitle(source, device));
    // The key joins kind and id, so a device of kind code 2 with id "x" gives "2:x". Two devices
    // of different kinds that share an id still get different keys, and the key stays the same
    // from sample to sample.
    performance_meter_->SetContentKey(QString::number(int(kind)) + QLatin1Char(':') +
                                      QString::fromStdString(device.key.id));
    const QColor color = DeviceKindAccentColor(kind);
    performance_graph_->SetColor(color);
    ConfigurePerformanceGraphAccessibility(*performance_graph_, device);
    const QString meterName = PerformanceMeterAccessibleName(device);
    // This runs on every sample, so the name is written only when it differs; setting it may
    // notify screen readers.
    if (performance_meter_->accessibleName() != meterName)
        performance_meter_->setAccessibleName(meterName);
    // The memory graph keeps the GPU colour whatever kind is selected, unlike the main graph and
    // the meter, which take the colour of the selected kind.
    if (GraphWidget* gpuMemory = panels_.GpuMemoryGraph())
        gpuMemory->SetColor(DeviceKindAccentColor(DeviceKind::gpu));
    performance_meter_->SetColor(color);
    if (views_.reapplyGraphLook) views_.reapplyGraphLook();
    performance_meter_->SetColorKeyed(kind == DeviceKind::cpu);
    graphs_.UpdateGraphModeButtons(device);
    panels_.RefreshGpuMemoryPanel(device);
    panels_.RefreshDiskIoPanel(device);
    if (performance_graph_title_label_) {
        performance_graph_title_label_->SetFullText(
            PerformanceGraphTitle(graphs_.CpuGraphMode(), graphs_.GpuGraphMode(), device));
    }
    RefreshReadout(device);
    if (performance_metrics_panel_) {
        // The rows are built afresh on each refresh and replace both columns, so none from the
        // previously selected device can remain.
        const PerformanceDetailRows rows = BuildPerformanceDetailRows(source, device);
        performance_metrics_panel_->SetRows(rows.primary, rows.secondary);
    }
}

// Mode 2 is refused on a machine without a hybrid CPU, before anything is changed or stored. An
// accepted mode is set first, then saved, and only then announced, so a listener that asks for the
// mode reads the new one.
void PerformanceProcessorGraphs::SetCpuGraphMode(int mode) {
    if (mode == 2 && !HasHybridCpu()) return;
    cpuGraphMode_ = mode;
    context_.changeSettings([mode](core::SettingsRecord& settings) {
        // The setting stores the mode's name rather than its number, so the two must be converted
        // through CpuGraphModeName.
        settings.extraStrings["cpuGraphMode"] = CpuGraphModeName(mode);
    });
    modeChanged_(false);
}

void PerformancePage::SetGpuGraphMode(int mode) { graphs_.SetGpuGraphMode(mode); }

void PerformanceProcessorGraphs::SetGpuGraphMode(int mode) {
    // Mode 1 draws the selected device's engines, so it is refused without a selection or when the
    // device lists none. Other modes are taken without looking at the selection.
    if (mode == 1) {
        const core::DeviceSnapshot* selected = selectedDevice_();
        if (!selected || selected->engines.empty()) return;
    }
    gpuGraphMode_ = mode;
    context_.changeSettings([mode](core::SettingsRecord& settings) {
        settings.extraStrings["gpuGraphMode"] = GpuGraphModeName(mode);
    });
    // The flag tells the listener which mode changed: true here for the GPU, false in
    // SetCpuGraphMode.
    modeChanged_(true);
}

void PerformancePage::SetShowKernelTimes(bool shown) {
    show_kernel_times_ = shown;
    // The device is forgotten before the refresh so that the main graph is not taken as already
    // holding this device's history when it is fed again.
    main_graph_device_.reset();
    RefreshSelection();
}

void PerformancePage::MoveDevices(int first, int last, int destination) {
    // Negative indices must be turned away here, because the casts to std::size_t below would make
    // -1 a huge index. A last before first is no block at all.
    if (!context_.displayedSample() || first < 0 || destination < 0 || last < first) return;
    const std::vector<std::string> keys = DeviceOrderKeys(Devices().data(), Devices().size());
    std::vector<std::string> order = MoveStringBlock(keys.data(), keys.size(), std::size_t(first),
                                                     std::size_t(last), std::size_t(destination));
    // A block dropped back where it was changes nothing worth storing.
    if (order == keys || order == Settings().performanceDeviceOrder) return;
    // The lambda moves the new order into the settings, so the local must not be read after this
    // call.
    context_.changeSettings([&order](core::SettingsRecord& settings) {
        settings.performanceDeviceOrder = std::move(order);
    });
    // The list is rebuilt after the order is stored, and the detail area is refreshed last so that
    // it looks up the selection in the rebuilt list.
    views_.rebuildDevices();
    RefreshSelection();
}

void PerformancePage::ShowGraphMenu(const QPoint& globalPosition) {
    const std::shared_ptr<const core::SystemSnapshot> displayed = context_.displayedSample();
    if (!displayed) return;
    const core::DeviceSnapshot* selected = SelectedDevice();
    if (!selected) return;
    const DeviceKind kind = selected->key.kind;
    // The same condition guards mode 1 in SetGpuGraphMode, so the menu does not offer a choice
    // that would be refused. A GPU without engines gets the Copy entry alone.
    const bool gpuWithEngines = kind == DeviceKind::gpu && !selected->engines.empty();

    QMenu menu(context_.dialogParent);
    if (kind == DeviceKind::cpu || gpuWithEngines) {
        QMenu* change = menu.addMenu(QMainWindow::tr("Change graph to"));
        // The submenu owns the group, which lets one mode at most be checked.
        auto* group = new QActionGroup(change);
        group->setExclusive(true);
        // Only modes 0 and 1 are listed here, so with the CPU in mode 2 neither entry is checked.
        const int current =
            kind == DeviceKind::cpu ? graphs_.CpuGraphMode() : graphs_.GpuGraphMode();
        const auto addMode = [&](const QString& text, int mode) {
            QAction* action = change->addAction(text);
            action->setCheckable(true);
            action->setChecked(current == mode);
            group->addAction(action);
            // The lambda copies kind and mode, and takes nothing else from this function's locals.
            // With lifetime_ as the context object, the connection ends when that object does.
            QObject::connect(action, &QAction::triggered, &lifetime_, [this, kind, mode] {
                if (kind == DeviceKind::cpu)
                    graphs_.SetCpuGraphMode(mode);
                else
                    graphs_.SetGpuGraphMode(mode);
            });
            return action;
        };
        addMode(QMainWindow::tr("Overall utilization"), 0);
        if (kind == DeviceKind::cpu) {
            // The entry stays visible but disabled when the sample has no logical processors.
            // SetCpuGraphMode does not test for this itself.
            addMode(QMainWindow::tr("Logical processors"), 1)
                ->setEnabled(!displayed->system.logicalProcessors.empty());
            QAction* kernel = menu.addAction(QMainWindow::tr("Show kernel times"));
            kernel->setCheckable(true);
            kernel->setChecked(show_kernel_times_);
            // The triggered signal carries the state after the click, so it can be passed on as it
            // is. Calling setChecked does not emit it.
            QObject::connect(kernel, &QAction::triggered, &lifetime_,
                             [this](bool checked) { SetShowKernelTimes(checked); });
        } else {
            addMode(QMainWindow::tr("Individual engines"), 1);
        }
        menu.addSeparator();
    }
    QAction* copy = menu.addAction(QMainWindow::tr("Copy"));
    QObject::connect(copy, &QAction::triggered, &lifetime_, [this] { CopySummary(); });
    // The menu is a local object, so whichever call shows it must be done with it before this
    // function returns.
    if (context_.execMenu)
        context_.execMenu(menu, globalPosition);
    else
        menu.exec(globalPosition);
}

void PerformancePage::CopySummary() {
    if (!context_.displayedSample()) return;
    // The selection is looked up again rather than taken from the menu, because a new sample may
    // have arrived while the menu was open.
    const core::DeviceSnapshot* selected = SelectedDevice();
    if (!selected) return;
    QStringList lines;
    lines.push_back(QString::fromStdString(selected->name));
    // Without a title label an empty line is kept, so the description still begins on the third
    // line.
    lines.push_back(performance_graph_title_label_ ? performance_graph_title_label_->FullText()
                                                   : QString());
    lines.append(DescribeDevice(*selected, views_.cpuPercentScale()));
    CopyTextToClipboard(lines.join(QLatin1Char('\n')));
}

}  // namespace kavo::host::linux_client
