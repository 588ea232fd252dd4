/*
 * Checks how telemetry rows reach a tree widget, at two levels. The first tests apply single rows
 * to bare items and count the writes per role, or compare the icons. The fixture tests feed whole
 * frames from Machine() into a shown widget, one after another, and look items up by key to see
 * what survived the change. Selection, scroll position, expansion and icons must outlast a frame
 * that changes just the readings, while a row missing from one frame loses its remembered state.
 */
#include "host/linux_client/pages/power/sensor_tree_sync.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <map>

#include "host/linux_client/pages/power/power_and_freq_widget.h"
#include "host/linux_client/pages/power/sensor_icons.h"
#include "tests/host/linux_client/pages/power/sensor_frame_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::TelemetryDeviceKind;
using core::TelemetryMetricGroup;
using core::TelemetryUnit;

// Counts every role written to it, by column and role.
class CountingItem final : public QTreeWidgetItem {
  public:
    // Counts before forwarding, so a write of an equal value is counted even though the stored
    // data does not change. Setters such as setText go through setData, which is why this one
    // override sees them.
    void setData(int column, int role, const QVariant& value) override {
        ++writes[{column, role}];
        QTreeWidgetItem::setData(column, role, value);
    }
    // Sums one role over all columns; index writes directly when the column matters.
    int Writes(int role) const {
        int count = 0;
        for (const auto& [where, times] : writes) count += where.second == role ? times : 0;
        return count;
    }
    std::map<std::pair<int, int>, int> writes;
};

// The value text is the one thing that varies between calls, so two rows from here differ in
// column 1 alone.
SensorTreeRow MetricRow(QString value) {
    SensorTreeRow row;
    row.key = QStringLiteral("metric:system:load");
    row.name = QStringLiteral("Load");
    row.value = std::move(value);
    row.toolTip = QStringLiteral("linux.os");
    row.iconKind = kSensorIconGeneral;
    row.iconColor = QColor(54, 211, 102);
    return row;
}

TEST(SensorTreeSync, AnItemIsWrittenOnlyWhereItsRowChanged) {
    CountingItem item;
    ApplySensorRowToItem(&item, MetricRow(QStringLiteral("1")));
    EXPECT_EQ(item.Writes(Qt::DecorationRole), 1);
    // The stored key ends in the colour as alpha, red, green, blue in hex: 54, 211, 102 gives 36,
    // d3, 66 after an opaque ff.
    EXPECT_EQ(item.data(0, kSensorIconKeyRole).toString(), QStringLiteral("22:#ff36d366"));

    // Forget the first fill, where everything was new, so that the counts below belong to the
    // second apply.
    item.writes.clear();
    ApplySensorRowToItem(&item, MetricRow(QStringLiteral("2")));
    EXPECT_EQ(item.writes[std::make_pair(1, int(Qt::DisplayRole))], 1);
    // Together with the check above, this proves that the one text write went to column 1 and the
    // other columns were left alone.
    EXPECT_EQ(item.Writes(Qt::DisplayRole), 1) << "an unchanged text was written again";
    for (const int role : {int(Qt::UserRole), int(kSensorIconKeyRole), int(Qt::DecorationRole),
                           int(Qt::ToolTipRole), int(Qt::FontRole)})
        EXPECT_EQ(item.Writes(role), 0) << "role " << role;
    EXPECT_EQ(item.text(1), QStringLiteral("2"));

    item.writes.clear();
    // The value stays "2" while colour and weight change, so the icon must be written once and the
    // texts not at all.
    SensorTreeRow recoloured = MetricRow(QStringLiteral("2"));
    recoloured.iconColor = QColor(255, 69, 58);
    recoloured.bold = true;
    ApplySensorRowToItem(&item, recoloured);
    EXPECT_EQ(item.Writes(Qt::DecorationRole), 1);
    EXPECT_EQ(item.Writes(Qt::DisplayRole), 0);
    EXPECT_EQ(item.font(0).weight(), QFont::Bold);
    EXPECT_EQ(item.textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
}

// Rows of one kind and colour show one shared picture, drawn as a row of its own would be.
TEST(SensorTreeSync, RowsOfOneKindAndColourShareOneIcon) {
    QTreeWidgetItem first, second, other;
    SensorTreeRow row = MetricRow(QStringLiteral("1"));
    ApplySensorRowToItem(&first, row);
    // A different key with the same kind and colour must still get the shared icon, so the row's
    // identity plays no part in the sharing.
    row.key = QStringLiteral("metric:system:other");
    ApplySensorRowToItem(&second, row);
    row.iconColor = QColor(255, 69, 58);
    ApplySensorRowToItem(&other, row);

    const QIcon shared = first.icon(0);
    // Equal cache keys mean both items hold copies of the same QIcon data, not two drawings that
    // look alike.
    EXPECT_EQ(second.icon(0).cacheKey(), shared.cacheKey());
    EXPECT_NE(other.icon(0).cacheKey(), shared.cacheKey());
    // An icon drawn separately has its own cache key, so this comparison goes by pixels, at two
    // sizes.
    const QIcon own = RenderSensorIcon(kSensorIconGeneral, QColor(54, 211, 102));
    for (const int side : {16, 32})
        EXPECT_EQ(shared.pixmap(QSize(side, side)).toImage(),
                  own.pixmap(QSize(side, side)).toImage())
            << side;
}

// A machine with a package, a memory module and enough system sensors to scroll.
test::SensorFrameBuilder Machine(double load, bool withGpu = false, bool withTemperatures = true) {
    // Only readings depend on load: Machine(10) and Machine(20) have the same devices and sensors,
    // so their rows have the same keys. The two flags change which rows exist.
    test::SensorFrameBuilder builder;
    builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
        .Device("cpu:package:0", TelemetryDeviceKind::cpuPackage, "Processor")
        .Device("memory", TelemetryDeviceKind::memory, "Memory")
        .Sensor("memory", "memory.used_bytes", "Used", TelemetryMetricGroup::memory,
                TelemetryUnit::bytes, 1e9)
        .Sensor("cpu:package:0", "cpu.package.utilization.busy_pct", "Busy",
                TelemetryMetricGroup::utilization, TelemetryUnit::percent, load);
    // Leaving this sensor out removes the processor's only temperature reading, and with it the
    // whole group row.
    if (withTemperatures)
        builder.Sensor("cpu:package:0", "cpu.package.temperature_c", "Package",
                       TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, 40 + load);
    if (withGpu)
        builder.Device("gpu:0", TelemetryDeviceKind::gpu, "Graphics")
            .Device("storage:sda", TelemetryDeviceKind::storageDevice, "sda")
            .Device("system/battery/bat0", TelemetryDeviceKind::battery, "BAT0")
            .Sensor("gpu:0", "gpu.utilization_pct", "Busy", TelemetryMetricGroup::utilization,
                    TelemetryUnit::percent, 5)
            .Sensor("storage:sda", "disk.temperature_c", "Drive",
                    TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, 30)
            .Sensor("system/battery/bat0", "battery.charge_pct", "Charge",
                    TelemetryMetricGroup::levels, TelemetryUnit::percent, 70);
    // Numbering the keys from 100 keeps them all at three digits. Fan i reads 1000 + load + i, so
    // fan120 (i = 20) goes from 1030 to 1040 when load rises from 10 to 20.
    for (int i = 0; i < 40; ++i)
        builder.Sensor("system", "system.fan" + std::to_string(100 + i) + "_rpm",
                       "Fan " + std::to_string(i), TelemetryMetricGroup::speed, TelemetryUnit::rpm,
                       1000 + load + i);
    return builder;
}

// Walks the whole tree, including children of collapsed rows. The pointers still belong to the
// tree and hold only as long as it keeps those items.
std::map<QString, QTreeWidgetItem*> ItemsByKey(QTreeWidget* tree) {
    std::map<QString, QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) items[SensorItemKey(*it)] = *it;
    return items;
}

// Gives null for a key that has no row, which the tests also use to prove that a row is gone.
QTreeWidgetItem* Item(QTreeWidget* tree, const char* key) {
    const auto items = ItemsByKey(tree);
    const auto found = items.find(QString::fromUtf8(key));
    return found == items.end() ? nullptr : found->second;
}

class SensorTreeRebuild : public ::testing::Test {
  protected:
    // The widget is shown at a small height and its events are run, so the tree has a real layout
    // and a scroll range before the first frame.
    SensorTreeRebuild() {
        widget_.resize(500, 220);
        widget_.show();
        QApplication::processEvents();
    }
    // Events are run after each rebuild so that postponed layout work is done before a test reads
    // scroll values or items.
    void Rebuild(test::SensorFrameBuilder builder) {
        widget_.RebuildSensorTree(builder.Frame());
        QApplication::processEvents();
    }
    QTreeWidget* Tree() const { return widget_.Tree(); }

    PowerAndFreqWidget widget_;
};

TEST_F(SensorTreeRebuild, ChangedReadingsKeepItemsSelectionAndScroll) {
    Rebuild(Machine(10));
    QTreeWidgetItem* fans = Item(Tree(), "device:system:group:8");
    ASSERT_NE(fans, nullptr);
    // The forty fan rows must be open, or the tree would be too short to scroll.
    fans->setExpanded(true);
    QApplication::processEvents();
    QTreeWidgetItem* chosen = Item(Tree(), "metric:system:system.fan120_rpm");
    ASSERT_NE(chosen, nullptr);
    Tree()->setCurrentItem(chosen);
    QScrollBar* vertical = Tree()->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 10) << "the tree must scroll for this test";
    // Scroll after choosing the current item, since setCurrentItem may itself scroll the tree to
    // show it. The middle is used because a reset to the top or a jump to the end would both show.
    vertical->setValue(vertical->maximum() / 2);
    const int scrolled = vertical->value();
    const auto before = ItemsByKey(Tree());
    std::map<QString, qint64> icons;
    for (const auto& [key, item] : before) icons[key] = item->icon(0).cacheKey();

    Rebuild(Machine(20));
    // Compares keys and item addresses, so a rebuild that made equal-looking new items would fail
    // here.
    EXPECT_EQ(ItemsByKey(Tree()), before) << "items were replaced";
    EXPECT_EQ(Tree()->currentItem(), chosen);
    EXPECT_TRUE(chosen->isSelected());
    EXPECT_EQ(Tree()->selectedItems().size(), 1);
    EXPECT_EQ(vertical->value(), scrolled);
    EXPECT_TRUE(fans->isExpanded());
    // 1000 + 20 + 20: the kept item did receive the new reading.
    EXPECT_EQ(chosen->text(1), QStringLiteral("1040 RPM"));
    for (const auto& [key, item] : before)
        EXPECT_EQ(item->icon(0).cacheKey(), icons[key]) << "icon redrawn for " << key.toStdString();

    // Turning the window light or dark changes the icon colours, so the icons are drawn anew.
    QPalette flipped = Tree()->palette();
    // Pick the opposite of the current brightness, so the test works whether the desktop starts
    // light or dark.
    const bool light = flipped.color(QPalette::Window).lightness() > 127;
    flipped.setColor(QPalette::Window, light ? QColor(30, 30, 30) : QColor(245, 245, 245));
    Tree()->setPalette(flipped);
    // Same readings as the frame before, so the palette is the only reason left for a new icon.
    Rebuild(Machine(20));
    EXPECT_NE(chosen->icon(0).cacheKey(), icons[QStringLiteral("metric:system:system.fan120_rpm")]);
}

TEST_F(SensorTreeRebuild, NewDevicesLandSortedAndOpenOnlyForTheirKinds) {
    Rebuild(Machine(10));
    // The second frame adds graphics, storage and battery to a tree that already exists, so these
    // rows are inserted among kept ones.
    Rebuild(Machine(10, true));
    QTreeWidgetItem* system = Tree()->topLevelItem(0);
    ASSERT_NE(system, nullptr);
    QStringList children;
    for (int i = 0; i < system->childCount(); ++i) children << SensorItemKey(system->child(i));
    // The builder adds graphics before storage and memory before both, so this order comes from
    // sorting and not from the order of arrival. The system's own sensor group follows the
    // devices.
    EXPECT_EQ(
        children,
        (QStringList{QStringLiteral("device:cpu:package:0"), QStringLiteral("device:storage:sda"),
                     QStringLiteral("device:gpu:0"), QStringLiteral("device:memory"),
                     QStringLiteral("device:system/battery/bat0"),
                     QStringLiteral("device:system:group:8")}));
    // Processor, graphics and storage devices start open, while memory, battery and the sensor
    // groups start closed.
    const struct {
        const char* key;
        bool expanded;
    } cases[] = {
        {"device:system", true},         {"device:cpu:package:0", true},
        {"device:gpu:0", true},          {"device:storage:sda", true},
        {"device:memory", false},        {"device:system/battery/bat0", false},
        {"device:gpu:0:group:5", false}, {"device:storage:sda:group:2", false},
    };
    for (const auto& c : cases) {
        QTreeWidgetItem* item = Item(Tree(), c.key);
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(item->isExpanded(), c.expanded) << c.key;
    }
}

TEST_F(SensorTreeRebuild, TheUsersExpansionStaysUntilTheRowIsGoneForAFrame) {
    Rebuild(Machine(10));
    Item(Tree(), "device:cpu:package:0:group:2")->setExpanded(true);
    // Opened and closed again by hand: the closed state must hold as well as the open one.
    Item(Tree(), "device:cpu:package:0:group:5")->setExpanded(true);
    Item(Tree(), "device:cpu:package:0:group:5")->setExpanded(false);
    Item(Tree(), "device:memory")->setExpanded(true);

    Rebuild(Machine(11));
    EXPECT_TRUE(Item(Tree(), "device:cpu:package:0:group:2")->isExpanded());
    EXPECT_FALSE(Item(Tree(), "device:cpu:package:0:group:5")->isExpanded());
    EXPECT_TRUE(Item(Tree(), "device:memory")->isExpanded());

    // Without temperatures, group 2 has no sensor left and its row disappears for one frame.
    Rebuild(Machine(12, false, false));
    EXPECT_EQ(Item(Tree(), "device:cpu:package:0:group:2"), nullptr);
    // The key has to be forgotten too, or the returning row would not count as new.
    EXPECT_FALSE(widget_.KnownKeys().contains(QStringLiteral("device:cpu:package:0:group:2")));
    Rebuild(Machine(13));
    EXPECT_FALSE(Item(Tree(), "device:cpu:package:0:group:2")->isExpanded())
        << "a returning group starts collapsed again";
    // Memory was present in every frame, so its expansion outlives the frame that dropped the
    // other row.
    EXPECT_TRUE(Item(Tree(), "device:memory")->isExpanded());
}

TEST_F(SensorTreeRebuild, AFrameOfHiddenDevicesEmptiesTheTreeAndForgetsTheKeys) {
    Rebuild(Machine(10));
    // Both sets must hold something first, or finding them empty at the end would prove nothing.
    ASSERT_FALSE(widget_.KnownKeys().empty());
    ASSERT_FALSE(widget_.CollapsedKeys().empty());
    // This frame is not empty: it carries two devices and a sensor, yet none of them may produce a
    // row.
    test::SensorFrameBuilder hidden;
    hidden.Device("system", TelemetryDeviceKind::system, "Microsoft PPM", "")
        .Device("acpi:guid:1", TelemetryDeviceKind::motherboard, "Board")
        .Sensor("acpi:guid:1", "board.temperature_c", "Board", TelemetryMetricGroup::temperatures,
                TelemetryUnit::celsius, 30);
    Rebuild(hidden);
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(widget_.KnownKeys().empty());
    EXPECT_TRUE(widget_.CollapsedKeys().empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
