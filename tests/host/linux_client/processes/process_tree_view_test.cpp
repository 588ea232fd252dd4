/*
 * Drives a real tree view with key presses and repaints, then checks which row becomes current and
 * which cells are painted. The typeahead tests share a fixture that chains snapshot, model, proxy
 * and view, and it swaps the view's clock for a plain number so that pauses cost no waiting. The
 * paint test builds its own chain with a recording delegate and compares a partial repaint with a
 * full one, both by cells and by picture.
 */
#include "host/linux_client/processes/process_tree_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <set>
#include <utility>

#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_cell_delegate.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

// A real tree view over the proxy of a real model: two groups, "sh" with child "sed".
struct Fixture {
    // Members are built in this order and destroyed in reverse, so the proxy and testers can point
    // at finished models and the view goes before the models it shows.
    ProcessTableModel model;
    ProcessFilterProxyModel proxy{&model};
    // Both testers are attached before the first snapshot, so the row changes it causes are
    // checked too. In Fatal mode a broken model rule aborts the run.
    QAbstractItemModelTester modelTester{&model,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    ProcessTreeView view;
    // Time as the typeahead sees it. It moves only when a test adds to it, so keys sent without a
    // change count as typed at the same moment.
    qint64 now = 0;

    Fixture() {
        test::SnapshotBuilder b;
        b.Process(1, "sh")
            .Process(2, "sed")
            .Parent(1)
            .Process(3, "top")
            .Process(4, "ssh")
            .Process(9, "app")
            .App();
        model.UpdateFromSnapshot(b.Get());
        view.setModel(&proxy);
        view.SetTypeaheadClockForTesting([this] { return now; });
        // Needs the model to be set and filled already; "sed" is reachable by typing only while
        // its parent is open.
        view.expandAll();
        view.resize(400, 400);
        view.show();
    }
    // Without a current row the index is invalid and this gives an empty string, which no
    // expectation here accepts.
    QString Current() const { return view.currentIndex().data(Qt::AccessibleTextRole).toString(); }
};

TEST(ProcessTreeViewTypeahead, PauseStartsNewSearch) {
    Fixture f;
    QTest::keyClick(&f.view, Qt::Key_S);
    EXPECT_EQ(f.Current(), "sh");
    // Without the pause the search text would be "st", which no name starts with, and the
    // selection would stay on "sh".
    f.now += 2000;
    QTest::keyClick(&f.view, Qt::Key_T);
    EXPECT_EQ(f.Current(), "top");
}

TEST(ProcessTreeViewTypeahead, SameLetterCyclesAndWraps) {
    Fixture f;
    QStringList seen;
    // Three names match, so the fourth press has to wrap. The clock stands still, yet the second S
    // must step to "sed" and not search for "ss", which would jump straight to "ssh".
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&f.view, Qt::Key_S);
        seen << f.Current();
    }
    EXPECT_EQ(seen, (QStringList{"sh", "sed", "ssh", "sh"}));
}

TEST(ProcessTreeViewTypeahead, CollapsedRowsAndMissesKeepSelection) {
    Fixture f;
    f.view.collapse(f.proxy.IndexOfProcess({1, 1, std::nullopt}));
    QTest::keyClick(&f.view, Qt::Key_S);
    QTest::keyClick(&f.view, Qt::Key_E);  // "se": only the hidden "sed" would match
    EXPECT_EQ(f.Current(), "sh");
    QTest::keyClick(&f.view, Qt::Key_S);
    // The pause ends the failed search, so the next S is a fresh one and lands on "ssh", the next
    // visible match after "sh".
    f.now += 5000;
    QTest::keyClick(&f.view, Qt::Key_S);
    EXPECT_EQ(f.Current(), "ssh");
}

TEST(ProcessTreeViewTypeahead, ModifiersSpaceAndBackspaceReachBaseClass) {
    Fixture f;
    const QModelIndex start = f.proxy.index(0, 0);
    f.view.setCurrentIndex(start);
    // A letter wrongly taken as typeahead would show here as a move from the first top-level row
    // to a name starting with s.
    for (const auto modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        QTest::keyClick(&f.view, Qt::Key_S, modifier);
        EXPECT_EQ(f.view.currentIndex(), start);
    }
    // Space and Backspace without a search are the view's own: no beep path, no search.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&f.view, &space);
    EXPECT_EQ(f.view.currentIndex(), start);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&f.view, &backspace);
    EXPECT_EQ(f.view.currentIndex(), start);
}

// The table's own delegate, noting each cell it is asked to paint.
class CountingCellDelegate : public ProcessCellDelegate {
  public:
    using ProcessCellDelegate::ProcessCellDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Qt declares paint as const, hence the mutable set. Being a set, it counts a cell painted
        // twice once.
        painted.insert({index.row(), index.column()});
        ProcessCellDelegate::paint(painter, option, index);
    }
    mutable std::set<std::pair<int, int>> painted;  // row and column under the parent
};

// A repaint of scattered cells, as the highlight clock asks for, paints those cells and no
// other, leaving the picture a repaint of the whole view leaves.
TEST(ProcessTreeViewPaint, ScatteredCellsPaintAloneAndAsAWholeRepaintWould) {
    ProcessTableModel model;
    ProcessFilterProxyModel proxy{&model};
    test::SnapshotBuilder b;
    for (std::uint32_t pid = 1; pid <= 12; ++pid) b.Process(pid, "worker").Cpu(pid);
    model.UpdateFromSnapshot(b.Get());
    ProcessTreeView view;
    // The view does not take ownership in setItemDelegate; the parent passed here is what deletes
    // the delegate.
    auto* cells = new CountingCellDelegate(&view);
    view.setItemDelegate(cells);
    view.setModel(&proxy);
    view.expandAll();
    // Row colours now depend on row position, so a partial repaint that lost count of the skipped
    // rows would differ in the picture.
    view.setAlternatingRowColors(true);
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget* viewport = view.viewport();
    const auto shown = [&] {
        return test::ShownOnScreen(view, QRect(viewport->mapTo(&view, QPoint()), viewport->size()));
    };
    viewport->repaint();
    const QImage whole = shown();

    // Cells of one row, of rows apart, and a whole row, as the clock lights them.
    const auto cell = [&](std::uint32_t pid, int column) {
        return proxy.IndexOfProcess({pid, 1, std::nullopt}).siblingAtColumn(column);
    };
    const QRect exitedRow = view.visualRect(cell(9, 0));
    ASSERT_TRUE(exitedRow.isValid());
    // visualRect covers one cell only, so the rectangle is widened to the viewport's full width,
    // including space past the last column.
    const QRect exited(0, exitedRow.top(), viewport->width(), exitedRow.height());
    QRegion changed(exited);
    std::set<std::pair<int, int>> expected;
    const auto note = [&](const QModelIndex& index) {
        expected.insert({index.row(), index.column()});
    };
    for (const auto& [pid, column] :
         {std::pair{2u, kCpuColumn}, {2u, kMemoryColumn}, {6u, kCpuColumn}, {7u, kMemoryColumn}}) {
        ASSERT_TRUE(view.visualRect(cell(pid, column)).isValid());
        changed += view.visualRect(cell(pid, column));
        note(cell(pid, column));
    }
    // Columns outside the viewport get no paint call, so only those that intersect it are
    // expected.
    for (int column = 0; column < proxy.columnCount(); ++column)
        if (view.visualRect(cell(9, column)).intersects(viewport->rect())) note(cell(9, column));
    // Drops the cells noted by the full repaint. The repaint below is synchronous, so the set is
    // complete when it returns.
    cells->painted.clear();
    viewport->repaint(changed);
    EXPECT_EQ(cells->painted, expected);
    EXPECT_EQ(shown(), whole);
}

}  // namespace
}  // namespace kavo::host::linux_client
