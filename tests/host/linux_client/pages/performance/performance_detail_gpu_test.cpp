/*
 * Checks how a GPU's details become labelled rows and how one status is picked to stand for a
 * whole device. The row tests start from the same small adapter, set a few figures and read the
 * rows back by label from the primary or secondary list. What they mostly settle is whether a
 * figure that can't be shown gives a dash, a reason, a word such as Multiple, or no row at all.
 */
#include "host/linux_client/pages/performance/performance_detail_gpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/linux_client/pages/performance/performance_detail_rows.h"
#include "tests/host/linux_client/pages/performance/performance_detail_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using core::ObservedValue;
using core::ObservedValueStatus;
using testing::Figure;
using testing::RowLabels;
using testing::RowValue;
using testing::Valid;

// Fixes the type to double, so the tables can give just a status, and a value only where there is
// one.
constexpr auto S = [](ObservedValueStatus status, std::optional<double> value = {}) {
    return Figure<double>(status, value);
};
constexpr ObservedValueStatus kValid = ObservedValueStatus::valid;
constexpr ObservedValueStatus kStale = ObservedValueStatus::stale;
constexpr ObservedValueStatus kDenied = ObservedValueStatus::accessDenied;
constexpr ObservedValueStatus kUnsupported = ObservedValueStatus::unsupported;
constexpr ObservedValueStatus kNotApplicable = ObservedValueStatus::notApplicable;
constexpr ObservedValueStatus kPending = ObservedValueStatus::notYetAvailable;

// Leaves the GPU details at their defaults; a test sets just the figures it is about.
core::DeviceSnapshot Adapter() {
    core::DeviceSnapshot gpu;
    gpu.key = {DeviceKind::gpu, "card0", 0};
    gpu.utilizationPercent = Valid(12.5);
    return gpu;
}

TEST(PerformanceDetailGpuPanel, FanSpeedPrefersRpmThenPercentThenTheReason) {
    // A usable RPM wins over the percentage, as 1200 RPM does over 40.0%. Negative speeds become
    // zero and others are rounded, so -3.4 gives 0 RPM and 1499.5 gives 1500 RPM. NaN is not
    // usable even with a valid status and leaves a dash.
    struct Case {
        ObservedValue<double> rpm;
        ObservedValue<double> percent;
        // Empty when the row must be absent, as when both figures are unsupported; a percentage
        // still pending is enough to keep the row with a dash.
        std::optional<QString> row;
    } const cases[] = {
        {S(kValid, 1200.0), S(kValid, 40.0), QString("1200 RPM")},
        {S(kValid, -3.4), S(kUnsupported), QString("0 RPM")},
        {S(kValid, 1499.5), S(kUnsupported), QString("1500 RPM")},
        {S(kStale, 1200.0), S(kUnsupported), QString("1200 RPM (stale)")},
        {S(kUnsupported), S(kValid, 35.0), QString("35.0%")},
        {S(kDenied), S(kUnsupported), QString("Access denied")},
        {S(kValid, std::nan("")), S(kUnsupported), QString::fromUtf8("—")},
        {S(kNotApplicable), S(kPending), QString::fromUtf8("—")},
        {S(kUnsupported), S(kUnsupported), std::nullopt},
    };
    for (const Case& c : cases) {
        core::DeviceSnapshot gpu = Adapter();
        gpu.gpuDetails.fanSpeedRpm = c.rpm;
        gpu.gpuDetails.fanSpeedPercent = c.percent;
        PerformanceDetailRows rows;
        AppendGpuDetailRows(rows, gpu);
        EXPECT_EQ(RowValue(rows.primary, "Fan speed"), c.row)
            << int(c.rpm.status) << " " << c.rpm.value.value_or(-1);
    }
}

TEST(PerformanceDetailGpuPanel, GraphicsInterfacesJoinOpenGlAndVulkan) {
    core::GpuDetails gpu;
    gpu.openGlVersion = Valid<std::string>("4.6");
    gpu.vulkanVersion = Valid<std::string>("1.3");
    EXPECT_EQ(GraphicsApiText(gpu), QString::fromUtf8("OpenGL 4.6 · Vulkan 1.3"));
    gpu.openGlVersion = Figure<std::string>(kUnsupported);
    EXPECT_EQ(GraphicsApiText(gpu), "Vulkan 1.3");
    gpu.vulkanVersion = Figure<std::string>(kStale, std::string("1.2"));
    gpu.graphicsApi = Valid<std::string>("Vulkan");
    EXPECT_EQ(GraphicsApiText(gpu), "Vulkan") << "the API text wins";
    // Clearing the struct drops both versions, so the denied status of the API field is all that
    // is left to report.
    gpu = {};
    gpu.graphicsApi = Figure<std::string>(kDenied);
    EXPECT_EQ(GraphicsApiText(gpu), "Access denied");
}

TEST(PerformanceDetailGpuPanel, MergedAdaptersShowMultipleAndNoLocation) {
    core::DeviceSnapshot merged = Adapter();
    merged.key.id = "kavo.combined.gpu";
    // For merged adapters, notApplicable on these texts has to read as Multiple and not as a dash.
    for (auto* text : {&merged.gpuDetails.graphicsApi, &merged.gpuDetails.openGlVersion,
                       &merged.gpuDetails.vulkanVersion, &merged.gpuDetails.driverVersion})
        *text = Figure<std::string>(kNotApplicable);
    // Even a valid address must not show up, since one location can't describe several adapters.
    merged.gpuDetails.pciBusAddress = Valid<std::string>("0000:01:00.0");
    PerformanceDetailRows rows;
    AppendGpuDetailRows(rows, merged);
    EXPECT_EQ(RowValue(rows.secondary, "Graphics API"), "Multiple");
    EXPECT_EQ(RowValue(rows.secondary, "Driver version"), "Multiple");
    EXPECT_EQ(RowValue(rows.secondary, "Physical location"), "N/A");
    EXPECT_EQ(RowValue(rows.secondary, "PCI Express"), QString::fromUtf8("—"));
}

TEST(PerformanceDetailGpuPanel, ClockAndPowerRowsOnlyWithTheirFigures) {
    core::DeviceSnapshot bare = Adapter();
    core::DeviceSnapshot full = Adapter();
    full.gpuDetails.currentClockHz = Valid<std::uint64_t>(1'500'000'000ULL);
    full.gpuDetails.maximumClockHz = Valid<std::uint64_t>(2'100'000'000ULL);
    full.gpuDetails.currentMemoryClockHz = Valid<std::uint64_t>(800'000'000ULL);
    full.gpuDetails.maximumMemoryClockHz = Valid<std::uint64_t>(900'000'000ULL);
    full.gpuDetails.powerDrawWatts = Valid(61.25);
    full.gpuDetails.maximumPowerWatts = S(kStale, 220.0);
    full.gpuDetails.temperatureCelsius = Valid(54.4);
    // Infinity counts as no figure despite its valid status. A power row for it would make the
    // difference between the two adapters six rows instead of seven.
    bare.gpuDetails.powerDrawWatts = Valid(std::numeric_limits<double>::infinity());
    PerformanceDetailRows fullRows, bareRows;
    AppendGpuDetailRows(fullRows, full);
    AppendGpuDetailRows(bareRows, bare);
    // Both lists are summed because the extra rows are spread over them: the current clock sits in
    // primary, the power limit in secondary.
    EXPECT_EQ(fullRows.primary.size() + fullRows.secondary.size(),
              bareRows.primary.size() + bareRows.secondary.size() + 7)
        << "six clock and power rows and the temperature";
    EXPECT_EQ(RowLabels(bareRows.primary), (QStringList{"Utilization", "Fan speed"}))
        << "a fan not known yet still reads as pending";
    // 1,500,000,000 Hz divided by 10^9 gives 1.50, and below it 54.4 degrees rounds to 54.
    EXPECT_EQ(RowValue(fullRows.primary, "Current clock"), "1.50 GHz");
    EXPECT_EQ(RowValue(fullRows.primary, "Temperature"), QString::fromUtf8("54 °C"));
    EXPECT_EQ(RowValue(fullRows.secondary, "Power limit"), "220.0 W (stale)");
    EXPECT_EQ(RowValue(bareRows.secondary, "Dedicated GPU memory"), QString::fromUtf8("—"));
}

TEST(DeviceHeadlineStatus, StandsForTheMainFigure) {
    // A disk's usable rates outrank an unusable utilization, and a stale read makes the result
    // stale even beside a valid write. With nothing usable the worst status wins, and a later one
    // replaces an earlier one only when strictly worse: notApplicable, unsupported, notApplicable
    // gives unsupported. Stale figures without values are not usable and come down to
    // transientError.
    struct Case {
        const char* name;
        DeviceKind kind;
        ObservedValue<double> utilization, read, write, activity;
        ObservedValueStatus expected;
    } const cases[] = {
        {"utilization usable", DeviceKind::gpu, S(kStale, 5.0), S(kPending), S(kPending),
         S(kPending), kStale},
        {"valid read rate", DeviceKind::disk, S(kUnsupported), S(kValid, 10.0), S(kPending),
         S(kPending), kValid},
        {"stale read, valid write", DeviceKind::disk, S(kUnsupported), S(kStale, 1.0),
         S(kValid, 2.0), S(kPending), kStale},
        {"zero counts as valid", DeviceKind::disk, S(kUnsupported),
         S(ObservedValueStatus::zero, 0.0), S(kPending), S(kPending), kValid},
        {"denied beats pending", DeviceKind::disk, S(kDenied), S(kPending), S(kPending),
         S(kPending), kDenied},
        {"later only when strictly worse", DeviceKind::disk, S(kNotApplicable), S(kUnsupported),
         S(kNotApplicable), S(kPending), kUnsupported},
        {"stale without values", DeviceKind::disk, S(kStale), S(kStale), S(kStale), S(kPending),
         ObservedValueStatus::transientError},
        {"thermals read their activity", DeviceKind::thermals, S(kValid, 1.0), S(kValid, 1.0),
         S(kValid, 1.0), S(kDenied), kDenied},
    };
    for (const Case& c : cases) {
        core::DeviceSnapshot device;
        // The kind decides which figures count: for thermals a denied activity wins over three
        // valid figures.
        device.key.kind = c.kind;
        device.utilizationPercent = c.utilization;
        device.readBytesPerSecond = c.read;
        device.writeBytesPerSecond = c.write;
        device.activityPercent = c.activity;
        EXPECT_EQ(DeviceHeadlineStatus(device), c.expected) << c.name;
    }
}

TEST(FormatPercentString, OneDecimalWithPercentSign) {
    EXPECT_EQ(FormatPercentString(12.54), "12.5%");
    EXPECT_EQ(FormatPercentString(0.0), "0.0%");
    // Values above 100 are not clamped.
    EXPECT_EQ(FormatPercentString(150.0), "150.0%");
}

}  // namespace
}  // namespace kavo::host::linux_client
