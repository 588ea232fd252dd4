#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/system_snapshot.h"
#include "providers/apps/census_environment.h"
#include "providers/apps/census_roots.h"
#include "providers/apps/dpkg_inventory.h"
#include "providers/background_reads.h"
#include "providers/linux_platform_services.h"
#include "providers/pass_times.h"
#include "providers/process/process_table.h"
#include "providers/services/service_inventory_result.h"
#include "providers/services/systemd_services.h"
#include "providers/services/unit_file_census.h"

// The startup-item, installed-application and service stages of the collection pass. Each
// keeps its last complete inventory and shares it into every snapshot without copying.
namespace kavo::providers {

inline constexpr std::int64_t kStartupRefreshNs = 30'000'000'000;
inline constexpr std::int64_t kStartupRetryNs = 2'000'000'000;
inline constexpr std::int64_t kStartupDeadlineNs = 750'000'000;
inline constexpr std::uint64_t kInstalledAppsIntervalNs = 300'000'000'000;
inline constexpr std::int64_t kSystemdRetryNs = 2'000'000'000;
inline constexpr std::int64_t kSysVinitRereadNs = 180'000'000'000;
inline constexpr std::int64_t kInitRereadNs = 5'000'000'000;
inline constexpr std::int64_t kFirstCensusDelayNs = 10'000'000'000;
inline constexpr std::int64_t kCensusRefreshNs = 300'000'000'000;
inline constexpr std::int64_t kCensusRetryNs = 900'000'000'000;

using UnitFileCensusReader = std::function<SystemdUnitFileInventory()>;

struct StartupStageState {
    core::SharedList<core::StartupItemSnapshot> held =
        core::MakeSharedList<core::StartupItemSnapshot>();
    bool ran = false;
    bool lastFailed = false;
    std::int64_t dueAt = 0;
    std::int64_t deadlineNs = kStartupDeadlineNs;  // from the read's start; tests shorten it
    EnvironmentLookup environment;                 // empty: the process's
};

struct InstalledAppsStageState {
    InstalledAppCensusRoots roots;
    DpkgInventory dpkg;
    std::optional<core::SharedList<core::InstalledAppSnapshot>> held;
    std::uint64_t interval = kInstalledAppsIntervalNs;
    std::uint64_t censusAt = 0;
    std::uint64_t attemptAt = 0;  // 0: never
    std::atomic<bool> refreshRequested{false};
    bool lastOk = false;
    std::string status = kInstalledAppsNotCollectedYet;
};

struct ServicesStageState {
    std::filesystem::path root = "/";
    SystemdQueryState systemd;
    MainPidCache mainPids;
    ServiceInventoryResult published;
    bool isPublished = false;
    bool refreshFailed = false;
    std::string refreshFailureMessage;
    std::int64_t systemdRetryAt = 0;

    std::shared_ptr<SingleFlightMailbox<InitServiceInventory>> initMailbox =
        std::make_shared<SingleFlightMailbox<InitServiceInventory>>();
    std::int64_t nextInitReadAt = 0;
    InitServiceReader initReader;  // empty: CollectInitServices

    std::shared_ptr<SingleFlightMailbox<SystemdUnitFileInventory>> censusMailbox =
        std::make_shared<SingleFlightMailbox<SystemdUnitFileInventory>>();
    SystemdUnitFileInventory census;
    bool censusScheduled = false;
    std::int64_t nextCensusAt = 0;
    UnitFileCensusReader censusReader;  // empty: CollectUnitFileCensus

    // The sample's processes by id, brought up to date only when a read needs it; kept for its
    // nodes.
    ProcessIdentities identities;

    // Forgets the names the systemd read carries from pass to pass.
    void ResetNameTables();
};

// Makes `identities` list the processes of `index` (none without one), keeping the entries of
// processes listed before.
void AssignProcessIdentities(ProcessIdentities& identities, const PidIndex* index);

// Each returns true when a stop was requested: the pass then ends.
bool RefreshStartupItems(StartupStageState& state, ProviderCounters& counters,
                         core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                         const PassTimes& times);

bool RefreshInstalledApps(InstalledAppsStageState& state, core::SystemSnapshot& snapshot,
                          const core::SampleRequest& request, const PassTimes& times);

// Leaves this pass's service record in `record`, which the provider-health step reads.
bool RefreshServices(ServicesStageState& state, ProviderCounters& counters,
                     core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                     const PassTimes& times, std::uint64_t dbusBudgetNs, const PidIndex* pidIndex,
                     const std::function<std::int64_t()>& clock, ServiceInventoryResult& record);

// Takes a finished init-service read and publishes it, or a placeholder while none has come;
// then starts the next read when due. True when a new inventory was taken.
bool RefreshInitServices(ServicesStageState& state, LinuxServiceManager manager, std::int64_t now,
                         const PidIndex* pidIndex);

void ScheduleInitServicesIfDue(ServicesStageState& state, LinuxServiceManager manager,
                               std::int64_t now);

// Merges a finished census into the held one (every pass), and after the list is published
// starts the next census when due.
void TakeUnitFileCensus(ServicesStageState& state, std::int64_t now);
void ScheduleUnitFileCensusIfDue(ServicesStageState& state, std::int64_t now);
void ScheduleUnitFileCensusAfterPublish(ServicesStageState& state, std::int64_t now);

}  // namespace kavo::providers
