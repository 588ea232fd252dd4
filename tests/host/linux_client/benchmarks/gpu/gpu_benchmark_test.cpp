/*
 * Checks how renderer names are sorted into software and hardware, then runs the GPU page through
 * a finished, a cancelled and a failed test. Each page test calls Watch before Start, so that
 * outcomes_ catches the end of the run, and compares that outcome with the status text and the
 * stored history. MESA_GL_VERSION_OVERRIDE splits the page tests: with 3.3 only the failure test
 * runs, otherwise only the other two.
 */
#include "host/linux_client/benchmarks/gpu_benchmark.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/benchmarks/benchmark_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::kBenchmarkGpu;

// The Radeon name also contains "LLVM", so that word alone must not count as software. An empty
// name counts as not software.
TEST(SoftwareRendererTest, NamesTheSoftwareRasterizersInAnyCase) {
    struct Case {
        const char* renderer;
        bool software;
    };
    for (const Case& c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
          Case{"LLVMPIPE (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
          Case{"Mesa DRI swrast", true}, Case{"GDI Generic Software Rasterizer", true},
          Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false}, Case{"", false}})
        EXPECT_EQ(IsSoftwareRenderer(QString::fromUtf8(c.renderer)), c.software) << c.renderer;
}

class GpuBenchmarkTest : public test_support::BenchmarkPageTest {
  protected:
    // Only the GPU pass length is changed; the other parameters keep their defaults.
    BenchmarkParameters ShortPasses() const {
        BenchmarkParameters parameters;
        parameters.gpuPassSeconds = 0.3;
        return parameters;
    }
};

TEST_F(GpuBenchmarkTest, ARunOnTheSoftwareRendererSaysSo) {
    if (qgetenv("MESA_GL_VERSION_OVERRIDE") == "3.3") GTEST_SKIP();
    GpuBenchmarkWidget page(*store_, nullptr, ShortPasses());
    Watch(page);
    page.Start();
    EXPECT_TRUE(page.IsRunning());
    EXPECT_EQ(page.StatusLabel()->text(), "Testing GPU compute…");
    ASSERT_TRUE(WaitFor([&] { return !page.IsRunning(); }, 60000));

    const QString status = page.StatusLabel()->text();
    // Only the start and the end of the sentence are checked, since the rest of the renderer's
    // name varies with the installed Mesa.
    EXPECT_TRUE(status.startsWith("Test complete. This measured llvmpipe")) << status.toStdString();
    EXPECT_TRUE(status.endsWith(", a software renderer running on the CPU rather than a GPU."));
    ASSERT_EQ(Runs(kBenchmarkGpu), 1u);
    const auto& run = store_->History().Runs(kBenchmarkGpu).front();
    EXPECT_GT(run.left, 0);
    EXPECT_GT(run.right, 0);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
    // The outcome and the history row must carry the same figures, not two separate readings.
    EXPECT_DOUBLE_EQ(outcomes_[0].left, run.left);
    EXPECT_DOUBLE_EQ(outcomes_[0].right, run.right);
    // The note is the status without its "Test complete. " prefix.
    EXPECT_EQ("Test complete. " + outcomes_[0].note, status);
    EXPECT_DOUBLE_EQ(*page.ProgressMeter()->Value(), 100);
}

TEST_F(GpuBenchmarkTest, CancelDuringAPassJoinsAndLeavesNoRow) {
    if (qgetenv("MESA_GL_VERSION_OVERRIDE") == "3.3") GTEST_SKIP();
    GpuBenchmarkWidget page(*store_, nullptr, ShortPasses());
    Watch(page);
    page.Start();
    // The first compute report: the context is up and a pass is under way.
    ASSERT_TRUE(WaitFor([&] { return page.LeftGauge()->Value() > 0; }, 60000));
    QElapsedTimer clock;
    clock.start();
    // The start button cancels while a test runs. The click returns only after the worker has
    // ended, so the clock measures the wait for it.
    page.StartButton()->click();
    // One submission on the software renderer at most.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(page.IsRunning());
    // A report the worker queued before it ended may arrive now; it must not move the gauge or the
    // meter off zero.
    Pump(200);
    EXPECT_EQ(page.StatusLabel()->text(), "Ready");
    EXPECT_EQ(page.LeftGauge()->Value(), 0);
    EXPECT_EQ(*page.ProgressMeter()->Value(), 0);
    // A cancel is reported as not completed with an empty message, whereas a failure carries its
    // text.
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].completed);
    EXPECT_TRUE(outcomes_[0].message.isEmpty());
    EXPECT_EQ(Runs(kBenchmarkGpu), 0u);
}

// Run by its own test entry with MESA_GL_VERSION_OVERRIDE=3.3.
TEST_F(GpuBenchmarkTest, WithoutGl43TheRunFails) {
    // The reverse of the skip in the other tests: this one needs the capped GL version.
    if (qgetenv("MESA_GL_VERSION_OVERRIDE") != "3.3") GTEST_SKIP();
    GpuBenchmarkWidget page(*store_, nullptr, ShortPasses());
    Watch(page);
    page.Start();
    ASSERT_TRUE(WaitFor([&] { return !page.IsRunning(); }, 60000));
    EXPECT_EQ(page.StatusLabel()->text(),
              "GPU test failed: OpenGL 4.3 is unavailable on this system.");
    EXPECT_EQ(Runs(kBenchmarkGpu), 0u);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_EQ(outcomes_[0].message, page.StatusLabel()->text());
}

}  // namespace
}  // namespace kavo::host::linux_client
