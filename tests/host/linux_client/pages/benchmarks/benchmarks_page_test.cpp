/*
 * Builds the benchmarks page in a visible window and drives it as a user would, by choosing rows,
 * pressing keys and starting runs, then checks the list, the page stack and the two local
 * benchmark widgets. The fixture keeps history and disk files in a scratch folder and shrinks the
 * runs, so each test starts from its own page. Tests reach the inner widgets by object name or by
 * type, so renaming one of those objects breaks the setup. Cancelled runs are followed by a spell
 * of event pumping, which gives late reports from the workers a chance to show up wrongly.
 */
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "host/linux_client/benchmarks/benchmark_score_widget.h"
#include "host/linux_client/benchmarks/cpu_benchmark.h"
#include "host/linux_client/benchmarks/disk_benchmark.h"
#include "host/linux_client/benchmarks/internet_benchmark.h"
#include "tests/host/linux_client/benchmarks/benchmark_test_support.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::uint64_t kMiB = 1ULL << 20;

class BenchmarksPageTest : public test_support::BenchmarkPageTest {
  protected:
    void SetUp() override {
        BenchmarkPageTest::SetUp();
        BenchmarksPageOptions options;
        options.historyFile = scratch_.path() / "page-history.json";
        // Short phases and files between 8 and 16 MiB keep a run brief. Keeping no space free lets
        // the disk test run on a nearly full machine.
        options.parameters.cpuPhaseSeconds = 0.3;
        options.parameters.diskPassSeconds = 0.25;
        options.parameters.diskKeptFree = 0;
        options.parameters.diskLeastTestSize = 8 * kMiB;
        options.parameters.diskLargestFile = 16 * kMiB;
        // Nothing here may leave the machine.
        options.internet.base = QStringLiteral("https://127.0.0.1:9");
        page_.reset(CreateBenchmarksPage(nullptr, options));
        page_->resize(1000, 800);
        page_->show();
        list_ = page_->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
        stack_ = page_->findChild<QStackedWidget*>(QStringLiteral("BenchmarkPages"));
        // The raw pointers belong to the page. Stopping here when one is null keeps the tests from
        // dereferencing it.
        ASSERT_TRUE(list_ && stack_);
        cpu_ = test_support::FindWidget<CpuBenchmarkWidget>(page_.get());
        disk_ = test_support::FindWidget<DiskBenchmarkWidget>(page_.get());
        ASSERT_TRUE(cpu_ && disk_);
        disk_->SetFolder(QString::fromStdString(scratch_.path().string()));
    }

    // Stops the runs while the page still exists; the unique_ptr deletes it only when the fixture
    // itself is destroyed.
    void TearDown() override { StopAllBenchmarks(page_.get()); }

    // Returns the caption of the page's action button, not the text of its status label. The
    // button must exist, since the lookup is not checked for null.
    static QString StatusOf(QWidget* stackPage) {
        return stackPage->findChild<QPushButton*>(QStringLiteral("BenchmarkDefaultAction"))->text();
    }

    std::unique_ptr<QWidget> page_;
    QListWidget* list_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    CpuBenchmarkWidget* cpu_ = nullptr;
    DiskBenchmarkWidget* disk_ = nullptr;
};

TEST_F(BenchmarksPageTest, ListsTheFiveCategoriesBesideTheirPages) {
    const QStringList titles = {"CPU", "GPU", "Disk", "Internet", "KAVO Score"};
    EXPECT_EQ(BenchmarkCategoryTitles(), titles);
    ASSERT_EQ(list_->count(), 5);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(list_->item(row)->text(), titles[row]);
    EXPECT_EQ(list_->currentRow(), 0);
    ASSERT_EQ(stack_->count(), 5);
    EXPECT_EQ(stack_->currentIndex(), 0);
    const char* headers[] = {"CPU Benchmark", "GPU Benchmark", "Disk Benchmark",
                             "Internet Benchmark", "KAVO Score"};
    for (int row = 0; row < 5; ++row) {
        QWidget* stackPage = stack_->widget(row);
        const auto buttons =
            stackPage->findChildren<QPushButton*>(QStringLiteral("BenchmarkDefaultAction"));
        EXPECT_EQ(buttons.size(), 1) << row;
        EXPECT_EQ(stackPage->findChild<QLabel*>()->text(), headers[row]);
    }
    EXPECT_NE(test_support::FindWidget<InternetBenchmarkWidget>(stack_->widget(3)), nullptr);
    EXPECT_EQ(StatusOf(stack_->widget(4)), "Run All Benchmarks");
}

TEST_F(BenchmarksPageTest, SelectingACategoryShowsItsPageAndIgnoresRowsOutsideTheList) {
    for (int row = 0; row < 5; ++row) {
        SelectBenchmarkCategory(page_.get(), row);
        EXPECT_EQ(list_->currentRow(), row);
        EXPECT_EQ(stack_->currentIndex(), row);
    }
    // The loop above ended on row 4, so an ignored 5 or -1 must leave index 4 in place.
    for (int row : {5, -1}) {
        SelectBenchmarkCategory(page_.get(), row);
        EXPECT_EQ(stack_->currentIndex(), 4) << row;
    }
    // No expectations follow: these calls pass by returning at all, for a null page and for a
    // widget that has neither list nor stack.
    SelectBenchmarkCategory(nullptr, 0);
    QWidget bare;
    SelectBenchmarkCategory(&bare, 0);
    StopAllBenchmarks(nullptr);
    StopAllBenchmarks(&bare);
}

TEST_F(BenchmarksPageTest, EnterOnTheListClicksTheShownPagesButton) {
    // The disk page's button sits in its action row beside the folder.
    SelectBenchmarkCategory(page_.get(), 2);
    // Key handling and focus depend on an active window, so the test waits for activation before
    // it gives the list the focus.
    page_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
    list_->setFocus();
    QTest::keyClick(list_, Qt::Key_Enter);
    EXPECT_TRUE(disk_->IsRunning());
    // The same button starts and cancels, so the second key press ends the run that the first one
    // began. Both the keypad Enter and the main Return key are covered.
    QTest::keyClick(list_, Qt::Key_Return);
    EXPECT_FALSE(disk_->IsRunning());
    EXPECT_EQ(disk_->StatusLabel()->text(), "Ready");

    SelectBenchmarkCategory(page_.get(), 0);
    QTest::keyClick(list_, Qt::Key_Return);
    EXPECT_TRUE(cpu_->IsRunning());
    EXPECT_EQ(cpu_->StartButton()->text(), "Cancel");
}

TEST_F(BenchmarksPageTest, LeavingAPageCancelsItsRun) {
    Watch(*cpu_);
    cpu_->Start();
    ASSERT_TRUE(cpu_->IsRunning());
    SelectBenchmarkCategory(page_.get(), 1);
    EXPECT_FALSE(cpu_->IsRunning());
    EXPECT_EQ(cpu_->StatusLabel()->text(), "Ready");
    EXPECT_EQ(stack_->currentIndex(), 1);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].completed);
    // Leaves time for a late report, which must not turn the cancelled run into a stored one.
    Pump(100);
    EXPECT_EQ(Runs(core::kBenchmarkCpu), 0u);
}

TEST_F(BenchmarksPageTest, StopAllCancelsEveryRunningBenchmarkAndIdleOnesReportNothing) {
    Watch(*cpu_);
    auto* internet = test_support::FindWidget<InternetBenchmarkWidget>(page_.get());
    cpu_->Start();
    disk_->Start();
    ASSERT_TRUE(cpu_->IsRunning() && disk_->IsRunning());
    StopAllBenchmarks(page_.get());
    EXPECT_FALSE(cpu_->IsRunning());
    EXPECT_FALSE(disk_->IsRunning());
    EXPECT_FALSE(internet->IsRunning());
    // Only the CPU widget is watched, so two cancelled runs give one outcome here.
    EXPECT_EQ(outcomes_.size(), 1u);
    Pump(300);
    // Late reports of the stopped runs are dropped.
    EXPECT_EQ(cpu_->StatusLabel()->text(), "Ready");
    EXPECT_EQ(disk_->StatusLabel()->text(), "Ready");
    EXPECT_EQ(outcomes_.size(), 1u);
}

}  // namespace
}  // namespace kavo::host::linux_client
