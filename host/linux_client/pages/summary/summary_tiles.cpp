/*
 * Turns a system sample and its devices into the figures and texts of the Summary tiles. For
 * System Pressure, load and memory stalls are each placed on a common scale of 0 to 100, the
 * higher one becomes the composite, and that is wrapped as a device so it can pass through the
 * same tile reading as real hardware. The explanation text rebuilds the same summary from the
 * sample and quotes the same thresholds, so it agrees with the card. A missing figure keeps its
 * status all the way to the text instead of turning into zero. Nothing is stored here between
 * samples; the network scale takes its earlier value as an argument.
 */
#include "host/linux_client/pages/summary/summary_tiles.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/model/missing_status.h"
#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/readings/memory_stall_figure.h"

namespace kavo::host::linux_client {

using core::ObservedValue;
using core::ObservedValueStatus;

namespace {

// Where each signal turns ELEVATED, HIGH and CRITICAL; the card's explanation quotes these.
constexpr double kLoadDemandThresholds[3] = {100.0, 150.0, 200.0};
// These are percentages of time, while the load thresholds are percentages of the processor count.
// Both sets must ascend, since SummaryTileSeverity tests them in order.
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
    // Negative figures end here as well: -1 under a status that carries a value becomes
    // transientError.
    ObservedValue<double> result;
    result.status =
        core::CarriesValue(input.status) ? ObservedValueStatus::transientError : input.status;
    result.provenance = input.provenance;
    return result;
}

// Maps a non-negative figure to 0 to 100 in four bands that begin at 0, 40, 65 and 85, the limits
// PressureSeverityWord tests. Load demand of 125 gives 40 + 25 / 50 * 24 = 52, and a memory stall
// figure of 30 gives 65 + 5 / 25 * 19 = 68.8. The steps between bands, such as 39 to 40, put a
// figure on its threshold straight into the higher word.
double SummaryTileSeverity(double u, const double t[3]) {
    if (u < t[0]) return u / t[0] * 39.0;
    if (u < t[1]) return 40.0 + (u - t[0]) / (t[1] - t[0]) * 24.0;
    if (u < t[2]) return 65.0 + (u - t[1]) / (t[2] - t[1]) * 19.0;
    // The top band is as wide as the one before it, so load reaches 100 at 250 and stalls reach it
    // at 75. The lower limit of 1.0 keeps the divisor from becoming zero.
    return std::min(100.0, 85.0 + (u - t[2]) / std::max(t[2] - t[1], 1.0) * 15.0);
}

// Fills an explanation's last three markers with the thresholds a signal climbs by.
QString QuoteThresholds(const QString& text, const double (&thresholds)[3]) {
    // arg fills the lowest markers still left, so the text must arrive with its earlier markers
    // already replaced. Otherwise the thresholds would land in the wrong places.
    return text.arg(FormatOneDecimalPercent(thresholds[0]), FormatOneDecimalPercent(thresholds[1]),
                    FormatOneDecimalPercent(thresholds[2]));
}

// Severity for picking the worst status; every status that carries a value counts as 0.
int SummaryTileStatusSeverity(ObservedValueStatus status) {
    return core::MissingStatusRank(status, core::MissingStatusOrder::detail);
}

}  // namespace

// Gives the cleaned reading together with its severity. Both carry the same provenance, and a
// stale reading gives a stale severity, so the card built from it still shows its age.
PressureSignal BuildPressureSignal(const ObservedValue<double>& input, const double thresholds[3]) {
    PressureSignal signal;
    signal.reading = SummaryTileCopyReading(input);
    const ObservedValue<double>& reading = signal.reading;
    if (SummaryTileUsable(reading) && *reading.value >= 0.0) {
        const double severity = SummaryTileSeverity(*reading.value, thresholds);
        signal.severity = reading.status == ObservedValueStatus::stale
                              ? core::MakeStaleObservedDouble(reading.provenance, severity)
                              : core::MakeObservedDouble(reading.provenance, severity);
    } else {
        // Without a figure the severity takes over the reason it is missing, which the tile can
        // then name.
        signal.severity.status = core::CarriesValue(reading.status)
                                     ? ObservedValueStatus::transientError
                                     : reading.status;
        signal.severity.provenance = reading.provenance;
    }
    return signal;
}

// Computes both signals and lets the higher severity stand for the machine; the two are never
// added or averaged. When neither has a severity, the composite carries only a status.
SystemPressureSummary BuildSystemPressureSummary(const core::SystemSnapshot& snapshot) {
    const ObservedValue<double>& load = snapshot.system.linuxLoadAverageOne;
    ObservedValue<double> demand = SummaryTileCopyReading(load);
    if (core::HasUsableValue(demand)) {
        const std::uint32_t count = snapshot.system.logicalProcessorCount;
        // The load average counts tasks, so it is divided by the processors: 6.0 on 8 gives 75
        // percent, a severity of 29.25. A count of zero is taken as one to avoid dividing by zero.
        const double percent = *demand.value / double(count == 0 ? 1 : count) * 100.0;
        demand = demand.status == ObservedValueStatus::stale
                     ? core::MakeStaleObservedDouble(load.provenance, percent)
                     : core::MakeObservedDouble(load.provenance, percent);
    }

    SystemPressureSummary summary;
    summary.loadDemand = BuildPressureSignal(demand, kLoadDemandThresholds);
    summary.memoryStalls =
        BuildPressureSignal(MemoryStallFigure(snapshot.system), kMemoryStallThresholds);

    // The position in this array is what primaryDriver stores, and SystemPressureParagraphs reads
    // 1 as memory stalls. A change of order here must be made there too.
    const PressureSignal* pressureSignals[] = {&summary.loadDemand, &summary.memoryStalls};
    for (int index = 0; index < 2; ++index) {
        const ObservedValue<double>& severity = pressureSignals[index]->severity;
        // A signal without a severity is passed over, so the other one can set the card alone.
        if (!SummaryTileUsable(severity)) continue;
        // A tie keeps the earlier signal.
        if (!summary.primaryDriver || *severity.value > *summary.overall.value) {
            summary.primaryDriver = index;
            summary.overall = severity;
        }
    }
    if (!summary.primaryDriver) {
        // notApplicable is the starting point; a signal's status replaces it only if it wins in
        // the detail order, so the card names the more telling reason.
        ObservedValueStatus worst = ObservedValueStatus::notApplicable;
        for (const PressureSignal* candidate : pressureSignals) {
            if (core::MissingStatusWins(candidate->reading.status, worst,
                                        core::MissingStatusOrder::detail))
                worst = candidate->reading.status;
        }
        summary.overall = {};
        summary.overall.status = worst;
    }
    return summary;
}

// Pressure and energy devices carry their figure in utilizationPercent, and any other device is
// read as a temperature from activityPercent. The fill is a percentage: 55 °C of 110 gives 50, and
// 45 W on a 90 W scale also gives 50.
TileReading WholeMachineTileReading(const core::DeviceSnapshot& device, double powerFullScale) {
    const bool pressure =
        device.key.kind == core::DeviceKind::other && device.key.id == kSystemPressureDeviceId;
    const bool energy = device.key.kind == core::DeviceKind::energy;
    const ObservedValue<double>& figure =
        pressure || energy ? device.utilizationPercent : device.activityPercent;
    const bool usable = SummaryTileUsable(figure);

    TileReading tile;
    tile.text =
        FormatTileValueText(usable ? figure.value : std::nullopt, figure.status, energy, pressure);
    // The text already names the status. Value and fill stay empty so that a missing reading
    // differs from a true zero.
    if (!usable) return tile;
    const double value = *figure.value;
    tile.value = value;
    if (pressure) {
        tile.fill = value;
    } else if (energy) {
        // Without a positive full scale there is nothing to measure against, so the tile shows its
        // watts with no fill.
        if (powerFullScale > 0.0) tile.fill = value / powerFullScale * 100.0;
    } else {
        tile.fill = value / kTemperatureTileFullScale * 100.0;
    }
    // Only the fill is limited: 121 °C comes to 110 percent and fills to 100, while the value and
    // text still say 121.
    if (tile.fill) tile.fill = std::clamp(*tile.fill, 0.0, 100.0);
    return tile;
}

// power is tested before percent, and with neither set the value is a temperature. The status
// decides first: a value under a status that carries none is not shown.
QString FormatTileValueText(std::optional<double> value, ObservedValueStatus status, bool power,
                            bool percent) {
    if (!value || !core::CarriesValue(status)) return ObservedValueStatusText(status);
    QString text;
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

bool IsSystemPressureDevice(const core::DeviceSnapshot& device) {
    return device.key.kind == core::DeviceKind::other && device.key.id == kSystemPressureDeviceId;
}

// The kind and id are what IsSystemPressureDevice looks for. The whole key is the same for every
// sample, so a tile stored under it is found again.
core::DeviceSnapshot MakeSystemPressureDevice(const SystemPressureSummary& summary) {
    core::DeviceSnapshot device;
    device.key.kind = core::DeviceKind::other;
    device.key.id = kSystemPressureDeviceId;
    device.key.discriminator = 1;
    device.name = QCoreApplication::translate("QMainWindow", "System Pressure").toStdString();
    device.utilizationPercent = summary.overall;
    return device;
}

// A lower rank stands earlier in the row. The pressure device is tested before the switch because
// its kind, other, would fall to the default rank of 4.
int SummaryTileRank(const core::DeviceSnapshot& device) {
    if (IsSystemPressureDevice(device)) return 0;
    switch (device.key.kind) {
        case core::DeviceKind::network:
            return 1;
        case core::DeviceKind::disk:
            return 2;
        case core::DeviceKind::gpu:
            return 3;
        default:
            return 4;
    }
}

// The unit follows the device: the activity figure for thermals, a utilization percentage where
// there is one, otherwise bytes per second. Results from different devices are therefore not
// comparable in general.
std::optional<double> DeviceActivityRate(const core::DeviceSnapshot& device) {
    if (device.key.kind == core::DeviceKind::thermals) {
        if (SummaryTileUsable(device.activityPercent)) return *device.activityPercent.value;
        return std::nullopt;
    }
    if (SummaryTileUsable(device.utilizationPercent)) return *device.utilizationPercent.value;
    const bool read = SummaryTileUsable(device.readBytesPerSecond);
    const bool write = SummaryTileUsable(device.writeBytesPerSecond);
    if (read && write) {
        const double sum = *device.readBytesPerSecond.value + *device.writeBytesPerSecond.value;
        // Two finite rates can still add up to infinity, and such a sum is treated as no reading.
        if (std::isfinite(sum)) return sum;
        return std::nullopt;
    }
    if (read) return *device.readBytesPerSecond.value;
    if (write) return *device.writeBytesPerSecond.value;
    return std::nullopt;
}

// Lowers only A to Z, and only in the text. The needle must already be in lower case, or its
// capitals can never match.
bool ContainsIgnoringCase(const QString& text, const QString& needle) {
    if (needle.isEmpty()) return true;
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lowered.contains(needle);
}

// Builds the link speed with the share of it in use, such as "1 GbE 10.0%". Returns nothing when
// the speed is missing or zero, which also keeps the division below valid.
std::optional<QString> NetworkLinkText(const core::DeviceSnapshot& device) {
    const auto& details = device.networkDetails;
    const std::uint64_t* speed = core::UsableValue(details.linkSpeedBitsPerSecond);
    if (!speed || *speed == 0) return std::nullopt;
    const std::string* typeValue = core::UsableValue(details.connectionType);
    const QString type = typeValue ? QString::fromStdString(*typeValue) : QString();
    const double s = double(*speed);
    QString text;
    if (*speed >= 1'000'000'000ull) {
        const double number = s / 1e9;
        // Whole gigabits are shown without a decimal and others with one: 1 and 2.5.
        const QString shown =
            QString::asprintf("%.*f", number == std::floor(number) ? 0 : 1, number);
        // An unknown type is an empty string, matches neither word and takes the plain form.
        // Ethernet is tested first, so it wins if a type holds both words.
        const char* pattern = ContainsIgnoringCase(type, QStringLiteral("ethernet"))
                                  ? QT_TRANSLATE_NOOP("WholeMachineTile", "%1 GbE")
                              : ContainsIgnoringCase(type, QStringLiteral("combined"))
                                  ? QT_TRANSLATE_NOOP("WholeMachineTile", "%1 Gb/s combined")
                                  : QT_TRANSLATE_NOOP("WholeMachineTile", "%1 Gb/s");
        text = QCoreApplication::translate("WholeMachineTile", pattern).arg(shown);
    } else {
        const QString shown = QString::asprintf("%.*f", 0, s / 1e6);
        const char* pattern = ContainsIgnoringCase(type, QStringLiteral("wi-fi"))
                                  ? QT_TRANSLATE_NOOP("WholeMachineTile", "%1 Mb/s Wi-Fi")
                                  : QT_TRANSLATE_NOOP("WholeMachineTile", "%1 Mb/s");
        text = QCoreApplication::translate("WholeMachineTile", pattern).arg(shown);
    }
    // The line is stale as soon as one part used in it is. The type counts only when it was
    // usable, since otherwise it did not shape the text.
    bool stale = details.linkSpeedBitsPerSecond.status == ObservedValueStatus::stale ||
                 (typeValue && details.connectionType.status == ObservedValueStatus::stale);
    // Stays empty when neither direction has a rate, so the share is left out instead of shown as
    // 0.0%. One direction alone is enough.
    std::optional<double> sum;
    for (const ObservedValue<double>* rate :
         {&device.readBytesPerSecond, &device.writeBytesPerSecond}) {
        if (!SummaryTileUsable(*rate)) continue;
        sum = sum.value_or(0.0) + *rate->value;
        stale = stale || rate->status == ObservedValueStatus::stale;
    }
    // Rates are bytes and the link speed is bits, hence the 8: 12,500,000 bytes per second on a 1
    // Gb/s link is 10.0%.
    if (sum && std::isfinite(*sum) && *sum >= 0 && std::isfinite(s) && s > 0)
        text += QLatin1Char(' ') + QString::asprintf("%.1f%%", *sum * 8 / s * 100);
    return stale ? AppendStaleSuffix(text, ObservedValueStatus::stale) : text;
}

// These limits are the band starts in SummaryTileSeverity, and the first paragraph of
// SystemPressureParagraphs quotes them, so all three must change together.
QString PressureSeverityWord(const ObservedValue<double>& score) {
    if (!SummaryTileUsable(score)) return QMainWindow::tr("Unavailable");
    const double value = *score.value;
    if (value >= 85) return QMainWindow::tr("CRITICAL");
    if (value >= 65) return QMainWindow::tr("HIGH");
    if (value >= 40) return QMainWindow::tr("ELEVATED");
    return QMainWindow::tr("LOW");
}

// Reports the hottest temperature and the summed power of the graphics processors. Until a usable
// temperature turns up, the highest-ranking missing status is kept to explain the gap; the first
// usable one replaces it, and from then on missing readings are ignored.
GpuTileSummary BuildGpuTileSummary(const std::vector<core::DeviceSnapshot>& devices) {
    GpuTileSummary summary;
    for (const core::DeviceSnapshot& device : devices) {
        if (device.key.kind != core::DeviceKind::gpu) continue;
        ++summary.count;
        const ObservedValue<double>& temperature = device.gpuDetails.temperatureCelsius;
        if (SummaryTileUsable(temperature) &&
            (!summary.hasTemperature || *temperature.value > summary.temperature)) {
            summary.hasTemperature = true;
            summary.temperature = *temperature.value;
            summary.hasTemperatureStatus = true;
            summary.temperatureStatus = temperature.status;
        } else if (!summary.hasTemperature &&
                   (!summary.hasTemperatureStatus ||
                    SummaryTileStatusSeverity(temperature.status) >
                        SummaryTileStatusSeverity(summary.temperatureStatus))) {
            summary.hasTemperatureStatus = true;
            summary.temperatureStatus = temperature.status;
        }
        const ObservedValue<double>& power = device.gpuDetails.powerDrawWatts;
        // A processor without a power reading adds nothing but is still counted, so the sum may
        // cover fewer processors than count. One stale part marks the whole sum stale.
        if (SummaryTileUsable(power)) {
            summary.powerWatts += *power.value;
            summary.hasPower = true;
            summary.powerStale = summary.powerStale || power.status == ObservedValueStatus::stale;
        }
    }
    return summary;
}

// Given its last result as stored, the scale only grows, so the meter does not jump when traffic
// drops. The floor keeps a trickle small: a rate of 2000 on an idle link fills about 3 percent.
// Negative, infinite and NaN inputs count as zero.
double GrowNetworkTileScale(double stored, double rate, double historyPeak) {
    const auto sane = [](double v) { return std::isfinite(v) && v >= 0 ? v : 0.0; };
    return std::max({sane(rate), std::max(sane(stored), 65536.0), sane(historyPeak)});
}

// Writes the ladder, both signals and the primary driver, then up to three processes that weigh
// most on that driver. A null hidden leaves no process out.
QStringList SystemPressureParagraphs(
    const core::SystemSnapshot& snapshot,
    const std::function<bool(const core::ProcessSnapshot&)>& hidden) {
    const SystemPressureSummary summary = BuildSystemPressureSummary(snapshot);
    QStringList paragraphs;
    paragraphs << QMainWindow::tr(
                      "Each signal is placed on the severity ladder every platform's pressure "
                      "tile shares: LOW below its first threshold, then ELEVATED from %1, HIGH "
                      "from %2 and CRITICAL from %3 on the meter. The higher score sets the card.")
                      .arg(FormatOneDecimalPercent(40), FormatOneDecimalPercent(65),
                           FormatOneDecimalPercent(85));
    const std::uint32_t processors = snapshot.system.logicalProcessorCount;
    paragraphs << QuoteThresholds(
        QMainWindow::tr("Load demand: %1 (%2)\nOne-minute Linux load average (runnable or "
                        "uninterruptibly waiting tasks) ÷ %3 logical processors × 100. ELEVATED "
                        "from %4, HIGH from %5, CRITICAL from %6.")
            .arg(FormatPercentReading(summary.loadDemand.reading),
                 PressureSeverityWord(summary.loadDemand.severity),
                 QString::number(processors == 0 ? 1 : processors)),
        kLoadDemandThresholds);
    paragraphs << QuoteThresholds(
        QMainWindow::tr("Memory stalls: %1 (%2)\nLinux PSI ‘some’ avg10: the percentage of the "
                        "last 10 seconds in which at least one task was stalled on memory. "
                        "ELEVATED from %3, HIGH from %4, CRITICAL from %5.")
            .arg(FormatPercentReading(summary.memoryStalls.reading),
                 PressureSeverityWord(summary.memoryStalls.severity)),
        kMemoryStallThresholds);
    // Without a driver there is no figure to rank processes by, so the text ends here.
    if (!summary.primaryDriver) {
        paragraphs << QMainWindow::tr("Primary driver: %1").arg(QMainWindow::tr("Unavailable"));
        return paragraphs;
    }
    const bool memory = *summary.primaryDriver == 1;
    paragraphs << QMainWindow::tr("Primary driver: %1")
                      .arg(memory ? QMainWindow::tr("Memory stalls")
                                  : QMainWindow::tr("Load demand"));

    // The pointers refer into snapshot.processes, so the list is valid only as long as the
    // snapshot, which outlasts this call.
    std::vector<std::pair<double, const core::ProcessSnapshot*>> counted;
    for (const core::ProcessSnapshot& process : snapshot.processes) {
        if (hidden && hidden(process)) continue;
        std::optional<double> figure;
        const auto take = [&](const auto& observed) {
            // Stale figures are left out because the heading speaks of contributors now.
            if ((observed.status == ObservedValueStatus::valid ||
                 observed.status == ObservedValueStatus::zero) &&
                observed.value) {
                const double v = double(*observed.value);
                if (std::isfinite(v) && v >= 0) figure = v;
            }
        };
        if (memory)
            take(process.residentMemoryBytes);
        else
            take(process.cpuPercent);
        if (figure) counted.emplace_back(*figure, &process);
    }
    const std::size_t kept = std::min<std::size_t>(3, counted.size());
    // Only the leading entries are put in order, which is all that is shown. With fewer than three
    // processes, kept is the whole list.
    std::partial_sort(counted.begin(), counted.begin() + std::ptrdiff_t(kept), counted.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    if (kept == 0) return paragraphs;
    paragraphs << (memory ? QMainWindow::tr("Top memory contributors now")
                          : QMainWindow::tr("Top CPU contributors now"));
    for (std::size_t i = 0; i < kept; ++i) {
        const auto& [figure, process] = counted[i];
        const QString name = process->name.empty() ? QMainWindow::tr("PID %1").arg(process->key.pid)
                                                   : QString::fromStdString(process->name);
        // The cast back to whole bytes is valid because negative and non-finite figures were
        // dropped above.
        paragraphs << QMainWindow::tr("%1 — %2").arg(
            name, memory ? FormatByteSize(std::uint64_t(figure)) : FormatOneDecimalPercent(figure));
    }
    // Reached only when processes were listed, since the caution is about reading that list as the
    // cause.
    paragraphs << QMainWindow::tr(
        "These are current contributors. Load average includes runnable and "
        "uninterruptibly waiting tasks, and both load average and PSI describe time "
        "windows; neither can be attributed exactly to this instant.");
    return paragraphs;
}

}  // namespace kavo::host::linux_client
