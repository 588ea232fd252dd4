/*
 * Exercises the power page and its sensor tree with built telemetry frames, then inside a real
 * window, then with the sensors of the machine running the tests. Machine() supplies the shared
 * input; its snapshots go in through the page's Refresh or the window's EnqueueSnapshot, and the
 * outcome is read back from the tree items and the collapsed and known key sets. Items are
 * identified by the string SensorItemKey returns, so a test can find a row again after a refresh.
 * The UI scale is process-wide state that the fixture resets after each of its tests.
 */
#include "host/linux_client/pages/power/power_and_freq_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <set>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/power/power_page.h"
#include "host/linux_client/pages/power/sensor_tree_sync.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "providers/linux_platform_services.h"
#include "tests/host/linux_client/pages/power/sensor_frame_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using core::TelemetryDeviceKind;
using core::TelemetryMetricGroup;
using core::TelemetryUnit;

// Devices given no parent hang below "system". The package temperature goes through Metric and
// Reading instead of Sensor because it carries a minimum and maximum too. Reading fills in the
// last metric added, so it has to follow its own Metric call directly.
test::SensorFrameBuilder Machine() {
    test::SensorFrameBuilder builder;
    builder.Device("system", TelemetryDeviceKind::system, "Linux PC", "")
        .Device("cpu:package:0", TelemetryDeviceKind::cpuPackage, "Processor", "system", "4 cores")
        .Device("cpu:logical:0", TelemetryDeviceKind::cpuLogicalProcessor, "CPU 0", "cpu:package:0")
        .Device("gpu:0", TelemetryDeviceKind::gpu, "Graphics <b>adapter</b>")
        .Device("storage:nvme0", TelemetryDeviceKind::storageDevice, "nvme0n1")
        .Device("system/battery/bat0", TelemetryDeviceKind::battery, "BAT0")
        .Sensor("cpu:package:0", "cpu.package.frequency.average_effective_hz", "Effective clock",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 2.4e9)
        .Sensor("cpu:package:0", "cpu.package.power_w", "Package power",
                TelemetryMetricGroup::powers, TelemetryUnit::watts, 14.5)
        .Metric("cpu:package:0", "cpu.package.temperature_c", "Package",
                TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, true)
        .Reading(52.0, core::ObservedValueStatus::valid, 38.0, 71.0)
        .Sensor("cpu:logical:0", "cpu.0.frequency.reported_hz", "Clock",
                TelemetryMetricGroup::clocks, TelemetryUnit::hertz, 2.8e9)
        .Sensor("gpu:0", "gpu.clock.graphics_hz", "Graphics clock", TelemetryMetricGroup::clocks,
                TelemetryUnit::hertz, 1.2e9)
        .Sensor("gpu:0", "gpu.utilization_pct", "Busy", TelemetryMetricGroup::utilization,
                TelemetryUnit::percent, 31)
        .Sensor("storage:nvme0", "disk.temperature_c", "Composite",
                TelemetryMetricGroup::temperatures, TelemetryUnit::celsius, 39)
        .Sensor("system/battery/bat0", "battery.charge_pct", "Charge", TelemetryMetricGroup::levels,
                TelemetryUnit::percent, 86)
        .Sensor("system", "system.fan1_rpm", "Fan 1", TelemetryMetricGroup::speed,
                TelemetryUnit::rpm, 1450);
    // Callers may use the returned temporary at once: Snapshot() copies the frame into a shared
    // object that outlives the builder, while Frame() gives a reference that ends with the full
    // expression.
    return builder;
}

// hardwareTelemetry is left unassigned, so the page meets a null frame here and a present but
// unusable one from WithInvalidFrame().
core::SystemSnapshot WithoutFrame() { return core::SystemSnapshot{}; }

core::SystemSnapshot WithInvalidFrame() {
    core::SystemSnapshot snapshot;
    auto frame = std::make_shared<core::HardwareTelemetryFrame>();
    frame->generation = 1;
    frame->inventoryGeneration = 1;
    snapshot.hardwareTelemetry = frame;  // no devices
    return snapshot;
}

QStringList Headers(QTreeWidget* tree) {
    QStringList headers;
    for (int column = 0; column < tree->columnCount(); ++column)
        headers << tree->headerItem()->text(column);
    return headers;
}

class PowerAndFreqPageTest : public ::testing::Test {
  protected:
    // A scale set by one test would otherwise carry over into the next. TearDown also runs when an
    // ASSERT ends the test body early.
    void TearDown() override { CurrentDesignMetrics() = DesignMetrics{}; }
};

// Runs a full frame, the user's changes, two kinds of empty sample and the full frame again. The
// key sets have to outlast the empty samples, because no items are left in the tree to remember
// what was open.
TEST_F(PowerAndFreqPageTest, SamplesWithoutAValidFrameEmptyTheTreeButKeepTheUsersChoices) {
    PowerAndFreqPage page;
    EXPECT_EQ(page.Index(), kPowerPage);
    // The test owns the widget that Build() returns, and page.Widget() is a second pointer to the
    // same object. Declared after the page, it is destroyed before the page.
    std::unique_ptr<QWidget> built(page.Build());
    PowerAndFreqWidget* widget = page.Widget();
    ASSERT_EQ(built.get(), widget);
    QTreeWidget* tree = widget->Tree();
    page.Refresh(*Machine().Snapshot());
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const std::set<QString> defaults = widget->CollapsedKeys();
    EXPECT_TRUE(defaults.contains(QStringLiteral("device:cpu:package:0:group:2")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("device:cpu:package:0")));

    // The user's own expand and collapse move the keys; a rebuild's do not.
    QTreeWidgetItemIterator it(tree);
    // The tree owns its items and a refresh may replace them, so both pointers are used before the
    // next Refresh and not after it.
    QTreeWidgetItem* package = nullptr;
    QTreeWidgetItem* temperatures = nullptr;
    for (; *it; ++it) {
        if (SensorItemKey(*it) == u"device:cpu:package:0") package = *it;
        if (SensorItemKey(*it) == u"device:cpu:package:0:group:2") temperatures = *it;
    }
    ASSERT_TRUE(package && temperatures);
    package->setExpanded(false);
    temperatures->setExpanded(true);
    // Collapsing the package adds its key and expanding the temperatures group removes that
    // group's key, so the expected set differs from the defaults by one key in and one key out.
    std::set<QString> chosen = defaults;
    chosen.insert(QStringLiteral("device:cpu:package:0"));
    chosen.erase(QStringLiteral("device:cpu:package:0:group:2"));
    EXPECT_EQ(widget->CollapsedKeys(), chosen);
    page.Refresh(*Machine().Snapshot());
    EXPECT_EQ(widget->CollapsedKeys(), chosen);
    // Taken after two full refreshes, so the loop below can show that an empty sample neither
    // drops nor adds a known key.
    const std::set<QString> known = widget->KnownKeys();

    for (const core::SystemSnapshot& empty : {WithoutFrame(), WithInvalidFrame()}) {
        page.Refresh(empty);
        EXPECT_EQ(tree->topLevelItemCount(), 0);
        // Removing the rows must leave the four columns and their titles in place.
        EXPECT_EQ(Headers(tree), (QStringList{QStringLiteral("Sensor"), QStringLiteral("Value"),
                                              QStringLiteral("Min"), QStringLiteral("Max")}));
        EXPECT_EQ(widget->CollapsedKeys(), chosen);
        EXPECT_EQ(widget->KnownKeys(), known);
    }

    // After the empty stretch the user's choices come back, not the defaults.
    page.Refresh(*Machine().Snapshot());
    EXPECT_EQ(widget->CollapsedKeys(), chosen);
    // The tree has been emptied and refilled since the first iterator was made, so the walk needs
    // a new one.
    it = QTreeWidgetItemIterator(tree);
    for (; *it; ++it) {
        if (SensorItemKey(*it) == u"device:cpu:package:0") {
            EXPECT_FALSE((*it)->isExpanded());
        }
        if (SensorItemKey(*it) == u"device:cpu:package:0:group:2") {
            EXPECT_TRUE((*it)->isExpanded());
        }
    }
}

TEST_F(PowerAndFreqPageTest, NoColumnIsNarrowerThanEightyEightDesignPixels) {
    for (const double scale : {1.0, 1.5}) {
        // Set before the widget is constructed, so the widget is built at this scale; a change
        // during its lifetime is the subject of the next test.
        CurrentDesignMetrics().uiScale = scale;
        PowerAndFreqWidget widget;
        // Narrower than four minimum columns together: 4 × 88 = 352 at scale 1.0 and 4 × 132 = 528
        // at 1.5. The columns must therefore keep their width by the minimum, not by spare room.
        widget.resize(260, 300);
        widget.show();
        widget.RebuildSensorTree(Machine().Frame());
        // Lets the pending show and layout events run before section sizes are read.
        QApplication::processEvents();
        QHeaderView* header = widget.Tree()->header();
        const int least = int(std::lround(88 * scale));
        EXPECT_EQ(header->minimumSectionSize(), least) << scale;
        EXPECT_EQ(widget.Tree()->iconSize(),
                  QSize(int(std::lround(16 * scale)), int(std::lround(16 * scale))));
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
        for (int column = 0; column < 4; ++column)
            EXPECT_GE(header->sectionSize(column), least) << "column " << column << " at " << scale;
    }
}

// Changing the stored scale does not touch a living widget. The palette change shows that another
// kind of change event leaves the sizes alone; the font change then makes the widget read the
// current scale, giving 16 × 1.5 = 24 for icons and 88 × 1.5 = 132 for columns.
TEST_F(PowerAndFreqPageTest, AFontChangeSizesIconsAndColumnsForTheScaleOfTheMoment) {
    PowerAndFreqWidget widget;
    QTreeWidget* tree = widget.Tree();
    ASSERT_EQ(tree->iconSize(), QSize(16, 16));
    CurrentDesignMetrics().uiScale = 1.5;
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, Qt::darkGray);
    tree->setPalette(palette);
    EXPECT_EQ(tree->iconSize(), QSize(16, 16)) << "only a font change re-sizes";
    QFont font = tree->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    tree->setFont(font);
    EXPECT_EQ(tree->iconSize(), QSize(24, 24));
    EXPECT_EQ(tree->header()->minimumSectionSize(), 132);
}

// The page in the real window: a sample reaches it while it is shown, and the page scope of
// the capture writes just the page. The capture stays in the build folder for a look.
class PowerAndFreqWindowTest : public testing::QuietWindowTest {};

TEST_F(PowerAndFreqWindowTest, ASampleReachesTheShownPageAndThePageCanBeCaptured) {
    StartupOptions options;
    // Limits the capture to the page, which the size comparison at the end of the test relies on.
    options.captureScopePage = true;
    auto window = MakeWindow(options);
    window->resize(1100, 760);
    window->show();
    ASSERT_TRUE(testing::WaitFor([&] { return window->IsWindowPresent(); }));
    window->ShowPage(kPowerPage);
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("PowerAndFreqTree"));
    ASSERT_NE(tree, nullptr);
    // The tree starts empty, so the later wait for one top-level item shows the enqueued sample
    // arriving.
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    window->EnqueueSnapshot(Machine().Snapshot());
    ASSERT_TRUE(testing::WaitFor([&] { return tree->topLevelItemCount() == 1; }));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Linux PC"));
    QTreeWidgetItemIterator it(tree);
    // Opens the groups that start collapsed, so their metric rows can appear in the picture; the
    // events are processed next so that layout is up to date before the capture.
    for (; *it; ++it) (*it)->setExpanded(true);
    QApplication::processEvents();

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/power-and-freq.png");
    ASSERT_TRUE(window->CaptureWindowImage(path));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // The tree's parent is the page, so equal sizes mean the rest of the window stayed out of the
    // image.
    EXPECT_EQ(image.size(), tree->parentWidget()->size());
}

// This machine's own sensors make a well-formed tree: devices, groups that hold metrics, and
// metric leaves, each key once.
TEST(PowerAndFreqLive, ThisMachinesFrameBuildsAWellFormedTree) {
    providers::LinuxPlatformServices services;
    std::shared_ptr<core::SystemSnapshot> snapshot;
    // The snapshot of the second request is the one examined. Both requests state an elapsed time
    // equal to the cadence, though the loop itself does not wait.
    for (std::uint64_t sequence = 1; sequence <= 2; ++sequence) {
        core::SampleRequest request;
        request.sequence = sequence;
        request.cadence = 1'000'000'000;
        request.elapsed = request.cadence;
        snapshot = services.Collect(request);
    }
    ASSERT_NE(snapshot, nullptr);
    // Which sensors exist depends on the host, so a missing frame skips the test instead of
    // failing it.
    if (!snapshot->hardwareTelemetry) GTEST_SKIP() << "no telemetry frame on this machine";
    PowerAndFreqWidget widget;
    widget.Refresh(*snapshot);
    QTreeWidget* tree = widget.Tree();
    ASSERT_GE(tree->topLevelItemCount(), 1);
    std::set<QString> keys;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QString key = SensorItemKey(*it);
        // insert() reports false for a key already in the set, which exposes two rows sharing one
        // identity.
        EXPECT_TRUE(keys.insert(key).second) << "twice: " << key.toStdString();
        // Metric keys are tested first because they embed device and metric ids, which could
        // themselves contain ":group:".
        if (key.startsWith(u"metric:")) {
            EXPECT_EQ((*it)->childCount(), 0) << key.toStdString();
            // Fatal, because the next check reads the parent's key.
            ASSERT_NE((*it)->parent(), nullptr);
            EXPECT_TRUE(SensorItemKey((*it)->parent()).contains(u":group:")) << key.toStdString();
        } else if (key.contains(u":group:")) {
            EXPECT_GT((*it)->childCount(), 0) << key.toStdString();
        } else {
            EXPECT_TRUE(key.startsWith(u"device:")) << key.toStdString();
        }
        EXPECT_FALSE((*it)->text(0).isEmpty()) << key.toStdString();
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
