#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "core/model/system_snapshot.h"

namespace kavo::host::linux_client {

// One input of the System Pressure composite and where it stands on the severity ladder
// (LOW from 0, ELEVATED from 40, HIGH from 65, CRITICAL from 85, at most 100).
struct PressureSignal {
    core::ObservedValue<double> reading;
    core::ObservedValue<double> severity;
};

struct SystemPressureSummary {
    PressureSignal loadDemand;
    PressureSignal memoryStalls;
    core::ObservedValue<double> overall;
    std::optional<int> primaryDriver;  // 0 load demand, 1 memory stalls
};

// What a whole-machine tile shows.
struct TileReading {
    std::optional<double> value;
    QString text;
    std::optional<double> fill;  // percent of the tile meter, 0..100
};

// The device id of the System Pressure tile.
inline constexpr const char* kSystemPressureDeviceId = "summary.system.pressure";

SystemPressureSummary BuildSystemPressureSummary(const core::SystemSnapshot& snapshot);

// `thresholds` are the ELEVATED, HIGH and CRITICAL readings, in rising order.
PressureSignal BuildPressureSignal(const core::ObservedValue<double>& input,
                                   const double thresholds[3]);

TileReading WholeMachineTileReading(const core::DeviceSnapshot& device, double powerFullScale);

QString FormatTileValueText(std::optional<double> value, core::ObservedValueStatus status,
                            bool power, bool percent);

// Whether a device is the synthetic System Pressure device of the tile row.
bool IsSystemPressureDevice(const core::DeviceSnapshot& device);

// The synthetic device that carries the pressure score through the tile row.
core::DeviceSnapshot MakeSystemPressureDevice(const SystemPressureSummary& summary);

// Place in the tile row: System Pressure 0, network 1, disk 2, GPU 3, anything else 4.
int SummaryTileRank(const core::DeviceSnapshot& device);

// The figure a device is measured by: its utilisation, else its transfer rate.
std::optional<double> DeviceActivityRate(const core::DeviceSnapshot& device);

// ASCII lower-casing of `text`, then a plain search for the lower-case `needle`.
bool ContainsIgnoringCase(const QString& text, const QString& needle);

// "1 GbE 10.0%", "866 Mb/s Wi-Fi"; nothing without a usable, non-zero link speed.
std::optional<QString> NetworkLinkText(const core::DeviceSnapshot& device);

// LOW, ELEVATED, HIGH or CRITICAL for a usable score, otherwise "Unavailable".
QString PressureSeverityWord(const core::ObservedValue<double>& score);

// What the GPU tile shows of every GPU of the device list.
struct GpuTileSummary {
    std::uint64_t count = 0;
    bool hasTemperature = false;
    double temperature = 0;
    bool hasTemperatureStatus = false;
    core::ObservedValueStatus temperatureStatus = core::ObservedValueStatus::valid;
    double powerWatts = 0;
    bool hasPower = false;
    bool powerStale = false;
};
GpuTileSummary BuildGpuTileSummary(const std::vector<core::DeviceSnapshot>& devices);

// The full scale of a network tile: it only grows while the tile lives, from 64 KiB/s.
double GrowNetworkTileScale(double stored, double rate, double historyPeak);

// The explanation's paragraphs; `hidden` says which processes the user keeps out of lists.
QStringList SystemPressureParagraphs(
    const core::SystemSnapshot& snapshot,
    const std::function<bool(const core::ProcessSnapshot&)>& hidden);

}  // namespace kavo::host::linux_client
