#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <memory>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

// The process table in the window, under the application's style sheet: what a frame of the
// highlight clock repaints, and that it leaves the picture a full repaint would.
namespace kavo::host::linux_client {
namespace {

class ProcessesPagePaintTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        window_->resize(1200, 700);
        window_->ShowPage(kProcessesPage);
        window_->show();
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        page_ = window_->Processes();
        ASSERT_NE(page_, nullptr);
        page_->Model()->SetClockForTesting([this] { return now_; });
        // Live rows, and one that exited a second before the sample and fades out.
        test::SnapshotBuilder b;
        b.SampledAt(10'000'000'000);
        for (std::uint32_t pid = 1; pid <= 20; ++pid) b.Process(pid, "worker").Cpu(pid);
        b.Process(30, "make").ExitedAt(9'000'000'000);
        now_ = 9750;  // on a step line of the painted fades
        page_->Refresh(b.Get());
        page_->View()->expandAll();
        // The fading row is in view whatever the line height of the fonts this process has.
        page_->View()->scrollTo(page_->Proxy()->IndexOfProcess({30, 1, std::nullopt}));
        page_->View()->selectionModel()->clear();
        testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
    }
    void TearDown() override {
        page_->Model()->SetClockForTesting({});
        window_.reset();
    }
    QWidget* Viewport() const { return page_->View()->viewport(); }
    // What the window shows over the table's viewport, as the screen has it.
    QImage Shown() const {
        return test::ShownOnScreen(
            *window_, QRect(Viewport()->mapTo(window_.get(), QPoint()), Viewport()->size()));
    }
    QImage FullyRepainted() const {
        window_->repaint();
        return Shown();
    }
    QRect ExitedBand() const {
        const QModelIndex index = page_->Proxy()->IndexOfProcess({30, 1, std::nullopt});
        const QRect cell = page_->View()->visualRect(index);
        return {0, cell.top(), Viewport()->width(), cell.height()};
    }

    std::unique_ptr<TaskManagerWindow> window_;
    ProcessesPage* page_ = nullptr;
    std::int64_t now_ = 0;
};

// A frame's repaint stops at the table: neither the table's frame nor any widget behind it is
// painted again, and the rows it repainted show what a repaint of the whole window shows.
TEST_F(ProcessesPagePaintTest, AFrameRepaintsTheTableAloneAndAsAFullRepaintWould) {
    ASSERT_TRUE(ExitedBand().isValid());
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    const QImage before = FullyRepainted();

    // Other widgets of the window animate on their own and may paint meanwhile, elsewhere.
    test::PaintRegions table, window;
    page_->View()->installEventFilter(&table);
    window_->installEventFilter(&window);
    test::PaintRegions rows;
    Viewport()->installEventFilter(&rows);
    now_ = 9750 + 163;  // the exit fade's next step
    page_->RepaintAnimatedCells();
    ASSERT_TRUE(testing::WaitFor([&] { return !rows.region.isEmpty(); }));
    const QRect area(Viewport()->mapTo(window_.get(), QPoint()), Viewport()->size());
    EXPECT_TRUE(table.region.isEmpty());
    EXPECT_FALSE(window.region.intersects(area));
    const QImage stepped = Shown();
    Viewport()->removeEventFilter(&rows);
    page_->View()->removeEventFilter(&table);
    window_->removeEventFilter(&window);

    EXPECT_NE(stepped.copy(ExitedBand()), before.copy(ExitedBand())) << "the fade moved a step";
    EXPECT_EQ(stepped, FullyRepainted());
}

// A frame of scattered change highlights repaints the lit cells alone: the rows between them
// stay as they are, and the picture is the one a full repaint gives.
TEST_F(ProcessesPagePaintTest, AFrameOfScatteredHighlightsRepaintsTheLitCellsAlone) {
    test::SnapshotBuilder b;
    b.SampledAt(11'000'000'000);
    for (std::uint32_t pid = 1; pid <= 20; ++pid)
        b.Process(pid, "worker").Cpu(pid == 3 || pid == 15 ? pid + 0.5 : pid);
    now_ = 10'000;
    page_->Refresh(b.Get());
    page_->RepaintAnimatedCells();
    testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
    const auto rowOf = [&](std::uint32_t pid) {
        const QRect cell =
            page_->View()->visualRect(page_->Proxy()->IndexOfProcess({pid, 1, std::nullopt}));
        return QRect(0, cell.top(), Viewport()->width(), cell.height());
    };
    ASSERT_TRUE(rowOf(3).isValid());
    ASSERT_TRUE(rowOf(15).isValid());

    test::PaintRegions rows;
    Viewport()->installEventFilter(&rows);
    now_ = 10'000 + 163;  // the highlights a step further
    page_->RepaintAnimatedCells();
    ASSERT_TRUE(testing::WaitFor([&] { return !rows.region.isEmpty(); }));
    const QImage stepped = Shown();
    Viewport()->removeEventFilter(&rows);

    for (const std::uint32_t pid : {3u, 15u}) {
        const QModelIndex index = page_->Proxy()->IndexOfProcess({pid, 1, std::nullopt});
        EXPECT_TRUE(rows.region.contains(
            page_->View()->visualRect(index.siblingAtColumn(kCpuColumn)).center()))
            << pid;
    }
    for (std::uint32_t pid = 1; pid <= 20; ++pid) {
        if (pid == 3 || pid == 15 || !rowOf(pid).isValid()) continue;
        EXPECT_FALSE(rows.region.intersects(rowOf(pid))) << "row of " << pid << " repainted";
    }
    EXPECT_EQ(stepped, FullyRepainted());
}

// With the columns narrower than the table, a step of the exit fade repaints the exited row up
// to its last column alone, and the picture is the one a full repaint gives.
TEST_F(ProcessesPagePaintTest, AnExitStepRepaintsTheRowUpToItsLastColumn) {
    QHeaderView* header = page_->View()->header();
    header->setStretchLastSection(false);
    for (int column = kMemoryColumn + 1; column < header->count(); ++column)
        page_->View()->setColumnHidden(column, true);
    const int right = header->length() - header->offset() - 1;
    ASSERT_LT(right, Viewport()->width() - 1);
    // The table repaints itself for the hidden columns first.
    testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
    now_ = 9750 + 163;
    page_->RepaintAnimatedCells();
    ASSERT_TRUE(ExitedBand().isValid());
    const QImage before = FullyRepainted();
    testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));

    test::PaintRegions rows;
    Viewport()->installEventFilter(&rows);
    now_ = 9750 + 2 * 163;
    page_->RepaintAnimatedCells();
    ASSERT_TRUE(testing::WaitFor([&] { return !rows.region.isEmpty(); }));
    const QImage stepped = Shown();
    Viewport()->removeEventFilter(&rows);

    EXPECT_EQ(rows.region.boundingRect().right(), right);
    EXPECT_NE(stepped.copy(ExitedBand()), before.copy(ExitedBand())) << "the fade moved a step";
    EXPECT_EQ(stepped, FullyRepainted());
}

// The table's own ground is the one the widgets behind it would paint there.
TEST_F(ProcessesPagePaintTest, TheTablesGroundMatchesWhatLiesBehindIt) {
    ASSERT_TRUE(Viewport()->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage own = FullyRepainted();
    Viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    const QImage behind = FullyRepainted();
    Viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    EXPECT_EQ(own, behind);
}

}  // namespace
}  // namespace kavo::host::linux_client
