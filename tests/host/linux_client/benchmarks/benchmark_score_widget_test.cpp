/*
 * Tests the panel that runs several benchmarks in a row and turns their results into one score.
 * Three fake stops replace the real benchmark pages: the panel starts each after a short delay,
 * and the test decides when and how it ends. Each outcome moves the tour to the next stop or ends
 * it, while a callback logs the rows the panel asks to show. Since the starts come from the event
 * loop, a test has to wait with AwaitStart before it completes a stop.
 */
#include "host/linux_client/benchmarks/benchmark_score_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/benchmark/benchmark_score.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {
namespace {

// A tour stop the test finishes by hand.
class FakeStop : public BenchmarkWidgetBase {
  public:
    void Start() override {
        ++starts;
        // The state is settled before the outcome is reported, so whoever handles the report
        // already sees an idle stop.
        running = !failAtOnce;
        if (failAtOnce) ReportOutcome(FailedOutcome(QStringLiteral("Disk test failed: full")));
    }
    // Reports a default outcome, which the panel takes as a cancel. An idle stop reports nothing.
    void Cancel() override {
        if (!running) return;
        running = false;
        ReportOutcome(BenchmarkRunOutcome{});
    }
    bool IsRunning() const override { return running; }
    // Unlike Cancel, this reports even when the stop is not running, which lets a test send an
    // outcome that comes too late.
    void Complete(double left, double right, QString note = {}) {
        running = false;
        ReportOutcome(CompletedOutcome(left, right, std::move(note)));
    }

    bool running = false;
    bool failAtOnce = false;
    int starts = 0;
};

class BenchmarkScoreWidgetTest : public ::testing::Test {
  protected:
    // Stops 0 to 2 sit on rows 0 to 2, and 4 is the score's own row. The panel keeps pointers to
    // the stops and its callback fills rows_, so panel_ is declared last: it is built after them
    // and destroyed before them.
    BenchmarkScoreWidgetTest()
        : panel_({BenchmarkTourStop{&stops_[0], 0}, BenchmarkTourStop{&stops_[1], 1},
                  BenchmarkTourStop{&stops_[2], 2}},
                 4, [this](int row) { rows_.push_back(row); }) {}

    // Waits out the delay before a stop starts.
    void AwaitStart(int stop) {
        // Counts starts instead of checking IsRunning, so a stop that fails at once is noticed
        // too. Call it before the event loop can run the start, or the count will already include
        // it.
        const int before = stops_[stop].starts;
        ASSERT_TRUE(QTest::qWaitFor([&] { return stops_[stop].starts > before; }, 3000));
    }

    // Completes the three stops with the baseline scaled by `factor`.
    void RunTour(double factor, const QString& gpuNote = {}) {
        const core::BenchmarkScoreMeasures& base = core::BenchmarkScoreBaseline;
        panel_.RunAllButton()->click();
        for (int stop = 0; stop < 3; ++stop) {
            AwaitStart(stop);
            // Each stop supplies two of the six measures: stop 0 gives 0 and 1, stop 1 gives 2 and
            // 3, stop 2 gives 4 and 5.
            stops_[stop].Complete(base[2 * stop] * factor, base[2 * stop + 1] * factor,
                                  stop == 1 ? gpuNote : QString());
        }
    }

    QStringList CellTexts() const {
        QStringList texts;
        for (const BenchmarkScoreCell* cell : panel_.Cells()) texts << cell->Text();
        return texts;
    }

    std::array<FakeStop, 3> stops_;
    std::vector<int> rows_;
    BenchmarkScoreWidget panel_;
};

TEST_F(BenchmarkScoreWidgetTest, ATourAtTheReferenceMachineScoresOneHundred) {
    EXPECT_EQ(panel_.Readout()->Score(), 0);
    EXPECT_EQ(CellTexts(), QStringList(6, "0.0000"));
    EXPECT_EQ(panel_.StatusLabel()->text(), "Ready");
    EXPECT_EQ(*panel_.ProgressMeter()->Value(), 0);

    RunTour(1.0, QStringLiteral("This measured llvmpipe, a software renderer."));
    // Each stop's row is shown in turn, then the score row once the tour is complete.
    EXPECT_EQ(rows_, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_FALSE(panel_.IsRunning());
    EXPECT_EQ(panel_.StatusLabel()->text(), "Complete");
    EXPECT_EQ(panel_.RunAllButton()->text(), "Run All Benchmarks");
    EXPECT_EQ(panel_.Readout()->Score(), 100);
    EXPECT_EQ(panel_.Readout()->accessibleName(), "KAVO score 100");
    EXPECT_EQ(CellTexts(), QStringList(6, "1.0000"));
    EXPECT_EQ(*panel_.ProgressMeter()->Value(), 100);
    EXPECT_FALSE(panel_.NoteLabel()->isHidden());
    EXPECT_EQ(panel_.NoteLabel()->text(), "This measured llvmpipe, a software renderer.");

    // A ratio above 3 shows as it is but counts as 3; the next tour clears the note.
    RunTour(5.0);
    // Each ratio of 5 counts as 3, and 3 times 100 gives 300.
    EXPECT_EQ(panel_.Readout()->Score(), 300);
    EXPECT_EQ(CellTexts(), QStringList(6, "5.0000"));
    EXPECT_TRUE(panel_.NoteLabel()->isHidden());
}

TEST_F(BenchmarkScoreWidgetTest, AFailedStopEndsTheTourWithItsTextOnTheScoreRow) {
    panel_.Start();
    AwaitStart(0);
    stops_[0].Complete(1, 1);
    EXPECT_DOUBLE_EQ(*panel_.ProgressMeter()->Value(), 100.0 / 3);
    AwaitStart(1);
    // Must be set before stop 1 completes, because that completion leads to the start of stop 2.
    stops_[2].failAtOnce = true;
    stops_[1].Complete(1, 1);
    AwaitStart(2);
    EXPECT_FALSE(panel_.IsRunning());
    EXPECT_EQ(panel_.StatusLabel()->text(), "Disk test failed: full");
    EXPECT_EQ(rows_.back(), 4);
    // Two stops did complete, but a tour that fails gives no partial score.
    EXPECT_EQ(panel_.Readout()->Score(), 0);
    EXPECT_EQ(CellTexts(), QStringList(6, "0.0000"));
    EXPECT_EQ(*panel_.ProgressMeter()->Value(), 0);
}

TEST_F(BenchmarkScoreWidgetTest, ACancelledStopOrCancelLeavesTheRowAndIgnoresLateOutcomes) {
    panel_.Start();
    AwaitStart(0);
    stops_[0].Cancel();  // the user left the stop's page
    EXPECT_FALSE(panel_.IsRunning());
    EXPECT_EQ(panel_.StatusLabel()->text(), "Cancelled");
    // Row 4 is missing: after a cancel the panel does not pull the user back to the score.
    EXPECT_EQ(rows_, std::vector<int>{0});
    stops_[0].Complete(1, 1);  // late: ignored
    EXPECT_EQ(panel_.Readout()->Score(), 0);

    // Cancel during the wait: the stop never starts, and the running stop is cancelled.
    panel_.RunAllButton()->click();
    // The first click starts a tour, and this one, still within the delay, cancels it.
    panel_.RunAllButton()->click();
    EXPECT_EQ(panel_.StatusLabel()->text(), "Cancelled");
    // Gives a leftover delayed start time to fire; the count must stay at 1, from the first tour.
    QTest::qWait(900);
    EXPECT_EQ(stops_[0].starts, 1);
    panel_.Cancel();  // idle: nothing
    EXPECT_EQ(panel_.StatusLabel()->text(), "Cancelled");
}

}  // namespace
}  // namespace kavo::host::linux_client
