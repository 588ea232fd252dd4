#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <algorithm>

#include "host/linux_client/pages/summary/summary_fitting.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

// The Summary page joins the window here: what its context and links reach of the window, the
// window's graph timeline that the page's sample clock moves, the window's one-time grow to fit
// the page, and the window's own names for the page's work, kept as one-line forwarders.
namespace kavo::host::linux_client {

void TaskManagerWindow::InstallSummaryPage() {
    PageContext context = MakePageContext();
    context.histories = [this]() -> const WindowSampleHistories& { return histories_; };
    context.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
    context.cpuPercentScale = [this] { return cpuPercentScale_; };
    auto page = std::make_unique<SummaryPage>(std::move(context), MakeSummaryPageLinks());
    summaryPage_ = page.get();
    AddPage(std::move(page));
}

SummaryPageLinks TaskManagerWindow::MakeSummaryPageLinks() {
    SummaryPageLinks links;
    links.processHistory = [this]() -> const ProcessHistory& { return processHistory_; };
    links.processHidden = [this](const core::ProcessSnapshot& process) {
        return IsProcessHidden(process);
    };
    links.showExitedProcesses = [this] { return textMapState_.showExitedProcesses; };
    links.combinedNetwork = [this]() -> const std::optional<core::DeviceSnapshot>& {
        return combinedNetworkSummary_;
    };
    links.currentPage = [this] { return pageStack_ ? pageStack_->currentIndex() : -1; };
    links.showPage = [this](int page) { ShowPage(page); };
    links.selectPerformanceDevice = [this](const core::DeviceKey& key) {
        SelectPerformanceDevice(key);
    };
    links.showPerformanceDeviceKind = [this](core::DeviceKind kind) {
        ShowPerformanceDeviceKind(kind);
    };
    links.windowPresent = [this] { return IsWindowPresent(); };
    links.refreshTopLists = [this] {
        if (!displayedSnapshot_) return;
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RefreshProcessesPage(*snapshot);
    };
    links.growWindow = [this](int needed) { GrowWindowToFit(needed); };
    links.showPressureExplanation = seams_.showPressureExplanation;
    return links;
}

// The page admits the sample to its graphs; the window's timeline follows the oldest of the
// last three admitted samples, so the graphs scroll one sample behind the newest.
bool TaskManagerWindow::AdvanceSummarySampleClock(std::int64_t sampledAt,
                                                  std::int64_t requestedInterval) {
    if (!summaryPage_) return false;
    const SummaryClockStep step = summaryPage_->AdvanceSampleClock(sampledAt, requestedInterval);
    historyAppendDue_ = step.due;
    const std::optional<std::int64_t> oldest = summaryPage_->OldestAdmittedSample();
    if (step.admitted && oldest) {
        graphScrollTarget_ = std::max(graphScrollTarget_, std::uint64_t(*oldest));
        if (graphScrollPosition_ == 0 || liveSettings_.visualFrameRate == 0 ||
            graphScrollTarget_ - std::min(graphScrollPosition_, graphScrollTarget_) >
                8'000'000'000ull)
            graphScrollPosition_ = graphScrollTarget_;
    }
    return step.gap;
}

void TaskManagerWindow::GrowWindowToFit(int needed) {
    if (!mayGrowToFitSummary_) return;
    if (!pageStack_ || pageStack_->currentIndex() != kSummaryPage || isMaximized() ||
        isFullScreen() || !screen()) {
        mayGrowToFitSummary_ = false;
        return;
    }
    QWidget* viewport = summaryPage_ ? summaryPage_->ContentViewport() : nullptr;
    // Not laid out yet: the next call tries again.
    if (!viewport || !summaryPage_->ContentVisible() || summaryPage_->TileCount() == 0) return;
    mayGrowToFitSummary_ = false;
    const auto grown = SummaryGrowGeometry(frameGeometry(), height(), viewport->height(), needed,
                                           screen()->availableGeometry());
    if (!grown) return;
    resize(width(), grown->height);
    if (grown->topLeft.y() != frameGeometry().top()) move(x(), grown->topLeft.y());
}

void TaskManagerWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitWindowToSummary();
    RelayoutSummary();
    RefitSummaryTopLists();
    if (summaryPage_) summaryPage_->RepaintMemoryMeter();
}

QTimer* TaskManagerWindow::SummaryRankGlowClock() const {
    return summaryPage_ ? summaryPage_->RankGlowClock() : nullptr;
}

const SummaryHistoryInspection& TaskManagerWindow::SummaryInspection() const {
    static const SummaryHistoryInspection kNone;
    return summaryPage_ ? summaryPage_->Inspection() : kNone;
}
const std::map<core::DeviceKey, SummaryTile, core::DeviceKeyLess>& TaskManagerWindow::SummaryTiles()
    const {
    static const std::map<core::DeviceKey, SummaryTile, core::DeviceKeyLess> kNone;
    return summaryPage_ ? summaryPage_->SummaryTiles() : kNone;
}
bool TaskManagerWindow::MemoryGraphFixedScale() const {
    return summaryPage_ && summaryPage_->MemoryGraphFixedScale();
}
bool TaskManagerWindow::SelfTestSummaryKeyboard() {
    return summaryPage_ && summaryPage_->SelfTestKeyboard(
                               {navigation_, colorsButton_, sidebarButton_, providerDot_});
}

void TaskManagerWindow::RecordExitTimes(const core::SystemSnapshot& snapshot) {
    if (summaryPage_) summaryPage_->RecordExitTimes(snapshot);
}
void TaskManagerWindow::AppendSummaryGraphSamples(std::int64_t sampledAt, bool gap,
                                                  const core::SystemSnapshot& snapshot) {
    if (summaryPage_) summaryPage_->AppendSummaryGraphSamples(sampledAt, gap, snapshot);
}
void TaskManagerWindow::RefreshSummaryPanels(std::int64_t sampledAt, bool gap,
                                             const core::SystemSnapshot& snapshot) {
    if (summaryPage_) summaryPage_->RefreshSummaryPanels(sampledAt, gap, snapshot);
}
void TaskManagerWindow::RefreshSummaryMeters(const core::SystemSnapshot& snapshot) {
    if (summaryPage_) summaryPage_->RefreshSummaryMeters(snapshot);
}
void TaskManagerWindow::RefreshSummaryTiles(const core::SystemSnapshot& snapshot) {
    if (summaryPage_) summaryPage_->RefreshSummaryTiles(snapshot);
}
void TaskManagerWindow::RefreshSummaryTopLists(const core::SystemSnapshot& displayed) {
    if (summaryPage_) summaryPage_->RefreshSummaryTopLists(displayed);
}
void TaskManagerWindow::RefitSummaryTopLists() {
    if (summaryPage_) summaryPage_->RefitSummaryTopLists();
}
void TaskManagerWindow::FitWindowToSummary() {
    if (summaryPage_) summaryPage_->FitWindowToSummary();
}
void TaskManagerWindow::RelayoutSummary() {
    if (summaryPage_) summaryPage_->RelayoutSummary();
}
void TaskManagerWindow::FitSummaryTiles() {
    if (summaryPage_) summaryPage_->FitSummaryTiles();
}
void TaskManagerWindow::FitTopListColumns() {
    if (summaryPage_) summaryPage_->FitTopListColumns();
}
int TaskManagerWindow::TopListRowCapacity() const {
    return summaryPage_ ? summaryPage_->TopListRowCapacity() : 8;
}
int TaskManagerWindow::TopListContentWidth() const {
    return summaryPage_ ? summaryPage_->TopListContentWidth() : 0;
}
int TaskManagerWindow::TopPanelMinimumWidth() const {
    return summaryPage_ ? summaryPage_->TopPanelMinimumWidth() : 0;
}
void TaskManagerWindow::ShowMemoryGraphMenu(QPoint position) {
    if (summaryPage_) summaryPage_->ShowMemoryGraphMenu(position);
}
void TaskManagerWindow::RefreshMemoryPanel(const core::SystemSnapshot& snapshot,
                                           std::optional<std::uint64_t> total) {
    if (summaryPage_) summaryPage_->RefreshMemoryPanel(snapshot, total);
}
void TaskManagerWindow::RefreshSummaryCpuReadout() {
    if (summaryPage_) summaryPage_->RefreshSummaryCpuReadout();
}
std::vector<const core::DeviceSnapshot*> TaskManagerWindow::SummaryTileDevices(
    const SystemPressureSummary& pressure) {
    return summaryPage_ ? summaryPage_->SummaryTileDevices(pressure)
                        : std::vector<const core::DeviceSnapshot*>();
}
void TaskManagerWindow::ExplainSystemPressure() {
    if (summaryPage_) summaryPage_->ExplainSystemPressure();
}
void TaskManagerWindow::UpdateSummaryCpuGraphLegend() {
    if (summaryPage_) summaryPage_->UpdateSummaryCpuGraphLegend();
}
void TaskManagerWindow::RelabelTemperatureAxis() {
    if (summaryPage_) summaryPage_->RelabelTemperatureAxis();
}

QColor TaskManagerWindow::RankGlowColor(int row) const {
    return summaryPage_ ? summaryPage_->RankGlowColor(row) : QColor();
}
QColor TaskManagerWindow::RankGlowColorForPid(std::uint32_t pid) const {
    return summaryPage_ ? summaryPage_->RankGlowColorForPid(pid) : QColor();
}
std::optional<double> TaskManagerWindow::RankGlowStrength(const core::ProcessKey& key) const {
    return summaryPage_ ? summaryPage_->RankGlowStrength(key) : std::nullopt;
}
void TaskManagerWindow::AnimateRankGlow() {
    if (summaryPage_) summaryPage_->AnimateRankGlow();
}

bool TaskManagerWindow::ActivateSummaryCard(QWidget* card) {
    return summaryPage_ && summaryPage_->ActivateSummaryCard(card);
}
bool TaskManagerWindow::HandleSummaryCardClick(QWidget* watched, QEvent* event) {
    return summaryPage_ && summaryPage_->HandleSummaryCardClick(watched, event);
}
bool TaskManagerWindow::HandleSummaryCardKey(QWidget* watched, QKeyEvent* event) {
    return summaryPage_ && summaryPage_->HandleSummaryCardKey(watched, event);
}
std::optional<bool> TaskManagerWindow::FilterSummaryInspectionInput(QObject* watched,
                                                                    QEvent* event) {
    return summaryPage_ ? summaryPage_->FilterSummaryInspectionInput(watched, event) : std::nullopt;
}
bool TaskManagerWindow::IsSummaryKeyboardTarget(QWidget* widget) const {
    return summaryPage_ && summaryPage_->IsSummaryKeyboardTarget(widget);
}
void TaskManagerWindow::InspectNewestSample(int series) {
    if (summaryPage_) summaryPage_->InspectNewestSample(series);
}
bool TaskManagerWindow::EndSummaryHistoryInspection() {
    return summaryPage_ && summaryPage_->EndSummaryHistoryInspection();
}
void TaskManagerWindow::ShowSummaryHistorySample(std::optional<std::uint64_t> sequence,
                                                 int series) {
    if (summaryPage_) summaryPage_->ShowSummaryHistorySample(sequence, series);
}
void TaskManagerWindow::BeginSummaryHistoryInspection(std::uint64_t sequence, int series) {
    if (summaryPage_) summaryPage_->BeginSummaryHistoryInspection(sequence, series);
}
void TaskManagerWindow::PinSummaryHistorySample(std::uint64_t sequence, int series) {
    if (summaryPage_) summaryPage_->PinSummaryHistorySample(sequence, series);
}
void TaskManagerWindow::ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series) {
    if (summaryPage_) summaryPage_->ToggleSummaryHistoryPin(sampledAt, series);
}
void TaskManagerWindow::SelectSummaryHistoryRange(std::uint64_t press, std::uint64_t current,
                                                  int series) {
    if (summaryPage_) summaryPage_->SelectSummaryHistoryRange(press, current, series);
}
std::optional<std::uint64_t> TaskManagerWindow::InspectedSummarySample() const {
    return summaryPage_ ? summaryPage_->InspectedSummarySample() : std::nullopt;
}
bool TaskManagerWindow::StepSummaryHistoryCursor(int step, bool moveRangeEnd) {
    return summaryPage_ && summaryPage_->StepSummaryHistoryCursor(step, moveRangeEnd);
}

}  // namespace kavo::host::linux_client
