/*
 * Lays hardware telemetry readings over the figures of a snapshot, returning changed copies of a
 * device or system record and leaving the snapshot alone. Constant tables pair a place in the
 * record with the telemetry keys that may fill it; the overlay functions walk them, and each
 * lookup goes through FindUsableTelemetryValue. A figure without a usable reading keeps what the
 * snapshot had. Telemetry values are doubles, so byte totals, clocks and other whole-number
 * figures pass an extra range check. The memory percentage is worked out after the rows are
 * applied, because it depends on the overlaid used and capacity figures.
 */
#include "host/linux_client/readings/telemetry_overlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <type_traits>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::host::linux_client {

using core::DeviceSnapshot;
using core::ObservedValue;
using core::ObservedValueStatus;
using core::SystemRecord;
using core::SystemSnapshot;

namespace {

// A count must be a whole number that fits 64 unsigned bits; 2^64 itself does not.
constexpr double kOverlayCountLimit = 18446744073709551616.0;

// A plain function pointer rather than a pointer to member, because some figures sit inside a
// nested details struct that a single member pointer cannot reach. It returns a mutable reference,
// so the overlay writes straight into the record it is given.
template <typename Record, typename T>
using OverlayFigure = ObservedValue<T>& (*)(Record&);

// The member is a template argument, so each instantiation is an ordinary function whose address
// can be stored in a constexpr table.
template <auto Member, typename Record>
auto& OverlayField(Record& record) {
    return record.*Member;
}

// Reaches a member of a member in two steps, for figures held in the per-kind details structs.
template <auto Outer, auto Inner, typename Record>
auto& OverlayNested(Record& record) {
    return (record.*Outer).*Inner;
}

// One figure of a device and the keys that may fill it, best first; an empty key ends the
// list.
template <typename T>
struct DeviceOverlayRow {
    // Called with the copy being filled, never with the snapshot's own device.
    OverlayFigure<DeviceSnapshot, T> figure;
    // A row that lists one key leaves the second as a default string_view, which is the empty key
    // that stops the search.
    std::string_view keys[2];
};

// A system row names its telemetry device itself, since a system record has no device key to
// derive an id from. It has a single key, so there is no second choice.
template <typename T>
struct SystemOverlayRow {
    std::string_view deviceId;
    std::string_view key;
    OverlayFigure<SystemRecord, T> figure;
};

// Reals and counts are kept apart because their figures have different types and take different
// conversions. The spans only refer to the arrays, which must therefore have static storage; an
// empty span means the kind has no figures of that sort.
struct DeviceOverlayTable {
    std::span<const DeviceOverlayRow<double>> reals;
    std::span<const DeviceOverlayRow<std::uint64_t>> counts;
};

using D = DeviceSnapshot;
using S = SystemRecord;

constexpr DeviceOverlayRow<double> kOverlayCpuReals[] = {
    {&OverlayField<&D::utilizationPercent, D>, {"cpu.package.utilization.busy_pct"}},
};

// These two figures also feed the utilization percentage that OverlayDeviceTelemetry works out for
// memory devices. The first key is preferred: the total_bytes reading is consulted only when
// capacity_bytes has no usable count.
constexpr DeviceOverlayRow<std::uint64_t> kOverlayMemoryCounts[] = {
    {&OverlayField<&D::capacityBytes, D>,
     {"memory.physical.capacity_bytes", "memory.physical.total_bytes"}},
    {&OverlayField<&D::usedBytes, D>,
     {"memory.physical.used_bytes", "memory.physical.in_use_bytes"}},
};

// The disk's activityPercent stays the snapshot's own.
constexpr DeviceOverlayRow<double> kOverlayDiskReals[] = {
    {&OverlayField<&D::utilizationPercent, D>, {"storage.activity_pct"}},
    {&OverlayField<&D::readBytesPerSecond, D>, {"storage.read_bytes_per_second"}},
    {&OverlayField<&D::writeBytesPerSecond, D>, {"storage.write_bytes_per_second"}},
    {&OverlayNested<&D::diskDetails, &core::DiskDetails::averageResponseTimeMs, D>,
     {"storage.average_response_time_ms"}},
};
constexpr DeviceOverlayRow<std::uint64_t> kOverlayDiskCounts[] = {
    {&OverlayField<&D::capacityBytes, D>, {"storage.capacity_bytes"}},
    {&OverlayNested<&D::diskDetails, &core::DiskDetails::totalReadBytes, D>,
     {"storage.read_bytes_total"}},
    {&OverlayNested<&D::diskDetails, &core::DiskDetails::totalWrittenBytes, D>,
     {"storage.write_bytes_total"}},
};

// For a network device the read figure carries received bytes and the write figure carries sent
// bytes.
constexpr DeviceOverlayRow<double> kOverlayNetworkReals[] = {
    {&OverlayField<&D::utilizationPercent, D>, {"network.utilization_pct"}},
    {&OverlayField<&D::readBytesPerSecond, D>, {"network.rx_bytes_per_second"}},
    {&OverlayField<&D::writeBytesPerSecond, D>, {"network.tx_bytes_per_second"}},
};
// One link-speed reading fills both link-speed figures.
constexpr DeviceOverlayRow<std::uint64_t> kOverlayNetworkCounts[] = {
    {&OverlayNested<&D::networkDetails, &core::NetworkDetails::totalReceivedBytes, D>,
     {"network.rx_bytes_total"}},
    {&OverlayNested<&D::networkDetails, &core::NetworkDetails::totalSentBytes, D>,
     {"network.tx_bytes_total"}},
    {&OverlayNested<&D::networkDetails, &core::NetworkDetails::linuxLinkSpeedBitsPerSecond, D>,
     {"network.link_bits_per_second"}},
    {&OverlayNested<&D::networkDetails, &core::NetworkDetails::linkSpeedBitsPerSecond, D>,
     {"network.link_bits_per_second"}},
};

constexpr DeviceOverlayRow<double> kOverlayGpuReals[] = {
    {&OverlayField<&D::utilizationPercent, D>, {"gpu.utilization_pct"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::powerDrawWatts, D>, {"gpu.power.board_w"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::maximumPowerWatts, D>,
     {"gpu.power.board_limit_w"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::temperatureCelsius, D>,
     {"gpu.temperature.main_c"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::videoEncodePercent, D>,
     {"gpu.video_encode.utilization_pct"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::videoDecodePercent, D>,
     {"gpu.video_decode.utilization_pct"}},
};
// Clocks only; a GPU's memory amounts come from kOverlayAcceleratorCounts, which NPUs share.
constexpr DeviceOverlayRow<std::uint64_t> kOverlayGpuCounts[] = {
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::currentClockHz, D>,
     {"gpu.clock.graphics_hz"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::maximumClockHz, D>,
     {"gpu.clock.graphics_maximum_hz"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::currentMemoryClockHz, D>,
     {"gpu.clock.memory_hz"}},
    {&OverlayNested<&D::gpuDetails, &core::GpuDetails::maximumMemoryClockHz, D>,
     {"gpu.clock.memory_maximum_hz"}},
};

constexpr DeviceOverlayRow<double> kOverlayNpuReals[] = {
    {&OverlayField<&D::utilizationPercent, D>, {"npu.utilization_pct"}},
    {&OverlayField<&D::activityPercent, D>, {"npu.activity_pct"}},
    {&OverlayNested<&D::npuDetails, &core::NpuDetails::powerDrawWatts, D>, {"npu.power_w"}},
    {&OverlayNested<&D::npuDetails, &core::NpuDetails::intervalEnergyJoules, D>,
     {"npu.interval_energy_j"}},
};

// An energy device's primary figure holds the machine's power draw in watts.
constexpr DeviceOverlayRow<double> kOverlayEnergyReals[] = {
    {&OverlayField<&D::utilizationPercent, D>, {"system.power.input_w"}},
};

// Applied to GPUs and NPUs on top of their own tables. The used and capacity figures prefer local
// memory and fall back to nonlocal, while the dedicated and shared figures each accept one kind
// only. A device reporting just 512 nonlocal resident bytes thus gets 512 as used and shared, and
// its dedicated figure stays as the snapshot had it.
constexpr DeviceOverlayRow<std::uint64_t> kOverlayAcceleratorCounts[] = {
    {&OverlayField<&D::usedBytes, D>,
     {"accelerator.memory.local.resident_bytes", "accelerator.memory.nonlocal.resident_bytes"}},
    {&OverlayField<&D::capacityBytes, D>,
     {"accelerator.memory.local.capacity_bytes", "accelerator.memory.nonlocal.capacity_bytes"}},
    {&OverlayField<&D::dedicatedMemoryBytes, D>, {"accelerator.memory.local.resident_bytes"}},
    {&OverlayField<&D::sharedMemoryBytes, D>, {"accelerator.memory.nonlocal.resident_bytes"}},
};

// The device id differs by row: processor and memory figures are looked up under their own
// devices, machine-wide power and network totals under "system". A key placed with the wrong id
// would simply find nothing, and the snapshot's figure would stay.
constexpr SystemOverlayRow<double> kOverlaySystemReals[] = {
    {"cpu:package:0", "cpu.package.utilization.busy_pct", &OverlayField<&S::cpuPercent, S>},
    {"cpu:package:0", "cpu.package.utilization.kernel_pct", &OverlayField<&S::cpuKernelPercent, S>},
    {"memory:system", "memory.pressure_pct", &OverlayField<&S::memoryPressurePercent, S>},
    {"system", "system.power.input_w", &OverlayField<&S::systemPowerWatts, S>},
    {"system", "network.aggregate.rx_bytes_per_second",
     &OverlayField<&S::networkReceiveBytesPerSecond, S>},
    {"system", "network.aggregate.tx_bytes_per_second",
     &OverlayField<&S::networkSendBytesPerSecond, S>},
};

constexpr SystemOverlayRow<std::uint64_t> kOverlaySystemCounts[] = {
    {"cpu:package:0", "cpu.package.frequency.average_reported_hz",
     &OverlayNested<&S::cpuDetails, &core::CpuDetails::currentFrequencyHz, S>},
    {"cpu:package:0", "cpu.package.frequency.base_hz",
     &OverlayNested<&S::cpuDetails, &core::CpuDetails::baseFrequencyHz, S>},
    {"cpu:package:0", "cpu.package.topology.physical_core_count",
     &OverlayNested<&S::cpuDetails, &core::CpuDetails::physicalCoreCount, S>},
    {"cpu:package:0", "cpu.package.topology.socket_count",
     &OverlayNested<&S::cpuDetails, &core::CpuDetails::socketCount, S>},
    {"memory:system", "memory.physical.total_bytes",
     &OverlayField<&S::physicalMemoryTotalBytes, S>},
    {"memory:system", "memory.physical.in_use_bytes",
     &OverlayField<&S::physicalMemoryInUseBytes, S>},
    {"memory:system", "memory.physical.available_bytes",
     &OverlayField<&S::physicalMemoryAvailableBytes, S>},
    {"memory:system", "memory.cached_bytes", &OverlayField<&S::cachedMemoryBytes, S>},
    {"memory:system", "memory.swap.used_bytes", &OverlayField<&S::swapUsedBytes, S>},
    {"memory:system", "memory.swap.total_bytes", &OverlayField<&S::swapTotalBytes, S>},
};

// The tables are static, so the returned pointer stays valid after the call. Null means the kind
// has no table, and the caller then returns the device unchanged.
const DeviceOverlayTable* OverlayTableFor(core::DeviceKind kind) {
    static constexpr DeviceOverlayTable kCpu{kOverlayCpuReals, {}};
    static constexpr DeviceOverlayTable kMemory{{}, kOverlayMemoryCounts};
    static constexpr DeviceOverlayTable kDisk{kOverlayDiskReals, kOverlayDiskCounts};
    static constexpr DeviceOverlayTable kNetwork{kOverlayNetworkReals, kOverlayNetworkCounts};
    static constexpr DeviceOverlayTable kGpu{kOverlayGpuReals, kOverlayGpuCounts};
    static constexpr DeviceOverlayTable kNpu{kOverlayNpuReals, {}};
    static constexpr DeviceOverlayTable kEnergy{kOverlayEnergyReals, {}};
    switch (kind) {
        case core::DeviceKind::cpu:
            return &kCpu;
        case core::DeviceKind::memory:
            return &kMemory;
        case core::DeviceKind::disk:
            return &kDisk;
        case core::DeviceKind::network:
            return &kNetwork;
        case core::DeviceKind::gpu:
            return &kGpu;
        case core::DeviceKind::npu:
            return &kNpu;
        case core::DeviceKind::energy:
            return &kEnergy;
        default:
            return nullptr;
    }
}

// Replaces the whole figure, status and provenance included, so a telemetry value is never shown
// with the snapshot's status. On false the figure is untouched, which is what lets callers try
// another key or keep a fallback.
bool OverlayTakeValue(const SystemSnapshot& snapshot, std::string_view deviceId,
                      std::string_view key, ObservedValue<double>& figure) {
    const ObservedValue<double>* reading = FindUsableTelemetryValue(snapshot, deviceId, key);
    if (!reading) return false;
    figure = *reading;
    return true;
}

// Takes a reading as a whole number, or returns false and leaves the figure as it was.
bool OverlayTakeCount(const SystemSnapshot& snapshot, std::string_view deviceId,
                      std::string_view key, ObservedValue<std::uint64_t>& figure) {
    const ObservedValue<double>* reading = FindUsableTelemetryValue(snapshot, deviceId, key);
    if (!reading) return false;
    const double value = *reading->value;
    // The test is written as a negated conjunction so that NaN, which fails every comparison, is
    // refused as well. It must come before the cast, because converting a negative or too large
    // double to an unsigned integer is undefined. For example, 4096.0 passes and becomes 4096,
    // while 3.5 and -1.0 are refused.
    if (!(value >= 0.0 && value < kOverlayCountLimit && value == std::trunc(value))) return false;
    // The figures have different value types, so the parts are carried over one by one instead of
    // by assignment.
    figure.status = reading->status;
    figure.value = static_cast<std::uint64_t>(value);
    figure.provenance = reading->provenance;
    return true;
}

// Fills each row's figure from the first of its keys that gives an acceptable reading. When none
// does, the device keeps the figure it came with.
template <typename T>
void OverlayApplyRows(const SystemSnapshot& snapshot, std::string_view deviceId,
                      std::span<const DeviceOverlayRow<T>> rows, DeviceSnapshot& device) {
    for (const DeviceOverlayRow<T>& row : rows) {
        ObservedValue<T>& figure = row.figure(device);
        for (const std::string_view key : row.keys) {
            if (key.empty()) break;
            bool taken = false;
            // The choice has to be made at compile time: in each instantiation the other call
            // would not compile, as the figure's type would not match its parameter.
            if constexpr (std::is_same_v<T, double>)
                taken = OverlayTakeValue(snapshot, deviceId, key, figure);
            else
                taken = OverlayTakeCount(snapshot, deviceId, key, figure);
            // A key whose reading was refused, such as a fractional count, does not end the
            // search; the next key still gets its turn.
            if (taken) break;
        }
    }
}

// Per-processor ids and keys are built into a stack buffer: group and number are 16-bit, so
// the longest key is well under its size.
class OverlayKeyText {
  public:
    // Copies no more than the space left, so text that is too long is cut off instead of running
    // past the buffer. Returning the object lets calls be chained.
    OverlayKeyText& Add(std::string_view text) {
        const std::size_t count = std::min(text.size(), sizeof buffer_ - length_);
        std::copy_n(text.data(), count, buffer_ + length_);
        length_ += count;
        return *this;
    }
    // Writes decimal digits without a terminator and regardless of locale. If they do not fit, the
    // length stays put and the number is left out.
    OverlayKeyText& Add(unsigned number) {
        const auto result = std::to_chars(buffer_ + length_, buffer_ + sizeof buffer_, number);
        if (result.ec == std::errc()) length_ = std::size_t(result.ptr - buffer_);
        return *this;
    }
    // The view points into this object's buffer, so it must not outlive the object. It is not
    // null-terminated.
    std::string_view View() const { return {buffer_, length_}; }

  private:
    // The longest key, "cpu.logical.65535.65535.utilization.kernel_pct", takes 46 characters.
    char buffer_[96] = {};
    std::size_t length_ = 0;
};

}  // namespace

// The gate for all telemetry used here: null when the snapshot has no telemetry, the device and
// key have no reading, or the reading has no value to show. The result points at the reading
// itself, not at a copy.
const ObservedValue<double>* FindUsableTelemetryValue(const SystemSnapshot& snapshot,
                                                      std::string_view deviceId,
                                                      std::string_view metricKey) {
    if (!snapshot.hardwareTelemetry) return nullptr;
    const core::HardwareTelemetryReading* reading =
        snapshot.hardwareTelemetry->FindReading(deviceId, metricKey);
    if (!reading) return nullptr;
    const ObservedValue<double>& current = reading->current;
    const double* value = core::ShownValue(current);
    if (!value) return nullptr;
    // A reading marked zero that carries another number contradicts itself, so it counts as no
    // reading.
    if (current.status == ObservedValueStatus::zero && *value != 0.0) return nullptr;
    return &current;
}

// Starts from a copy of the fallback and lets a usable reading overwrite it, so the caller always
// gets a complete figure.
ObservedValue<double> FindTelemetryValue(const SystemSnapshot& snapshot, std::string_view deviceId,
                                         std::string_view metricKey,
                                         const ObservedValue<double>& fallback) {
    ObservedValue<double> figure = fallback;
    OverlayTakeValue(snapshot, deviceId, metricKey, figure);
    return figure;
}

// Here the fallback also stands when a reading exists but is negative, fractional or too large for
// a count.
ObservedValue<std::uint64_t> FindTelemetryCount(const SystemSnapshot& snapshot,
                                                std::string_view deviceId,
                                                std::string_view metricKey,
                                                const ObservedValue<std::uint64_t>& fallback) {
    ObservedValue<std::uint64_t> figure = fallback;
    OverlayTakeCount(snapshot, deviceId, metricKey, figure);
    return figure;
}

// Prefers a percentage reported by telemetry, then one computed from the used and capacity
// figures, and last the fallback. The caller passes figures that are already overlaid.
ObservedValue<double> OverlayMemoryUtilization(const SystemSnapshot& snapshot,
                                               std::string_view deviceId,
                                               const ObservedValue<double>& fallback,
                                               const ObservedValue<std::uint64_t>& used,
                                               const ObservedValue<std::uint64_t>& capacity) {
    if (const ObservedValue<double>* reading =
            FindUsableTelemetryValue(snapshot, deviceId, "memory.utilization.used_pct"))
        return *reading;
    const std::uint64_t* usedBytes = core::UsableValue(used);
    const std::uint64_t* capacityBytes = core::UsableValue(capacity);
    // A capacity of zero would mean dividing by zero, so it is handled like a missing figure.
    if (!usedBytes || !capacityBytes || *capacityBytes == 0) return fallback;

    ObservedValue<double> figure;
    // Both operands become doubles first, since integer division would drop the fraction. 8 of 16
    // gives 50; 17 of 16 would give 106.25 and is capped at 100.
    const double percent = std::min(double(*usedBytes) / double(*capacityBytes) * 100.0, 100.0);
    figure.value = percent;
    // Staleness outranks the value: a result of 0 percent is marked stale, not zero, when either
    // input is stale.
    if (used.status == ObservedValueStatus::stale || capacity.status == ObservedValueStatus::stale)
        figure.status = ObservedValueStatus::stale;
    else
        figure.status = percent == 0.0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    // The newer of the two figures vouches for the percentage; a tie keeps the used figure's.
    figure.provenance = capacity.provenance.sampledAtNs > used.provenance.sampledAtNs
                            ? capacity.provenance
                            : used.provenance;
    return figure;
}

// Builds the overlaid copy in a fixed order: the kind's own rows, then the memory percentage or
// the accelerator figures.
DeviceSnapshot OverlayDeviceTelemetry(const SystemSnapshot& snapshot,
                                      const DeviceSnapshot& device) {
    DeviceSnapshot copy = device;
    const DeviceOverlayTable* table = OverlayTableFor(device.key.kind);
    if (!table) return copy;
    const std::string deviceId = core::TelemetryDeviceIdFor(copy);
    OverlayApplyRows(snapshot, deviceId, table->reals, copy);
    OverlayApplyRows(snapshot, deviceId, table->counts, copy);

    const core::DeviceKind kind = device.key.kind;
    if (kind == core::DeviceKind::memory) {
        // Must follow the rows above, which may just have replaced the used and capacity figures
        // read here. The old percentage goes in as the fallback.
        copy.utilizationPercent = OverlayMemoryUtilization(
            snapshot, deviceId, copy.utilizationPercent, copy.usedBytes, copy.capacityBytes);
    }
    if (kind == core::DeviceKind::gpu || kind == core::DeviceKind::npu) {
        // The type is spelled out because it cannot be deduced from an array passed where a span
        // is expected.
        OverlayApplyRows<std::uint64_t>(snapshot, deviceId, kOverlayAcceleratorCounts, copy);
        std::string key;
        for (core::DeviceEngineRecord& engine : copy.engines) {
            // The string is reused, and assign clears the previous engine's key. An engine with id
            // "enc" and index 2 is looked up as "accelerator.engine.enc.2.utilization_pct".
            key.assign("accelerator.engine.");
            key += core::PercentEncodeTelemetryId(engine.engineId);
            key += '.';
            key += std::to_string(engine.engineIndex);
            key += ".utilization_pct";
            OverlayTakeValue(snapshot, deviceId, key, engine.utilizationPercent);
        }
    }
    return copy;
}

// Fills the fixed rows first, then two figures for each logical processor, whose ids and keys
// depend on its group and number and so cannot be listed in a table.
SystemRecord OverlaySystemTelemetry(const SystemSnapshot& snapshot) {
    SystemRecord copy = snapshot.system;
    for (const SystemOverlayRow<double>& row : kOverlaySystemReals)
        OverlayTakeValue(snapshot, row.deviceId, row.key, row.figure(copy));
    for (const SystemOverlayRow<std::uint64_t>& row : kOverlaySystemCounts)
        OverlayTakeCount(snapshot, row.deviceId, row.key, row.figure(copy));

    for (core::LogicalProcessorSnapshot& processor : copy.logicalProcessors) {
        OverlayKeyText deviceId;
        // The id is joined with colons and the key with dots. Processor 5 of group 0 has the id
        // "cpu:logical:0:5" and the busy key "cpu.logical.0.5.utilization.busy_pct".
        deviceId.Add("cpu:logical:").Add(processor.group).Add(":").Add(processor.number);
        OverlayKeyText stem;
        stem.Add("cpu.logical.").Add(processor.group).Add(".").Add(processor.number);
        // Copying the stem is enough to branch off a key, because the object keeps a length rather
        // than a pointer into its buffer.
        OverlayKeyText busy = stem;
        busy.Add(".utilization.busy_pct");
        OverlayKeyText kernel = stem;
        kernel.Add(".utilization.kernel_pct");
        OverlayTakeValue(snapshot, deviceId.View(), busy.View(), processor.utilizationPercent);
        OverlayTakeValue(snapshot, deviceId.View(), kernel.View(), processor.kernelPercent);
    }
    return copy;
}

}  // namespace kavo::host::linux_client
