/*
 * Checks the figures and texts behind the summary tiles without a window. Figure and Pressure
 * build snapshots by hand; the system pressure tests turn load and memory stalls into severities,
 * a primary driver and an overall figure, and the tile tests turn values into text and a fill
 * level. Status and source travel with each value, so the tests check them along with the numbers,
 * and one follows a stale load all the way to its tile text. The temperature unit is a property of
 * the application, which outlives a single test.
 */
#include "host/linux_client/pages/summary/summary_tiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>
#include <cmath>
#include <limits>

namespace kavo::host::linux_client {
namespace {

using core::ObservedValue;
using Status = core::ObservedValueStatus;

// Status and value are set independently, so a test can build contradictory figures, such as a
// valid status with no value or with NaN.
ObservedValue<double> Figure(Status status, std::optional<double> value = {},
                             std::string source = "test.source") {
    ObservedValue<double> figure;
    figure.status = status;
    figure.value = value;
    figure.provenance.sourceId = std::move(source);
    figure.provenance.generation = 7;
    return figure;
}

// Leaves the kernel stall figure at its default, so the generic one passed here decides unless a
// test sets the other afterwards.
core::SystemSnapshot Pressure(ObservedValue<double> load, std::uint32_t processors,
                              ObservedValue<double> stalls) {
    core::SystemSnapshot snapshot;
    snapshot.system.linuxLoadAverageOne = std::move(load);
    snapshot.system.logicalProcessorCount = processors;
    snapshot.system.memoryPressurePercent = std::move(stalls);
    return snapshot;
}

TEST(SystemPressureSummaryTest, LoadDemandAndStallSeverities) {
    struct Case {
        double load;
        std::uint32_t processors;
        double stalls;
        double demand;
        double demandSeverity;
        double stallSeverity;
        int driver;
    };
    // Demand is load per processor in percent: 6.0 over 4 is 150. Severity is linear within bands:
    // 75 lies in the one from 0 to 100, giving 75 / 100 * 39 = 29.25, while exactly 100 starts the
    // next band at 40. Stalls use other limits, with 10 at 40 and 25 at 65. Driver 0 is load
    // demand and 1 is memory stalls.
    const Case cases[] = {
        {3.0, 4, 0.0, 75.0, 29.25, 0.0, 0},      // LOW
        {6.0, 4, 0.0, 150.0, 65.0, 0.0, 0},      // exactly HIGH
        {1.0, 0, 100.0, 100.0, 40.0, 100.0, 1},  // no processor count divides by 1; capped
        {1.0, 1, 10.0, 100.0, 40.0, 40.0, 0},    // a tie keeps load demand
        {8.0, 4, 25.0, 200.0, 85.0, 65.0, 0},
    };
    for (const Case& c : cases) {
        // A measured 0 carries the status zero and still counts as a value, so its severity must
        // be 0.0 and not missing.
        const SystemPressureSummary summary = BuildSystemPressureSummary(
            Pressure(Figure(Status::valid, c.load), c.processors,
                     Figure(c.stalls == 0 ? Status::zero : Status::valid, c.stalls)));
        ASSERT_TRUE(summary.loadDemand.reading.value) << c.load;
        EXPECT_DOUBLE_EQ(*summary.loadDemand.reading.value, c.demand) << c.load;
        ASSERT_TRUE(summary.loadDemand.severity.value);
        EXPECT_DOUBLE_EQ(*summary.loadDemand.severity.value, c.demandSeverity) << c.load;
        ASSERT_TRUE(summary.memoryStalls.severity.value);
        EXPECT_DOUBLE_EQ(*summary.memoryStalls.severity.value, c.stallSeverity) << c.stalls;
        EXPECT_EQ(summary.primaryDriver, c.driver) << c.load << " " << c.stalls;
        ASSERT_TRUE(summary.overall.value);
        // The overall figure is the larger severity, not a sum or a mean: 85 and 65 give 85.
        EXPECT_DOUBLE_EQ(*summary.overall.value, std::max(c.demandSeverity, c.stallSeverity));
        EXPECT_EQ(summary.loadDemand.reading.provenance.sourceId, "test.source");
    }
}

TEST(SystemPressureSummaryTest, MissingFiguresNameTheWorstStatus) {
    struct Case {
        ObservedValue<double> load;
        ObservedValue<double> stalls;
        Status overall;
        Status demandStatus;
    };
    // NaN fails every ordered comparison, so a check for negative values alone would let it
    // through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The overall status is the worse of the two whichever side it comes from: in the last row it
    // is the stalls' notYetAvailable, though the load has notApplicable.
    const Case cases[] = {
        {Figure(Status::accessDenied), Figure(Status::unsupported), Status::accessDenied,
         Status::accessDenied},
        // A value-carrying status without a usable value is a transient error.
        {Figure(Status::valid, nan), Figure(Status::notApplicable), Status::transientError,
         Status::transientError},
        {Figure(Status::valid, -1.0), Figure(Status::valid), Status::transientError,
         Status::transientError},
        {Figure(Status::notApplicable), Figure(Status::notYetAvailable), Status::notYetAvailable,
         Status::notApplicable},
    };
    for (const Case& c : cases) {
        const SystemPressureSummary summary =
            BuildSystemPressureSummary(Pressure(c.load, 4, c.stalls));
        EXPECT_FALSE(summary.overall.value);
        EXPECT_FALSE(summary.primaryDriver);
        EXPECT_EQ(summary.overall.status, c.overall);
        // Without a value no figure stands behind the composite, so it must not name a source.
        EXPECT_TRUE(summary.overall.provenance.sourceId.empty());
        // The load reading keeps its own status, even where the overall one comes from the stalls.
        EXPECT_EQ(summary.loadDemand.reading.status, c.demandStatus);
        EXPECT_FALSE(summary.loadDemand.reading.value);
        EXPECT_FALSE(summary.loadDemand.severity.value);
    }
}

TEST(SystemPressureSummaryTest, StaleLoadStaysStaleThroughToTheTileText) {
    // A load of 3.0 over 4 processors is 75 %, which gives a severity of 29.25. The stalls have no
    // value, so the load alone decides the result.
    const SystemPressureSummary summary = BuildSystemPressureSummary(
        Pressure(Figure(Status::stale, 3.0), 4, Figure(Status::unsupported)));
    EXPECT_EQ(summary.loadDemand.reading.status, Status::stale);
    EXPECT_EQ(summary.loadDemand.severity.status, Status::stale);
    EXPECT_EQ(summary.overall.status, Status::stale);
    // A stale value still counts as a value and can be the driver.
    EXPECT_EQ(summary.primaryDriver, 0);

    core::DeviceSnapshot tile;
    // The kind is the general `other`, so the device id is what marks this as the pressure tile.
    tile.key = {core::DeviceKind::other, kSystemPressureDeviceId, 0};
    tile.utilizationPercent = summary.overall;
    const TileReading reading = WholeMachineTileReading(tile, 0.0);
    EXPECT_TRUE(reading.text.endsWith(QStringLiteral(" (stale)"))) << reading.text.toStdString();
    // 29.25 is shown as a whole number because it is above ten, with the staleness added behind
    // it.
    EXPECT_EQ(reading.text, QStringLiteral("29% (stale)"));
}

TEST(SystemPressureSummaryTest, StallsFallBackToTheKernelStallFigure) {
    struct Case {
        ObservedValue<double> generic;
        ObservedValue<double> psi;
        Status status;
        std::optional<double> stalls;
        std::string source;
    };
    // What decides is whether the generic figure has a value, not how large it is: 12 wins over a
    // stall figure of 30.
    const Case cases[] = {
        // The Linux collector never fills the generic figure: the stall figure drives.
        {Figure(Status::unsupported), Figure(Status::valid, 30.0, "psi"), Status::valid, 30.0,
         "psi"},
        {Figure(Status::unsupported), Figure(Status::stale, 30.0, "psi"), Status::stale, 30.0,
         "psi"},
        // A generic figure with a value keeps precedence.
        {Figure(Status::valid, 12.0), Figure(Status::valid, 30.0, "psi"), Status::valid, 12.0,
         "test.source"},
        // Neither has a value: the generic figure's status stays what the tile reports.
        {Figure(Status::unsupported), Figure(Status::accessDenied, {}, "psi"), Status::unsupported,
         std::nullopt, "test.source"},
    };
    for (const Case& c : cases) {
        // A load of 1.0 over 4 processors is a demand of 25 %, low enough for the stalls to drive
        // wherever they have a value.
        core::SystemSnapshot snapshot = Pressure(Figure(Status::valid, 1.0), 4, c.generic);
        snapshot.system.linuxMemoryPsiSomeAvg10Percent = c.psi;
        const SystemPressureSummary summary = BuildSystemPressureSummary(snapshot);
        const ObservedValue<double>& stalls = summary.memoryStalls.reading;
        EXPECT_EQ(stalls.status, c.status) << c.source;
        EXPECT_EQ(stalls.value, c.stalls) << c.source;
        EXPECT_EQ(stalls.provenance.sourceId, c.source);
        // With no stall value the load is the one remaining driver, and there is no severity to
        // compare.
        if (!c.stalls) {
            EXPECT_EQ(summary.primaryDriver, 0);
            continue;
        }
        // 30 % stalls sit between HIGH and CRITICAL and outweigh a load demand of 25 %.
        const double severity =
            *c.stalls == 30.0 ? 65.0 + 5.0 / 25.0 * 19.0 : 40.0 + 2.0 / 15.0 * 24.0;
        ASSERT_TRUE(summary.memoryStalls.severity.value);
        // The expected severities come to 68.8 for 30 % stalls and 43.2 for 12 %.
        EXPECT_DOUBLE_EQ(*summary.memoryStalls.severity.value, severity);
        // The status comes along from whichever figure was chosen, so a stale stall figure gives a
        // stale severity.
        EXPECT_EQ(summary.memoryStalls.severity.status, c.status);
        EXPECT_EQ(summary.primaryDriver, 1);
        ASSERT_TRUE(summary.overall.value);
        EXPECT_DOUBLE_EQ(*summary.overall.value, severity);
    }
}

TEST(TileValueTextTest, PercentPowerAndTemperatureTexts) {
    struct Case {
        std::optional<double> value;
        Status status;
        bool power;
        bool percent;
        bool fahrenheit;
        const char* text;
    };
    // Percentages below ten show one decimal, and the choice is made on the rounded value: 9.96
    // would read 10.0 and so becomes 10%, while 9.94 stays 9.9%. With neither flag set the value
    // is a temperature in Celsius; 45.6 * 1.8 + 32 is 114.08, shown as 114 °F. A stale value keeps
    // its number and gains a suffix, but without a value the status itself is the text, and an
    // unknown status gives a dash.
    const Case cases[] = {
        {9.96, Status::valid, false, true, false, "10%"},
        {9.94, Status::valid, false, true, false, "9.9%"},
        {0.0, Status::zero, false, true, false, "0.0%"},
        {42.4, Status::valid, false, true, false, "42%"},
        {12.34, Status::valid, true, false, false, "12.3 W"},
        {45.6, Status::valid, false, false, false, "46 °C"},
        {45.6, Status::valid, false, false, true, "114 °F"},
        {45.6, Status::stale, false, false, false, "46 °C (stale)"},
        {{}, Status::accessDenied, false, false, false, "Access denied"},
        {{}, Status::unsupported, true, false, false, "Unavailable"},
        {{}, Status::notYetAvailable, false, true, false, "—"},
        {{}, Status::stale, false, true, false, "Stale"},
        {{}, Status::valid, false, true, false, ""},
        {{}, Status(99), false, true, false, "—"},
    };
    for (const Case& c : cases) {
        // The formatter takes the unit from the application, not from an argument, so it must be
        // set before each call.
        qApp->setProperty("kavoTemperatureUnit", c.fahrenheit);
        EXPECT_EQ(FormatTileValueText(c.value, c.status, c.power, c.percent),
                  QString::fromUtf8(c.text))
            << c.text;
    }
    // Put back outside the loop, so the other tests in this process get Celsius whichever row
    // comes last.
    qApp->setProperty("kavoTemperatureUnit", false);
}

TEST(WholeMachineTileTest, FillFollowsTheTileKind) {
    struct Case {
        core::DeviceKind kind;
        const char* id;
        double value;
        double fullScale;
        std::optional<double> fill;
    };
    // Fill is a share of full scale held to 0 to 100: 50 of 200 is 25, 500 of 200 would be 250 and
    // stops at 100, and -5 degrees stops at 0. Pressure is already a percentage, so its full scale
    // of 0 does not matter.
    const Case cases[] = {
        {core::DeviceKind::other, kSystemPressureDeviceId, 40.0, 0.0, 40.0},
        {core::DeviceKind::energy, "energy", 50.0, 200.0, 25.0},
        {core::DeviceKind::energy, "energy", 50.0, 0.0, std::nullopt},  // no scale, no fill
        {core::DeviceKind::energy, "energy", 500.0, 200.0, 100.0},
        {core::DeviceKind::thermals, "thermals", 55.0, 0.0, 50.0},  // of 110 °C
        {core::DeviceKind::thermals, "thermals", -5.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        core::DeviceSnapshot device;
        device.key = {c.kind, c.id, 0};
        // Pressure and energy read utilisation, the others their activity.
        const bool utilization = c.kind != core::DeviceKind::thermals;
        (utilization ? device.utilizationPercent : device.activityPercent) =
            Figure(Status::valid, c.value);
        const TileReading tile = WholeMachineTileReading(device, c.fullScale);
        // Only the fill is limited; the value keeps what was measured, such as 500 or -5.
        EXPECT_EQ(tile.value, c.value) << c.id;
        EXPECT_FALSE(tile.text.isEmpty()) << c.id;
        // Stops the test on a mismatch, as the next line reads the tile's fill whenever one is
        // expected.
        ASSERT_EQ(tile.fill.has_value(), c.fill.has_value()) << c.id << " " << c.fullScale;
        if (c.fill) EXPECT_DOUBLE_EQ(*tile.fill, *c.fill) << c.id;
    }

    // Without a value there is nothing to fill, but the tile still says why through the status
    // text.
    core::DeviceSnapshot denied;
    denied.key = {core::DeviceKind::thermals, "thermals", 0};
    denied.activityPercent = Figure(Status::accessDenied);
    const TileReading tile = WholeMachineTileReading(denied, 0.0);
    EXPECT_FALSE(tile.value);
    EXPECT_FALSE(tile.fill);
    EXPECT_EQ(tile.text, QStringLiteral("Access denied"));
}

}  // namespace
}  // namespace kavo::host::linux_client
