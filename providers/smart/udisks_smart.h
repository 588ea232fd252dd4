#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "providers/dbus/sd_bus_types.h"
#include "providers/sensors/telemetry_inventory.h"
#include "providers/smart/smart_routes.h"

// SMART health of the disks the direct readers could not open, asked of the UDisks2 service,
// which polls the drives itself.
namespace kavo::providers {

enum class UdisksErrorClass : std::int32_t {
    serviceUnavailable = 0,
    noSuchInterface = 1,
    udisksFailed = 2,
    accessDenied = 3,
    notSupported = 4,
    other = 5,
};

struct UdisksAtaAttribute {
    std::uint8_t id = 0;
    std::int32_t value = 0;
    std::int32_t worst = 0;
    std::int32_t threshold = 0;
    std::int64_t pretty = 0;
    std::int32_t prettyUnit = 0;  // 1 none, 2 ms, 3 sectors, 4 mK
};

struct UdisksAtaSmart {
    std::vector<UdisksAtaAttribute> attributes;
    bool failing = false;
    std::optional<double> temperature;  // kelvin
    std::optional<std::uint64_t> powerOnSeconds;
};

struct UdisksNvmeSmart {
    std::optional<std::uint8_t> availableSpare;
    std::optional<std::uint8_t> spareThreshold;
    std::optional<std::uint8_t> percentUsed;
    std::optional<std::uint64_t> totalDataRead;
    std::optional<std::uint64_t> totalDataWritten;
    std::optional<std::uint64_t> controllerBusyMinutes;
    std::optional<std::uint64_t> powerCycles;
    std::optional<std::uint64_t> unsafeShutdowns;
    std::optional<std::uint64_t> mediaErrors;
    std::optional<std::uint64_t> errorLogEntries;
    std::optional<std::uint32_t> warningTempMinutes;
    std::optional<std::uint32_t> criticalTempMinutes;
    std::array<std::uint16_t, 8> tempSensors{};  // kelvin, 0 when not received
    std::optional<std::uint64_t> powerOnHours;
    std::optional<std::uint16_t> temperature;  // kelvin
    std::optional<std::uint8_t> criticalWarning;
};

struct UdisksDriveSmart {
    std::optional<UdisksNvmeSmart> nvme;
    std::optional<UdisksAtaSmart> ata;
};

struct UdisksSmartQueryResult {
    std::map<std::string, UdisksDriveSmart> drives;     // by block-device name, status ok only
    std::map<std::string, UdisksSmartStatus> statuses;  // by block-device name
};

struct UdisksSmartResult {
    std::map<std::string, HardwareTelemetryInventory> readings;  // by telemetry device id
    std::map<std::string, UdisksSmartStatus> statuses;           // by telemetry device id
};

struct UdisksMetricContext {
    HardwareTelemetryInventory& target;
    const std::string& deviceId;
    const core::ValueProvenance& provenance;
    std::uint64_t periodNs = 0;
};

// The conversation with UDisks2 for a list of block-device names; the readers take it as a
// value so that tests can stand in for the bus.
using UdisksSmartQuery =
    std::function<UdisksSmartQueryResult(const std::vector<std::string>&, std::stop_token)>;

using DisksByName = std::map<std::string, std::vector<const core::DeviceSnapshot*>>;

// Asks UDisks2 about every name none of whose disks has direct rows; opens no connection when
// there is nothing to ask. An empty query means the real system bus.
UdisksSmartResult CollectUdisksSmart(
    const DisksByName& disksByName,
    const std::map<std::string, HardwareTelemetryInventory>& directReadings,
    const core::SampleRequest& request, std::uint64_t now, std::uint64_t period,
    const UdisksSmartQuery& query = {});

// Whether any device's telemetry id is a key of `readings`.
bool ContainsDeviceKey(const std::vector<const core::DeviceSnapshot*>& devices,
                       const std::map<std::string, HardwareTelemetryInventory>& readings);

UdisksSmartQueryResult QueryUdisksSmart(const std::vector<std::string>& names,
                                        std::stop_token stopToken);

// The object path of a block device: letters and digits kept, every other byte "_" and two
// lower-case hex digits.
std::string UdisksBlockObjectPath(const std::string& name);

std::optional<UdisksAtaSmart> ReadUdisksAtaSmart(sd_bus* bus, const char* drivePath,
                                                 UdisksErrorClass& errorClass);

UdisksErrorClass ClassifyUdisksError(const char* errorName);

void AppendUdisksNvmeMetrics(const UdisksNvmeSmart& smart, const UdisksMetricContext& context);
void AppendUdisksAtaMetrics(const UdisksAtaSmart& smart, const UdisksMetricContext& context);

}  // namespace kavo::providers
