/*
 * Runs the whole Benchmarks page, with passes cut to fractions of a second, and checks how the
 * run-all tour moves through it. The fixture builds the page, finds its widgets by type and leaves
 * category 4 selected, which is also where a finished tour comes back to. The tests then start the
 * tour or the single benchmarks and turn the event loop with WaitFor or Pump. What they read back
 * is the list row, the labels and the running flags. Checks placed right after a call, with no
 * pumping between, require that the call has taken effect before it returns.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <memory>

#include "host/linux_client/benchmarks/benchmark_score_widget.h"
#include "host/linux_client/benchmarks/cpu_benchmark.h"
#include "host/linux_client/benchmarks/disk_benchmark.h"
#include "host/linux_client/benchmarks/gpu_benchmark.h"
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "tests/host/linux_client/benchmarks/benchmark_test_support.h"

// The run-all tour on the whole Benchmarks page: CPU, then the GPU on the software renderer,
// then the disk in a scratch folder.
namespace kavo::host::linux_client {
namespace {

constexpr std::uint64_t kMiB = 1ULL << 20;

// page_ owns the widget tree, and the raw pointers only point into it, so they are valid just as
// long as page_ is. As a member of the derived class, page_ is destroyed before the inherited
// members.
class BenchmarkScoreTourTest : public test_support::BenchmarkPageTest {
  protected:
    void SetUp() override {
        // With GL held at 3.3 the GPU stop cannot finish. The skip leaves page_ null, and
        // GoogleTest still calls TearDown after it.
        if (qgetenv("MESA_GL_VERSION_OVERRIDE") == "3.3") GTEST_SKIP();
        BenchmarkPageTest::SetUp();
        BenchmarksPageOptions options;
        options.historyFile = scratch_.path() / "page-history.json";
        options.parameters.cpuPhaseSeconds = 0.3;
        options.parameters.gpuPassSeconds = 0.3;
        options.parameters.diskPassSeconds = 0.25;
        options.parameters.diskKeptFree = 0;
        options.parameters.diskLeastTestSize = 8 * kMiB;
        options.parameters.diskLargestFile = 16 * kMiB;
        // A loopback base keeps the internet category from reaching an outside host.
        options.internet.base = QStringLiteral("https://127.0.0.1:9");
        page_.reset(CreateBenchmarksPage(nullptr, options));
        page_->resize(1000, 800);
        page_->show();
        list_ = page_->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
        score_ = test_support::FindWidget<BenchmarkScoreWidget>(page_.get());
        cpu_ = test_support::FindWidget<CpuBenchmarkWidget>(page_.get());
        gpu_ = test_support::FindWidget<GpuBenchmarkWidget>(page_.get());
        disk_ = test_support::FindWidget<DiskBenchmarkWidget>(page_.get());
        // A widget that was not found ends SetUp here, before disk_ is dereferenced, and
        // GoogleTest then leaves out the test body.
        ASSERT_TRUE(list_ && score_ && cpu_ && gpu_ && disk_);
        disk_->SetFolder(QString::fromStdString(scratch_.path().string()));
        // Starting on row 4 gives the later check for row 0 its meaning: the tour itself must have
        // moved the selection.
        SelectBenchmarkCategory(page_.get(), 4);
    }

    void TearDown() override {
        // Running work is stopped while the widgets still exist; page_ is null when SetUp skipped.
        if (page_) StopAllBenchmarks(page_.get());
    }

    std::unique_ptr<QWidget> page_;
    QListWidget* list_ = nullptr;
    BenchmarkScoreWidget* score_ = nullptr;
    CpuBenchmarkWidget* cpu_ = nullptr;
    GpuBenchmarkWidget* gpu_ = nullptr;
    DiskBenchmarkWidget* disk_ = nullptr;
};

TEST_F(BenchmarkScoreTourTest, RunAllEndsInAScoreOnTheScoreRowWithTheRenderersNote) {
    // Before any tour: nothing to show.
    EXPECT_EQ(score_->Readout()->Score(), 0);
    for (const BenchmarkScoreCell* cell : score_->Cells()) {
        EXPECT_FALSE(cell->HasValue());
        EXPECT_EQ(cell->Text(), "0.0000");
    }
    EXPECT_TRUE(score_->NoteLabel()->isHidden());
    EXPECT_TRUE(score_->ExplanationLabel()->text().contains("baselined to 100"));

    score_->RunAllButton()->click();
    EXPECT_TRUE(score_->IsRunning());
    EXPECT_EQ(score_->RunAllButton()->text(), "Cancel");
    EXPECT_EQ(score_->StatusLabel()->text(), "Running all benchmarks…");
    // The tour shows each stop before it starts it.
    EXPECT_EQ(list_->currentRow(), 0);
    ASSERT_TRUE(WaitFor([&] { return gpu_->IsRunning(); }, 60000));
    EXPECT_EQ(list_->currentRow(), 1);
    // The tour counts as running across all its stops, so this one wait covers the rest of the GPU
    // stop and the whole disk stop.
    ASSERT_TRUE(WaitFor([&] { return !score_->IsRunning(); }, 120000));

    EXPECT_EQ(score_->StatusLabel()->text(), "Complete");
    EXPECT_EQ(score_->RunAllButton()->text(), "Run All Benchmarks");
    EXPECT_EQ(list_->currentRow(), 4);
    EXPECT_GT(score_->Readout()->Score(), 0);
    for (const BenchmarkScoreCell* cell : score_->Cells()) {
        EXPECT_TRUE(cell->HasValue());
        EXPECT_GT(cell->Value(), 0);
    }
    // The note was hidden before the tour; the GPU stop on the software renderer is what brings it
    // up.
    EXPECT_FALSE(score_->NoteLabel()->isHidden());
    EXPECT_TRUE(score_->NoteLabel()->text().contains("software renderer"))
        << score_->NoteLabel()->text().toStdString();
}

TEST_F(BenchmarkScoreTourTest, ChoosingAnotherCategoryMidTourCancelsIt) {
    score_->Start();
    ASSERT_TRUE(WaitFor([&] { return gpu_->IsRunning(); }, 60000));
    // The tour changes rows itself without ending, but a choice made from outside cancels both the
    // tour and the stop under way. The chosen row 3 must stay, with no jump back to row 4.
    SelectBenchmarkCategory(page_.get(), 3);
    EXPECT_FALSE(gpu_->IsRunning());
    EXPECT_FALSE(score_->IsRunning());
    EXPECT_EQ(score_->StatusLabel()->text(), "Cancelled");
    EXPECT_EQ(list_->currentRow(), 3);
    EXPECT_EQ(score_->Readout()->Score(), 0);
    // Gives a step the tour may have queued time to show itself, as a changed row or a started
    // disk test.
    Pump(300);
    EXPECT_EQ(list_->currentRow(), 3);
    EXPECT_FALSE(disk_->IsRunning());

    // During the wait before a stop starts, the stop never starts.
    SelectBenchmarkCategory(page_.get(), 4);
    score_->Start();
    EXPECT_EQ(list_->currentRow(), 0);
    // The tour is on row 0 but the CPU test has not begun, so the cancel must also drop the
    // pending start. The full second of pumping below would reveal one that survived.
    SelectBenchmarkCategory(page_.get(), 2);
    EXPECT_EQ(score_->StatusLabel()->text(), "Cancelled");
    Pump(1000);
    EXPECT_FALSE(cpu_->IsRunning());
    EXPECT_EQ(list_->currentRow(), 2);
}

TEST_F(BenchmarkScoreTourTest, StopAllJoinsThreeRunningWorkers) {
    cpu_->Start();
    gpu_->Start();
    disk_->Start();
    ASSERT_TRUE(cpu_->IsRunning() && gpu_->IsRunning() && disk_->IsRunning());
    // The benchmarks were started directly, not by the tour, and all must have stopped when this
    // returns. Pumping afterwards delivers any late reports, which must not replace the "Ready"
    // texts.
    StopAllBenchmarks(page_.get());
    for (BenchmarkWidgetBase* page :
         std::initializer_list<BenchmarkWidgetBase*>{cpu_, gpu_, disk_, score_})
        EXPECT_FALSE(page->IsRunning());
    Pump(300);
    EXPECT_EQ(cpu_->StatusLabel()->text(), "Ready");
    EXPECT_EQ(gpu_->StatusLabel()->text(), "Ready");
    EXPECT_EQ(disk_->StatusLabel()->text(), "Ready");
}

}  // namespace
}  // namespace kavo::host::linux_client
