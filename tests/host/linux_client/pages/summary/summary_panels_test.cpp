/*
 * Checks the texts, scales, meters and click targets of the Summary panels inside a full task
 * manager window. The fixture gives each test a new window under a temporary home, and a peer runs
 * single refresh steps on hand-made snapshots, so meters can be checked without waiting for real
 * samples. The temperature unit lives outside the window, in an application property and the saved
 * settings, and so can outlast it. State inside the window, such as the clock range, builds up
 * over the steps of a test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/pages/summary/summary_panel_parts.h"
#include "host/linux_client/pages/summary/summary_refresh.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/uptime_odometer.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/pages/summary/summary_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SummaryPageTestPeer;
constexpr std::uint64_t kGiB = 1ull << 30;

// Collects labels at every depth in child order, which for the axes here is from the top value to
// the bottom one.
QStringList LabelTexts(QWidget* column) {
    QStringList texts;
    for (QLabel* label : column->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// A processor package at `celsius`, the hottest reading of the snapshot.
void AddHotspot(core::SystemSnapshot& snapshot, double celsius) {
    auto frame = std::make_shared<core::HardwareTelemetryFrame>();
    core::HardwareTelemetryDevice device;
    device.id = "cpu";
    device.kind = core::TelemetryDeviceKind::cpuPackage;
    frame->devices.push_back(device);
    core::HardwareTelemetryMetric metric;
    metric.deviceId = "cpu";
    metric.metricId = "cpu.package.temperature";
    metric.group = core::TelemetryMetricGroup::temperatures;
    metric.unit = core::TelemetryUnit::celsius;
    frame->metrics.push_back(metric);
    // The reading carries only ids; its unit and group stand in the metric with the same deviceId
    // and metricId, so the strings in the two must match.
    core::HardwareTelemetryReading reading;
    reading.deviceId = "cpu";
    reading.metricId = "cpu.package.temperature";
    reading.current = test::SnapshotBuilder::Valid(celsius);
    frame->readings.push_back(reading);
    // Replaces the whole frame, so a repeated call on one snapshot leaves only the newest
    // temperature: 55 after 150 reads as 55.
    snapshot.hardwareTelemetry = frame;
}

class SummaryPanelsTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        MakeWindow();
    }
    void TearDown() override {
        window_.reset();
        // The property sits on the application object, which all tests in the process share. Left
        // at true, it would carry Fahrenheit into the next test.
        qApp->setProperty("kavoTemperatureUnit", false);
    }
    void MakeWindow() {
        // Destroys the old window before the new one is built. Assignment alone would construct
        // the new window while the old one still existed.
        window_.reset();
        window_ = testing::MakeWindow();
    }
    int Current() { return Peer::PageStack(*window_)->currentIndex(); }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(SummaryPanelsTest, TemperatureTextsFollowTheUnit) {
    EXPECT_EQ(SummaryTemperatureText(50), QStringLiteral("50.0 °C"));
    EXPECT_EQ(SummaryPercentText(12.34), QStringLiteral("12.3%"));
    qApp->setProperty("kavoTemperatureUnit", true);
    // The text follows the property at the time of the call: 50 × 1.8 + 32 = 122.
    EXPECT_EQ(SummaryTemperatureText(50), QStringLiteral("122.0 °F"));

    // The right axis is worded at build time from the saved unit.
    window_.reset();
    core::SettingsRecord record;
    record.temperatureUnit = core::TemperatureUnit::fahrenheit;
    // The file must be saved before the window is made, because the axis takes its first wording
    // from the settings then.
    ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    MakeWindow();
    EXPECT_EQ(LabelTexts(Peer::TemperatureAxis(*window_)), (QStringList{"230°", "131°", "32°"}));
}

// The unit chosen in Settings relabels the axis beside the CPU temperature graph at once, and
// back again.
TEST_F(SummaryPanelsTest, TemperatureUnitChangeRelabelsTheShownAxis) {
    QComboBox* unit = SettingsPageTestPeer::Temperature(*window_);
    ASSERT_NE(unit, nullptr);
    const QStringList celsius{"110°", "55°", "0°"};
    const QStringList fahrenheit{"230°", "131°", "32°"};
    EXPECT_EQ(LabelTexts(Peer::TemperatureAxis(*window_)), celsius);
    // Index 1 is Fahrenheit and index 0 is Celsius. The same window stays open throughout, so the
    // labels must change in place: 110, 55 and 0 °C become 230, 131 and 32 °F.
    unit->setCurrentIndex(1);
    EXPECT_EQ(LabelTexts(Peer::TemperatureAxis(*window_)), fahrenheit);
    unit->setCurrentIndex(0);
    EXPECT_EQ(LabelTexts(Peer::TemperatureAxis(*window_)), celsius);
}

TEST_F(SummaryPanelsTest, OdometerTicksJustAfterEachSecond) {
    // The extra millisecond puts a tick just past the second: 12.1 s at rate 0 leaves 900 ms, so
    // the delay is 901, and 12.5 s gives 501. At rate 4, 12.1 s waits only a quarter second, 250
    // ms. A negative time gives the same delay as 0.
    const struct {
        double seconds;
        int rate;
        int delay;
    } cases[] = {{0, 4, 1001},   {-1, 0, 1001}, {12.1, 4, 250},
                 {12.5, 4, 501}, {0.5, 4, 501}, {12.1, 0, 901}};
    for (const auto& c : cases)
        EXPECT_EQ(UptimeOdometerWidget::TickDelayMs(c.seconds, c.rate), c.delay) << c.seconds;

    UptimeOdometerWidget odometer;
    SetUptimeOdometerRate(&odometer, 4);
    UpdateUptimeOdometer(&odometer, 90'000'000'000ull);
    EXPECT_EQ(odometer.ticksPerSecond, 4);
    // The uptime is passed in nanoseconds, 90 s here. The tolerance leaves room for time that
    // passes before the check.
    EXPECT_NEAR(odometer.CurrentSeconds(), 90.0, 0.5);
    EXPECT_FALSE(odometer.tickTimer.isActive()) << "an unseen odometer does not tick";
    QWidget plain;
    UpdateUptimeOdometer(&plain, 1);  // any other widget is left alone
}

TEST_F(SummaryPanelsTest, PanelsAreBuiltAndTargetsLeadToTheirPages) {
    EXPECT_EQ(Peer::TopTable(*window_)->columnCount(), 5);
    EXPECT_EQ(Peer::ClockReadout(*window_)->property("vfdTitle").toString(), "SYS");
    EXPECT_EQ(Peer::ClockMeter(*window_)->Title(), "Clock");
    EXPECT_EQ(Peer::CpuMeter(*window_)->Title(), "CPU");

    // No sample has been taken, so the processor that the CPU card leads to is put into the device
    // list by hand.
    core::DeviceSnapshot cpu;
    cpu.key = {core::DeviceKind::cpu, "cpu0", 0};
    Peer::Devices(*window_).push_back(cpu);
    window_->show();
    window_->activateWindow();
    // Keyboard focus needs an active window, so the focus check and the Space key below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Peer::ShowContent(*window_);

    const struct {
        QWidget* widget;
        int page;
    } clicks[] = {{Peer::CpuMeter(*window_), kPerformancePage},
                  {Peer::TopPanel(*window_), kProcessesPage}};
    for (const auto& c : clicks) {
        // Going back to Summary before each click means that a click with no effect leaves the
        // wrong page current and fails the check.
        window_->ShowPage(kSummaryPage);
        ASSERT_TRUE(window_->Summary()->Cards().ActivateSummaryCard(c.widget));
        EXPECT_EQ(Current(), c.page);
    }

    // Space on the focused CPU panel opens the processor on the Performance page.
    window_->ShowPage(kSummaryPage);
    QWidget* panel = Peer::CpuPanel(*window_);
    panel->setFocus();
    ASSERT_TRUE(panel->hasFocus());
    QTest::keyClick(panel, Qt::Key_Space);
    EXPECT_EQ(Current(), kPerformancePage);

    // A widget registered twice keeps its first target but takes the new tooltip.
    QWidget* meter = Peer::TempMeter(*window_);
    window_->Summary()->Cards().MakeTileClickable(meter, kPowerPage, "Power");
    ASSERT_TRUE(Peer::Target(*window_, meter));
    // The kept target is the thermals device from the first registration, not the Power page
    // passed just now.
    EXPECT_EQ(Peer::Target(*window_, meter)->kind, core::DeviceKind::thermals);
    EXPECT_EQ(meter->toolTip(), PlainToolTip(QStringLiteral("Power")));
}

TEST_F(SummaryPanelsTest, MetersFollowClockCoresTemperatureAndMemory) {
    // The clock meter stands between the lowest and highest clock seen.
    const struct {
        std::uint64_t hertz;
        double fill;
        const char* readout;
    } clocks[] = {
        {800'000'000, 50, "0.8GHZ"}, {4'000'000'000, 100, "4.0GHZ"}, {2'400'000'000, 50, "2.4GHZ"}};
    // The window remembers the clock range, so the order of cases matters. At 0.8 GHz lowest and
    // highest are equal and the meter stands at 50. 4.0 GHz becomes the new highest, 100. 2.4 GHz
    // then lies at (2.4 - 0.8) / (4.0 - 0.8), which is 50 percent.
    for (const auto& c : clocks) {
        test::SnapshotBuilder builder;
        builder.LogicalProcessors(8).CpuDevice(25);
        core::SystemSnapshot& snapshot = builder.Mutable();
        snapshot.system.cpuDetails.currentFrequencyHz = {
            core::ObservedValueStatus::valid, c.hertz, {}};
        Peer::Meters(*window_, snapshot);
        ASSERT_TRUE(Peer::ClockMeter(*window_)->Value());
        EXPECT_DOUBLE_EQ(*Peer::ClockMeter(*window_)->Value(), c.fill) << c.hertz;
        EXPECT_EQ(Peer::ClockReadout(*window_)->text(), c.readout);
    }

    // Per-core statistics on eight processors: the fill stays, the texts scale.
    Peer::SetCpuPercentScale(*window_, 8);
    test::SnapshotBuilder builder;
    builder.LogicalProcessors(8).CpuDevice(25).MemoryFigures(16 * kGiB, 4 * kGiB);
    const core::SystemSnapshot& snapshot = builder.Get();
    Peer::Meters(*window_, snapshot);
    Peer::Panels(*window_, snapshot);
    // The fill stays a share of the whole machine, 25 percent, while the texts are multiplied by
    // 8: 25 becomes 200 and the top of the axis 800.
    EXPECT_DOUBLE_EQ(*Peer::CpuMeter(*window_)->Value(), 25);
    EXPECT_EQ(Peer::CpuMeter(*window_)->ValueText(), "200%");
    EXPECT_EQ(Peer::CpuReadout(*window_)->text(), "200%");
    EXPECT_EQ(LabelTexts(Peer::CpuAxis(*window_)), (QStringList{"800%", "400%", "0%"}));
    // 4 GiB in use out of 16 GiB.
    EXPECT_EQ(*Peer::MemoryMeter(*window_)->Value(), 25);

    // The memory graph zooms no closer than 256 MiB, within 0.02..10 percent.
    EXPECT_DOUBLE_EQ(SummaryMemoryMinimumSpan(16 * kGiB), 1.5625);
    // 256 MiB is 1.5625 percent of 16 GiB. Against a total of 64 MiB it would be 400 percent, so
    // the upper limit of 10 applies. An unknown total gives 1.
    EXPECT_DOUBLE_EQ(SummaryMemoryMinimumSpan(64ull << 20), 10);
    EXPECT_DOUBLE_EQ(SummaryMemoryMinimumSpan(std::nullopt), 1);
}

TEST_F(SummaryPanelsTest, HotspotOfOneHundredTenFillsTheTemperatureMeter) {
    test::SnapshotBuilder builder;
    builder.LogicalProcessors(2).CpuDevice(5);
    // The reference stays tied to the builder, so the loop below can put new telemetry into the
    // same snapshot. At this point it has none.
    core::SystemSnapshot& snapshot = builder.Mutable();
    Peer::Meters(*window_, snapshot);
    // Without a temperature the meter has no value at all and shows a dash, rather than standing
    // at 0.
    EXPECT_FALSE(Peer::TempMeter(*window_)->Value());
    EXPECT_EQ(Peer::TempMeter(*window_)->ValueText(), QStringLiteral("\u2014"));

    const struct {
        double celsius;
        double fill;
        const char* text;
    } cases[] = {{110, 100, "110°"}, {150, 100, "150°"}, {55, 50, "55°"}};
    // Full scale is 110 °C, so 55 fills half. 150 stops at a fill of 100 while its text still
    // reads 150°, and the last case shows the meter coming down again.
    for (const auto& c : cases) {
        AddHotspot(snapshot, c.celsius);
        Peer::Meters(*window_, snapshot);
        ASSERT_TRUE(Peer::TempMeter(*window_)->Value());
        EXPECT_DOUBLE_EQ(*Peer::TempMeter(*window_)->Value(), c.fill);
        EXPECT_EQ(Peer::TempMeter(*window_)->ValueText(), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
