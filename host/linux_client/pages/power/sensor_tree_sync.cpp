#include "host/linux_client/pages/power/sensor_tree_sync.h"

#include <QFont>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>
#include <vector>

namespace kavo::host::linux_client {
namespace {

// "<kind>:<#aarrggbb>". A tree uses a handful of kinds and colours, so the texts are kept and
// shared rather than formatted again for every row of every sample.
QString SensorIconKey(const SensorTreeRow& row) {
    struct Known {
        int kind;
        QRgb argb;
        bool valid;
        QString key;
    };
    static thread_local std::vector<Known> known;
    const QRgb argb = row.iconColor.rgba();
    const bool valid = row.iconColor.isValid();
    for (const Known& entry : known)
        if (entry.kind == row.iconKind && entry.argb == argb && entry.valid == valid)
            return entry.key;
    QString key = QString::number(row.iconKind) + u':' + row.iconColor.name(QColor::HexArgb);
    // Bounded: colours follow the theme and display mode, which change rarely.
    if (known.size() >= 256) known.clear();
    known.push_back({row.iconKind, argb, valid, key});
    return key;
}

int ChildCount(QTreeWidget* tree, QTreeWidgetItem* parent) {
    return parent ? parent->childCount() : tree->topLevelItemCount();
}

QTreeWidgetItem* ChildAt(QTreeWidget* tree, QTreeWidgetItem* parent, int index) {
    return parent ? parent->child(index) : tree->topLevelItem(index);
}

// Puts `item` at `index` under `parent`, taking it from where it stood there first.
void PlaceSensorItem(QTreeWidget* tree, QTreeWidgetItem* parent, QTreeWidgetItem* item, int index) {
    if (parent) {
        const int at = parent->indexOfChild(item);
        if (at >= 0) parent->takeChild(at);
        parent->insertChild(index, item);
    } else {
        const int at = tree->indexOfTopLevelItem(item);
        if (at >= 0) tree->takeTopLevelItem(at);
        tree->insertTopLevelItem(index, item);
    }
}

}  // namespace

QString SensorItemKey(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void ApplySensorRowToItem(QTreeWidgetItem* item, const SensorTreeRow& row) {
    if (SensorItemKey(item) != row.key) item->setData(0, Qt::UserRole, row.key);
    const QString* texts[] = {&row.name, &row.value, &row.minimum, &row.maximum};
    for (int column = 0; column < 4; ++column) {
        if (item->text(column) != *texts[column]) item->setText(column, *texts[column]);
    }
    if (item->toolTip(0) != row.toolTip) item->setToolTip(0, row.toolTip);
    const QString iconKey = SensorIconKey(row);
    if (item->data(0, kSensorIconKeyRole).toString() != iconKey) {
        item->setIcon(0, SharedSensorIcon(row.iconKind, row.iconColor));
        item->setData(0, kSensorIconKeyRole, iconKey);
    }
    const QVariant fontData = item->data(0, Qt::FontRole);
    QFont font = fontData.isValid() ? fontData.value<QFont>() : QFont();
    if ((font.weight() > 500) != row.bold) {
        font.setWeight(row.bold ? QFont::Bold : QFont::Normal);
        item->setFont(0, font);
    }
    for (int column = 1; column < 4; ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

void SyncSensorItems(QTreeWidget* tree, QTreeWidgetItem* parent,
                     const std::vector<SensorTreeRow>& rows, const std::set<QString>& collapsed,
                     std::set<QString>& present, QHash<QString, QTreeWidgetItem*>& itemsByKey) {
    // Children not yet matched to a row, by key; the first item of a key counts. Made only
    // once a child stands out of place: from sample to sample the order rarely changes.
    QHash<QString, QTreeWidgetItem*> existing;
    bool mapped = false;
    for (int i = 0; i < int(rows.size()); ++i) {
        const SensorTreeRow& row = rows[std::size_t(i)];
        QTreeWidgetItem* item = nullptr;
        if (!mapped) {
            QTreeWidgetItem* inPlace = ChildAt(tree, parent, i);
            if (inPlace && SensorItemKey(inPlace) == row.key) {
                item = inPlace;
            } else {
                const int count = ChildCount(tree, parent);
                existing.reserve(count - i);
                for (int j = count - 1; j >= i; --j) {
                    QTreeWidgetItem* child = ChildAt(tree, parent, j);
                    existing.insert(SensorItemKey(child), child);  // an earlier one replaces
                }
                mapped = true;
            }
        }
        // Taken out of the map so that a repeated key gets an item of its own.
        if (mapped) item = existing.take(row.key);
        if (!item) item = new QTreeWidgetItem(0);
        if (ChildAt(tree, parent, i) != item) PlaceSensorItem(tree, parent, item, i);
        ApplySensorRowToItem(item, row);
        itemsByKey.insert(row.key, item);
        SyncSensorItems(tree, item, row.children, collapsed, present, itemsByKey);
        if (!row.children.empty()) {
            present.insert(row.key);
            const bool expand = !collapsed.contains(row.key);
            if (item->isExpanded() != expand) item->setExpanded(expand);
        }
    }
    for (int surplus = ChildCount(tree, parent); surplus > int(rows.size()); --surplus) {
        delete (parent ? parent->takeChild(surplus - 1) : tree->takeTopLevelItem(surplus - 1));
    }
}

void RememberExpandableRows(const SensorTreeRow& row, std::set<QString>& known,
                            std::set<QString>& collapsed) {
    if (row.children.empty()) return;
    if (known.insert(row.key).second && !row.expandedByDefault) collapsed.insert(row.key);
    for (const SensorTreeRow& child : row.children) RememberExpandableRows(child, known, collapsed);
}

}  // namespace kavo::host::linux_client
