/*
 * Exercises the remote payloads in three stages: Make functions that tidy and cap their input,
 * encoders that give exact JSON text or nothing, and decoders that apply limits of their own. The
 * reader tests feed the decoders either handwritten JSON or the encoders' output, so changing a
 * member key affects both halves. The last tests cover how a viewer pairs figures with devices by
 * position and turns numbers into display text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/remote/payload_readers.h"
#include "core/remote/payloads.h"

namespace kavo::core::remote {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each entry equals its index, so the values that survive a cap show which end was cut.
std::vector<std::optional<double>> Counting(int count) {
    std::vector<std::optional<double>> values;
    for (int i = 0; i < count; ++i) values.push_back(i);
    return values;
}

TEST(RemotePayloads, RoundingTakesHalvesAwayFromZero) {
    // The comparison is exact: the result must be the very double that the literal 0.1 denotes,
    // not a near neighbour.
    EXPECT_EQ(RoundToTenth(0.05), 0.1);
    EXPECT_EQ(RoundToTenth(-0.05), -0.1);
    EXPECT_EQ(RoundToTenth(12.34), 12.3);
    EXPECT_EQ(RoundToWhole(2.5), 3.0);
    EXPECT_EQ(RoundToWhole(-2.5), -3.0);
    EXPECT_EQ(RoundToWhole(2.4), 2.0);
    for (std::optional<double> gone :
         {std::optional<double>{}, std::optional<double>{kNaN}, std::optional<double>{kInfinity}}) {
        EXPECT_FALSE(RoundToTenth(gone));
        EXPECT_FALSE(RoundToWhole(gone));
    }
}

TEST(RemotePayloads, BuildersCleanAndCap) {
    std::vector<DetailRow> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(MakeDetailRow("row " + std::to_string(i), DetailUnit::count, {}));
    // The control character and the outer spaces vanish from the title while one inner space
    // stays, and a lone tab leaves an empty subtitle.
    const DeviceDetailPayload detail =
        MakeDeviceDetailPayload("gpu0", 9, "  GPU\x01 0 ", "\t", "Use", rows, Counting(300));
    EXPECT_EQ(detail.messageType, MessageType::deviceDetail);
    EXPECT_EQ(detail.title, "GPU 0");
    EXPECT_EQ(detail.subtitle, "");
    ASSERT_EQ(detail.rows.size(), 24u);
    EXPECT_EQ(detail.rows.back().label, "row 23");
    ASSERT_EQ(detail.history.size(), 240u);
    // Rows keep their start but history keeps its end: 300 samples capped at 240 lose the first
    // 60, so the front is sample 60.
    EXPECT_EQ(detail.history.front(), 60.0);
    EXPECT_EQ(detail.history.back(), 299.0);

    const DeviceSeriesPayload series = MakeDeviceSeriesPayload(9, 1.0, Counting(30));
    EXPECT_EQ(series.messageType, MessageType::deviceSeries);
    // The cap equals that of the detail rows, so a capped series still lines up with a capped row
    // list.
    ASSERT_EQ(series.rowValues.size(), 24u);
    EXPECT_EQ(series.rowValues.back(), 23.0);

    const DetailRow blank = MakeDetailRow("  ", DetailUnit::text, std::string("   "));
    EXPECT_EQ(blank.label, "");
    // Text made only of spaces becomes absent rather than empty, which is why the row encoded
    // below carries just a label and a unit.
    EXPECT_FALSE(blank.text);
    EXPECT_EQ(EncodeDeviceDetailMessage(MakeDeviceDetailPayload("d", 1, "", "", "", {blank}, {})),
              R"({"t":"pd","d":"d","g":1,"ti":"","st":"","gt":"","r":[{"l":"","u":"t"}],"sd":[]})");
}

TEST(RemotePayloads, WritersLeaveOutAbsentMembers) {
    ContentPayload content;
    content.hostName = "pc";
    // An engaged but empty series is written as an empty "sd" array; after the reset below the
    // member disappears altogether.
    content.series = std::vector<std::vector<std::optional<double>>>{};
    EXPECT_EQ(EncodeContentMessage(content),
              R"({"t":"i","v":4,"rv":0,"h":"pc","hm":"","os":"","ed":"","av":"","lp":0,)"
              R"("ph":"","si":0,"d":[],"sd":[]})");
    content.series.reset();
    // The slash in the id comes out escaped, and 5e11 is written as plain digits without an
    // exponent.
    content.devices = {{"a/b", "disk", "n", "d", 5e11}};
    EXPECT_EQ(EncodeContentMessage(content),
              R"({"t":"i","v":4,"rv":0,"h":"pc","hm":"","os":"","ed":"","av":"","lp":0,)"
              R"("ph":"","si":0,"d":[{"i":"a\/b","k":"disk","n":"n","d":"d","c":500000000000}]})");

    PerformancePayload performance;
    // The largest unsigned 64-bit value must keep all its digits, which a detour through double
    // would lose.
    performance.generation = 18446744073709551615u;
    performance.timestamp = 1.23456;
    // A device without figures still writes {}, because devices are matched by position. In the
    // second one 0.05 becomes 0.1 and 2.5 becomes 3, while the NaN figure is left out.
    performance.devices = {DeviceFigures{}, DeviceFigures{0.05, -0.05, 2.5, -2.5, kNaN}};
    performance.processes = {{7, "a", 1.25, std::nullopt, 1e6}};
    // NaN, absent and infinite entries become null instead of being dropped, so later entries keep
    // their index; 1.04 is rounded to 1.
    performance.systemSeries = {1.04, kNaN, std::nullopt, kInfinity};
    performance.thermalReading = kNaN;
    performance.powerReading = 3.45;
    EXPECT_EQ(EncodePerformanceMessage(performance),
              R"({"t":"s","rv":0,"g":18446744073709551615,"ts":1.235,)"
              R"("d":[{},{"u":0.1,"a":-0.1,"e":3,"r":-3}],"pc":0,)"
              R"("p":[{"i":7,"n":"a","c":1.3,"m":1000000}],"s":[1,null,null,null],"w":3.5})");

    EXPECT_EQ(EncodeDeviceSeriesMessage(MakeDeviceSeriesPayload(2, std::nullopt, {std::nullopt})),
              R"({"t":"ps","g":2,"r":[null]})");
}

TEST(RemotePayloads, NonFiniteNumbersGiveNoMessage) {
    PerformancePayload performance;
    // A non-finite timestamp rejects the whole message, unlike the optional readings above, which
    // are merely left out.
    performance.timestamp = kNaN;
    EXPECT_FALSE(EncodePerformanceMessage(performance));
    performance.timestamp = std::numeric_limits<double>::max();  // overflows when scaled
    EXPECT_FALSE(EncodePerformanceMessage(performance));

    ContentPayload content;
    content.cpuBaseFrequencyHz = kInfinity;
    EXPECT_FALSE(EncodeContentMessage(content));
    // Each bad value is replaced before the next is set, so every failure here has a single cause.
    content.cpuBaseFrequencyHz.reset();
    content.sampleIntervalSeconds = kNaN;
    EXPECT_FALSE(EncodeContentMessage(content));
    content.sampleIntervalSeconds = 1.0;
    // A NaN inside a content series fails the encoding, whereas in the system series of a
    // performance message it turns into null.
    content.series = std::vector<std::vector<std::optional<double>>>{{kNaN}};
    EXPECT_FALSE(EncodeContentMessage(content));

    // The builder accepts the non-finite time; it is the encoder that refuses it.
    EXPECT_FALSE(EncodeDeviceSeriesMessage(MakeDeviceSeriesPayload(1, kNaN, {})));
    EXPECT_FALSE(
        EncodeDeviceDetailMessage(MakeDeviceDetailPayload("d", 1, "", "", "", {}, {kInfinity})));
}

TEST(RemotePayloads, ContentComparisonIgnoresOnlyRevisionAndSeries) {
    ContentPayload base;
    base.hostName = "pc";
    base.cpuBaseFrequencyHz = 3e9;
    base.devices = {{"a", "cpu", "A", "", std::nullopt}, {"b", "disk", "B", "", 1e9}};
    ContentPayload other = base;
    other.revision = 5;
    other.series = std::vector<std::vector<std::optional<double>>>{{1.0}};
    EXPECT_TRUE(CompareContentPayloads(base, other));

    // Device order counts as content, since figures refer to devices by position.
    std::swap(other.devices[0], other.devices[1]);
    EXPECT_FALSE(CompareContentPayloads(base, other));

    other = base;
    other.devices[1].capacity.reset();
    EXPECT_FALSE(CompareContentPayloads(base, other));
    other = base;
    // An empty driver name is not the same as one that was never set.
    other.cpuFrequencyDriver = "";
    EXPECT_FALSE(CompareContentPayloads(base, other));
    other = base;
    other.protocolVersion = 3;
    EXPECT_FALSE(CompareContentPayloads(base, other));

    // Numbers compare by the usual floating-point rule, so a payload holding NaN differs even from
    // itself.
    ContentPayload nan = base;
    nan.cpuBaseFrequencyHz = kNaN;
    EXPECT_FALSE(CompareContentPayloads(nan, nan));
}

// Writes the JSON by hand so that repeated ids reach the decoder. The name is the entry's index,
// which tells which duplicate survived. Ids are pasted in unescaped and must not contain quotes or
// backslashes.
std::string ContentWithDevices(const std::vector<std::string>& ids) {
    std::string text =
        R"({"t":"i","v":4,"rv":1,"h":"","hm":"","os":"","ed":"","av":"","lp":0,"ph":"","si":0,"d":[)";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ",";
        text += R"({"i":")" + ids[i] + R"(","k":"disk","n":")" + std::to_string(i) + R"(","d":""})";
    }
    return text + "]}";
}

TEST(RemotePayloadReaders, CapsAndFirstOfARepeatedId) {
    const auto repeated = DecodeContentMessage(ContentWithDevices({"a", "b", "a"}));
    ASSERT_TRUE(repeated);
    ASSERT_EQ(repeated->devices.size(), 2u);
    EXPECT_EQ(repeated->devices[0].name, "0");

    std::vector<std::string> ids;
    // Entry 5 repeats "d0", leaving 39 distinct ids. The 32 kept are d0 to d4 and d6 to d32.
    for (int i = 0; i < 40; ++i) ids.push_back(i == 5 ? "d0" : "d" + std::to_string(i));
    const auto many = DecodeContentMessage(ContentWithDevices(ids));
    ASSERT_TRUE(many);
    ASSERT_EQ(many->devices.size(), 32u);
    EXPECT_EQ(many->devices.back().id, "d32");  // the duplicate did not use up a place

    ContentPayload longSeries;
    longSeries.series.emplace();
    for (int i = 0; i < 20; ++i) longSeries.series->push_back(Counting(600));
    // The payload was filled directly, so no builder cap applies, and its values are finite, so
    // the encoder returns a message to dereference. Of 600 points the last 512 remain, starting at
    // 600 - 512 = 88.
    const auto series = DecodeContentMessage(*EncodeContentMessage(longSeries));
    ASSERT_TRUE(series && series->series);
    ASSERT_EQ(series->series->size(), 16u);
    ASSERT_EQ(series->series->front().size(), 512u);
    EXPECT_EQ(series->series->front().front(), 88.0);

    PerformancePayload performance;
    for (int i = 0; i < 40; ++i) performance.devices.push_back({.utilizationPercent = i});
    for (int i = 0; i < 70; ++i) {
        // Entry 10 reuses pid 3 and is skipped in favour of the earlier "p3". The 64 kept are
        // therefore entries 0 to 9 and 11 to 64, ending in "p64".
        performance.processes.push_back({.pid = i == 10 ? 3 : i, .name = "p" + std::to_string(i)});
    }
    performance.systemSeries = Counting(20);
    const auto read = DecodePerformanceMessage(*EncodePerformanceMessage(performance));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->devices.size(), 32u);
    ASSERT_EQ(read->processes.size(), 64u);
    EXPECT_EQ(read->processes[3].name, "p3");
    EXPECT_EQ(read->processes.back().name, "p64");
    EXPECT_EQ(read->systemSeries.size(), 16u);

    std::vector<DetailRow> rows(30, DetailRow{"l", DetailUnit::percent, std::nullopt});
    DeviceDetailPayload detail;
    detail.rows = rows;
    detail.history = Counting(300);
    const auto detailRead = DecodeDeviceDetailMessage(*EncodeDeviceDetailMessage(detail));
    ASSERT_TRUE(detailRead);
    EXPECT_EQ(detailRead->rows.size(), 24u);
    ASSERT_EQ(detailRead->history.size(), 240u);
    EXPECT_EQ(detailRead->history.front(), 60.0);

    DeviceSeriesPayload seriesPayload;
    seriesPayload.rowValues = Counting(30);
    const auto seriesRead = DecodeDeviceSeriesMessage(*EncodeDeviceSeriesMessage(seriesPayload));
    ASSERT_TRUE(seriesRead);
    EXPECT_EQ(seriesRead->rowValues.size(), 24u);
}

TEST(RemotePayloadReaders, ViewerLookUps) {
    ContentPayload content;
    content.devices = {{"CPU", "cpu", "", "", {}},       {"disk0", "Disk", "", "", {}},
                       {"temp", "thermals", "", "", {}}, {"power", "energy", "", "", {}},
                       {"net0", "network", "", "", {}},  {"extra", "gpu", "", "", {}}};
    PerformancePayload performance;
    // Five sets of figures stand against six devices, so the last device, "extra", has none to
    // find.
    performance.devices = {{.utilizationPercent = 50.0},
                           {.writeBytesPerSecond = 10.0},
                           {},
                           {.activityPercent = 7.0},
                           {}};
    performance.systemSeries = {1.0, std::nullopt, 3.0};
    performance.thermalReading = 70.5;
    performance.powerReading = 12.0;

    EXPECT_EQ(FindContentDeviceIndex(content, "cpu"), 0u);
    // The id asked for must already be in lower case: the device stored as "CPU" is found as "cpu"
    // only.
    EXPECT_FALSE(FindContentDeviceIndex(content, "CPU"));
    EXPECT_EQ(FindDeviceFigures(performance, content, "disk0")->writeBytesPerSecond, 10.0);
    EXPECT_FALSE(FindDeviceFigures(performance, content, "extra"));

    EXPECT_EQ(SystemSeriesValue(performance, "system.cpu"), 1.0);
    EXPECT_FALSE(SystemSeriesValue(performance, "system.cpu.kernel"));
    EXPECT_EQ(SystemSeriesValue(performance, "system.thermals"), 3.0);
    EXPECT_FALSE(SystemSeriesValue(performance, "system.memory"));
    EXPECT_FALSE(SystemSeriesValue(performance, "system.gpu"));

    const auto& d = content.devices;
    // The disk has only a write rate and still gets a headline. Thermals falls back on the reading
    // 70.5 as its own figures are empty, while the energy device's activity of 7 wins over the
    // power reading of 12. Without figures there is no headline.
    EXPECT_EQ(DeviceHeadlineValue(performance, d[0], content), 50.0);
    EXPECT_EQ(DeviceHeadlineValue(performance, d[1], content), 10.0);
    EXPECT_EQ(DeviceHeadlineValue(performance, d[2], content), 70.5);
    EXPECT_EQ(DeviceHeadlineValue(performance, d[3], content), 7.0);
    EXPECT_FALSE(DeviceHeadlineValue(performance, d[4], content));
    EXPECT_FALSE(DeviceHeadlineValue(performance, d[5], content));
}

TEST(RemotePayloadReaders, FigureTexts) {
    EXPECT_EQ(FormatFrequency(2.4e9), "2.40 GHz");
    EXPECT_EQ(FormatFrequency(8e8), "800 MHz");
    EXPECT_EQ(FormatFrequency(999), "999 Hz");
    EXPECT_EQ(FormatByteCount(512), "512 B");
    EXPECT_EQ(FormatByteCount(1500), "1.5 KB");
    EXPECT_EQ(FormatByteCount(1.5e8), "150 MB");
    // The number of decimals is chosen before rounding: 99.96 is below 100 and gets one decimal,
    // which then rounds up to 100.0.
    EXPECT_EQ(FormatByteCount(99960), "100.0 KB");
    // PB is the largest unit, so larger counts just grow in digits.
    EXPECT_EQ(FormatByteCount(2e18), "2000 PB");
    EXPECT_EQ(FormatWholeNumber(-2.5), "-3");
    EXPECT_EQ(FormatWholeNumber(1e20), "100000000000000000000");
    // 1.25 is an exact tie and goes to the even digit here, whereas the encoder above wrote the
    // same value as 1.3.
    EXPECT_EQ(FormatFixed(1.25, 1), "1.2");
}

}  // namespace
}  // namespace kavo::core::remote
