/*
 * Pins down the texts for metric values by numeric unit code, coarse durations, fixed-decimal
 * numbers and temperatures. Most of the cases sit at the edge of a step, where the choice of unit
 * or decimals and the rounding could disagree. Metric values take the temperature unit as an
 * argument, whereas FormatTemperature reads it from an application property that its test sets and
 * clears.
 */
#include "host/linux_client/format/telemetry_value_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>
#include <cmath>
#include <limits>

#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TelemetryValueTexts, MetricValuesByUnitCode) {
    // The number of decimals is chosen before rounding and by magnitude: 9.999 W is under 10 and
    // prints as 10.00 W, while 10.0 prints as 10.0 W. Frequencies keep their sign, but byte sizes
    // and byte rates below zero become 0.
    const struct {
        // Codes 6 and 9 step by 1000, while 7 and 8 step by 1024. Code 10 appends the coarse
        // duration once there is at least a minute to tell. Codes without a rule of their own,
        // such as 99 and -1, print two decimals.
        int unit;
        // 100 °C becomes 100 * 9 / 5 + 32 = 212 °F.
        int temperatureUnit;
        double value;
        const char* text;
    } cases[] = {
        {0, 0, 3.0000004, "3"},
        {0, 0, 3.25, "3.25"},
        {0, 0, -2.9999999, "-3"},
        {1, 0, 42.26, "42.3%"},
        {2, 0, 5.0, "5.000 V"},
        {2, 0, 12.0, "12.00 V"},
        {2, 0, -9.5, "-9.500 V"},
        {3, 1, 100.0, "212.0 °F"},
        {3, 0, 100.0, "100.0 °C"},
        {3, 7, 100.0, "100.0 °C"},  // only 1 means Fahrenheit
        {4, 0, 9.999, "10.00 W"},
        {4, 0, 10.0, "10.0 W"},
        {5, 0, 2.5, "2.500 J"},
        {5, 0, 250.0, "250.0 J"},
        {6, 0, 3.4e9, "3.40 GHz"},
        {6, 0, 8e8, "800.0 MHz"},
        {6, 0, 2500.0, "2.5 kHz"},
        {6, 0, 999.0, "999 Hz"},
        {6, 0, -3.4e9, "-3.40 GHz"},
        {9, 0, 1000.0, "1.0 Kb/s"},
        {9, 0, 999.0, "999 b/s"},
        {14, 0, 4.8e9, "4.80 GT/s"},
        {7, 0, -5.0, "0 B"},
        {7, 0, 0.0, "0 B"},
        {7, 0, 1023.0, "1023 B"},
        {7, 0, 1536.0, "1.5 KB"},
        {7, 0, std::pow(2.0, 50), "1024.0 TB"},
        {8, 0, 1536.0, "1.50 KB/sec"},
        {8, 0, 15.0 * 1024, "15.0 KB/sec"},
        {8, 0, 150.0 * 1024, "150 KB/sec"},
        {8, 0, -1.0, "0 B/sec"},
        {10, 0, 59.0, "59.0 s"},
        {10, 0, 3660.0, "3660.0 s (1 h 1 m)"},
        {10, 0, -120.0, "-120.0 s (-2 m)"},
        {10, 0, 1.5, "1.50 s"},
        {11, 0, 2.5, "2.50 ms"},
        {11, 0, 25.0, "25.0 ms"},
        {12, 0, 41.6, "42"},
        {13, 0, 1200.4, "1200 RPM"},
        {15, 0, 1.0, "1.00"},
        {99, 0, 2.346, "2.35"},
        {-1, 0, 2.0, "2.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMetricValue(c.unit, c.temperatureUnit, c.value), c.text)
            << "unit " << c.unit << " value " << c.value;
    }
    // The check for finite values comes before the clamp of negatives: minus infinity with code 7
    // is "Unavailable", not "0 B".
    for (const double bad : {kNaN, kInf, -kInf}) {
        for (const int unit : {0, 3, 7, 8, 10, 15})
            EXPECT_EQ(FormatMetricValue(unit, 0, bad), "Unavailable") << unit;
    }
}

TEST(TelemetryValueTexts, CoarseDurations) {
    // At most two neighbouring units are shown: 90,061 s is 1 d 1 h 1 m 1 s and stops at the hour.
    // A year counts as 365 days, or 31,536,000 s. A negative duration has one sign in front, and
    // anything under a minute gives empty text.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {59.6, ""},  // judged before rounding
        {-59.0, ""},
        {60.0, "1 m"},
        {3660.0, "1 h 1 m"},
        {86'460.0, "1 d"},  // the hours between are empty, so the minutes never show
        {90'061.0, "1 d 1 h"},
        {31'536'000.0 + 86'400.0, "1 y 1 d"},
        {-7200.0, "-2 h"},
        {kNaN, ""},
        {kInf, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatCoarseDuration(c.seconds), c.text) << c.seconds;
}

TEST(TelemetryValueTexts, FixedNumbersStayWithinTheirBuffer) {
    EXPECT_EQ(FormatFixedNumber(2, "", 1.005), "1.00");  // binary 1.005 lies below the half
    // The sign survives rounding, so a small negative value reads as -0.0.
    EXPECT_EQ(FormatFixedNumber(1, " W", -0.04), "-0.0 W");
    // 1e300 has 301 digits before the point, so the text is cut at 95 characters instead of
    // growing with the value.
    const std::string huge = FormatFixedNumber(2, " Hz", 1e300);
    EXPECT_EQ(huge.size(), 95u);
    EXPECT_EQ(huge.substr(0, 2), "10");
}

TEST(TelemetryValueTexts, TemperatureFollowsTheApplicationUnit) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // An invalid QVariant removes the property, and without it the unit is Celsius.
    qApp->setProperty("kavoTemperatureUnit", QVariant());
    EXPECT_EQ(FormatTemperature(45.0, 1), QString::fromUtf8("45.0 °C"));
    qApp->setProperty("kavoTemperatureUnit", true);
    EXPECT_EQ(FormatTemperature(100.0, 1), QString::fromUtf8("212.0 °F"));
    // The two scales meet at -40, so the number stays and just the unit shows the conversion. The
    // second argument is the number of decimals.
    EXPECT_EQ(FormatTemperature(-40.0, 0), QString::fromUtf8("-40 °F"));
    qApp->setProperty("kavoTemperatureUnit", false);
    EXPECT_EQ(FormatTemperature(21.26, 1), QString::fromUtf8("21.3 °C"));
    // The property belongs to the whole application, so it is removed again before other tests
    // run.
    qApp->setProperty("kavoTemperatureUnit", QVariant());
    // The unit argument alone decides for metric texts, whatever the application says.
    EXPECT_EQ(FormatMetricValue(3, 0, 45.0), "45.0 °C");
}

}  // namespace
}  // namespace kavo::host::linux_client
