/*
 * Builds the Summary page and passes the window's calls on to the panels, top lists, tiles and
 * history inspector. The page is a stack of two views: a waiting view shown first, and the
 * scrolling content, which ShowContent brings up at the end of the first Refresh after Build.
 * Refresh sets the order that the layout depends on, filling the panels and tiles before fitting
 * measures them. The optional links are checked before use, and each has a fallback.
 */
#include "host/linux_client/pages/summary/summary_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/marginless_box.h"

// The Summary page object: its frame (the waiting view, then the scrolling content), what it
// registers with the window, and the window's names for its parts' work.
namespace kavo::host::linux_client {
namespace {

QWidget* BuildSummaryWaitingView(QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    // Equal stretches above and below the labels keep them vertically centred at any height.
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

}  // namespace

SummaryPage::SummaryPage(PageContext context, DeviceViews views, SummaryPageLinks links)
    : context_(std::move(context)), views_(std::move(views)), links_(std::move(links)) {}

int SummaryPage::Index() const { return kSummaryPage; }

int SummaryPage::CurrentPage() const {
    // Without a link the page takes itself to be the current one.
    return links_.currentPage ? links_.currentPage() : kSummaryPage;
}

bool SummaryPage::ProcessHidden(const core::ProcessSnapshot& process) const {
    // Without a link no process counts as hidden.
    return links_.processHidden && links_.processHidden(process);
}

QWidget* SummaryPage::Build() {
    // Repeated calls return the same stack, so the parts are built once.
    if (summaryStack_) return summaryStack_;
    summaryStack_ = new QStackedWidget;
    QWidget* waiting = BuildSummaryWaitingView(summaryStack_);

    auto* content = new QScrollArea;
    content->setWidgetResizable(true);
    content->setFrameShape(QFrame::NoFrame);
    // With no horizontal scrolling, content that is too wide can't be reached; RelayoutSummary
    // hides panels, columns and tiles instead.
    content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->setFocusPolicy(Qt::NoFocus);
    summaryContent_ = content;

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    // Margins of 12 above and below and two gaps of 10 between the three rows make 44, the amount
    // FitWindowToSummary adds to the rows' heights. The two need to change together.
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    summaryTopRow_ = new QWidget(inner);
    auto* topRow = MarginlessBox<QHBoxLayout>(summaryTopRow_, 10);
    // The meters keep their preferred width (stretch 0), and the CPU overview and top list share
    // the rest equally.
    topRow->addWidget(panels_.BuildSummaryMetersPanel(), 0);
    topRow->addWidget(panels_.BuildSummaryCpuOverviewPanel(), 2);
    topRow->addWidget(topLists_.BuildSummaryTopProcessesPanel(), 2);

    // Only the top row stretches, so spare height goes to it while the memory panel and tiles keep
    // theirs.
    column->addWidget(summaryTopRow_, 2);
    column->addWidget(panels_.BuildSummaryMemoryPanel(), 0);
    column->addWidget(tiles_.BuildTileRow(inner), 0);

    // QScrollArea needs the widget's layout in place before setWidget, which also hands it
    // ownership of the widget.
    content->setWidget(inner);
    summaryStack_->addWidget(waiting);
    summaryStack_->addWidget(summaryContent_);
    summaryStack_->setCurrentWidget(waiting);
    return summaryStack_;
}

void SummaryPage::RegisterSurfaces(SurfaceRegistry& surfaces) {
    panels_.RegisterSurfaces(surfaces);
    tiles_.RegisterSurfaces(surfaces);
}

void SummaryPage::Refresh(const core::SystemSnapshot& displayed) {
    // A refresh outside the pass marks no gap: the pass gave the sample its own point.
    SampleClockStep step = views_.sampleClockStep ? views_.sampleClockStep() : SampleClockStep{};
    step.gap = false;
    panels_.RefreshSummaryPanels(displayed.sampledAt, step, displayed);
    panels_.RefreshSummaryMeters(displayed);
    RefreshSummaryTiles(displayed);
    // The tiles already hold their new figures here, so the fits measure current sizes. Height
    // comes first because growing the window can change the viewport that RelayoutSummary reads,
    // and the top lists are filled once their panel and columns are settled.
    FitWindowToSummary();
    RelayoutSummary();
    topLists_.RefreshSummaryTopLists(displayed);
    // Switching last means the content first appears already filled and laid out.
    ShowContent();
}

void SummaryPage::ApplyAppearance() {
    // This runs before the relayout because FitSummaryTiles reads the tiles' minimum widths.
    tiles_.ReserveTextWidths();
    RelayoutSummary();
}

bool SummaryPage::Waiting() const {
    // Before Build this and ContentShown are both false, so neither is simply the opposite of the
    // other, and ShowContent does nothing.
    return summaryStack_ && summaryContent_ && summaryStack_->currentWidget() != summaryContent_;
}

bool SummaryPage::ContentShown() const {
    return summaryStack_ && summaryContent_ && summaryStack_->currentWidget() == summaryContent_;
}

void SummaryPage::ShowContent() {
    if (Waiting()) summaryStack_->setCurrentWidget(summaryContent_);
}

void SummaryPage::RecordExitTimes(const core::SystemSnapshot& snapshot) {
    topLists_.RecordExitTimes(snapshot);
}

void SummaryPage::RefreshSummaryTiles(const core::SystemSnapshot& snapshot) {
    tiles_.RefreshSummaryTiles(snapshot);
}

void SummaryPage::FitWindowToSummary() { tiles_.FitWindowToSummary(); }

void SummaryPage::RelayoutSummary() { tiles_.RelayoutSummary(); }

bool SummaryPage::EndSummaryHistoryInspection() { return inspector_.EndSummaryHistoryInspection(); }

void SummaryPage::ShowSummaryHistorySample(std::optional<std::uint64_t> sequence, int series) {
    inspector_.ShowSummaryHistorySample(sequence, series);
}

void SummaryPage::ApplyColorKeyedGraphs(bool keyed) { panels_.ApplyColorKeyedGraphs(keyed); }

void SummaryPage::SetReadoutBloom(double multiplier) {
    // The multiplier goes to both the panels' readouts and the top list's title, so they stay at
    // the same level.
    panels_.SetReadoutBloom(multiplier);
    topLists_.SetTitleBloom(multiplier);
}

void SummaryPage::OnFrameClockTick() { topLists_.OnFrameClockTick(); }

void SummaryPage::AnimateRankGlow() { topLists_.AnimateRankGlow(); }

}  // namespace kavo::host::linux_client
