/*
 * Keeps the latest system snapshot, a bounded sample history and, when supplied, a prepared list
 * of displayed devices, and answers content and detail requests from them. Update comes first: it
 * replaces the host information, adds a new sample to the history and drops the displayed list,
 * which the longer overload then rebuilds with texts for energy and thermals. Device choices go
 * through SourceDevice and ChooseDevices, which read the displayed list if there is one and the
 * snapshot's devices otherwise. Requests for a single device are passed on to the projection with
 * the stored snapshot.
 */
#include "core/remote/snapshot_server_content.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/crypto/sha256.h"
#include "core/json/utf8.h"
#include "core/model/enumeration_words.h"
#include "core/remote/detail_rows.h"
#include "core/remote/observed_figures.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::core::remote {
namespace {

using Status = ObservedValueStatus;

// Counted over the whole id, kind prefix included. HandleViewerFrame ignores selections above 64
// code points, so a longer id published here could not be selected.
constexpr std::size_t kMaxPlainIdCodePoints = 64;
constexpr std::size_t kHashedIdHexDigits = 16;
constexpr std::string_view kPieceSeparator = " \xE2\x80\xA2 ";
constexpr std::string_view kThermalsPrefix = "Thermals ";

// Sets the order of devices in the content and in the performance figures. ChooseDevices takes at
// most one per entry, so ChosenDevices::index needs room for as many as are listed.
constexpr DeviceKind kContentKindOrder[] = {
    DeviceKind::cpu,  DeviceKind::memory,  DeviceKind::gpu,    DeviceKind::npu,
    DeviceKind::disk, DeviceKind::network, DeviceKind::energy, DeviceKind::thermals,
};

bool IsPlainId(std::string_view text) {
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8SequenceCheck check = CheckUtf8Sequence(text, i);
        if (!check.valid) return false;
        if (++codePoints > kMaxPlainIdCodePoints) return false;
        i += check.length;
    }
    return true;
}

std::optional<double> Percent(const ObservedValue<double>& value) {
    const std::optional<double> usable = UsableNumber(value);
    if (!usable) return std::nullopt;
    return std::clamp(*usable, 0.0, 100.0);
}

// A telemetry reading the content may use as a figure: valid or stale with a number, or zero
// holding exactly 0.
std::optional<ObservedValue<double>> TelemetryValue(const SystemSnapshot& snapshot,
                                                    std::string_view deviceId,
                                                    std::string_view metricId) {
    const HardwareTelemetryFrame* frame = snapshot.hardwareTelemetry.get();
    if (frame == nullptr) return std::nullopt;
    const HardwareTelemetryReading* reading = frame->FindReading(deviceId, metricId);
    if (reading == nullptr) return std::nullopt;
    const ObservedValue<double>& current = reading->current;
    const bool number = current.value && std::isfinite(*current.value);
    if ((current.status == Status::valid || current.status == Status::stale) && number) {
        return current;
    }
    if (current.status == Status::zero && current.value && *current.value == 0.0) return current;
    return std::nullopt;
}

// Prefers the telemetry input power, then the system record's own value, and turns to the CPU
// package only when neither yields a number. If that fails too, the system reading is kept along
// with its status. The two flags are never both true.
void SetPowerReading(const SystemSnapshot& snapshot, DisplayedDevices& displayed) {
    const SystemRecord& s = snapshot.system;
    ObservedValue<double> power =
        TelemetryValue(snapshot, "system", "system.power.input_w").value_or(s.systemPowerWatts);
    const bool socOnly = IsPresentStatus(s.systemPowerIsSocOnly.status) &&
                         s.systemPowerIsSocOnly.value.value_or(false);
    if (!HasPresentNumber(power)) {
        if (auto package = TelemetryValue(snapshot, "cpu:package:0", "cpu.package.power_w")) {
            displayed.power = std::move(*package);
            displayed.powerIsCpuPackage = true;
            displayed.powerIsSocOnly = false;
            return;
        }
    }
    displayed.power = std::move(power);
    displayed.powerIsCpuPackage = false;
    displayed.powerIsSocOnly = socOnly;
}

void AppendPiece(std::string& text, std::string_view piece) {
    if (!text.empty()) text.append(kPieceSeparator);
    text.append(piece);
}

// The status text of a figure that is present without a value.
std::string MissingValueText(const RemoteText& text, Status status) {
    return text.StatusText(status == Status::stale ? Status::stale : Status::notYetAvailable);
}

// Joins thermal state, low power mode, power source and the origin of the power figure, leaving
// out what does not apply. The last piece depends on the flags in displayed, so SetPowerReading
// has to run before.
std::string EnergyDetail(const SystemSnapshot& snapshot, const DisplayedDevices& displayed,
                         const RemoteText& text) {
    const SystemRecord& s = snapshot.system;
    std::string detail;
    const ObservedValue<std::string>& thermal = s.thermalState;
    if (IsPresentStatus(thermal.status)) {
        if (thermal.value) {
            std::string piece = text.ThermalStateText(ThermalStateKey(*thermal.value));
            if (thermal.status == Status::stale) piece += text.StaleSuffix();
            AppendPiece(detail, piece);
        } else {
            AppendPiece(detail, MissingValueText(text, thermal.status));
        }
    } else if (thermal.status != Status::notApplicable && thermal.status != Status::unsupported) {
        AppendPiece(detail, text.StatusText(thermal.status));
    }
    if (IsPresentStatus(s.lowPowerModeEnabled.status) &&
        s.lowPowerModeEnabled.value.value_or(false)) {
        AppendPiece(detail, text.Label(RemoteLabel::lowPowerMode));
    }
    if (IsPresentStatus(s.powerSource.status) && s.powerSource.value) {
        std::string piece = text.PowerSourceText(*s.powerSource.value);
        if (s.powerSource.status == Status::stale) piece += text.StaleSuffix();
        AppendPiece(detail, piece);
    }
    if (displayed.powerIsSocOnly) {
        AppendPiece(detail, text.Label(RemoteLabel::socPackage));
    } else if (displayed.powerIsCpuPackage) {
        AppendPiece(detail, text.Label(RemoteLabel::cpuPackage));
    }
    return detail;
}

std::string ThermalsDetail(const SystemSnapshot& snapshot, const RemoteText& text) {
    const ObservedValue<std::string>& thermal = snapshot.system.thermalState;
    if (IsPresentStatus(thermal.status)) {
        if (!thermal.value) return MissingValueText(text, thermal.status);
        std::string level = ThermalStateKey(*thermal.value);
        // A key such as "Thermals fair" loses its prefix and becomes "Fair" before the lookup. A
        // key without the prefix is only capitalised.
        if (level.starts_with(kThermalsPrefix)) {
            level.erase(0, kThermalsPrefix.size());
        }
        if (!level.empty() && level[0] >= 'a' && level[0] <= 'z') {
            level[0] = static_cast<char>(level[0] - 'a' + 'A');
        }
        std::string detail = text.ThermalLevelText(level);
        if (thermal.status == Status::stale) detail += text.StaleSuffix();
        return detail;
    }
    if (thermal.status == Status::notApplicable || thermal.status == Status::unsupported) return {};
    return text.StatusText(thermal.status);
}

ContentDevice MakeContentDevice(const DeviceSnapshot& device) {
    ContentDevice entry;
    entry.id = RemoteDeviceId(device);
    entry.kind = DeviceKindName(device.key.kind);
    entry.name = device.name;
    entry.detail = device.detail;
    entry.capacity = UsableCount(device.capacityBytes);
    return entry;
}

// The id is used as given, without the kind prefix RemoteDeviceId would add. The entry takes
// copies first because the strings are then moved into the device.
DisplayedDevice MakeSyntheticDevice(DeviceKind kind, std::string id, std::string name,
                                    std::string detail) {
    DisplayedDevice shown;
    shown.entry.id = id;
    shown.entry.kind = DeviceKindName(kind);
    shown.entry.name = name;
    shown.entry.detail = detail;
    DeviceSnapshot& device = shown.device;
    device.key.kind = kind;
    device.key.id = std::move(id);
    device.name = std::move(name);
    device.detail = std::move(detail);
    for (ObservedValue<double>* value : {&device.utilizationPercent, &device.activityPercent,
                                         &device.readBytesPerSecond, &device.writeBytesPerSecond}) {
        value->status = Status::unsupported;
    }
    device.capacityBytes.status = Status::unsupported;
    device.usedBytes.status = Status::unsupported;
    return shown;
}

template <typename List>
void TrimToNewest(List& list, std::size_t limit) {
    // With 62 entries and a limit of 60 the first 2 are erased. A list within the limit is left
    // alone, which also keeps the subtraction from wrapping.
    if (list.size() > limit) {
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit));
    }
}

}  // namespace

// The id is the kind name, a dot and the key id. If that is too long or not valid UTF-8, the part
// after the dot is replaced by the first 16 hex digits of the key id's SHA-256, so the same key
// gives the same id every time.
std::string RemoteDeviceId(const DeviceSnapshot& device) {
    std::string id = DeviceKindName(device.key.kind);
    id.push_back('.');
    const std::size_t prefix = id.size();
    id.append(device.key.id);
    if (IsPlainId(id)) return id;
    id.resize(prefix);
    id.append(Sha256Hex(device.key.id), 0, kHashedIdHexDigits);
    return id;
}

// Both are kept as plain pointers, so the objects must outlive this one. A null projection means
// no device details; a null text rules out Update with a displayed list.
SnapshotServerContent::SnapshotServerContent(PerformanceProjection* projection,
                                             const RemoteText* text)
    : projection_(projection), text_(text) {}

// A null snapshot still replaces the host information and drops displayed_, but the earlier
// snapshot and history remain.
void SnapshotServerContent::Update(std::shared_ptr<const SystemSnapshot> snapshot,
                                   RemoteHostInfo info) {
    info_ = std::move(info);
    displayed_.reset();
    if (!snapshot) return;
    // The same sample handed in twice, for instance with only new host information, adds no second
    // history entry. The comparison needs the old snapshot_, so the assignment comes after it.
    if (!snapshot_ || snapshot_->generation != snapshot->generation ||
        snapshot_->sampledAt != snapshot->sampledAt) {
        AppendHistory(*snapshot);
    }
    snapshot_ = std::move(snapshot);
}

void SnapshotServerContent::Update(std::shared_ptr<const SystemSnapshot> snapshot,
                                   RemoteHostInfo info,
                                   const std::vector<DeviceSnapshot>& displayed) {
    // Checked before anything is changed, so a throw leaves the stored state as it was.
    if (text_ == nullptr) {
        throw std::logic_error(
            "SnapshotServerContent::Update with displayed devices needs the RemoteText the "
            "content was constructed with");
    }
    Update(std::move(snapshot), std::move(info));
    // After a null argument this is the previous snapshot, and the displayed list is built against
    // it; it is empty only while none has ever arrived.
    if (!snapshot_) return;
    displayed_ = BuildDisplayed(*snapshot_, displayed);
    if (projection_ != nullptr) projection_->Update(*snapshot_, *displayed_);
}

// A sample adds one entry to each of the four lists, empty if there is no reading, so equal
// positions belong to the same sample.
void SnapshotServerContent::AppendHistory(const SystemSnapshot& snapshot) {
    const SystemRecord& s = snapshot.system;
    history_.cpuPercent.push_back(Percent(s.cpuPercent));
    history_.cpuKernelPercent.push_back(Percent(s.cpuKernelPercent));
    std::optional<double> hotspot = UsableNumber(FindThermalHotspot(snapshot));
    if (hotspot && *hotspot <= 0.0) hotspot = 0.0;
    history_.hotspotCelsius.push_back(hotspot);
    std::optional<double> memory;
    const std::optional<double> inUse = UsableCount(s.physicalMemoryInUseBytes);
    const std::optional<double> total = UsableCount(s.physicalMemoryTotalBytes);
    // 12 of 16 GiB gives 75. A total of zero is excluded to avoid the division, and the clamp
    // covers more in use than the total.
    if (inUse && total && *total > 0.0) memory = std::clamp(*inUse / *total * 100.0, 0.0, 100.0);
    history_.memoryPercent.push_back(memory);
    for (auto* list : {&history_.cpuPercent, &history_.cpuKernelPercent, &history_.hotspotCelsius,
                       &history_.memoryPercent}) {
        TrimToNewest(*list, kSampleHistoryLength);
    }
}

DisplayedDevices SnapshotServerContent::BuildDisplayed(
    const SystemSnapshot& snapshot, const std::vector<DeviceSnapshot>& displayed) const {
    DisplayedDevices result;
    SetPowerReading(snapshot, result);
    // An empty list falls back to the snapshot's devices.
    const std::vector<DeviceSnapshot>& source = displayed.empty() ? snapshot.devices : displayed;
    result.devices.reserve(source.size() + 2);
    for (const DeviceSnapshot& device : source) {
        // Left out because one synthetic entry of each kind is added after the loop; if these
        // stayed, ChooseDevices would meet them first and pick them instead.
        if (device.key.kind == DeviceKind::energy || device.key.kind == DeviceKind::thermals) {
            continue;
        }
        result.devices.push_back(DisplayedDevice{MakeContentDevice(device), device});
    }
    result.devices.push_back(MakeSyntheticDevice(DeviceKind::energy, "system.energy", "Energy",
                                                 EnergyDetail(snapshot, result, *text_)));
    DisplayedDevice thermals = MakeSyntheticDevice(DeviceKind::thermals, "system.thermals",
                                                   "Thermals", ThermalsDetail(snapshot, *text_));
    // The hotspot replaces the unsupported mark set for synthetic devices, so thermals carry it as
    // their activity figure; energy keeps its mark.
    thermals.device.activityPercent = FindThermalHotspot(snapshot);
    result.devices.push_back(std::move(thermals));
    return result;
}

// Picks the first device of each kind in kContentKindOrder. Devices disk, cpu, disk give the
// indices 1, 0; the second disk is left out.
SnapshotServerContent::ChosenDevices SnapshotServerContent::ChooseDevices(
    const SystemSnapshot& snapshot) const {
    ChosenDevices chosen;
    const std::size_t size = displayed_ ? displayed_->devices.size() : snapshot.devices.size();
    for (const DeviceKind kind : kContentKindOrder) {
        for (std::size_t i = 0; i < size; ++i) {
            if (SourceDevice(snapshot, i).key.kind == kind) {
                chosen.index[chosen.count++] = i;
                break;
            }
        }
    }
    return chosen;
}

const DeviceSnapshot& SnapshotServerContent::SourceDevice(const SystemSnapshot& snapshot,
                                                          std::size_t index) const {
    return displayed_ ? displayed_->devices[index].device : snapshot.devices[index];
}

ContentPayload SnapshotServerContent::CurrentContent() {
    static const SystemSnapshot kEmptySnapshot{};
    // Before the first sample an empty snapshot stands in, so a viewer can still get the host
    // information.
    const SystemSnapshot& snapshot = snapshot_ ? *snapshot_ : kEmptySnapshot;
    const CpuDetails& cpu = snapshot.system.cpuDetails;

    ContentPayload content;
    content.messageType = MessageType::content;
    content.protocolVersion = 4;
    content.revision = 0;
    content.hostName = info_.hostName;
    content.hardwareModel = info_.hardwareModel;
    content.operatingSystem = info_.operatingSystem;
    content.edition = info_.edition;
    content.appVersion = info_.appVersion;
    content.providerHealth = info_.providerHealth;
    content.logicalProcessorCount = snapshot.system.logicalProcessorCount;
    if (IsUsableStatus(cpu.frequencyDriver.status) && cpu.frequencyDriver.value) {
        content.cpuFrequencyDriver = *cpu.frequencyDriver.value;
    }
    content.cpuBaseFrequencyHz = UsableCount(cpu.baseFrequencyHz);
    const double interval = info_.sampleIntervalSeconds;
    // NaN, infinity, zero and negative intervals go out as 0.
    content.sampleIntervalSeconds = std::isfinite(interval) && interval > 0.0 ? interval : 0.0;

    const ChosenDevices chosen = ChooseDevices(snapshot);
    content.devices.reserve(chosen.count);
    for (std::size_t k = 0; k < chosen.count; ++k) {
        const std::size_t i = chosen.index[k];
        content.devices.push_back(displayed_ ? displayed_->devices[i].entry
                                             : MakeContentDevice(snapshot.devices[i]));
    }
    return content;
}

// Nothing is returned without a projection or snapshot. SendDeviceDetail then erases the viewer's
// selection, so the viewer has to select again.
std::optional<std::vector<DetailRow>> SnapshotServerContent::DetailLayout(
    std::string_view deviceId) {
    if (projection_ == nullptr || !snapshot_) return std::nullopt;
    return projection_->DetailLayout(*snapshot_, deviceId);
}

std::optional<DeviceDetailPayload> SnapshotServerContent::DeviceDetail(std::string_view deviceId,
                                                                       std::uint64_t serial) {
    if (projection_ == nullptr || !snapshot_) return std::nullopt;
    return projection_->DeviceDetail(*snapshot_, deviceId, serial);
}

// Nothing returned here only skips the series message; the selection stays and is tried again at
// the next broadcast.
std::optional<DeviceSeriesPayload> SnapshotServerContent::DeviceSeries(std::string_view deviceId,
                                                                       std::uint64_t serial) {
    if (projection_ == nullptr || !snapshot_) return std::nullopt;
    return projection_->DeviceSeries(*snapshot_, deviceId, serial);
}

}  // namespace kavo::core::remote
