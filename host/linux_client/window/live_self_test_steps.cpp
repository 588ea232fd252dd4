/*
 * Self-test steps that drive the real window and report pass or fail. The frame-rate and lock
 * steps change the rate box, the meter and the page, look at the timers behind them, and put the
 * box and page back before returning. Animation is advanced by a forced step and an off-screen
 * render, so no step waits for a timer to fire. The lock step writes its reasons to stderr; the
 * others return the result alone.
 */
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>

#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/self_test/window_self_test_steps.h"
#include "host/linux_client/window/task_manager_window.h"

// The self-test's walks over the window's live clocks: the Benchmarks Return key, the
// frame-rate box and the clocks a locked screen must stop.
namespace kavo::host::linux_client {
namespace {

void WindowSelfTestSurfaceReport(const char* reason) {
    std::fprintf(stderr, "surface presence: %s\n", reason);
}

// A meter without a timer, or a null meter, counts as not running.
bool WindowSelfTestMeterClockRuns(const QWidget* meter) {
    const auto* clock = meter ? meter->findChild<QTimer*>() : nullptr;
    return clock && clock->isActive();
}

// One animation step and one paint of the meter, without waiting for either.
void WindowSelfTestStepAndRender(VfdMeterWidget* meter) {
    meter->ForceNextStepElapsed(50);
    QImage scratch(meter->size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    meter->render(&scratch, QPoint(0, 0), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace

// Checks wiring without pressing a key: the category list needs one shortcut for Return and one
// for Enter, and the pages need five default buttons between them.
bool WindowSelfTestSteps::BenchmarksPage(const SelfTestLinks& links) {
    QWidget* page = links.pages->benchmarks ? links.pages->benchmarks->EnsureWidget() : nullptr;
    if (!page) return false;
    const auto* categories = page->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
    const auto* pages = page->findChild<QWidget*>(QStringLiteral("BenchmarkPages"));
    if (!categories || !pages) return false;
    const QKeySequence returnKey(Qt::Key_Return);
    const QKeySequence enterKey(Qt::Key_Enter);
    int shortcuts = 0;
    for (const QShortcut* shortcut : categories->findChildren<QShortcut*>()) {
        // The context must be the list itself, so that Return pressed elsewhere on the page is
        // left alone.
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

bool WindowSelfTestSteps::VisualFrameRate(TaskManagerWindow& w, const SelfTestLinks& links) {
    QComboBox* box = links.pages->settings ? links.pages->settings->FrameRateSelector() : nullptr;
    VfdMeterWidget* meter = links.pages->summary ? links.pages->summary->CpuMeter() : nullptr;
    if (!box || !meter || box->count() != 4) return false;
    const int remembered = box->currentIndex();
    // Starts from the last entry so that selecting entry 0 in the loop is a real change; QComboBox
    // emits no change signal for the index it already has.
    box->setCurrentIndex(3);
    meter->SetValue(0.0);
    meter->SetValue(50.0);
    WindowSelfTestStepAndRender(meter);

    bool passed = true;
    // The rates in the order of the box's four entries; 0 means no animation.
    constexpr std::uint32_t kRates[] = {60, 30, 15, 0};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t rate = kRates[i];
        box->setCurrentIndex(i);
        if (w.LiveSettings().visualFrameRate != rate) passed = false;
        if (rate != 0) {
            // Alternating targets give the meter a new value to move to on each pass: 50 to 25,
            // then 100, then 25.
            meter->SetValue(i % 2 == 0 ? 25.0 : 100.0);
            WindowSelfTestStepAndRender(meter);
            const auto* clock = meter->findChild<QTimer*>();
            // The expected interval is 1000 / rate rounded up: 17 ms at 60, 34 ms at 30 and 67 ms
            // at 15.
            if (!clock || !clock->isActive() || clock->interval() != int((rate + 999) / rate))
                passed = false;
        } else {
            // Moves up and then down, since neither direction may start the clock at rate 0.
            meter->SetValue(100.0);
            WindowSelfTestStepAndRender(meter);
            meter->SetValue(25.0);
            WindowSelfTestStepAndRender(meter);
            if (WindowSelfTestMeterClockRuns(meter)) passed = false;
        }
    }
    box->setCurrentIndex(remembered);
    return passed;
}

// Simulates a locked screen and checks that the clocks stop, stay stopped during a paint and
// return after the unlock. The window has to be on screen already, otherwise the step fails before
// it changes anything.
bool WindowSelfTestSteps::SurfacePresence(TaskManagerWindow& w, const SelfTestLinks& links) {
    QComboBox* box = links.pages->settings ? links.pages->settings->FrameRateSelector() : nullptr;
    VfdMeterWidget* meter = links.pages->summary ? links.pages->summary->CpuMeter() : nullptr;
    if (!box || !meter || !links.timeline->frameClock || !links.pageStack()) return false;
    if (IsScreenLocked() || !w.IsWindowPresent()) {
        WindowSelfTestSurfaceReport("the window was not on screen");
        return false;
    }
    const int rememberedRate = box->currentIndex();
    const int rememberedPage = links.pageStack()->currentIndex();
    box->setCurrentIndex(0);
    w.ShowPage(kSummaryPage);
    // The graph checks need room for a lag of one sample and updates that are not paused; without
    // these they are left out rather than failed.
    const bool scrolling = links.timeline->scrollTarget >= 2 &&
                           w.LiveSettings().updateSpeed != core::UpdateSpeed::paused;

    bool passed = true;
    // Records a failure and carries on, so the unlock and the restoring of box and page still
    // happen.
    const auto fail = [&passed](const char* reason) {
        WindowSelfTestSurfaceReport(reason);
        passed = false;
    };
    meter->SetValue(0.0);
    meter->SetValue(100.0);
    WindowSelfTestStepAndRender(meter);
    if (!WindowSelfTestMeterClockRuns(meter)) fail("a moving meter armed no clock on screen");
    if (scrolling) {
        // One sample behind the target makes the timeline lag, which the graph clock needs in
        // order to start.
        links.timeline->scrollPosition = links.timeline->scrollTarget - 1;
        links.updateGraphScrollClock();
        if (!links.timeline->frameClock->isActive()) fail("the graph clock did not run");
    }

    // Remembered because the poll may have been off before the lock; the unlock has to bring back
    // that state, not simply turn it on.
    const bool diskLightsPolled = w.DiskLightsPolling();
    SetSurfacesLocked(true);
    if (w.IsWindowPresent()) fail("a locked window was presentable");
    if (w.ShouldRefreshLive()) fail("a locked window kept its page live");
    if (links.timeline->frameClock->isActive()) fail("the graph clock ran while locked");
    if (WindowSelfTestMeterClockRuns(meter)) fail("a meter clock ran while locked");
    const std::array<QTimer*, 2> glowClocks = GlowClocks(*links.pages);
    if (std::any_of(glowClocks.begin(), glowClocks.end(),
                    [](const QTimer* clock) { return clock && clock->isActive(); }))
        fail("a glow clock ran while locked");
    if (w.DiskLightsPolling()) fail("Disk Lights polled while locked");
    if (w.Popout() && IsSurfacePresent(w.Popout())) fail("the popout was presentable while locked");
    // A new target gives the meter a reason to move, so this paint would arm its clock if the lock
    // were ignored.
    meter->SetValue(0.0);
    WindowSelfTestStepAndRender(meter);
    if (WindowSelfTestMeterClockRuns(meter)) fail("a paint while locked re-armed a meter");

    // Locking lets the graphs catch up with the newest sample. The lag is put back before the
    // unlock, or the clock would rightly stay stopped.
    if (scrolling) links.timeline->scrollPosition = links.timeline->scrollTarget - 1;
    SetSurfacesLocked(false);
    if (!w.IsWindowPresent()) fail("an unlocked window was not presentable");
    if (scrolling && !links.timeline->frameClock->isActive())
        fail("the unlock did not restart the graph");
    if (w.DiskLightsPolling() != diskLightsPolled)
        fail("the unlock did not restore the Disk Lights poll");
    // The meter still has the target 0 set during the lock, so this step must find movement left.
    WindowSelfTestStepAndRender(meter);
    if (!WindowSelfTestMeterClockRuns(meter))
        fail("the unlock left a moving meter without a clock");

    box->setCurrentIndex(rememberedRate);
    w.ShowPage(rememberedPage);
    return passed;
}

// Passes the rail, colours, sidebar and provider controls to the cards' own keyboard test; a
// missing Summary page fails.
bool WindowSelfTestSteps::SummaryKeyboard(const SelfTestLinks& links) {
    return links.pages->summary &&
           links.pages->summary->Cards().SelfTestKeyboard(
               {links.rail->list, links.rail->colorsButton, links.commandBar->sidebarButton,
                links.status->providerDot});
}

}  // namespace kavo::host::linux_client
