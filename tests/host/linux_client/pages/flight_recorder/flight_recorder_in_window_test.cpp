/*
 * Drives a whole task manager window and checks what gets through it to the flight recorder page:
 * display settings, snapshots and the request to close. The tests act on the window and read the
 * result back from the page's widget. Settings are written first and then applied, and the event
 * loop runs after a snapshot is queued, before the count is read. The last test swaps in a page
 * with a scripted answer, since those hooks are given at construction.
 */
#include <gtest/gtest.h>

#include <QStackedWidget>

#include "host/linux_client/pages/flight_recorder/flight_panel.h"
#include "host/linux_client/pages/flight_recorder/flight_recorder_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/host/linux_client/window/window_timeline_test_peer.h"

namespace kavo::host::linux_client {
namespace {

class FlightRecorderWindowTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        page_ = TaskManagerWindowTestPeer::FlightRecorder(*window_);
        ASSERT_NE(page_, nullptr);
        ASSERT_NE(page_->Widget(), nullptr);
    }
    void TearDown() override { window_.reset(); }

    std::unique_ptr<TaskManagerWindow> window_;
    // Borrowed from the window: good only while the window lives and still holds this page.
    FlightRecorderPage* page_ = nullptr;
};

TEST_F(FlightRecorderWindowTest, FrameRateGlowAndSmoothingReachThePage) {
    FlightRecorderWidget& widget = *page_->Widget();
    window_->LiveSettings().visualFrameRate = 24;
    WindowTimelineTestPeer::ApplyFrameRate(*window_);
    EXPECT_EQ(widget.FrameRate(), 24);

    // Level 11 must give the first panel some saturation and level 1 must bring every panel to
    // exactly 0, so a level that never arrives fails one of the two checks.
    window_->LiveSettings().visualBloomLevel = 11;
    window_->ApplyDisplaySaturation();
    const double full = widget.Panels().front()->saturation();
    window_->LiveSettings().visualBloomLevel = 1;
    window_->ApplyDisplaySaturation();
    EXPECT_GT(full, 0.0);
    for (FlightPanel* panel : widget.Panels()) EXPECT_EQ(panel->saturation(), 0.0);

    // Both values are tried, so a page that ignores the setting fails one of them whatever its
    // default.
    for (bool smooth : {true, false}) {
        window_->LiveSettings().smoothGraphCurves = smooth;
        window_->ApplySmoothGraphCurves();
        for (FlightPanel* panel : widget.Panels()) EXPECT_EQ(panel->smoothCurves(), smooth);
    }
}

TEST_F(FlightRecorderWindowTest, ARealSampleReachesThePageOnce) {
    window_->EnqueueSnapshot(test::SnapshotBuilder()
                                 .SampledAt(1'000'000'000)
                                 .LogicalProcessors(2)
                                 .Process(1, "init")
                                 .Share());
    QCoreApplication::processEvents();
    EXPECT_EQ(page_->Widget()->LiveSampleCount(), 1u);
    // Showing the page and a pass over the same sample bring nothing new.
    window_->ShowPage(kFlightRecorderPage);
    window_->EnqueueSnapshot(test::SnapshotBuilder()
                                 .SampledAt(2'000'000'000)
                                 .LogicalProcessors(2)
                                 .Process(1, "init")
                                 .Share());
    QCoreApplication::processEvents();
    EXPECT_EQ(page_->Widget()->LiveSampleCount(), 2u);
    window_->ShowPage(kServicesPage);
    window_->ShowPage(kFlightRecorderPage);
    EXPECT_EQ(page_->Widget()->LiveSampleCount(), 2u);
}

// Closing the window with a trace that could not be saved asks first: Cancel keeps the window
// open and the trace held, Discard lets it close.
TEST_F(FlightRecorderWindowTest, ClosingAsksAboutAnUnsavedTraceAndCancelKeepsTheWindow) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(root_.string()));
    // A plain file takes the name of the folder that recordings go under, so the save on closing
    // has to fail.
    scratch_.Write("Documents", "in the way");
    bool discard = false;
    int asked = 0;
    FlightRecorderSeams seams;
    seams.confirmDiscard = [&](const QString&, const QString&) {
        ++asked;
        return discard;
    };
    auto replacement = std::make_unique<FlightRecorderPage>(PageContext{}, seams);
    std::unique_ptr<QWidget> widget(replacement->Build());
    // Taken before the move below, which leaves `replacement` empty.
    FlightRecorderPage* page = replacement.get();
    TaskManagerWindowTestPeer::ReplacePage(*window_, std::move(replacement));
    TaskManagerWindowTestPeer::SetFlightRecorder(*window_, page);
    page->Widget()->AddLiveSample(
        *test::SnapshotBuilder().SampledAt(1'000'000'000).LogicalProcessors(2).Share());
    // With a sample already held the recording starts at once. It is still running when the window
    // is asked to close.
    page->Widget()->OnRecordButton();

    window_->show();
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(page->Widget()->HasUnsavedTrace());

    // The hook reads this variable by reference, so the next close gets the other answer; the
    // trace is still held, so the count goes from 1 to 2.
    discard = true;
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(page->Widget()->HasUnsavedTrace());
    // The window goes while HOME still points at the test's folder; the real one comes back after
    // it.
    window_.reset();
    qputenv("HOME", home);
}

}  // namespace
}  // namespace kavo::host::linux_client
