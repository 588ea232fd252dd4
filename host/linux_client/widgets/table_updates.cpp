/*
 * Writes table cells in place: a missing item is created on first use, and later writes compare
 * with the stored value before setting it.
 */
#include "host/linux_client/widgets/table_updates.h"

#include <QTableWidget>

namespace kavo::host::linux_client {

QTableWidgetItem* EnsureTableItem(QTableWidget* table, int row, int column) {
    if (QTableWidgetItem* item = table->item(row, column)) return item;
    auto* item = new QTableWidgetItem();
    table->setItem(row, column, item);
    return item;
}

void SetItemDataIfChanged(QTableWidgetItem* item, int role, const QVariant& value) {
    if (item->data(role) != value) item->setData(role, value);
}

void SetItemTextIfChanged(QTableWidgetItem* item, const QString& text) {
    if (item->data(Qt::DisplayRole).toString() != text) item->setData(Qt::DisplayRole, text);
}

void SelectRowKeepingScroll(QTableWidget* table, int row) {
    if (row < 0 || row == table->currentRow()) return;
    // The pause must be alive before selectRow makes the row current, as auto scroll would then
    // bring that row into view.
    const AutoScrollPause pause(table);
    table->selectRow(row);
}

}  // namespace kavo::host::linux_client
