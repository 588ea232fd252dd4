/*
 * Scans the hwmon class directory into an inventory of devices and readings, and derives the
 * system power from the meters it finds. Each chip is classified first, then registered as a
 * device and possibly as a power meter, and then its files are read one by one. Failures do not
 * discard what was gathered; they only clear the complete flag. The raw read of a meter file is
 * kept with its sample stamp, so the power sum for the same sample can use it, while a later
 * sample reads the file again.
 */
#include "providers/sensors/hwmon_sensors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/model/system_snapshot.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/sensors/hwmon_naming.h"
#include "providers/sensors/power_supplies.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

// Exactly 256 entries still make a complete scan; the flag is cleared only when a further entry is
// met.
constexpr std::size_t kMaxHwmonDirectories = 256;
// Counts added metrics, not files. The test runs before the next file, so any file left after the
// 512th metric marks the chip incomplete.
constexpr std::size_t kMaxMetricsPerChip = 512;
constexpr std::uint64_t kHwmonSensorsReadCap = 65536;
// Three seconds, given as the update period in each metric description.
constexpr std::uint64_t kHwmonUpdatePeriodNs = 3'000'000'000ULL;
// 200 K and 500 K as Celsius, so the accepted range is -73.15 to 226.85.
constexpr double kLowestCelsius = 200.0 - 273.15;
constexpr double kHighestCelsius = 500.0 - 273.15;

const std::string kHwmonSource = "linux.hwmon";

// No value together with error 0 also covers a file that was read in full but held no usable
// number.
struct MeterRead {
    std::optional<std::int64_t> value;
    std::int32_t error = 0;
};

// A negative number is rejected like malformed text, so a sum over meters cannot be lowered by one
// bad reading.
MeterRead ParseMeterValue(const BoundedFileRead& read) {
    if (!read.complete) {
        return {std::nullopt, read.error};
    }
    std::int64_t value = 0;
    if (!ParseTrimmedInt64(read.contents, &value) || value < 0) {
        return {std::nullopt, 0};
    }
    return {value, 0};
}

MeterRead ReadMeterValue(const fs::path& path) {
    return ParseMeterValue(ReadBoundedFile(path, kHwmonSensorsReadCap));
}

}  // namespace

// The result starts as incomplete and becomes complete once the class directory opens; after that,
// steps only clear the flag and never set it again.
HwmonScanResult CollectHwmonSensors(const core::SystemSnapshot& snapshot,
                                    const core::SampleRequest& request, std::uint64_t sampleStamp,
                                    const std::optional<CpuPackageMap>& packageMap,
                                    const fs::path& hwmonClassDirectory,
                                    const fs::path& processorDirectory) {
    HwmonScanResult result;
    std::error_code ec;
    fs::directory_iterator entries(hwmonClassDirectory,
                                   fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        return result;
    }
    result.complete = true;
    const core::ValueProvenance provenance =
        MakeSampleProvenance(kHwmonSource, request, sampleStamp);

    std::size_t visited = 0;
    const fs::directory_iterator end;
    for (; entries != end; entries.increment(ec)) {
        if (visited == kMaxHwmonDirectories) {
            result.complete = false;
            break;
        }
        ++visited;
        // A stop request returns what was gathered so far, marked incomplete and with the meters
        // not yet sorted.
        if (request.stopToken.stop_requested()) {
            result.complete = false;
            return result;
        }
        const fs::path directory = entries->path();
        const BoundedFileRead nameRead = ReadBoundedFile(directory / "name", kHwmonSensorsReadCap);
        const std::string name =
            nameRead.complete ? std::string(TrimAsciiWhitespace(nameRead.contents)) : std::string();
        // Classification needs the name, so a chip whose name is unreadable or blank is skipped
        // and the scan counts as incomplete.
        if (name.empty()) {
            result.complete = false;
            continue;
        }
        const HwmonChip chip =
            ClassifyHwmonChip(directory, snapshot, name, packageMap, processorDirectory);
        // An attached chip gets no device entry here, but its readings still go in under
        // chip.deviceId.
        if (!chip.attached) {
            AddHwmonDevice(chip, result.inventory);
        }
        // Registration may decline to add a meter, so the growth of the vector shows whether this
        // chip has one. The pointer to the last element stays valid because the vector does not
        // grow again before the next chip.
        const std::size_t metersBefore = result.powerMeters.size();
        RegisterHwmonPowerMeter(chip, result.powerMeters);
        HwmonPowerMeter* meter =
            result.powerMeters.size() > metersBefore ? &result.powerMeters.back() : nullptr;

        std::error_code chipError;
        fs::directory_iterator files(directory, fs::directory_options::skip_permission_denied,
                                     chipError);
        bool chipComplete = !chipError;
        std::size_t metrics = 0;
        for (; !chipError && files != end; files.increment(chipError)) {
            if (metrics == kMaxMetricsPerChip) {
                chipComplete = false;
                break;
            }
            if (request.stopToken.stop_requested()) {
                result.complete = false;
                return result;
            }
            // Fresh for each file, so that a file which is not read cannot leave the previous
            // file's contents to be taken for the meter's.
            BoundedFileRead valueRead;
            const HwmonAttributeResult outcome = CollectHwmonAttribute(
                chip, files->path(), provenance, result.inventory, &valueRead);
            // Both paths are built from the same directory, so they compare equal for the meter's
            // file. A failed read with an error code is kept too and is not retried for this
            // sample; without a kept read, the power sum reads the file itself.
            if (meter != nullptr && files->path() == meter->powerPath &&
                (valueRead.complete || valueRead.error != 0)) {
                meter->scanRead = std::move(valueRead);
                meter->scannedAt = sampleStamp;
            }
            switch (outcome) {
                case HwmonAttributeResult::unreadable:
                    chipComplete = false;
                    break;
                case HwmonAttributeResult::added:
                    ++metrics;
                    break;
                case HwmonAttributeResult::ignored:
                    break;
            }
        }
        // chipError may come from opening the directory or from a later increment, which also ends
        // the loop.
        if (chipError || !chipComplete) {
            result.complete = false;
        }
    }
    if (ec) {
        result.complete = false;
    }
    // Directory order is unspecified. Sorting by path fixes the order in which the power sum
    // visits the meters, and so which failure it reports.
    std::sort(result.powerMeters.begin(), result.powerMeters.end(),
              [](const HwmonPowerMeter& a, const HwmonPowerMeter& b) {
                  return a.powerPath < b.powerPath;
              });
    return result;
}

// Filters by file name, reads the value, then the label, and only then builds the id, because the
// id depends on the label. A suspended chip skips the value read but still yields a metric without
// a value.
HwmonAttributeResult CollectHwmonAttribute(const HwmonChip& chip, const fs::path& file,
                                           const core::ValueProvenance& provenance,
                                           HardwareTelemetryInventory& inventory,
                                           BoundedFileRead* valueRead) {
    const std::string fileName = file.filename().string();
    static constexpr std::string_view kInputSuffix = "_input";
    std::string baseName;
    if (fileName.ends_with(kInputSuffix)) {
        baseName = fileName.substr(0, fileName.size() - kInputSuffix.size());
    } else if (chip.powerMeter && fileName == chip.powerMeter->inputName) {
        // A meter's value file may lack the _input suffix. With power1_average as inputName, the
        // part before the underscore gives power1.
        baseName = fileName.substr(0, fileName.find('_'));
    } else {
        return HwmonAttributeResult::ignored;
    }
    const auto kind = HwmonSensorKindFor(baseName);
    if (!kind) {
        return HwmonAttributeResult::ignored;
    }
    std::optional<std::int64_t> raw;
    // For a suspended device raw stays empty and valueRead is not written.
    if (!chip.deviceSuspended) {
        BoundedFileRead read = ReadBoundedFile(file, kHwmonSensorsReadCap);
        std::int64_t parsed = 0;
        if (read.complete && ParseTrimmedInt64(read.contents, &parsed)) {
            raw = parsed;
        }
        // Handed over after parsing, because the move takes the contents away, and before the
        // failure return, so that the caller also sees failed reads.
        if (valueRead != nullptr) {
            *valueRead = std::move(read);
        }
        if (!raw) {
            return HwmonAttributeResult::unreadable;
        }
    }
    const HwmonLabel label = ReadHwmonLabel(chip, baseName, kind->displayName);
    // Using the default name here could give the sensor a different metric id than its real label
    // does, so the sensor is reported as unreadable.
    if (!label.ok) {
        return HwmonAttributeResult::unreadable;
    }
    const std::string metricId = HwmonMetricIdFor(chip, baseName, label.text, kind->group);
    // Statistics over a counter that only grows would say nothing useful, so energy sensors are
    // excluded.
    const bool statisticsAllowed = kind->semantics != core::TelemetrySemantics::monotonicCounter;
    const core::TelemetryMetricDescription description{
        label.text,      kind->group,          kind->unit,       kind->semantics,
        chip.deviceName, kHwmonUpdatePeriodNs, statisticsAllowed};
    const TelemetryReadingOrigin origin{kHwmonSource, fileName};
    if (chip.deviceSuspended) {
        core::ObservedValue<double> pending;
        pending.status = core::ObservedValueStatus::notYetAvailable;
        pending.provenance = provenance;
        AppendTelemetryMetric(inventory, chip.deviceId, metricId, description, origin, pending);
        return HwmonAttributeResult::added;
    }
    // raw is set at this point: a failed read and a suspended chip have both returned above.
    const double value = static_cast<double>(*raw) * kind->scale;
    if (kind->unit == core::TelemetryUnit::celsius &&
        (value < kLowestCelsius || value > kHighestCelsius)) {
        // An implausible temperature is dropped without marking the scan incomplete: a raw -128000
        // is -128 degrees, below the lower limit.
        return HwmonAttributeResult::ignored;
    }
    AddTelemetryReading(inventory, chip.deviceId, metricId, description, origin, value, provenance);
    return HwmonAttributeResult::added;
}

// Looks first in the labels read during classification, by a binary search that relies on
// labelReads being sorted by file name. A blank or missing label yields the default name with ok
// set; a failed read clears ok.
HwmonLabel ReadHwmonLabel(const HwmonChip& chip, const std::string& baseName,
                          const std::string& defaultName) {
    const std::string fileName = baseName + "_label";
    const auto known = std::lower_bound(
        chip.labelReads.begin(), chip.labelReads.end(), fileName,
        [](const HwmonLabelRead& label, const std::string& name) { return label.fileName < name; });
    if (known != chip.labelReads.end() && known->fileName == fileName) {
        // A failed read from classification counts as failed here as well; the file is not tried
        // again.
        if (!known->read.complete) {
            return {defaultName, false};
        }
        const std::string_view text = TrimAsciiWhitespace(known->read.contents);
        return {text.empty() ? defaultName : std::string(text), true};
    }
    const fs::path path = chip.directory / fileName;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because a missing file may set ec as well. In the other order, sensors
    // without a label would count as unreadable.
    if (status.type() == fs::file_type::not_found) {
        return {defaultName, true};
    }
    if (ec) {
        return {defaultName, false};
    }
    const BoundedFileRead read = ReadBoundedFile(path, kHwmonSensorsReadCap);
    if (!read.complete) {
        return {defaultName, false};
    }
    const std::string_view text = TrimAsciiWhitespace(read.contents);
    return {text.empty() ? defaultName : std::string(text), true};
}

// Adds at most one meter per chip. A battery flag of exactly 1 keeps the chip out, since it then
// measures a battery and not the machine.
void RegisterHwmonPowerMeter(const HwmonChip& chip, std::vector<HwmonPowerMeter>& meters) {
    if (!chip.powerMeter) {
        return;
    }
    const HwmonPowerMeterAttributes& attributes = *chip.powerMeter;
    if (!attributes.batteryFlagName.empty() &&
        ReadTrimmedTextFile(chip.directory / attributes.batteryFlagName) == "1") {
        return;
    }
    HwmonPowerMeter meter;
    meter.powerPath = chip.directory / attributes.inputName;
    if (!attributes.intervalName.empty()) {
        meter.intervalPath = chip.directory / attributes.intervalName;
    }
    meters.push_back(std::move(meter));
}

// The first match decides the kind, so the nvme name wins over the flags, and a chip with a power
// meter is treated as one only if it is neither a GPU nor a CPU chip.
void AddHwmonDevice(const HwmonChip& chip, HardwareTelemetryInventory& inventory) {
    core::HardwareTelemetryDevice device;
    device.id = chip.deviceId;
    device.parentId = "system";
    if (chip.name == "nvme") {
        device.kind = core::TelemetryDeviceKind::storageDevice;
    } else if (chip.isGpuChip) {
        device.kind = core::TelemetryDeviceKind::gpu;
    } else if (chip.isCpuChip) {
        device.kind = core::TelemetryDeviceKind::cpuPackage;
    } else if (chip.powerMeter) {
        device.kind = static_cast<core::TelemetryDeviceKind>(13);
    } else {
        device.kind = core::TelemetryDeviceKind::motherboard;
    }
    device.displayName = chip.name;
    device.detail = "Linux hwmon sensor device";
    device.properties.emplace("sysfs", chip.devicePath.string());
    inventory.devices.push_back(std::move(device));
}

// Without meters the record stays untouched. Otherwise the sum is all or nothing: one unreadable
// meter turns both power fields into a failure status, because a partial sum would understate the
// draw.
void CollectHwmonSystemPower(const std::vector<HwmonPowerMeter>& meters, core::SystemRecord& system,
                             const core::SampleRequest& request, std::uint64_t sampleStamp) {
    if (meters.empty()) {
        return;
    }
    double microwatts = 0.0;
    std::uint64_t longestIntervalNs = 0;
    std::optional<core::ObservedValueStatus> failure;
    for (const auto& meter : meters) {
        // The kept read is used only if its stamp equals this sample's, so a reused scan does not
        // supply old power values.
        const bool scannedNow = meter.scanRead && meter.scannedAt == sampleStamp;
        const MeterRead power =
            scannedNow ? ParseMeterValue(*meter.scanRead) : ReadMeterValue(meter.powerPath);
        if (!power.value) {
            failure = StatusForSystemReadError(power.error);
            break;
        }
        microwatts += static_cast<double>(*power.value);
        if (!meter.intervalPath.empty()) {
            const MeterRead interval = ReadMeterValue(meter.intervalPath);
            // An unreadable interval does not fail the sum; it just does not lengthen the reported
            // period.
            if (interval.value) {
                const auto ms = static_cast<std::uint64_t>(*interval.value);
                // Saturates instead of wrapping: above 18446744073709 ms the product would no
                // longer fit into 64 bits.
                const std::uint64_t ns = ms > std::numeric_limits<std::uint64_t>::max() / 1'000'000
                                             ? std::numeric_limits<std::uint64_t>::max()
                                             : ms * 1'000'000;
                longestIntervalNs = std::max(longestIntervalNs, ns);
            }
        }
    }
    core::ValueProvenance provenance = MakeSampleProvenance(kHwmonSource, request, sampleStamp);
    const auto requestInterval = static_cast<std::uint64_t>(provenance.elapsedNs);
    // The period is only ever lengthened: with 500 ms between samples and a meter averaging over
    // 1000 ms, elapsedNs becomes 1000000000. Values beyond the signed range are clamped.
    if (longestIntervalNs > requestInterval) {
        provenance.elapsedNs =
            longestIntervalNs > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                ? std::numeric_limits<std::int64_t>::max()
                : static_cast<std::int64_t>(longestIntervalNs);
    }
    if (!failure) {
        // Converts microwatts to watts: 12500000 becomes 12.5.
        StoreSystemPower(microwatts / 1'000'000.0, system, provenance);
    } else {
        system.systemPowerWatts = {*failure, std::nullopt, provenance};
        system.systemPowerIsSocOnly = {*failure, std::nullopt, provenance};
    }
    // Runs even after a failed meter read, but only fills a gap; a power source that already
    // carries a value is kept.
    if (!core::CarriesValue(system.powerSource.status) || !system.powerSource.value) {
        system.powerSource = {core::ObservedValueStatus::valid, std::string("AC Power"),
                              provenance};
    }
}

}  // namespace kavo::providers
