#include "host/linux_client/pages/processes/highlight_repaint.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

// What a frame of the highlight clock asks the table's viewport to repaint.
namespace kavo::host::linux_client {
namespace {

class HighlightRepaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model_.SetClockForTesting([this] { return now_; });
        view_.setModel(&proxy_);
        view_.resize(1400, 300);
        view_.header()->setStretchLastSection(false);
        for (int column = kMemoryColumn + 1; column < proxy_.columnCount(); ++column)
            view_.setColumnHidden(column, true);
        view_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
    }
    // Every process's CPU and memory figures move in the second sample; one exited before it.
    void LightEverything() {
        for (int pass = 0; pass < 2; ++pass) {
            test::SnapshotBuilder b;
            b.SampledAt(10'000'000'000 + pass * 1'000'000'000);
            b.Process(1, "make").ExitedAt(9'500'000'000);
            for (std::uint32_t pid = 2; pid <= 200; ++pid)
                b.Process(pid, "worker").Cpu(pid + pass * 0.5).Memory((pid + pass) << 20);
            model_.SetRecentlyExited(b.Get().recentlyExited, b.Get().sampledAt);
            model_.UpdateFromSnapshot(b.Get());
        }
        view_.expandAll();
        view_.scrollTo(proxy_.IndexOfProcess({1, 1, std::nullopt}));
    }
    QRect Cell(std::uint32_t pid, int column) const {
        return view_.visualRect(
            proxy_.IndexOfProcess({pid, 1, std::nullopt}).siblingAtColumn(column));
    }

    std::int64_t now_ = 100'000;
    ProcessTableModel model_;
    ProcessFilterProxyModel proxy_{&model_};
    QTreeView view_;
    HighlightRepaint repaint_;
};

// Lit cells of neighbouring rows and columns come as one rectangle, and the exited row's band
// ends where its last column does: right of it nothing changes colour.
TEST_F(HighlightRepaintTest, MergesNeighbouringCellsAndStopsTheExitBandAtTheLastColumn) {
    LightEverything();
    const int right = view_.header()->length() - view_.header()->offset() - 1;
    ASSERT_LT(right, view_.viewport()->width() - 1) << "the columns leave room on the right";
    const QRect exited = Cell(1, 0);
    ASSERT_TRUE(exited.isValid());
    ASSERT_LT(exited.top(), view_.viewport()->height());

    const std::vector<QRect>& rects = repaint_.Plan(view_, proxy_, model_);
    QRegion planned;
    for (const QRect& rect : rects) planned += rect;
    EXPECT_EQ(planned.boundingRect().right(), right);
    EXPECT_TRUE(planned.contains(QRect(0, exited.top(), right + 1, exited.height())));
    int lit = 0;
    for (std::uint32_t pid = 2; pid <= 200; ++pid) {
        const QRect cpu = Cell(pid, kCpuColumn);
        if (!cpu.isValid() || cpu.bottom() < 0 || cpu.top() >= view_.viewport()->height()) continue;
        ++lit;
        EXPECT_TRUE(planned.contains(cpu.united(Cell(pid, kMemoryColumn)))) << pid;
    }
    ASSERT_GT(lit, 3);
    // The exited row, then one block of the lit figures below it (a heading may sit between).
    EXPECT_LE(rects.size(), 3u);
    EXPECT_EQ(planned.rectCount(), static_cast<int>(rects.size()));

    // A frame later with no fade step crossed, nothing is repainted.
    EXPECT_TRUE(repaint_.Plan(view_, proxy_, model_).empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
