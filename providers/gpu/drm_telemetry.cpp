/*
 * Builds the device snapshot of one DRM adapter from its sysfs and hwmon files: load, memory,
 * clocks, temperature, fan, power and driver facts. ReadDrmTelemetry drives the work, and the
 * small readers return an empty optional for a missing or malformed file, which it turns into a
 * status saying why there is no value. A sleeping Intel adapter is treated apart, so that its
 * sensors are not read and their values count as not yet available instead of unsupported. Power
 * may come from an energy counter, which needs the cache entry of the previous scan.
 */
#include "providers/gpu/drm_telemetry.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "providers/gpu/pci_identity.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

using core::ObservedValueStatus;

constexpr std::uint64_t kHzPerMhz = 1'000'000;

// Passes a missing value through and turns an overflowing product into a missing one: 1800 gives
// 1800000000.
std::optional<std::uint64_t> Mhz(std::optional<std::uint64_t> mhz) {
    std::uint64_t hz = 0;
    if (!mhz || __builtin_mul_overflow(*mhz, kHzPerMhz, &hz)) return std::nullopt;
    return hz;
}

// The MHz figure before the last "Mhz" of a pp_dpm_sclk line, in Hz.
std::optional<std::uint64_t> SclkLineHz(std::string_view line) {
    // Searching from the end and walking back over digits and spaces keeps the level number out:
    // in "1: 1800Mhz *" the walk stops at the colon, leaving " 1800", and the leading space is
    // then removed.
    const std::size_t mhz = line.rfind("Mhz");
    if (mhz == std::string_view::npos || mhz == 0) return std::nullopt;
    std::size_t start = mhz;
    while (start > 0 &&
           (line[start - 1] == ' ' || (line[start - 1] >= '0' && line[start - 1] <= '9'))) {
        --start;
    }
    std::string_view stretch = line.substr(start, mhz - start);
    const std::size_t first = stretch.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    stretch.remove_prefix(first);
    // Drops what follows the number, such as a space between it and the unit.
    stretch = stretch.substr(0, stretch.find(' '));
    std::uint64_t value = 0;
    if (!ParseTrimmedUInt64(stretch, &value)) return std::nullopt;
    return Mhz(value);
}

template <typename T>
core::ObservedValue<T> Without(ObservedValueStatus status, const core::ValueProvenance& p) {
    return MakeUnavailableValue<T>(status, p);
}

core::ObservedValue<std::uint64_t> UnsignedOr(std::optional<std::uint64_t> value,
                                              ObservedValueStatus missing,
                                              const core::ValueProvenance& p) {
    return value ? MakeObservedInteger(p, *value) : Without<std::uint64_t>(missing, p);
}

// The first directory with a readable file wins, so the order set by ListHwmonDirectories decides
// between several sensors.
std::optional<std::uint64_t> FirstHwmonValue(const std::vector<std::filesystem::path>& hwmon,
                                             const char* file) {
    for (const std::filesystem::path& directory : hwmon) {
        if (std::optional<std::uint64_t> value = ReadSysfsUnsigned(directory / file)) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> ReadSysfsUnsigned(const std::filesystem::path& path) {
    const std::optional<std::string> line = ReadFirstLine(path);
    if (!line || line->empty()) return std::nullopt;
    // Checks each character itself, so a sign, a blank, a unit or a hex prefix makes the value
    // missing instead of partly read.
    for (const char c : *line) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint64_t value = 0;
    if (!ParseTrimmedUInt64(*line, &value)) return std::nullopt;
    return value;
}

std::vector<std::filesystem::path> ListHwmonDirectories(const std::filesystem::path& device) {
    std::vector<std::filesystem::path> directories;
    std::error_code error;
    std::filesystem::directory_iterator it(device / "hwmon", error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::optional<std::string> name = ReadFirstLine(it->path() / "name");
        // Leaves out monitors whose name starts with "i915_gt", so their readings cannot stand for
        // the whole adapter. A directory without a readable name is kept.
        if (name && StartsWith(*name, "i915_gt")) continue;
        directories.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting keeps the chosen sensor the same from scan
    // to scan. The order is by text, so hwmon10 comes before hwmon2.
    std::sort(directories.begin(), directories.end());
    return directories;
}

std::optional<std::uint64_t> ReadHwmonUnsigned(const std::filesystem::path& device,
                                               const char* file) {
    return FirstHwmonValue(ListHwmonDirectories(device), file);
}

// Finds a sensor by its label's text instead of its number: if "temp2_label" holds the wanted
// label, "temp2_input" is read. When that input cannot be read, the search goes on with the
// remaining files and directories.
std::optional<std::uint64_t> FindHwmonInputByLabel(const std::filesystem::path& device,
                                                   std::string_view prefix,
                                                   std::string_view label) {
    for (const std::filesystem::path& directory : ListHwmonDirectories(device)) {
        std::error_code error;
        std::filesystem::directory_iterator it(directory, error);
        for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
            const std::string file = it->path().filename().native();
            if (!file.starts_with(prefix) || !file.ends_with("_label")) continue;
            if (ReadFirstLine(it->path()) != label) continue;
            // Six is the length of "_label".
            const std::string input = file.substr(0, file.size() - 6) + "_input";
            if (std::optional<std::uint64_t> value = ReadSysfsUnsigned(directory / input)) {
                return value;
            }
        }
    }
    return std::nullopt;
}

// Takes the highest level listed and does not rely on the lines being sorted. A missing file or
// one without a parsable line gives no value.
std::optional<std::uint64_t> ReadPpDpmSclkMaximum(const std::filesystem::path& device) {
    std::ifstream file(device / "pp_dpm_sclk");
    std::optional<std::uint64_t> highest;
    std::string line;
    while (std::getline(file, line)) {
        const std::optional<std::uint64_t> hz = SclkLineHz(line);
        if (hz && (!highest || *hz > *highest)) highest = hz;
    }
    return highest;
}

// Tries the sources in a fixed order and returns the first that can be read. The frequency files
// give MHz and are converted, while hwmon's freq1_input is already in Hz and is returned as it is.
std::optional<std::uint64_t> ReadDrmCurrentClock(const std::filesystem::path& card,
                                                 const std::filesystem::path& device,
                                                 GpuVendor vendor, bool suspended) {
    if (vendor == GpuVendor::intel) {
        // The actual frequency is tried before the current one in each pair of files.
        for (const char* file : {"gt/gt0/rps_act_freq_mhz", "gt/gt0/rps_cur_freq_mhz",
                                 "gt_act_freq_mhz", "gt_cur_freq_mhz"}) {
            if (std::optional<std::uint64_t> mhz = ReadSysfsUnsigned(card / file)) return Mhz(mhz);
        }
        // The files below the device and hwmon are not read while it sleeps; the card's own files
        // above are tried in either state.
        if (suspended) return std::nullopt;
        for (const char* file : {"tile0/gt0/freq0/act_freq", "tile0/gt0/freq0/cur_freq"}) {
            if (std::optional<std::uint64_t> mhz = ReadSysfsUnsigned(device / file)) {
                return Mhz(mhz);
            }
        }
        return ReadHwmonUnsigned(device, "freq1_input");
    }
    if (vendor == GpuVendor::amd) {
        std::ifstream file(device / "pp_dpm_sclk");
        std::string line;
        while (std::getline(file, line)) {
            // The asterisk marks the active level. If that line has no parsable figure, the loop
            // ends and hwmon is tried.
            if (line.find('*') == std::string::npos) continue;
            if (std::optional<std::uint64_t> hz = SclkLineHz(line)) return hz;
            break;
        }
    }
    return ReadHwmonUnsigned(device, "freq1_input");
}

// Builds the text shown for the adapter and names the sysfs files that gave nothing. Load taken
// from fdinfo gets its own note, as it covers only part of the system's processes; with both load
// and memory found in sysfs no note is added.
std::string DescribeDrmAdapterDetail(std::string_view adapterId, std::string_view driver,
                                     bool utilisationFound, bool vramTotalFound,
                                     bool utilisationFromFdinfo) {
    std::string detail = std::string(adapterId) + " \u2022 " + std::string(driver);
    auto note = [&](std::string_view missing) {
        detail += " \u2022 no ";
        detail += missing;
        detail += " in sysfs";
    };
    if (utilisationFromFdinfo) {
        detail += " \u2022 utilization counts this user's processes only (DRM fdinfo)";
        if (!vramTotalFound) note("mem_info_vram_*");
    } else if (utilisationFound) {
        if (!vramTotalFound) note("mem_info_vram_*");
    } else if (!vramTotalFound) {
        note("gpu_busy_percent or mem_info_vram_*");
    } else {
        note("gpu_busy_percent");
    }
    return detail;
}

// The caller must have set current.stamp, since the power figure divides by the time between the
// two stamps. previous may be null, but must not point to current, whose energy fields are cleared
// before previous is read. fdinfo and outcome may be null too.
core::DeviceSnapshot ReadDrmTelemetry(
    const DrmCardRecord& record, const std::filesystem::path& device, const std::string& adapterId,
    GpuVendor vendor, const std::string& driver, std::string displayName,
    const std::filesystem::path& moduleRoot, const core::ValueProvenance& provenance,
    const DrmAdapterCacheEntry* previous, DrmAdapterCacheEntry& current,
    const DrmFdinfoAdapterUse* fdinfo, DrmTelemetryOutcome* outcome) {
    const core::ValueProvenance& p = provenance;
    core::DeviceSnapshot snapshot;
    snapshot.key = core::DeviceKey{core::DeviceKind::gpu, "linux-drm-pci:" + adapterId, 1};
    snapshot.name = std::move(displayName);
    // Only Intel adapters are checked, so for other vendors the sensors are read in any power
    // state.
    const bool suspended = vendor == GpuVendor::intel && IsRuntimeSuspended(device);

    bool found = false;
    bool fromFdinfo = false;
    // The driver's own figure covers the whole device and is preferred over the sum of visible
    // clients. It is capped at 100.
    if (const std::optional<std::uint64_t> busy = ReadSysfsUnsigned(device / "gpu_busy_percent")) {
        snapshot.utilizationPercent =
            core::MakeObservedDouble(p, static_cast<double>(std::min<std::uint64_t>(*busy, 100)));
        // Set in the fdinfo case even when there is no value yet: the source exists, so the detail
        // text must not call it missing.
        found = true;
    } else if (vendor == GpuVendor::intel && fdinfo != nullptr && fdinfo->present) {
        core::ValueProvenance fdinfoProvenance = p;
        // Names the other source on a copy, leaving the shared provenance for the remaining
        // values.
        fdinfoProvenance.sourceId = "linux.gpu.drm.fdinfo";
        snapshot.utilizationPercent =
            fdinfo->hasValue
                ? core::MakeObservedDouble(fdinfoProvenance, fdinfo->utilizationPercent)
                : Without<double>(ObservedValueStatus::notYetAvailable, fdinfoProvenance);
        found = true;
        fromFdinfo = true;
    } else {
        snapshot.utilizationPercent = Without<double>(ObservedValueStatus::unsupported, p);
    }
    if (outcome != nullptr) *outcome = DrmTelemetryOutcome{found, fromFdinfo};

    const auto notApplicable = Without<double>(ObservedValueStatus::notApplicable, p);
    snapshot.activityPercent = notApplicable;
    snapshot.readBytesPerSecond = notApplicable;
    snapshot.writeBytesPerSecond = notApplicable;
    const std::optional<std::uint64_t> vramTotal =
        ReadSysfsUnsigned(device / "mem_info_vram_total");
    snapshot.capacityBytes = UnsignedOr(vramTotal, ObservedValueStatus::unsupported, p);
    snapshot.usedBytes = UnsignedOr(ReadSysfsUnsigned(device / "mem_info_vram_used"),
                                    ObservedValueStatus::unsupported, p);
    // Copies the status as well, so an adapter without the used-memory file shows both fields as
    // unsupported.
    snapshot.dedicatedMemoryBytes = snapshot.usedBytes;
    snapshot.sharedMemoryBytes = UnsignedOr(ReadSysfsUnsigned(device / "mem_info_gtt_used"),
                                            ObservedValueStatus::notApplicable, p);
    snapshot.detail =
        DescribeDrmAdapterDetail(adapterId, driver, found, vramTotal.has_value(), fromFdinfo);

    core::GpuDetails& gpu = snapshot.gpuDetails;
    // A sleeping adapter may well have a clock once awake, so a missing value is reported as not
    // yet available.
    gpu.currentClockHz = UnsignedOr(
        ReadDrmCurrentClock(record.cardPath, device, vendor, suspended),
        suspended ? ObservedValueStatus::notYetAvailable : ObservedValueStatus::unsupported, p);
    std::optional<std::uint64_t> maximum;
    if (vendor == GpuVendor::intel) {
        for (const std::filesystem::path& file :
             {record.cardPath / "gt/gt0/rps_RP0_freq_mhz", record.cardPath / "gt_RP0_freq_mhz",
              device / "tile0/gt0/freq0/rp0_freq"}) {
            // Stops at the first file that gives a usable frequency; a missing file or an overflow
            // moves on to the next.
            if ((maximum = Mhz(ReadSysfsUnsigned(file)))) break;
        }
    } else if (vendor == GpuVendor::amd) {
        maximum = ReadPpDpmSclkMaximum(device);
    }
    gpu.maximumClockHz = UnsignedOr(maximum, ObservedValueStatus::unsupported, p);

    const std::vector<std::filesystem::path> hwmon = ListHwmonDirectories(device);
    // Without any hwmon directory there is nothing to wait for, so sleep does not turn the value
    // into a pending one.
    const ObservedValueStatus asleep =
        hwmon.empty() ? ObservedValueStatus::unsupported : ObservedValueStatus::notYetAvailable;
    // Cleared first, so a scan that reads no energy leaves no baseline, and the next energy
    // reading starts afresh.
    current.energyMicrojoules = 0;
    current.energyValid = false;
    if (suspended) {
        gpu.temperatureCelsius = Without<double>(asleep, p);
        // Only the file's existence is checked; its content is not read while the adapter sleeps.
        const bool hasFan = std::any_of(hwmon.begin(), hwmon.end(), [](const auto& directory) {
            std::error_code error;
            return std::filesystem::exists(directory / "fan1_input", error);
        });
        gpu.fanSpeedRpm = Without<double>(
            hasFan ? ObservedValueStatus::notYetAvailable : ObservedValueStatus::unsupported, p);
        gpu.powerDrawWatts = Without<double>(asleep, p);
    } else {
        // hwmon gives thousandths of a degree: 45500 becomes 45.5. The label "pkg" is searched for
        // when there is no first sensor.
        std::optional<std::uint64_t> milli = FirstHwmonValue(hwmon, "temp1_input");
        if (!milli) milli = FindHwmonInputByLabel(device, "temp", "pkg");
        gpu.temperatureCelsius =
            milli ? core::MakeObservedDouble(p, static_cast<double>(*milli) / 1000.0)
                  : Without<double>(ObservedValueStatus::unsupported, p);
        const std::optional<std::uint64_t> fan = FirstHwmonValue(hwmon, "fan1_input");
        gpu.fanSpeedRpm = fan ? core::MakeObservedDouble(p, static_cast<double>(*fan))
                              : Without<double>(ObservedValueStatus::unsupported, p);
        // The average is preferred over the momentary reading. Both are in microwatts, so 15000000
        // becomes 15 W.
        std::optional<std::uint64_t> microwatts = FirstHwmonValue(hwmon, "power1_average");
        if (!microwatts) microwatts = FirstHwmonValue(hwmon, "power1_input");
        if (microwatts) {
            gpu.powerDrawWatts =
                core::MakeObservedDouble(p, static_cast<double>(*microwatts) / 1e6);
        } else {
            std::optional<std::uint64_t> energy = FirstHwmonValue(hwmon, "energy1_input");
            if (!energy) energy = FirstHwmonValue(hwmon, "energy2_input");
            if (!energy) {
                gpu.powerDrawWatts = Without<double>(ObservedValueStatus::unsupported, p);
            } else {
                // Stored even when no power can be given yet, because this reading is the baseline
                // for the next scan.
                current.energyMicrojoules = *energy;
                current.energyValid = true;
                // Power needs two readings with time between them. The stamp test rules out a
                // division by zero, and the energy test catches a counter that was reset, where
                // the unsigned difference would wrap.
                if (previous == nullptr || !previous->energyValid ||
                    current.stamp <= previous->stamp || *energy < previous->energyMicrojoules) {
                    gpu.powerDrawWatts = Without<double>(ObservedValueStatus::notYetAvailable, p);
                } else {
                    // Microjoules become joules and nanoseconds become seconds: 30000000 more
                    // microjoules over 2000000000 ns is 30 J in 2 s, or 15 W.
                    const double joules =
                        static_cast<double>(*energy - previous->energyMicrojoules) / 1e6;
                    const double seconds =
                        static_cast<double>(current.stamp - previous->stamp) / 1e9;
                    gpu.powerDrawWatts = core::MakeObservedDouble(p, joules / seconds);
                }
            }
        }
    }
    // No source used here gives a fan percentage, so it is unsupported even when the speed in rpm
    // is known.
    gpu.fanSpeedPercent = Without<double>(ObservedValueStatus::unsupported, p);

    std::string address = adapterId;
    // The vendor's default driver name is passed along with the module root for the driver lookup.
    // The texts are moved out of facts below, so it must not be used after that.
    PciDriverFacts facts =
        ReadPciDriverFacts(device, address, moduleRoot, DefaultDrmDriver(vendor));
    gpu.pciBusAddress = MakeObservedTextOrUnsupported(std::move(facts.busAddress), p);
    gpu.pciExpressLink = MakeObservedTextOrUnsupported(std::move(facts.pcieLink), p);
    gpu.driverVersion = MakeObservedTextOrUnsupported(std::move(facts.driverVersion), p);
    // Graphics API versions are not read here; the three fields share one unsupported value.
    gpu.graphicsApi = Without<std::string>(ObservedValueStatus::unsupported, p);
    gpu.openGlVersion = gpu.graphicsApi;
    gpu.vulkanVersion = gpu.graphicsApi;
    return snapshot;
}

}  // namespace kavo::providers
