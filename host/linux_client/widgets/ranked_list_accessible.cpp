/*
 * Presents a list widget and its rows to assistive technologies through Qt's accessibility
 * classes. The list's interface collects row records from the widget, merges them into a snapshot,
 * and hands out one registered interface per row key. A row interface holds only the widget and
 * its key and looks the list up again for each answer, so its text and place follow the latest
 * rebuild. Rows are gathered on the first question about children or by a change notification, and
 * later changes show only after another notification. Interfaces of rows that have gone are
 * deleted during that rebuild.
 */
#include "host/linux_client/widgets/ranked_list_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTableWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/linux_client/widgets/cell_grid_accessible.h"
#include "host/linux_client/widgets/ranked_list_rows.h"

namespace kavo::host::linux_client {
namespace {

bool RankedListContains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The key of the table row the view draws as current; empty for any other list.
std::string RankedCurrentRowKey(const QWidget* list) {
    const auto* table = qobject_cast<const QTableWidget*>(list);
    // With no current row, currentRow() is -1 and item() gives null, so the key comes out empty.
    const QTableWidgetItem* item = table ? table->item(table->currentRow(), 0) : nullptr;
    return item ? item->data(RowKeyRole).toString().toStdString() : std::string();
}

// Whether `record` is the row a focused table draws as current; of rows repeating a key, the
// first.
bool RankedRowHasFocus(const QWidget* list, const RankedRowRecord& record) {
    // The empty-key test matters because RankedCurrentRowKey also answers with an empty string
    // when there is no current row, and the two would otherwise match.
    return list && list->hasFocus() && record.snapshotKey == record.key && !record.key.empty() &&
           record.key == RankedCurrentRowKey(list);
}

class AccessibleRankedList;

// One row as a child without a widget of its own. It stores no row data: geometry and press target
// come from the list's record, name and description from its snapshot node, both found by key.
class AccessibleRankedRow : public AccessibleVirtualChild, public QAccessibleActionInterface {
  public:
    AccessibleRankedRow(QWidget* list, std::string key) : listWidget_(list), key_(std::move(key)) {}

    // The pointer leads into the list's records, which a rebuild replaces, so it must not be kept
    // beyond the call that asked for it.
    const RankedRowRecord* FindRecord() const;

    bool isValid() const override { return FindRecord() != nullptr; }
    QWindow* window() const override {
        // The handle is null until the top-level window has a native window.
        return listWidget_ ? listWidget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return listWidget_ ? QAccessible::queryAccessibleInterface(listWidget_.data()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override {
        const RankedRowRecord* record = FindRecord();
        if (!record || !listWidget_) return QRect();
        // The record's rectangle is relative to the list widget, while accessibility clients
        // expect screen coordinates. Only the corner needs mapping, as the size stays the same.
        return QRect(listWidget_->mapToGlobal(record->rect.topLeft()), record->rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // A table's rows take the focus with it: the current one is the row drawn as focused.
    QAccessible::State state() const override {
        QAccessible::State state = AccessibleVirtualChild::state();
        const auto* table = qobject_cast<const QTableWidget*>(listWidget_.data());
        if (!table || table->focusPolicy() == Qt::NoFocus) return state;
        state.focusable = true;
        const RankedRowRecord* record = FindRecord();
        state.focused = record && RankedRowHasFocus(table, *record);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action interface is a second base class at its own address, so the cast must happen
        // before the pointer becomes a void*.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        const RankedRowRecord* record = FindRecord();
        if (record && record->pressTarget) return {pressAction()};
        return {};
    }
    void doAction(const QString& name) override {
        const RankedRowRecord* record = FindRecord();
        if (!record || !record->pressTarget || name != pressAction()) return;
        // A click runs directly connected slots before it returns, and these may rebuild the list,
        // so the record must not be read after it.
        if (auto* button = qobject_cast<QAbstractButton*>(record->pressTarget.data()))
            button->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  protected:
    QWidget* OwnerWidget() const override { return listWidget_.data(); }

  private:
    const AccessibleRankedList* List() const;

    // Becomes null when the widget is destroyed, which a registered row may outlive.
    QPointer<QWidget> listWidget_;
    // Matched against snapshotKey in the records, not against the row's own key, since the two can
    // differ.
    std::string key_;
};

// The list's own interface. Its children are the visible ordinary child widgets first, then the
// rows in snapshot order.
class AccessibleRankedList : public QAccessibleWidget {
  public:
    AccessibleRankedList(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    ~AccessibleRankedList() override {
        for (const auto& [key, id] : rowInterfaces_) QAccessible::deleteAccessibleInterface(id);
    }

    // Replaces records, snapshot and row keys together, then brings the row interfaces in line.
    // For example, going from rows a, b to b, c announces c as created, announces a as destroyed
    // if it had an interface, and leaves b's interface in place.
    void Rebuild(bool notify) {
        records_ = CollectRankedRows(widget());
        const AccessibleSnapshot fresh = BuildRankedSnapshot(records_);
        AccessibleSnapshot next;
        const std::size_t root =
            next.ResetWithRoot(static_cast<const SnapshotNodePayload&>(fresh.Nodes()[0]));
        // Needs the old snapshot beside the fresh one, as does the comparison below, so snapshot_
        // may be replaced only after both.
        MergeKeepingOrder(snapshot_, fresh, 0, next, root);
        std::vector<SnapshotChange> changes;
        // A first build has nothing to compare with, so it yields no name or description changes.
        if (built_) changes = DiffSnapshots(snapshot_, next);
        snapshot_ = std::move(next);
        built_ = true;
        std::vector<std::string> previousKeys = std::move(rowKeys_);
        rowKeys_.clear();
        // The root index was obtained from next and still holds, because snapshot_ has taken over
        // its nodes.
        for (std::size_t child : snapshot_.Nodes()[root].children)
            rowKeys_.push_back(snapshot_.Nodes()[child].key);

        if (notify && QAccessible::isActive()) {
            for (const std::string& key : rowKeys_) {
                if (RankedListContains(previousKeys, key)) continue;
                // The event needs an interface, so a new row gets one here even if no client has
                // asked for it yet.
                QAccessibleEvent created(RowInterface(key), QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&created);
            }
            // Rows that never had an interface are unknown to clients and need no event.
            for (const std::string& key : previousKeys) {
                const auto made = rowInterfaces_.find(key);
                if (made == rowInterfaces_.end() || RankedListContains(rowKeys_, key)) continue;
                QAccessibleEvent destroyed(QAccessible::accessibleInterface(made->second),
                                           QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&destroyed);
            }
            for (const SnapshotChange& change : changes) {
                const auto made = rowInterfaces_.find(change.key);
                if (made == rowInterfaces_.end()) continue;
                QAccessibleEvent event(QAccessible::accessibleInterface(made->second),
                                       change.kind == SnapshotChange::Kind::Name
                                           ? QAccessible::NameChanged
                                           : QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
        // Deletion is a separate pass because it must come after the destroyed events, which use
        // the interfaces, and must also happen when nothing is announced. Erasing the entry lets a
        // returning key get a new interface.
        for (const std::string& key : previousKeys) {
            const auto made = rowInterfaces_.find(key);
            if (made == rowInterfaces_.end() || RankedListContains(rowKeys_, key)) continue;
            QAccessible::deleteAccessibleInterface(made->second);
            rowInterfaces_.erase(made);
        }
    }

    std::vector<QWidget*> OtherChildren() const {
        std::vector<QWidget*> others;
        QWidget* owner = widget();
        // A table answers with its rows alone, leaving out its inner widgets such as the viewport
        // and headers.
        if (!owner || qobject_cast<QTableWidget*>(owner)) return others;
        for (QObject* object : owner->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // A child carrying the property is left out whatever the property's value.
            if (child && child->isVisible() && !child->property("kavoAccessibleRowKey").isValid())
                others.push_back(child);
        }
        return others;
    }

    // Makes the interface on first use and returns the same one for that key until a rebuild drops
    // the row. The map keeps ids, through which the interfaces are later deleted.
    QAccessibleInterface* RowInterface(const std::string& key) const {
        if (const auto made = rowInterfaces_.find(key); made != rowInterfaces_.end())
            return QAccessible::accessibleInterface(made->second);
        auto* row = new AccessibleRankedRow(widget(), key);
        rowInterfaces_.emplace(key, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    const RankedRowRecord* FindRecord(const std::string& snapshotKey) const {
        for (const RankedRowRecord& record : records_)
            if (record.snapshotKey == snapshotKey) return &record;
        return nullptr;
    }

    const AccessibleSnapshotNode* Node(const std::string& key) const {
        const std::size_t index = snapshot_.IndexOfKey(key);
        return index == kNoSnapshotNode ? nullptr : &snapshot_.Nodes()[index];
    }

    QAccessibleInterface* child(int index) const override {
        EnsureBuilt();
        if (index < 0) return nullptr;
        const std::vector<QWidget*> others = OtherChildren();
        const std::size_t i = std::size_t(index);
        if (i < others.size()) return QAccessible::queryAccessibleInterface(others[i]);
        // With two other widgets and three rows, indexes 0 and 1 are the widgets, 2 to 4 the rows,
        // and 5 gives null.
        if (i < others.size() + rowKeys_.size()) return RowInterface(rowKeys_[i - others.size()]);
        return nullptr;
    }

    int childCount() const override {
        EnsureBuilt();
        return int(OtherChildren().size() + rowKeys_.size());
    }

    int indexOfChild(const QAccessibleInterface* wanted) const override {
        const int count = childCount();
        for (int i = 0; i < count; ++i)
            if (child(i) == wanted) return i;
        return -1;
    }

    // The row a focused table draws as current.
    QAccessibleInterface* focusChild() const override {
        if (widget()->hasFocus()) {
            EnsureBuilt();
            // The key must also be in rowKeys_: a rebuild deletes only interfaces of keys listed
            // there before, so one made for another key would stay until the list's destructor.
            for (const RankedRowRecord& record : records_)
                if (RankedRowHasFocus(widget(), record) &&
                    RankedListContains(rowKeys_, record.snapshotKey))
                    return RowInterface(record.snapshotKey);
        }
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const int count = childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* candidate = child(i);
            // The first match wins, so an ordinary child widget is found before a row beneath it.
            if (candidate && candidate->rect().contains(x, y)) return candidate;
        }
        return nullptr;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton*>(widget())) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        if (button && name == pressAction()) {
            button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    // The first question of an assistive technology builds the rows, without announcing them.
    void EnsureBuilt() const {
        // The const queries have to fill the members on demand. Casting away const is valid
        // because CreateAccessibleRankedList creates the object as non-const.
        if (!built_) const_cast<AccessibleRankedList*>(this)->Rebuild(false);
    }

    AccessibleSnapshot snapshot_;
    std::vector<RankedRowRecord> records_;
    std::vector<std::string> rowKeys_;
    // Mutable because const queries such as child() create row interfaces on demand.
    mutable std::map<std::string, QAccessible::Id> rowInterfaces_;
    bool built_ = false;
};

const AccessibleRankedList* AccessibleRankedRow::List() const {
    if (!listWidget_) return nullptr;
    // Looked up through the widget each time instead of being stored, so a row holds no pointer to
    // a list interface that may be gone. The cast gives null if the widget has another kind of
    // interface.
    return dynamic_cast<const AccessibleRankedList*>(
        QAccessible::queryAccessibleInterface(listWidget_.data()));
}

const RankedRowRecord* AccessibleRankedRow::FindRecord() const {
    const AccessibleRankedList* list = List();
    return list ? list->FindRecord(key_) : nullptr;
}

QString AccessibleRankedRow::text(QAccessible::Text kind) const {
    const AccessibleRankedList* list = List();
    const AccessibleSnapshotNode* node = list ? list->Node(key_) : nullptr;
    if (!node) return QString();
    switch (kind) {
        case QAccessible::Name:
            return QString::fromStdString(node->name);
        // Description and value give the same text.
        case QAccessible::Description:
        case QAccessible::Value:
            return QString::fromStdString(node->description);
        default:
            return QString();
    }
}

}  // namespace

QAccessibleInterface* CreateAccessibleRankedList(QWidget* widget) {
    const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
    return new AccessibleRankedList(widget, button ? QAccessible::Button : QAccessible::List);
}

void NotifyRankedListChanged(QObject* list) {
    if (!list) return;
    // The query may create the interface, in which case this rebuild is its first and, while
    // accessibility is active, announces all its rows as created. Objects with another kind of
    // interface are ignored.
    if (auto* face =
            dynamic_cast<AccessibleRankedList*>(QAccessible::queryAccessibleInterface(list)))
        face->Rebuild(true);
}

}  // namespace kavo::host::linux_client
