/*
 * Works out what a hwmon chip directory belongs to: a CPU package, an NVMe disk, a GPU or nothing
 * known. ClassifyHwmonChip finds the device behind the directory, looks the chip name up in a
 * table, and then tries to match the device against the package map or the snapshot. The match
 * decides the telemetry device id; a chip without one gets an id of its own. Label files are read
 * through one TemperatureLabels object, shared by the rules that need them and emptied into the
 * result at the end.
 */
#include "providers/sensors/hwmon_chip.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"
#include "providers/sensors/cpu_list.h"
#include "providers/sensors/pci_address.h"
#include "providers/sensors/stable_slug_id.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSysfsReadCap = 65536;

// What a chip name alone tells. With prefix set, name need only begin the chip's name; otherwise
// the two must be equal.
struct ChipRow {
    std::string_view name;
    bool prefix;
    bool isCpu;
    bool isGpu;
    std::optional<HwmonPowerMeterAttributes> powerMeter;
};

// Names are compared exactly except for "i915_gt", which also accepts "i915_gt0" and the like. The
// first matching row wins, so a new prefix row must not stand before a longer name that it would
// swallow.
const std::array<ChipRow, 13> kChips = {{
    {"coretemp", false, true, false, std::nullopt},
    {"zenpower", false, true, false, std::nullopt},
    {"k10temp", false, true, false, std::nullopt},
    {"fam15h_power", false, true, false, std::nullopt},
    {"cpu_thermal", false, true, false, std::nullopt},
    {"amdgpu", false, false, true, std::nullopt},
    {"nvidia", false, false, true, std::nullopt},
    {"nouveau", false, false, true, std::nullopt},
    {"i915", false, false, true, std::nullopt},
    {"xe", false, false, true, std::nullopt},
    {"i915_gt", true, false, true, std::nullopt},
    {"corsairpsu", false, false, false, HwmonPowerMeterAttributes{"power1_input", "", ""}},
    {"power_meter", false, false, false,
     HwmonPowerMeterAttributes{"power1_average", "power1_average_interval", "power1_is_battery"}},
}};

// The result points into the constant table, so it stays valid; null means that the name is not
// listed.
const ChipRow* FindChipRow(std::string_view name) {
    for (const auto& row : kChips) {
        if (row.prefix ? name.starts_with(row.name) : name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// Empty text is refused, so a bare "cpu" or "nvme" directory is not taken for a numbered one.
bool IsDecimal(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Prefers the target of the "device" link. Without it, the canonical directory is used, less its
// hwmon part: /sys/devices/x/hwmon/hwmon3 gives /sys/devices/x. If even that cannot be resolved,
// the directory is returned as given.
fs::path DevicePathOf(const fs::path& directory) {
    std::error_code ec;
    const fs::path link = directory / "device";
    if (fs::exists(fs::status(link, ec))) {
        std::error_code canonicalError;
        fs::path resolved = fs::weakly_canonical(link, canonicalError);
        if (!canonicalError && !resolved.empty()) {
            return resolved;
        }
    }
    std::error_code canonicalError;
    const fs::path canonical = fs::weakly_canonical(directory, canonicalError);
    if (canonicalError || canonical.empty()) {
        return directory;
    }
    const fs::path parent = canonical.parent_path();
    if (parent.filename() == "hwmon" && parent.has_parent_path()) {
        return parent.parent_path();
    }
    return canonical;
}

// The tempN_label files of a chip directory with their contents, sorted by name so that
// repeated scans agree on the first match.
std::optional<std::vector<HwmonLabelRead>> ReadTemperatureLabels(const fs::path& directory) {
    std::error_code ec;
    fs::directory_iterator it(directory, fs::directory_options::skip_permission_denied, ec);
    // No value means that the directory could not be listed, which callers tell apart from an
    // empty list, meaning no labels.
    if (ec) {
        return std::nullopt;
    }
    std::vector<HwmonLabelRead> labels;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() >= 6 && name.starts_with("temp") && name.ends_with("_label")) {
            labels.push_back({std::move(name), {}});
        }
    }
    // A failed increment also ends the loop, so only the error code shows that the list is
    // partial; it is then dropped whole.
    if (ec) {
        return std::nullopt;
    }
    // The order is by text, not by number: temp10_label comes before temp1_label, because '0'
    // sorts before '_'.
    std::sort(labels.begin(), labels.end(),
              [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
    for (auto& label : labels) {
        label.read = ReadBoundedFile(directory / label.fileName, kSysfsReadCap);
    }
    return labels;
}

// An incomplete read counts as empty text, so a cut-off label cannot match a rule. The view points
// into the label, which must outlive it.
std::string_view TrimmedText(const HwmonLabelRead& label) {
    return label.read.complete ? TrimAsciiWhitespace(label.read.contents) : std::string_view();
}

// Reads the label files at most once per chip, and only when a rule needs them.
class TemperatureLabels {
  public:
    explicit TemperatureLabels(const fs::path& directory) : directory_(directory) {}

    const std::optional<std::vector<HwmonLabelRead>>& Get() {
        // The flag is set after a failed listing too, so a failure is remembered and not tried
        // again.
        if (!loaded_) {
            labels_ = ReadTemperatureLabels(directory_);
            loaded_ = true;
        }
        return labels_;
    }

    // Moves the labels out, so it must come after the last rule that needs Get, which would not
    // read them again. The result is empty if no rule asked for labels or the listing failed.
    std::vector<HwmonLabelRead> Take() {
        return labels_ ? std::move(*labels_) : std::vector<HwmonLabelRead>();
    }

  private:
    // Held by reference: the path given to the constructor must outlive this object.
    const fs::path& directory_;
    std::optional<std::vector<HwmonLabelRead>> labels_;
    bool loaded_ = false;
};

// Takes the number from the first label of the form "Package id 1", in file name order. The result
// is the physical id, which the caller still has to turn into an ordinal.
std::optional<std::int64_t> CoretempPackageIdOf(TemperatureLabels& labels) {
    const auto& files = labels.Get();
    if (!files) {
        return std::nullopt;
    }
    static constexpr std::string_view kPrefix = "Package id ";
    for (const auto& label : *files) {
        const std::string_view text = TrimmedText(label);
        std::int64_t id = 0;
        if (text.starts_with(kPrefix) && ParseTrimmedInt64(text.substr(kPrefix.size()), &id) &&
            id >= 0) {
            return id;
        }
    }
    return std::nullopt;
}

bool HasTdieLabelOf(TemperatureLabels& labels) {
    const auto& files = labels.Get();
    if (!files) {
        // An unlistable directory counts as having the label, so ClassifyHwmonChip then sets
        // ignoreTctl.
        return true;
    }
    for (const auto& label : *files) {
        std::string text(TrimmedText(label));
        for (char& c : text) {
            // Lowers ASCII letters only, independent of the locale, so "Tdie" and "TDIE" both
            // match.
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (text == "tdie") {
            return true;
        }
    }
    return false;
}

// Declared early because ClassifyHwmonChip calls it ahead of its definition.
std::optional<std::uint32_t> ResolvePackage(const fs::path& directory, const fs::path& devicePath,
                                            const std::string& name,
                                            const CpuPackageMap& packageMap,
                                            const fs::path& processorDirectory,
                                            TemperatureLabels& labels);

std::optional<std::string> NvmeDiskIdFor(const core::SystemSnapshot& snapshot,
                                         const fs::path& devicePath) {
    std::string controller;
    for (const auto& component : devicePath) {
        const std::string text = component.string();
        // Only digits may follow "nvme", so "nvme0" names the controller while "nvme" and
        // "nvme0n1" are passed over.
        if (text.size() > 4 && text.starts_with("nvme") && IsDecimal(text.substr(4))) {
            controller = text;
            break;
        }
    }
    if (controller.empty()) {
        return std::nullopt;
    }
    for (const auto& device : snapshot.devices) {
        // A controller with several namespaces is tied to whichever of its disks comes first in
        // the snapshot.
        if (device.key.kind == core::DeviceKind::disk &&
            IsNamespaceOfController(controller, device)) {
            return core::TelemetryDeviceIdFor(device);
        }
    }
    return std::nullopt;
}

}  // namespace

HwmonChip ClassifyHwmonChip(const fs::path& directory, const core::SystemSnapshot& snapshot,
                            const std::string& name, const std::optional<CpuPackageMap>& packageMap,
                            const fs::path& processorDirectory) {
    HwmonChip chip;
    chip.directory = directory;
    chip.name = name;
    chip.devicePath = DevicePathOf(directory);
    // Built from the device path because the number in a hwmonN directory can change between
    // boots; the name keeps apart chips that share a device.
    chip.slug = StableSlugId(chip.devicePath.string() + "-" + name);
    if (const ChipRow* row = FindChipRow(name)) {
        chip.isCpuChip = row->isCpu;
        chip.isGpuChip = row->isGpu;
        chip.powerMeter = row->powerMeter;
    }
    if (chip.isGpuChip) {
        chip.deviceSuspended = IsRuntimeSuspended(chip.devicePath);
    }
    std::optional<std::string> nvmeDiskId;
    if (name == "nvme") {
        nvmeDiskId = NvmeDiskIdFor(snapshot, chip.devicePath);
    }
    std::optional<std::string> adapterId;
    if (chip.isGpuChip) {
        adapterId = GpuTelemetryIdForDevicePath(snapshot, chip.devicePath);
    }
    // One object serves both the package search and the Tdie check, so the label files are read at
    // most once for this chip.
    TemperatureLabels labels(directory);
    // Without a package map a CPU chip stays unattached, even on a machine with one package.
    if (chip.isCpuChip && packageMap) {
        if (const auto ordinal = ResolvePackage(directory, chip.devicePath, name, *packageMap,
                                                processorDirectory, labels)) {
            chip.packageOrdinal = *ordinal;
            chip.isCpuPackage = true;
        }
    }
    // Needs isCpuPackage, so it must follow the package search.
    if ((name == "k10temp" || name == "zenpower") && chip.isCpuPackage) {
        chip.ignoreTctl = HasTdieLabelOf(labels);
    }
    chip.attached = chip.isCpuPackage || nvmeDiskId.has_value() || adapterId.has_value();
    // The package id has first claim, then the disk, then the GPU. A chip that matched none is
    // reported under its own slug, with attached left false.
    if (chip.isCpuPackage) {
        chip.deviceId = "cpu:package:" + std::to_string(chip.packageOrdinal);
        chip.deviceName = "CPU package " + std::to_string(chip.packageOrdinal);
    } else {
        chip.deviceName = name;
        if (nvmeDiskId) {
            chip.deviceId = std::move(*nvmeDiskId);
        } else if (adapterId) {
            chip.deviceId = std::move(*adapterId);
        } else {
            chip.deviceId = "system/hwmon/" + chip.slug;
        }
    }
    // Comes last, since taking the labels empties the shared object.
    chip.labelReads = labels.Take();
    return chip;
}

std::optional<std::uint32_t> ResolveCpuPackageOfChip(const fs::path& directory,
                                                     const fs::path& devicePath,
                                                     const std::string& name,
                                                     const CpuPackageMap& packageMap,
                                                     const fs::path& processorDirectory) {
    TemperatureLabels labels(directory);
    return ResolvePackage(directory, devicePath, name, packageMap, processorDirectory, labels);
}

namespace {

// Tries the evidence from most to least direct: a cpuN directory in the device path, the
// processor-list files, the coretemp label, and last the fact that there is only one package. No
// value means that nothing settled it.
std::optional<std::uint32_t> ResolvePackage(const fs::path& directory, const fs::path& devicePath,
                                            const std::string& name,
                                            const CpuPackageMap& packageMap,
                                            const fs::path& processorDirectory,
                                            TemperatureLabels& labels) {
    std::optional<std::uint32_t> cpuInPath;
    for (const auto& component : devicePath) {
        const std::string text = component.string();
        std::uint32_t cpu = 0;
        if (text.size() > 3 && text.starts_with("cpu") && IsDecimal(text.substr(3)) &&
            ParseTrimmedUInt32(std::string_view(text).substr(3), &cpu)) {
            // Later components overwrite earlier ones, so the deepest cpuN in the path counts.
            cpuInPath = cpu;
        }
    }
    if (cpuInPath) {
        // A processor whose package is unknown does not end the search; the list files get their
        // turn.
        if (auto ordinal = PackageOrdinalOfCpu(*cpuInPath, packageMap, processorDirectory)) {
            return ordinal;
        }
    }
    for (const auto& candidate : CpuListCandidatePaths(directory, devicePath)) {
        const BoundedFileRead read = ReadBoundedFile(candidate, kSysfsReadCap);
        if (!read.complete) {
            continue;
        }
        const auto cpus = ParseCpuList(read.contents);
        if (!cpus || cpus->empty()) {
            continue;
        }
        // A list counts only if all its processors share one package. With 0-3 in package 0 and
        // 4-7 in package 1, "0-3" gives 0, while "0-7" stops at processor 4 and the next candidate
        // is tried.
        std::optional<std::uint32_t> common;
        bool usable = true;
        for (const std::uint32_t cpu : *cpus) {
            const auto ordinal = PackageOrdinalOfCpu(cpu, packageMap, processorDirectory);
            if (!ordinal || (common && *common != *ordinal)) {
                usable = false;
                break;
            }
            common = ordinal;
        }
        if (usable && common) {
            return common;
        }
    }
    if (name == "coretemp") {
        if (const auto packageId = CoretempPackageIdOf(labels)) {
            // A package id found in a label is final: if the map lacks it, the answer is no value
            // and the single-package rule below is not reached.
            return packageMap.PackageOrdinalOf(*packageId);
        }
    }
    if (packageMap.packageIds.size() == 1) {
        return 0U;
    }
    return std::nullopt;
}

}  // namespace

// Asks the map first and falls back to the topology file in sysfs for a processor that the map
// lacks. The id read there must still be one of the map's packages, because ordinals exist only
// for those.
std::optional<std::uint32_t> PackageOrdinalOfCpu(std::uint32_t logicalProcessor,
                                                 const CpuPackageMap& packageMap,
                                                 const fs::path& processorDirectory) {
    if (const CpuPackageMapEntry* entry = packageMap.FindProcessor(logicalProcessor)) {
        return entry->packageOrdinal;
    }
    const auto packageId =
        ReadSignedFile(processorDirectory / ("cpu" + std::to_string(logicalProcessor)) /
                       "topology" / "physical_package_id");
    if (!packageId || *packageId < 0) {
        return std::nullopt;
    }
    return packageMap.PackageOrdinalOf(*packageId);
}

// Reads the labels afresh on each call, as does HwmonHasTdieLabel; within a classification the
// shared labels are used instead.
std::optional<std::int64_t> CoretempPackageId(const fs::path& directory) {
    TemperatureLabels labels(directory);
    return CoretempPackageIdOf(labels);
}

bool HwmonHasTdieLabel(const fs::path& directory) {
    TemperatureLabels labels(directory);
    return HasTdieLabelOf(labels);
}

bool IsNamespaceOfController(std::string_view controller, const core::DeviceSnapshot& disk) {
    const std::string_view name = disk.name;
    // The 'n' after the controller's name keeps similar numbers apart: for "nvme1", the disk
    // "nvme1n1" matches but "nvme10n1" does not, as '0' follows. The size check comes first, so
    // the index stays in range.
    return name.size() > controller.size() && name.starts_with(controller) &&
           name[controller.size()] == 'n';
}

std::optional<std::string> GpuTelemetryIdForDevicePath(const core::SystemSnapshot& snapshot,
                                                       const fs::path& devicePath) {
    // The last address in the path is the deepest one, so the device itself is matched and not a
    // bridge above it.
    const auto target = LastPciAddressInPath(devicePath);
    if (!target) {
        return std::nullopt;
    }
    for (const auto& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::gpu) {
            continue;
        }
        std::optional<std::string> address;
        // Three sources are tried in turn: the reported bus address, the device key as an address,
        // and the key as a path containing one. A reported address that cannot be normalized falls
        // through to the key.
        if (core::HasUsableValue(device.gpuDetails.pciBusAddress)) {
            address = NormalizePciAddress(*device.gpuDetails.pciBusAddress.value);
        }
        if (!address) {
            address = NormalizePciAddress(device.key.id);
        }
        if (!address) {
            address = LastPciAddressInPath(fs::path(device.key.id));
        }
        if (address && *address == *target) {
            return core::TelemetryDeviceIdFor(device);
        }
    }
    return std::nullopt;
}

}  // namespace kavo::providers
