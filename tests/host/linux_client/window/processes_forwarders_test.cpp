/*
 * Tests the window's process display: which processes it hides, which state a service shows while
 * a request is queued, and when and where changed cells are repainted. Each test gets a new window
 * in a temporary home and changes its live settings directly. The repaint tests lend the window a
 * view, model and proxy of their own, feed the model two samples with different CPU figures, and
 * must take the three back before these are destroyed, because the window lives until TearDown.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>

#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TaskManagerWindowTestPeer;

class ProcessDisplayTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        // The window is made after the base set-up, so it starts with the temporary home in place.
        window_ = testing::MakeWindow();
    }
    void TearDown() override { window_.reset(); }
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(ProcessDisplayTest, OwnProcessAndKernelThreadsAreHiddenAsChosen) {
    const auto self = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    // Calls after Process apply to the process added last, so KernelThread marks pid 2 and leaves
    // pid 3 an ordinary process.
    const auto snapshot = test::SnapshotBuilder()
                              .Process(self, "kavo-task-manager")
                              .Process(2, "kthreadd")
                              .KernelThread()
                              .Process(3, "bash")
                              .Share();
    const auto& own = snapshot->processes[0];
    const auto& kernel = snapshot->processes[1];
    const auto& user = snapshot->processes[2];
    auto& settings = window_->LiveSettings();
    // The two settings are independent: showSelf decides only about the own process and hideKernel
    // only about the kernel thread, so the four rows cover each combination.
    const struct {
        bool showSelf;
        bool hideKernel;
        bool ownHidden;
        bool kernelHidden;
    } cases[] = {
        {false, false, true, false},
        {true, false, false, false},
        {false, true, true, true},
        {true, true, false, true},
    };
    for (const auto& c : cases) {
        settings.showSelfInReports = c.showSelf;
        settings.hideKernelThreads = c.hideKernel;
        EXPECT_EQ(window_->IsProcessHidden(own), c.ownHidden) << c.showSelf << c.hideKernel;
        EXPECT_EQ(window_->IsProcessHidden(kernel), c.kernelHidden) << c.showSelf << c.hideKernel;
        EXPECT_FALSE(window_->IsProcessHidden(user));
        // The excluded pid follows showSelf alone: none when the own process is shown, otherwise
        // this process's pid as a signed number.
        EXPECT_EQ(window_->ExcludedOwnPid(),
                  c.showSelf ? std::nullopt : std::optional<std::int32_t>(std::int32_t(self)));
    }
}

TEST_F(ProcessDisplayTest, QueuedServiceRequestsShowUntilAnswered) {
    core::ServiceSnapshot service;
    service.unitName = "cups.service";
    service.state = core::ServiceState::running;
    // With nothing queued the sampled state is shown as it is.
    EXPECT_EQ(window_->Services()->DisplayedState(service), core::ServiceState::running);
    Peer::QueueServiceAction(*window_, "cups.service", 1);
    EXPECT_EQ(window_->Services()->DisplayedState(service), core::ServiceState::stopping);
    // Each newly queued request replaces the state shown for the one before: action 1 gave
    // stopping, and 0 and 2 both give starting, though the sample still says running.
    for (int action : {0, 2}) {
        Peer::QueueServiceAction(*window_, "cups.service", action);
        EXPECT_EQ(window_->Services()->DisplayedState(service), core::ServiceState::starting);
    }
    // The request for "cups.service" is still queued, so a match that ignored case would show
    // starting here.
    service.unitName = "CUPS.service";  // names compare byte for byte
    EXPECT_EQ(window_->Services()->DisplayedState(service), core::ServiceState::running);
}

TEST_F(ProcessDisplayTest, HighlightClockRunsOnlyWithFramesAndAPresentWindow) {
    ProcessTableModel model;
    ProcessFilterProxyModel proxy(&model);
    // The view is a child of the window, while the model and proxy are locals of this test.
    auto* view = new ProcessTreeView(window_.get());
    view->setModel(&proxy);
    Peer::SetProcessViews(*window_, view, &model, &proxy);
    window_->show();
    // Showing a window takes effect through the event loop, so the test waits until the window
    // counts as present; the clock would not start before that.
    ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
    // Two samples with a changed CPU figure leave a highlight fading.
    auto builder = test::SnapshotBuilder().SampledAt(1'000'000'000).Process(1, "init").Cpu(5);
    model.UpdateFromSnapshot(builder.Get());
    builder.SampledAt(2'000'000'000).Cpu(60);
    model.UpdateFromSnapshot(builder.Get());
    // Guards the setup: without a highlight left over, a stopped timer below would prove nothing
    // about the frame rate.
    ASSERT_TRUE(model.HasHighlights() || model.HasRecentChanges());

    window_->LiveSettings().visualFrameRate = 0;
    window_->RepaintAnimatedProcessCells();
    // Either outcome means no clock: the timer may not exist yet, or it exists and is stopped.
    EXPECT_TRUE(Peer::HighlightTimer(*window_) == nullptr ||
                !Peer::HighlightTimer(*window_)->isActive());

    window_->LiveSettings().visualFrameRate = 15;
    window_->RepaintAnimatedProcessCells();
    ASSERT_NE(Peer::HighlightTimer(*window_), nullptr);
    EXPECT_TRUE(Peer::HighlightTimer(*window_)->isActive());
    // 1000 ms / 15 frames is 66.7, rounded to 67.
    EXPECT_EQ(Peer::HighlightTimer(*window_)->interval(), 67);

    window_->hide();
    // The highlight is still there and the frame rate is still 15, so only the hidden window can
    // be the reason the timer stops.
    window_->RepaintAnimatedProcessCells();
    EXPECT_FALSE(Peer::HighlightTimer(*window_)->isActive());
    // The window must let go of the three before the view is deleted and the model and proxy go
    // out of scope.
    Peer::SetProcessViews(*window_, nullptr, nullptr, nullptr);
    delete view;
}

// Many changed figures at once still repaint only their cells: one region per frame, made of
// the visible rows' changed cells, never the whole view.
TEST_F(ProcessDisplayTest, ManyChangedCellsRepaintOnlyThoseCells) {
    ProcessTableModel model;
    ProcessFilterProxyModel proxy(&model);
    auto* view = new ProcessTreeView(window_.get());
    view->setModel(&proxy);
    Peer::SetProcessViews(*window_, view, &model, &proxy);
    // The sizes are fixed so that 300 pixels of height show only part of the 200 processes.
    window_->resize(900, 400);
    view->setGeometry(0, 0, 880, 300);
    window_->show();
    ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
    // Two samples in which every one of 200 processes changes its CPU figure.
    for (const double cpu : {5.0, 60.0}) {
        test::SnapshotBuilder builder;
        builder.SampledAt(cpu == 5.0 ? 1'000'000'000 : 2'000'000'000);
        // Each figure is a little different, and each rises by 55 between the samples: pid 200
        // goes from 7 to 62.
        for (std::uint32_t pid = 1; pid <= 200; ++pid)
            builder.Process(pid, "worker-" + std::to_string(pid)).Cpu(cpu + pid * 0.01);
        model.UpdateFromSnapshot(builder.Get());
    }
    view->expandAll();  // the processes sit below their group's row
    // Lets the paints caused by showing and expanding run first, so that the recorder installed
    // below doesn't count them.
    QCoreApplication::processEvents();
    test::PaintRegions paints;
    // Item views paint on their viewport, so the filter has to watch that widget and not the view
    // itself.
    view->viewport()->installEventFilter(&paints);
    window_->LiveSettings().visualFrameRate = 30;
    window_->RepaintAnimatedProcessCells();
    ASSERT_TRUE(testing::WaitFor([&] { return !paints.region.isEmpty(); }));
    view->viewport()->removeEventFilter(&paints);

    QRegion cpuCells;
    int rows = 0;
    // Walks down from the row at the top of the viewport and collects the CPU cell of each process
    // row, the only column whose figure differs between the samples.
    for (QModelIndex row = view->indexAt(QPoint(0, 0)); row.isValid();
         row = view->indexBelow(row)) {
        if (!proxy.ProcessKeyAt(row)) continue;  // a group's row changed nothing
        cpuCells += view->visualRect(row.siblingAtColumn(kCpuColumn));
        ++rows;
    }
    // With few or no rows the check on the region would say little.
    ASSERT_GT(rows, 5) << "a screenful of processes";
    EXPECT_NE(paints.region, QRegion(view->viewport()->rect()));
    // What remains after taking away the CPU cells must be empty: a paint may cover fewer cells
    // than expected, but nothing outside them.
    EXPECT_TRUE((paints.region - cpuCells).isEmpty())
        << "painted beyond the changed cells: " << (paints.region - cpuCells).boundingRect().x();
    Peer::SetProcessViews(*window_, nullptr, nullptr, nullptr);
    delete view;
}

}  // namespace
}  // namespace kavo::host::linux_client
