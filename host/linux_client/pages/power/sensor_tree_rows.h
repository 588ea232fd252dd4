#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/pages/power/sensor_icons.h"

// The rows of the Power & Freq tree, built from one telemetry frame: which devices and metrics
// show, how CPU devices fold into their package, the order of everything, the headline
// readings and the column texts. Plain records with stable keys; no widget is touched.
namespace kavo::host::linux_client {

// One row of the tree and the rows below it.
struct SensorTreeRow {
    // "device:<id>", "<device key>:group:<n>" or "metric:<device id>:<metric id>".
    QString key;
    QString name;
    QString value;
    QString minimum;
    QString maximum;
    QString toolTip;
    int iconKind = kSensorIconGeneral;
    QColor iconColor;
    // Opened the first time the row shows up.
    bool expandedByDefault = false;
    bool bold = false;
    std::vector<SensorTreeRow> children;
};

// A metric placed under a device's group, with the text its row is named by.
struct SensorMetricEntry {
    const core::HardwareTelemetryMetric* metric = nullptr;
    std::string label;
};

using ShownSensorDevices = std::map<std::string, const core::HardwareTelemetryDevice*, std::less<>>;
// Folded CPU device id → the id of its processor package.
using SensorPackageMap = std::map<std::string, std::string, std::less<>>;
// Group number → its entries in display order.
using SensorGroupMap = std::map<int, std::vector<SensorMetricEntry>>;
// Device id → its groups.
using GroupedSensorMetrics = std::map<std::string, SensorGroupMap, std::less<>>;

// What one BuildSensorRows call works from; dropped when it returns.
struct SensorBuildContext {
    const core::HardwareTelemetryFrame& frame;
    QPalette palette;
    ShownSensorDevices shown;
    SensorPackageMap packages;
    // Parent key (a device id, empty for the top level) → child devices in device order.
    std::map<std::string, std::vector<const core::HardwareTelemetryDevice*>, std::less<>> children;
    GroupedSensorMetrics groups;
    // The temperature unit, read once per build rather than once per number.
    bool fahrenheit = false;
};

// The top-level rows of `frame` in display order; icon colours follow `palette`.
std::vector<SensorTreeRow> BuildSensorRows(const core::HardwareTelemetryFrame& frame,
                                           const QPalette& palette);

SensorTreeRow BuildSensorDeviceRow(const SensorBuildContext& context,
                                   const core::HardwareTelemetryDevice& device);
void AppendSensorChildDeviceRows(const SensorBuildContext& context, SensorTreeRow& parent,
                                 const core::HardwareTelemetryDevice& device);
void BuildSensorGroupRows(const SensorBuildContext& context, SensorTreeRow& deviceRow,
                          const core::HardwareTelemetryDevice& device,
                          const SensorGroupMap* groups);
GroupedSensorMetrics GroupSensorMetrics(const core::HardwareTelemetryFrame& frame,
                                        const ShownSensorDevices& shown,
                                        const SensorPackageMap& packages);

// The value, minimum and maximum texts of `metric`'s reading, written into `row` together.
void FillSensorReadingTexts(const core::HardwareTelemetryFrame& frame, SensorTreeRow& row,
                            const core::HardwareTelemetryMetric& metric);

// One number by its unit code, in the temperature unit the display shows (ShowsFahrenheit);
// "Unavailable" for NaN and the infinities.
QString FormatSensorValue(int unit, double value);

// Case-sensitive natural order on bytes: digit runs compare as numbers (fewer leading zeros
// first on a tie), every other byte by its value. Not core::NaturalLess, where a digit sorts
// before any other byte: sensor names are ordered as the byte values say, so "CPU-1" stays
// before "CPU1" and ':' after the digits.
bool NaturalTextLess(std::string_view a, std::string_view b) noexcept;

// False for a device whose id holds ":guid:" or whose name is a placeholder.
bool IsSensorDeviceShown(const core::HardwareTelemetryDevice& device);
// "microsoft ppm", "guid" or a GUID (braced or not), after NormalizedSensorName.
bool IsPlaceholderSensorName(std::string_view name);
// Without leading and trailing blanks (space, tab, CR, LF), every byte lower-cased.
std::string NormalizedSensorName(std::string_view name);

}  // namespace kavo::host::linux_client
