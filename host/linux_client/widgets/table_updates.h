#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QVariant>

class QTableWidget;
class QTableWidgetItem;

// Per-sample table writes that reuse items and touch a cell only when its content changed, so
// views neither repaint nor announce what stayed the same, and selection moves never scroll.
namespace kavo::host::linux_client {

// The item at (row, column), created empty when the cell has none.
QTableWidgetItem* EnsureTableItem(QTableWidget* table, int row, int column);
void SetItemDataIfChanged(QTableWidgetItem* item, int role, const QVariant& value);
void SetItemTextIfChanged(QTableWidgetItem* item, const QString& text);
// Keeps `view` from scrolling to the rows it is given while this lives, then gives the view
// back its own setting on every way out, a throwing update included.
class AutoScrollPause {
  public:
    explicit AutoScrollPause(QAbstractItemView* view) : view_(view), saved_(view->hasAutoScroll()) {
        view_->setAutoScroll(false);
    }
    ~AutoScrollPause() { view_->setAutoScroll(saved_); }
    AutoScrollPause(const AutoScrollPause&) = delete;
    AutoScrollPause& operator=(const AutoScrollPause&) = delete;

  private:
    QAbstractItemView* view_;
    bool saved_;
};

// Selects the row without scrolling to it; a negative or already current row does nothing.
void SelectRowKeepingScroll(QTableWidget* table, int row);

}  // namespace kavo::host::linux_client
