/*
 * Tests helpers that refresh a table quietly: a cell is written only if its value differs, and a
 * row is selected without moving the scroll position or altering the auto-scroll setting.
 */
#include "host/linux_client/widgets/table_updates.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

namespace kavo::host::linux_client {
namespace {

TEST(TableUpdates, EqualWritesEmitNoChange) {
    QTableWidget table(2, 2);
    QTableWidgetItem* item = EnsureTableItem(&table, 0, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().isEmpty());
    EXPECT_EQ(EnsureTableItem(&table, 0, 1), item);

    // The spy starts after the item exists, so it counts just the writes: one for "cups", one for
    // "CUPS" and one for 42.
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    SetItemTextIfChanged(item, QStringLiteral("cups"));
    SetItemTextIfChanged(item, QStringLiteral("cups"));
    EXPECT_EQ(changed.count(), 1);
    SetItemTextIfChanged(item, QStringLiteral("CUPS"));  // case counts
    EXPECT_EQ(changed.count(), 2);
    SetItemDataIfChanged(item, Qt::UserRole, 42);
    SetItemDataIfChanged(item, Qt::UserRole, 42);
    EXPECT_EQ(changed.count(), 3);
}

TEST(TableUpdates, SelectingARowNeverScrolls) {
    QTableWidget table(200, 1);
    table.resize(200, 120);
    table.show();
    table.verticalScrollBar()->setValue(0);
    for (const bool autoScroll : {true, false}) {
        table.setAutoScroll(autoScroll);
        // Row 151 and then row 150, both far below the visible part, so the current row really
        // changes in each pass.
        SelectRowKeepingScroll(&table, 150 + int(autoScroll));
        EXPECT_EQ(table.currentRow(), 150 + int(autoScroll));
        EXPECT_EQ(table.verticalScrollBar()->value(), 0);
        EXPECT_EQ(table.hasAutoScroll(), autoScroll);
    }
    QSignalSpy moved(table.selectionModel(), &QItemSelectionModel::currentChanged);
    // Neither -1 nor the row that is already current may move the selection.
    SelectRowKeepingScroll(&table, -1);
    SelectRowKeepingScroll(&table, table.currentRow());
    EXPECT_EQ(moved.count(), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
