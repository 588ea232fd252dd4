/*
 * Turns one system snapshot into telemetry devices, metric descriptions and readings, all written
 * into maps the caller owns. AddSnapshotSystemTelemetry handles the system-wide record and
 * AddSnapshotDeviceTelemetry the list of devices; both build a short-lived CatalogueWriter that
 * carries the maps, the optional stock and the sampling period. Small tables pair each metric
 * definition with the address of its snapshot figure, and the writer hands every pair to the
 * candidate helpers. CPU and memory appear in both sources under the same device id, so the system
 * pass has to run first: the device pass then merges the properties it finds. Ids of other devices
 * are made distinct against what the device map already holds.
 */
#include "core/telemetry/telemetry_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/model/device_snapshot.h"
#include "core/model/enumeration_words.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/telemetry_node_stock.h"

namespace kavo::core {
namespace {

using G = TelemetryMetricGroup;
using U = TelemetryUnit;
using S = TelemetrySemantics;

// The system record and the CPU and memory rows of kDeviceForms both use these ids, which is what
// makes the two sources meet in one device entry. Changing one in a single place would split the
// device in two.
constexpr std::string_view kPackageId = "cpu:package:0";
constexpr std::string_view kMemoryId = "memory:system";
constexpr std::string_view kBatteryId = "battery:system";
// The frame has no enumerator for devices of no known kind; any number past the table is named
// "other".
constexpr auto kOtherTelemetryDeviceKind = static_cast<TelemetryDeviceKind>(13);

// The fixed part of a metric. The sampling period is missing on purpose, since CatalogueWriter
// adds the same one to each description. Definitions used through AddAs may leave the id or the
// name empty, because AddAs takes both as arguments.
struct CatalogueMetric {
    std::string_view metricId;
    std::string_view displayName;
    TelemetryMetricGroup group;
    TelemetryUnit unit;
    TelemetrySemantics semantics;
    std::string_view scope;
    // False in every row here that is a staticProperty or a policyValue, and true in all the
    // others, counters included.
    bool statistics;
};

// A pointer to the snapshot figure behind one catalogue row, of either value type.
struct Figure {
    // Both constructors are implicit so that a table row can simply say &s.cpuPercent. Overload
    // choice sets the pointer that fits the figure's type and leaves the other null, so a Figure
    // made from a real address has exactly one pointer set.
    Figure(const ObservedValue<double>* value) : asDouble(value) {}
    Figure(const ObservedValue<std::uint64_t>* value) : asUnsigned(value) {}

    const ObservedValue<double>* asDouble = nullptr;
    const ObservedValue<std::uint64_t>* asUnsigned = nullptr;
};

// Holds only an address for the figure, so the snapshot value must stay alive until AddRows has
// returned.
struct Row {
    CatalogueMetric def;
    Figure figure;
};

// The working maps and the period every snapshot-derived metric carries.
class CatalogueWriter {
  public:
    // Keeps references to the maps and must not outlive them. A cadence of zero or less becomes a
    // period of 0; without that test a cadence of -1 would wrap to 18446744073709551615 when cast
    // to unsigned.
    CatalogueWriter(const SystemSnapshot& snapshot, TelemetryDeviceMap& devices,
                    TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                    TelemetryWorkingStock* stock)
        : devices_(devices),
          metrics_(metrics),
          readings_(readings),
          stock_(stock),
          periodNs_(snapshot.cadenceNs > 0 ? static_cast<std::uint64_t>(snapshot.cadenceNs) : 0) {}

    TelemetryDeviceMap& Devices() { return devices_; }

    // Stores a device under its own id and replaces the whole entry if the id is taken. Nothing is
    // merged here, so a caller that wants to keep old properties has to copy them into the new
    // device first, as AddDevice does.
    void PutDevice(HardwareTelemetryDevice device) {
        if (stock_ != nullptr) {
            // The id is read to find the slot before the assignment moves the device's contents,
            // as std::move by itself is only a cast.
            stock_->devices.Slot(devices_, std::string_view(device.id)).first->second =
                std::move(device);
            return;
        }
        const auto held = devices_.find(device.id);
        if (held != devices_.end()) {
            held->second = std::move(device);
        } else {
            // The key is a separate copy because the device, with the id string inside it, is
            // moved from in the same emplace call.
            std::string id = device.id;
            devices_.emplace(std::move(id), std::move(device));
        }
    }

    // For metrics whose id and name are fixed in the definition. Metrics with an id built at run
    // time go through AddAs.
    void Add(std::string_view deviceId, const CatalogueMetric& def, Figure figure) {
        AddAs(deviceId, def.metricId, def.displayName, def, figure);
    }

    // The id and name passed in are the ones used; those inside def are ignored. This lets one
    // definition serve many logical processors or engines.
    void AddAs(std::string_view deviceId, std::string_view metricId, std::string_view displayName,
               const CatalogueMetric& def, Figure figure) {
        const TelemetryMetricDescription description{
            displayName, def.group, def.unit, def.semantics, def.scope, periodNs_, def.statistics};
        // Picks the helper by value type, so unsigned byte counts and frequencies are not forced
        // through double. The other branch dereferences asDouble without a test and relies on a
        // Figure never being built from a null address.
        if (figure.asUnsigned != nullptr) {
            AddUnsignedTelemetryCandidate(metrics_, readings_, deviceId, metricId, description,
                                          *figure.asUnsigned, stock_);
        } else {
            AddTelemetryCandidate(metrics_, readings_, deviceId, metricId, description,
                                  *figure.asDouble, stock_);
        }
    }

    // Rows are added in the order they are listed, all to the same device.
    void AddRows(std::string_view deviceId, std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            Add(deviceId, row.def, row.figure);
        }
    }

  private:
    TelemetryDeviceMap& devices_;
    TelemetryMetricMap& metrics_;
    TelemetryReadingMap& readings_;
    // May be null. PutDevice then works on the device map directly, and the null is passed on to
    // the candidate helpers.
    TelemetryWorkingStock* stock_;
    // Nanoseconds, with 0 standing for a cadence that was not positive.
    std::uint64_t periodNs_;
};

// ---- System record ------------------------------------------------------------------------

void AddProcessorPackage(const SystemRecord& s, CatalogueWriter& out) {
    // The package is skipped only if the processor count is zero, the processor list is empty and
    // the four load and frequency figures are all untouched. Core count, socket count and the
    // descriptive texts do not bring the package into being by themselves.
    const CpuDetails& cpu = s.cpuDetails;
    // Logical processors hang below the package, so it must exist whenever they do.
    if (s.logicalProcessorCount == 0 && s.logicalProcessors.empty() && IsUntouched(s.cpuPercent) &&
        IsUntouched(s.cpuKernelPercent) && IsUntouched(cpu.currentFrequencyHz) &&
        IsUntouched(cpu.baseFrequencyHz)) {
        return;
    }
    HardwareTelemetryDevice device(std::string(kPackageId), TelemetryDeviceKind::cpuPackage, "CPU",
                                   "");
    // A count of zero is left out as a property rather than shown as a machine with no processors.
    if (s.logicalProcessorCount != 0) {
        device.properties["logicalProcessorCount"] = std::to_string(s.logicalProcessorCount);
    }
    SetTelemetryDeviceText(device, "frequencyDriver", cpu.frequencyDriver);
    SetTelemetryDeviceText(device, "frequencyGovernor", cpu.frequencyGovernor);
    SetTelemetryDeviceText(device, "powerPreference", cpu.powerPreference);
    SetTelemetryDeviceText(device, "virtualization", cpu.virtualization);
    SetTelemetryDeviceFlag(device, "virtualMachine", cpu.virtualMachine);
    out.PutDevice(std::move(device));
    // The busy_pct row is offered again by AddCpuDeviceMetrics if the snapshot lists a CPU device,
    // with the same device id and metric id but another source figure.
    out.AddRows(kPackageId,
                {
                    {{"cpu.package.utilization.busy_pct", "Utilization", G::utilization, U::percent,
                      S::gauge, "CPU package", true},
                     &s.cpuPercent},
                    {{"cpu.package.utilization.kernel_pct", "Kernel utilization", G::utilization,
                      U::percent, S::gauge, "CPU package", true},
                     &s.cpuKernelPercent},
                    {{"cpu.package.frequency.average_reported_hz", "Reported clock", G::clocks,
                      U::hertz, S::gauge, "CPU package average reported by the platform", true},
                     &cpu.currentFrequencyHz},
                    {{"cpu.package.frequency.base_hz", "Base clock", G::clocks, U::hertz,
                      S::staticProperty, "CPU package", false},
                     &cpu.baseFrequencyHz},
                    {{"cpu.package.topology.physical_core_count", "Physical cores", G::counters,
                      U::count, S::staticProperty, "CPU package", false},
                     &cpu.physicalCoreCount},
                    {{"cpu.package.topology.socket_count", "Sockets", G::counters, U::count,
                      S::staticProperty, "System", false},
                     &cpu.socketCount},
                });
}

// The default branch also covers class values that have no case of their own, so the property
// always gets a word.
std::string_view ProcessorClassWord(LogicalProcessorClass processorClass) {
    switch (processorClass) {
        case LogicalProcessorClass::performance:
            return "performance";
        case LogicalProcessorClass::efficiency:
            return "efficiency";
        default:
            return "unknown";
    }
}

// Makes one device and two metrics per logical processor. Group 0, number 5 gives the device
// "cpu:logical:0:5", shown as "CPU 0:5", and the metric "cpu.logical.0.5.utilization.busy_pct".
// Having the group in each of them keeps processors apart that carry the same number in different
// groups.
void AddLogicalProcessors(const SystemRecord& s, CatalogueWriter& out) {
    // The metric id is empty because it depends on the processor; the loop builds it and passes it
    // to AddAs.
    constexpr CatalogueMetric kBusy{
        "", "Utilization", G::utilization, U::percent, S::gauge, "Logical processor", true};
    constexpr CatalogueMetric kKernel{
        "", "Kernel utilization", G::utilization, U::percent, S::gauge, "Logical processor", true};
    for (const LogicalProcessorSnapshot& processor : s.logicalProcessors) {
        const std::string group = std::to_string(processor.group);
        const std::string number = std::to_string(processor.number);
        HardwareTelemetryDevice device("cpu:logical:" + group + ":" + number,
                                       TelemetryDeviceKind::cpuLogicalProcessor,
                                       "CPU " + group + ":" + number, "");
        // The parent entry exists by now: AddProcessorPackage runs first and does not skip the
        // package while this list has entries.
        device.parentId = std::string(kPackageId);
        // A missing node leaves the property out, so it can be told apart from node 0.
        if (processor.numaNode.has_value()) {
            device.properties["numaNode"] = std::to_string(*processor.numaNode);
        }
        device.properties["processorClass"] = ProcessorClassWord(processor.processorClass);
        // Copied before the device is moved into the map, since both metrics below still need the
        // id.
        const std::string deviceId = device.id;
        out.PutDevice(std::move(device));
        const std::string prefix = "cpu.logical." + group + "." + number + ".utilization.";
        out.AddAs(deviceId, prefix + "busy_pct", kBusy.displayName, kBusy,
                  &processor.utilizationPercent);
        out.AddAs(deviceId, prefix + "kernel_pct", kKernel.displayName, kKernel,
                  &processor.kernelPercent);
    }
}

void AddMemory(const SystemRecord& s, CatalogueWriter& out) {
    // The test names the same seven figures as the rows below, so a figure added to the table
    // belongs here too. Memory type and form factor alone do not create the device.
    if (IsUntouched(s.physicalMemoryTotalBytes) && IsUntouched(s.physicalMemoryInUseBytes) &&
        IsUntouched(s.physicalMemoryAvailableBytes) && IsUntouched(s.cachedMemoryBytes) &&
        IsUntouched(s.swapUsedBytes) && IsUntouched(s.swapTotalBytes) &&
        IsUntouched(s.memoryPressurePercent)) {
        return;
    }
    HardwareTelemetryDevice device(std::string(kMemoryId), TelemetryDeviceKind::memory, "Memory",
                                   "");
    SetTelemetryDeviceText(device, "type", s.memoryDetails.type);
    SetTelemetryDeviceText(device, "formFactor", s.memoryDetails.formFactor);
    out.PutDevice(std::move(device));
    out.AddRows(kMemoryId, {
                               {{"memory.physical.total_bytes", "Installed memory", G::memory,
                                 U::bytes, S::staticProperty, "System memory", false},
                                &s.physicalMemoryTotalBytes},
                               {{"memory.physical.in_use_bytes", "Memory in use", G::memory,
                                 U::bytes, S::gauge, "System memory", true},
                                &s.physicalMemoryInUseBytes},
                               {{"memory.physical.available_bytes", "Available memory", G::memory,
                                 U::bytes, S::gauge, "System memory", true},
                                &s.physicalMemoryAvailableBytes},
                               {{"memory.cached_bytes", "Cached memory", G::memory, U::bytes,
                                 S::gauge, "System memory", true},
                                &s.cachedMemoryBytes},
                               {{"memory.pressure_pct", "Memory pressure", G::levels, U::percent,
                                 S::gauge, "System memory", true},
                                &s.memoryPressurePercent},
                               {{"memory.swap.used_bytes", "Swap used", G::memory, U::bytes,
                                 S::gauge, "System swap", true},
                                &s.swapUsedBytes},
                               {{"memory.swap.total_bytes", "Swap total", G::memory, U::bytes,
                                 S::staticProperty, "System swap", false},
                                &s.swapTotalBytes},
                           });
}

// Attaches whole-system figures to the root device. Unlike its neighbours it creates no device and
// has no early return, so every figure is handed over whatever its status.
void AddSystemPowerAndNetwork(const SystemRecord& s, CatalogueWriter& out) {
    out.AddRows(
        kTelemetryRootDeviceId,
        {
            {{"system.power.input_w", "System power", G::powers, U::watts, S::gauge, "Whole system",
              true},
             &s.systemPowerWatts},
            {{"system.power.cpu_w", "CPU", G::powers, U::watts, S::gauge, "SoC package", true},
             &s.cpuPowerWatts},
            {{"system.power.gpu_w", "GPU", G::powers, U::watts, S::gauge, "SoC package", true},
             &s.gpuPowerWatts},
            {{"system.power.ane_w", "ANE", G::powers, U::watts, S::gauge, "SoC package", true},
             &s.anePowerWatts},
            {{"system.power.dram_w", "DRAM", G::powers, U::watts, S::gauge, "SoC package", true},
             &s.dramPowerWatts},
            {{"system.power.soc_package_w", "SoC package", G::powers, U::watts, S::gauge,
              "SoC package", true},
             &s.socPowerWatts},
            {{"network.aggregate.rx_bytes_per_second", "Network receive", G::throughput,
              U::bytesPerSecond, S::derivedRate, "All network interfaces", true},
             &s.networkReceiveBytesPerSecond},
            {{"network.aggregate.tx_bytes_per_second", "Network send", G::throughput,
              U::bytesPerSecond, S::derivedRate, "All network interfaces", true},
             &s.networkSendBytesPerSecond},
        });
}

// Counts notApplicable as absent, so a system that reports all its battery figures that way gets
// no battery device. A figure marked unsupported does not count as absent here, unlike in
// MemoryFigureAbsent.
template <typename T>
bool BatteryFigureAbsent(const ObservedValue<T>& value) {
    return IsUntouched(value) || value.status == ObservedValueStatus::notApplicable;
}

// One present figure out of charge, time remaining and cycle count is enough to create the device,
// and then all three rows are added. Condition and charging state only decorate a device that
// exists for another reason.
void AddBattery(const SystemRecord& s, CatalogueWriter& out) {
    if (BatteryFigureAbsent(s.batteryChargePercent) &&
        BatteryFigureAbsent(s.batteryTimeRemainingSeconds) &&
        BatteryFigureAbsent(s.batteryCycleCount)) {
        return;
    }
    HardwareTelemetryDevice device(std::string(kBatteryId), TelemetryDeviceKind::battery, "Battery",
                                   "");
    SetTelemetryDeviceText(device, "condition", s.batteryCondition);
    SetTelemetryDeviceFlag(device, "charging", s.batteryIsCharging);
    out.PutDevice(std::move(device));
    out.AddRows(
        kBatteryId,
        {
            {{"battery.charge_pct", "Charge", G::levels, U::percent, S::gauge, "Battery", true},
             &s.batteryChargePercent},
            {{"battery.time_remaining_s", "Time remaining", G::levels, U::seconds, S::gauge,
              "Battery", true},
             &s.batteryTimeRemainingSeconds},
            {{"battery.cycle_count", "Cycle count", G::counters, U::count, S::monotonicCounter,
              "Battery", true},
             &s.batteryCycleCount},
        });
}

// ---- Snapshot devices ---------------------------------------------------------------------

// Share of the volume in use, with the provenance of whichever figure names its source.
ObservedValue<double> VolumeUsedPercent(const DeviceSnapshot& d) {
    // Both byte figures are dereferenced without a test. The caller must have checked that they
    // hold values and that the capacity is above zero, as AddDiskMetrics does.
    ObservedValue<double> result;
    // Casting to double before dividing keeps the fraction: 750 of 1000 bytes gives 75.0. The cap
    // handles a used figure that runs ahead of the capacity, so 1100 of 1000 comes out as 100.0
    // and not 110.0.
    const double percent = std::min(static_cast<double>(*d.usedBytes.value) /
                                        static_cast<double>(*d.capacityBytes.value) * 100.0,
                                    100.0);
    // Positive infinity has already been capped to 100 by std::min, but NaN passes through it and
    // is caught here. The result then carries an error status and no computed value.
    if (!std::isfinite(percent)) {
        result.status = ObservedValueStatus::transientError;
    } else {
        result.value = percent;
        // Staleness of either input is passed on and goes before the zero test, so an old reading
        // of an empty volume is reported as stale and not as zero.
        if (d.usedBytes.status == ObservedValueStatus::stale ||
            d.capacityBytes.status == ObservedValueStatus::stale) {
            result.status = ObservedValueStatus::stale;
        } else {
            // An exact 0.0 has a status of its own, which sets a measured zero apart from other
            // valid readings.
            result.status = percent == 0.0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
        }
    }
    result.provenance = d.usedBytes.provenance.sourceId.empty() ? d.capacityBytes.provenance
                                                                : d.usedBytes.provenance;
    return result;
}

// Adds the device figures, then the share of space used where it can be computed, then the totals
// and response time from the disk details.
void AddDiskMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    out.AddRows(id, {
                        {{"storage.activity_pct", "Activity", G::utilization, U::percent, S::gauge,
                          "Storage device", true},
                         &d.utilizationPercent},
                        {{"storage.read_bytes_per_second", "Read rate", G::speed, U::bytesPerSecond,
                          S::derivedRate, "Storage device", true},
                         &d.readBytesPerSecond},
                        {{"storage.write_bytes_per_second", "Write rate", G::speed,
                          U::bytesPerSecond, S::derivedRate, "Storage device", true},
                         &d.writeBytesPerSecond},
                        {{"storage.capacity_bytes", "Capacity", G::counters, U::bytes,
                          S::staticProperty, "Storage device", false},
                         &d.capacityBytes},
                    });
    // Guards the dereferences and the division in VolumeUsedPercent. If either figure is unusable
    // or the capacity is zero, the used_pct metric is not offered at all.
    if (HasUsableValue(d.usedBytes) && HasUsableValue(d.capacityBytes) &&
        *d.capacityBytes.value > 0) {
        // This figure is computed and not part of the snapshot, so it lives only inside this
        // block. A Figure keeps just its address, which is why the Add call has to be made here.
        const ObservedValue<double> used = VolumeUsedPercent(d);
        out.Add(id,
                {"volume.used_pct", "Used space", G::utilization, U::percent, S::gauge,
                 "Mounted volume", true},
                &used);
    }
    out.AddRows(id, {
                        {{"storage.read_bytes_total", "Total bytes read", G::counters, U::bytes,
                          S::monotonicCounter, "Storage device", true},
                         &d.diskDetails.totalReadBytes},
                        {{"storage.write_bytes_total", "Total bytes written", G::counters, U::bytes,
                          S::monotonicCounter, "Storage device", true},
                         &d.diskDetails.totalWrittenBytes},
                        {{"storage.average_response_time_ms", "Response time", G::speed,
                          U::milliseconds, S::gauge, "Storage device", true},
                         &d.diskDetails.averageResponseTimeMs},
                    });
}

void AddNetworkMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    // The read and write rates that mean disk traffic for a storage device are taken as receive
    // and send rates here. Rates are in bytes and link speed is in bits, so 125000000 bytes per
    // second fills a link of 1000000000 bits per second.
    const NetworkDetails& n = d.networkDetails;
    out.AddRows(id, {
                        {{"network.utilization_pct", "Utilization", G::utilization, U::percent,
                          S::gauge, "Network interface", true},
                         &d.utilizationPercent},
                        {{"network.rx_bytes_per_second", "Receive rate", G::throughput,
                          U::bytesPerSecond, S::derivedRate, "Network interface", true},
                         &d.readBytesPerSecond},
                        {{"network.tx_bytes_per_second", "Send rate", G::throughput,
                          U::bytesPerSecond, S::derivedRate, "Network interface", true},
                         &d.writeBytesPerSecond},
                        {{"network.rx_bytes_total", "Total bytes received", G::counters, U::bytes,
                          S::monotonicCounter, "Network interface", true},
                         &n.totalReceivedBytes},
                        {{"network.tx_bytes_total", "Total bytes sent", G::counters, U::bytes,
                          S::monotonicCounter, "Network interface", true},
                         &n.totalSentBytes},
                        {{"network.link_bits_per_second", "Link speed", G::speed, U::bitsPerSecond,
                          S::gauge, "Network interface", true},
                         &n.linuxLinkSpeedBitsPerSecond},
                    });
}

// Wider than BatteryFigureAbsent: unsupported counts as absent too. An adapter whose dedicated
// memory figure is unsupported can therefore still be recognised as one that uses shared memory.
template <typename T>
bool MemoryFigureAbsent(const ObservedValue<T>& value) {
    return IsUntouched(value) || value.status == ObservedValueStatus::notApplicable ||
           value.status == ObservedValueStatus::unsupported;
}

// An adapter that reports only shared memory uses system memory; anything else has memory of its
// own.
void AddAcceleratorMemory(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    // The four definitions are named because the branches below pair them with different snapshot
    // figures. The same usedBytes can end up as local or as non-local resident memory.
    constexpr CatalogueMetric kLocalResident{"accelerator.memory.local.resident_bytes",
                                             "Dedicated memory used",
                                             G::memory,
                                             U::bytes,
                                             S::gauge,
                                             "Accelerator local memory resident",
                                             true};
    constexpr CatalogueMetric kLocalCapacity{"accelerator.memory.local.capacity_bytes",
                                             "Dedicated memory capacity",
                                             G::memory,
                                             U::bytes,
                                             S::staticProperty,
                                             "Accelerator local memory capacity",
                                             false};
    constexpr CatalogueMetric kNonlocalResident{"accelerator.memory.nonlocal.resident_bytes",
                                                "Shared memory used",
                                                G::memory,
                                                U::bytes,
                                                S::gauge,
                                                "Accelerator non-local memory resident",
                                                true};
    constexpr CatalogueMetric kNonlocalCapacity{"accelerator.memory.nonlocal.capacity_bytes",
                                                "Shared memory capacity",
                                                G::memory,
                                                U::bytes,
                                                S::staticProperty,
                                                "Accelerator non-local memory capacity",
                                                false};
    // With a shared figure and no dedicated one, usedBytes and capacityBytes are taken to describe
    // shared memory. If both figures are present, or both absent, the device falls through to the
    // local branch.
    if (!MemoryFigureAbsent(d.sharedMemoryBytes) && MemoryFigureAbsent(d.dedicatedMemoryBytes)) {
        out.Add(id, kNonlocalResident, &d.usedBytes);
        // The resident figure is offered whatever its status, but a capacity only once it is
        // usable.
        if (HasUsableValue(d.capacityBytes)) {
            out.Add(id, kNonlocalCapacity, &d.capacityBytes);
        }
        // Without this return the same bytes would be listed a second time as local memory.
        return;
    }
    out.Add(id, kLocalResident, &d.usedBytes);
    if (HasUsableValue(d.capacityBytes)) {
        out.Add(id, kLocalCapacity, &d.capacityBytes);
    }
    // On this path sharedMemoryBytes itself gives the non-local capacity. With 8 GB in
    // capacityBytes and 16 GB in sharedMemoryBytes, local capacity is 8 GB and non-local 16 GB. No
    // non-local resident metric is offered, since usedBytes has been counted as local.
    if (HasUsableValue(d.sharedMemoryBytes)) {
        out.Add(id, kNonlocalCapacity, &d.sharedMemoryBytes);
    }
}

void AddGpuMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    const GpuDetails& g = d.gpuDetails;
    // Current clocks and their maximums are separate metrics: the first are gauges with
    // statistics, the second static properties without. The power limit is marked as a policy
    // value, which sets it apart from the measured board power.
    out.AddRows(
        id,
        {
            {{"gpu.utilization_pct", "GPU utilization", G::utilization, U::percent, S::gauge,
              "GPU adapter", true},
             &d.utilizationPercent},
            {{"gpu.clock.graphics_hz", "Graphics clock", G::clocks, U::hertz, S::gauge,
              "GPU graphics domain", true},
             &g.currentClockHz},
            {{"gpu.clock.graphics_maximum_hz", "Maximum graphics clock", G::clocks, U::hertz,
              S::staticProperty, "GPU graphics domain supported maximum", false},
             &g.maximumClockHz},
            {{"gpu.clock.memory_hz", "Memory clock", G::clocks, U::hertz, S::gauge,
              "GPU memory domain", true},
             &g.currentMemoryClockHz},
            {{"gpu.clock.memory_maximum_hz", "Maximum memory clock", G::clocks, U::hertz,
              S::staticProperty, "GPU memory domain supported maximum", false},
             &g.maximumMemoryClockHz},
            {{"gpu.power.board_w", "Board power", G::powers, U::watts, S::gauge, "GPU board", true},
             &g.powerDrawWatts},
            {{"gpu.power.board_limit_w", "Enforced power limit", G::powers, U::watts,
              S::policyValue, "GPU board enforced power limit", false},
             &g.maximumPowerWatts},
            {{"gpu.temperature.main_c", "GPU temperature", G::temperatures, U::celsius, S::gauge,
              "GPU main sensor", true},
             &g.temperatureCelsius},
            {{"gpu.video_encode.utilization_pct", "Video encode", G::utilization, U::percent,
              S::gauge, "GPU video encode engine", true},
             &g.videoEncodePercent},
            {{"gpu.video_decode.utilization_pct", "Video decode", G::utilization, U::percent,
              S::gauge, "GPU video decode engine", true},
             &g.videoDecodePercent},
        });
    AddAcceleratorMemory(d, id, out);
}

void AddNpuMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    // Utilization and activity come from two different snapshot fields and are kept as two
    // metrics, so neither stands in for the other.
    out.AddRows(
        id, {
                {{"npu.utilization_pct", "NPU utilization", G::utilization, U::percent, S::gauge,
                  "NPU adapter", true},
                 &d.utilizationPercent},
                {{"npu.activity_pct", "NPU activity", G::utilization, U::percent, S::gauge,
                  "NPU adapter", true},
                 &d.activityPercent},
                {{"npu.power_w", "NPU power", G::powers, U::watts, S::gauge, "NPU adapter", true},
                 &d.npuDetails.powerDrawWatts},
                {{"npu.interval_energy_j", "Interval energy", G::powers, U::joules, S::gauge,
                  "NPU adapter", true},
                 &d.npuDetails.intervalEnergyJoules},
            });
    AddAcceleratorMemory(d, id, out);
}

void AddCpuDeviceMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    // Uses the same metric id as the package row in AddProcessorPackage. If both passes run, the
    // candidate helper receives two figures for this one metric.
    out.Add(id,
            {"cpu.package.utilization.busy_pct", "Utilization", G::utilization, U::percent,
             S::gauge, "CPU package", true},
            &d.utilizationPercent);
}

void AddMemoryDeviceMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    // These ids differ from those in AddMemory: capacity_bytes beside total_bytes, used_bytes
    // beside in_use_bytes. Both sets can therefore stand on the one memory device.
    out.AddRows(id, {
                        {{"memory.utilization.used_pct", "Utilization", G::utilization, U::percent,
                          S::gauge, "System memory", true},
                         &d.utilizationPercent},
                        {{"memory.physical.capacity_bytes", "Capacity", G::memory, U::bytes,
                          S::staticProperty, "System memory", false},
                         &d.capacityBytes},
                        {{"memory.physical.used_bytes", "Used", G::memory, U::bytes, S::gauge,
                          "System memory", true},
                         &d.usedBytes},
                    });
}

// Used for kinds that have no row in kDeviceForms. Utilization is the only figure taken from them,
// apart from any engines.
void AddOtherDeviceMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    out.Add(id,
            {"device.utilization_pct", "Utilization", G::utilization, U::percent, S::gauge,
             "Device", true},
            &d.utilizationPercent);
}

// How the devices of one kind stand in the frame: one id that all of them share (the package,
// the system memory, the root for energy and thermals) or an id per device under a prefix, and
// the metrics of their kind.
struct TelemetryDeviceForm {
    DeviceKind kind;
    TelemetryDeviceKind telemetryKind;
    // If this is set, TelemetryDeviceIdFor returns it as it is and AddDevice skips the check for
    // duplicate ids, as sharing is intended.
    std::string_view sharedId;
    // Only read when sharedId is empty. Each row fills one of the two.
    std::string_view idPrefix;
    // None for energy and thermals: their figures belong to the root device.
    void (*addMetrics)(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out);
};

// The size must match the number of rows. Too many rows do not compile, but too few leave zeroed
// entries at the end, with no id, no prefix and a null addMetrics. Row order is free as long as
// each kind appears once.
constexpr std::array<TelemetryDeviceForm, 8> kDeviceForms = {{
    {DeviceKind::cpu, TelemetryDeviceKind::cpuPackage, kPackageId, {}, AddCpuDeviceMetrics},
    {DeviceKind::memory, TelemetryDeviceKind::memory, kMemoryId, {}, AddMemoryDeviceMetrics},
    {DeviceKind::energy, kOtherTelemetryDeviceKind, kTelemetryRootDeviceId, {}, nullptr},
    {DeviceKind::thermals, kOtherTelemetryDeviceKind, kTelemetryRootDeviceId, {}, nullptr},
    {DeviceKind::disk, TelemetryDeviceKind::storageDevice, {}, "storage", AddDiskMetrics},
    {DeviceKind::network, TelemetryDeviceKind::networkInterface, {}, "network", AddNetworkMetrics},
    {DeviceKind::gpu, TelemetryDeviceKind::gpu, {}, "gpu", AddGpuMetrics},
    {DeviceKind::npu, TelemetryDeviceKind::npu, {}, "npu", AddNpuMetrics},
}};

TelemetryDeviceForm DeviceFormFor(DeviceKind kind) {
    for (const TelemetryDeviceForm& form : kDeviceForms) {
        if (form.kind == kind) return form;
    }
    // The fallback always has a metrics function and the prefix "device", so a kind added to the
    // enumeration still gets an entry before it has a row in the table.
    return {kind, kOtherTelemetryDeviceKind, {}, "device", AddOtherDeviceMetrics};
}

// Adds one utilization metric per engine to the device it belongs to. The metric id holds both the
// encoded engine id and the index, so engines that share an id but differ in index do not collide.
void AddEngineMetrics(const DeviceSnapshot& d, std::string_view id, CatalogueWriter& out) {
    constexpr CatalogueMetric kEngine{
        "", "", G::utilization, U::percent, S::gauge, "Accelerator engine", true};
    for (const DeviceEngineRecord& engine : d.engines) {
        const std::string metricId = "accelerator.engine." +
                                     PercentEncodeTelemetryId(engine.engineId) + "." +
                                     std::to_string(engine.engineIndex) + ".utilization_pct";
        // Falls back to the engine id when there is no display name. The view points into the
        // engine record, which stays alive throughout the AddAs call.
        const std::string_view displayName =
            engine.displayName.empty() ? engine.engineId : engine.displayName;
        out.AddAs(id, metricId, displayName, kEngine, &engine.utilizationPercent);
    }
}

void AddDevice(const DeviceSnapshot& d, CatalogueWriter& out) {
    const DeviceKind kind = d.key.kind;
    // This may get a suffix below, so everything after that point uses this string and does not
    // ask TelemetryDeviceIdFor again.
    std::string id = TelemetryDeviceIdFor(d);
    const TelemetryDeviceForm form = DeviceFormFor(kind);
    // The first device with an id keeps the plain form and a later one gets its discriminator
    // added: a second "storage:sda" with discriminator 2 becomes "storage:sda:appearance:2".
    // Shared ids are exempt, because CPU and memory are expected to find their entry already
    // there.
    if (form.sharedId.empty() && out.Devices().contains(id)) {
        id += ":appearance:" + std::to_string(d.key.discriminator);
    }
    // These two kinds are the table rows with a null addMetrics, so this test also protects the
    // call below. A new row without a metrics function would have to be excluded here as well.
    if (kind != DeviceKind::energy && kind != DeviceKind::thermals) {
        // A device without a name is shown under the name of its kind.
        HardwareTelemetryDevice device(id, form.telemetryKind,
                                       d.name.empty() ? DeviceKindName(kind) : d.name, d.detail);
        device.properties["legacyPersistentId"] = d.key.id;
        device.properties["appearanceGeneration"] = std::to_string(d.key.discriminator);
        // PutDevice replaces the whole entry, so properties such as logicalProcessorCount would be
        // lost unless they were carried over first.
        if (kind == DeviceKind::cpu || kind == DeviceKind::memory) {
            // The figures of the system record described this device first; keep what they said.
            const auto held = out.Devices().find(id);
            if (held != out.Devices().end()) {
                for (const auto& [name, value] : held->second.properties) {
                    // try_emplace does nothing if the name is already there, so the two properties
                    // set above win over older ones and only missing names are filled in.
                    device.properties.try_emplace(name, value);
                }
            }
        }
        out.PutDevice(std::move(device));
        // Gets the final id, suffix included, so that the metrics land on the entry just stored.
        form.addMetrics(d, id, out);
    }
    // Runs for energy and thermals too; their engines, if there are any, are attached to the root
    // device.
    AddEngineMetrics(d, id, out);
}

}  // namespace

// Returns the id before any duplicate handling. For a device that AddDevice had to rename, this
// gives the plain id, which belongs to the first device that claimed it.
std::string TelemetryDeviceIdFor(const DeviceSnapshot& device) {
    const TelemetryDeviceForm form = DeviceFormFor(device.key.kind);
    if (!form.sharedId.empty()) return std::string(form.sharedId);
    std::string id(form.idPrefix);
    id.push_back(':');
    // A device with an empty key id still gets an entry, for example "gpu:unknown". If several
    // devices end up with that id, AddDevice tells the later ones apart by discriminator.
    id += device.key.id.empty() ? std::string("unknown") : PercentEncodeTelemetryId(device.key.id);
    return id;
}

// Has to run before AddSnapshotDeviceTelemetry on the same maps. In the reverse order PutDevice
// would replace the CPU and memory entries of the device pass and drop properties such as
// legacyPersistentId.
void AddSnapshotSystemTelemetry(const SystemSnapshot& snapshot, TelemetryDeviceMap& devices,
                                TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                                TelemetryWorkingStock* stock) {
    CatalogueWriter out(snapshot, devices, metrics, readings, stock);
    const SystemRecord& s = snapshot.system;
    // The package goes in ahead of the logical processors that name it as their parent.
    AddProcessorPackage(s, out);
    AddLogicalProcessors(s, out);
    AddMemory(s, out);
    AddSystemPowerAndNetwork(s, out);
    AddBattery(s, out);
}

void AddSnapshotDeviceTelemetry(const SystemSnapshot& snapshot, TelemetryDeviceMap& devices,
                                TelemetryMetricMap& metrics, TelemetryReadingMap& readings,
                                TelemetryWorkingStock* stock) {
    // The device map must not still hold devices from an earlier run. They would count as taken
    // ids, and each disk, network, GPU or NPU entry found again would get an appearance suffix.
    CatalogueWriter out(snapshot, devices, metrics, readings, stock);
    // Snapshot order matters where ids repeat, as the first device in the list keeps the plain id.
    for (const DeviceSnapshot& device : snapshot.devices) {
        AddDevice(device, out);
    }
}

}  // namespace kavo::core
