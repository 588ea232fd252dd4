/*
 * Checks how a widget that paints its cells itself appears to screen readers as a list with one
 * child per cell. FakeCellGrid supplies names, descriptions, values and rectangles that a test can
 * change at will, and the interface obtained from Qt is expected to follow them. Cells come into
 * being when asked for, and only those are announced by NotifyCellGridValuesChanged().
 * AccessibilityRecorder collects the announcements and moves the clock that limits them, so no
 * test has to wait for real time.
 */
#include "host/linux_client/widgets/cell_grid_accessible.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "host/linux_client/widgets/accessibility_factory.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"

namespace kavo::host::linux_client {
namespace {

// Tiles of 10 x 10 in one row; what a screen reader sees is whatever the test puts here.
class FakeCellGrid : public QWidget, public AccessibleCellGrid {
  public:
    bool HasCellValues() const override { return withValues; }
    int CellCount() const override { return int(descriptions.size()); }
    QString CellName(int index) const override { return QStringLiteral("Core %1").arg(index); }
    // The index must be below CellCount(), as nothing here checks it. Shrinking the grid thus also
    // tests that the interface checks the index before it asks.
    QString CellDescription(int index) const override { return descriptions[index]; }
    std::optional<double> CellValue(int index) const override {
        // Cell 0 has no value, to cover the case where a reading is missing.
        if (index == 0) return std::nullopt;
        return index * 10.0;
    }
    QRect CellRect(int index) const override {
        if (index >= CellCount()) return QRect();
        return QRect(index * 10, 0, 10, 10);
    }

    bool withValues = true;
    std::vector<QString> descriptions;
};

class CellGridAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The factory has to be in place before the first query, because Qt keeps the interface it
        // makes for an object.
        InstallAccessibilityFactory();
        grid.descriptions = std::vector<QString>(8, QStringLiteral("5%"));
        grid.resize(80, 10);
    }
    QAccessibleInterface* Face() { return QAccessible::queryAccessibleInterface(&grid); }

    // Declared before the grid, so the recorder is still there while the grid is destroyed.
    test::AccessibilityRecorder recorder;
    FakeCellGrid grid;
};

TEST_F(CellGridAccessibleTest, CellsAreMadeLazilyAndKept) {
    QAccessibleInterface* face = Face();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    EXPECT_EQ(face->childCount(), 8);
    QAccessibleInterface* fourth = face->child(3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(face->indexOfChild(face->child(2)), 2);
    // A screen reader may hold on to a cell, so asking again must return the same object and not a
    // new one.
    EXPECT_EQ(face->child(3), fourth);
    EXPECT_EQ(face->child(-1), nullptr);
    EXPECT_EQ(face->child(8), nullptr);

    EXPECT_EQ(fourth->text(QAccessible::Name), QStringLiteral("Core 3"));
    EXPECT_EQ(fourth->text(QAccessible::Value), QStringLiteral("5%"));
    EXPECT_EQ(fourth->role(), QAccessible::ProgressBar);
    ASSERT_NE(fourth->valueInterface(), nullptr);
    EXPECT_EQ(fourth->valueInterface()->currentValue().toDouble(), 30.0);
    // A missing value reads as 0.0, not as an invalid variant.
    EXPECT_EQ(face->child(0)->valueInterface()->currentValue().toDouble(), 0.0);
    EXPECT_EQ(fourth->parent(), face);
    EXPECT_TRUE(fourth->state().readOnly);
    EXPECT_TRUE(fourth->state().invisible) << "the grid is not shown";

    // Role and value are worked out at each call, so a cell made earlier changes from progress bar
    // to chart without being made again.
    grid.withValues = false;
    EXPECT_EQ(fourth->role(), QAccessible::Chart);
    EXPECT_EQ(fourth->valueInterface(), nullptr);
    EXPECT_EQ(fourth->text(QAccessible::Value), fourth->text(QAccessible::Description));
}

TEST_F(CellGridAccessibleTest, ShrinkingLeavesLaterCellsInvalid) {
    QAccessibleInterface* face = Face();
    QAccessibleInterface* sixth = face->child(5);
    ASSERT_NE(sixth, nullptr);
    grid.descriptions.resize(4);
    EXPECT_EQ(face->childCount(), 4);
    EXPECT_EQ(face->child(5), nullptr);
    // The object outlives its cell: the pointer stays usable and reports itself invalid, so a
    // reader still holding it does no harm.
    EXPECT_FALSE(sixth->isValid());
    // The grid would still answer "Core 5" for this index, so the empty name shows that the cell
    // checks its own validity first.
    EXPECT_TRUE(sixth->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(sixth->rect().isNull());
    EXPECT_EQ(sixth->role(), QAccessible::Chart);

    if (!recorder.Listening()) return;
    recorder.Events().clear();
    NotifyCellGridValuesChanged(&grid);
    // Cells 0 to 5 were made by asking for child 5, but only 4 are left in the grid, so the
    // smaller number counts.
    EXPECT_EQ(recorder.Count(QAccessible::DescriptionChanged), 4u) << "cells 0 to 3 only";
}

TEST_F(CellGridAccessibleTest, ChildAtIncludesCellEdges) {
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QAccessibleInterface* face = Face();
    const QPoint origin = grid.mapToGlobal(QPoint(0, 0));
    // Tile 1 covers x from 10 to 19 and y from 0 to 9, so this is its last pixel in both
    // directions. An exclusive comparison would find no cell there.
    EXPECT_EQ(face->childAt(origin.x() + 19, origin.y() + 9), face->child(1));
    EXPECT_EQ(face->childAt(origin.x() + 25, origin.y() + 5), face->child(2));
    EXPECT_EQ(face->childAt(origin.x() + 25, origin.y() + 50), nullptr);
    EXPECT_EQ(face->child(2)->rect(), QRect(origin + QPoint(20, 0), QSize(10, 10)));
    EXPECT_FALSE(face->child(2)->state().invisible);
}

TEST_F(CellGridAccessibleTest, AnnouncesChangedCellsOncePerSecond) {
    if (!test::AccessibilityRecorder::Listening())
        GTEST_SKIP() << test::AccessibilityRecorder::kNotListening;
    QAccessibleInterface* face = Face();
    // Asking for child 2 makes the cells before it too. The other five stay unmade and are not
    // announced, even when their text changes.
    face->child(2);  // cells 0..2 exist
    grid.descriptions[1].clear();
    NotifyCellGridValuesChanged(&grid);
    // Cell 1 has an empty description and is never announced as such.
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 2u);
    EXPECT_EQ(recorder.Count(QAccessible::DescriptionChanged), 2u);
    ASSERT_EQ(recorder.Events().size(), 4u);
    EXPECT_EQ(recorder.Events()[0].type, QAccessible::ValueChanged);
    // The announced value is the description text, not the number, and comes just before the
    // description event of the same cell.
    EXPECT_EQ(recorder.Events()[0].value, QVariant(QStringLiteral("5%")));
    EXPECT_EQ(recorder.Events()[1].type, QAccessible::DescriptionChanged);

    recorder.Events().clear();
    for (QString& d : grid.descriptions) d = QStringLiteral("90%");
    recorder.Advance(500);
    NotifyCellGridValuesChanged(&grid);
    EXPECT_TRUE(recorder.Events().empty()) << "500 ms after the last pass";
    // 500 + 499 = 999 ms since the last pass, one short of the limit. The second runs from the
    // last pass that announced, not from the last call: if silent calls restarted it, the next
    // call, 1 ms later, would be silent too.
    recorder.Advance(499);
    NotifyCellGridValuesChanged(&grid);
    EXPECT_TRUE(recorder.Events().empty()) << "still inside the second";
    recorder.Advance(1);
    NotifyCellGridValuesChanged(&grid);
    // Cell 1 has a text again, so all three cells that were made are announced, and the changes
    // held back earlier arrive in one go.
    EXPECT_EQ(recorder.Count(QAccessible::DescriptionChanged), 3u);

    recorder.Events().clear();
    // Far beyond the second, so the silence that follows comes from comparing texts and not from
    // the time limit.
    recorder.Advance(5000);
    NotifyCellGridValuesChanged(&grid);
    EXPECT_TRUE(recorder.Events().empty()) << "nothing changed";
}

TEST_F(CellGridAccessibleTest, EmptyGridHasNoChildren) {
    grid.descriptions.clear();
    QAccessibleInterface* face = Face();
    EXPECT_EQ(face->childCount(), 0);
    EXPECT_EQ(face->child(0), nullptr);
    EXPECT_EQ(face->childAt(0, 0), nullptr);
}

}  // namespace
}  // namespace kavo::host::linux_client
