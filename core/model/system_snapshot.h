#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/enumerations.h"
#include "core/model/inventory_records.h"
#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"
#include "core/model/session_snapshot.h"
#include "core/model/system_record.h"

namespace kavo::core {

struct HardwareTelemetryFrame;

// Health of one data provider; `id` is unique within a snapshot.
struct ProviderHealthRecord {
    std::string id;
    ProviderHealthStatus status = ProviderHealthStatus::healthy;
    std::uint64_t lastSuccessGeneration = 0;
    std::int64_t lastSuccessSampledAt = 0;
    std::uint64_t errorCode = 0;
    std::uint32_t consecutiveFailures = 0;  // saturates
    std::uint64_t collectionElapsedNs = 0;
    std::uint64_t failureCount = 0;
    std::uint64_t spareCounter = 0;
    std::string summary;
    FailureClass failureClass = FailureClass::unclassified;
    std::string impact;
    std::string detail;
};

// One complete sample of the machine. Made on the sampling thread, then published as a
// shared pointer to const and never changed again. Copying shares the four inventories and
// the telemetry frame; everything else is copied.
struct SystemSnapshot {
    std::uint32_t schemaVersion = 1;
    std::uint64_t generation = 0;
    std::int64_t sampledAt = 0;             // steady clock, ns
    std::int64_t sampledAtWallClockNs = 0;  // ns since the Unix epoch
    std::int64_t cadenceNs = 0;
    std::int64_t elapsedNs = 0;
    SystemRecord system;
    std::vector<ProcessSnapshot> processes;
    std::vector<SessionSnapshot> sessions;
    SharedList<ServiceSnapshot> services = MakeSharedList<ServiceSnapshot>();
    SharedList<StartupItemSnapshot> startupItems = MakeSharedList<StartupItemSnapshot>();
    SharedList<AppHistorySnapshot> appHistory = MakeSharedList<AppHistorySnapshot>();
    SharedList<InstalledAppSnapshot> installedApps = MakeSharedList<InstalledAppSnapshot>();
    std::vector<DeviceSnapshot> devices;
    std::shared_ptr<const HardwareTelemetryFrame> hardwareTelemetry;
    // std::string's own order is the byte order of the ids (char_traits compares unsigned).
    std::map<std::string, CollectorStatus> collectorStatus;
    std::vector<ProviderHealthRecord> providerHealth;
    std::vector<ExitedProcessSnapshot> recentlyExited;
};

}  // namespace kavo::core
