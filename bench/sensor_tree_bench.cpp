// What the Power & Freq tree costs the GUI thread: a frame of 40 devices and 500 metrics is
// built into an empty tree once, then rebuilt 200 times in place with changing readings. Only
// the rebuild calls are timed, on the GUI thread's CPU clock; frames are made beforehand. The
// last line is the summary that tooling reads.
#include <time.h>

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/telemetry/telemetry_validation.h"
#include "host/linux_client/pages/power/power_and_freq_widget.h"
#include "host/linux_client/pages/power/sensor_tree_rows.h"

namespace {

using namespace kavo;
using core::TelemetryDeviceKind;
using core::TelemetryMetricGroup;

// MakeDevices fills its list up to this number, and MakeFrame takes device indexes modulo it, so
// the two have to agree.
constexpr int kDevices = 40;
constexpr int kMetrics = 500;
constexpr int kRebuilds = 200;

// Reads the processor time of the calling thread in seconds. Time spent asleep or used by other
// threads doesn't count, so only differences taken on one thread mean anything.
double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

core::HardwareTelemetryDevice Device(std::string id, TelemetryDeviceKind kind, std::string name,
                                     std::string parent) {
    core::HardwareTelemetryDevice device;
    device.id = std::move(id);
    device.kind = kind;
    device.displayName = std::move(name);
    device.detail = "bench device";
    // An empty parent leaves parentId unset instead of storing an empty id; only the root device,
    // "system", is made that way.
    if (!parent.empty()) device.parentId = std::move(parent);
    return device;
}

// A machine of 40 devices: a package with 16 logical processors, a GPU, disks with volumes,
// network interfaces, a battery, memory, a board, thermal zones and a few other sensors.
std::vector<core::HardwareTelemetryDevice> MakeDevices() {
    std::vector<core::HardwareTelemetryDevice> devices;
    devices.push_back(Device("system", TelemetryDeviceKind::system, "Bench PC", ""));
    devices.push_back(
        Device("cpu:package:0", TelemetryDeviceKind::cpuPackage, "Processor", "system"));
    for (int i = 0; i < 16; ++i)
        devices.push_back(Device("cpu:logical:" + std::to_string(i),
                                 TelemetryDeviceKind::cpuLogicalProcessor,
                                 "CPU " + std::to_string(i), "cpu:package:0"));
    devices.push_back(Device("gpu:0", TelemetryDeviceKind::gpu, "Graphics", "system"));
    for (int i = 0; i < 3; ++i) {
        const std::string disk = "storage:nvme" + std::to_string(i);
        devices.push_back(Device(disk, TelemetryDeviceKind::storageDevice,
                                 "nvme" + std::to_string(i) + "n1", "system"));
        devices.push_back(Device(disk + ":p1", TelemetryDeviceKind::volume,
                                 "nvme" + std::to_string(i) + "n1p1", disk));
    }
    for (int i = 0; i < 4; ++i)
        devices.push_back(Device("net:eth" + std::to_string(i),
                                 TelemetryDeviceKind::networkInterface, "eth" + std::to_string(i),
                                 "system"));
    devices.push_back(
        Device("system/battery/bat0", TelemetryDeviceKind::battery, "BAT0", "system"));
    devices.push_back(Device("memory", TelemetryDeviceKind::memory, "Memory", "system"));
    devices.push_back(Device("board", TelemetryDeviceKind::motherboard, "Board", "system"));
    devices.push_back(
        Device("system/acpi-thermal-zones", TelemetryDeviceKind(13), "Thermal zones", "system"));
    // The devices above number 33, so this loop adds seven, hwmon0 to hwmon6. Adding a device
    // above takes one away here and the total stays 40, as long as the fixed part doesn't exceed
    // it.
    for (int i = 0; int(devices.size()) < kDevices; ++i)
        devices.push_back(Device("system/hwmon/" + std::to_string(i), TelemetryDeviceKind(13),
                                 "hwmon" + std::to_string(i), "system"));
    // The ids compare as strings, so "cpu:logical:10" comes before "cpu:logical:2", and the
    // logical processors come before their parent "cpu:package:0". Code using this list can't
    // assume that parents come first.
    std::sort(devices.begin(), devices.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
    return devices;
}

// 500 metrics spread round the devices and over every group but levels.
core::HardwareTelemetryFrame MakeFrame() {
    // This table and kUnits are read with the same index, so entry n of one belongs to entry n of
    // the other. Both need ten entries, to match the modulo in the loop below.
    static constexpr TelemetryMetricGroup kGroups[] = {
        TelemetryMetricGroup::temperatures, TelemetryMetricGroup::clocks,
        TelemetryMetricGroup::powers,       TelemetryMetricGroup::voltages,
        TelemetryMetricGroup::utilization,  TelemetryMetricGroup::counters,
        TelemetryMetricGroup::speed,        TelemetryMetricGroup::memory,
        TelemetryMetricGroup::throughput,   TelemetryMetricGroup::general};
    static constexpr core::TelemetryUnit kUnits[] = {core::TelemetryUnit::celsius,
                                                     core::TelemetryUnit::hertz,
                                                     core::TelemetryUnit::watts,
                                                     core::TelemetryUnit::volts,
                                                     core::TelemetryUnit::percent,
                                                     core::TelemetryUnit::count,
                                                     core::TelemetryUnit::rpm,
                                                     core::TelemetryUnit::bytes,
                                                     core::TelemetryUnit::bytesPerSecond,
                                                     core::TelemetryUnit::none};
    core::HardwareTelemetryFrame frame;
    frame.generation = 1;
    frame.inventoryGeneration = 1;
    frame.devices = MakeDevices();
    for (int i = 0; i < kMetrics; ++i) {
        // The metrics go round the sorted devices: 500 is 12 rounds of 40 plus 20, so the first 20
        // devices get 13 metrics and the others 12.
        const core::HardwareTelemetryDevice& device = frame.devices[std::size_t(i % kDevices)];
        // Since 40 is a multiple of 10, i % 10 alone would give a device the same group in each
        // round. Adding the round number shifts it: device 0 gets kind 0 at i = 0, kind 1 at i =
        // 40 and kind 2 at i = 80.
        const int kind = (i / kDevices + i) % 10;
        core::HardwareTelemetryMetric metric;
        metric.deviceId = device.id;
        metric.group = kGroups[kind];
        metric.unit = kUnits[kind];
        // Clock metrics get a per-core frequency id and the rest a plain one. The running number i
        // keeps the ids distinct, for example "cpu.core1.frequency.reported_hz" for i = 1.
        metric.metricId = kind == 1 ? "cpu.core" + std::to_string(i) + ".frequency.reported_hz"
                                    : "sensor.value_" + std::to_string(i);
        metric.displayName = "Sensor " + std::to_string(i);
        metric.scope = "bench";
        metric.origin = "input";
        metric.sourceId = "linux.bench";
        metric.statisticsSupported = true;
        frame.metrics.push_back(std::move(metric));
    }
    // Orders by device id, then metric id, again as strings: "sensor.value_120" comes before
    // "sensor.value_80". The readings are made after this sort so that both lists share one order.
    std::sort(frame.metrics.begin(), frame.metrics.end(), [](const auto& a, const auto& b) {
        return std::tie(a.deviceId, a.metricId) < std::tie(b.deviceId, b.metricId);
    });
    for (const core::HardwareTelemetryMetric& metric : frame.metrics) {
        core::HardwareTelemetryReading reading;
        reading.deviceId = metric.deviceId;
        reading.metricId = metric.metricId;
        reading.current.status = core::ObservedValueStatus::valid;
        // The starting value lies between the minimum and maximum set below, and ChangeReadings
        // relies on those two being present.
        reading.current.value = 40.0;
        reading.minimum = 30.0;
        reading.maximum = 50.0;
        reading.average = 40.0;
        reading.sampleCount = 1;
        reading.statisticsEpoch = 1;
        frame.readings.push_back(std::move(reading));
    }
    return frame;
}

// Every third reading moves each sample, as live sensors do; the statistics follow.
void ChangeReadings(core::HardwareTelemetryFrame& frame, int step) {
    // The first call passes step 1, which gives generation 2, following the 1 set by MakeFrame.
    // The inventory generation stays as it is because devices and metrics don't change.
    frame.generation = std::uint64_t(step) + 1;
    for (std::size_t i = 0; i < frame.readings.size(); ++i) {
        // The step shifts which third is touched: step 1 changes readings 2, 5, 8, step 2 changes
        // 1, 4, 7 and step 3 changes 0, 3, 6. Any three steps in a row reach each reading once.
        if ((i + std::size_t(step)) % 3 != 0) continue;
        core::HardwareTelemetryReading& reading = frame.readings[i];
        // The sine keeps values between 31 and 49, within the initial bounds of 30 and 50. Adding
        // i to the phase makes the readings differ from one another, and the results repeat from
        // run to run.
        const double value = 40.0 + 9.0 * std::sin(double(step) * 0.37 + double(i));
        reading.current.value = value;
        reading.minimum = std::min(*reading.minimum, value);
        reading.maximum = std::max(*reading.maximum, value);
    }
}

// Counts rows at all depths by adding each row's subtree to its own level: two rows with three
// leaf children each give 8.
std::size_t CountRows(const std::vector<host::linux_client::SensorTreeRow>& rows) {
    std::size_t count = rows.size();
    for (const auto& row : rows) count += CountRows(row.children);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    // This has to be set before QApplication is constructed; the offscreen platform lets the
    // widget run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    host::linux_client::PowerAndFreqWidget widget;
    widget.resize(900, 700);
    widget.show();
    // Handles the events queued by show() now, so that they don't fall into the first timed build.
    QApplication::processEvents();

    core::HardwareTelemetryFrame frame = MakeFrame();
    // Stops before any timing if the made-up frame breaks the telemetry rules. The message is
    // printed with an explicit length, so it needs no terminating null.
    if (const auto issue = core::ValidateHardwareTelemetry(frame); !issue.empty()) {
        std::fprintf(stderr, "kavo-bench-sensor-tree: the frame is invalid: %.*s\n",
                     int(issue.size()), issue.data());
        return 1;
    }
    // This separate, untimed build only supplies the row count, which divides all the per-row
    // figures below.
    const std::size_t rows =
        CountRows(host::linux_client::BuildSensorRows(frame, widget.Tree()->palette()));

    double start = ThreadSeconds();
    widget.RebuildSensorTree(frame);
    const double first = ThreadSeconds() - start;
    QApplication::processEvents();

    std::vector<core::HardwareTelemetryFrame> frames;
    frames.reserve(kRebuilds);
    for (int step = 0; step < kRebuilds; ++step) {
        // Changes pile up in the one frame and a full copy is kept after each step, so
        // neighbouring copies differ in about a third of their readings. Copying here keeps that
        // cost out of the timed loop.
        ChangeReadings(frame, step + 1);
        frames.push_back(frame);
    }
    double rebuilds = 0;
    for (const core::HardwareTelemetryFrame& next : frames) {
        start = ThreadSeconds();
        widget.RebuildSensorTree(next);
        rebuilds += ThreadSeconds() - start;
        // Runs after the clock is read, so work that the rebuild leaves queued for the event loop
        // isn't counted.
        QApplication::processEvents();
    }
    // Times row building alone over the same frames, without touching the widget, so its cost can
    // be read beside that of a full rebuild.
    double building = 0;
    const QPalette palette = widget.Tree()->palette();
    for (const core::HardwareTelemetryFrame& next : frames) {
        start = ThreadSeconds();
        const auto built = host::linux_client::BuildSensorRows(next, palette);
        building += ThreadSeconds() - start;
    }
    std::printf("rows_only_us_per_row=%.2f\n", building / kRebuilds * 1e6 / double(rows));
    const double firstPerRow = first * 1e6 / double(rows);
    // Total seconds become microseconds per pass and row: 0.4 s over 200 rebuilds is 2000 µs each,
    // or 2 µs per row with 1000 rows.
    const double rebuildPerRow = rebuilds / kRebuilds * 1e6 / double(rows);
    // The items figure counts top-level entries only, while rows in the summary covers all depths.
    std::printf("items=%d first_build_ms=%.2f rebuild_ms=%.3f\n",
                widget.Tree()->topLevelItemCount(), first * 1e3, rebuilds / kRebuilds * 1e3);
    std::printf(
        "metrics=%d rows=%zu first_build_us_per_row=%.2f rebuild_us_per_row=%.2f "
        "rebuild_to_first_ratio=%.3f\n",
        kMetrics, rows, firstPerRow, rebuildPerRow, rebuildPerRow / firstPerRow);
    return 0;
}
