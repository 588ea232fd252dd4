/*
 * Checks that display settings reach the widgets and timers they govern: glow and high contrast go
 * to graphs, readouts and meters, the frame rate to repaint timers, scrolling and gauges, and the
 * status bar's visibility to the polling of disk lights. The fixture puts its own graph and
 * readout into a window through a test peer. A test changes the live settings or the shared
 * metrics and palette, calls the matching applier and reads the widgets. Widgets that join later
 * are expected to start from the state already applied.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/display_levels.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/host/linux_client/window/window_timeline_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = WindowTimelineTestPeer;

class DisplayAppliersWindowTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        testing::TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        // The window is the parent and deletes both widgets, so these plain pointers are valid
        // only until TearDown resets it.
        graph_ = new GraphWidget(window_.get());
        readout_ = new SummaryCpuVfdLabel(window_.get());
        Peer::SetGraphs(*window_, graph_, nullptr);
        Peer::SetReadout(*window_, readout_);
    }
    void TearDown() override {
        // Metrics and palette are shared by the whole process and outlast the window. Without this
        // reset a later test would start with a colour strength of 1.5 or with high contrast on.
        CurrentDesignMetrics().colorStrength = 1.0;
        CurrentHighContrastPalette().active = false;
        window_.reset();
    }

    std::unique_ptr<TaskManagerWindow> window_;
    GraphWidget* graph_ = nullptr;
    SummaryCpuVfdLabel* readout_ = nullptr;
};

TEST_F(DisplayAppliersWindowTest, GlowReachesGraphsAndReadouts) {
    // A dark palette, so the light-display share does not apply.
    QPalette dark = window_->palette();
    dark.setColor(QPalette::Window, Qt::black);
    window_->setPalette(dark);
    window_->LiveSettings().visualBloomLevel = 11;
    // Set away from 1 to show that it does not scale the glow: at level 11 the graph gets exactly
    // 1.0 and the readout 1.1.
    CurrentDesignMetrics().colorStrength = 1.5;
    window_->ApplyDisplaySaturation();
    EXPECT_TRUE(graph_->BloomEnabled());
    EXPECT_DOUBLE_EQ(graph_->BloomStrength(), 1.0);
    EXPECT_NEAR(readout_->property("vfdBloomMultiplier").toDouble(), 1.1, 1e-12);

    // The level in the settings stays at 11; high contrast alone brings the glow down to 0.
    CurrentHighContrastPalette().active = true;
    window_->ApplyDisplaySaturation();
    EXPECT_EQ(graph_->BloomStrength(), 0.0);
    EXPECT_EQ(readout_->property("vfdBloomMultiplier").toDouble(), 0.0);
}

TEST_F(DisplayAppliersWindowTest, MetersFollowTheGlowLevelAndHighContrast) {
    QPalette dark = window_->palette();
    dark.setColor(QPalette::Window, Qt::black);
    window_->setPalette(dark);
    const std::vector<VfdMeterWidget*> meters = Peer::PageMeters(*window_);
    // A meter keeps an eighth of the glow strength it is given.
    const struct {
        std::uint32_t level;
        bool highContrast;
        double meterGlow;
    } cases[] = {{11, false, 0.125}, {6, false, 0.0625}, {1, false, 0.0}, {11, true, 0.0}};
    for (const auto& c : cases) {
        window_->LiveSettings().visualBloomLevel = c.level;
        CurrentHighContrastPalette().active = c.highContrast;
        window_->ApplyDisplaySaturation();
        for (VfdMeterWidget* meter : meters) {
            ASSERT_NE(meter, nullptr);
            EXPECT_DOUBLE_EQ(meter->BloomStrength(), c.meterGlow)
                << meter->accessibleName().toStdString() << " level " << c.level;
        }
    }
    // A meter built later (a Summary device tile) starts at the glow already applied.
    VfdMeterWidget late(Qt::Horizontal);
    Peer::AddMeter(*window_, &late);
    EXPECT_DOUBLE_EQ(late.BloomStrength(), 0.0);
}

TEST_F(DisplayAppliersWindowTest, FrameRateSetsRepaintClocksAndSnapsTheScroll) {
    auto* highlight = new QTimer(window_.get());
    auto* rankGlow = new QTimer(window_.get());
    Peer::SetRepaintClocks(*window_, highlight, rankGlow);
    // A rate of 60 would mean about 17 ms, yet these clocks stay at 33. At 15 the interval is 1000
    // / 15 = 66.7, which becomes 67.
    const struct {
        std::uint32_t rate;
        int interval;
    } cases[] = {{60, 33}, {15, 67}};
    for (const auto& c : cases) {
        window_->LiveSettings().visualFrameRate = c.rate;
        Peer::ApplyFrameRate(*window_);
        EXPECT_EQ(highlight->interval(), c.interval);
        EXPECT_EQ(rankGlow->interval(), c.interval);
    }
    // Both timers run before the rate is set to 0, so finding them inactive shows that they were
    // stopped.
    highlight->start();
    rankGlow->start();
    // The scroll is at 5 on its way to 90. With animation off nothing would carry it there, so
    // applying a rate of 0 must jump to 90 at once, in the graph as well.
    Peer::SetScroll(*window_, 5, 90);
    window_->LiveSettings().visualFrameRate = 0;
    Peer::ApplyFrameRate(*window_);
    EXPECT_FALSE(highlight->isActive());
    EXPECT_FALSE(rankGlow->isActive());
    EXPECT_EQ(Peer::ScrollPosition(*window_), 90u);
    EXPECT_EQ(graph_->NewestSequence(), 90u);
    EXPECT_FALSE(Peer::ScrollClock(*window_)->isActive());
}

TEST_F(DisplayAppliersWindowTest, FrameRateReachesAGaugeInTheWindow) {
    auto* gauge = new AdaptiveGaugeWidget(QStringLiteral("Read"), window_.get());
    gauge->RegisterSurface(Peer::Surfaces(*window_));
    window_->LiveSettings().visualFrameRate = 30;
    Peer::ApplyFrameRate(*window_);
    EXPECT_EQ(gauge->FrameRate(), 30u);
    // 1000 / 30 is 33.3, rounded up to 34.
    EXPECT_EQ(gauge->AnimationTimer()->interval(), 34);

    // One built later takes the rate already applied; 0 turns the animation off.
    window_->LiveSettings().visualFrameRate = 0;
    Peer::ApplyFrameRate(*window_);
    EXPECT_EQ(gauge->FrameRate(), 0u);
    // Has no parent, so registering with the window's surfaces is the only way it can learn the
    // rate.
    AdaptiveGaugeWidget late(QStringLiteral("Write"));
    late.RegisterSurface(Peer::Surfaces(*window_));
    EXPECT_EQ(late.FrameRate(), 0u);
}

TEST_F(DisplayAppliersWindowTest, HidingTheStatusBarStopsDiskLightPolling) {
    window_->show();
    // Showing a window takes effect through the event loop, so the test waits before it looks at
    // the polling.
    ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
    // Gives the lights a disk to poll; the visible bar then turns polling on, and hiding it turns
    // it off with the disk still monitored.
    Peer::Lights(*window_).SetDiskMonitored("sda", true);
    window_->SetStatusBarVisible(true);
    EXPECT_TRUE(Peer::DiskLightsPolling(*window_));
    window_->SetStatusBarVisible(false);
    EXPECT_FALSE(Peer::DiskLightsPolling(*window_));
    // The choice is also kept in the settings, as text and not as a flag.
    EXPECT_EQ(window_->LiveSettings().extraStrings["statusBarVisible"], "false");
}

}  // namespace
}  // namespace kavo::host::linux_client
