#pragma once

#include <QString>
#include <QWidget>
#include <set>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kavo::host::linux_client {

// The Power & Freq page's widget: every sensor of the sample as a four-column tree (Sensor,
// Value, Min, Max) that is brought up to date in place, keeping the selection, the scroll
// position and the groups the user opened or closed.
class PowerAndFreqWidget final : public QWidget {
  public:
    explicit PowerAndFreqWidget(QWidget* parent = nullptr);
    ~PowerAndFreqWidget() override;

    // Shows the sample's telemetry frame; no frame or a frame that fails validation empties
    // the tree but keeps what the user collapsed.
    void Refresh(const core::SystemSnapshot& snapshot);
    void RebuildSensorTree(const core::HardwareTelemetryFrame& frame);

    QTreeWidget* Tree() const { return tree_; }
    const std::set<QString>& CollapsedKeys() const { return collapsedKeys_; }
    const std::set<QString>& KnownKeys() const { return knownKeys_; }

  private:
    void OnItemCollapsed(QTreeWidgetItem* item);
    void OnItemExpanded(QTreeWidgetItem* item);

    QTreeWidget* tree_ = nullptr;
    // Keys of rows with children that are shown collapsed.
    std::set<QString> collapsedKeys_;
    // Keys of rows with children already seen, whose default expansion has been applied.
    std::set<QString> knownKeys_;
    // Set while a rebuild runs: its own expansions are not the user's.
    bool updating_ = false;
};

}  // namespace kavo::host::linux_client
