#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/model/inventory_records.h"
#include "providers/dbus/async_bus_call.h"
#include "providers/services/service_inventory_result.h"
#include "providers/services/unit_file_census.h"

namespace kavo::providers {

inline constexpr std::size_t kServiceRowCap = 4096;
inline constexpr std::int64_t kRetryNever = std::numeric_limits<std::int64_t>::max();

using UnitStateMap = StringKeyMap<core::ServiceState>;

// The sample's processes by id.
using ProcessIdentities = std::map<std::uint32_t, core::ProcessKey>;

// The inventory's conversation with the system bus, kept across samples. Destroying it
// releases the pending call, its reply and the connection.
struct SystemdQueryState {
    sd_bus* bus = nullptr;
    PendingBusCall call;      // the unit-list request
    UnitStateMap lastStates;  // of the last complete pass

    SystemdQueryState() = default;
    SystemdQueryState(const SystemdQueryState&) = delete;
    SystemdQueryState& operator=(const SystemdQueryState&) = delete;
    ~SystemdQueryState();
};

// Releases the call, its reply and the connection: the idle state with no connection.
void ReleaseSystemdQueryState(SystemdQueryState& state);

struct MainPidCacheEntry {
    std::optional<core::ProcessKey> mainProcess;
    // Steady clock ns before which a running unit without a main process is not asked again;
    // 0 when one was found, kRetryNever when the unit has none.
    std::int64_t retryAtNs = 0;
};

using MainPidCache = StringKeyMap<MainPidCacheEntry>;

struct MainPidLookupContext {
    sd_bus* bus = nullptr;
    const UnitStateMap* lastStates = nullptr;
    MainPidCache* cache = nullptr;
    const ProcessIdentities* identities = nullptr;
    std::int64_t passStartNs = 0;
    std::int64_t lookupDeadlineNs = 0;  // the pass deadline or 200 ms after the start
    bool budgetExhausted = false;
};

// One pass over the loaded service units, within `deadlineNs` (steady clock). The state and
// the cache change in place; the census is only read.
ServiceInventoryResult CollectSystemdServices(SystemdQueryState& state, MainPidCache& cache,
                                              const SystemdUnitFileInventory& census,
                                              const ProcessIdentities& identities,
                                              const std::stop_token& stop, std::int64_t deadlineNs);

// Sends ListUnitsByPatterns for every service unit on the state's connection.
bool SendListUnitsByPatterns(SystemdQueryState& state);

// The unit-list reply positioned inside its array, or null with the result's message set.
sd_bus_message* TakeUnitListReply(SystemdQueryState& state, std::int64_t deadlineNs,
                                  const std::stop_token& stop, ServiceInventoryResult& result);

// Fills `mainProcess` of a running unit from the cache or a MainPID read. False on a stop.
bool LookUpMainProcess(MainPidLookupContext& context, std::string_view unitName,
                       const char* unitObjectPath, const std::stop_token& stop,
                       std::optional<core::ProcessKey>& mainProcess);

// Gives listed rows their unit file and adds installed, unlisted unit files as stopped rows.
void MergeUnitFileCensus(ServiceInventoryResult& result, const UnitStateMap& passStates,
                         const SystemdUnitFileInventory& census);

// The row state of a systemd active-state word.
core::ServiceState ServiceStateFromActiveState(std::string_view activeState) noexcept;

}  // namespace kavo::providers
