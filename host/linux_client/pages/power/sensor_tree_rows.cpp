/*
 * Turns one telemetry frame into nested row records for a sensor tree. BuildSensorRows filters the
 * devices, maps CPU parts to their package, lists children under parents and groups the metrics,
 * in that order, because each pass reads what earlier ones stored in SensorBuildContext.
 * BuildSensorDeviceRow and AppendSensorChildDeviceRows then call each other down the device tree,
 * while BuildSensorGroupRows adds the group and metric rows. The context holds pointers into the
 * frame, so the frame must stay alive and unchanged until the build returns; the finished rows
 * carry their own texts.
 */
#include "host/linux_client/pages/power/sensor_tree_rows.h"

#include <QCoreApplication>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "host/linux_client/format/telemetry_value_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

using core::HardwareTelemetryDevice;
using core::HardwareTelemetryMetric;
using core::TelemetryDeviceKind;
using core::TelemetryMetricGroup;

// A device with this exact id gets a minimum and maximum taken over all its temperatures, see
// FillThermalZoneRange.
constexpr std::string_view kThermalZonesDeviceId = "system/acpi-thermal-zones";
constexpr std::string_view kReportedAverageHz = "cpu.package.frequency.average_reported_hz";
// Preferred for the package's device row. The Clocks group row below it uses the reported figure
// instead, so the two rows can show different numbers.
constexpr std::string_view kEffectiveAverageHz = "cpu.package.frequency.average_effective_hz";
// Marks a minimum or maximum that the metric supports but has not recorded yet; a metric without
// statistics gets an empty text instead.
const QChar kSensorDash(0x2014);

// How a device kind sorts among its siblings, looks and opens.
struct SensorDeviceKindEntry {
    // Lower comes first. The weights differ from the enum order: a cluster (2) sorts before a core
    // (3) although its enum number is higher.
    int sortWeight;
    int iconKind;
    // When false, RememberExpandableRows adds the row's key to the collapsed set the first time it
    // meets that key.
    bool expandedByDefault;
};

// Indexed by TelemetryDeviceKind 0..12; every other kind takes kOtherSensorDevice.
constexpr std::array<SensorDeviceKindEntry, 13> kSensorDeviceKinds = {{
    {0, kSensorIconSystem, true},         // system
    {1, kSensorIconCpuPackage, true},     // cpuPackage
    {3, kSensorIconCpuCore, false},       // cpuCore
    {2, kSensorIconCpuCore, false},       // cpuCluster
    {4, kSensorIconCpuCore, false},       // cpuLogicalProcessor
    {9, kSensorIconMemory, false},        // memory
    {7, kSensorIconGpu, true},            // gpu
    {8, kSensorIconNpu, false},           // npu
    {5, kSensorIconStorage, true},        // storageDevice
    {6, kSensorIconVolume, false},        // volume
    {12, kSensorIconNetwork, false},      // networkInterface
    {11, kSensorIconBattery, false},      // battery
    {10, kSensorIconMotherboard, false},  // motherboard
}};
// Weight 13 is one above the largest in the table, so unlisted kinds sort after all listed ones.
constexpr SensorDeviceKindEntry kOtherSensorDevice = {13, kSensorIconOtherDevice, false};

const SensorDeviceKindEntry& SensorDeviceKindOf(TelemetryDeviceKind kind) {
    // The enum can hold a number outside the table, so the range is checked before indexing.
    // Entries must stay in enum order, since nothing but their position ties them to a kind.
    const int number = int(kind);
    if (number >= 0 && number < int(kSensorDeviceKinds.size()))
        return kSensorDeviceKinds[std::size_t(number)];
    return kOtherSensorDevice;
}

struct SensorGroupEntry {
    // Kept untranslated here; BuildSensorGroupRows translates it when the row is made. The
    // "QObject" context must be the same in both places or the lookup finds no translation.
    const char* title;
    int iconKind;
};

// Indexed by TelemetryMetricGroup; numbers outside 1..11 are shown as general.
constexpr std::array<SensorGroupEntry, 12> kSensorGroups = {{
    {QT_TRANSLATE_NOOP("QObject", "General"), kSensorIconGeneral},
    {QT_TRANSLATE_NOOP("QObject", "Voltages"), kSensorIconVoltages},
    {QT_TRANSLATE_NOOP("QObject", "Temperatures"), kSensorIconTemperatures},
    {QT_TRANSLATE_NOOP("QObject", "Powers"), kSensorIconPowers},
    {QT_TRANSLATE_NOOP("QObject", "Levels (Energy Perf)"), kSensorIconLevels},
    {QT_TRANSLATE_NOOP("QObject", "Utilization"), kSensorIconUtilization},
    {QT_TRANSLATE_NOOP("QObject", "Clocks"), kSensorIconClocks},
    {QT_TRANSLATE_NOOP("QObject", "Counters"), kSensorIconCounters},
    {QT_TRANSLATE_NOOP("QObject", "Speed"), kSensorIconSpeed},
    {QT_TRANSLATE_NOOP("QObject", "S.M.A.R.T."), kSensorIconSmart},
    {QT_TRANSLATE_NOOP("QObject", "Memory"), kSensorIconMemory},
    {QT_TRANSLATE_NOOP("QObject", "Throughput"), kSensorIconThroughput},
}};

const SensorGroupEntry& SensorGroupOf(int group) {
    // Entry 0 is left to the fallback, so group 0 and numbers such as -1 or 12 all get the General
    // title and icon.
    if (group >= 1 && group < int(kSensorGroups.size())) return kSensorGroups[std::size_t(group)];
    return kSensorGroups[0];
}

// General and every undefined number share the last place.
int SensorGroupSortWeight(int group) { return group >= 1 && group <= 11 ? group - 1 : 11; }

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Linear search by exact id. The result points into the vector, so it is valid only until that
// vector is changed or destroyed.
const SensorMetricEntry* FindSensorEntry(const std::vector<SensorMetricEntry>& entries,
                                         std::string_view metricId) {
    for (const SensorMetricEntry& entry : entries)
        if (entry.metric->metricId == metricId) return &entry;
    return nullptr;
}

// The package's reported average, else the first per-CPU reported frequency.
const SensorMetricEntry* FindReportedFrequency(const std::vector<SensorMetricEntry>& entries) {
    if (const SensorMetricEntry* average = FindSensorEntry(entries, kReportedAverageHz))
        return average;
    // Entries are already sorted by label when the rows are built, so "first" means first in
    // display order: a label "Core 2: …" wins over "Core 10: …".
    for (const SensorMetricEntry& entry : entries)
        if (Contains(entry.metric->metricId, ".frequency.reported_hz")) return &entry;
    return nullptr;
}

const std::vector<SensorMetricEntry>* GroupEntries(const SensorGroupMap& groups,
                                                   TelemetryMetricGroup group) {
    // A lookup with find leaves the map untouched; null tells the caller that the device has no
    // metric in this group.
    const auto found = groups.find(int(group));
    return found == groups.end() ? nullptr : &found->second;
}

// The metric whose reading a device row shows, if its kind has one.
const HardwareTelemetryMetric* DeviceHeadline(TelemetryDeviceKind kind,
                                              const SensorGroupMap& groups) {
    // Looks through all groups in ascending number, so the headline is found whichever group the
    // metric was filed under.
    const auto inAnyGroup = [&](std::string_view metricId) -> const HardwareTelemetryMetric* {
        for (const auto& [number, entries] : groups)
            if (const SensorMetricEntry* entry = FindSensorEntry(entries, metricId))
                return entry->metric;
        return nullptr;
    };
    const std::vector<SensorMetricEntry>* clocks =
        GroupEntries(groups, TelemetryMetricGroup::clocks);
    switch (kind) {
        case TelemetryDeviceKind::cpuPackage: {
            if (!clocks) return nullptr;
            // Three choices in turn: the effective average, the reported average, then the first
            // per-CPU reported frequency. With none of them the value column stays empty.
            const SensorMetricEntry* entry = FindSensorEntry(*clocks, kEffectiveAverageHz);
            if (!entry) entry = FindReportedFrequency(*clocks);
            return entry ? entry->metric : nullptr;
        }
        case TelemetryDeviceKind::gpu: {
            if (!clocks) return nullptr;
            const SensorMetricEntry* entry = FindSensorEntry(*clocks, "gpu.clock.graphics_hz");
            return entry ? entry->metric : nullptr;
        }
        case TelemetryDeviceKind::npu:
            return inAnyGroup("npu.utilization_pct");
        case TelemetryDeviceKind::battery:
            return inAnyGroup("battery.charge_pct");
        default:
            return nullptr;
    }
}

// The metric whose reading a group row of a GPU or CPU package shows.
const SensorMetricEntry* GroupHeadline(TelemetryDeviceKind kind, int group,
                                       const std::vector<SensorMetricEntry>& entries) {
    // The value TelemetryMetricGroup(group) may be outside the named enumerators; such groups end
    // in the default branch and get no headline.
    if (kind == TelemetryDeviceKind::gpu) {
        switch (TelemetryMetricGroup(group)) {
            case TelemetryMetricGroup::utilization:
                return FindSensorEntry(entries, "gpu.utilization_pct");
            case TelemetryMetricGroup::clocks:
                return FindSensorEntry(entries, "gpu.clock.graphics_hz");
            case TelemetryMetricGroup::temperatures:
                return FindSensorEntry(entries, "gpu.temperature.main_c");
            default:
                return nullptr;
        }
    }
    if (kind == TelemetryDeviceKind::cpuPackage) {
        // Unlike DeviceHeadline, this does not look for the effective average first.
        if (group == int(TelemetryMetricGroup::clocks)) return FindReportedFrequency(entries);
        if (group == int(TelemetryMetricGroup::utilization))
            return FindSensorEntry(entries, "cpu.package.utilization.busy_pct");
    }
    return nullptr;
}

QString SensorNumberText(int unit, bool fahrenheit, double value) {
    // NaN and the infinities are caught before formatting, so every reading, minimum and maximum
    // that passes through here shows the same word for them.
    if (!std::isfinite(value)) return QCoreApplication::translate("QObject", "Unavailable");
    return QString::fromStdString(FormatMetricValue(unit, fahrenheit ? 1 : 0, value));
}

// Sets value, minimum and maximum on every path, so no text from an earlier metric can remain in
// the row.
void FillReadingTexts(const core::HardwareTelemetryFrame& frame, bool fahrenheit,
                      SensorTreeRow& row, const HardwareTelemetryMetric& metric) {
    const int unit = int(metric.unit);
    const core::HardwareTelemetryReading* reading =
        frame.FindReading(metric.deviceId, metric.metricId);
    // The metric is listed in the frame but has no reading yet. The row still appears, with a dash
    // for statistics to come or blanks where the metric keeps none.
    if (!reading) {
        row.value = QCoreApplication::translate("QObject", "Waiting…");
        row.minimum = metric.statisticsSupported ? QString(kSensorDash) : QString();
        row.maximum = row.minimum;
        return;
    }
    const core::ObservedValue<double>& current = reading->current;
    // The value is dereferenced only when this is true; otherwise the status text takes its place.
    // A usable but stale value keeps its number and gets the suffix.
    const bool usable = core::HasUsableFiniteValue(current);
    row.value = usable ? AppendStaleSuffix(SensorNumberText(unit, fahrenheit, *current.value),
                                           current.status)
                       : ObservedValueStatusText(current.status);
    // The recorded extremes do not depend on the current value: a sensor whose latest reading is
    // unusable still shows the minimum and maximum it had.
    if (metric.statisticsSupported) {
        row.minimum = reading->minimum ? SensorNumberText(unit, fahrenheit, *reading->minimum)
                                       : QString(kSensorDash);
        row.maximum = reading->maximum ? SensorNumberText(unit, fahrenheit, *reading->maximum)
                                       : QString(kSensorDash);
    } else {
        row.minimum.clear();
        row.maximum.clear();
    }
}

// The coldest and hottest figures of the thermal zones, shown in place of a value.
void FillThermalZoneRange(const SensorBuildContext& context, SensorTreeRow& row,
                          const SensorGroupMap* groups) {
    // Separate flags are needed because 0 is a real temperature and cannot stand for "nothing
    // found". One end can also be known while the other is not.
    bool haveLow = false, haveHigh = false;
    double low = 0, high = 0;
    const std::vector<SensorMetricEntry>* temperatures =
        groups ? GroupEntries(*groups, TelemetryMetricGroup::temperatures) : nullptr;
    if (temperatures) {
        for (const SensorMetricEntry& entry : *temperatures) {
            const core::HardwareTelemetryReading* reading =
                context.frame.FindReading(entry.metric->deviceId, entry.metric->metricId);
            if (!reading) continue;
            const core::ObservedValue<double>& current = reading->current;
            const bool currentUsable = core::HasUsableFiniteValue(current);
            // Recorded extremes win; the current value fills in only for a missing one. A zone
            // with minimum 30 and maximum 45, plus a zone with just a current 28, give low 28 and
            // high 45.
            std::optional<double> lowCandidate = reading->minimum;
            std::optional<double> highCandidate = reading->maximum;
            if (!lowCandidate && currentUsable) lowCandidate = *current.value;
            if (!highCandidate && currentUsable) highCandidate = *current.value;
            if (lowCandidate && (!haveLow || *lowCandidate < low)) {
                low = *lowCandidate;
                haveLow = true;
            }
            if (highCandidate && (!haveHigh || *highCandidate > high)) {
                high = *highCandidate;
                haveHigh = true;
            }
        }
    }
    // Comparison runs on the raw numbers and the display unit is applied only here, so all zones
    // must report in the same unit, which is formatted as Celsius.
    const int celsius = int(core::TelemetryUnit::celsius);
    row.value.clear();
    row.minimum =
        haveLow ? SensorNumberText(celsius, context.fahrenheit, low) : QString(kSensorDash);
    row.maximum =
        haveHigh ? SensorNumberText(celsius, context.fahrenheit, high) : QString(kSensorDash);
}

// Collector texts come from outside the program, so the tip shows them literally. Joined as
// bytes first: one conversion instead of one per part.
QString JoinMetricDescription(const HardwareTelemetryMetric& metric) {
    constexpr std::string_view kSeparator = " \u2022 ";
    std::string text;
    // Three parts have at most two separators between them, so this is the upper bound and the
    // string does not grow again while joining.
    text.reserve(metric.scope.size() + metric.origin.size() + metric.sourceId.size() +
                 2 * kSeparator.size());
    for (const std::string* part : {&metric.scope, &metric.origin, &metric.sourceId}) {
        if (part->empty()) continue;
        // The separator goes in front of a part once something is already written. An empty origin
        // therefore gives "scope • source", with no doubled or leading bullet.
        if (!text.empty()) text += kSeparator;
        text += *part;
    }
    return PlainToolTip(QString::fromStdString(text));
}

// Uses the metric's own device id even when its device is folded into a package, so equal metric
// ids on two cores still give different keys.
QString SensorMetricKey(const HardwareTelemetryMetric& metric) {
    std::string key;
    // Eight is the seven bytes of "metric:" plus the colon between the two ids.
    key.reserve(8 + metric.deviceId.size() + metric.metricId.size());
    key += "metric:";
    key += metric.deviceId;
    key += ':';
    key += metric.metricId;
    return QString::fromStdString(key);
}

bool SensorDeviceLess(const HardwareTelemetryDevice* a, const HardwareTelemetryDevice* b) {
    const int kindA = int(a->kind), kindB = int(b->kind);
    // Two kinds outside the table would both weigh 13, so the weights cannot part them and the
    // names decide at once. The 12 here must follow the last index of kSensorDeviceKinds.
    const bool bothOther = (kindA < 0 || kindA > 12) && (kindB < 0 || kindB > 12);
    if (!bothOther) {
        const int weightA = SensorDeviceKindOf(a->kind).sortWeight;
        const int weightB = SensorDeviceKindOf(b->kind).sortWeight;
        if (weightA != weightB) return weightA < weightB;
    }
    // Neither text being less than the other means a tie, hence the two calls. The id then settles
    // equal names, so the order does not depend on the frame's order.
    if (NaturalTextLess(a->displayName, b->displayName)) return true;
    if (NaturalTextLess(b->displayName, a->displayName)) return false;
    return a->id < b->id;
}

bool SensorEntryLess(const SensorMetricEntry& a, const SensorMetricEntry& b) {
    // The label comes first because it is what the user reads; device id and metric id only
    // separate entries with equal labels and keep their rows from swapping between frames.
    if (NaturalTextLess(a.label, b.label)) return true;
    if (NaturalTextLess(b.label, a.label)) return false;
    if (a.metric->deviceId != b.metric->deviceId) return a.metric->deviceId < b.metric->deviceId;
    return a.metric->metricId < b.metric->metricId;
}

// Devices of these kinds get no row of their own once a package is found for them; their metrics
// move into the package's groups.
bool IsFoldableCpuKind(TelemetryDeviceKind kind) {
    return kind == TelemetryDeviceKind::cpuCore || kind == TelemetryDeviceKind::cpuCluster ||
           kind == TelemetryDeviceKind::cpuLogicalProcessor;
}

// The package above a CPU device, walking parents among the shown devices; empty when none.
std::string FindSensorPackage(const ShownSensorDevices& shown,
                              const HardwareTelemetryDevice& device) {
    std::set<std::string_view> visited;
    // Requires a parent id; BuildSensorRows skips devices without one before calling. The views
    // point at ids inside the frame, so walking up copies no strings.
    std::string_view current = *device.parentId;
    for (;;) {
        const auto found = shown.find(current);
        if (found == shown.end()) return {};
        // Parent links are plain data and may form a loop such as A to B to A. Meeting an id a
        // second time ends the walk, which would otherwise run forever.
        if (!visited.insert(current).second) return {};
        const HardwareTelemetryDevice& ancestor = *found->second;
        if (!ancestor.parentId) return {};
        if (ancestor.kind == TelemetryDeviceKind::cpuPackage) return ancestor.id;
        current = *ancestor.parentId;
    }
}

}  // namespace

bool NaturalTextLess(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if (IsAsciiDigit(x) && IsAsciiDigit(y)) {
            // Both runs are measured whole, including leading zeros, because the zero-stripped
            // digits decide first and the full length is needed for the tie.
            std::size_t endA = i, endB = j;
            while (endA < a.size() && IsAsciiDigit(static_cast<unsigned char>(a[endA]))) ++endA;
            while (endB < b.size() && IsAsciiDigit(static_cast<unsigned char>(b[endB]))) ++endB;
            std::size_t startA = i, startB = j;
            while (startA < endA && a[startA] == '0') ++startA;
            while (startB < endB && b[startB] == '0') ++startB;
            const std::size_t digitsA = endA - startA, digitsB = endB - startB;
            // With leading zeros gone, more digits means a larger number: "Core 9" has one digit,
            // "Core 10" has two, so 9 comes first. No conversion to an integer is made, so a run
            // of any length cannot overflow.
            if (digitsA != digitsB) return digitsA < digitsB;
            const int order = a.substr(startA, digitsA).compare(b.substr(startB, digitsB));
            if (order != 0) return order < 0;
            // Equal numbers written differently are settled here, before the rest of the text is
            // looked at: "7b" sorts before "07a" because its run is shorter.
            if (endA - i != endB - j) return endA - i < endB - j;
            i = endA;
            j = endB;
            continue;
        }
        // Also reached when just one of the two is a digit; then the plain byte values decide.
        if (x != y) return x < y;
        ++i;
        ++j;
    }
    // Everything compared so far was equal and of equal length in both texts, so one is a prefix
    // of the other and the shorter goes first.
    return a.size() < b.size();
}

std::string NormalizedSensorName(std::string_view name) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = name.find_first_not_of(kBlanks);
    // Empty and all-blank names end here, which also guarantees that the search for the last
    // non-blank byte succeeds.
    if (first == std::string_view::npos) return {};
    const std::size_t last = name.find_last_not_of(kBlanks);
    std::string text(name.substr(first, last - first + 1));
    // The cast to unsigned char is required: std::tolower has undefined behaviour for negative
    // values, which bytes above 127 become where char is signed.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsPlaceholderSensorName(std::string_view name) {
    const std::string normalized = NormalizedSensorName(name);
    if (normalized == "microsoft ppm" || normalized == "guid") return true;
    std::string_view text = normalized;
    // A GUID has 32 hex digits and 4 dashes, 36 characters, or 38 with braces. The view is cut
    // from the local string, which outlives it.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes of the 8-4-4-4-12 layout: 8, then 8+1+4 = 13, 18 and 23. A dash anywhere else
        // fails the hex test.
        const bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (dashPlace ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

bool IsSensorDeviceShown(const HardwareTelemetryDevice& device) {
    // Either sign is enough to hide the device, and a hidden device also does not count as a
    // parent: its children move to the top level.
    return !Contains(device.id, ":guid:") && !IsPlaceholderSensorName(device.displayName);
}

QString FormatSensorValue(int unit, double value) {
    // For a non-finite value the text is the same in both units, so the unit setting is not read.
    return SensorNumberText(unit, std::isfinite(value) && ShowsFahrenheit(), value);
}

void FillSensorReadingTexts(const core::HardwareTelemetryFrame& frame, SensorTreeRow& row,
                            const HardwareTelemetryMetric& metric) {
    // Reads the unit setting on each call, whereas the tree build passes the value it stored in
    // the context.
    FillReadingTexts(frame, ShowsFahrenheit(), row, metric);
}

GroupedSensorMetrics GroupSensorMetrics(const core::HardwareTelemetryFrame& frame,
                                        const ShownSensorDevices& shown,
                                        const SensorPackageMap& packages) {
    GroupedSensorMetrics grouped;
    // The entries point at the frame's metrics, hence the loop by reference; a copy would leave
    // them dangling.
    for (const HardwareTelemetryMetric& metric : frame.metrics) {
        if (Contains(metric.deviceId, ":guid:") || IsPlaceholderSensorName(metric.displayName))
            continue;
        const int group = int(metric.group);
        // Base and maximum clocks are fixed properties, not readings worth a row.
        if (metric.group == TelemetryMetricGroup::clocks) {
            // Lower-cased so the name tests ignore case. The id tests work on the raw id, and any
            // single match drops the metric.
            const std::string name = NormalizedSensorName(metric.displayName);
            if (Contains(name, "base clock") || Contains(name, "maximum clock") ||
                Contains(metric.metricId, ".base_hz") || Contains(metric.metricId, ".maximum_hz") ||
                Contains(metric.metricId, "_maximum_hz"))
                continue;
        }
        // Of the levels group, just the battery's charge and remaining time get rows.
        if (metric.group == TelemetryMetricGroup::levels &&
            metric.metricId != "battery.charge_pct" &&
            metric.metricId != "battery.time_remaining_s")
            continue;
        if (const auto package = packages.find(metric.deviceId); package != packages.end()) {
            // Needs no check for end: every key in packages was taken from shown.
            const auto device = shown.find(metric.deviceId);
            // Stricter than the clocks filter above: it applies in whatever group the metric sits
            // and matches "base_hz" without a leading dot.
            if (Contains(metric.metricId, "base_hz") || metric.displayName == "Base clock")
                continue;
            const HardwareTelemetryDevice& folded = *device->second;
            // Inside the package the metric has lost its device row, so the label names the
            // device: "Core 3" and "Temperature" become "Core 3: Temperature".
            std::string label = folded.displayName.empty() ? folded.id : folded.displayName;
            label += ": ";
            label += metric.displayName;
            grouped[package->second][group].push_back({&metric, std::move(label)});
            continue;
        }
        const auto byDevice = grouped.find(metric.deviceId);
        SensorGroupMap& groups =
            byDevice != grouped.end()
                ? byDevice->second
                : grouped.emplace(metric.deviceId, SensorGroupMap()).first->second;
        // A metric of a device that is not shown is filed too, but no row comes of it, because
        // groups are looked up only for shown devices.
        groups[group].push_back({&metric, metric.displayName});
    }
    // Sorting waits until all metrics are in, since a package's groups collect entries from
    // several devices. FindReportedFrequency relies on this order for its "first".
    for (auto& [deviceId, groups] : grouped)
        for (auto& [group, entries] : groups)
            std::sort(entries.begin(), entries.end(), SensorEntryLess);
    return grouped;
}

void BuildSensorGroupRows(const SensorBuildContext& context, SensorTreeRow& deviceRow,
                          const HardwareTelemetryDevice& device, const SensorGroupMap* groups) {
    if (!groups) return;
    std::vector<int> order;
    order.reserve(groups->size());
    for (const auto& [group, entries] : *groups) order.push_back(group);
    // Stable, so groups of equal weight keep the map's ascending order. Groups 0, 2, 6 and 15
    // weigh 11, 1, 5 and 11 and come out as 2, 6, 0, 15.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return SensorGroupSortWeight(a) < SensorGroupSortWeight(b);
    });
    for (const int group : order) {
        const std::vector<SensorMetricEntry>& entries = groups->at(group);
        const SensorGroupEntry& kind = SensorGroupOf(group);
        SensorTreeRow groupRow;
        // The raw group number goes into the key, so groups 0 and 12 stay distinct rows although
        // both are titled General.
        groupRow.key = deviceRow.key + QStringLiteral(":group:") + QString::number(group);
        groupRow.name = QCoreApplication::translate("QObject", kind.title);
        groupRow.iconKind = kind.iconKind;
        groupRow.iconColor = SensorGroupColor(group, context.palette);
        groupRow.bold = true;
        // Without a headline the three reading columns of the group row stay empty.
        if (const SensorMetricEntry* headline = GroupHeadline(device.kind, group, entries))
            FillReadingTexts(context.frame, context.fahrenheit, groupRow, *headline->metric);
        groupRow.children.reserve(entries.size());
        for (const SensorMetricEntry& entry : entries) {
            const HardwareTelemetryMetric& metric = *entry.metric;
            SensorTreeRow metricRow;
            metricRow.key = SensorMetricKey(metric);
            metricRow.name = QString::fromStdString(entry.label);
            metricRow.iconKind = groupRow.iconKind;
            metricRow.iconColor = groupRow.iconColor;
            FillReadingTexts(context.frame, context.fahrenheit, metricRow, metric);
            metricRow.toolTip = JoinMetricDescription(metric);
            groupRow.children.push_back(std::move(metricRow));
        }
        deviceRow.children.push_back(std::move(groupRow));
    }
}

// The other half of the recursion with BuildSensorDeviceRow. Children of a folded CPU device are
// already listed under the package's id, so they turn up here when the package is the device.
void AppendSensorChildDeviceRows(const SensorBuildContext& context, SensorTreeRow& parent,
                                 const HardwareTelemetryDevice& device) {
    const auto list = context.children.find(device.id);
    if (list == context.children.end()) return;
    for (const HardwareTelemetryDevice* child : list->second)
        parent.children.push_back(BuildSensorDeviceRow(context, *child));
}

// Works purely from the context, whose maps must be complete by now. Each call returns the
// device's whole subtree.
SensorTreeRow BuildSensorDeviceRow(const SensorBuildContext& context,
                                   const HardwareTelemetryDevice& device) {
    const SensorDeviceKindEntry& kind = SensorDeviceKindOf(device.kind);
    SensorTreeRow row;
    row.key = QStringLiteral("device:") + QString::fromStdString(device.id);
    row.name = QString::fromStdString(device.displayName.empty() ? device.id : device.displayName);
    row.toolTip = PlainToolTip(QString::fromStdString(device.detail));
    row.iconKind = kind.iconKind;
    row.expandedByDefault = kind.expandedByDefault;
    row.iconColor = SensorDeviceColor(int(device.kind), context.palette);
    row.bold = true;

    const auto found = context.groups.find(device.id);
    // Null when every metric of the device was filtered out or it had none; the row is still
    // built, just without group rows.
    const SensorGroupMap* groups = found == context.groups.end() ? nullptr : &found->second;
    if (groups) {
        if (const HardwareTelemetryMetric* headline = DeviceHeadline(device.kind, *groups))
            FillReadingTexts(context.frame, context.fahrenheit, row, *headline);
    }
    // Must follow the headline step, because it overwrites all three reading columns and clears
    // the value.
    if (device.id == kThermalZonesDeviceId) FillThermalZoneRange(context, row, groups);

    // Under the root the hardware comes first; under a device its own sensors do.
    if (device.kind == TelemetryDeviceKind::system) {
        AppendSensorChildDeviceRows(context, row, device);
        BuildSensorGroupRows(context, row, device, groups);
    } else {
        BuildSensorGroupRows(context, row, device, groups);
        AppendSensorChildDeviceRows(context, row, device);
    }
    return row;
}

std::vector<SensorTreeRow> BuildSensorRows(const core::HardwareTelemetryFrame& frame,
                                           const QPalette& palette) {
    // The four empty braces are shown, packages, children and groups, in the order the struct
    // declares them; a new field in between would shift the unit flag.
    SensorBuildContext context{frame, palette, {}, {}, {}, {}, ShowsFahrenheit()};
    for (const HardwareTelemetryDevice& device : frame.devices)
        if (IsSensorDeviceShown(device)) context.shown.emplace(device.id, &device);

    // Runs once all shown devices are known, since a parent may come after its child in the frame.
    for (const auto& [id, device] : context.shown) {
        if (!IsFoldableCpuKind(device->kind) || !device->parentId) continue;
        // An empty result leaves the device unfolded, with a row of its own.
        std::string package = FindSensorPackage(context.shown, *device);
        if (!package.empty()) context.packages.emplace(id, std::move(package));
    }

    for (const HardwareTelemetryDevice& device : frame.devices) {
        const auto shown = context.shown.find(device.id);
        // Only the first device of an id is shown; folded CPU devices live in their package.
        if (shown == context.shown.end() || shown->second != &device) continue;
        if (context.packages.contains(device.id)) continue;
        // Stays empty when the parent is absent or hidden, which puts the device at the top level
        // instead of losing it.
        std::string parentKey;
        if (device.parentId && context.shown.contains(*device.parentId)) {
            // A device whose parent was folded away hangs under that parent's package, since the
            // parent has no row to hold it.
            const auto folded = context.packages.find(*device.parentId);
            parentKey = folded != context.packages.end() ? folded->second : *device.parentId;
        }
        context.children[parentKey].push_back(&device);
    }
    for (auto& [key, list] : context.children)
        std::stable_sort(list.begin(), list.end(), SensorDeviceLess);

    // Has to come after packages is filled, or the metrics of folded CPU devices would be filed
    // under devices that get no row.
    context.groups = GroupSensorMetrics(frame, context.shown, context.packages);

    std::vector<SensorTreeRow> rows;
    // The empty key is the top level. No entry means that no device belongs there, and the tree is
    // empty.
    const auto top = context.children.find(std::string_view());
    if (top == context.children.end()) return rows;
    rows.reserve(top->second.size());
    for (const HardwareTelemetryDevice* device : top->second)
        rows.push_back(BuildSensorDeviceRow(context, *device));
    return rows;
}

}  // namespace kavo::host::linux_client
