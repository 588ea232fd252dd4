#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_operation_stand_ins.h"

// The self-test's walks over the live pages: the Summary keyboard path, the Benchmarks Return
// key, the frame-rate box and the clocks a locked screen must stop.
namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kLivePageSelfTestChainLimit = 4096;

void LivePageSelfTestReport(const char* line) { std::fputs(line, stderr); }

void LivePageSelfTestSurfaceReport(const char* reason) {
    std::fprintf(stderr, "surface presence: %s\n", reason);
}

bool LivePageSelfTestMeterClockRuns(const QWidget* meter) {
    const auto* clock = meter ? meter->findChild<QTimer*>() : nullptr;
    return clock && clock->isActive();
}

// One animation step and one paint of the meter, without waiting for either.
void LivePageSelfTestStepAndRender(VfdMeterWidget* meter) {
    meter->ForceNextStepElapsed(50);
    QImage scratch(meter->size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    meter->render(&scratch, QPoint(0, 0), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void LivePageSelfTestSendKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

bool LivePageSelfTestIsCard(const QWidget* card) {
    if (!card || !(card->focusPolicy() & Qt::TabFocus)) return false;
    return card->findChild<QWidget*>(QStringLiteral("KeyboardFocusRing"),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

bool TaskManagerWindow::SelfTestSummaryKeyboard() {
    const int page = pageStack_ ? pageStack_->currentIndex() : kSummaryPage;
    ShowPage(kSummaryPage);
    bool passed = true;

    std::vector<const QWidget*> cards;
    for (const auto& [card, target] : summaryCardTargets_) cards.push_back(card);
    for (const auto& [key, tile] : summary_tiles_) cards.push_back(tile.frame);
    const bool cardsHold =
        cards.size() > 6 && std::all_of(cards.begin(), cards.end(), LivePageSelfTestIsCard);

    std::vector<const QWidget*> chain;
    for (QWidget* widget = navigation_; widget && chain.size() < kLivePageSelfTestChainLimit;) {
        chain.push_back(widget);
        widget = widget->nextInFocusChain();
        if (widget == navigation_) break;
    }
    const auto position = [&chain](const QWidget* widget) {
        return std::size_t(std::find(chain.begin(), chain.end(), widget) - chain.begin());
    };
    const bool orderHolds = position(colorsButton_) < position(sidebarButton_) &&
                            position(sidebarButton_) < position(summary_cpu_meter_) &&
                            position(summary_cpu_meter_) < position(summary_cpu_panel_) &&
                            position(summary_cpu_panel_) < position(summary_top_processes_panel_) &&
                            position(summary_memory_panel_) < position(providerDot_) &&
                            position(providerDot_) < chain.size();
    if (!cardsHold || !orderHolds) {
        LivePageSelfTestReport("Summary keyboard: cards or focus chain wrong\n");
        passed = false;
    }
    if (!SelfTestSummaryHistoryKeys()) passed = false;

    if (summary_memory_panel_) {
        activateWindow();
        summary_memory_panel_->setFocus(Qt::TabFocusReason);
        if (summary_memory_panel_->hasFocus()) {
            LivePageSelfTestSendKey(summary_memory_panel_, Qt::Key_Space);
            if (!pageStack_ || pageStack_->currentIndex() != kPerformancePage) {
                LivePageSelfTestReport("Summary keyboard: Space did not open\n");
                passed = false;
            }
        }
    }
    ShowPage(page);
    return passed;
}

bool TaskManagerWindow::SelfTestSummaryHistoryKeys() {
    bool passed = true;
    const auto& entries = processHistory_.Entries();
    const bool hadEntry = !entries.empty();
    const std::int64_t newest = hadEntry ? entries.back().sampled_at_ns : 0;
    InspectNewestSample(0);
    if (hadEntry &&
        !(summaryInspection_.Active() && summaryInspection_.Pinned() == std::uint64_t(newest))) {
        LivePageSelfTestReport("Summary keyboard: no newest-sample pin\n");
        passed = false;
    }
    EndSummaryHistoryInspection();

    if (!summary_cpu_panel_) return passed;
    activateWindow();
    summary_cpu_panel_->setFocus(Qt::TabFocusReason);
    if (!summary_cpu_panel_->hasFocus() || !hadEntry) return passed;
    LivePageSelfTestSendKey(summary_cpu_panel_, Qt::Key_Return);
    const bool entered =
        summaryInspection_.Active() && pageStack_ && pageStack_->currentIndex() == kSummaryPage;
    LivePageSelfTestSendKey(summary_cpu_panel_, Qt::Key_Return);
    if (!entered || summaryInspection_.Active()) {
        LivePageSelfTestReport("Summary keyboard: no Return toggle\n");
        passed = false;
    }
    return passed;
}

bool TaskManagerWindow::SelfTestBenchmarksPage() {
    if (!benchmarksPage_) return false;
    if (IsStandIn(benchmarksPage_)) {
        LivePageSelfTestReport("Benchmarks: not built\n");
        return false;
    }
    const auto* categories =
        benchmarksPage_->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
    const auto* pages = benchmarksPage_->findChild<QWidget*>(QStringLiteral("BenchmarkPages"));
    if (!categories || !pages) return false;
    const QKeySequence returnKey(Qt::Key_Return);
    const QKeySequence enterKey(Qt::Key_Enter);
    int shortcuts = 0;
    for (const QShortcut* shortcut : categories->findChildren<QShortcut*>()) {
        if (shortcut->context() == Qt::WidgetShortcut &&
            (shortcut->key() == returnKey || shortcut->key() == enterKey))
            ++shortcuts;
    }
    int defaultActions = 0;
    for (const QPushButton* button : pages->findChildren<QPushButton*>()) {
        if (button->objectName() == QLatin1String("BenchmarkDefaultAction")) ++defaultActions;
    }
    return shortcuts == 2 && defaultActions == 5;
}

bool TaskManagerWindow::SelfTestVisualFrameRate() {
    QComboBox* box = settingsPage_ ? settingsPage_->FrameRateSelector() : nullptr;
    VfdMeterWidget* meter = summary_cpu_meter_;
    if (!box || !meter || box->count() != 4) return false;
    const int remembered = box->currentIndex();
    box->setCurrentIndex(3);
    meter->SetValue(0.0);
    meter->SetValue(50.0);
    LivePageSelfTestStepAndRender(meter);

    bool passed = true;
    constexpr std::uint32_t kRates[] = {60, 30, 15, 0};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t rate = kRates[i];
        box->setCurrentIndex(i);
        if (liveSettings_.visualFrameRate != rate) passed = false;
        if (rate != 0) {
            meter->SetValue(i % 2 == 0 ? 25.0 : 100.0);
            LivePageSelfTestStepAndRender(meter);
            const auto* clock = meter->findChild<QTimer*>();
            if (!clock || !clock->isActive() || clock->interval() != int((rate + 999) / rate))
                passed = false;
        } else {
            meter->SetValue(100.0);
            LivePageSelfTestStepAndRender(meter);
            meter->SetValue(25.0);
            LivePageSelfTestStepAndRender(meter);
            if (LivePageSelfTestMeterClockRuns(meter)) passed = false;
        }
    }
    box->setCurrentIndex(remembered);
    return passed;
}

bool TaskManagerWindow::SelfTestSurfacePresence() {
    QComboBox* box = settingsPage_ ? settingsPage_->FrameRateSelector() : nullptr;
    VfdMeterWidget* meter = summary_cpu_meter_;
    if (!box || !meter || !frameClock_ || !pageStack_) return false;
    if (IsScreenLocked() || !IsWindowPresent()) {
        LivePageSelfTestSurfaceReport("the window was not on screen");
        return false;
    }
    const int rememberedRate = box->currentIndex();
    const int rememberedPage = pageStack_->currentIndex();
    box->setCurrentIndex(0);
    ShowPage(kSummaryPage);
    const bool scrolling =
        graphScrollTarget_ >= 2 && liveSettings_.updateSpeed != core::UpdateSpeed::paused;

    bool passed = true;
    const auto fail = [&passed](const char* reason) {
        LivePageSelfTestSurfaceReport(reason);
        passed = false;
    };
    meter->SetValue(0.0);
    meter->SetValue(100.0);
    LivePageSelfTestStepAndRender(meter);
    if (!LivePageSelfTestMeterClockRuns(meter)) fail("a moving meter armed no clock on screen");
    if (scrolling) {
        graphScrollPosition_ = graphScrollTarget_ - 1;
        UpdateGraphScrollClock();
        if (!frameClock_->isActive()) fail("the graph clock did not run");
    }

    const bool diskLightsPolled = diskLightsPolling_;
    SetSurfacesLocked(true);
    if (IsWindowPresent()) fail("a locked window was presentable");
    if (ShouldRefreshLive()) fail("a locked window kept its page live");
    if (frameClock_->isActive()) fail("the graph clock ran while locked");
    if (LivePageSelfTestMeterClockRuns(meter)) fail("a meter clock ran while locked");
    if ((ProcessHighlightTimer() && ProcessHighlightTimer()->isActive()) ||
        (rankGlowTimer_ && rankGlowTimer_->isActive()))
        fail("a glow clock ran while locked");
    if (kDiskLightsBuilt && diskLightsPolling_) fail("Disk Lights polled while locked");
    if (popoutWindow_ && IsSurfacePresent(popoutWindow_))
        fail("the popout was presentable while locked");
    meter->SetValue(0.0);
    LivePageSelfTestStepAndRender(meter);
    if (LivePageSelfTestMeterClockRuns(meter)) fail("a paint while locked re-armed a meter");

    if (scrolling) graphScrollPosition_ = graphScrollTarget_ - 1;
    SetSurfacesLocked(false);
    if (!IsWindowPresent()) fail("an unlocked window was not presentable");
    if (scrolling && !frameClock_->isActive()) fail("the unlock did not restart the graph");
    if (kDiskLightsBuilt && diskLightsPolling_ != diskLightsPolled)
        fail("the unlock did not restore the Disk Lights poll");
    LivePageSelfTestStepAndRender(meter);
    if (!LivePageSelfTestMeterClockRuns(meter))
        fail("the unlock left a moving meter without a clock");

    box->setCurrentIndex(rememberedRate);
    ShowPage(rememberedPage);
    return passed;
}

}  // namespace kavo::host::linux_client
