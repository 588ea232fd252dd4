/*
 * Turns raw system and device figures into what the summary tiles show. BuildSystemPressureSummary
 * puts the load and the memory stalls on one severity scale and lets the higher one name the
 * overall pressure, while WholeMachineTileReading gives a single device its value, text and meter
 * fill. Figures carry their status all the way through: a stale input yields a stale result, and
 * an unusable one yields a status without a number. The functions keep no state, so they can be
 * called in any order.
 */
#include "host/linux_client/window/summary_tiles.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

using core::ObservedValue;
using core::ObservedValueStatus;

namespace {

// Percent of the logical processor count: 100 means a one-minute load average equal to the number
// of processors.
constexpr double kLoadDemandThresholds[3] = {100.0, 150.0, 200.0};
constexpr double kMemoryStallThresholds[3] = {10.0, 25.0, 50.0};
// The full scale of a temperature tile, in °C.
constexpr double kTemperatureTileFullScale = 110.0;

bool SummaryTileUsable(const ObservedValue<double>& figure) {
    return core::HasUsableFiniteValue(figure);
}

// A usable, non-negative figure keeps its value (stale stays stale); a figure whose status
// promises a value it does not carry becomes transientError; any other status passes through.
ObservedValue<double> SummaryTileCopyReading(const ObservedValue<double>& input) {
    if (SummaryTileUsable(input) && *input.value >= 0.0) {
        return input.status == ObservedValueStatus::stale
                   ? core::MakeStaleObservedDouble(input.provenance, *input.value)
                   : core::MakeObservedDouble(input.provenance, *input.value);
    }
    // The result carries no number, so a negative or non-finite input cannot reach the severity
    // arithmetic.
    ObservedValue<double> result;
    result.status =
        core::CarriesValue(input.status) ? ObservedValueStatus::transientError : input.status;
    result.provenance = input.provenance;
    return result;
}

// Maps a reading onto the ladder piece by piece, with `t` as the lower bounds of the upper three
// bands. For bounds 100, 150 and 200, a reading of 50 gives 19.5, 125 gives 52, 175 gives 74.5 and
// 250 gives 100. Each lower band ends just short of the next one's start (39, 64, 84), so a
// severity falls into the same band as its reading. The bounds must rise and the first must be
// above zero, since the code divides by them and their differences.
double SummaryTileSeverity(double u, const double t[3]) {
    if (u < t[0]) return u / t[0] * 39.0;
    if (u < t[1]) return 40.0 + (u - t[0]) / (t[1] - t[0]) * 24.0;
    if (u < t[2]) return 65.0 + (u - t[1]) / (t[2] - t[1]) * 19.0;
    // The top band has no upper bound of its own, so it borrows the width of the band below, at
    // least 1, and is capped at 100.
    return std::min(100.0, 85.0 + (u - t[2]) / std::max(t[2] - t[1], 1.0) * 15.0);
}

// The place of a status when no signal has a severity: the worst one names the overall.
int SummaryTileStatusRank(ObservedValueStatus status) {
    switch (status) {
        case ObservedValueStatus::stale:
            return 0;
        case ObservedValueStatus::notApplicable:
            return 1;
        case ObservedValueStatus::unsupported:
            return 2;
        case ObservedValueStatus::transientError:
            return 3;
        case ObservedValueStatus::notYetAvailable:
            return 4;
        case ObservedValueStatus::accessDenied:
            return 5;
        default:
            // A status not named above, such as that of a fresh value, ranks below the rest and
            // cannot become the worst.
            return -1;
    }
}

}  // namespace

PressureSignal BuildPressureSignal(const ObservedValue<double>& input, const double thresholds[3]) {
    PressureSignal signal;
    signal.reading = SummaryTileCopyReading(input);
    const ObservedValue<double>& reading = signal.reading;
    if (SummaryTileUsable(reading) && *reading.value >= 0.0) {
        const double severity = SummaryTileSeverity(*reading.value, thresholds);
        // The severity keeps the reading's staleness, so a summary driven by an old reading is
        // marked stale too.
        signal.severity = reading.status == ObservedValueStatus::stale
                              ? core::MakeStaleObservedDouble(reading.provenance, severity)
                              : core::MakeObservedDouble(reading.provenance, severity);
    } else {
        signal.severity.status = core::CarriesValue(reading.status)
                                     ? ObservedValueStatus::transientError
                                     : reading.status;
        signal.severity.provenance = reading.provenance;
    }
    return signal;
}

SystemPressureSummary BuildSystemPressureSummary(const core::SystemSnapshot& snapshot) {
    const ObservedValue<double>& load = snapshot.system.linuxLoadAverageOne;
    // Checked before scaling, so only a usable, non-negative load is divided. A load of 12 on 8
    // processors gives 150 percent, which BuildPressureSignal places at severity 65.
    ObservedValue<double> demand = SummaryTileCopyReading(load);
    if (core::HasUsableValue(demand)) {
        const std::uint32_t count = snapshot.system.logicalProcessorCount;
        // An unknown processor count of 0 is taken as 1 to avoid dividing by zero.
        const double percent = *demand.value / double(count == 0 ? 1 : count) * 100.0;
        demand = demand.status == ObservedValueStatus::stale
                     ? core::MakeStaleObservedDouble(load.provenance, percent)
                     : core::MakeObservedDouble(load.provenance, percent);
    }

    SystemPressureSummary summary;
    summary.loadDemand = BuildPressureSignal(demand, kLoadDemandThresholds);
    summary.memoryStalls =
        BuildPressureSignal(snapshot.system.memoryPressurePercent, kMemoryStallThresholds);

    const PressureSignal* pressureSignals[] = {&summary.loadDemand, &summary.memoryStalls};
    // The index is stored as primaryDriver, so the array order must match the numbers documented
    // there.
    for (int index = 0; index < 2; ++index) {
        const ObservedValue<double>& severity = pressureSignals[index]->severity;
        if (!SummaryTileUsable(severity)) continue;
        // A tie keeps the earlier signal.
        if (!summary.primaryDriver || *severity.value > *summary.overall.value) {
            summary.primaryDriver = index;
            summary.overall = severity;
        }
    }
    if (!summary.primaryDriver) {
        // Reached only when neither signal has a usable severity. The start value wins unless a
        // signal ranks higher: transientError beside accessDenied gives accessDenied.
        ObservedValueStatus worst = ObservedValueStatus::notApplicable;
        for (const PressureSignal* candidate : pressureSignals) {
            if (SummaryTileStatusRank(candidate->reading.status) > SummaryTileStatusRank(worst))
                worst = candidate->reading.status;
        }
        summary.overall = {};
        summary.overall.status = worst;
    }
    return summary;
}

TileReading WholeMachineTileReading(const core::DeviceSnapshot& device, double powerFullScale) {
    // The kind alone is not enough, as `other` is not reserved for the pressure tile; the id has
    // to match as well.
    const bool pressure =
        device.key.kind == core::DeviceKind::other && device.key.id == kSystemPressureDeviceId;
    const bool energy = device.key.kind == core::DeviceKind::energy;
    const ObservedValue<double>& figure =
        pressure || energy ? device.utilizationPercent : device.activityPercent;
    const bool usable = SummaryTileUsable(figure);

    TileReading tile;
    tile.text =
        FormatTileValueText(usable ? figure.value : std::nullopt, figure.status, energy, pressure);
    // The text already names the status here; value and fill stay empty, so the meter has nothing
    // to draw.
    if (!usable) return tile;
    const double value = *figure.value;
    tile.value = value;
    if (pressure) {
        tile.fill = value;
    } else if (energy) {
        // Without a positive full scale the fill stays empty rather than dividing by zero; 45 W on
        // a scale of 60 W fills 75 percent.
        if (powerFullScale > 0.0) tile.fill = value / powerFullScale * 100.0;
    } else {
        tile.fill = value / kTemperatureTileFullScale * 100.0;
    }
    // Only the meter is limited. A temperature of 120 °C fills 100 percent, while value and text
    // keep the reading.
    if (tile.fill) tile.fill = std::clamp(*tile.fill, 0.0, 100.0);
    return tile;
}

QString FormatTileValueText(std::optional<double> value, ObservedValueStatus status, bool power,
                            bool percent) {
    // Both are needed: a number under a status that carries none is not shown, and neither is such
    // a status's missing number.
    if (!value || !core::CarriesValue(status)) return ObservedValueStatusText(status);
    QString text;
    // `power` is looked at first, so it wins if both flags are set; with neither, the value is a
    // temperature.
    if (power) {
        text = QCoreApplication::translate("WholeMachineTile", "%1 W")
                   .arg(QString::number(*value, 'f', 1));
    } else if (percent) {
        text = FormatScorePercent(*value);
    } else {
        text = FormatTemperature(*value, 0);
    }
    return AppendStaleSuffix(text, status);
}

}  // namespace kavo::host::linux_client
