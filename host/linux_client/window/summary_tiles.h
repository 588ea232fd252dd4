#pragma once

#include <QString>
#include <optional>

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

}  // namespace kavo::host::linux_client
