#include "host/linux_client/pages/summary/summary_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/pages/summary/summary_panel_parts.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/surface_registry.h"

// The Summary page object: its frame (the waiting view, then the scrolling content), what it
// registers with the window, and the appearance passes the window drives through it.
namespace kavo::host::linux_client {

SummaryPage::SummaryPage(PageContext context, DeviceViews views, SummaryPageLinks links)
    : context_(std::move(context)), views_(std::move(views)), links_(std::move(links)) {}

int SummaryPage::Index() const { return kSummaryPage; }

int SummaryPage::CurrentPage() const {
    return links_.currentPage ? links_.currentPage() : kSummaryPage;
}

QWidget* SummaryPage::BuildSummaryWaitingView() {
    auto* view = new QWidget(summaryStack_);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addStretch(1);
    auto* ready = new QLabel(QMainWindow::tr("Ready!"), view);
    ready->setAlignment(Qt::AlignHCenter);
    ApplyDisplayHeadingFont(ready, 11.5);
    layout->addWidget(ready);
    auto* waiting = new QLabel(QMainWindow::tr("Waiting for all sensors to report..."), view);
    waiting->setAlignment(Qt::AlignHCenter);
    waiting->setStyleSheet(QStringLiteral("color: palette(mid);"));
    layout->addWidget(waiting);
    layout->addStretch(1);
    return view;
}

QWidget* SummaryPage::Build() {
    if (summaryStack_) return summaryStack_;
    summaryStack_ = new QStackedWidget;
    QWidget* waiting = BuildSummaryWaitingView();

    auto* content = new QScrollArea;
    content->setWidgetResizable(true);
    content->setFrameShape(QFrame::NoFrame);
    content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->setFocusPolicy(Qt::NoFocus);
    summaryContent_ = content;

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    summaryTopRow_ = new QWidget(inner);
    auto* topRow = new QHBoxLayout(summaryTopRow_);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(10);
    topRow->addWidget(BuildSummaryMetersPanel(), 0);
    topRow->addWidget(BuildSummaryCpuOverviewPanel(), 2);
    topRow->addWidget(BuildSummaryTopProcessesPanel(), 2);

    column->addWidget(summaryTopRow_, 2);
    column->addWidget(BuildSummaryMemoryPanel(), 0);
    summaryTileRowWidget_ = new QWidget(inner);
    summaryTileRow_ = new QHBoxLayout(summaryTileRowWidget_);
    summaryTileRow_->setContentsMargins(0, 0, 0, 0);
    summaryTileRow_->setSpacing(10);
    column->addWidget(summaryTileRowWidget_, 0);

    content->setWidget(inner);
    summaryStack_->addWidget(waiting);
    summaryStack_->addWidget(summaryContent_);
    summaryStack_->setCurrentWidget(waiting);
    return summaryStack_;
}

void SummaryPage::RegisterSurfaces(SurfaceRegistry& surfaces) {
    surfaces_ = &surfaces;
    for (VfdMeterWidget* meter : {summary_cpu_meter_, summary_clock_meter_, summary_temp_meter_,
                                  summary_gpu_meter_, summary_memory_meter_}) {
        if (meter) surfaces.AddMeter(meter);
    }
    if (summary_cpu_graph_) surfaces.AddGraph(summary_cpu_graph_);
    if (summary_memory_graph_) surfaces.AddGraph(summary_memory_graph_);
    for (const auto& [key, tile] : summary_tiles_) {
        if (tile.meter) surfaces.AddMeter(tile.meter);
    }
}

void SummaryPage::Refresh(const core::SystemSnapshot& displayed) {
    RefreshSummaryPanels(displayed.sampledAt, false, displayed);
    RefreshSummaryMeters(displayed);
    RefreshSummaryTiles(displayed);
    FitWindowToSummary();
    RelayoutSummary();
    RefreshSummaryTopLists(displayed);
    ShowContent();
}

bool SummaryPage::Waiting() const {
    return summaryStack_ && summaryContent_ && summaryStack_->currentWidget() != summaryContent_;
}

void SummaryPage::ShowContent() {
    if (Waiting()) summaryStack_->setCurrentWidget(summaryContent_);
}

// The window watches every card as well as the whole application, as it did before the page
// moved out of it: clicks and keys reach the cards through its filter.
void SummaryPage::WatchInput(QWidget* widget) {
    if (context_.dialogParent) widget->installEventFilter(context_.dialogParent);
}

void SummaryPage::ApplyColorKeyedGraphs(bool keyed) {
    if (summary_cpu_graph_) summary_cpu_graph_->SetColorKeyed(keyed);
    if (summary_memory_graph_) summary_memory_graph_->SetColorKeyed(false);
}

void SummaryPage::UpdateSummaryCpuGraphLegend() {
    const bool dashed = Settings().dashedSummaryGraphLines || CurrentHighContrastPalette().active;
    if (summary_cpu_graph_) {
        summary_cpu_graph_->SetDashedSeries(dashed);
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
        legend.label->setText(dashed ? QString::fromUtf8(legend.prefix) + legend.word
                                     : legend.word);
    }
}

void SummaryPage::SetReadoutBloom(double multiplier) {
    for (QWidget* label :
         {summary_clock_readout_, summary_cpu_readout_, summary_top_title_readout_}) {
        if (!label) continue;
        label->setProperty("vfdBloomMultiplier", multiplier);
        label->update();
    }
}

void SummaryPage::RelabelTemperatureAxis() {
    if (!summary_temperature_axis_) return;
    const bool fahrenheit = TemperatureInFahrenheit();
    const QList<QLabel*> labels = summary_temperature_axis_->findChildren<QLabel*>();
    constexpr double kDegrees[] = {110, 55, 0};
    for (int i = 0; i < std::min<int>(3, int(labels.size())); ++i) {
        const double celsius = kDegrees[i];
        const double shown = fahrenheit ? 9 * celsius / 5 + 32 : celsius;
        labels[i]->setText(QStringLiteral("%1\u00B0").arg(shown, 0, 'f', 0));
    }
}

}  // namespace kavo::host::linux_client
