/*
 * Makes a two-column tree wrap its long values and keeps it usable while its content is rebuilt. A
 * delegate measures cells from the current column widths, and every column resize triggers a new
 * layout so that row heights follow. A string key in the column-0 user role identifies an item
 * across a rebuild, because item pointers may not outlive it. The context menu turns the clicked
 * subtree into text lines first, then runs and reports the choice as a number.
 */
#include "host/linux_client/pages/system_info/system_info_tree.h"

#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cassert>

#include "host/linux_client/widgets/table_updates.h"

namespace kavo::host::linux_client {
namespace {

// Lays each cell's text out at its column's width, so a row is as tall as its longest value.
class WrappedCellDelegate : public QStyledItemDelegate {
  public:
    explicit WrappedCellDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
    ~WrappedCellDelegate() override = default;

    // Column 0 loses one indentation step per ancestor, plus one when the root is decorated. With
    // a 300-pixel column, a step of 20 and two ancestors, the text gets 300 - 40 - 20 = 240
    // pixels. Measuring at the full 300 could give too few lines and cut off the text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem copy(option);
        int width = view_->columnWidth(index.column());
        if (index.column() == 0) {
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                width -= view_->indentation();
            if (view_->rootIsDecorated()) width -= view_->indentation();
        }
        // Deep nesting in a narrow column can push the width to zero or below, so both sides are
        // held at 1 or more.
        copy.rect = QRect(option.rect.topLeft(),
                          QSize(std::max(width, 1), std::max(option.rect.height(), 1)));
        return QStyledItemDelegate::sizeHint(copy, index);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Cells of different heights line up at their first line.
        option->displayAlignment =
            (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }

  private:
    QTreeView* view_;
};

}  // namespace

void ConfigureWrappedTreeView(QTreeView* view) {
    view->setRootIsDecorated(true);
    view->setUniformRowHeights(false);
    view->setWordWrap(true);
    view->setTextElideMode(Qt::ElideNone);
    // The view does not take ownership through setItemDelegate; the delegate is freed because the
    // view is also its parent.
    view->setItemDelegate(new WrappedCellDelegate(view));
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    QObject::connect(header, &QHeaderView::sectionResized, view, [view] { view->doItemsLayout(); });
}

void RebuildTreeKeepingSelection(QTreeWidget* tree, const std::function<void()>& rebuild) {
    assert(rebuild);
    QString key;
    // The current item can be unselected, in which case nothing is restored. The key is copied out
    // here because the rebuild may delete the item.
    if (QTreeWidgetItem* current = tree->currentItem(); current && current->isSelected())
        key = current->data(0, Qt::UserRole).toString();
    rebuild();
    // An empty key would match the first item that carries no key at all.
    if (key.isEmpty()) return;
    if (QTreeWidgetItem* item = FindTreeItemByKey(tree, key)) {
        const AutoScrollPause autoScrollPause(tree);
        tree->setCurrentItem(item);
    }
}

QTreeWidgetItem* FindTreeItemByKey(QTreeWidget* tree, const QString& key) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    }
    return nullptr;
}

void AppendTreeItemText(QStringList& lines, QTreeWidgetItem* item, int depth) {
    const QString indentation(depth * 2, u' ');
    const QString name = item->text(0);
    const QString value = item->text(1);
    // The three-argument arg() substitutes in one pass, so a "%1" inside a name or value stays as
    // it is. At depth 1, name "Cores" and value "8" give "  Cores: 8".
    lines.append(value.isEmpty() ? indentation + name
                                 : QStringLiteral("%1%2: %3").arg(indentation, name, value));
    for (int i = 0; i < item->childCount(); ++i)
        AppendTreeItemText(lines, item->child(i), depth + 1);
}

TreeMenuChoice ExecTreeContextMenu(QWidget* parent, QTreeWidget* tree, QPoint position,
                                   const QString texts[5], const TreeMenuRunner& run) {
    TreeMenuChoice result;
    QTreeWidgetItem* item = tree->itemAt(position);
    QMenu menu(parent);
    QAction* itemAction = nullptr;
    if (item) {
        itemAction = menu.addAction(item->childCount() == 0 ? texts[0] : texts[1]);
        // The text is taken before the menu runs, since a popup spins its own event loop and the
        // tree could change meanwhile.
        AppendTreeItemText(result.itemLines, item, 0);
    }
    QAction* further[3] = {menu.addAction(texts[2]), menu.addAction(texts[3]),
                           menu.addAction(texts[4])};
    const QPoint global = tree->viewport()->mapToGlobal(position);
    QAction* chosen = run ? run(menu, global) : menu.exec(global);
    // Without the null test, a dismissed menu over empty space would compare null with null and
    // report choice 1.
    if (chosen && chosen == itemAction) result.choice = 1;
    for (int i = 0; i < 3; ++i) {
        if (chosen && chosen == further[i]) result.choice = i + 2;
    }
    return result;
}

}  // namespace kavo::host::linux_client
