/*
 * Checks the words and numbers that LinuxRemoteText produces, mainly through tables of input and
 * expected text, and the one-sentence summary that RemoteProviderHealthText makes of a snapshot.
 * Enum arguments are often cast from plain integers, so that values such as -1 can be tried too.
 * The temperature unit is a property of the application object, shared by the whole process. Tests
 * that format temperatures therefore set it through TemperatureUnitGuard, and the application
 * object must exist before they run.
 */
#include "host/linux_client/remote/linux_remote_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>
#include <cmath>
#include <limits>
#include <string>

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
using core::ProviderHealthStatus;
using core::remote::DetailUnit;
using core::remote::RemoteLabel;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Sets the application's temperature unit for one test and puts the old one back.
class TemperatureUnitGuard {
  public:
    // The old value is read before the new one is set. If the property did not exist, the saved
    // QVariant is invalid, and setting that again removes the property.
    explicit TemperatureUnitGuard(bool fahrenheit) : saved_(qApp->property("kavoTemperatureUnit")) {
        qApp->setProperty("kavoTemperatureUnit", fahrenheit);
    }
    ~TemperatureUnitGuard() { qApp->setProperty("kavoTemperatureUnit", saved_); }

  private:
    QVariant saved_;
};

TEST(RemoteTexts, ValueFormatsPerUnit) {
    struct Case {
        int unit;
        double value;
        const char* text;
    };
    // -3.25 is exact in binary, so the tie rounds to the even digit and gives -3.2. 999999 is
    // still below one million and stays in Hz. Rates keep three digits from KB up: 1536 gives
    // 1.50, 10240 gives 10.0, 102400 gives 100. Sizes and rates turn negative or infinite input
    // into 0, while a negative frequency keeps its sign.
    const Case cases[] = {
        {1, 42, "42.0%"},
        {1, -3.25, "-3.2%"},
        {2, kNaN, "0 Hz"},
        {2, 2.4e9, "2.40 GHz"},
        {2, -3e9, "-3.00 GHz"},
        {2, 8e8, "800 MHz"},
        {2, 999999, "999999 Hz"},
        {2, 50, "50 Hz"},
        {3, 0, "0 B"},
        {3, -1, "0 B"},
        {3, kNaN, "0 B"},
        {3, kInfinity, "0 B"},
        {3, 1023, "1023 B"},
        {3, 1024, "1.0 KB"},
        {3, 1536.0 * 1024 * 1024, "1.5 GB"},
        {3, 2048.0 * 1024 * 1024 * 1024 * 1024, "2048.0 TB"},
        {4, -5, "0 B/sec"},
        {4, kInfinity, "0 B/sec"},
        {4, 1023, "1023 B/sec"},
        {4, 1536, "1.50 KB/sec"},
        {4, 10240, "10.0 KB/sec"},
        {4, 102400, "100 KB/sec"},
        {5, 23.5, "23.5 \u00B0C"},
        {5, 25, "25.0 \u00B0C"},
        {6, 12.34, "12.3 W"},
        {0, 3.14, "3.1"},
        {7, 3.14, "3.1"},
        {8, 2.96, "3.0"},
        {-1, 7, "7.0"},
        {99, -0.04, "-0.0"},
    };
    const LinuxRemoteText texts;
    TemperatureUnitGuard celsius(false);
    for (const Case& c : cases) {
        EXPECT_EQ(texts.FormatValue(static_cast<DetailUnit>(c.unit), c.value), c.text)
            << "unit " << c.unit << " value " << c.value;
    }
}

TEST(RemoteTexts, TemperatureFollowsTheApplicationsUnit) {
    const LinuxRemoteText texts;
    {
        // 25 * 9 / 5 + 32 = 77. The inner block restores the property before the next guard saves
        // it. One texts object gives both results, so the unit is read at each call.
        TemperatureUnitGuard fahrenheit(true);
        EXPECT_EQ(texts.FormatValue(DetailUnit::celsius, 25), "77.0 \u00B0F");
    }
    TemperatureUnitGuard celsius(false);
    EXPECT_EQ(texts.FormatValue(DetailUnit::celsius, 25), "25.0 \u00B0C");
}

TEST(RemoteTexts, WordsWithoutATranslationAreTheEnglishSources) {
    const LinuxRemoteText texts;
    EXPECT_EQ(texts.Label(RemoteLabel::utilizationOver60Seconds), "% Utilization over 60 seconds");
    EXPECT_EQ(texts.Label(RemoteLabel::hotspotTemperature), "Hotspot temperature");
    EXPECT_EQ(texts.Label(RemoteLabel::cpuPackage), "CPU package");
    EXPECT_EQ(texts.Label(static_cast<RemoteLabel>(20)), "");
    EXPECT_EQ(texts.Label(static_cast<RemoteLabel>(-1)), "");

    EXPECT_EQ(texts.LogicalProcessorsText(8), "8 logical processors");
    // The count is clamped to what an int holds: -5 becomes 0, and 2^40 becomes 2147483647 instead
    // of being cut to its low bits.
    EXPECT_EQ(texts.LogicalProcessorsText(-5), "0 logical processors");
    EXPECT_EQ(texts.LogicalProcessorsText(std::int64_t{1} << 40), "2147483647 logical processors");

    EXPECT_EQ(texts.PowerSourceText("AC Power"), "AC Power");
    EXPECT_EQ(texts.PowerSourceText("Battery"), "Battery");
    EXPECT_EQ(texts.PowerSourceText("ac power"), "ac power");
    EXPECT_EQ(texts.PowerSourceText("UPS"), "UPS");
    EXPECT_EQ(texts.ThermalStateText("The system is cool."), "The system is cool.");
    EXPECT_EQ(texts.ThermalLevelText("Nominal"), "Nominal");
    EXPECT_EQ(texts.StaleSuffix(), " (stale)");

    const std::pair<int, const char*> statuses[] = {
        {0, ""},       {1, ""},      {2, "Unavailable"}, {3, "Unavailable"}, {4, "Access denied"},
        {5, "\u2014"}, {6, "Stale"}, {7, "Unavailable"}, {9, "\u2014"},      {-1, "\u2014"},
    };
    for (const auto& [status, text] : statuses) {
        EXPECT_EQ(texts.StatusText(static_cast<ObservedValueStatus>(status)), text) << status;
    }
}

TEST(RemoteTexts, ProviderHealthSentenceTakesTheWorstRecord) {
    struct Case {
        std::vector<ProviderHealthStatus> statuses;
        const char* text;
    };
    // Unavailable outranks degraded, and restarting counts as degraded. A snapshot without records
    // counts as healthy.
    const Case cases[] = {
        {{}, "Native providers healthy"},
        {{ProviderHealthStatus::healthy}, "Native providers healthy"},
        {{ProviderHealthStatus::healthy, ProviderHealthStatus::restarting},
         "A native provider is degraded"},
        {{ProviderHealthStatus::degraded}, "A native provider is degraded"},
        {{ProviderHealthStatus::degraded, ProviderHealthStatus::unavailable},
         "A native provider is unavailable"},
    };
    for (const Case& c : cases) {
        core::SystemSnapshot snapshot;
        for (ProviderHealthStatus status : c.statuses) {
            core::ProviderHealthRecord record;
            record.status = status;
            snapshot.providerHealth.push_back(record);
        }
        EXPECT_EQ(RemoteProviderHealthText(snapshot), c.text) << c.statuses.size();
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
