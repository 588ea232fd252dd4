/*
 * Reports a view's current item to accessibility clients and repaints the tree rows that focus
 * leaves and enters; both functions do nothing for a null view.
 */
#include "host/linux_client/widgets/item_view_focus.h"

#include <QAccessible>
#include <QRect>

namespace kavo::host::linux_client {

void AnnounceFocusedItem(QAbstractItemView* view) {
    if (!view || !view->hasFocus() || !view->currentIndex().isValid()) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* item = face ? face->focusChild() : nullptr;
    // The view's own interface coming back means no item was singled out.
    if (!item || item == face) return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void RepaintFocusRows(QTreeView* view, const QModelIndex& current, const QModelIndex& previous) {
    if (!view || !view->allColumnsShowFocus()) return;
    for (const QModelIndex& index : {previous, current}) {
        if (!index.isValid()) continue;
        const QRect cell = view->visualRect(index);
        // visualRect spans one column, so only its top and height are used.
        view->viewport()->update(QRect(0, cell.top(), view->viewport()->width(), cell.height()));
    }
}

}  // namespace kavo::host::linux_client
