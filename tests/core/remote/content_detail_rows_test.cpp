/*
 * Checks how a system snapshot and one device become labelled detail rows, each holding either a
 * number or a finished text. RowsFor runs the row builder with fixed English texts, and FindRow or
 * SensorLabels picks out what a test looks at. The sensor tests build hardware telemetry through
 * FrameBuilder to show filtering, ordering, limits and the naming of duplicates. The last tests
 * cover the comparison and number helpers on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/remote/detail_rows.h"
#include "tests/core/remote/content_english_text.h"
#include "tests/core/remote/content_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

// Returns the first row with the label, or null. The pointer refers into the given vector and is
// valid only as long as that vector lives.
const ProjectedDetailRow* FindRow(const std::vector<ProjectedDetailRow>& rows,
                                  std::string_view label) {
    for (const ProjectedDetailRow& row : rows) {
        if (row.row.label == label) return &row;
    }
    return nullptr;
}

std::vector<ProjectedDetailRow> RowsFor(const SystemSnapshot& snapshot,
                                        const DeviceSnapshot& device,
                                        const DisplayedDevices& displayed = {}) {
    static const EnglishRemoteText text;
    // The content device gets an empty kind, so the rows these tests expect have to follow from
    // the device snapshot's own kind.
    DisplayedDevice shown{ContentDevice{"x", "", device.name, device.detail, {}}, device};
    return BuildDetailRows(snapshot, displayed, shown, &text);
}

TEST(ContentDetailRows, FiguresBecomeNumbersOrTexts) {
    struct Case {
        const char* name;
        DeviceKind kind;
        // Edits a fresh snapshot and device before the rows are built. Usable valid figures are
        // expected as numbers; stale, denied or unusable ones as texts.
        std::function<void(SystemSnapshot&, DeviceSnapshot&)> set;
        const char* label;
        std::optional<double> value;
        std::optional<std::string> text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Stale response times show one decimal below 10 and none from there on: 3.26 gives "3.3 ms"
    // and 12.6 gives "13 ms". A negative time is no usable figure, so only the status wording
    // remains, with the stale suffix.
    const Case cases[] = {
        {"valid response", DeviceKind::disk,
         [](auto&, auto& d) { d.diskDetails.averageResponseTimeMs = Valid(3.26); }, "Avg. response",
         3.26, std::nullopt},
        {"stale response below 10", DeviceKind::disk,
         [](auto&, auto& d) { d.diskDetails.averageResponseTimeMs = Stale(3.26); }, "Avg. response",
         std::nullopt, "3.3 ms (stale)"},
        {"stale response from 10", DeviceKind::disk,
         [](auto&, auto& d) { d.diskDetails.averageResponseTimeMs = Stale(12.6); }, "Avg. response",
         std::nullopt, "13 ms (stale)"},
        {"stale negative response", DeviceKind::disk,
         [](auto&, auto& d) { d.diskDetails.averageResponseTimeMs = Stale(-1); }, "Avg. response",
         std::nullopt, "Unavailable (stale)"},
        {"valid utilization", DeviceKind::cpu,
         [](auto&, auto& d) { d.utilizationPercent = Valid(40); }, "Utilization", 40.0,
         std::nullopt},
        {"denied utilization", DeviceKind::cpu,
         [](auto&, auto& d) {
             d.utilizationPercent = Observed<double>(ObservedValueStatus::accessDenied);
         },
         "Utilization", std::nullopt, "Access denied"},
        {"valid NaN", DeviceKind::gpu,
         [=](auto&, auto& d) { d.gpuDetails.temperatureCelsius = Valid(nan); }, "Temperature",
         std::nullopt, "\xE2\x80\x94"},
        {"stale without value", DeviceKind::gpu,
         [](auto&, auto& d) {
             // With no last value to show, the status word stands alone instead of a figure
             // followed by the suffix.
             d.gpuDetails.powerDrawWatts = Observed<double>(ObservedValueStatus::stale);
         },
         "Power", std::nullopt, "Stale"},
        {"stale watts", DeviceKind::gpu,
         [](auto&, auto& d) { d.gpuDetails.powerDrawWatts = Stale(12.34); }, "Power", std::nullopt,
         "12.3 W (stale)"},
        {"stale cycle count", DeviceKind::energy,
         [](auto& s, auto&) {
             s.system.batteryCycleCount =
                 Observed<std::uint64_t>(ObservedValueStatus::stale, std::uint64_t{512});
         },
         "Cycle count", std::nullopt, "512 (stale)"},
        {"stale speed", DeviceKind::cpu,
         [](auto& s, auto&) {
             // The speed passes through the text provider's hertz format before the suffix is
             // added: 2,500,000,000 becomes "2.50 GHz (stale)".
             s.system.cpuDetails.currentFrequencyHz =
                 Observed<std::uint64_t>(ObservedValueStatus::stale, std::uint64_t{2'500'000'000});
         },
         "Speed", std::nullopt, "2.50 GHz (stale)"},
        {"inapplicable network name", DeviceKind::network,
         [](auto&, auto& d) {
             d.networkDetails.ssid = Observed<std::string>(ObservedValueStatus::notApplicable);
         },
         "Network", std::nullopt, "Unavailable"},
        {"stale disk type", DeviceKind::disk,
         [](auto&, auto& d) {
             d.diskDetails.type = Observed<std::string>(ObservedValueStatus::stale, "HDD");
         },
         "Type", std::nullopt, "HDD (stale)"},
        {"processes always counted", DeviceKind::cpu, [](auto& s, auto&) { s.processes.clear(); },
         "Processes", 0.0, std::nullopt},
        {"npu falls back to utilization", DeviceKind::npu,
         [](auto&, auto& d) {
             // An unsupported activity carries no figure, so the valid utilization takes its place
             // under the same label.
             d.activityPercent = Observed<double>(ObservedValueStatus::unsupported);
             d.utilizationPercent = Valid(9);
         },
         "Activity", 9.0, std::nullopt},
        {"npu stale activity decides", DeviceKind::npu,
         [](auto&, auto& d) {
             // A stale activity still has a figure and therefore wins, even over a valid
             // utilization.
             d.activityPercent = Stale(40);
             d.utilizationPercent = Valid(9);
         },
         "Activity", std::nullopt, "40.0% (stale)"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one edit cannot leak into the next.
        SystemSnapshot snapshot = FullSnapshot();
        DeviceSnapshot device = Device(c.kind, "d", "Device");
        c.set(snapshot, device);
        const auto rows = RowsFor(snapshot, device);
        const ProjectedDetailRow* row = FindRow(rows, c.label);
        // Ends the test on a missing row, since the checks below dereference the pointer.
        ASSERT_NE(row, nullptr) << c.name;
        // The number is compared unrounded: 3.26 stays 3.26 here, as rounding belongs to the
        // encoder.
        EXPECT_EQ(row->value, c.value) << c.name;
        EXPECT_EQ(row->row.text, c.text) << c.name;
        // The unit must be text exactly when a text is expected, so a reader can tell from the
        // unit which of the two the row carries.
        EXPECT_EQ(row->row.unit == DetailUnit::text, c.text.has_value()) << c.name;
    }
}

TEST(ContentDetailRows, EnergyPowerLabelNamesTheScope) {
    DisplayedDevices displayed;
    displayed.power = Valid(10);
    const DeviceSnapshot energy = Device(DeviceKind::energy, "system.energy", "Energy");
    const SystemSnapshot snapshot = FullSnapshot();
    // The temporary row vector lives until the end of the full expression, so the returned pointer
    // may be tested here but not stored.
    EXPECT_TRUE(FindRow(RowsFor(snapshot, energy, displayed), "Power"));
    displayed.powerIsCpuPackage = true;
    EXPECT_TRUE(FindRow(RowsFor(snapshot, energy, displayed), "Power (CPU package)"));
    // The CPU package flag is still set, so this also shows that the SoC label takes precedence.
    displayed.powerIsSocOnly = true;
    EXPECT_TRUE(FindRow(RowsFor(snapshot, energy, displayed), "Power (SoC)"));
}

TEST(ContentDetailRows, KindAboveThermalsHasNoRows) {
    // The cast makes a kind for which no rows are built, and the result is an empty list rather
    // than a failure.
    EXPECT_TRUE(RowsFor(FullSnapshot(), Device(static_cast<DeviceKind>(9), "z", "Z")).empty());
}

// Leaves out the two fixed thermals rows, so that only sensor labels remain, in display order.
std::vector<std::string> SensorLabels(const SystemSnapshot& snapshot) {
    std::vector<std::string> labels;
    const auto rows =
        RowsFor(snapshot, Device(DeviceKind::thermals, "system.thermals", "Thermals"));
    for (const ProjectedDetailRow& row : rows) {
        if (row.row.label != "Hotspot" && row.row.label != "Thermal state") {
            labels.push_back(row.row.label);
        }
    }
    return labels;
}

TEST(ContentDetailRows, TemperatureSensorsAreLimitedAndOrdered) {
    FrameBuilder frame;
    frame.AddDevice("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU")
        .AddDevice("gpu:0", TelemetryDeviceKind::gpu, "GPU")
        .AddDevice("storage:nvme", TelemetryDeviceKind::storageDevice, "NVMe");
    // Added out of order on purpose: sorting must put Core 10 after Core 3, which plain text order
    // would not.
    for (int core : {10, 2, 1, 3}) {
        frame.AddReading("cpu:package:0", "cpu.core" + std::to_string(core) + ".temperature_c",
                         "Core " + std::to_string(core), Valid(50 + core));
    }
    // 150.0 is still accepted while 150.1 and -40.1 are dropped as implausible, and the watts
    // reading is no temperature.
    frame.AddReading("gpu:0", "gpu.temperature.main_c", "Edge", Valid(150.0))
        .AddReading("gpu:0", "gpu.temperature.hot_c", "Hot", Valid(150.1))
        .AddReading("gpu:0", "gpu.temperature.cold_c", "Cold", Valid(-40.1))
        .AddReading("gpu:0", "gpu.power_w", "Board", Valid(20), TelemetryMetricGroup::powers,
                    TelemetryUnit::watts)
        .AddReading("storage:nvme", "storage.temperature.a_c", "Sensor 1", Valid(40))
        .AddReading("storage:nvme", "storage.temperature.b_c", "Sensor 2", Valid(41))
        .AddReading("storage:nvme", "storage.temperature.c_c", "Sensor 3", Valid(42))
        .AddReading("storage:nvme", "storage.temperature.d_c", "Sensor 4", Valid(43))
        .AddReading("storage:nvme", "storage.temperature.e_c", "Sensor 5", Valid(44))
        .AddReading("storage:nvme", "storage.temperature.f_c", "Sensor 6", Valid(45));
    SystemSnapshot snapshot = FullSnapshot();
    snapshot.hardwareTelemetry = frame.Build();

    // Four cores, Edge and six storage sensors make 11. The rows stop at eight, so only three of
    // the storage sensors are shown.
    EXPECT_EQ(ListTemperatureSensors(snapshot).size(), 11u);
    EXPECT_EQ(SensorLabels(snapshot),
              (std::vector<std::string>{"Core 1", "Core 2", "Core 3", "Core 10", "Edge", "Sensor 1",
                                        "Sensor 2", "Sensor 3"}));
}

TEST(ContentDetailRows, SharedSensorLabelsNameTheirDevice) {
    // Two devices share the label "Composite" and the third has its own, so only the first two can
    // need a device name.
    const auto labelsWith = [](const char* nameA, const char* nameB, const char* nameC) {
        SystemSnapshot snapshot = FullSnapshot();
        snapshot.hardwareTelemetry = FrameBuilder()
                                         .AddDevice("a", TelemetryDeviceKind::storageDevice, nameA)
                                         .AddDevice("b", TelemetryDeviceKind::storageDevice, nameB)
                                         .AddDevice("c", TelemetryDeviceKind::storageDevice, nameC)
                                         .AddReading("a", "t", "Composite", Valid(40))
                                         .AddReading("b", "t", "Composite", Valid(41))
                                         .AddReading("c", "t", "Other", Valid(42))
                                         .Build();
        return SensorLabels(snapshot);
    };
    EXPECT_EQ(labelsWith("Samsung", "WD", "X"),
              (std::vector<std::string>{"Composite (Samsung)", "Composite (WD)", "Other"}));
    // Equal device names would not tell the sensors apart, so neither label is extended.
    EXPECT_EQ(labelsWith("Same", "Same", "X"),
              (std::vector<std::string>{"Composite", "Composite", "Other"}));
    // A nameless device keeps the bare label, which avoids empty brackets, while the other one is
    // still extended.
    EXPECT_EQ(labelsWith("", "WD", "X"),
              (std::vector<std::string>{"Composite", "Composite (WD)", "Other"}));
}

TEST(ContentDetailRows, NaturalCompareOrdersDigitRunsByValue) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Digit runs compare by value, so leading zeros do not count, and letters compare without
    // regard to case. A digit facing a letter sorts first, and a string that is a prefix of the
    // other comes before it.
    const Case cases[] = {
        {"Core 2", "Core 10", -1}, {"core 1", "Core 1", 0}, {"Core 007", "Core 7", 0},
        {"Core 000", "Core 0", 0}, {"abc", "ab", 1},        {"ab", "abc", -1},
        {"a9", "aa", -1},          {"B", "a", 1},           {"", "", 0},
    };
    for (const Case& c : cases) {
        const int result = NaturalCompare(c.a, c.b);
        // Only the sign of the result is defined, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(ContentDetailRows, NumberTextsIgnoreTheLocale) {
    // The number of decimals comes first here. The exact tie 3.25 goes to the even digit, giving
    // 3.2.
    EXPECT_EQ(FormatFixed(1, 3.25), "3.2");
    EXPECT_EQ(FormatFixed(0, 12.6), "13");
    // The fraction is cut off, not rounded, so -2.9 gives -2.
    EXPECT_EQ(FormatIntegerPart(-2.9), "-2");
    // 1e19 exceeds the signed 64-bit range, so a conversion through that type would fail here.
    EXPECT_EQ(FormatIntegerPart(1e19), "10000000000000000000");
}

}  // namespace
}  // namespace kavo::core::remote
