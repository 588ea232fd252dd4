/*
 * Follows a snapshot from the sampling thread to the window: EnqueueSnapshot queues it and a drain
 * event is posted, then the event loop drains the batch, with a history-only step for each older
 * snapshot and one full pass for the newest. An event filter counts the drain events and a spy
 * counts the steps, which shows how pushes were merged. Nothing is drained until Deliver runs the
 * event loop. The last tests cover the displayed snapshot, which is a scaled copy when CPU is
 * shown per core and otherwise the current snapshot itself.
 */
#include "host/linux_client/window/snapshot_mailbox.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <thread>

#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TaskManagerWindowTestPeer;
using test::SnapshotBuilder;
constexpr std::int64_t kSecond = 1'000'000'000;

// Counts the drain events the window receives.
class DrainEvents : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == SnapshotsPendingEventType()) ++count;
        // False lets the event go on to the window; the filter only watches.
        return false;
    }
    int count = 0;
};

// Sample n is taken at n seconds; its generation is n + 1, so its exited process was seen
// alive in an earlier one.
std::shared_ptr<const core::SystemSnapshot> Sample(std::uint64_t generation) {
    return SnapshotBuilder()
        .Generation(generation + 1)
        .SampledAt(std::int64_t(generation) * kSecond)
        .LogicalProcessors(8)
        .Process(1, "init")
        .Cpu(10)
        .Session(1, "alice", 20)
        .Process(2, "gone")
        .Cpu(5)
        .ExitedAt(std::int64_t(generation) * kSecond)
        .Share();
}

class SnapshotMailboxTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        window_->installEventFilter(&events_);
        Peer::SpyOnSteps(*window_, [this](Refreshed step) {
            if (step == Refreshed::HistoriesOnly) ++historyOnly_;
            if (step == Refreshed::PassStarted) ++passes_;
        });
    }
    // The window goes first, while the counters that its spy and event filter write to still
    // exist.
    void TearDown() override { window_.reset(); }

    // Pushes from a thread of its own, as the sampling thread does.
    void PushFromSamplingThread(std::vector<std::shared_ptr<const core::SystemSnapshot>> batch) {
        // The lambda is mutable because it moves the snapshots out of its captured batch. The join
        // makes sure that the whole batch is queued before the caller goes on to Deliver.
        std::thread producer([this, batch = std::move(batch)]() mutable {
            for (auto& snapshot : batch) window_->EnqueueSnapshot(std::move(snapshot));
        });
        producer.join();
    }
    static void Deliver() { QCoreApplication::processEvents(); }

    std::unique_ptr<TaskManagerWindow> window_;
    DrainEvents events_;
    int historyOnly_ = 0;
    int passes_ = 0;
};

TEST_F(SnapshotMailboxTest, FortyWhileBlockedDrainNewestThirtyTwoInOnePass) {
    std::vector<std::shared_ptr<const core::SystemSnapshot>> batch;
    for (std::uint64_t g = 1; g <= 40; ++g) batch.push_back(Sample(g));
    PushFromSamplingThread(std::move(batch));
    Deliver();
    // Forty pushes share one event, since a drain was already pending after the first.
    EXPECT_EQ(events_.count, 1);
    // Of the 32 snapshots kept, 31 only feed the history and the newest gets the full pass.
    EXPECT_EQ(historyOnly_, 31);
    EXPECT_EQ(passes_, 1);
    ASSERT_TRUE(TaskManagerWindowTestPeer::CurrentSnapshot(*window_));
    // The newest is Sample(40), whose generation is 40 + 1.
    EXPECT_EQ(TaskManagerWindowTestPeer::CurrentSnapshot(*window_)->generation, 41u);
    // The oldest eight were dropped before anyone saw them.
    ASSERT_EQ(window_->History().Entries().size(), 32u);
    // With samples 1 to 8 dropped, the history starts at Sample(9), taken at nine seconds.
    EXPECT_EQ(window_->History().Entries().front().sampled_at_ns, 9 * kSecond);

    // A batch of one runs no history-only pass.
    PushFromSamplingThread({Sample(41)});
    Deliver();
    EXPECT_EQ(historyOnly_, 31);
    EXPECT_EQ(passes_, 2);
}

TEST_F(SnapshotMailboxTest, PushDuringDrainPostsASecondEvent) {
    bool pushed = false;
    // Takes the place of the fixture's spy, so it has to count passes_ itself.
    Peer::SpyOnSteps(*window_, [&](Refreshed step) {
        if (step != Refreshed::PassStarted) return;
        ++passes_;
        if (!pushed) {
            // Set before the push, so the second pass does not push again.
            pushed = true;
            // This joins the producer in the middle of a drain, so it would hang if the drain held
            // a lock that EnqueueSnapshot needs.
            PushFromSamplingThread({Sample(2)});
        }
    });
    PushFromSamplingThread({Sample(1)});
    Deliver();
    // The first Deliver may already handle the second event; this call covers the case where it is
    // left for the next round.
    Deliver();
    EXPECT_EQ(events_.count, 2);
    EXPECT_EQ(passes_, 2);
    EXPECT_EQ(TaskManagerWindowTestPeer::CurrentSnapshot(*window_)->generation, 3u);
}

TEST_F(SnapshotMailboxTest, InvalidBatchChangesNothing) {
    PushFromSamplingThread({Sample(1)});
    Deliver();
    const auto shown = TaskManagerWindowTestPeer::CurrentSnapshot(*window_);
    // Generation 0 makes the snapshot invalid, and the batch below mixes it with a null pointer.
    auto broken = SnapshotBuilder().Generation(0).SampledAt(5 * kSecond).Process(1, "x").Share();
    PushFromSamplingThread({broken, nullptr, broken});
    Deliver();
    // Turned away at the door: no drain is even asked for.
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(passes_, 1);
    EXPECT_EQ(historyOnly_, 0);
    // Compares pointers, so the window must still hold the very same snapshot object.
    EXPECT_EQ(TaskManagerWindowTestPeer::CurrentSnapshot(*window_), shown);
    EXPECT_EQ(window_->History().Entries().size(), 1u);
    // The next good snapshot is handled as usual.
    PushFromSamplingThread({Sample(3)});
    Deliver();
    EXPECT_EQ(passes_, 2);
    EXPECT_EQ(TaskManagerWindowTestPeer::CurrentSnapshot(*window_)->generation, 4u);
}

TEST_F(SnapshotMailboxTest, EventAfterShutdownDoesNothing) {
    PushFromSamplingThread({Sample(1)});
    // Comes between push and delivery, so the drain event is already waiting when the shutdown
    // starts.
    window_->ShutDown();
    Deliver();
    EXPECT_EQ(passes_, 0);
    EXPECT_FALSE(TaskManagerWindowTestPeer::CurrentSnapshot(*window_));
}

// The CPU column shows the smoothed figure; after a reset a new figure at the same sample
// time shows as it is, without a reset the old figure stays.
QString CpuText(ProcessTableModel& model, double percent) {
    // Each call uses the same sample time, so a changed text can only come from a reset of the
    // smoothing.
    auto snapshot = SnapshotBuilder().SampledAt(kSecond).Process(1, "init").Cpu(percent, kSecond);
    model.UpdateFromSnapshot(snapshot.Get());
    return model.IndexOfProcess({1, 1, std::nullopt}).siblingAtColumn(4).data().toString();
}

TEST_F(SnapshotMailboxTest, PerCoreScalesCopyAndResetsSmoothingOncePerSwitch) {
    ProcessTableModel model;
    Peer::SetProcessModel(*window_, &model);
    PushFromSamplingThread({Sample(1)});
    Deliver();
    // At scale 1 both pointers are equal: no copy is made.
    EXPECT_EQ(TaskManagerWindowTestPeer::DisplayedSnapshot(*window_),
              TaskManagerWindowTestPeer::CurrentSnapshot(*window_));
    ASSERT_EQ(CpuText(model, 10), "10.0%");

    window_->LiveSettings().perCoreCpuStatistics = true;
    window_->PrepareDisplayedSnapshot();
    // Refers into the displayed snapshot, so use it only before the next PrepareDisplayedSnapshot,
    // which may replace that object.
    const auto& shown = *TaskManagerWindowTestPeer::DisplayedSnapshot(*window_);
    EXPECT_NE(&shown, TaskManagerWindowTestPeer::CurrentSnapshot(*window_).get());
    EXPECT_EQ(window_->CpuPercentScale(), 8.0);
    EXPECT_EQ(*shown.processes[0].cpuPercent.value, 80.0);
    EXPECT_EQ(*shown.sessions[0].cpuPercent.value, 160.0);
    EXPECT_EQ(*shown.recentlyExited[0].cpuPercent.value, 40.0);
    // The current snapshot keeps its 10, so the scaling touched only the copy.
    EXPECT_EQ(*TaskManagerWindowTestPeer::CurrentSnapshot(*window_)->processes[0].cpuPercent.value,
              10.0);
    EXPECT_EQ(CpuText(model, 70), "70.0%");  // reset: the new figure shows at once

    window_->PrepareDisplayedSnapshot();  // same scale: no second reset
    // The model is offered 30 but still shows 70, which proves that the smoothing was left alone.
    EXPECT_EQ(CpuText(model, 30), "70.0%");

    window_->LiveSettings().perCoreCpuStatistics = false;
    window_->PrepareDisplayedSnapshot();
    EXPECT_EQ(TaskManagerWindowTestPeer::DisplayedSnapshot(*window_),
              TaskManagerWindowTestPeer::CurrentSnapshot(*window_));
    // Going back from scale 8 to 1 is a switch too, so the smoothing is reset and 30 shows at
    // once.
    EXPECT_EQ(CpuText(model, 30), "30.0%");
    // The model is a local of this test, so the window must let go of it before it is destroyed.
    Peer::SetProcessModel(*window_, nullptr);
}

TEST_F(SnapshotMailboxTest, PerCoreWithoutProcessorCountMakesNoCopy) {
    window_->LiveSettings().perCoreCpuStatistics = true;
    // Built without LogicalProcessors, so there is no factor to scale by and the scale stays 1
    // although the setting is on.
    PushFromSamplingThread(
        {SnapshotBuilder().SampledAt(kSecond).Process(1, "init").Cpu(10).Share()});
    Deliver();
    EXPECT_EQ(window_->CpuPercentScale(), 1.0);
    EXPECT_EQ(TaskManagerWindowTestPeer::DisplayedSnapshot(*window_),
              TaskManagerWindowTestPeer::CurrentSnapshot(*window_));
}

}  // namespace
}  // namespace kavo::host::linux_client
