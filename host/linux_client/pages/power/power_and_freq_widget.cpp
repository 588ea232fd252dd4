/*
 * Shows a telemetry frame as a tree of sensors and carries the user's view of it from one sample
 * to the next. Refresh checks the frame and either empties the tree or hands over to
 * RebuildSensorTree, which turns the frame into rows, syncs the items with them and then puts back
 * the current row and the scroll position. Rows are matched by key, and two key sets carry the
 * expansion state between frames. The expand and collapse handlers edit one of those sets, so they
 * must stay silent while a rebuild changes the tree itself.
 */
#include "host/linux_client/pages/power/power_and_freq_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/telemetry/telemetry_validation.h"
#include "host/linux_client/pages/power/sensor_tree_rows.h"
#include "host/linux_client/pages/power/sensor_tree_sync.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/item_view_focus.h"

namespace kavo::host::linux_client {
namespace {

constexpr double kSensorTreeIconDesignSize = 16.0;
constexpr double kSensorTreeMinimumColumnDesignWidth = 88.0;

// Icon size and narrowest column in design pixels at the scale current now.
void ApplySensorTreeSizes(QTreeWidget& tree) {
    // Read on each call, since the scale can change between calls; at 1.25 the icon becomes 20
    // pixels and the narrowest column 110.
    const double scale = CurrentDesignMetrics().uiScale;
    const int icon = int(std::lround(kSensorTreeIconDesignSize * scale));
    tree.setIconSize(QSize(icon, icon));
    const int least = int(std::lround(kSensorTreeMinimumColumnDesignWidth * scale));
    tree.header()->setMinimumSectionSize(least);
    // With no room left to stretch into, the stretched column keeps the size it has, which
    // starts as the default; a default below the minimum would leave it narrower than that.
    if (tree.header()->defaultSectionSize() < least) tree.header()->setDefaultSectionSize(least);
}

// The sensor tree; a change of its font (the text size setting) sizes icons and columns anew.
class SamplePowerTree final : public FocusEventsView<QTreeWidget> {
  public:
    explicit SamplePowerTree(QWidget* parent) : FocusEventsView<QTreeWidget>(parent) {}
    ~SamplePowerTree() override = default;

  protected:
    void changeEvent(QEvent* event) override {
        QTreeView::changeEvent(event);
        if (event->type() == QEvent::FontChange) ApplySensorTreeSizes(*this);
    }
};

}  // namespace

PowerAndFreqWidget::PowerAndFreqWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(0);

    tree_ = new SamplePowerTree(this);
    tree_->setObjectName(QStringLiteral("PowerAndFreqTree"));
    tree_->setAccessibleName(QCoreApplication::translate("QWidget", "Power and frequency sensors"));
    tree_->setColumnCount(4);
    tree_->setHeaderLabels({QCoreApplication::translate("QWidget", "Sensor"),
                            QCoreApplication::translate("QWidget", "Value"),
                            QCoreApplication::translate("QWidget", "Min"),
                            QCoreApplication::translate("QWidget", "Max")});
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setAlternatingRowColors(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // SamplePowerTree applies these sizes on a font change, which need not come before the first
    // show, so they are set once here.
    ApplySensorTreeSizes(*tree_);
    QHeaderView* header = tree_->header();
    // The header of a tree view stretches its last section by default; left on, Max would share
    // the spare width meant for the Sensor column.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    layout->addWidget(tree_, 1);

    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { OnItemCollapsed(item); });
    connect(tree_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { OnItemExpanded(item); });
}

PowerAndFreqWidget::~PowerAndFreqWidget() = default;

void PowerAndFreqWidget::Refresh(const core::SystemSnapshot& snapshot) {
    // The local shared pointer keeps the frame alive until the rebuild has finished.
    const std::shared_ptr<const core::HardwareTelemetryFrame> frame = snapshot.hardwareTelemetry;
    // An empty validation result means the frame has no problems; anything else is treated like a
    // missing frame.
    if (!frame || !core::ValidateHardwareTelemetry(*frame).empty()) {
        tree_->clear();
        return;
    }
    RebuildSensorTree(*frame);
}

void PowerAndFreqWidget::RebuildSensorTree(const core::HardwareTelemetryFrame& frame) {
    // The current row is remembered by key, so it can be found again in itemsByKey whichever item
    // carries that key after the sync.
    const QString currentKey = SensorItemKey(tree_->currentItem());
    const int vertical = tree_->verticalScrollBar()->value();
    const int horizontal = tree_->horizontalScrollBar()->value();
    updating_ = true;
    // The earlier blocked state is kept and put back at the end, so a block set by a caller
    // survives the rebuild.
    const bool wasBlocked = tree_->blockSignals(true);

    const std::vector<SensorTreeRow> rows = BuildSensorRows(frame, QPalette(tree_->palette()));
    // Runs before the sync, which reads collapsedKeys_ to decide how rows with children are shown.
    for (const SensorTreeRow& row : rows) RememberExpandableRows(row, knownKeys_, collapsedKeys_);
    std::set<QString> present;
    QHash<QString, QTreeWidgetItem*> itemsByKey;
    // One slot per metric and two per device is a size hint, not a limit: 40 metrics and 3 devices
    // reserve 46.
    itemsByKey.reserve(qsizetype(frame.metrics.size() + frame.devices.size() * 2));
    SyncSensorItems(tree_, nullptr, rows, collapsedKeys_, present, itemsByKey);
    // A row missing from this frame is forgotten, so it comes back with its default expansion.
    std::erase_if(collapsedKeys_, [&](const QString& key) { return !present.contains(key); });
    // Both sets must be pruned: a key left here would still count as seen when its row returned.
    std::erase_if(knownKeys_, [&](const QString& key) { return !present.contains(key); });

    if (!currentKey.isEmpty()) {
        // A sensor that has left the frame gives a null pointer here, and no other row is chosen
        // in its place.
        if (QTreeWidgetItem* current = itemsByKey.value(currentKey)) {
            if (tree_->currentItem() != current) tree_->setCurrentItem(current);
            if (!current->isSelected()) current->setSelected(true);
        }
    }
    // Restored after the selection, because making an item current can scroll the view to it. A
    // scroll bar clamps the value, so a tree that became shorter ends at its new limit.
    tree_->verticalScrollBar()->setValue(vertical);
    tree_->horizontalScrollBar()->setValue(horizontal);

    updating_ = false;
    tree_->blockSignals(wasBlocked);
}

void PowerAndFreqWidget::OnItemCollapsed(QTreeWidgetItem* item) {
    if (!updating_) collapsedKeys_.insert(SensorItemKey(item));
}

// Mirrors OnItemCollapsed; erasing a key that is not in the set does nothing.
void PowerAndFreqWidget::OnItemExpanded(QTreeWidgetItem* item) {
    if (!updating_) collapsedKeys_.erase(SensorItemKey(item));
}

}  // namespace kavo::host::linux_client
