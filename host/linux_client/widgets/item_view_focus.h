#pragma once

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QModelIndex>
#include <QTimer>
#include <QTreeView>
#include <type_traits>

namespace kavo::host::linux_client {

// Tells a screen reader that the focus is on `view`'s current item: the focus child of the
// view's interface (a cell, a row of a ranked list). Nothing while the view does not hold the
// keyboard focus or has no current item. The event is sent whenever the focus moves, as cheap
// as the move, with or without a reader listening.
void AnnounceFocusedItem(QAbstractItemView* view);

// The rows of a tree view whose current item changed, repainted whole where the view draws the
// focus across every column.
void RepaintFocusRows(QTreeView* view, const QModelIndex& current, const QModelIndex& previous);

// An item view that names its current item as focused only while it holds the keyboard focus:
// Qt's own views name every new current item, so a page that picks a row while the focus is in
// the navigation list would move a screen reader into that page. It also names the current item
// when it takes the focus, so a reader hears the row that is drawn as current.
template <class View>
class FocusEventsView : public View {
  public:
    using View::View;

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        // What Qt's list, table and tree views add to this is their focus event, and for a tree
        // the repaint of whole rows.
        QAbstractItemView::currentChanged(current, previous);
        if constexpr (std::is_base_of_v<QTreeView, View>) RepaintFocusRows(this, current, previous);
        if (current.isValid() && !takingFocus_) AnnounceFocusedItem(this);
    }

    void focusInEvent(QFocusEvent* event) override {
        takingFocus_ = true;
        View::focusInEvent(event);
        takingFocus_ = false;
        // After the view's own focus event, which Qt sends once the focus has come in, so that
        // the current item is where a reader is left.
        QTimer::singleShot(0, this, [this] { AnnounceFocusedItem(this); });
    }

  private:
    bool takingFocus_ = false;
};

}  // namespace kavo::host::linux_client
