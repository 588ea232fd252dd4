/*
 * Replaces the devices of one kind in a list with a single merged device, provided there are at
 * least two. CombineDevicesOfKind gathers pointers to the members, folds the figures common to all
 * kinds through Summarise, adds the disk, network or GPU details, and puts the result where the
 * first member stood. Value and status are folded together: usable figures make the value, and
 * when there are none, one of the members' statuses explains the gap. GPU details follow rules of
 * their own in GpuDetailCollector, which can also average figures or demand that they agree.
 */
#include "host/linux_client/window/combined_devices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "core/model/missing_status.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValue;
using Status = core::ObservedValueStatus;

// How bad a missing figure's status is when picking the one the merged figure shows.
int CombineSeverity(Status status) {
    return core::MissingStatusRank(status, core::MissingStatusOrder::detail);
}

// Stops at the largest value instead of wrapping. The test subtracts because a + b could itself
// wrap: with a five below the maximum and b = 10, 10 > 5 gives the maximum.
std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

enum class Fold { sum, maximum };

// Sum or maximum over the devices' usable figures; without any, the worst status seen.
template <typename T>
struct SummaryAccumulator {
    // Starts at zero, so Fold::maximum expects figures that are not negative.
    T value{};
    bool hasValue = false;
    bool anyStale = false;
    // The starting status, replaced only by one that ranks strictly higher. It is also the result
    // when no figure was added at all.
    Status worst = Status::notApplicable;

    // One usable figure is enough for a value; missing ones then leave no trace in the result.
    // Summing 100, a missing figure and a stale 50 gives 150, marked stale.
    void Add(const ObservedValue<T>& figure, Fold fold) {
        if (const T* v = core::ShownValue(figure)) {
            if (fold == Fold::maximum) {
                value = std::max(value, *v);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                // Only 64-bit counters need the saturating addition; doubles take the plain branch
                // below.
                value = SaturatingAdd(value, *v);
            } else {
                value += *v;
            }
            hasValue = true;
            if (figure.status == Status::stale) anyStale = true;
        } else if (CombineSeverity(figure.status) > CombineSeverity(worst)) {
            worst = figure.status;
        }
    }

    // Staleness takes precedence over the zero status, so an old 0 is reported as stale and a
    // fresh 0 as zero.
    ObservedValue<T> Result() const {
        ObservedValue<T> out;
        out.provenance = {};
        if (!hasValue) {
            out.status = worst;
            return out;
        }
        if constexpr (std::is_same_v<T, double>) {
            return anyStale ? core::MakeStaleObservedDouble({}, value)
                            : core::MakeObservedDouble({}, value);
        } else {
            out.value = value;
            out.status = anyStale ? Status::stale : value == T{} ? Status::zero : Status::valid;
            return out;
        }
    }
};

// Get picks one figure out of a device. The callers' lambdas return a reference, so no figure is
// copied on the way.
template <typename T, typename Get>
ObservedValue<T> Summarise(const std::vector<const core::DeviceSnapshot*>& members, Get get,
                           Fold fold) {
    SummaryAccumulator<T> acc;
    for (const core::DeviceSnapshot* device : members) acc.Add(get(*device), fold);
    return acc.Result();
}

// The statuses that may replace an earlier one in GpuDetailCollector::Add. Any other status is
// kept only if it was the first problem met.
bool InWorstRange(Status status) {
    return status == Status::notApplicable || status == Status::unsupported ||
           status == Status::transientError;
}

// The usable GPU figures and the worst problem among the rest, by the detail rules.
template <typename T>
struct GpuDetailCollector {
    std::vector<T> values;
    bool anyStale = false;
    bool problem = false;
    // Has a meaning only once problem is set; Missing and Common check that flag before using it.
    Status worst = Status::notYetAvailable;

    void Add(const ObservedValue<T>& figure) {
        if (const T* v = core::ShownValue(figure)) {
            values.push_back(*v);
            if (figure.status == Status::stale) anyStale = true;
            return;
        }
        // A status that promises a value although ShownValue returned none is treated as a
        // transient error, so the result never claims a value it lacks.
        const Status effective =
            core::CarriesValue(figure.status) ? Status::transientError : figure.status;
        // The first problem is taken whatever its status is, so the order of the members can
        // matter.
        if (!problem) {
            problem = true;
            worst = effective;
            return;
        }
        if (!InWorstRange(effective)) return;
        // A worst status outside the range gives way to any in-range status with a severity above
        // 0; one inside the range gives way only to a higher severity. So unsupported after
        // notYetAvailable is judged against 0, while notYetAvailable after unsupported has already
        // been dropped above.
        if (!InWorstRange(worst) ? CombineSeverity(effective) > 0
                                 : CombineSeverity(effective) > CombineSeverity(worst)) {
            worst = effective;
        }
    }

    // Without a single figure, usable or not, the status is notYetAvailable.
    ObservedValue<T> Missing() const {
        ObservedValue<T> out;
        out.status = problem ? worst : Status::notYetAvailable;
        return out;
    }

    ObservedValue<T> WithValue(T value) const {
        if constexpr (std::is_same_v<T, double>) {
            return anyStale ? core::MakeStaleObservedDouble({}, value)
                            : core::MakeObservedDouble({}, value);
        } else {
            ObservedValue<T> out;
            out.value = value;
            out.status = anyStale ? Status::stale : value == T{} ? Status::zero : Status::valid;
            return out;
        }
    }

    // Averages the usable figures only; a device without one does not count in the divisor.
    // Summing in long double keeps large clock values from wrapping, and integers round half away
    // from zero, so 1000 and 1001 give 1001.
    ObservedValue<T> Mean() const {
        if (values.empty()) return Missing();
        long double total = 0;
        for (const T& v : values) total += static_cast<long double>(v);
        const long double mean = total / static_cast<long double>(values.size());
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            return WithValue(static_cast<std::uint64_t>(std::roundl(mean)));
        } else {
            return WithValue(static_cast<double>(mean));
        }
    }
    // Adds whatever is usable, so the total covers only the devices that report the figure.
    ObservedValue<T> Sum() const {
        if (values.empty()) return Missing();
        T total{};
        for (const T& v : values) total += v;
        return WithValue(total);
    }
    // Starts from a real figure and not from zero, so a temperature below zero survives as the
    // maximum.
    ObservedValue<T> Maximum() const {
        if (values.empty()) return Missing();
        return WithValue(*std::max_element(values.begin(), values.end()));
    }
    // Stricter than the other folds: a single problem hides the values the remaining devices do
    // have. 8 and 8 give 8, 8 and 16 give notApplicable, and 8 with a missing figure gives the
    // missing one's status.
    ObservedValue<T> Common() const {
        if (problem) {
            ObservedValue<T> out;
            out.status = worst;
            return out;
        }
        if (values.empty()) return Missing();
        for (const T& v : values) {
            if (!(v == values.front())) {
                ObservedValue<T> out;
                out.status = Status::notApplicable;
                return out;
            }
        }
        ObservedValue<T> out;
        out.value = values.front();
        bool empty;
        if constexpr (std::is_same_v<T, std::string>) {
            empty = values.front().empty();
        } else {
            empty = values.front() == T{};
        }
        // An empty text that all devices share is reported as zero, like a number that is 0.
        out.status = anyStale ? Status::stale : empty ? Status::zero : Status::valid;
        return out;
    }
};

template <typename T, typename Get>
GpuDetailCollector<T> CollectGpu(const std::vector<const core::DeviceSnapshot*>& members, Get get) {
    GpuDetailCollector<T> collector;
    for (const core::DeviceSnapshot* device : members) collector.Add(get(device->gpuDetails));
    return collector;
}

// The root file system lives on one member at most; the merged disk holds it when any usable
// member does. Without a usable member the worst member status tells why.
ObservedValue<bool> CombineSystemDisk(const std::vector<const core::DeviceSnapshot*>& members) {
    bool any = false;
    bool hasValue = false;
    bool anyStale = false;
    Status worst = Status::notApplicable;
    for (const core::DeviceSnapshot* device : members) {
        const ObservedValue<bool>& figure = device->diskDetails.systemDisk;
        if (const bool* v = core::UsableValue(figure)) {
            hasValue = true;
            // A usable false is an answer too: false on one member and nothing on the other gives
            // false, not a missing status.
            any = any || *v;
            if (figure.status == Status::stale) anyStale = true;
        } else if (CombineSeverity(figure.status) > CombineSeverity(worst)) {
            worst = figure.status;
        }
    }
    ObservedValue<bool> out;
    if (!hasValue) {
        out.status = worst;
        return out;
    }
    out = core::MakeObservedFlag(any, {});
    // Set after MakeObservedFlag, which is not told about staleness and would otherwise overwrite
    // the status.
    if (anyStale) out.status = Status::stale;
    return out;
}

// Members that agree pass their type on and differing ones become "Mixed": "SSD" twice stays
// "SSD", while "SSD" and "HDD" do not. Members without a type are ignored as long as another has
// one.
ObservedValue<std::string> CombineDiskType(
    const std::vector<const core::DeviceSnapshot*>& members) {
    // Points into the members' own strings, which stay unchanged while the merge runs.
    std::vector<const std::string*> distinct;
    // Only its worst field is used, for the same starting status and ranking as the other disk
    // figures.
    SummaryAccumulator<std::uint64_t> statuses;
    for (const core::DeviceSnapshot* device : members) {
        const ObservedValue<std::string>& figure = device->diskDetails.type;
        if (const std::string* text = core::UsableValue(figure)) {
            if (std::none_of(distinct.begin(), distinct.end(),
                             [&](const std::string* seen) { return *seen == *text; }))
                distinct.push_back(text);
        } else if (CombineSeverity(figure.status) > CombineSeverity(statuses.worst)) {
            statuses.worst = figure.status;
        }
    }
    ObservedValue<std::string> out;
    if (distinct.empty()) {
        out.status = statuses.worst;
    } else if (distinct.size() == 1) {
        out.value = *distinct.front();
        out.status = distinct.front()->empty() ? Status::zero : Status::valid;
    } else {
        out.value = "Mixed";
        out.status = Status::valid;
    }
    return out;
}

void CombineDiskDetails(core::DeviceSnapshot& merged,
                        const std::vector<const core::DeviceSnapshot*>& members) {
    merged.diskDetails.formattedCapacityBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.diskDetails.formattedCapacityBytes; },
        Fold::sum);
    merged.diskDetails.systemDisk = CombineSystemDisk(members);
    merged.diskDetails.type = CombineDiskType(members);
}

void CombineNetworkDetails(core::DeviceSnapshot& merged,
                           const std::vector<const core::DeviceSnapshot*>& members) {
    core::NetworkDetails& out = merged.networkDetails;
    out.totalReceivedBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.networkDetails.totalReceivedBytes; },
        Fold::sum);
    out.totalSentBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.networkDetails.totalSentBytes; },
        Fold::sum);
    // Speeds add up, so two links of 1 Gbit/s show as 2 Gbit/s.
    out.linkSpeedBitsPerSecond = Summarise<std::uint64_t>(
        members,
        [](const auto& d) -> const auto& { return d.networkDetails.linkSpeedBitsPerSecond; },
        Fold::sum);
    // Both speed fields carry the same sum; the members' own linuxLinkSpeedBitsPerSecond is not
    // read.
    out.linuxLinkSpeedBitsPerSecond = out.linkSpeedBitsPerSecond;
    out.connectionType.value = "Combined";
    out.connectionType.status = Status::valid;
}

// Engines with the same id and index on different GPUs become one record showing the busiest of
// them: 30 % and 70 % give 70 %. merged.key must be set before this runs, because each record
// copies it.
void CombineEngines(core::DeviceSnapshot& merged,
                    const std::vector<const core::DeviceSnapshot*>& members) {
    struct Entry {
        std::string displayName;
        SummaryAccumulator<double> utilization;
    };
    // std::string compares byte for byte with a prefix first, as the engine order wants.
    std::map<std::pair<std::string, std::uint32_t>, Entry> entries;
    for (const core::DeviceSnapshot* device : members) {
        for (const core::DeviceEngineRecord& engine : device->engines) {
            Entry& entry = entries[{engine.engineId, engine.engineIndex}];
            // The first name that is not empty wins, in the order of the devices.
            if (entry.displayName.empty()) entry.displayName = engine.displayName;
            entry.utilization.Add(engine.utilizationPercent, Fold::maximum);
        }
    }
    merged.engines.reserve(entries.size());
    for (const auto& [key, entry] : entries) {
        core::DeviceEngineRecord record;
        record.device = merged.key;
        record.engineId = key.first;
        record.engineIndex = key.second;
        record.displayName = entry.displayName;
        record.utilizationPercent = entry.utilization.Result();
        merged.engines.push_back(std::move(record));
    }
}

void CombineGpuDetails(core::DeviceSnapshot& merged,
                       const std::vector<const core::DeviceSnapshot*>& members) {
    core::GpuDetails& out = merged.gpuDetails;
// A macro because the field name has to be pasted into the lambda; it is undefined again once the
// fields are done.
#define KAVO_GPU_COLLECT(T, field) \
    CollectGpu<T>(                 \
        members, [](const core::GpuDetails& g) -> const auto& { return g.field; })
    // Current readings are averaged, hardware limits and version texts must agree, power adds up,
    // and temperature and fans show the highest device.
    out.currentClockHz = KAVO_GPU_COLLECT(std::uint64_t, currentClockHz).Mean();
    out.currentMemoryClockHz = KAVO_GPU_COLLECT(std::uint64_t, currentMemoryClockHz).Mean();
    out.maximumClockHz = KAVO_GPU_COLLECT(std::uint64_t, maximumClockHz).Common();
    out.maximumMemoryClockHz = KAVO_GPU_COLLECT(std::uint64_t, maximumMemoryClockHz).Common();
    out.powerDrawWatts = KAVO_GPU_COLLECT(double, powerDrawWatts).Sum();
    out.maximumPowerWatts = KAVO_GPU_COLLECT(double, maximumPowerWatts).Sum();
    out.videoEncodePercent = KAVO_GPU_COLLECT(double, videoEncodePercent).Mean();
    out.videoDecodePercent = KAVO_GPU_COLLECT(double, videoDecodePercent).Mean();
    out.temperatureCelsius = KAVO_GPU_COLLECT(double, temperatureCelsius).Maximum();
    out.fanSpeedRpm = KAVO_GPU_COLLECT(double, fanSpeedRpm).Maximum();
    out.fanSpeedPercent = KAVO_GPU_COLLECT(double, fanSpeedPercent).Maximum();
    out.graphicsApi = KAVO_GPU_COLLECT(std::string, graphicsApi).Common();
    out.openGlVersion = KAVO_GPU_COLLECT(std::string, openGlVersion).Common();
    out.vulkanVersion = KAVO_GPU_COLLECT(std::string, vulkanVersion).Common();
    out.pciExpressLink = KAVO_GPU_COLLECT(std::string, pciExpressLink).Common();
    out.driverVersion = KAVO_GPU_COLLECT(std::string, driverVersion).Common();
#undef KAVO_GPU_COLLECT
    // Several cards have no single bus address, so the field is emptied and marked as not
    // applicable.
    out.pciBusAddress = {};
    out.pciBusAddress.status = Status::notApplicable;
}

}  // namespace

// With fewer than two devices of the kind the list stays exactly as it was. The new device copies
// all it needs, so nothing in it refers to the members that are removed.
void CombineDevicesOfKind(std::vector<core::DeviceSnapshot>& devices, core::DeviceKind kind,
                          const std::string& name, const std::string& phrase) {
    std::vector<const core::DeviceSnapshot*> members;
    std::size_t first = devices.size();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind != kind) continue;
        if (members.empty()) first = i;
        // Points into devices itself, so the vector must not grow, shrink or be reordered until
        // the merged device is complete.
        members.push_back(&devices[i]);
    }
    if (members.size() < 2) return;

    core::DeviceSnapshot merged;
    // Built from the prefix and the name alone, so the key stays the same on every call however
    // many members there are.
    merged.key = core::DeviceKey{kind, kCombinedDeviceIdPrefix + name, 0};
    merged.name = name;
    merged.detail = std::to_string(members.size()) + " " + phrase;
    // The busiest member stands for the group: 20 % and 90 % show as 90 %, where a sum would pass
    // 100 %.
    merged.utilizationPercent = Summarise<double>(
        members, [](const auto& d) -> const auto& { return d.utilizationPercent; }, Fold::maximum);
    merged.readBytesPerSecond = Summarise<double>(
        members, [](const auto& d) -> const auto& { return d.readBytesPerSecond; }, Fold::sum);
    merged.writeBytesPerSecond = Summarise<double>(
        members, [](const auto& d) -> const auto& { return d.writeBytesPerSecond; }, Fold::sum);
    merged.capacityBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.capacityBytes; }, Fold::sum);
    merged.usedBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.usedBytes; }, Fold::sum);
    merged.dedicatedMemoryBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.dedicatedMemoryBytes; }, Fold::sum);
    merged.sharedMemoryBytes = Summarise<std::uint64_t>(
        members, [](const auto& d) -> const auto& { return d.sharedMemoryBytes; }, Fold::sum);
    // Other kinds have no details to merge and keep just the common figures above.
    switch (kind) {
        case core::DeviceKind::disk:
            CombineDiskDetails(merged, members);
            break;
        case core::DeviceKind::network:
            CombineNetworkDetails(merged, members);
            break;
        case core::DeviceKind::gpu:
            CombineEngines(merged, members);
            CombineGpuDetails(merged, members);
            break;
        default:
            break;
    }
    // The erase below moves and destroys the devices these pointers refer to, so they are dropped
    // first.
    members.clear();

    // Nothing before the first member is removed, so the merged device lands on its place.
    std::erase_if(devices, [kind](const core::DeviceSnapshot& d) { return d.key.kind == kind; });
    // For example, processor, disk A, network, disk B has first = 1; erasing leaves processor and
    // network, and the insertion gives processor, merged disk, network.
    devices.insert(devices.begin() + std::ptrdiff_t(first), std::move(merged));
}

}  // namespace kavo::host::linux_client
