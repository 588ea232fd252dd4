/*
 * Reads the rows of a ranked list from its widget and holds them in a small tree whose presented
 * order can outlive a change of ranking. CollectRankedRows picks the reader that fits the widget,
 * BuildRankedSnapshot turns its records into a tree with unique keys, MergeKeepingOrder copies a
 * fresh tree in the order of a previous one, and DiffSnapshots finds the texts that differ between
 * two trees. Nodes refer to one another by index into one vector, while keys link a row across
 * snapshots.
 */
#include "host/linux_client/widgets/ranked_list_rows.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {
namespace {

// A row counts when its column-0 item carries a non-empty key and the row is not hidden. One
// column gives the name, and the other visible columns each add a part to the description: the
// header "CPU" with the value "12 %" gives "CPU: 12 %", and without a shown header the value
// stands alone.
std::vector<RankedRowRecord> RankedRowsFromTable(QTableWidget* table) {
    std::vector<RankedRowRecord> records;
    const int nameColumn = table->property("kavoAccessibleRankedNameColumn").toInt();
    const QString pattern = QCoreApplication::translate("QWidget", "%1: %2");
    const bool headerShown = !table->horizontalHeader()->isHidden();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* first = table->item(row, 0);
        if (!first) continue;
        const QString key = first->data(RowKeyRole).toString();
        if (key.isEmpty() || table->isRowHidden(row)) continue;
        RankedRowRecord record;
        record.key = key.toStdString();
        QStringList parts;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* cell = table->item(row, column);
            const QString text = cell ? cell->data(Qt::DisplayRole).toString() : QString();
            if (cell) record.rect = record.rect.united(table->visualItemRect(cell));
            // Tested before the hidden-column check, so a hidden name column still gives the name.
            // An unset property reads as 0, which makes column 0 the name.
            if (column == nameColumn) {
                record.name = text;
                continue;
            }
            if (table->isColumnHidden(column)) continue;
            const QTableWidgetItem* header = table->horizontalHeaderItem(column);
            const QString headerText =
                header && headerShown ? header->data(Qt::DisplayRole).toString() : QString();
            const QString value = ValueTextOrUnavailable(text);
            parts.append(headerText.isEmpty() ? value : pattern.arg(headerText, value));
        }
        record.description = parts.join(QStringLiteral("; "));
        // Item rectangles are relative to the viewport, which the headers push inwards; the shift
        // turns them into the table's own coordinates.
        record.rect.translate(table->viewport()->pos());
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<RankedRowRecord> RankedRowsFromChildren(QWidget* list) {
    std::vector<RankedRowRecord> records;
    for (QObject* object : list->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child) continue;
        const QString key = child->property("kavoAccessibleRowKey").toString();
        if (key.isEmpty() || !child->isVisible()) continue;
        RankedRowRecord record;
        record.key = key.toStdString();
        record.name = child->accessibleName();
        record.rect = child->geometry();
        record.pressTarget = child;
        records.push_back(std::move(record));
    }
    // The order of child objects need not be the order on screen. The stable sort leaves children
    // with the same top edge in child order.
    std::stable_sort(records.begin(), records.end(),
                     [](const RankedRowRecord& a, const RankedRowRecord& b) {
                         return a.rect.top() < b.rect.top();
                     });
    return records;
}

}  // namespace

std::vector<RankedRowRecord> CollectRankedRows(QWidget* list) {
    if (!list) return {};
    if (auto* table = qobject_cast<QTableWidget*>(list)) return RankedRowsFromTable(table);
    return RankedRowsFromChildren(list);
}

// Looks only at keys already added, so the result depends on the order of adding: "a", "a" and
// then a genuine "a~2" end up as "a", "a~2" and "a~2~2".
std::string AccessibleSnapshot::UniqueKey(const std::string& key) const {
    if (!indexByKey_.count(key)) return key;
    for (unsigned long n = 2;; ++n) {
        std::string candidate = key + "~" + std::to_string(n);
        if (!indexByKey_.count(candidate)) return candidate;
    }
}

std::size_t AccessibleSnapshot::IndexOfKey(const std::string& key) const {
    const auto found = indexByKey_.find(key);
    return found == indexByKey_.end() ? kNoSnapshotNode : found->second;
}

// A parent must already be in the tree. The returned index holds until a reset, because nodes are
// only appended; a reference into Nodes() may not survive the next call, since growth can move the
// vector.
std::size_t AccessibleSnapshot::AddNode(std::size_t parent, SnapshotNodePayload payload) {
    payload.key = UniqueKey(payload.key);
    const std::size_t index = nodes_.size();
    if (parent != kNoSnapshotNode) nodes_[parent].children.push_back(index);
    indexByKey_.emplace(payload.key, index);
    AccessibleSnapshotNode node;
    // Assigns the payload part alone, so the node's parent and children are not touched.
    static_cast<SnapshotNodePayload&>(node) = std::move(payload);
    node.parent = parent;
    nodes_.push_back(std::move(node));
    return index;
}

std::size_t AccessibleSnapshot::ResetWithRoot(SnapshotNodePayload root) {
    nodes_.clear();
    indexByKey_.clear();
    return AddNode(kNoSnapshotNode, std::move(root));
}

AccessibleSnapshot BuildRankedSnapshot(std::vector<RankedRowRecord>& records) {
    AccessibleSnapshot snapshot;
    // The root is the one node here that keeps order. It takes the key "list" first, so a row with
    // that key becomes "list~2".
    const std::size_t root =
        snapshot.AddNode(kNoSnapshotNode, {"list", SnapshotNodeKind::List, {}, {}, true});
    for (RankedRowRecord& record : records) {
        const std::size_t index =
            snapshot.AddNode(root, {record.key, SnapshotNodeKind::Row, record.name.toStdString(),
                                    record.description.toStdString(), false});
        record.snapshotKey = snapshot.Nodes()[index].key;
    }
    return snapshot;
}

// Adds the descendants of `freshIndex` but not that node itself, so the caller must have put its
// counterpart at `targetParent` first. With the previous children A, B, C and the fresh ones C, A,
// D, the result is A, C, D: B is gone, C loses its new first place and D goes last.
void MergeKeepingOrder(const AccessibleSnapshot& previous, const AccessibleSnapshot& fresh,
                       std::size_t freshIndex, AccessibleSnapshot& target,
                       std::size_t targetParent) {
    const AccessibleSnapshotNode& node = fresh.Nodes()[freshIndex];
    std::vector<std::size_t> order;
    if (!node.keepOrder) {
        order = node.children;
    } else {
        if (const std::size_t before = previous.IndexOfKey(node.key); before != kNoSnapshotNode) {
            for (std::size_t old : previous.Nodes()[before].children) {
                const std::size_t now = fresh.IndexOfKey(previous.Nodes()[old].key);
                // A key that now sits under another parent is left out here; it is placed when
                // that parent's children are merged.
                if (now != kNoSnapshotNode && fresh.Nodes()[now].parent == freshIndex)
                    order.push_back(now);
            }
        }
        for (std::size_t child : node.children)
            if (std::find(order.begin(), order.end(), child) == order.end()) order.push_back(child);
    }
    for (std::size_t m : order) {
        const std::size_t c =
            target.AddNode(targetParent, static_cast<const SnapshotNodePayload&>(fresh.Nodes()[m]));
        MergeKeepingOrder(previous, fresh, m, target, c);
    }
}

// Matches nodes by key alone, so a row that only moved gives no change. Rows that came or went are
// not reported either, nor is a key whose node changed its kind.
std::vector<SnapshotChange> DiffSnapshots(const AccessibleSnapshot& previous,
                                          const AccessibleSnapshot& next) {
    std::vector<SnapshotChange> changes;
    for (const AccessibleSnapshotNode& node : next.Nodes()) {
        const std::size_t before = previous.IndexOfKey(node.key);
        if (before == kNoSnapshotNode) continue;
        const AccessibleSnapshotNode& old = previous.Nodes()[before];
        if (old.kind != node.kind) continue;
        if (old.name != node.name) changes.push_back({SnapshotChange::Kind::Name, node.key});
        if (old.description != node.description)
            changes.push_back({SnapshotChange::Kind::Description, node.key});
    }
    return changes;
}

}  // namespace kavo::host::linux_client
