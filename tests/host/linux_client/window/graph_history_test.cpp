/*
 * Checks how the window drives its graphs: when the scroll clock runs, how settings reach a graph,
 * and what the legend says about line styles. Each test edits the live settings directly, then
 * calls the window's update method itself, because the assertions look at the result of that call.
 * The peer puts one bare graph widget into the window, so the effects can be read straight from
 * it.
 */
#include "host/linux_client/page_kit/graph_history.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <thread>

#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/host/linux_client/window/window_timeline_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = WindowTimelineTestPeer;

class ScrollClockTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        testing::TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        // The window is the Qt parent and deletes the graph, so this raw pointer must not be used
        // after TearDown resets the window.
        graph_ = new GraphWidget(window_.get());
        Peer::SetGraphs(*window_, graph_, nullptr);
    }
    void TearDown() override { window_.reset(); }
    void ShowSummary() {
        window_->show();
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        window_->ShowPage(0);
    }

    std::unique_ptr<TaskManagerWindow> window_;
    GraphWidget* graph_ = nullptr;
};

TEST_F(ScrollClockTest, RunsOnlyWhileGraphsAreSeenAndLagging) {
    ShowSummary();
    QTimer* clock = Peer::ScrollClock(*window_);
    ASSERT_NE(clock, nullptr);
    window_->LiveSettings().visualFrameRate = 60;
    // Position and target lie 1,000,000,000 ns apart, which gives the clock a lag to work off.
    Peer::SetScroll(*window_, 1'000'000'000, 2'000'000'000);
    Peer::UpdateClock(*window_);
    EXPECT_TRUE(clock->isActive());
    // At 60 frames a second a frame lasts 16.67 ms, which becomes 17 in whole milliseconds.
    EXPECT_EQ(clock->interval(), 17);

    // A tick moves the right edge by the time that passed, never past the target.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Peer::Advance(*window_);
    const std::uint64_t moved = Peer::ScrollPosition(*window_);
    EXPECT_GT(moved, 1'000'000'000u);
    EXPECT_LT(moved, 2'000'000'000u);

    // Paused sampling stops the clock where it is.
    window_->LiveSettings().updateSpeed = core::UpdateSpeed::paused;
    Peer::UpdateClock(*window_);
    EXPECT_FALSE(clock->isActive());
    // Sampling resumes here so that the hidden page is the only reason left for the clock to stop
    // below.
    window_->LiveSettings().updateSpeed = core::UpdateSpeed::medium;

    // Hidden graphs rest on the target.
    window_->ShowPage(2);
    Peer::UpdateClock(*window_);
    EXPECT_FALSE(clock->isActive());
    // Unlike pausing, hiding jumps the position to the target, and the graph gets the same value.
    EXPECT_EQ(Peer::ScrollPosition(*window_), 2'000'000'000u);
    EXPECT_EQ(graph_->NewestSequence(), 2'000'000'000u);
}

TEST_F(ScrollClockTest, PixelIntervalAndCapacityReachTheGraphs) {
    window_->LiveSettings().updateSpeed = core::UpdateSpeed::paused;
    window_->LiveSettings().graphPixelsPerUpdate = 0;
    EXPECT_EQ(window_->GraphPixelIntervalNs(), 1'000'000'000u);  // paused draws at normal speed
    window_->LiveSettings().graphPixelsPerUpdate = 16;
    window_->ApplyGraphPixelsPerUpdate();
    // Sixteen pixels share one second: 1,000,000,000 / 16 = 62,500,000 ns each.
    EXPECT_EQ(graph_->TimePerPixel(), 62'500'000u);
    EXPECT_EQ(graph_->HistoryCapacity(), window_->HistoryCapacity());
}

TEST_F(ScrollClockTest, LegendShowsLineStylesOnlyWhenDashed) {
    window_->LiveSettings().dashedSummaryGraphLines = false;
    window_->UpdateSummaryCpuGraphLegend();
    EXPECT_TRUE(graph_->toolTip().isEmpty());
    EXPECT_FALSE(graph_->DashedSeries());
    // The same graph goes from plain to dashed, so the tooltip and the flag must both follow the
    // setting on every update call.
    window_->LiveSettings().dashedSummaryGraphLines = true;
    window_->UpdateSummaryCpuGraphLegend();
    EXPECT_EQ(graph_->toolTip(), "Solid: utilization; dashed: temperature; dotted: kernel CPU.");
    EXPECT_TRUE(graph_->DashedSeries());
}

}  // namespace
}  // namespace kavo::host::linux_client
