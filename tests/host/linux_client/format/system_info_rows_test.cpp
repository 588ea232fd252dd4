/*
 * Checks which figures turn into system information rows and what text they carry, along with the
 * scaling, duration, frequency and status formatters behind them. Figure() builds a reading from a
 * status and an optional value, and OnlyRow() runs one append function on an empty list and
 * returns its text or null, so a single table can cover both shown and hidden rows. The throughput
 * test switches an application-wide property and has to clear it again, since other tests in the
 * process see the same property.
 */
#include "host/linux_client/format/system_info_rows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>
#include <cmath>
#include <limits>
#include <optional>

#include "host/linux_client/format/value_texts.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValue;
using core::ObservedValueStatus;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QString kDash = QString(QChar(0x2014));

// Status and value are set independently, so a test can build pairs that disagree, such as
// accessDenied with 3.0. T must be named by the caller when the value is a literal or nullopt, as
// it cannot be deduced from those.
template <typename T>
ObservedValue<T> Figure(ObservedValueStatus status, std::optional<T> value) {
    ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    return figure;
}

// The value of the only row appended, or null when none was.
template <typename Append>
std::optional<QString> OnlyRow(Append append) {
    SystemInfoRows rows;
    append(rows);
    // Null means that no row was made, which differs from a row whose text is empty.
    if (rows.empty()) return std::nullopt;
    // These are EXPECT checks because GoogleTest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one.
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].children.empty());
    return rows[0].value;
}

TEST(SystemInfoRows, OnlyShownFiguresMakeRows) {
    // A null percent means no row. The status decides before the value does: accessDenied hides
    // even a present 3.0, while a valid status still needs a value that is a number.
    const struct {
        ObservedValueStatus status;
        std::optional<double> value;
        std::optional<QString> percent;
    } cases[] = {
        {ObservedValueStatus::valid, 12.5, QStringLiteral("12.5%")},
        {ObservedValueStatus::zero, 0.0, QStringLiteral("0.0%")},
        {ObservedValueStatus::stale, 42.0, QStringLiteral("42.0% (stale)")},
        {ObservedValueStatus::valid, std::nullopt, std::nullopt},
        {ObservedValueStatus::valid, kNaN, std::nullopt},
        {ObservedValueStatus::unsupported, std::nullopt, std::nullopt},
        {ObservedValueStatus::accessDenied, 3.0, std::nullopt},
        {ObservedValueStatus::notYetAvailable, std::nullopt, std::nullopt},
        {ObservedValueStatus::transientError, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto figure = Figure<double>(c.status, c.value);
        EXPECT_EQ(OnlyRow([&](auto& rows) { AppendPercentRow(rows, "Load", figure); }), c.percent)
            << int(c.status);
    }
    // Empty text counts as nothing to show even when its status is valid.
    const auto empty = Figure<std::string>(ObservedValueStatus::valid, "");
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendTextRow(rows, "Model", empty); }), std::nullopt);
    // A plain count has no status, and zero is a real count that gets its row.
    EXPECT_EQ(OnlyRow([](auto& rows) { AppendPlainCountRow(rows, "Processes", 0); }),
              QStringLiteral("0"));
    // The zero status goes with false here and must still produce "No" rather than hide the row.
    const auto flag = Figure<bool>(ObservedValueStatus::zero, false);
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendYesNoRow(rows, "Virtual", flag); }),
              QStringLiteral("No"));
    const auto watts = Figure<double>(ObservedValueStatus::valid, 12.344);
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendWattsRow(rows, "Power", watts); }),
              QStringLiteral("12.34 W"));
    // Megahertz are shown without decimals, so 2.4 MHz reads as 2 MHz.
    const auto hertz = Figure<std::uint64_t>(ObservedValueStatus::valid, 2'400'000);
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendFrequencyRow(rows, "Clock", hertz); }),
              QStringLiteral("2 MHz"));
    // 1,048,576 is 1024 * 1024, exactly one step into MB; the stale mark follows the unit.
    const auto bytes = Figure<std::uint64_t>(ObservedValueStatus::stale, 1'048'576);
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendBytesRow(rows, "Size", bytes); }),
              QStringLiteral("1.0 MB (stale)"));
}

TEST(SystemInfoRows, ActivityRowsShowGapsOnlyWhenAsked) {
    // With showGaps set, a figure that may still arrive keeps its place with a dash or a word.
    // Denied and unsupported figures get no row even then.
    const struct {
        ObservedValueStatus status;
        bool showGaps;
        std::optional<QString> text;
    } cases[] = {
        {ObservedValueStatus::notYetAvailable, true, kDash},
        {ObservedValueStatus::transientError, true, QStringLiteral("Unavailable")},
        {ObservedValueStatus::accessDenied, true, std::nullopt},
        {ObservedValueStatus::unsupported, true, std::nullopt},
        {ObservedValueStatus::notYetAvailable, false, std::nullopt},
    };
    // Totals and rates go through different functions, so both are held to the same table.
    for (const auto& c : cases) {
        const auto total = Figure<std::uint64_t>(c.status, std::nullopt);
        const auto rate = Figure<double>(c.status, std::nullopt);
        EXPECT_EQ(
            OnlyRow([&](auto& rows) { AppendActivityBytesRow(rows, "Read", total, c.showGaps); }),
            c.text)
            << int(c.status);
        EXPECT_EQ(OnlyRow([&](auto& rows) {
                      AppendActivityRateRow(rows, "Read rate", rate, c.showGaps);
                  }),
                  c.text)
            << int(c.status);
    }
    // A stale rate that still has a value shows that value instead of a gap text: 1536 / 1024 =
    // 1.50 KB/sec.
    const auto rate = Figure<double>(ObservedValueStatus::stale, 1536.0);
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendActivityRateRow(rows, "Rate", rate, true); }),
              QStringLiteral("1.50 KB/sec (stale)"));
}

TEST(SystemInfoRows, ThroughputFollowsTheNetworkUnit) {
    // In bits, 1000 * 8 = 8000 steps by 1000 to 8.00 Kbps. In bytes the step is 1024, so the same
    // rate stays at 1000 B/sec.
    const auto rate = Figure<double>(ObservedValueStatus::valid, 1000.0);
    // Negative rates are shown as zero, without a sign.
    const auto negative = Figure<double>(ObservedValueStatus::valid, -4.0);
    qApp->setProperty("kavoNetworkThroughputBits", true);
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendThroughputRow(rows, "Sent", rate); }),
              QStringLiteral("8.00 Kbps"));
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendThroughputRow(rows, "Sent", negative); }),
              QStringLiteral("0 bps"));
    // Setting an invalid QVariant removes a dynamic property in Qt, so this both tests the
    // default, bytes, and cleans up for later tests.
    qApp->setProperty("kavoNetworkThroughputBits", QVariant());
    EXPECT_EQ(OnlyRow([&](auto& rows) { AppendThroughputRow(rows, "Sent", rate); }),
              QStringLiteral("1000 B/sec"));
}

TEST(SystemInfoRows, FormattersAtTheirSteps) {
    const ScaledUnits bytes = {{"B/sec", "KB/sec", "MB/sec", "GB/sec", "TB/sec"}};
    // There is no unit above TB, so the number itself grows: 5 * 1024^5 / 1024^4 = 5120.
    EXPECT_EQ(FormatScaledValue(5.0 * std::pow(1024.0, 5), 1024, bytes), "5120 TB/sec");
    EXPECT_EQ(FormatScaledValue(999, 1024, bytes), "999 B/sec");
    EXPECT_EQ(FormatScaledValue(153'600, 1024, bytes), "150 KB/sec");
    // The unit is picked before rounding: 999,999 ns is still under a millisecond, and 999.999 µs
    // then rounds to 1000.
    EXPECT_EQ(FormatDurationNs(999'999), QString::fromUtf8("1000 µs"));
    EXPECT_EQ(FormatDurationNs(1'500'000), "1.5 ms");
    EXPECT_EQ(FormatDurationNs(2'000'000'000), "2.0 s");
    // 93,784 s is 86,400 + 2 * 3600 + 3 * 60 + 4, giving 1:02:03:04. The extra 999 ns are below a
    // second and drop out.
    EXPECT_EQ(FormatUptime(93'784ULL * 1'000'000'000ULL + 999), "1:02:03:04");
    EXPECT_EQ(FormatFrequency(999), "999 Hz");
    // A zero status has a value to show and therefore needs no status word.
    EXPECT_EQ(StatusSourceText(ObservedValueStatus::zero), std::string());
    // A number outside the named statuses must still give a text, here the dash.
    EXPECT_EQ(StatusSourceText(ObservedValueStatus(42)), std::string("\u2014"));
}

TEST(SystemInfoRows, RemedyAndDeviceHeadings) {
    SystemInfoRows remedy;
    // The empty reference adds no row, which leaves the affected feature first and the remedy
    // second.
    AppendRemedyRows(remedy, core::FailureClass::elevationRequired, "SMART health", "");
    ASSERT_EQ(remedy.size(), 2u);
    EXPECT_EQ(remedy[0].caption, "Affects");
    EXPECT_EQ(remedy[1].value, "Run the client elevated");
    SystemInfoRows unclassified;
    // A failure class without a known remedy adds no remedy row, but a given reference is still
    // shown.
    AppendRemedyRows(unclassified, core::FailureClass(9), "", "man 7 nvme");
    ASSERT_EQ(unclassified.size(), 1u);
    EXPECT_EQ(unclassified[0].caption, "Reference");

    auto builder = test::SnapshotBuilder()
                       .Disk("", 0, 0)
                       .Disk("sdb", 0, 0)
                       .NetworkInterface("eth0", 0, 0)
                       .Disk("sdc", 0, 0);
    auto& devices = builder.Mutable().devices;
    // With the names cleared, the second disk is captioned by its id, "sdb". The first has an
    // empty id as well and takes the label passed to the call.
    devices[0].name.clear();
    devices[1].name.clear();
    SystemInfoRows rows;
    AppendDeviceRows(rows, devices, core::DeviceKind::disk, "Disk",
                     [](const core::DeviceSnapshot& device) {
                         SystemInfoRows children;
                         // Leaving sdc without children checks that a heading with nothing under
                         // it is dropped. The empty id still gets a child, because a count of 0
                         // makes a row.
                         if (device.key.id != "sdc")
                             AppendPlainCountRow(children, "Index", device.key.id.size());
                         return children;
                     });
    ASSERT_EQ(rows.size(), 2u);  // the interface is another kind, sdc has nothing to show
    EXPECT_EQ(rows[0].caption, "Disk");
    EXPECT_EQ(rows[1].caption, "sdb");
    // A device heading carries no value; its figures are in the children.
    EXPECT_TRUE(rows[1].value.isEmpty());
    EXPECT_EQ(rows[1].children.size(), 1u);
}

}  // namespace
}  // namespace kavo::host::linux_client
