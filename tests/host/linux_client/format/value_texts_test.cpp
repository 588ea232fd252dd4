/*
 * Covers the shared value texts: byte sizes, rates in bytes or bits, frequencies, uptimes, status
 * words, device-dependent graph labels, and the readings that join a status to a value. Many
 * tables sit just below a unit step to fix the rule that the unit and its decimals are chosen
 * before rounding. Whether throughput is in bits comes from an application property, which
 * BitsUnit sets for the length of a scope. SnapshotBuilder supplies devices, which the tests then
 * address by the order in which they were added.
 */
#include "host/linux_client/format/value_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>
#include <cmath>
#include <limits>

#include "host/linux_client/format/reading_texts.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// T is deduced when an optional is passed, as in the percent table, and must be named for a
// literal or an empty value.
template <typename T>
core::ObservedValue<T> Figure(ObservedValueStatus status, std::optional<T> value) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    return figure;
}

// Sets the network unit for one test and restores bytes afterwards.
class BitsUnit {
  public:
    explicit BitsUnit(bool bits) { qApp->setProperty("kavoNetworkThroughputBits", bits); }
    // This sets bytes rather than the earlier value, so two of these must not overlap: the inner
    // one would switch the unit back while the outer one is still in use.
    ~BitsUnit() { qApp->setProperty("kavoNetworkThroughputBits", false); }
};

TEST(ValueTexts, ByteSizes) {
    // TB is the largest unit, so 2^50 bytes read as 1024.0 TB. The largest 64-bit value is one
    // byte short of 2^64, and 2^64 / 2^40 = 16,777,216.
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},       {1023, "1023 B"},          {1024, "1.0 KB"},
        {1536, "1.5 KB"}, {1ULL << 50, "1024.0 TB"}, {~std::uint64_t{0}, "16777216.0 TB"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatByteSize(c.bytes), c.text) << c.bytes;
}

TEST(ValueTexts, ByteRatesAndBitRates) {
    // Decimals shrink as the number grows: two below 10, one below 100, then none. In bits, 125 *
    // 8 = 1000 reaches Kbps, while 124.9 * 8 = 999.2 does not. Negative, non-finite and
    // overflowing rates all read as zero.
    const struct {
        double rate;
        bool bits;
        const char* text;
    } cases[] = {
        {-5, false, "0 B/sec"},          {kNaN, false, "0 B/sec"},
        {kInf, false, "0 B/sec"},        {0.4, false, "0 B/sec"},
        {1023.6, false, "1024 B/sec"},   {1024, false, "1.00 KB/sec"},
        {10240, false, "10.0 KB/sec"},   {102400, false, "100 KB/sec"},
        {1048575, false, "1024 KB/sec"}, {5.0 * std::pow(1024.0, 5), false, "5120 TB/sec"},
        {125, true, "1.00 Kbps"},        {124.9, true, "999 bps"},
        {125, false, "125 B/sec"},       {-1, true, "0 bps"},
        {1e308, true, "0 bps"},  // the product overflows
    };
    for (const auto& c : cases) {
        BitsUnit unit(c.bits);
        EXPECT_EQ(FormatThroughput(c.rate), c.text) << c.rate << (c.bits ? " bits" : " bytes");
        // FormatByteRate has no bits form, so it can be compared just where the setting is bytes.
        if (!c.bits) {
            EXPECT_EQ(FormatByteRate(c.rate), c.text) << c.rate;
        }
    }
    // The loop's own unit is gone by now, so this one holds to the end of the test.
    BitsUnit bits(true);
    auto builder = test::SnapshotBuilder().Disk("sda", 0, 0).NetworkInterface("eth0", 0, 0);
    // A disk stays in bytes although the setting asks for bits; the network interface on the next
    // line follows the setting.
    EXPECT_EQ(FormatDeviceThroughput(builder.Get().devices[0], 125), "125 B/sec");
    EXPECT_EQ(FormatDeviceThroughput(builder.Get().devices[1], 125), "1.00 Kbps");
}

TEST(ValueTexts, StepEdgesAndLargestUnits) {
    // 999.7 bits are below the step of 1000 and round to "1000 bps" without changing unit.
    // Likewise 9.996 Kbps is below 10, keeps two decimals and prints as 10.00. Tbps is the last
    // unit: 2e16 * 8 / 1e12 = 160,000.
    const struct {
        double rate;
        bool bits;
        const char* text;
    } rates[] = {
        {124, true, "992 bps"},          {1250, true, "10.0 Kbps"},
        {12'500'000, true, "100 Mbps"},  {2e16, true, "160000 Tbps"},
        {999.7 / 8, true, "1000 bps"},   {9996.0 / 8, true, "10.00 Kbps"},
        {0, true, "0 bps"},              {kNaN, true, "0 bps"},
        {kInf, true, "0 bps"},           {1023, false, "1023 B/sec"},
    };
    for (const auto& c : rates) {
        BitsUnit unit(c.bits);
        EXPECT_EQ(FormatThroughput(c.rate), c.text) << c.rate;
    }
    EXPECT_EQ(FormatByteSize(1), "1 B");
    EXPECT_EQ(FormatByteSize(512), "512 B");
    // One byte short of a megabyte is still counted in KB, and 1023.999 rounds up to 1024.0.
    EXPECT_EQ(FormatByteSize(1'048'575), "1024.0 KB");
    EXPECT_EQ(FormatByteSize(1ULL << 52), "4096.0 TB");
}

TEST(ValueTexts, SpokenTextOfBlankOrPlaceholderIsUnavailable) {
    // Spaces are ignored when judging whether a text is blank or a lone dash, but a text that
    // passes comes back untouched, spaces included. A plain hyphen or two dashes are not the
    // placeholder.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", "Unavailable"},
        {"   ", "Unavailable"},
        {"\u2014", "Unavailable"},
        {" \u2014\t", "Unavailable"},
        {" 42 % ", " 42 % "},
        {"\u2014 \u2014", "\u2014 \u2014"},
        {"-", "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueTextOrUnavailable(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
    }
}

TEST(ValueTexts, FrequenciesUptimesAndKinds) {
    EXPECT_EQ(FormatFrequency(0), "0 Hz");
    // There is no kHz step here, so everything under a million is written out in Hz.
    EXPECT_EQ(FormatFrequency(999'999), "999999 Hz");
    EXPECT_EQ(FormatFrequency(1'000'000), "1 MHz");
    // Just under the GHz step the value stays in MHz, and its rounding to whole numbers makes it
    // 1000.
    EXPECT_EQ(FormatFrequency(999'999'999), "1000 MHz");
    EXPECT_EQ(FormatFrequency(1'000'000'000), "1.00 GHz");
    EXPECT_EQ(FormatFrequency(3'600'000'000), "3.60 GHz");
    EXPECT_EQ(FormatUptime(0), "0:00:00:00");
    EXPECT_EQ(FormatUptime(90'061ULL * 1'000'000'000ULL), "1:01:01:01");
    // Uptime cuts off fractions of a second: 7.999999999 s shows as 07, never as a second that has
    // not passed yet.
    EXPECT_EQ(FormatUptime(12ULL * 86400 * 1'000'000'000ULL + 7'999'999'999ULL), "12:00:00:07");
    EXPECT_EQ(DeviceKindLabel(core::DeviceKind::other), "Other");
    // A kind outside the enum gets the same label as "other" instead of failing.
    EXPECT_EQ(DeviceKindLabel(core::DeviceKind(42)), "Other");
    EXPECT_EQ(DeviceKindLabel(core::DeviceKind::network), "Network interface");
}

// Word tables fall back differently: a word of their own, a translated "Unknown", or nothing,
// and a null entry counts as missing.
TEST(ValueTexts, TranslatedWordFallsBackOutsideTheTable) {
    static constexpr const char* kWords[] = {nullptr, "Loaded", "Built-in"};
    // The index is signed, so -1 has to be refused as well as 3 and 99. With no fallback given, a
    // miss returns empty text.
    const struct {
        std::int64_t index;
        const char* fallback;
        const char* text;
    } cases[] = {
        {1, nullptr, "Loaded"},     {2, "Unknown", "Built-in"}, {3, "Unknown", "Unknown"},
        {-1, "Unknown", "Unknown"}, {0, "Unknown", "Unknown"},  {0, nullptr, ""},
        {99, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslatedWord("QMainWindow", kWords, c.index, c.fallback), c.text) << c.index;
}

TEST(ValueTexts, StatusWordsAndReadings) {
    // A stale figure without a value says "Stale", whereas a valid one without a value, or with
    // NaN, shows the dash. Percentages over 100 are not cut down.
    const struct {
        ObservedValueStatus status;
        std::optional<double> value;
        const char* text;
    } percents[] = {
        {ObservedValueStatus::valid, 150.0, "150.0%"},
        {ObservedValueStatus::zero, 0.0, "0.0%"},
        {ObservedValueStatus::stale, 12.5, "12.5% (stale)"},
        {ObservedValueStatus::stale, std::nullopt, "Stale"},
        {ObservedValueStatus::valid, kNaN, "\u2014"},
        {ObservedValueStatus::valid, std::nullopt, "\u2014"},
        {ObservedValueStatus::accessDenied, std::nullopt, "Access denied"},
        {ObservedValueStatus::notYetAvailable, std::nullopt, "\u2014"},
        {ObservedValueStatus::unsupported, std::nullopt, "Unavailable"},
        {ObservedValueStatus::transientError, std::nullopt, "Unavailable"},
        {ObservedValueStatus(99), std::nullopt, "\u2014"},
    };
    for (const auto& c : percents) {
        EXPECT_EQ(FormatPercentReading(Figure(c.status, c.value)), QString::fromUtf8(c.text))
            << int(c.status);
    }
    // A valid figure speaks through its value, so its status has no word.
    EXPECT_EQ(ObservedValueStatusText(ObservedValueStatus::valid), "");
    EXPECT_EQ(FormatTextReading(Figure<std::string>(ObservedValueStatus::stale, "ext4")),
              "ext4 (stale)");
    EXPECT_EQ(FormatByteSizeReading(Figure<std::uint64_t>(ObservedValueStatus::valid, 1536)),
              "1.5 KB");
}

TEST(ValueTexts, CombinedDevicesAndCpuScale) {
    auto builder = test::SnapshotBuilder()
                       .Gpu("kavo.combined.gpu", 50)
                       .Gpu("kavo.combined", 50)
                       .Gpu("card0", 50);
    auto& combined = builder.Mutable().devices[0];
    // The driver version is marked as not applicable and is expected to read "Multiple";
    // graphicsApi, left as the builder made it, yields no text.
    combined.gpuDetails.driverVersion.status = ObservedValueStatus::notApplicable;
    // The function takes the address of a field inside the same device, so device and field must
    // come from one object.
    EXPECT_EQ(CombinedDeviceValueText(combined, &combined.gpuDetails.pciBusAddress), "N/A");
    EXPECT_EQ(CombinedDeviceValueText(combined, &combined.gpuDetails.driverVersion), "Multiple");
    EXPECT_EQ(CombinedDeviceValueText(combined, &combined.gpuDetails.graphicsApi), "");
    // An id of "kavo.combined" with nothing after it is not treated as a combined device, even
    // though it begins like one.
    const auto& shortId = builder.Get().devices[1];
    EXPECT_EQ(CombinedDeviceValueText(shortId, &shortId.gpuDetails.pciBusAddress), "");
    // An ordinary device returns empty text.
    const auto& single = builder.Get().devices[2];
    EXPECT_EQ(CombinedDeviceValueText(single, &single.gpuDetails.pciBusAddress), "");
}

TEST(ValueTexts, GraphFormatterFollowsTheDevice) {
    // With bits switched on, the last two checks show that the graph label turns to bits for the
    // network interface and stays in bytes for the disk.
    BitsUnit bits(true);
    auto builder = test::SnapshotBuilder()
                       .Device(core::DeviceKind::energy, "energy", "Energy")
                       .Utilization(40)
                       .Device(core::DeviceKind::thermals, "thermals", "Thermals")
                       .Gpu("card0", 40)
                       .NetworkInterface("eth0", 0, 0)
                       .Disk("sda", 0, 0);
    const auto& devices = builder.Get().devices;
    EXPECT_EQ(PerformanceGraphValueFormatter(devices[0])(12.34), "12.3 W");
    // Temperatures on the graph are whole degrees, so 41.6 rounds to 42.
    EXPECT_EQ(PerformanceGraphValueFormatter(devices[1])(41.6), "42 °C");
    EXPECT_EQ(PerformanceGraphValueFormatter(devices[2])(40), "40.0%");
    EXPECT_EQ(PerformanceGraphValueFormatter(devices[3])(125), "1.00 Kbps");
    EXPECT_EQ(PerformanceGraphValueFormatter(devices[4])(125), "125 B/sec");
}

TEST(ReadingTexts, DurationsAndPercents) {
    const auto duration = [](std::uint64_t ns,
                             ObservedValueStatus status = ObservedValueStatus::valid) {
        return FormatDurationReading(Figure<std::uint64_t>(status, ns));
    };
    EXPECT_EQ(duration(0), "0:00.00");
    EXPECT_EQ(duration(61'500'000'000ULL), "1:01.50");
    // Hundredths are cut off, not rounded. Rounding 59:59.999 would show 60 minutes in the form
    // meant for less than an hour.
    EXPECT_EQ(duration(3'599'999'000'000ULL), "59:59.99");
    // From one hour on the form changes to hours, minutes and seconds, without hundredths.
    EXPECT_EQ(duration((3 * 3600 + 5 * 60 + 7) * 1'000'000'000ULL), "3:05:07");
    EXPECT_EQ(duration(90'000'000'000ULL, ObservedValueStatus::stale), "1:30.00 (stale)");
    // Without a value the status word stands alone; a valid status has no word, so the next check
    // expects the dash.
    EXPECT_EQ(FormatDurationReading(Figure<std::uint64_t>(ObservedValueStatus::accessDenied, {})),
              "Access denied");
    EXPECT_EQ(FormatDurationReading(Figure<std::uint64_t>(ObservedValueStatus::valid, {})),
              "\u2014");

    // One decimal is kept while the rounded number stays below 10: 9.94 gives 9.9%, but 9.95 would
    // round to 10.0 and so prints as 10%. Halves go up, as 42.5 to 43%. NaN and negatives read as
    // 0.0%, and nothing is capped at 100.
    const struct {
        double percent;
        const char* text;
    } scores[] = {{0.04, "0.0%"}, {0.05, "0.1%"}, {9.94, "9.9%"}, {9.95, "10%"}, {7.34, "7.3%"},
                  {42.5, "43%"},  {800, "800%"},  {kNaN, "0.0%"}, {-3, "0.0%"}};
    for (const auto& c : scores) EXPECT_EQ(FormatScorePercent(c.percent), c.text) << c.percent;
    EXPECT_EQ(FormatWholePercent(0), "0%");
    EXPECT_EQ(FormatWholePercent(37.4), "37%");
    EXPECT_EQ(FormatOneDecimalPercent(40), "40.0%");
    EXPECT_EQ(FormatByteRateReading(Figure<double>(ObservedValueStatus::valid, -3)), "0 B/sec");
    EXPECT_EQ(FormatByteRateReading(Figure<double>(ObservedValueStatus::stale, 1536)),
              "1.50 KB/sec (stale)");
    BitsUnit bits(true);
    EXPECT_EQ(FormatThroughputReading(Figure<double>(ObservedValueStatus::valid, 125)),
              "1.00 Kbps");
}

}  // namespace
}  // namespace kavo::host::linux_client
