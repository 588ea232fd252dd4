/*
 * Checks the page's drawn parts: history summaries, glow strength, cached icons, and the titles,
 * colours and scales of tiles and device rows. The first tests call free functions directly. The
 * tile tests open a window, feed a snapshot, set a graph mode and ask for the graph of one tile or
 * row as plain data, so nothing has to be painted. Several also ask for an index one past the end,
 * which must give an empty title.
 */
#include "host/linux_client/pages/performance/performance_visuals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "host/linux_client/widgets/device_palette.h"
#include "host/linux_client/widgets/display_color.h"
#include "tests/host/linux_client/pages/performance/performance_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = PerformancePageTestAccess;
using core::DeviceKind;

// Builds a history with one sample per second, starting at 1'000'000'000. A nullopt becomes an
// invalid sample that still takes up its second, so gaps stay in the sequence.
SampleHistory HistoryOf(std::initializer_list<std::optional<double>> values) {
    SampleHistory history;
    std::uint64_t sequence = 1'000'000'000;
    for (const auto& value : values) {
        HistorySample sample;
        sample.sequence = sequence;
        sample.valid = value.has_value();
        sample.value = value.value_or(0.0);
        history.AppendPrimary(1000, sample);
        sequence += 1'000'000'000;
    }
    return history;
}

TEST(HistorySummaryTest, DescribesNewestAverageAndPeak) {
    EXPECT_EQ(DescribeHistorySummary(nullptr), "Unavailable");
    const SampleHistory invalid = HistoryOf({std::nullopt, std::nullopt});
    EXPECT_EQ(DescribeHistorySummary(&invalid), "Unavailable");
    // With a single valid sample the average and peak are left out, and 12.34 is shown to one
    // decimal.
    const SampleHistory single = HistoryOf({std::nullopt, 12.34});
    EXPECT_EQ(DescribeHistorySummary(&single), "12.3%");
    // The newest sample is 20 and the peak 30. The average is (10 + 30 + 20) / 3 = 20: the gap is
    // skipped, as counting it as zero would give 15.
    const SampleHistory three = HistoryOf({10.0, 30.0, std::nullopt, 20.0});
    EXPECT_EQ(DescribeHistorySummary(&three), "20.0%, average 20.0%, peak 30.0%");
}

// The arguments are the bloom level, high contrast and a light palette. High contrast always wins
// with 0. At level 7 the glow is 0.6, and a light palette scales it by 5/7 to 0.4286. Levels 0 and
// 1 give none, and level 40 stops at 1.
TEST(PerformanceGlowTest, FollowsBloomPaletteAndContrast) {
    EXPECT_DOUBLE_EQ(PerformanceGlowStrength(7, true, false), 0.0);
    EXPECT_DOUBLE_EQ(PerformanceGlowStrength(7, false, false), 0.6);
    EXPECT_NEAR(PerformanceGlowStrength(7, false, true), 0.4286, 1e-4);
    EXPECT_DOUBLE_EQ(PerformanceGlowStrength(0, false, false), 0.0);
    EXPECT_DOUBLE_EQ(PerformanceGlowStrength(1, false, false), 0.0);
    EXPECT_DOUBLE_EQ(PerformanceGlowStrength(40, false, false), 1.0);
}

TEST(DeviceIconCacheTest, PaintsOneIconPerKindColourAndSize) {
    // The cache outlives a single test, so growth is measured from here and not from zero.
    const std::size_t before = DeviceKindIconCount();
    const QIcon first = CachedDeviceKindIcon(DeviceKind::disk, QColor(1, 2, 3), 20);
    const QIcon again = CachedDeviceKindIcon(DeviceKind::disk, QColor(1, 2, 3), 20);
    // Equal cache keys mean both icons share the same data, so the second call painted nothing
    // new.
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(DeviceKindIconCount(), before + 1);
    // Each of these three calls differs from the first in one part of the key: colour, size or
    // kind. Together with the first icon that makes four.
    CachedDeviceKindIcon(DeviceKind::disk, QColor(1, 2, 4), 20);
    CachedDeviceKindIcon(DeviceKind::disk, QColor(1, 2, 3), 40);
    CachedDeviceKindIcon(DeviceKind::memory, QColor(1, 2, 3), 20);
    EXPECT_EQ(DeviceKindIconCount(), before + 4);
}

class PerformanceTilesTest : public testing::PerformancePageTest {};

TEST_F(PerformanceTilesTest, ProcessorTilesAreTitledByGroupAndNumber) {
    Open();
    auto builder = test::SnapshotBuilder().SampledAt(1'000'000'000).LogicalProcessors(4, true);
    // Share gives out a const snapshot, so the test edits a copy of its own before feeding it.
    auto snapshot = std::make_shared<core::SystemSnapshot>(*builder.Share());
    // Processors 1 and 3 both get number 3 and differ only in their group, so the titles need the
    // group prefix to tell them apart.
    snapshot->system.logicalProcessors[1].group = 1;
    snapshot->system.logicalProcessors[1].number = 3;
    snapshot->system.logicalProcessors[3].number = 3;
    Feed(snapshot);
    Access::CpuGraphMode(*window_) = 1;
    const QRectF plot(0, 0, 60, 40);
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(1, plot).title, "G1:CPU 3");
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(3, plot).title, "CPU 3");
    // Performance cores are green, the others cyan; past the end the default tile.
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(0, plot).series_color,
              QColor(0x36, 0xD3, 0x66));
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(3, plot).series_color,
              QColor(0x31, 0xD1, 0xFF));
    // Four processors use indexes 0 to 3.
    EXPECT_TRUE(window_->Performance()->Graphs().MakeCpuTileGraph(4, plot).title.isEmpty());

    // In this mode the index picks a processor class, not a processor: 0 is performance, 1 is
    // efficiency, and 2 is past the end.
    Access::CpuGraphMode(*window_) = 2;
    const CoreTileGraph performance = window_->Performance()->Graphs().MakeCpuTileGraph(0, plot);
    const CoreTileGraph efficiency = window_->Performance()->Graphs().MakeCpuTileGraph(1, plot);
    EXPECT_EQ(performance.title, "Performance cores");
    EXPECT_EQ(performance.series_color, QColor(0x36, 0xD3, 0x66));
    EXPECT_EQ(efficiency.title, "Efficiency cores");
    EXPECT_EQ(efficiency.series_color, QColor(0x31, 0xD1, 0xFF));
    EXPECT_TRUE(window_->Performance()->Graphs().MakeCpuTileGraph(2, plot).title.isEmpty());
    EXPECT_EQ(window_->Performance()->Graphs().DescribeCpuTile(2), "Unavailable");

    // The titles are kept for a sample and a mode: both a mode change and a new sample make
    // them afresh.
    Access::CpuGraphMode(*window_) = 1;
    // Index 1 was "Efficiency cores" a moment ago. Titles kept from the other mode would show that
    // here.
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(1, plot).title, "G1:CPU 3");
    auto next = std::make_shared<core::SystemSnapshot>(
        *test::SnapshotBuilder().SampledAt(2'000'000'000).LogicalProcessors(4, true).Share());
    // Only the number is changed. The new snapshot leaves processor 1 in its default group, so its
    // title loses the prefix and becomes "CPU 5".
    next->system.logicalProcessors[1].number = 5;
    Feed(next);
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(1, plot).title, "CPU 5");
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(3, plot).title, "CPU 3");
}

TEST_F(PerformanceTilesTest, DeviceRowsAndTilesTakeThePaletteColours) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder()
             .SampledAt(1'000'000'000)
             .LogicalProcessors(2, true)
             .CpuDevice(10)
             .MemoryFigures(8ull << 30, 2ull << 30)
             .Disk("sda", 1000, 2000)
             .NetworkInterface("eth0", 100, 200)
             .Gpu("gpu0", 5)
             .Engine("Render/3D", 0, 2)
             .Share());
    const QRectF plot(0, 0, 60, 40);
    const auto& devices = window_->Devices();
    // At least one device for each kind fed: CPU, memory, disk, network and GPU. The window may
    // add more, and the loop checks those too.
    ASSERT_GE(devices.size(), 5u);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(window_->Performance()->MakeDeviceRowGraph(int(i), plot).series_color,
                  DeviceKindAccentColor(devices[i].key.kind))
            << devices[i].key.id;
    }
    Access::CpuGraphMode(*window_) = 2;
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(0, plot).series_color,
              QColor(kDevicePalette.performanceCores));
    // Processors outside the performance class take the same colour as the CPU's device row.
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(1, plot).series_color,
              DeviceKindAccentColor(DeviceKind::cpu));
}

TEST_F(PerformanceTilesTest, EngineTilesTranslateVideoNamesOnly) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder()
             .SampledAt(1'000'000'000)
             .Gpu("gpu0", 5)
             .Engine("Video decode", 0, 1)
             .Engine("Render/3D", 0, 2)
             .Share());
    auto* list = Access::List(*window_);
    const auto& devices = window_->Devices();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // The engine tiles belong to the selected device, so the GPU's row has to be current
        // before they are read.
        if (devices[i].key.kind == DeviceKind::gpu) list->setCurrentRow(int(i));
    }
    const QRectF plot(0, 0, 60, 40);
    // The expected title goes through the translator too, so the check holds in whichever language
    // is loaded. "Render/3D" is compared as written.
    EXPECT_EQ(window_->Performance()->Graphs().MakeGpuEngineTileGraph(0, plot).title,
              QCoreApplication::translate("QMainWindow", "Video decode"));
    EXPECT_EQ(window_->Performance()->Graphs().MakeGpuEngineTileGraph(1, plot).title, "Render/3D");
    EXPECT_EQ(window_->Performance()->Graphs().MakeGpuEngineTileGraph(1, plot).series_color,
              QColor(0x39, 0xB1, 0xFF));
    EXPECT_TRUE(window_->Performance()->Graphs().MakeGpuEngineTileGraph(2, plot).title.isEmpty());
    // The engine was fed with 2, shown to one decimal.
    EXPECT_EQ(window_->Performance()->Graphs().DescribeGpuEngineTile(1), "2.0%");
}

TEST_F(PerformanceTilesTest, RowRangeIsPercentPeakOrThermalScale) {
    Open();
    window_->ShowPage(kPerformancePage);
    Feed(test::SnapshotBuilder().SampledAt(1'000'000'000).Disk("sda", 1, 2).Share());
    const auto& devices = window_->Devices();
    const auto row = [&](DeviceKind kind) {
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i].key.kind == kind) return int(i);
        return -1;
    };
    const int disk = row(DeviceKind::disk);
    // The snapshot names no thermals device; the window adds this one.
    const int thermals = row(DeviceKind::thermals);
    ASSERT_GE(disk, 0);
    ASSERT_GE(thermals, 0);

    // One sample at the top of a plot 100 high: its caret sits at height × value / maximum.
    const QRectF plot(0, 0, 100, 100);
    const auto caretFor = [&](int r, double value, double peak) {
        // Indexing creates the history if the device has none yet. Writing through the reference
        // replaces it with a single sample and then sets the peak by hand, apart from the sample's
        // value.
        auto& history = Access::Histories(*window_).devices[devices[std::size_t(r)].key];
        history = HistoryOf({value});
        history.peak = peak;
        // Puts the timeline at that one sample, so that the row's graph has a marker to measure.
        Access::ScrollPosition(*window_) = history.primary.back().sequence;
        const DeviceRowGraph graph = window_->Performance()->MakeDeviceRowGraph(r, plot);
        EXPECT_TRUE(graph.has_marker);
        // The marker's y counts down from the top, so this turns it into a height above the
        // bottom.
        return 100.0 - graph.marker_y;
    };
    // The scale's top is 15% above the peak: 50 × 1.15 = 57.5, which puts the caret at about
    // 86.96.
    EXPECT_NEAR(caretFor(disk, 50.0, 50.0), 100.0 * 50.0 / 57.5, 1e-6);
    // The peak of 300 has no effect: 55 sits at half height, as on a fixed scale from 0 to 110.
    EXPECT_NEAR(caretFor(thermals, 55.0, 300.0), 50.0, 1e-6);
    EXPECT_TRUE(
        window_->Performance()->MakeDeviceRowGraph(int(devices.size()), plot).title.isEmpty());
}

TEST_F(PerformanceTilesTest, GlowIsZeroUnderHighContrast) {
    Open();
    Feed(test::SnapshotBuilder().SampledAt(1'000'000'000).LogicalProcessors(2).Share());
    // A level that glows in normal use, so the zeros below come from high contrast alone.
    window_->LiveSettings().visualBloomLevel = 7;
    // A reference to the shared palette, so switching it on reaches the drawing code. The old
    // value is put back below, before the normal strength is read and for the tests that follow.
    HighContrastPalette& palette = CurrentHighContrastPalette();
    const bool was = palette.active;
    palette.active = true;
    EXPECT_EQ(window_->Performance()->Graphs().MakeCpuTileGraph(0, QRectF(0, 0, 10, 10)).glow, 0.0);
    EXPECT_EQ(window_->Performance()->MakeDeviceRowGraph(0, QRectF(0, 0, 10, 10)).glow, 0.0);
    palette.active = was;
    // The expected strength depends on the desktop's palette: 0.6 on a dark window colour, about
    // 0.4286 on a light one.
    const bool light = QApplication::palette().color(QPalette::Window).lightness() >= 128;
    EXPECT_NEAR(window_->Performance()->Graphs().CurrentColorStrength(), light ? 0.6 * 5 / 7 : 0.6,
                1e-9);
}

}  // namespace
}  // namespace kavo::host::linux_client
