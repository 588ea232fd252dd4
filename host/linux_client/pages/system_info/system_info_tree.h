#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class QAction;
class QMenu;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace kavo::host::linux_client {

// What the tree's context menu gave: 0 nothing, 1 the item action, 2-4 the further actions,
// and the clicked item's text (empty when the click missed every item).
struct TreeMenuChoice {
    int choice = 0;
    QStringList itemLines;
};

// Makes a view wrap long cells onto several lines and re-measure rows on every column resize.
void ConfigureWrappedTreeView(QTreeView* view);

// Runs `rebuild` and selects again the item whose key was selected, without scrolling to it.
void RebuildTreeKeepingSelection(QTreeWidget* tree, const std::function<void()>& rebuild);

// The first item in display order whose column-0 key equals `key`; null when none does.
QTreeWidgetItem* FindTreeItemByKey(QTreeWidget* tree, const QString& key);

// Appends the item and its subtree, two spaces of indentation per level below `depth` 0.
void AppendTreeItemText(QStringList& lines, QTreeWidgetItem* item, int depth);

// Runs a menu at a global point and gives the chosen entry, or null; tests answer without a
// popup.
using TreeMenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

// Shows the tree's context menu at `position` (viewport coordinates): texts[0] for a leaf,
// texts[1] for an item with children, then texts[2..4]. Without `run` the menu pops up.
TreeMenuChoice ExecTreeContextMenu(QWidget* parent, QTreeWidget* tree, QPoint position,
                                   const QString texts[5], const TreeMenuRunner& run = {});

}  // namespace kavo::host::linux_client
