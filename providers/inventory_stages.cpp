/*
 * Keeps the last startup items, application census and service inventory between passes and puts
 * them into the snapshot, reading again only when due or asked. Startup items, applications and
 * systemd units are read inside the pass; init-service lists and the unit file census are read in
 * the background and taken from a mailbox by a later pass. A failed read leaves the last good list
 * in use and is reported beside it. For services, a pass takes a finished census first, then
 * refreshes the list, then schedules the next census.
 */
#include "providers/inventory_stages.h"

#include <chrono>
#include <utility>
#include <vector>

#include "providers/apps/installed_apps_census.h"
#include "providers/apps/xdg_autostart.h"
#include "providers/capability_report.h"
#include "providers/services/init_service_publish.h"
#include "providers/services/init_system_detection.h"
#include "providers/sorted_map_refresh.h"

namespace kavo::providers {

namespace {

constexpr char kInventoryServicesImpact[] = "The Services page";
constexpr char kInventoryShowingLastServices[] = "; showing last complete service inventory";

// Counted from the moment of the call, so time the pass spent on earlier stages does not shorten
// the read.
std::chrono::steady_clock::time_point InventoryDeadline(std::int64_t fromNowNs) {
    return std::chrono::steady_clock::now() + std::chrono::nanoseconds(fromNowNs);
}

// The sample's processes by id, as the service readers take them.
const ProcessIdentities& InventoryIdentities(ServicesStageState& state, const PidIndex* index) {
    AssignProcessIdentities(state.identities, index);
    return state.identities;
}

LinuxServiceManager InventoryChooseManager(const std::filesystem::path& root) {
    if (IsSystemdBooted(root)) return LinuxServiceManager::systemd;
    return ClassifyServiceManager(DetectServiceManager(root));
}

// Nothing clears isPublished again, but it does not promise a good list: what is held may be a
// pending placeholder or the record of a failed first read.
void InventoryPublish(ServicesStageState& state, ServiceInventoryResult result) {
    state.published = std::move(result);
    state.isPublished = true;
}

// One systemd read within the budget; false when the pass must end.
bool InventoryReadSystemd(ServicesStageState& state, const core::SampleRequest& request,
                          const PassTimes& times, std::uint64_t budgetNs, const PidIndex* pidIndex,
                          const std::function<std::int64_t()>& clock, bool& tookNewList) {
    tookNewList = false;
    // Within the retry time the held record stands. True lets the pass go on, and tookNewList
    // stays false so that RefreshServices counts neither a success nor a failure.
    if (state.isPublished && times.passStart < state.systemdRetryAt) return true;
    const std::int64_t deadline = clock() + static_cast<std::int64_t>(budgetNs);
    ServiceInventoryResult result =
        CollectSystemdServices(state.systemd, state.mainPids, state.census,
                               InventoryIdentities(state, pidIndex), request.stopToken, deadline);
    // Checked before anything is stored, so the result of an interrupted read is dropped and the
    // retry time stays as it was.
    if (request.stopToken.stop_requested()) return false;
    if (result.pending) {
        // A pending result is no list yet. Making the read due at this pass's own start lets the
        // next pass ask again without the two-second wait.
        state.systemdRetryAt = times.passStart;
        if (!state.isPublished) InventoryPublish(state, std::move(result));
        return true;
    }
    state.systemdRetryAt = times.passStart + kSystemdRetryNs;
    tookNewList = true;
    // The published list is left alone and only the failure is noted; RefreshServices lays it over
    // a copy. With nothing published yet, the failed result itself becomes the record, so there is
    // something to report.
    if (result.cancelled || result.status == 2) {
        state.refreshFailed = true;
        state.refreshFailureMessage = result.message;
        if (!state.isPublished) InventoryPublish(state, std::move(result));
    } else {
        InventoryPublish(state, std::move(result));
        state.refreshFailed = false;
        state.refreshFailureMessage.clear();
    }
    return true;
}

CapabilityReportRow InventoryServicesRow(const ServiceInventoryResult& record) {
    CapabilityReportRow row;
    // Status 0 is an inventory, 1 means there is no manager to offer one, and any other value is
    // reported as a fault with the record's own message.
    if (record.status == 0) {
        if (record.serviceManager != LinuxServiceManager::systemd) {
            return ServiceManagerCapabilityRow(record);
        }
        row.status = core::CapabilityStatus::supported;
        row.source = "systemd unit inventory and control via sd-bus";
        return row;
    }
    row.capabilityImpact.impact = kInventoryServicesImpact;
    if (record.status == 1) {
        row.status = core::CapabilityStatus::unsupported;
        row.capabilityImpact.failureClass = core::FailureClass::notOffered;
        // Only these two messages are passed on, and they are compared as whole strings: a record
        // worded differently gets the general sentence instead.
        const bool explained =
            record.message == "no sd-bus library is installed (libsystemd, libelogind or basu)" ||
            record.message ==
                "systemd is not this system's service manager, and the system bus could not be "
                "reached";
        row.source =
            explained ? record.message : "no systemd unit manager present on this system's D-Bus";
        return row;
    }
    row.status = core::CapabilityStatus::degraded;
    row.capabilityImpact.failureClass = core::FailureClass::fault;
    row.source = record.message;
    return row;
}

}  // namespace

void AssignProcessIdentities(ProcessIdentities& identities, const PidIndex* index) {
    // The index is in pid order, so a process still listed keeps its entry and only processes
    // new since the last read cost an allocation.
    SortedMapRefresh refresh(identities);
    if (index != nullptr) {
        for (const auto& [pid, key] : index->Entries()) refresh.Keep(pid) = key;
    }
    // Drops the entries that were not kept above; with a null index that is all of them.
    refresh.Finish();
}

void ServicesStageState::ResetNameTables() {
    systemd.lastStates.clear();
    mainPids.clear();
}

bool RefreshStartupItems(StartupStageState& state, ProviderCounters& counters,
                         core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                         const PassTimes& times) {
    // A complete read at 100 s is due again at 130 s, an incomplete one at 102 s. In between, the
    // held list is shared again.
    if (!state.ran || times.passStart >= state.dueAt) {
        bool completed = false;
        std::vector<core::StartupItemSnapshot> items =
            state.environment
                ? CollectXdgAutostartItems(request.stopToken, &completed,
                                           InventoryDeadline(state.deadlineNs), state.environment)
                : CollectXdgAutostartItems(request.stopToken, &completed,
                                           InventoryDeadline(state.deadlineNs));
        // Leaves before `ran` and `dueAt` change, so a stopped read counts as not made and the
        // next pass starts it again.
        if (request.stopToken.stop_requested()) return true;
        state.ran = true;
        if (completed) {
            // A new list is made and the pointer replaced, so snapshots that share the earlier
            // list keep it unchanged.
            state.held =
                std::make_shared<const std::vector<core::StartupItemSnapshot>>(std::move(items));
            state.lastFailed = false;
            CountSuccess(counters, request.sequence, times.sampledAt);
            state.dueAt = times.passStart + kStartupRefreshNs;
        } else {
            state.lastFailed = true;
            CountFailure(counters);
            state.dueAt = times.passStart + kStartupRetryNs;
        }
    }
    snapshot.startupItems = state.held;
    return false;
}

bool RefreshInstalledApps(InstalledAppsStageState& state, core::SystemSnapshot& snapshot,
                          const core::SampleRequest& request, const PassTimes& times) {
    const std::uint64_t now = static_cast<std::uint64_t>(times.sampledAt);
    // The times are unsigned, so a clock that went back is tested for first; the subtraction would
    // otherwise wrap to a huge age.
    const bool censusOld =
        !state.held || now < state.censusAt || now - state.censusAt >= state.interval;
    // Attempts age separately from good censuses. With the 300 s interval, a census from 100 s is
    // old at 400 s; if the attempt made then is cancelled, censusAt stays at 100 s but the next
    // attempt waits until 700 s.
    const bool attemptOld =
        state.attemptAt == 0 || state.attemptAt > now || now - state.attemptAt >= state.interval;
    // A request overrides both ages. Relaxed order is enough because the flag carries no other
    // data with it.
    const bool due =
        state.refreshRequested.load(std::memory_order_relaxed) || (censusOld && attemptOld);
    if (due && !request.stopToken.stop_requested()) {
        state.attemptAt = now;
        // Cleared before the census starts, so a request that arrives while it runs stays set and
        // brings another census on the next pass.
        state.refreshRequested.store(false, std::memory_order_relaxed);
        InstalledAppCensusResult census = CollectInstalledApps(request, times.sampledAt, state.dpkg,
                                                               state.roots, request.stopToken);
        state.status = std::move(census.summary);
        if (!census.cancelled) {
            state.held = std::make_shared<const std::vector<core::InstalledAppSnapshot>>(
                std::move(census.apps));
            state.censusAt = now;
            state.lastOk = true;
        } else {
            state.lastOk = false;
        }
    }
    // A census that finished is already held by now, so stopping here loses only this snapshot,
    // not the work.
    if (request.stopToken.stop_requested()) return true;
    // An empty `held` means never collected, which differs from a collected list with no entries:
    // the snapshot gets an empty list either way, but the capability row is told which it is.
    snapshot.installedApps =
        state.held ? *state.held : core::MakeSharedList<core::InstalledAppSnapshot>();
    snapshot.collectorStatus.insert_or_assign(
        "installedApps", ToCollectorStatus(InstalledAppsCapabilityRow(
                             state.lastOk, state.held.has_value(), state.status)));
    return false;
}

void TakeUnitFileCensus(ServicesStageState& state, std::int64_t now) {
    std::optional<SystemdUnitFileInventory> taken = TakeFinishedRead(*state.censusMailbox);
    if (!taken) return;
    if (taken->complete && !taken->failed) {
        // Replaces the whole census, which also removes the failure mark an earlier read left.
        state.census = std::move(*taken);
        state.nextCensusAt = now + kCensusRefreshNs;
    } else {
        // The last good map stays in use; only the failure is noted.
        state.census.failed = true;
        state.census.message = std::move(taken->message);
        state.nextCensusAt = now + kCensusRetryNs;
    }
}

void ScheduleUnitFileCensusIfDue(ServicesStageState& state, std::int64_t now) {
    // The due time moves only when a result is taken, so while a read runs this point is passed on
    // every call; the single-flight start keeps a second read from running beside it.
    if (now < state.nextCensusAt) return;
    // The thread gets its own copy of the reader and no reference to `state`, which may be
    // destroyed while the read is still running.
    const UnitFileCensusReader reader = state.censusReader;
    const BackgroundStart start =
        StartSingleFlightRead(state.censusMailbox, [reader](const std::function<bool()>&) {
            // An exception becomes an ordinary failed census, which TakeUnitFileCensus then
            // handles like any other failure.
            try {
                return reader ? reader() : CollectUnitFileCensus();
            } catch (...) {
                SystemdUnitFileInventory failed;
                failed.failed = true;
                failed.message = "unit file census threw an exception";
                return failed;
            }
        });
    // Without a thread no result will ever come to move the due time, so it is moved here.
    if (start == BackgroundStart::threadFailed) state.nextCensusAt = now + kCensusRetryNs;
}

void ScheduleUnitFileCensusAfterPublish(ServicesStageState& state, std::int64_t now) {
    // The first call only sets the time: when it comes at 50 s, the first census starts at 60 s at
    // the earliest.
    if (!state.censusScheduled) {
        state.censusScheduled = true;
        state.nextCensusAt = now + kFirstCensusDelayNs;
    }
    // Installed unit files only make sense next to a complete systemd unit list.
    if (state.published.status == 0 &&
        state.published.serviceManager == LinuxServiceManager::systemd) {
        ScheduleUnitFileCensusIfDue(state, now);
    }
}

void ScheduleInitServicesIfDue(ServicesStageState& state, LinuxServiceManager manager,
                               std::int64_t now) {
    if (now < state.nextInitReadAt) return;
    const InitServiceReader reader = state.initReader;
    const std::filesystem::path root = state.root;
    const BackgroundStart start = StartSingleFlightRead(
        state.initMailbox, [reader, root, manager](const std::function<bool()>& keepGoing) {
            if (!reader) return CollectInitServices(manager, root, keepGoing);
            try {
                return reader(manager, root, keepGoing);
            } catch (...) {
                InitServiceInventory failed;
                // Filled in for a failure too, because RefreshInitServices chooses the reread wait
                // by the inventory's manager.
                failed.manager = manager;
                failed.failed = true;
                failed.message = "service list collection threw an exception";
                return failed;
            }
        });
    if (start == BackgroundStart::threadFailed) {
        state.nextInitReadAt =
            now + (manager == LinuxServiceManager::sysVinit ? kSysVinitRereadNs : kInitRereadNs);
    }
}

bool RefreshInitServices(ServicesStageState& state, LinuxServiceManager manager, std::int64_t now,
                         const PidIndex* pidIndex) {
    bool took = false;
    if (std::optional<InitServiceInventory> taken = TakeFinishedRead(*state.initMailbox)) {
        took = true;
        // A SysV init list taken at 100 s is read again from 280 s on, other managers' lists from
        // 105 s on.
        state.nextInitReadAt =
            now +
            (taken->manager == LinuxServiceManager::sysVinit ? kSysVinitRereadNs : kInitRereadNs);
        ServiceInventoryResult built =
            BuildInitServiceSnapshots(*taken, InventoryIdentities(state, pidIndex));
        if (!taken->failed) {
            InventoryPublish(state, std::move(built));
            state.refreshFailed = false;
            state.refreshFailureMessage.clear();
        } else {
            // A failed read takes the place of a held record only if there is none or it belongs
            // to another manager, whose services would no longer apply.
            if (!state.isPublished || state.published.serviceManager != manager) {
                InventoryPublish(state, std::move(built));
            }
            state.refreshFailed = true;
            state.refreshFailureMessage = taken->message;
        }
    } else if (!state.isPublished || state.published.serviceManager != manager) {
        ServiceInventoryResult placeholder;
        placeholder.status = 2;
        placeholder.pending = true;
        placeholder.serviceManager = manager;
        placeholder.message =
            std::string("waiting for the first ") + ServiceManagerName(manager) + " service list";
        InventoryPublish(state, std::move(placeholder));
    }
    // Comes last so that a result taken above has already moved the due time; the next read would
    // otherwise start at once.
    ScheduleInitServicesIfDue(state, manager, now);
    return took;
}

bool RefreshServices(ServicesStageState& state, ProviderCounters& counters,
                     core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                     const PassTimes& times, std::uint64_t dbusBudgetNs, const PidIndex* pidIndex,
                     const std::function<std::int64_t()>& clock, ServiceInventoryResult& record) {
    // Done before the list is read, because the systemd read is given the held census.
    TakeUnitFileCensus(state, times.passStart);
    const LinuxServiceManager manager = InventoryChooseManager(state.root);
    bool tookNewList = false;
    if (manager == LinuxServiceManager::systemd) {
        if (!InventoryReadSystemd(state, request, times, dbusBudgetNs, pidIndex, clock,
                                  tookNewList)) {
            return true;
        }
    } else {
        tookNewList = RefreshInitServices(state, manager, times.passStart, pidIndex);
    }

    // Works on a copy, so that a failure laid over it leaves the held list intact for later
    // passes.
    record = state.published;
    if (state.refreshFailed) {
        record.status = 2;
        record.message = state.refreshFailureMessage;
        // The suffix is added only when the held record is not itself a failure or a placeholder,
        // since otherwise there is no earlier list being shown.
        if (state.published.status != 2) record.message += kInventoryShowingLastServices;
    }

    ScheduleUnitFileCensusAfterPublish(state, times.passStart);

    // The second half keeps the last good services in the snapshot although the record now reads
    // as failed.
    if (record.status == 0 || (state.refreshFailed && state.published.status == 0)) {
        snapshot.services = record.services;
    }
    snapshot.collectorStatus.insert_or_assign("services",
                                              ToCollectorStatus(InventoryServicesRow(record)));

    // Counts finished reads, not passes: reusing the held list changes no counter. Status 1 counts
    // as a success, because finding no manager is an answer too.
    if (tookNewList) {
        if (state.refreshFailed) {
            CountFailure(counters);
        } else if (record.status != 2) {
            CountSuccess(counters, request.sequence, times.sampledAt);
        }
    }
    return false;
}

}  // namespace kavo::providers
