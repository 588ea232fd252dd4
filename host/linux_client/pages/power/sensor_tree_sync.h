#pragma once

#include <QHash>
#include <QString>
#include <set>
#include <vector>

#include "host/linux_client/pages/power/sensor_tree_rows.h"

class QTreeWidget;
class QTreeWidgetItem;

// Brings a tree widget in line with sensor rows in place: items are matched by the key in
// column 0's user role, reused, moved and rewritten only where something changed.
namespace kavo::host::linux_client {

// The role holding "<icon kind>:<#aarrggbb>", the kind and colour the item's icon was drawn in.
inline constexpr int kSensorIconKeyRole = Qt::UserRole + 1;

// The item's row key, empty for no item.
QString SensorItemKey(const QTreeWidgetItem* item);

// Writes `row` into `item`, each role only when it differs; the icon is drawn again only when
// its kind or colour changed.
void ApplySensorRowToItem(QTreeWidgetItem* item, const SensorTreeRow& row);

// Makes the children of `parent` (the top level when null) match `rows`, recursively. Adds the
// keys of the expandable rows placed to `present` and records every item in `itemsByKey`.
void SyncSensorItems(QTreeWidget* tree, QTreeWidgetItem* parent,
                     const std::vector<SensorTreeRow>& rows, const std::set<QString>& collapsed,
                     std::set<QString>& present, QHash<QString, QTreeWidgetItem*>& itemsByKey);

// Marks the rows with children of `row`'s subtree as known; one seen for the first time starts
// collapsed unless it opens by default.
void RememberExpandableRows(const SensorTreeRow& row, std::set<QString>& known,
                            std::set<QString>& collapsed);

}  // namespace kavo::host::linux_client
