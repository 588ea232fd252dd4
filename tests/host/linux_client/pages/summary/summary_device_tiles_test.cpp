/*
 * Checks the Summary page's row of device tiles: which devices get one, what its texts and meter
 * show, when texts are measured, and what the System Pressure explanation says. Tests put devices
 * and a snapshot into a window through the peer, run a tile refresh and read the result from the
 * tile map, while a few call the formatting functions directly. Device changes show in a tile only
 * after another refresh. The explanation is opened on the displayed snapshot, so tests set that
 * before they ask for it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/summary/summary_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SummaryPageTestPeer;
using Status = core::ObservedValueStatus;
using test::SnapshotBuilder;

core::DeviceSnapshot MakeDevice(core::DeviceKind kind, std::string id) {
    core::DeviceSnapshot device;
    device.key = {kind, std::move(id), 0};
    // Read back from the key because the id parameter has been moved from by now.
    device.name = device.key.id;
    return device;
}

// Status and temperature are set separately, so a test can build a reading that claims to be valid
// yet holds no number. Without watts the power figure keeps its default state.
core::DeviceSnapshot MakeGpu(std::string id, std::optional<double> celsius,
                             std::optional<double> watts, Status status = Status::valid) {
    core::DeviceSnapshot gpu = MakeDevice(core::DeviceKind::gpu, std::move(id));
    gpu.gpuDetails.temperatureCelsius.status = status;
    gpu.gpuDetails.temperatureCelsius.value = celsius;
    if (watts) gpu.gpuDetails.powerDrawWatts = SnapshotBuilder::Valid(*watts);
    return gpu;
}

class SummaryDeviceTilesTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        WindowSeams seams;
        // Keeps the text of the explanation instead of showing the modal box, so tests can read
        // its paragraphs.
        seams.showPressureExplanation = [this](QMessageBox& box) {
            explanation_ = box.informativeText();
        };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
    }
    // The seam writes to explanation_, which is declared after window_ and would be destroyed
    // before it; dropping the window here reverses that order.
    void TearDown() override { window_.reset(); }

    // Asks which devices the row would hold, in row order, rather than which tiles are built, so a
    // changed device list shows without a refresh.
    std::vector<std::string> TileIds() {
        std::vector<std::string> ids;
        for (const auto* device : window_->Summary()->Tiles().SummaryTileDevices({}))
            ids.push_back(device->key.id);
        return ids;
    }
    // Returns the first tile of the kind by reference into the window's tile map, so look it up
    // again after a refresh that may rebuild the row. A missing tile records a failure without
    // ending the test, and the static empty tile gives the reference something to name.
    const SummaryTile& Tile(core::DeviceKind kind) {
        for (const auto& [key, tile] : window_->Summary()->Tiles().SummaryTiles())
            if (key.kind == kind) return tile;
        static SummaryTile none;
        ADD_FAILURE() << "no tile of kind " << int(kind);
        return none;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QString explanation_;
};

// The row takes one tile per kind: the combined network stands in for eth0 and wlan0, and sda is
// shown while sdb is left out.
TEST_F(SummaryDeviceTilesTest, RowShowsPressureNetworkFirstDiskAndGpu) {
    auto& devices = Peer::Devices(*window_);
    devices = {MakeDevice(core::DeviceKind::disk, "sda"), MakeDevice(core::DeviceKind::disk, "sdb"),
               MakeDevice(core::DeviceKind::network, "eth0"),
               MakeDevice(core::DeviceKind::network, "wlan0"),
               MakeDevice(core::DeviceKind::gpu, "card0")};
    Peer::CombinedNetwork(*window_) =
        MakeDevice(core::DeviceKind::network, "kavo.combined.network");
    EXPECT_EQ(TileIds(), (std::vector<std::string>{kSystemPressureDeviceId, "kavo.combined.network",
                                                   "sda", "card0"}));

    // Without a GPU three tiles; a GPU arriving rebuilds the row with four.
    Peer::CombinedNetwork(*window_).reset();
    // Drops card0, the last entry; devices is a reference, so the window's own list shrinks.
    devices.pop_back();
    const auto snapshot = SnapshotBuilder().Share();
    Peer::Tiles(*window_, *snapshot);
    ASSERT_EQ(window_->Summary()->Tiles().SummaryTiles().size(), 3u);
    // The frame's address serves as its identity: a second refresh with the same devices must
    // reuse the widget, not build an equal one.
    QFrame* pressureFrame = window_->Summary()->Tiles().SummaryTiles().begin()->second.frame;
    Peer::Tiles(*window_, *snapshot);
    EXPECT_EQ(window_->Summary()->Tiles().SummaryTiles().begin()->second.frame, pressureFrame)
        << "kept";
    devices.push_back(MakeGpu("card0", 50, std::nullopt));
    Peer::Tiles(*window_, *snapshot);
    EXPECT_EQ(window_->Summary()->Tiles().SummaryTiles().size(), 4u);
}

// With several GPUs one tile speaks for them all: power is summed over the cards that report it,
// and the temperature is the highest. Here card0 gives 61 °C and 20 W and card1 gives 74 °C and no
// power, so the tile reads 20.0 W and 74 °C.
TEST_F(SummaryDeviceTilesTest, GpuTileSumsPowerAndShowsTheHottest) {
    core::DeviceSnapshot unusable = MakeGpu("card1", 74, std::nullopt);
    unusable.gpuDetails.powerDrawWatts.status = Status::unsupported;
    Peer::Devices(*window_) = {MakeGpu("card0", 61, 20.0), unusable};
    Peer::Tiles(*window_, *SnapshotBuilder().Share());
    const SummaryTile& tile = Tile(core::DeviceKind::gpu);
    EXPECT_EQ(tile.titleLabel->FullText(), "GPUs");
    EXPECT_EQ(tile.detailLabel->FullText(), "GPU Power: 20.0 W");
    EXPECT_EQ(tile.valueLabel->FullText(), "74 °C");
    ASSERT_TRUE(tile.meter->Value());
    // The meter holds a percentage, not degrees: 74 / 110 × 100 = 67.27, so it would be full at
    // 110 °C.
    EXPECT_NEAR(*tile.meter->Value(), 67.27, 0.01);
    EXPECT_EQ(tile.meter->ValueText(), "74 °C");
}

// A figure whose status promises a value it lacks reads "—", never a blank tile.
TEST_F(SummaryDeviceTilesTest, TileWithValidStatusButNoValueShowsDash) {
    for (Status status : {Status::valid, Status::zero}) {
        Peer::Devices(*window_) = {MakeGpu("card0", std::nullopt, std::nullopt, status)};
        Peer::Tiles(*window_, *SnapshotBuilder().Share());
        const SummaryTile& tile = Tile(core::DeviceKind::gpu);
        EXPECT_EQ(tile.valueLabel->FullText(), QStringLiteral("\u2014")) << int(status);
        // The meter has no value at all, which differs from a meter standing at 0.
        EXPECT_FALSE(tile.meter->Value());
    }
}

TEST_F(SummaryDeviceTilesTest, NetworkTileStartsAtSixtyFourKilobytesAndOnlyGrows) {
    core::DeviceSnapshot eth = MakeDevice(core::DeviceKind::network, "eth0");
    eth.readBytesPerSecond = SnapshotBuilder::Valid(1000.0);
    eth.writeBytesPerSecond = SnapshotBuilder::Valid(0.0);
    Peer::Devices(*window_) = {eth};
    const auto snapshot = SnapshotBuilder().Share();
    Peer::Tiles(*window_, *snapshot);
    EXPECT_EQ(Tile(core::DeviceKind::network).noteLabel->text(),
              "Scale " + FormatThroughput(65536));
    EXPECT_EQ(FormatThroughput(65536), "64.0 KB/sec");

    Peer::Devices(*window_)[0].readBytesPerSecond = SnapshotBuilder::Valid(200'000.0);
    Peer::Tiles(*window_, *snapshot);
    Peer::Devices(*window_)[0].readBytesPerSecond = SnapshotBuilder::Valid(0.0);
    Peer::Tiles(*window_, *snapshot);
    EXPECT_DOUBLE_EQ(Peer::RatePeaks(*window_).begin()->second, 200'000.0);
    // Negative and NaN inputs must not reach the scale; with nothing usable among the arguments
    // the result is the floor.
    EXPECT_DOUBLE_EQ(GrowNetworkTileScale(-5, std::nan(""), -1), 65536.0);
}

// While another page is shown the tiles' texts are neither set nor measured, but the network
// scale still follows every sample, so the page is right the moment it is shown.
TEST_F(SummaryDeviceTilesTest, HiddenPageLeavesTextsForTheShowingAndKeepsTheScale) {
    core::DeviceSnapshot eth = MakeDevice(core::DeviceKind::network, "eth0");
    eth.readBytesPerSecond = SnapshotBuilder::Valid(1000.0);
    eth.writeBytesPerSecond = SnapshotBuilder::Valid(0.0);
    Peer::Devices(*window_) = {eth};
    const auto snapshot = SnapshotBuilder().Share();
    Peer::Pass(*window_, *snapshot, kSummaryPage);
    const SummaryTile& shown = Tile(core::DeviceKind::network);
    const QString detail = shown.detailLabel->FullText();
    const int measured = shown.textMeasurements;
    ASSERT_GT(measured, 0);

    window_->ShowPage(kProcessesPage);
    // The peak comes first and the lower rate last, so the two can be told apart later: the scale
    // must remember 200,000 while the detail text shows 3,000.
    for (double rate : {200'000.0, 3'000.0}) {
        Peer::Devices(*window_)[0].readBytesPerSecond = SnapshotBuilder::Valid(rate);
        Peer::Pass(*window_, *snapshot, kProcessesPage);
    }
    const SummaryTile& hidden = Tile(core::DeviceKind::network);
    EXPECT_EQ(hidden.detailLabel->FullText(), detail);
    EXPECT_EQ(hidden.textMeasurements, measured);
    EXPECT_DOUBLE_EQ(Peer::RatePeaks(*window_).begin()->second, 200'000.0);

    // No further pass follows, so showing the page has to bring the texts up to date by itself;
    // the snapshot is therefore handed over first.
    Peer::SetDisplayed(*window_, snapshot);
    window_->ShowPage(kSummaryPage);
    const SummaryTile& again = Tile(core::DeviceKind::network);
    EXPECT_EQ(again.noteLabel->text(), "Scale " + FormatThroughput(200'000.0));
    EXPECT_TRUE(again.detailLabel->FullText().contains(FormatThroughput(3'000.0)))
        << again.detailLabel->FullText().toStdString();
}

// A text the tile measured before is not shaped again while the fonts stay; new fonts measure
// afresh.
TEST_F(SummaryDeviceTilesTest, ReservedWidthMeasuresEachTextOncePerFont) {
    core::DeviceSnapshot disk = MakeDevice(core::DeviceKind::disk, "sda");
    disk.utilizationPercent = SnapshotBuilder::Valid(12.0);
    disk.readBytesPerSecond = SnapshotBuilder::Valid(1000.0);
    disk.writeBytesPerSecond = SnapshotBuilder::Valid(0.0);
    Peer::Devices(*window_) = {disk};
    const auto snapshot = SnapshotBuilder().Share();
    Peer::Tiles(*window_, *snapshot);
    // The counter is a running total for the tile, so an unchanged count after a refresh means
    // that each text's width was already known.
    const int first = Tile(core::DeviceKind::disk).textMeasurements;
    Peer::Tiles(*window_, *snapshot);
    EXPECT_EQ(Tile(core::DeviceKind::disk).textMeasurements, first) << "same texts";

    Peer::Devices(*window_)[0].utilizationPercent = SnapshotBuilder::Valid(97.0);
    Peer::Tiles(*window_, *snapshot);
    const int second = Tile(core::DeviceKind::disk).textMeasurements;
    EXPECT_GT(second, first) << "a new figure";
    // Going back to 12 % after 97 % shows that widths of earlier texts are kept too, not just that
    // of the latest one.
    Peer::Devices(*window_)[0].utilizationPercent = SnapshotBuilder::Valid(12.0);
    Peer::Tiles(*window_, *snapshot);
    EXPECT_EQ(Tile(core::DeviceKind::disk).textMeasurements, second) << "a figure seen before";

    const SummaryTile& tile = Tile(core::DeviceKind::disk);
    const int width = tile.frame->minimumWidth();
    QFont larger = tile.detailLabel->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    tile.detailLabel->setFont(larger);
    // Called directly because no figure has changed: the new font alone must make the known widths
    // stale.
    window_->Summary()->Tiles().ReserveTextWidths();
    EXPECT_GT(Tile(core::DeviceKind::disk).textMeasurements, second);
    EXPECT_GT(tile.frame->minimumWidth(), width) << "the wider detail is reserved";
}

// From 1,000,000,000 bits per second up the speed reads in gigabits, below it in megabits, so
// 999,999,999 rounds to "1000 Mb/s". Ethernet is recognised in either letter case, "other" adds no
// type, and a speed of 0 gives no text at all. For the load, 12,500,000 bytes per second × 8 is
// 100 Mb/s, or 10.0% of 1 GbE.
TEST_F(SummaryDeviceTilesTest, LinkTextNamesSpeedTypeAndLoad) {
    const struct {
        std::uint64_t speed;
        const char* type;
        std::optional<double> rate;
        std::optional<QString> text;
    } cases[] = {
        {1'000'000'000, "Ethernet", std::nullopt, "1 GbE"},
        {999'999'999, "Ethernet", std::nullopt, "1000 Mb/s"},
        {1'000'000'000, "ethernet", 12'500'000.0, "1 GbE 10.0%"},
        {866'000'000, "Wi-Fi", std::nullopt, "866 Mb/s Wi-Fi"},
        {2'500'000'000, "other", std::nullopt, "2.5 Gb/s"},
        {0, "Ethernet", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        core::DeviceSnapshot device = MakeDevice(core::DeviceKind::network, "eth0");
        device.networkDetails.linkSpeedBitsPerSecond = SnapshotBuilder::Valid(c.speed);
        device.networkDetails.connectionType = SnapshotBuilder::Valid(std::string(c.type));
        // The write rate stays unset, so the load must come out from the read rate alone.
        if (c.rate) device.readBytesPerSecond = SnapshotBuilder::Valid(*c.rate);
        EXPECT_EQ(NetworkLinkText(device), c.text) << c.speed;
    }
}

TEST_F(SummaryDeviceTilesTest, AnyNonZeroSmartFlagShowsErrors) {
    core::DeviceSnapshot disk = MakeDevice(core::DeviceKind::disk, "nvme0n1");
    disk.readBytesPerSecond = SnapshotBuilder::Valid(0.0);
    // Metrics and readings are matched to the disk by this telemetry id, which the program derives
    // from the device, so both carry it.
    const std::string id = core::TelemetryDeviceIdFor(disk);
    auto frame = std::make_shared<core::HardwareTelemetryFrame>();
    // The first flag is 0 and the second 1, so a check that stopped at the first flag would
    // wrongly report a healthy disk.
    for (const auto& [metricId, value] :
         {std::pair{"storage.health.critical_warning", 0.0},
          std::pair{"storage.health.smart_threshold_exceeded", 1.0}}) {
        core::HardwareTelemetryMetric metric;
        metric.deviceId = id;
        metric.metricId = metricId;
        frame->metrics.push_back(metric);
        core::HardwareTelemetryReading reading;
        reading.deviceId = id;
        reading.metricId = metricId;
        reading.current = SnapshotBuilder::Valid(value);
        frame->readings.push_back(reading);
    }
    SnapshotBuilder builder;
    builder.Mutable().hardwareTelemetry = frame;
    Peer::Devices(*window_) = {disk};
    Peer::Tiles(*window_, builder.Get());
    EXPECT_EQ(Tile(core::DeviceKind::disk).noteLabel->text(), "SMART: Errors");

    // The builder's snapshot shares this frame, so clearing the second flag here reaches the next
    // refresh without building a new snapshot.
    frame->readings[1].current = SnapshotBuilder::Valid(0.0);
    Peer::Tiles(*window_, builder.Get());
    EXPECT_EQ(Tile(core::DeviceKind::disk).noteLabel->text(), "SMART: Healthy");
}

// Each threshold belongs to the higher word: 39.99 is still LOW while 40 is already ELEVATED. A
// score that was never set reads "Unavailable" rather than LOW.
TEST_F(SummaryDeviceTilesTest, SeverityLadder) {
    const struct {
        std::optional<double> score;
        const char* word;
    } cases[] = {{39.99, "LOW"},   {40, "ELEVATED"},  {65, "HIGH"},
                 {85, "CRITICAL"}, {100, "CRITICAL"}, {std::nullopt, "Unavailable"}};
    for (const auto& c : cases) {
        core::ObservedValue<double> score;
        if (c.score) score = SnapshotBuilder::Valid(*c.score);
        EXPECT_EQ(PressureSeverityWord(score), c.word);
    }
}

// A process using 90 % of the CPU is not enough for a pressure figure: that needs a load average
// or memory stalls, and this snapshot has neither.
TEST_F(SummaryDeviceTilesTest, WithoutLoadOrStallsThePressureIsUnavailable) {
    SnapshotBuilder builder;
    builder.LogicalProcessors(4).Process(10, "busy").Cpu(90);
    Peer::SetDisplayed(*window_, builder.Share());
    Peer::Tiles(*window_, builder.Get());
    const SummaryTile& tile = window_->Summary()->Tiles().SummaryTiles().begin()->second;
    EXPECT_EQ(tile.valueLabel->FullText(), "Unavailable");
    EXPECT_FALSE(tile.meter->Value());

    // The explanation must agree with the tile: four paragraphs still appear, and the driver is
    // named as unavailable instead of being left out.
    Peer::Explain(*window_);
    const QStringList paragraphs = explanation_.split("\n\n");
    ASSERT_EQ(paragraphs.size(), 4);  // the two signal paragraphs hold one line feed each
    EXPECT_EQ(paragraphs.back(), "Primary driver: Unavailable");
    // Each signal quotes the thresholds its severity climbs by, after its own figures.
    EXPECT_TRUE(paragraphs[1].contains("÷ 4 logical processors"));
    // Load is quoted per logical processor, so 100.0% on these four processors means a load
    // average of 4.
    EXPECT_TRUE(
        paragraphs[1].endsWith("ELEVATED from 100.0%, HIGH from 150.0%, CRITICAL from 200.0%."))
        << paragraphs[1].toStdString();
    EXPECT_TRUE(
        paragraphs[2].endsWith("ELEVATED from 10.0%, HIGH from 25.0%, CRITICAL from 50.0%."))
        << paragraphs[2].toStdString();
}

// When the general memory pressure figure is unsupported, the kernel's own stall average takes its
// place. A load of 1.0 on 4 processors is 25.0% and LOW, while stalls of 30.0% are HIGH, so the
// worse signal decides the tile.
TEST_F(SummaryDeviceTilesTest, KernelStallFigureDrivesTheTileWithoutAGenericOne) {
    SnapshotBuilder builder;
    builder.LogicalProcessors(4);
    builder.Mutable().system.linuxLoadAverageOne = SnapshotBuilder::Valid(1.0);
    builder.Mutable().system.memoryPressurePercent.status = Status::unsupported;
    builder.Mutable().system.linuxMemoryPsiSomeAvg10Percent = SnapshotBuilder::Valid(30.0);
    Peer::SetDisplayed(*window_, builder.Share());
    Peer::Tiles(*window_, builder.Get());
    const SummaryTile& tile = window_->Summary()->Tiles().SummaryTiles().begin()->second;
    EXPECT_EQ(tile.detailLabel->FullText(), "Load demand 25.0% · Memory stalls 30.0%");
    EXPECT_EQ(tile.valueLabel->FullText(), "HIGH");
    ASSERT_TRUE(tile.meter->Value());
    // The score places the signal inside its severity band: 30 lies 5 into the 25 wide HIGH range
    // from 25 to 50, and that fifth is spread over 19 points above 65, giving 68.8.
    EXPECT_DOUBLE_EQ(*tile.meter->Value(), 65.0 + 5.0 / 25.0 * 19.0);

    Peer::Explain(*window_);
    EXPECT_TRUE(explanation_.contains("Memory stalls: 30.0% (HIGH)")) << explanation_.toStdString();
    EXPECT_TRUE(explanation_.contains("Primary driver: Memory stalls"));
}

// The driver decides which list is shown: memory stalls bring the largest memory users, load
// brings the largest CPU users.
TEST_F(SummaryDeviceTilesTest, ContributorsFollowTheDriverAndSkipHiddenProcesses) {
    constexpr std::uint64_t kGB = 1'000'000'000;
    SnapshotBuilder builder;
    builder.LogicalProcessors(4);
    builder.Mutable().system.memoryPressurePercent = SnapshotBuilder::Valid(30.0);
    std::uint32_t pid = 100;
    // The sizes are deliberately out of order, so the expected 9, 7, 5 can come only from sorting.
    // The last process made is p7 with PID 104.
    for (std::uint64_t gb : {1, 5, 3, 9, 7})
        builder.Process(pid++, "p" + std::to_string(gb)).Memory(gb * kGB);
    // A process without a name must still be identifiable, so p7 is expected as "PID 104".
    builder.Last().name.clear();
    const QStringList memory = SystemPressureParagraphs(builder.Get(), nullptr);
    EXPECT_TRUE(memory.contains("Primary driver: Memory stalls"));
    EXPECT_TRUE(memory.contains("Top memory contributors now"));
    EXPECT_TRUE(memory.contains("p9 — " + FormatByteSize(9 * kGB)));
    // Finding p9 first and then reading the next two entries checks the order of the contributors,
    // not just their presence.
    const int first = int(memory.indexOf("p9 — " + FormatByteSize(9 * kGB)));
    EXPECT_EQ(memory[first + 1], "PID 104 — " + FormatByteSize(7 * kGB));
    EXPECT_EQ(memory[first + 2], "p5 — " + FormatByteSize(5 * kGB));

    // Load as the driver: kernel threads stay out while the user hides them.
    SnapshotBuilder cpu;
    // The kernel thread uses more CPU than the app, 80 against 20, so its absence below comes from
    // the setting and not from its rank.
    cpu.LogicalProcessors(1).Process(2, "kworker").Cpu(80).KernelThread();
    cpu.Process(300, "app").Cpu(20);
    // A load of 3.0 on one processor is 300 %, past the CRITICAL threshold, and no memory figure
    // is set to compete with it.
    cpu.Mutable().system.linuxLoadAverageOne = SnapshotBuilder::Valid(3.0);
    window_->LiveSettings().hideKernelThreads = true;
    Peer::SetDisplayed(*window_, cpu.Share());
    Peer::Explain(*window_);
    EXPECT_TRUE(explanation_.contains("Top CPU contributors now"));
    EXPECT_TRUE(explanation_.contains("app — 20.0%"));
    EXPECT_FALSE(explanation_.contains("kworker"));
}

}  // namespace
}  // namespace kavo::host::linux_client
