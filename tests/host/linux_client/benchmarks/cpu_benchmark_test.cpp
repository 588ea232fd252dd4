/*
 * Tests the CPU benchmark page with real but short runs, along with the helpers that set the
 * progress meter and the thread count. A run measures one core, then all cores, on a worker whose
 * reports reach the page through the event loop, so tests must keep that loop turning to see
 * progress or the end. Finished runs are checked in the history store, in the gauges and in the
 * outcomes collected by Watch. Watch has to be called before the run starts, or an outcome could
 * be missed.
 */
#include "host/linux_client/benchmarks/cpu_benchmark.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/benchmarks/benchmark_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::kBenchmarkCpu;

// Two phases of 0.4 seconds make a run of about 0.8 seconds. The cancel test's delays depend on
// this: 150 ms falls in the first phase and 600 ms in the second.
BenchmarkParameters ShortCpuRun() {
    BenchmarkParameters parameters;
    parameters.cpuPhaseSeconds = 0.4;
    return parameters;
}

class CpuBenchmarkTest : public test_support::BenchmarkPageTest {};

TEST(BenchmarkProgressTest, ClampsAndRoundsThePercentage) {
    VfdMeterWidget meter(Qt::Horizontal);
    struct Case {
        double fraction;
        double shown;
        const char* description;
    };
    // Fractions outside 0 to 1 are clamped. The meter keeps the exact value while the spoken
    // description is rounded: 0.125 shows as 12.5 but reads "13 percent".
    for (const Case& c : {Case{-0.5, 0, "0 percent"}, Case{1.7, 100, "100 percent"},
                          Case{0.125, 12.5, "13 percent"}, Case{0.5, 50, "50 percent"}}) {
        SetBenchmarkProgress(&meter, c.fraction);
        ASSERT_TRUE(meter.Value().has_value()) << c.fraction;
        EXPECT_DOUBLE_EQ(*meter.Value(), c.shown) << c.fraction;
        EXPECT_EQ(meter.accessibleDescription(), QString::fromUtf8(c.description));
    }
    SetBenchmarkProgress(nullptr, 0.5);  // a page without a meter
}

TEST(CpuKernelThreadCountTest, KeepsTheAllCorePhaseBetweenOneAnd256Threads) {
    struct Case {
        unsigned reported, used;
    };
    // A reported count of 0, which the standard library gives when the number is unknown, still
    // yields one thread; 300 is cut to 256.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{256, 256}, Case{300, 256}})
        EXPECT_EQ(CpuKernelThreadCount(c.reported), c.used) << c.reported;
}

TEST_F(CpuBenchmarkTest, ARunCompletesWithARowAndBothRates) {
    CpuBenchmarkWidget page(*store_, nullptr, ShortCpuRun());
    Watch(page);
    page.StartButton()->click();
    EXPECT_TRUE(page.IsRunning());
    EXPECT_EQ(page.StartButton()->text(), "Cancel");
    // The wait also delivers the worker's reports; without a running event loop the page would
    // never learn that the run has ended.
    ASSERT_TRUE(WaitFor([&] { return !page.IsRunning(); }));

    EXPECT_EQ(page.StatusLabel()->text(), "Test complete");
    EXPECT_EQ(page.StartButton()->text(), "Start");
    ASSERT_EQ(Runs(kBenchmarkCpu), 1u);
    const auto& run = store_->History().Runs(kBenchmarkCpu).front();
    EXPECT_GT(run.left, 0);
    EXPECT_GT(run.right, 0);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
    // The outcome must carry the very figures stored in the history, not values rounded for
    // display.
    EXPECT_DOUBLE_EQ(outcomes_[0].left, run.left);
    EXPECT_DOUBLE_EQ(outcomes_[0].right, run.right);
    // The right gauge shows thousands of the recorded all-core figure.
    EXPECT_DOUBLE_EQ(page.RightGauge()->Value(), run.right / 1000);
    EXPECT_DOUBLE_EQ(*page.ProgressMeter()->Value(), 100);
}

TEST_F(CpuBenchmarkTest, CancelJoinsAtOnceAndLeavesNoRow) {
    CpuBenchmarkWidget page(*store_, nullptr, ShortCpuRun());
    Watch(page);
    page.Cancel();  // idle: nothing happens
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(page.StatusLabel()->text(), "Ready");

    for (int cancelAfter : {150, 600}) {  // during the single-core, then the all-core phase
        SCOPED_TRACE(cancelAfter);
        outcomes_.clear();
        page.Start();
        Pump(cancelAfter);
        // Guards the timing: if the run had already ended, the click below would start a new one
        // instead of cancelling.
        ASSERT_TRUE(page.IsRunning());
        QElapsedTimer clock;
        clock.start();
        // Cancelling waits for the worker inside the click, so the time measured here is how long
        // the interface would freeze.
        page.StartButton()->click();
        // One 50 ms sleep plus one batch; the batch is generous for a loaded machine.
        EXPECT_LT(clock.elapsed(), 400);
        EXPECT_FALSE(page.IsRunning());
        Pump(150);  // late reports of the cancelled run are dropped
        EXPECT_EQ(page.StatusLabel()->text(), "Ready");
        EXPECT_EQ(page.StartButton()->text(), "Start");
        EXPECT_EQ(page.LeftGauge()->Value(), 0);
        EXPECT_EQ(page.RightGauge()->Value(), 0);
        EXPECT_EQ(*page.ProgressMeter()->Value(), 0);
        // Exactly one outcome per cancel, not completed and without a message, which sets it apart
        // from a failure.
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_FALSE(outcomes_[0].completed);
        EXPECT_TRUE(outcomes_[0].message.isEmpty());
    }
    EXPECT_EQ(Runs(kBenchmarkCpu), 0u);
}

TEST_F(CpuBenchmarkTest, ASecondStartDropsTheFirstRunsLateReports) {
    CpuBenchmarkWidget page(*store_, nullptr, ShortCpuRun());
    Watch(page);
    page.Start();
    // Reports of the first run pile up undelivered.
    QThread::msleep(300);
    // Starting while a run is on replaces it. The sleep before this did not turn the event loop,
    // so the first run's reports are still queued and are delivered only now, after the second run
    // has begun.
    page.Start();
    QCoreApplication::processEvents();
    // Had a stale report been accepted, the gauge or the meter would show the first run's progress
    // here.
    EXPECT_EQ(page.LeftGauge()->Value(), 0);
    EXPECT_EQ(*page.ProgressMeter()->Value(), 0);
    EXPECT_EQ(page.StatusLabel()->text(), "Testing one CPU core…");
    EXPECT_TRUE(outcomes_.empty());  // the replaced run reports nothing

    ASSERT_TRUE(WaitFor([&] { return !page.IsRunning(); }));
    // One row for two starts: the replaced run leaves nothing in the history.
    EXPECT_EQ(Runs(kBenchmarkCpu), 1u);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
}

}  // namespace
}  // namespace kavo::host::linux_client
