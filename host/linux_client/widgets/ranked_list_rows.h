#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The rows of a ranked list (a short list in ranking order that a screen reader reads row by
// row) as read from its widget, and the snapshot that keeps their presented order stable while
// the ranking changes.
namespace kavo::host::linux_client {

// Item data role of the column-0 item of each table row that holds the row key.
inline constexpr int RowKeyRole = 23313;

struct RankedRowRecord {
    std::string key;  // as the widget gives it, UTF-8
    // The row's key in the snapshot, unique even when the widget repeats a key.
    std::string snapshotKey;
    QString name;
    QString description;
    QRect rect;  // in the list widget's coordinates
    QPointer<QWidget> pressTarget;
};

// Table rows in row order, or visible keyed child widgets ordered by their top edge.
std::vector<RankedRowRecord> CollectRankedRows(QWidget* list);

enum class SnapshotNodeKind : std::uint8_t { List, Row };

struct SnapshotNodePayload {
    std::string key;
    SnapshotNodeKind kind = SnapshotNodeKind::Row;
    std::string name;
    std::string description;
    // The node's children keep their previous presentation order across rebuilds.
    bool keepOrder = false;
};

inline constexpr std::size_t kNoSnapshotNode = std::size_t(-1);

struct AccessibleSnapshotNode : SnapshotNodePayload {
    std::size_t parent = kNoSnapshotNode;
    std::vector<std::size_t> children;  // presentation order
};

class AccessibleSnapshot {
  public:
    // The key itself when unused, else the first free "key~n" for n = 2, 3, ...
    std::string UniqueKey(const std::string& key) const;
    std::size_t IndexOfKey(const std::string& key) const;
    // Adds under `parent` (kNoSnapshotNode for a root) with the payload's key made unique.
    std::size_t AddNode(std::size_t parent, SnapshotNodePayload payload);
    std::size_t ResetWithRoot(SnapshotNodePayload root);

    const std::vector<AccessibleSnapshotNode>& Nodes() const { return nodes_; }
    bool Empty() const { return nodes_.empty(); }

  private:
    std::vector<AccessibleSnapshotNode> nodes_;
    std::unordered_map<std::string, std::size_t> indexByKey_;
};

// The root "list" with one row per record; stores each record's unique snapshot key.
AccessibleSnapshot BuildRankedSnapshot(std::vector<RankedRowRecord>& records);

// Copies the subtree at `freshIndex` of `fresh` under `targetParent` of `target`; children of
// keep-order nodes come in their `previous` order first, new ones after in fresh order.
void MergeKeepingOrder(const AccessibleSnapshot& previous, const AccessibleSnapshot& fresh,
                       std::size_t freshIndex, AccessibleSnapshot& target,
                       std::size_t targetParent);

struct SnapshotChange {
    enum class Kind { Name, Description } kind;
    std::string key;
};

// Name and description changes of nodes present in both, node by node, name first.
std::vector<SnapshotChange> DiffSnapshots(const AccessibleSnapshot& previous,
                                          const AccessibleSnapshot& next);

}  // namespace kavo::host::linux_client
