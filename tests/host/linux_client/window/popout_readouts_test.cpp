/*
 * Checks how a builder turns a system snapshot and a set of inputs into the meters, texts and
 * process rows of a popout readout. Small helpers fill observed values, devices, processes and a
 * telemetry frame with just the fields a test needs; the fixture passes the finished snapshot to
 * its builder, and the test reads the result. The figure table pairs a function that sets up the
 * sample with one that checks the outcome. The temperature unit is a property of the application
 * object, shared by the tests of this process, so it is set before a build and put back
 * afterwards.
 */
#include "host/linux_client/window/popout_readouts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
using Status = core::ObservedValueStatus;

// T is deduced from the argument unless it is named. Callers name it where the field's type
// differs from the literal's, as in Figure<std::uint64_t>(400), which would otherwise give an
// observed int.
template <typename T>
core::ObservedValue<T> Figure(T value, Status status = Status::valid) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = value;
    return figure;
}

// Figures that are not set keep the defaults of DeviceSnapshot, and the name stays empty unless
// one is given; the adapter case relies on that empty name.
core::DeviceSnapshot Device(core::DeviceKind kind, const char* name = "") {
    core::DeviceSnapshot device;
    device.key.kind = kind;
    device.name = name;
    return device;
}

core::ProcessSnapshot Process(std::uint32_t pid, const char* name, std::optional<double> cpu) {
    core::ProcessSnapshot process;
    process.key.pid = pid;
    process.name = name;
    // Without a figure cpuPercent keeps its default state, which is how the row named "unknown"
    // gets no CPU load to sort by.
    if (cpu) process.cpuPercent = Figure(*cpu);
    return process;
}

// One processor package with one temperature sensor.
std::shared_ptr<const core::HardwareTelemetryFrame> PackageSensorFrame(
    core::ObservedValue<double> celsius) {
    auto frame = std::make_shared<core::HardwareTelemetryFrame>();
    core::HardwareTelemetryDevice package;
    package.id = "cpu:package:0";
    package.kind = core::TelemetryDeviceKind::cpuPackage;
    frame->devices.push_back(package);
    // The metric and the reading below carry the same deviceId and metricId as the package; these
    // ids are all that ties the three records together.
    core::HardwareTelemetryMetric metric;
    metric.deviceId = package.id;
    metric.metricId = "cpu.package.temperature_c";
    metric.group = core::TelemetryMetricGroup::temperatures;
    metric.unit = core::TelemetryUnit::celsius;
    frame->metrics.push_back(metric);
    core::HardwareTelemetryReading reading;
    reading.deviceId = package.id;
    reading.metricId = metric.metricId;
    // The caller's value goes in with its status, so a stale temperature can be tested as well as
    // a valid one.
    reading.current = celsius;
    frame->readings.push_back(reading);
    return frame;
}

class PopoutReadoutsTest : public ::testing::Test {
  protected:
    // The property lives on the application object and outlasts the fixture, so a Fahrenheit case
    // would otherwise change the texts of a later test.
    void TearDown() override { qApp->setProperty("kavoTemperatureUnit", false); }
    const PopoutReadout& Build(const core::SystemSnapshot& snapshot,
                               PopoutReadoutInputs inputs = {}) {
        // The result is passed on as a reference, not a copy. Tests read it while the fixture, and
        // with it the builder, is still alive.
        return builder_.Build(snapshot, inputs);
    }
    // One builder serves each build of a test, so the table's cases also show that no figure is
    // left over from the case before.
    PopoutReadoutBuilder builder_;
};

// The figure table: one sample each, the slot and texts it must produce.
TEST_F(PopoutReadoutsTest, EachFigureGivesItsMeterAndText) {
    struct Case {
        const char* what;
        std::function<void(core::SystemSnapshot&, PopoutReadoutInputs&)> set;
        std::function<void(const PopoutReadout&)> check;
    };
    // The em dash that stands in for a missing name or figure; the checks that need it capture a
    // copy.
    const QString dash(QChar(0x2014));
    const Case cases[] = {
        {"CPU per core on four processors",
         [](auto& s, auto& in) {
             // The text is scaled by the processor count and rounded, 37.4 * 4 = 149.6 giving
             // "150%", while the meter keeps the unscaled 37.4.
             s.system.cpuPercent = Figure(37.4);
             in.cpuScale = 4;
         },
         [](const PopoutReadout& r) {
             // The fallback of -1 can't equal an expected meter value, so a missing value fails
             // the check instead of being dereferenced.
             EXPECT_DOUBLE_EQ(r.cpu.value.value_or(-1), 37.4);
             EXPECT_EQ(r.cpu.text, QStringLiteral("150%"));
         }},
        {"CPU not yet read",
         [](auto& s, auto&) { s.system.cpuPercent.status = Status::accessDenied; },
         [](const PopoutReadout& r) {
             // A figure that can't be read leaves the meter without a value, not at 0, and the
             // text gives the reason from the status.
             EXPECT_FALSE(r.cpu.value);
             EXPECT_EQ(r.cpu.text, QStringLiteral("Access denied"));
         }},
        {"two disks, busiest and summed rates",
         [](auto& s, auto&) {
             // With loads of 10 and 30 the meter takes the larger, neither the sum of 40 nor the
             // mean of 20. The read rates are added: 1024 + 1024 = 2048 bytes, shown as "2.00
             // KB/sec".
             for (double busy : {10.0, 30.0}) {
                 auto disk = Device(core::DeviceKind::disk);
                 disk.utilizationPercent = Figure(busy);
                 disk.readBytesPerSecond = Figure(1024.0);
                 disk.writeBytesPerSecond = Figure(0.0, Status::zero);
                 s.devices.push_back(disk);
             }
         },
         [](const PopoutReadout& r) {
             EXPECT_DOUBLE_EQ(r.disk.value.value_or(-1), 30);
             EXPECT_EQ(r.disk.text, QStringLiteral("30%"));
             EXPECT_EQ(r.diskReadText, QStringLiteral("2.00 KB/sec"));
             EXPECT_TRUE(r.diskActive);
         }},
        {"no graphics adapter", [](auto&, auto&) {},
         [dash](const PopoutReadout& r) {
             EXPECT_FALSE(r.gpu.value);
             EXPECT_EQ(r.gpu.text, QStringLiteral("Unavailable"));
             EXPECT_EQ(r.gpuName, dash);
             // The case before left diskActive true in the same builder, so this also proves that
             // a build without disks clears it.
             EXPECT_FALSE(r.diskActive);
         }},
        {"two adapters: busiest, first named",
         [](auto& s, auto&) {
             // The busiest adapter and the named one are found separately. The load is the larger
             // of 12 and 61 and brings its own stale mark along; the name skips this empty one and
             // stops at "Card A", leaving "Card B" unused.
             auto unnamed = Device(core::DeviceKind::gpu);
             unnamed.utilizationPercent = Figure(12.0);
             auto first = Device(core::DeviceKind::gpu, "Card A");
             first.utilizationPercent = Figure(61.0, Status::stale);
             auto second = Device(core::DeviceKind::gpu, "Card B");
             s.devices = {unnamed, first, second};
         },
         [](const PopoutReadout& r) {
             EXPECT_DOUBLE_EQ(r.gpu.value.value_or(-1), 61);
             EXPECT_EQ(r.gpu.text, QStringLiteral("61% (stale)"));
             EXPECT_EQ(r.gpuName, QStringLiteral("Card A"));
         }},
        {"network against its link",
         [](auto& s, auto&) {
             auto link = Device(core::DeviceKind::network);
             // Both directions count and bytes become bits: (1,000,000 + 250,000) * 8 = 10,000,000
             // bits per second, which is 10% of the 100,000,000 bit link.
             link.readBytesPerSecond = Figure(1'000'000.0);
             link.writeBytesPerSecond = Figure(250'000.0);
             link.networkDetails.linkSpeedBitsPerSecond = Figure<std::uint64_t>(100'000'000);
             s.devices.push_back(link);
         },
         [](const PopoutReadout& r) {
             EXPECT_DOUBLE_EQ(r.network.value.value_or(-1), 10);
             EXPECT_EQ(r.network.text, QStringLiteral("10%"));
         }},
        {"network without a link speed",
         [](auto& s, auto&) {
             auto link = Device(core::DeviceKind::network);
             link.readBytesPerSecond = Figure(1024.0);
             link.writeBytesPerSecond = Figure(500.0);
             // Without a link speed there is nothing to measure the traffic against, so the meter
             // is empty, yet both rates still get their texts. 500 stays in bytes because it is
             // below 1024.
             link.networkDetails.linkSpeedBitsPerSecond.status = Status::unsupported;
             s.devices.push_back(link);
         },
         [](const PopoutReadout& r) {
             EXPECT_FALSE(r.network.value);
             EXPECT_EQ(r.network.text, QStringLiteral("Unavailable"));
             EXPECT_EQ(r.networkReceiveText, QStringLiteral("1.00 KB/sec"));
             EXPECT_EQ(r.networkSendText, QStringLiteral("500 B/sec"));
         }},
        {"memory total 0",
         [](auto& s, auto&) {
             // A total of 0 must not become a divisor. The result is no value and a dash, unlike
             // the "Unavailable" of a missing adapter.
             s.system.physicalMemoryTotalBytes = Figure<std::uint64_t>(0);
             s.system.physicalMemoryInUseBytes = Figure<std::uint64_t>(5);
         },
         [dash](const PopoutReadout& r) {
             EXPECT_FALSE(r.memory.value);
             EXPECT_EQ(r.memory.text, dash);
         }},
        {"memory in use",
         [](auto& s, auto&) {
             s.system.physicalMemoryTotalBytes = Figure<std::uint64_t>(400);
             // 100 of 400 is 25%. The total is valid, so the stale mark in the text comes from the
             // in-use figure alone.
             s.system.physicalMemoryInUseBytes = Figure<std::uint64_t>(100, Status::stale);
         },
         [](const PopoutReadout& r) {
             EXPECT_DOUBLE_EQ(r.memory.value.value_or(-1), 25);
             EXPECT_EQ(r.memory.text, QStringLiteral("25% (stale)"));
         }},
        {"cores from the count alone", [](auto& s, auto&) { s.system.logicalProcessorCount = 8; },
         [](const PopoutReadout& r) {
             // The size is asserted because the number of cores is known even though no load is;
             // each of the eight entries is present but empty.
             ASSERT_EQ(r.cores.size(), 8u);
             for (const auto& core : r.cores) EXPECT_FALSE(core);
         }},
        {"cores from the list; a stale load is not shown",
         [](auto& s, auto&) {
             // The count says 8 and the list holds 2: the list wins when it has entries, so the
             // readout has two cores.
             s.system.logicalProcessorCount = 8;
             s.system.logicalProcessors.resize(2);
             s.system.logicalProcessors[0].utilizationPercent = Figure(42.0);
             s.system.logicalProcessors[1].utilizationPercent = Figure(7.0, Status::stale);
         },
         [](const PopoutReadout& r) {
             ASSERT_EQ(r.cores.size(), 2u);
             EXPECT_EQ(r.cores[0], 42.0);
             EXPECT_FALSE(r.cores[1]);
         }},
        {"system power with its source",
         [](auto& s, auto&) {
             // Watts are shown with one decimal, so 12.34 becomes "12.3 W".
             s.system.systemPowerWatts = Figure(12.34);
             s.system.powerSource = Figure<std::string>("Battery");
         },
         [](const PopoutReadout& r) {
             EXPECT_EQ(r.powerText, QStringLiteral("12.3 W"));
             EXPECT_EQ(r.powerSourceText, QStringLiteral("Battery"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The snapshot and the inputs are new for each case, so only the builder is carried from
        // one case to the next.
        core::SystemSnapshot snapshot;
        PopoutReadoutInputs inputs;
        c.set(snapshot, inputs);
        c.check(Build(snapshot, inputs));
    }
}

// The meter is the Celsius value over 110, limited to 100: 55 gives 50 and 120 gives 100, not 109.
// The unit changes only the text, 55 * 9 / 5 + 32 = 131, so the meter stays at 50 in Fahrenheit.
TEST_F(PopoutReadoutsTest, TheHotspotMeterIsFullAt110CelsiusInEitherUnit) {
    struct Case {
        double celsius;
        Status status;
        bool fahrenheit;
        double meter;
        const char* text;
    };
    const Case cases[] = {
        {55, Status::valid, false, 50, "55 \u00b0C"},
        {55, Status::valid, true, 50, "131 \u00b0F"},
        {120, Status::valid, false, 100, "120 \u00b0C"},
        {40, Status::stale, false, 40.0 / 110 * 100, "40 \u00b0C (stale)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before Build, since the texts are made during the build.
        qApp->setProperty("kavoTemperatureUnit", c.fahrenheit);
        core::SystemSnapshot snapshot;
        snapshot.hardwareTelemetry = PackageSensorFrame(Figure(c.celsius, c.status));
        const PopoutReadout& r = Build(snapshot);
        EXPECT_NEAR(r.thermal.value.value_or(-1), c.meter, 1e-9);
        EXPECT_EQ(r.thermal.text, QString::fromUtf8(c.text));
        // With a single sensor the alert repeats the hotspot's text, including its unit and stale
        // mark.
        EXPECT_EQ(r.alertText, r.thermal.text);
    }
}

// A zero status is only trusted with exactly 0; anything else falls back to the system figure.
TEST_F(PopoutReadoutsTest, TelemetryInputPowerOfZeroIsTakenOnlyWhenItReallyIsZero) {
    // Both readings carry the zero status and differ only in value: 0.0 is shown as "0.0 W", while
    // 3.0 contradicts its status and gives way to the 9.0 of the system figure.
    for (const double reported : {0.0, 3.0}) {
        auto frame = std::make_shared<core::HardwareTelemetryFrame>();
        core::HardwareTelemetryReading reading;
        reading.deviceId = "system";
        reading.metricId = "system.power.input_w";
        reading.current = Figure(reported, Status::zero);
        frame->readings.push_back(reading);
        core::SystemSnapshot snapshot;
        snapshot.hardwareTelemetry = frame;
        snapshot.system.systemPowerWatts = Figure(9.0);
        // The source text comes from this flag in both rounds, even when the watts are taken from
        // telemetry.
        snapshot.system.systemPowerIsSocOnly = Figure(true);
        const PopoutReadout& r = Build(snapshot);
        EXPECT_EQ(r.powerText, reported == 0 ? QStringLiteral("0.0 W") : QStringLiteral("9.0 W"));
        EXPECT_EQ(r.powerSourceText, QStringLiteral("CPU package"));
    }
}

TEST_F(PopoutReadoutsTest, ProcessRowsByCpuThenPidWithExitedRowsFading) {
    core::SystemSnapshot snapshot;
    // The pids run against the expected order, so a tie at 5.0 must be settled by pid: 10 before
    // 20. "hidden" has the highest load and would lead the list if the filter were not applied.
    snapshot.processes = {Process(30, "idle", 1.0), Process(20, "b", 5.0), Process(10, "a", 5.0),
                          Process(40, "unknown", std::nullopt), Process(50, "hidden", 90.0)};
    core::ExitedProcessSnapshot gone;
    // Assigns only the ProcessSnapshot part of the exited record; what ExitedProcessSnapshot adds
    // keeps its defaults.
    static_cast<core::ProcessSnapshot&>(gone) = Process(60, "gone <b>", 3.0);
    snapshot.recentlyExited = {gone};

    PopoutReadoutInputs inputs;
    inputs.isProcessHidden = [](const core::ProcessSnapshot& p) { return p.name == "hidden"; };
    // Only pid 60 has a strength, and it comes back as the exited row's exitFade of 0.4.
    inputs.rankGlowStrength = [](const core::ProcessKey& key) {
        return key.pid == 60 ? std::optional<double>(0.4) : std::nullopt;
    };
    const auto names = [](const PopoutReadout& r) {
        QStringList out;
        for (const PopoutProcessRow& row : r.processes) out << row.name;
        return out.join(u',');
    };
    const PopoutReadout& shown = Build(snapshot, inputs);
    EXPECT_EQ(names(shown), QStringLiteral("a,b,gone <b>,idle,unknown"));
    // An exited process is ranked among the live ones by its last load: 3.0 puts it third, between
    // 5.0 and 1.0.
    const PopoutProcessRow& exited = shown.processes[2];
    EXPECT_TRUE(exited.exited);
    EXPECT_DOUBLE_EQ(exited.exitFade, 0.4);
    EXPECT_EQ(exited.cpuText, QStringLiteral("3.0%"));
    EXPECT_FALSE(shown.processes[0].exited);
    EXPECT_DOUBLE_EQ(shown.processes[0].exitFade, 0.0);

    // Only this switch changes, so the missing row is its doing; the order of the others stays the
    // same.
    inputs.showExitedProcesses = false;
    EXPECT_EQ(names(Build(snapshot, inputs)), QStringLiteral("a,b,idle,unknown"));
}

TEST_F(PopoutReadoutsTest, PercentTextFollowsTheStatus) {
    // A zero status doesn't force the text to 0: the given value is rounded, 12.6 to 13.
    EXPECT_EQ(FormatPopoutPercent(12.6, Status::zero), QStringLiteral("13%"));
    // The status outranks the value here, so the 12.0 is not shown.
    EXPECT_EQ(FormatPopoutPercent(12.0, Status::notYetAvailable), QString(QChar(0x2014)));
    // With no value to mark as stale, the word stands alone instead of following a percentage.
    EXPECT_EQ(FormatPopoutPercent(std::nullopt, Status::stale), QStringLiteral("Stale"));
    EXPECT_EQ(FormatPopoutPercent(std::nullopt, Status::transientError),
              QStringLiteral("Unavailable"));
}

}  // namespace
}  // namespace kavo::host::linux_client
