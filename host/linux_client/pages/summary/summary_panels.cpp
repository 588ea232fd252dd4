/*
 * Creates the widgets of the Summary panels, keeps pointers to them in members, and ties them to
 * the rest of the page. Each build method makes its readouts, graphs or table, wraps them in a
 * panel frame, and registers the panel or its meters with the cards as click targets. The two
 * history graphs pass their mouse interaction to the shared history inspector under a number, 0
 * for CPU and 1 for memory. Values start as an em dash and are filled in by refreshes. The later
 * methods restyle or relabel widgets through the stored pointers, which are null until the
 * matching build method has run.
 */
#include <QAccessible>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_panel_parts.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/device_palette.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/rank_glow_delegate.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/widgets/wrapping_row.h"

// The four panels above the Summary device tiles, built once with the window, and the clickable
// targets that lead from a panel or meter to what it stands for.
namespace kavo::host::linux_client {

namespace {

const QColor kSummaryCpuColour{kDevicePalette.utilization};
const QColor kSummaryClockColour{kDevicePalette.clock};
const QColor kSummaryTempColour{kDevicePalette.temperatureMeter};
const QColor kSummaryGpuColour = DeviceKindAccentColor(core::DeviceKind::gpu);
const QColor kSummaryTemperatureSeriesColour{kDevicePalette.temperatureSeries};
const QColor kSummaryKernelColour{kDevicePalette.kernel};
const QColor kSummaryMemoryColour = DeviceKindAccentColor(core::DeviceKind::memory);

// Geometry kinds of SetDesignGeometry.
constexpr int kSummaryMinimumWidth = 0;
constexpr int kSummaryMinimumHeight = 1;
constexpr int kSummaryMaximumWidth = 2;
constexpr int kSummaryFixedWidth = 4;

// The readout widens with its panel but keeps its own height. The property has to be in place
// before the accessible interface is dropped, because an interface requested in between would
// again be created without it.
SummaryCpuVfdLabel* MakeSummaryReadout(int hintCells) {
    auto* readout = new SummaryCpuVfdLabel;
    readout->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    readout->setProperty("kavoVfdReadout", true);
    // An interface made before the property was set would be a plain label's.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(readout))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    readout->SetHintCells(hintCells);
    return readout;
}

// The row comes back without an owner, so the caller must install it with setLayout or addLayout.
// The margins are cleared because a layout set directly on a widget, as in the meters panel, would
// otherwise take the style's default margins.
QHBoxLayout* SummaryPanelRow(int spacing) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// The graph's hover, presses, pins and drags move the history inspection of `series`.
void FollowInspection(GraphWidget* graph, SummaryHistoryInspector& inspector, int series) {
    // `series` tells the inspector which graph is meant, not which curve: the three curves of the
    // CPU graph all report as 0. The callbacks hold the inspector by reference, so it must still
    // exist whenever the graph calls them.
    graph->SetInteractionCallbacks(
        [&inspector, series](std::optional<quint64> sequence) {
            inspector.ShowSummaryHistorySample(sequence, series);
        },
        [&inspector, series](quint64 sequence) {
            inspector.BeginSummaryHistoryInspection(sequence, series);
        },
        [&inspector, series](quint64 sequence) {
            inspector.ToggleSummaryHistoryPin(sequence, series);
        },
        [&inspector, series](quint64 press, quint64 current) {
            // The two ends are passed on unsorted: a drag from sample 40 back to sample 25 arrives
            // as press 40 and current 25.
            inspector.SelectSummaryHistoryRange(press, current, series);
        },
        [&inspector] { inspector.EndSummaryHistoryInspection(); });
}

}  // namespace

// The meters are described in a local table whose first field is the address of the member to
// fill, and one loop creates them left to right. CPU and Clock both lead to the CPU device, so
// four meters open three kinds of device. The stretches on either side of the loop keep the
// fixed-width meters centred.
QFrame* SummaryPanels::BuildSummaryMetersPanel() {
    auto* meterRow = new QWidget;
    auto* row = SummaryPanelRow(5);
    meterRow->setLayout(row);
    row->addStretch(1);
    const struct {
        VfdMeterWidget** member;
        QString title;
        QColor colour;
        core::DeviceKind kind;
        QString accessibleName;
    } meters[] = {
        //: Caption under a narrow Summary meter of processor use; keep it to about four letters.
        {&summary_cpu_meter_, QMainWindow::tr("CPU", "Summary meter caption"), kSummaryCpuColour,
         core::DeviceKind::cpu, QMainWindow::tr("CPU")},
        //: Caption under a narrow Summary meter of processor clock rate; keep it to about four
        //: letters.
        {&summary_clock_meter_, QMainWindow::tr("Clock", "Summary meter caption"),
         kSummaryClockColour, core::DeviceKind::cpu, QMainWindow::tr("Clock")},
        {&summary_temp_meter_,
         QMainWindow::tr("Temp"),
         kSummaryTempColour,
         core::DeviceKind::thermals,
         {}},
        {&summary_gpu_meter_, QMainWindow::tr("GPU"), kSummaryGpuColour, core::DeviceKind::gpu, {}},
    };
    // A meter without an accessible name in the table is skipped by the setter, so an empty string
    // never replaces the name the widget has by itself.
    for (const auto& m : meters) {
        auto* meter = new VfdMeterWidget(Qt::Vertical, meterRow);
        SetDesignGeometry(meter, kSummaryFixedWidth, 39);
        meter->SetTitle(m.title);
        meter->SetColor(m.colour);
        if (!m.accessibleName.isEmpty()) meter->setAccessibleName(m.accessibleName);
        row->addWidget(meter, 0);
        parts_.cards.MakeDeviceTileClickable(meter, m.kind);
        *m.member = meter;
    }
    // This has to follow the loop, which is what fills the member pointer.
    summary_cpu_meter_->SetColorKeyed(true);
    row->addStretch(1);

    summary_clock_readout_ = MakeSummaryReadout(12);
    summary_clock_readout_->setText(QStringLiteral("\u2014"));
    summary_clock_readout_->setProperty("vfdTitle", QStringLiteral("SYS"));
    summary_clock_readout_->setProperty("vfdValueCells", 6);
    summary_clock_readout_->setAccessibleName(QMainWindow::tr("CPU clock rate"));

    auto* column = new QWidget;
    auto* layout = MarginlessBox<QVBoxLayout>(column, 7);
    // The readout keeps its height and the meters take the rest of the panel.
    layout->addWidget(summary_clock_readout_, 0);
    layout->addWidget(meterRow, 1);
    // With no title and no trailing widget MakePanelFrame adds no header row, so the clock readout
    // forms the top of the panel.
    summary_meters_panel_ = MakePanelFrame(column, {}, nullptr, {}, nullptr);
    return summary_meters_panel_;
}

// Stacks, from top to bottom, the readout, the legend, the graph between its two axes, and a
// caption row. Curve 0 is utilization, 1 temperature and 2 kernel time; the colours set on the
// graph must match those given to the legend entries and axes, since they are what links a curve
// to its label.
QWidget* SummaryPanels::BuildSummaryCpuOverviewPanel() {
    summary_cpu_readout_ = MakeSummaryReadout(17);
    summary_cpu_readout_->setText(QStringLiteral("\u2014"));
    summary_cpu_readout_->setAccessibleName(QMainWindow::tr("CPU utilization"));

    summary_cpu_graph_ = new GraphWidget;
    summary_cpu_graph_->SetSeriesColor(0, kSummaryCpuColour);
    summary_cpu_graph_->SetSeriesColor(1, kSummaryTemperatureSeriesColour);
    // The maximum equals the top label of the temperature axis, so a reading of 55 °C is drawn at
    // half height, level with both the 55° label and the 50% label opposite.
    summary_cpu_graph_->SetSeriesMaximum(1, 110);
    summary_cpu_graph_->SetSeriesColor(2, kSummaryKernelColour);
    summary_cpu_graph_->SetCaption(QMainWindow::tr("CPU utilization"));
    summary_cpu_graph_->setAccessibleName(
        QMainWindow::tr("CPU utilization and temperature history"));
    summary_cpu_graph_->SetSeriesAccessibleText(0, QMainWindow::tr("CPU"), &SummaryPercentText);
    // The curve stays in Celsius; the text function converts when the application shows
    // Fahrenheit.
    summary_cpu_graph_->SetSeriesAccessibleText(1, QMainWindow::tr("Temperature"),
                                                &SummaryTemperatureText);
    // The number is the same 0 under which the panel is registered by SetGraphCard below.
    FollowInspection(summary_cpu_graph_, parts_.inspector, 0);

    auto* column = new QWidget;
    auto* layout = MarginlessBox<QVBoxLayout>(column, 7);

    // Where the panel is too narrow for the three entries side by side (a large text size,
    // a long translation), they go on to a second line rather than cut their words.
    auto* legend = new WrappingRow(nullptr, 14);
    legend->setSpacing(4);
    legend->AddGroup({MakeLegendEntry(QMainWindow::tr("Utilization"), 2, kSummaryCpuColour,
                                      &summary_cpu_utilization_legend_)});
    legend->AddGroup(
        {MakeLegendEntry(QMainWindow::tr("Temperature"), 4, kSummaryTemperatureSeriesColour,
                         &summary_cpu_temperature_legend_)});
    legend->AddGroup({MakeLegendEntry(QMainWindow::tr("Kernel"), 0, kSummaryKernelColour,
                                      &summary_cpu_kernel_legend_)});
    // The legend entries above must exist first, because they store the three label pointers.
    // Called earlier, the update would skip the null labels, and they would lack their line
    // samples while the graph is already dashed.
    UpdateSummaryCpuGraphLegend();
    legend->AddStretch();
    layout->addLayout(legend);

    auto* graphRow = SummaryPanelRow(3);
    summary_cpu_axis_ =
        MakeGraphAxisLabels({QStringLiteral("100%"), QStringLiteral("50%"), QStringLiteral("0%")},
                            kSummaryCpuColour, Qt::AlignRight);
    graphRow->addWidget(summary_cpu_axis_);
    graphRow->addWidget(summary_cpu_graph_, 1);
    // Both sets name the same three heights: 110, 55 and 0 °C become 9 * 110 / 5 + 32 = 230, then
    // 131 and 32 °F. RelabelTemperatureAxis rewrites these labels when the unit changes, so its
    // values must stay the same as these.
    const bool fahrenheit = ShowsFahrenheit();
    QStringList degrees;
    for (int value : fahrenheit ? std::array{230, 131, 32} : std::array{110, 55, 0})
        degrees << QStringLiteral("%1\u00B0").arg(value);
    summary_temperature_axis_ =
        MakeGraphAxisLabels(degrees, kSummaryTemperatureSeriesColour, Qt::AlignLeft);
    graphRow->addWidget(summary_temperature_axis_);
    layout->addLayout(graphRow, 1);

    auto* readoutRow = SummaryPanelRow(0);
    readoutRow->addWidget(summary_cpu_readout_);
    // Index 0 puts the readout above the legend and graph, although it is added after them.
    layout->insertLayout(0, readoutRow);

    summary_logical_processors_label_ = new QLabel(QStringLiteral("\u2014"));
    summary_cpu_note_label_ = new QLabel(QStringLiteral("\u2014"));
    layout->addWidget(
        MakeGraphCaptionRow({summary_logical_processors_label_, summary_cpu_note_label_}));

    summary_cpu_panel_ = MakePanelFrame(column, {}, nullptr, {}, nullptr);
    summary_cpu_panel_->setAccessibleName(QMainWindow::tr("CPU utilization"));
    parts_.cards.MakeDeviceTileClickable(summary_cpu_panel_, core::DeviceKind::cpu);
    SetDesignGeometry(summary_cpu_panel_, kSummaryMinimumWidth, 200);
    parts_.cards.SetGraphCard(0, summary_cpu_panel_);
    return summary_cpu_panel_;
}

// Builds an empty five-column table that acts as a list of links: a row leads to its process, the
// panel around it to the Processes page. Whoever fills the rows must store the PID in column 0
// under Qt::UserRole and the start time under Qt::UserRole + 1, since opening a row reads both
// from there.
QWidget* SummaryTopListPanel::BuildSummaryTopProcessesPanel() {
    summary_top_table_ = new FocusEventsView<QTableWidget>(0, 5);
    summary_top_table_->setHorizontalHeaderLabels({QMainWindow::tr("PID"), QMainWindow::tr("Name"),
                                                   QMainWindow::tr("CPU"), QMainWindow::tr("GPU"),
                                                   QMainWindow::tr("Memory")});
    ConfigurePageTable(summary_top_table_);
    summary_top_table_->setAccessibleName(QMainWindow::tr("Top processes"));
    // Both properties are set before the existing accessible interface is dropped, so the next one
    // is created with them in place. Column 1 is the process name.
    summary_top_table_->setProperty("kavoAccessibleRanked", true);
    summary_top_table_->setProperty("kavoAccessibleRankedNameColumn", 1);
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(summary_top_table_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    // An invalid QVariant removes a dynamic property, so the table carries no design row height,
    // whatever ConfigurePageTable left there. The line must therefore stay after that call.
    summary_top_table_->setProperty("kavoDesignRowHeight", QVariant());
    summary_top_table_->setWordWrap(false);
    summary_top_table_->setTextElideMode(Qt::ElideRight);
    summary_top_table_->setSelectionMode(QAbstractItemView::NoSelection);
    summary_top_table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryTopGlow_ =
        new RankGlowDelegate(summary_top_table_, [this](int row) { return RankGlowColor(row); });
    // A view does not take ownership of its delegate, so the delegate must live as long as the
    // table uses it.
    summary_top_table_->setItemDelegate(summaryTopGlow_);
    summaryTopGlow_->FollowView(summary_top_table_);
    // Its focus is the frame the delegate draws round the current row.
    summary_top_table_->setProperty("kavoDrawsOwnFocus", true);
    QHeaderView* header = summary_top_table_->horizontalHeader();
    // Name takes the spare width; the other columns keep widths the user can drag.
    for (int column = 0; column < 5; ++column)
        header->setSectionResizeMode(column,
                                     column == 1 ? QHeaderView::Stretch : QHeaderView::Interactive);
    // Rows without an item or with PID 0 do nothing. The start time goes into the key along with
    // the PID, because the system reuses PIDs: a row for PID 4242 started at 1000 does not stand
    // for a later process 4242 started at 9000.
    const auto openRow = [this](int row, int) {
        const QTableWidgetItem* item = summary_top_table_->item(row, 0);
        if (!item) return;
        const auto pid = item->data(Qt::UserRole).toUInt();
        const auto start = item->data(Qt::UserRole + 1).toULongLong();
        if (pid != 0 && parts_.goToProcess)
            parts_.goToProcess(core::ProcessKey{pid, start, std::nullopt});
    };
    QObject::connect(summary_top_table_, &QTableWidget::cellClicked, &parts_.lifetime, openRow);
    // Activation adds the keyboard, such as Enter on the current row, which works even though
    // selection is turned off.
    QObject::connect(summary_top_table_, &QTableWidget::cellActivated, &parts_.lifetime, openRow);

    summary_top_title_readout_ = MakeSummaryReadout(17);
    summary_top_title_readout_->setProperty("vfdTitle",
                                            QMainWindow::tr("Top %n CPU Processes", nullptr, 0));

    auto* column = new QWidget;
    auto* layout = MarginlessBox<QVBoxLayout>(column, 4);
    layout->addWidget(summary_top_title_readout_);
    layout->addWidget(summary_top_table_, 1);

    summary_top_processes_panel_ = MakePanelFrame(column, {}, nullptr, {}, nullptr);
    // The name is read back from the readout's title, so the title has to be set before this
    // point.
    summary_top_processes_panel_->setAccessibleName(
        summary_top_title_readout_->property("vfdTitle").toString());
    SetDesignGeometry(summary_top_processes_panel_, kSummaryMaximumWidth, 360);
    parts_.cards.MakeTileClickable(summary_top_processes_panel_, kProcessesPage,
                                   QMainWindow::tr("Show the Processes page"));
    return summary_top_processes_panel_;
}

// Places the meter at the left over the full height, and beside it a column with the heading and
// value, the graph, and the captions.
QWidget* SummaryPanels::BuildSummaryMemoryPanel() {
    auto* rowWidget = new QWidget;
    auto* row = SummaryPanelRow(10);
    rowWidget->setLayout(row);

    summary_memory_meter_ = new VfdMeterWidget(Qt::Vertical);
    summary_memory_meter_->SetColor(kSummaryMemoryColour);
    SetDesignGeometry(summary_memory_meter_, kSummaryFixedWidth, 39);
    summary_memory_meter_->setAccessibleName(QMainWindow::tr("Memory utilization"));

    summary_memory_graph_ = new GraphWidget;
    SetDesignGeometry(summary_memory_graph_, kSummaryMinimumHeight, 113);
    summary_memory_graph_->SetColor(kSummaryMemoryColour);
    summary_memory_graph_->SetCaption(QMainWindow::tr("Physical memory in use"));
    summary_memory_graph_->setAccessibleName(QMainWindow::tr("Memory utilization history"));
    summary_memory_graph_->SetSeriesAccessibleText(0, QMainWindow::tr("Memory"),
                                                   &SummaryPercentText);
    // Qt emits customContextMenuRequested only under this policy.
    summary_memory_graph_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(summary_memory_graph_, &QWidget::customContextMenuRequested, &parts_.lifetime,
                     [this](const QPoint& position) { ShowMemoryGraphMenu(position); });
    FollowInspection(summary_memory_graph_, parts_.inspector, 1);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(5);
    // The heading is made here rather than by MakePanelFrame, so it spans the graph's column and
    // not the meter.
    auto* header = SummaryPanelRow(6);
    auto* heading = new QLabel(QMainWindow::tr("Memory Utilization"));
    ApplyDisplayHeadingFont(heading, 11.5);
    header->addWidget(heading);
    header->addStretch(1);
    summary_memory_value_label_ = new QLabel(QStringLiteral("\u2014"));
    QFont valueFont = summary_memory_value_label_->font();
    // As with the small labels, the font gets the scaled size and the property the plain one: at a
    // uiScale of 1.5 the font has 18 points and the property stays 12.
    valueFont.setPointSizeF(12 * CurrentDesignMetrics().uiScale);
    summary_memory_value_label_->setFont(valueFont);
    summary_memory_value_label_->setProperty("kavoDesignPointSize", 12.0);
    summary_memory_value_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ApplyDisplayTint(summary_memory_value_label_, kSummaryMemoryColour);
    header->addWidget(summary_memory_value_label_);
    right->addLayout(header);
    right->addWidget(summary_memory_graph_, 1);
    summary_memory_available_label_ = new QLabel(QStringLiteral("\u2014"));
    summary_memory_cached_label_ = new QLabel(QStringLiteral("\u2014"));
    summary_memory_swap_label_ = new QLabel(QStringLiteral("\u2014"));
    right->addWidget(
        MakeGraphCaptionRow({summary_memory_available_label_, summary_memory_cached_label_,
                             summary_memory_swap_label_}));

    row->addWidget(summary_memory_meter_, 0);
    row->addLayout(right, 1);

    summary_memory_panel_ = MakePanelFrame(rowWidget, {}, nullptr, {}, nullptr);
    // Reusing the heading's text keeps the spoken name and the visible one in the same
    // translation.
    summary_memory_panel_->setAccessibleName(heading->text());
    parts_.cards.MakeDeviceTileClickable(summary_memory_panel_, core::DeviceKind::memory);
    parts_.cards.SetGraphCard(1, summary_memory_panel_);
    return summary_memory_panel_;
}

// `position` is in the graph's own coordinates and is mapped to the screen for the menu. The call
// blocks until the menu closes, which lets the menu live on the stack; the returned action is
// valid only while it does.
void SummaryPanels::ShowMemoryGraphMenu(QPoint position) {
    if (!summary_memory_graph_) return;
    QMenu menu(parts_.menuParent);
    QAction* fixed = menu.addAction(QMainWindow::tr("Fixed full-capacity scale"));
    fixed->setCheckable(true);
    fixed->setChecked(memory_graph_fixed_scale_);
    const QPoint global = summary_memory_graph_->mapToGlobal(position);
    QAction* chosen = parts_.execMenu ? parts_.execMenu(menu, global) : menu.exec(global);
    // Closing the menu without a choice returns null, which also ends here and leaves the scale
    // alone.
    if (chosen != fixed) return;
    // The stored flag is flipped instead of being copied from the action's check mark, so the
    // result does not depend on whether execMenu triggers the action it returns.
    memory_graph_fixed_scale_ = !memory_graph_fixed_scale_;
    const std::shared_ptr<const core::SystemSnapshot> displayed = parts_.displayed();
    // Before the first sample there is nothing to redraw, but the choice is already kept in the
    // flag.
    if (!displayed) return;
    // The graph switches scale now rather than at the next sample.
    const core::SystemRecord system = OverlaySystemTelemetry(*displayed);
    const auto& total = system.physicalMemoryTotalBytes;
    // A total that is not usable gives null and is passed on as nullopt, so a missing capacity is
    // not mistaken for a capacity of zero.
    const std::uint64_t* usable = core::UsableValue(total);
    RefreshMemoryPanel(*displayed, usable ? std::optional<std::uint64_t>(*usable) : std::nullopt);
}

// Parts that have not been built are skipped, so the panels have to be built before this call for
// their meters and graphs to be registered.
void SummaryPanels::RegisterSurfaces(SurfaceRegistry& surfaces) {
    for (VfdMeterWidget* meter : {summary_cpu_meter_, summary_clock_meter_, summary_temp_meter_,
                                  summary_gpu_meter_, summary_memory_meter_}) {
        if (meter) surfaces.AddMeter(meter);
    }
    if (summary_cpu_graph_) surfaces.AddGraph(summary_cpu_graph_);
    if (summary_memory_graph_) surfaces.AddGraph(summary_memory_graph_);
}

void SummaryPanels::ApplyColorKeyedGraphs(bool keyed) {
    if (summary_cpu_graph_) summary_cpu_graph_->SetColorKeyed(keyed);
    // The memory graph keeps its single colour whatever `keyed` says.
    if (summary_memory_graph_) summary_memory_graph_->SetColorKeyed(false);
}

// Brings the CPU graph's line styles, its tooltip and the legend words into agreement. High
// contrast turns the line patterns on even when the setting is off, so that the curves can be told
// apart without colour. It runs during the build and can be repeated after a change of setting or
// palette.
void SummaryPanels::UpdateSummaryCpuGraphLegend() {
    const bool dashed =
        parts_.settings().dashedSummaryGraphLines || CurrentHighContrastPalette().active;
    if (summary_cpu_graph_) {
        summary_cpu_graph_->SetDashedSeries(dashed);
        // An empty string removes the tooltip, since solid lines need no key to their patterns.
        summary_cpu_graph_->setToolTip(
            dashed ? QMainWindow::tr("Solid: utilization; dashed: temperature; dotted: kernel CPU.")
                   : QString());
        summary_cpu_graph_->update();
    }
    const struct {
        QLabel* label;
        const char* prefix;
        QString word;
    } legends[] = {
        {summary_cpu_utilization_legend_, "\u2014 ", QMainWindow::tr("Utilization")},
        {summary_cpu_temperature_legend_, "\u2504 ", QMainWindow::tr("Temperature")},
        {summary_cpu_kernel_legend_, "\u00B7\u00B7 ", QMainWindow::tr("Kernel")},
    };
    for (const auto& legend : legends) {
        if (!legend.label) continue;
        // The text is rebuilt from the bare word rather than extended, so repeated calls do not
        // pile up prefixes: Kernel becomes "·· Kernel" and later plain Kernel again.
        legend.label->setText(dashed ? QString::fromUtf8(legend.prefix) + legend.word
                                     : legend.word);
    }
}

// Reaches the clock and CPU readouts; the title readout above the top processes belongs to
// SummaryTopListPanel and is not touched here.
void SummaryPanels::SetReadoutBloom(double multiplier) {
    for (SummaryCpuVfdLabel* label : {summary_clock_readout_, summary_cpu_readout_})
        if (label) label->SetReadoutProperty("vfdBloomMultiplier", multiplier);
}

// Rewrites the existing labels in place after a change of unit. findChildren returns them in the
// order they were created, which MakeGraphAxisLabels makes top to bottom, so index 0 is the 110 °C
// label.
void SummaryPanels::RelabelTemperatureAxis() {
    if (!summary_temperature_axis_) return;
    const bool fahrenheit = ShowsFahrenheit();
    const QList<QLabel*> labels = summary_temperature_axis_->findChildren<QLabel*>();
    constexpr double kDegrees[] = {110, 55, 0};
    for (int i = 0; i < std::min<int>(3, int(labels.size())); ++i) {
        const double celsius = kDegrees[i];
        // The arithmetic is in double: 55 gives 9 * 55 / 5 + 32 = 131, the same figure the panel
        // is built with.
        const double shown = fahrenheit ? 9 * celsius / 5 + 32 : celsius;
        labels[i]->setText(QStringLiteral("%1\u00B0").arg(shown, 0, 'f', 0));
    }
}

}  // namespace kavo::host::linux_client
