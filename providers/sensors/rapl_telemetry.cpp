/*
 * Turns the powercap energy counters into readings in joules and, once a zone has an earlier good
 * read to compare with, into power in watts. CollectRaplTelemetry takes the zones from
 * ListRaplZones and hands them one by one to CollectRaplZone, which measures the counter against
 * the baseline stored under the zone's path and then replaces that baseline. Power therefore
 * appears only when the same TelemetryCollectorState is passed from sample to sample with growing
 * stamps. The outcome of a finished pass is left in raplAvailability, the type of value that
 * RaplCapabilityRow turns into a report row.
 */
#include "providers/sensors/rapl_telemetry.h"

#include <cmath>
#include <limits>
#include <set>
#include <system_error>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/sensors/stable_slug_id.h"
#include "providers/sensors/telemetry_collector.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kZoneListLifetimeNs = 4'000'000'000ULL;
constexpr std::size_t kMaxRaplZones = 256;
constexpr std::uint64_t kCounterReadCap = 4096;
// Counts the zone's own name as the first text, so ZoneDeviceId climbs at most seven parent
// directories.
constexpr int kMaxPackageNameTexts = 8;
const std::string kPowercapSource = "linux.powercap";

struct RaplMetricIds {
    std::string energy;
    std::string power;
};

std::string ToLowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Package and core zones get fixed ids and are told apart by their device id. Other zones take the
// slug of their path, not of their name, because two packages can each have a "dram" zone:
// /sys/class/powercap/intel-rapl:0:2 gives "cpu.power.sys-class-powercap-intel-rapl-0-2-" plus the
// hash and "_w".
RaplMetricIds MetricIdsFor(const std::string& zoneName, const fs::path& zone) {
    const std::string lower = ToLowerAscii(zoneName);
    if (lower == "package" || lower.starts_with("package-")) {
        return {"cpu.package.energy_j", "cpu.package.power_w"};
    }
    if (lower == "core" || lower == "cores" || lower == "pp0") {
        return {"cpu.cores.energy_j", "cpu.cores.power_w"};
    }
    const std::string slug = StableSlugId(zone.string());
    return {"cpu.energy." + slug + "_j", "cpu.power." + slug + "_w"};
}

// "package-1" gives 1, while "core" or a negative number gives none, which sends ZoneDeviceId on
// to the parent directory.
std::optional<std::int64_t> PackageIdOfName(std::string_view name) {
    static constexpr std::string_view kPrefix = "package-";
    std::int64_t id = 0;
    if (name.starts_with(kPrefix) && ParseTrimmedInt64(name.substr(kPrefix.size()), &id) &&
        id >= 0) {
        return id;
    }
    return std::nullopt;
}

// The file is read through `directory` but cached under `resolved`, so a zone reached by its class
// link and later as an ancestor of a subzone shares one entry. An empty name is cached too and is
// not read again in the same pass.
std::string ReadZoneName(const fs::path& directory, const fs::path& resolved,
                         RaplNameCache* names) {
    if (names != nullptr) {
        if (const auto known = names->find(resolved); known != names->end()) {
            return known->second;
        }
    }
    std::string name = ReadTrimmedTextFile(directory / "name");
    if (names != nullptr) {
        names->emplace(resolved, name);
    }
    return name;
}

// Subzones (core, uncore, dram) sit below their package zone in the device tree, so the
// package is found among the zone's own name and those of its resolved ancestors.
std::string ZoneDeviceId(const fs::path& resolvedZone, const std::string& zoneName,
                         const CpuPackageMap& packageMap, const std::string& defaultDeviceId,
                         RaplNameCache* names) {
    std::optional<std::int64_t> packageId = PackageIdOfName(zoneName);
    fs::path current = resolvedZone;
    // A zone named "core" below a directory named "package-0" fails on its own name, then finds id
    // 0 one level up. The root check is needed because the parent of the root is the root itself.
    for (int texts = 1; texts < kMaxPackageNameTexts && !packageId; ++texts) {
        current = current.parent_path();
        if (current.empty() || current == current.root_path()) {
            break;
        }
        packageId = PackageIdOfName(ReadZoneName(current, current, names));
    }
    if (packageId) {
        // The id in the name is the kernel's package number, while device ids use the map's
        // ordinal. A package the map doesn't know falls through to the default device.
        if (const auto ordinal = packageMap.PackageOrdinalOf(*packageId)) {
            return "cpu:package:" + std::to_string(*ordinal);
        }
    }
    return defaultDeviceId;
}

}  // namespace

std::optional<std::uint64_t> RaplEnergyDelta(std::uint64_t previous, std::uint64_t current,
                                             std::uint64_t maxEnergyRange) {
    // Equal values give 0, a valid delta that leads to a reading of 0 W.
    if (current >= previous) {
        return current - previous;
    }
    if (maxEnergyRange == 0 || maxEnergyRange < previous) {
        return std::nullopt;
    }
    // With previous 900, current 50 and a range of 1000, 100 units were left before the wrap and
    // 50 came after it, so the delta is 150.
    const std::uint64_t untilWrap = maxEnergyRange - previous;
    if (untilWrap > std::numeric_limits<std::uint64_t>::max() - current) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return untilWrap + current;
}

// Readings of zones without a known package go to the first CPU device of the snapshot, or to
// "cpu:package:0" if it lists no CPU.
void CollectRaplTelemetry(TelemetryCollectorState& state, core::SystemSnapshot& snapshot,
                          const core::SampleRequest& request, std::uint64_t sampleStamp,
                          const std::optional<CpuPackageMap>& packageMap,
                          HardwareTelemetryInventory& inventory) {
    std::string defaultDeviceId = "cpu:package:0";
    for (const auto& device : snapshot.devices) {
        if (device.key.kind == core::DeviceKind::cpu) {
            defaultDeviceId = core::TelemetryDeviceIdFor(device);
            break;
        }
    }
    const core::ValueProvenance provenance =
        MakeSampleProvenance(kPowercapSource, request, sampleStamp);
    std::set<std::string> seen;
    RaplNameCache names;
    bool anyRead = false;
    bool anyDenied = false;
    const std::vector<fs::path> zones = ListRaplZones(state, sampleStamp);
    for (const auto& zone : zones) {
        // Stopping here keeps what earlier zones added but skips the pruning and the availability
        // update below, since an unfinished pass can't tell which zones are gone.
        if (request.stopToken.stop_requested()) {
            return;
        }
        // Must be the same string that CollectRaplZone uses as its key, or the pruning below would
        // drop live baselines.
        seen.insert(zone.string());
        const RaplZoneReadResult result =
            CollectRaplZone(state, zone, request, sampleStamp, packageMap, defaultDeviceId,
                            provenance, inventory, &names);
        anyRead = anyRead || result.read;
        anyDenied = anyDenied || result.denied;
    }
    // After an incomplete walk a zone may be missing from the list and still exist. Dropping its
    // baseline then would cost it the next power reading.
    if (state.raplZoneListComplete) {
        std::erase_if(state.raplZones,
                      [&seen](const auto& entry) { return !seen.contains(entry.first); });
    }
    // One readable zone outweighs denied ones; rootOnly needs at least one denial and no
    // successful read.
    state.raplAvailability = anyRead     ? RaplAvailability::available
                             : anyDenied ? RaplAvailability::rootOnly
                                         : RaplAvailability::noZoneRead;
    // A single denied zone is enough to mark system power as denied, but a usable figure already
    // in the snapshot is left alone.
    if (anyDenied && !core::HasUsableFiniteValue(snapshot.system.systemPowerWatts)) {
        snapshot.system.systemPowerWatts = {core::ObservedValueStatus::accessDenied, std::nullopt,
                                            provenance};
    }
}

// Returns a reference into the state, whose contents the next complete walk replaces.
const std::vector<fs::path>& ListRaplZones(TelemetryCollectorState& state,
                                           std::uint64_t sampleStamp) {
    // The stamp comparison comes first because the subtraction is unsigned: an older stamp would
    // wrap to a huge age. A list taken at 10 s still serves at 13.9 s and is renewed at 14 s.
    if (state.raplZoneListValid && state.raplZoneListedAt <= sampleStamp &&
        sampleStamp - state.raplZoneListedAt < kZoneListLifetimeNs) {
        return state.raplZoneList;
    }
    std::vector<fs::path> zones;
    bool complete = true;
    std::error_code ec;
    fs::recursive_directory_iterator it(state.sysfsRoot / "class" / "powercap",
                                        fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        complete = false;
    } else {
        // A failed increment turns the iterator into the end iterator, so the loop just ends and
        // the error has to be checked after it.
        for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
            if (zones.size() == kMaxRaplZones) {
                complete = false;
                break;
            }
            std::error_code statusError;
            const fs::file_status status = fs::status(it->path() / "energy_uj", statusError);
            if (fs::exists(status)) {
                // A directory counts as a zone when it has an energy_uj entry, whether or not that
                // file can be read; denial shows up later, in CollectRaplZone.
                zones.push_back(it->path());
            } else if (statusError && status.type() != fs::file_type::not_found) {
                complete = false;
            }
        }
        if (ec) {
            complete = false;
        }
    }
    // A partial walk is discarded and the last complete list stays in use, so a passing error
    // doesn't make known zones vanish.
    if (complete) {
        state.raplZoneList = std::move(zones);
    }
    // Set after a failed walk as well, so the next attempt also waits for the lifetime to pass.
    state.raplZoneListValid = true;
    state.raplZoneListComplete = complete;
    state.raplZoneListedAt = sampleStamp;
    return state.raplZoneList;
}

RaplZoneReadResult CollectRaplZone(TelemetryCollectorState& state, const fs::path& zone,
                                   const core::SampleRequest& request, std::uint64_t sampleStamp,
                                   const std::optional<CpuPackageMap>& packageMap,
                                   const std::string& defaultDeviceId,
                                   const core::ValueProvenance& provenance,
                                   HardwareTelemetryInventory& inventory, RaplNameCache* names) {
    const std::string key = zone.string();
    const auto existing = state.raplZones.find(key);
    // Points into the map and stays usable until the entry is replaced near the end; everything
    // taken from the old state must be read before that.
    RaplZoneState* previous = existing == state.raplZones.end() ? nullptr : &existing->second;

    // Only the package walk needs the resolved path; without a map nothing is read twice.
    fs::path resolved = zone;
    // Entries of the class directory are links, and the parent of a link is the class directory,
    // not the package zone. If resolving fails, the plain path is used.
    if (packageMap) {
        std::error_code ec;
        fs::path canonical = fs::weakly_canonical(zone, ec);
        if (!ec && !canonical.empty()) {
            resolved = std::move(canonical);
        }
    }
    std::string zoneName = ReadZoneName(zone, resolved, packageMap ? names : nullptr);
    if (zoneName.empty()) {
        zoneName = zone.filename().string();
    }
    const std::string deviceId =
        packageMap ? ZoneDeviceId(resolved, zoneName, *packageMap, defaultDeviceId, names)
                   : defaultDeviceId;

    const BoundedFileRead read = ReadBoundedFile(zone / "energy_uj", kCounterReadCap);
    std::uint64_t counter = 0;
    std::int32_t error = 0;
    if (!read.complete) {
        error = read.error;
    } else if (!ParseTrimmedUInt64(read.contents, &counter)) {
        error = kMalformedContentError;
    }
    // The old baseline is left untouched, so the next good read spans the gap: reads at 0 s and 2
    // s with a failure at 1 s give the average power over 2 s. Until then the zone's last
    // contribution is reported again, merged with the flag set that a good read leaves unset.
    if (error != 0) {
        if (previous != nullptr) {
            MergeTelemetryInventory(inventory, previous->inventory, true);
        }
        return {false, IsAccessDeniedError(error)};
    }
    const std::optional<std::uint64_t> range = ReadUnsignedFile(zone / "max_energy_range_uj");
    const RaplMetricIds ids = MetricIdsFor(zoneName, zone);
    const std::uint64_t period = CadencePeriod(request);

    HardwareTelemetryInventory contribution;
    AddTelemetryReading(
        contribution, deviceId, ids.energy,
        {zoneName + " Energy", core::TelemetryMetricGroup::powers, core::TelemetryUnit::joules,
         core::TelemetrySemantics::monotonicCounter, zoneName, period, false},
        {kPowercapSource, "energy_uj"}, static_cast<double>(counter) / 1'000'000.0, provenance);
    // Needs a strictly older baseline, which rules out both an unsigned wrap and a division by
    // zero. A delta of 30,000,000 microjoules over 2 s is 30 J / 2 s = 15 W.
    if (previous != nullptr && previous->sampledAt < sampleStamp) {
        const auto delta =
            RaplEnergyDelta(previous->energyMicrojoules, counter, previous->maxEnergyRange);
        const double seconds = static_cast<double>(sampleStamp - previous->sampledAt) / 1e9;
        if (delta && seconds > 0.0) {
            const double watts = (static_cast<double>(*delta) / 1'000'000.0) / seconds;
            AddTelemetryReading(contribution, deviceId, ids.power,
                                {zoneName + " Power", core::TelemetryMetricGroup::powers,
                                 core::TelemetryUnit::watts, core::TelemetrySemantics::derivedRate,
                                 zoneName, period, true},
                                {kPowercapSource, "delta energy_uj / sample interval"}, watts,
                                provenance);
        }
    }

    RaplZoneState next;
    next.deviceId = deviceId;
    next.energyMicrojoules = counter;
    next.sampledAt = sampleStamp;
    // A missing or zero range keeps the one known before, so a single failed read doesn't take
    // away the ability to bridge a wrap.
    if (range && *range != 0) {
        next.maxEnergyRange = *range;
    } else if (previous != nullptr) {
        next.maxEnergyRange = previous->maxEnergyRange;
    }
    // Earlier readings are carried over only while the zone maps to the same device. After a
    // change they would still be filed under the old device id.
    if (previous != nullptr && previous->deviceId == deviceId) {
        next.inventory = CombineTelemetryInventories(previous->inventory, contribution).inventory;
    } else {
        next.inventory = std::move(contribution);
    }
    // Replaces the baseline only after the delta and the combined inventory have been taken from
    // the old entry.
    RaplZoneState& stored = state.raplZones.insert_or_assign(key, std::move(next)).first->second;
    MergeTelemetryInventory(inventory, stored.inventory, false);
    return {true, false};
}

// Rows for denied and absent counters carry an impact text; the supported row leaves it at its
// default. The default branch takes noZoneRead.
CapabilityReportRow RaplCapabilityRow(RaplAvailability availability) {
    static constexpr const char* kImpact =
        "CPU package power on the Energy tile and among the hardware sensors";
    CapabilityReportRow row;
    switch (availability) {
        case RaplAvailability::rootOnly:
            row.status = core::CapabilityStatus::accessDenied;
            row.source =
                "powercap RAPL energy counters (/sys/class/powercap/*/energy_uj) are readable by "
                "root alone since the PLATYPUS mitigation, and KAVO does not elevate to read them";
            row.capabilityImpact = {core::FailureClass::accessRestricted, kImpact,
                                    "https://www.kernel.org/doc/html/latest/power/powercap/"
                                    "powercap.html"};
            break;
        case RaplAvailability::available:
            row.status = core::CapabilityStatus::supported;
            row.source = "powercap RAPL energy counters; power is the interval delta";
            break;
        default:
            row.status = core::CapabilityStatus::unsupported;
            row.source = "no powercap RAPL domain under /sys/class/powercap";
            row.capabilityImpact = {core::FailureClass::notOffered, kImpact, ""};
            break;
    }
    return row;
}

}  // namespace kavo::providers
