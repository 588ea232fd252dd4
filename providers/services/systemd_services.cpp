/*
 * Collects systemd services over the system bus without holding up the sampling thread longer than
 * the given deadline. A pass asks for the unit list, turns each service unit into a row, looks up
 * main processes for running units within a small time budget, and then adds installed units that
 * the list lacks. The bus connection, the call in flight and the unit states of the last finished
 * pass live in the query state, so a slow reply can be picked up by a later pass. A separate cache
 * of main processes spares most units a bus call while they keep running.
 */
#include "providers/services/systemd_services.h"

#include <algorithm>
#include <utility>

#include "providers/dbus/sd_bus_binding.h"
#include "providers/services/init_system_detection.h"

namespace kavo::providers {

namespace {

using core::ServiceState;

constexpr char kDestination[] = "org.freedesktop.systemd1";
constexpr char kManagerPath[] = "/org/freedesktop/systemd1";
constexpr char kManagerInterface[] = "org.freedesktop.systemd1.Manager";

// Shared by all main process lookups of one pass, 0.2 seconds in total, while a failed lookup is
// put off for 10 seconds.
constexpr std::int64_t kLookupBudgetNs = 200'000'000;
constexpr std::int64_t kFailedLookupRetryNs = 10'000'000'000;
// The extra 999 ns match the truncating division in ReadMainPid: 5,000,999 / 1000 is still 5000,
// so only a larger remainder can give more than the floor of 5000 microseconds.
constexpr std::int64_t kShortestLookupNs = 5'000'999;
constexpr std::uint64_t kShortestLookupUsec = 5000;

constexpr char kCancelled[] = "systemd inventory cancelled";
constexpr char kNoLibrary[] = "no sd-bus library is installed (libsystemd, libelogind or basu)";
constexpr char kNotSystemd[] =
    "systemd is not this system's service manager, and the system bus could not be reached";
constexpr char kWaiting[] = "waiting for the systemd unit list; it is collected on a later sample";
constexpr char kListFailed[] = "ListUnitsByPatterns failed";

// Connection-level failures read as "no systemd here" unless systemd runs the machine.
sd_bus_message* FailToReach(ServiceInventoryResult& result, const char* text) {
    if (IsSystemdBooted("/")) {
        result.status = 2;
        result.message = text;
    } else {
        result.status = 1;
        result.message = kNotSystemd;
    }
    // The null pointer lets a caller report the failure and leave in one return statement.
    return nullptr;
}

// The error's strings belong to the reply, so they are copied into the result while the reply is
// still held.
void DescribeErrorReply(sd_bus_message* reply, ServiceInventoryResult& result) {
    const sd_bus_error* error = SdBusMessageGetError(reply);
    result.status = 2;
    if (error == nullptr) {
        result.message = kListFailed;
        return;
    }
    const std::string_view name = error->name != nullptr ? error->name : "";
    if (name == "org.freedesktop.DBus.Error.ServiceUnknown") {
        // The bus itself answered, but nobody there owns the systemd name, so this counts as
        // nothing to collect and not as a failure.
        result.status = 1;
        result.message =
            error->message != nullptr ? error->message : "no systemd unit manager on the bus";
    } else if (name == "org.freedesktop.DBus.Error.NoReply") {
        result.message = "systemd did not answer the unit list: ";
        result.message += error->message != nullptr ? error->message : "no reply";
    } else {
        result.message = error->message != nullptr ? error->message : kListFailed;
    }
}

// Status keeps its initial 2, so rows gathered before the stop do not pass for a collected list.
void Cancel(ServiceInventoryResult& result) {
    result.cancelled = true;
    result.message = kCancelled;
}

// Gives one of three entries: a process with no retry time, no process with kRetryNever when
// systemd reports pid 0, or no process with a retry time after a failure. The timeout is what is
// left of the lookup budget but at least 5 ms, so one call begun just before the deadline can
// overrun it slightly.
MainPidCacheEntry ReadMainPid(MainPidLookupContext& context, const char* unitObjectPath) {
    const std::int64_t now = SteadyClockNowNs();
    const std::int64_t leftNs = context.lookupDeadlineNs - now;
    const std::uint64_t timeoutUsec = leftNs > kShortestLookupNs
                                          ? static_cast<std::uint64_t>(leftNs / 1000)
                                          : kShortestLookupUsec;
    // Counted from the start of the pass: after a failure in a pass begun at 100 s, the unit is
    // asked again by a pass that begins at 110 s or later.
    const MainPidCacheEntry failed{std::nullopt, context.passStartNs + kFailedLookupRetryNs};
    // Without its own timeout the read would wait sd-bus's default 25 s on the sampling thread.
    if (SdBusSetMethodCallTimeout(context.bus, timeoutUsec) < 0) {
        return failed;
    }
    sd_bus_error error = SdBusErrorNull();
    std::uint32_t pid = 0;
    const int read =
        SdBusGetPropertyTrivial(context.bus, kDestination, unitObjectPath,
                                "org.freedesktop.systemd1.Service", "MainPID", &error, 'u', &pid);
    // Freed before the result is tested, so the failing path releases it as well.
    SdBusErrorFree(&error);
    if (read < 0) {
        return failed;
    }
    if (pid == 0) {
        return MainPidCacheEntry{std::nullopt, kRetryNever};
    }
    const auto found = context.identities->find(pid);
    // The process may have started after the sample was taken, so it is treated as a failure to
    // retry and not as a unit without a process.
    if (found == context.identities->end()) {
        return failed;
    }
    return MainPidCacheEntry{found->second, 0};
}

// Building a string_view from a null pointer is undefined, so null becomes an empty text first.
std::string_view OrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

SystemdQueryState::~SystemdQueryState() { ReleaseSystemdQueryState(*this); }

void ReleaseSystemdQueryState(SystemdQueryState& state) {
    // The call goes first because it belongs to the connection closed below. Setting the bus to
    // null lets this run again, as the destructor does after an explicit release.
    ReleasePendingBusCall(state.call);
    if (state.bus != nullptr) {
        SdBusCloseUnref(state.bus);
        state.bus = nullptr;
    }
}

ServiceState ServiceStateFromActiveState(std::string_view activeState) noexcept {
    // A reloading unit counts as running, so its main process stays in the cache. A word not
    // listed here gives kServiceStateUnknown.
    if (activeState == "active" || activeState == "reloading") return ServiceState::running;
    if (activeState == "inactive") return ServiceState::stopped;
    if (activeState == "activating") return ServiceState::starting;
    if (activeState == "deactivating") return ServiceState::stopping;
    if (activeState == "failed") return ServiceState::failed;
    return kServiceStateUnknown;
}

bool SendListUnitsByPatterns(SystemdQueryState& state) {
    sd_bus_message* call = nullptr;
    if (SdBusMessageNewMethodCall(state.bus, &call, kDestination, kManagerPath, kManagerInterface,
                                  "ListUnitsByPatterns") < 0) {
        return false;
    }
    // The method takes two string arrays: the unit states to match, left empty to ask for units in
    // any state, and the name patterns.
    bool sent =
        SdBusMessageOpenContainer(call, 'a', "s") >= 0 && SdBusMessageCloseContainer(call) >= 0 &&
        SdBusMessageOpenContainer(call, 'a', "s") >= 0 &&
        SdBusMessageAppend(call, "s", "*.service") >= 0 && SdBusMessageCloseContainer(call) >= 0;
    if (sent) {
        // The previous call is dropped only once the new message is complete, so a message that
        // could not be built leaves the state as it was.
        ReleasePendingBusCall(state.call);
        sent = StartAsyncBusCall(state.bus, call, state.call) >= 0;
    }
    // Our own reference to the message is given up whether or not it was sent.
    SdBusMessageUnref(call);
    return sent;
}

// Resumes wherever the last pass stopped: a reply already held is taken at once, a call in flight
// is waited for, and otherwise a new one is sent. A message returned here must be released by the
// caller; on null the result already says why.
sd_bus_message* TakeUnitListReply(SystemdQueryState& state, std::int64_t deadlineNs,
                                  const std::stop_token& stop, ServiceInventoryResult& result) {
    if (!SdBusAvailable()) {
        result.status = 1;
        result.message = kNoLibrary;
        return nullptr;
    }
    if (state.call.reply == nullptr) {
        if (state.call.slot == nullptr) {
            // The connection kept from an earlier pass may have broken since, so a failed send on
            // it leads to one fresh connection before giving up.
            const bool sentOnKept = state.bus != nullptr && SendListUnitsByPatterns(state);
            if (!sentOnKept) {
                ReleaseSystemdQueryState(state);
                if (SdBusOpenSystem(&state.bus) < 0) {
                    state.bus = nullptr;
                    return FailToReach(result, "sd_bus_open_system failed");
                }
                if (!SendListUnitsByPatterns(state)) {
                    ReleaseSystemdQueryState(state);
                    return FailToReach(result, "ListUnitsByPatterns could not be sent");
                }
            }
        }
        const BusDriveOutcome waited = DriveBusUntil(
            state.bus, [&state] { return state.call.reply != nullptr; }, deadlineNs, stop);
        // The call is left in the state on purpose: the next pass finds its slot and waits on,
        // without sending the request again.
        if (waited == BusDriveOutcome::deadlineOrStop) {
            result.pending = true;
            result.message = kWaiting;
            return nullptr;
        }
        if (waited == BusDriveOutcome::connectionFailed) {
            ReleaseSystemdQueryState(state);
            return FailToReach(
                result, "the system bus connection failed while waiting for the systemd unit list");
        }
    }
    return TakeArrayReply(
        state.call, "(ssssssouso)",
        [&result](sd_bus_message* reply) { DescribeErrorReply(reply, result); },
        [&result] {
            result.status = 2;
            result.message = "ListUnitsByPatterns reply had an unexpected shape";
        });
}

// Decides between the cached process and a new bus call, and returns false only when a stop is
// requested before a call. Running out of budget is not a failure: the row then shows what the
// cache still holds, or no process.
bool LookUpMainProcess(MainPidLookupContext& context, std::string_view unitName,
                       const char* unitObjectPath, const std::stop_token& stop,
                       std::optional<core::ProcessKey>& mainProcess) {
    MainPidCache& cache = *context.cache;
    const auto last = context.lastStates->find(unitName);
    const bool wasRunning =
        last != context.lastStates->end() && last->second == ServiceState::running;

    auto cached = cache.find(unitName);
    bool needed = false;
    bool stale = false;
    if (cached == cache.end()) {
        needed = true;
    } else if (const auto& key = cached->second.mainProcess) {
        const auto current = context.identities->find(key->pid);
        // Comparing the whole key, not just the pid, catches a reused number: if the cached
        // process had pid 812 and the sample now has another process as 812, the entry is stale.
        stale = current == context.identities->end() || !(current->second == *key);
        // A unit that was not running in the last finished pass may have been restarted, so its
        // entry is read again even when the process still exists.
        needed = stale || !wasRunning;
    } else {
        // An entry without a process waits for its retry time, unless the unit has only now come
        // to run.
        needed = !wasRunning || cached->second.retryAtNs <= context.passStartNs;
    }

    if (needed && SteadyClockNowNs() < context.lookupDeadlineNs) {
        if (stop.stop_requested()) {
            return false;
        }
        MainPidCacheEntry entry = ReadMainPid(context, unitObjectPath);
        if (cached != cache.end()) {
            cached->second = std::move(entry);
        } else {
            cached = cache.emplace(std::string(unitName), std::move(entry)).first;
        }
    } else if (needed) {
        context.budgetExhausted = true;
        // A stale entry would name a process that is gone, so it is removed, and its absence makes
        // the next pass ask again. An entry whose process still exists is kept and shown.
        if (stale) {
            cache.erase(cached);
            cached = cache.end();
        }
    }
    if (cached != cache.end()) {
        mainProcess = cached->second.mainProcess;
    }
    return true;
}

// If the census holds a.service and b.service and the pass listed only a.service, that row gains
// its file path and b.service is added as a stopped row.
void MergeUnitFileCensus(ServiceInventoryResult& result, const UnitStateMap& passStates,
                         const SystemdUnitFileInventory& census) {
    // An incomplete census would show some installed units and leave out others, so none of it is
    // used.
    if (!census.complete) {
        return;
    }
    std::vector<core::ServiceSnapshot>& rows = core::DetachSharedList(result.services);
    for (core::ServiceSnapshot& row : rows) {
        if (const auto found = census.files.find(row.key); found != census.files.end()) {
            row.location = found->second.path;
        }
    }
    for (const auto& [name, entry] : census.files) {
        if (rows.size() >= kServiceRowCap) {
            break;
        }
        if (passStates.contains(name)) {
            continue;
        }
        core::ServiceSnapshot& row = rows.emplace_back();
        row.key = name;
        row.displayName = name;
        row.unitName = name;
        row.location = entry.path;
        row.state = ServiceState::stopped;
    }
}

// The early returns on a stop, a missing reply or a malformed entry leave lastStates untouched, so
// the next pass compares with the last one that finished. The reply is released on each way out
// once it has been taken.
ServiceInventoryResult CollectSystemdServices(SystemdQueryState& state, MainPidCache& cache,
                                              const SystemdUnitFileInventory& census,
                                              const ProcessIdentities& identities,
                                              const std::stop_token& stop,
                                              std::int64_t deadlineNs) {
    ServiceInventoryResult result;
    if (stop.stop_requested() || SteadyClockNowNs() >= deadlineNs) {
        Cancel(result);
        return result;
    }
    sd_bus_message* reply = TakeUnitListReply(state, deadlineNs, stop, result);
    if (reply == nullptr) {
        return result;
    }

    UnitStateMap passStates;
    MainPidLookupContext context;
    context.bus = state.bus;
    context.lastStates = &state.lastStates;
    context.cache = &cache;
    context.identities = &identities;
    context.passStartNs = SteadyClockNowNs();
    // The overall deadline wins when it is nearer: with 50 ms left for the pass, lookups get 50 ms
    // and not 200.
    context.lookupDeadlineNs = std::min(deadlineNs, context.passStartNs + kLookupBudgetNs);

    std::vector<core::ServiceSnapshot>& rows = core::DetachSharedList(result.services);
    while (rows.size() < kServiceRowCap) {
        if (stop.stop_requested()) {
            Cancel(result);
            SdBusMessageUnref(reply);
            return result;
        }
        // The texts read here point into the reply, which therefore has to stay alive until the
        // row has copied them.
        const char* name = nullptr;
        const char* description = nullptr;
        const char* loadState = nullptr;
        const char* activeState = nullptr;
        const char* subState = nullptr;
        const char* followed = nullptr;
        const char* unitPath = nullptr;
        std::uint32_t jobId = 0;
        const char* jobType = nullptr;
        const char* jobPath = nullptr;
        const int read =
            SdBusMessageRead(reply, "(ssssssouso)", &name, &description, &loadState, &activeState,
                             &subState, &followed, &unitPath, &jobId, &jobType, &jobPath);
        if (read < 0) {
            result.status = 2;
            result.message = "ListUnitsByPatterns reply contained a malformed entry";
            SdBusMessageUnref(reply);
            return result;
        }
        // Zero marks the end of the array, unlike a negative result, which is an error.
        if (read == 0) {
            break;
        }
        const std::string_view unitName = OrEmpty(name);
        if (!IsServiceUnitName(unitName)) {
            continue;
        }
        const ServiceState serviceState = ServiceStateFromActiveState(OrEmpty(activeState));
        passStates.insert_or_assign(std::string(unitName), serviceState);

        core::ServiceSnapshot row;
        row.key = unitName;
        row.displayName = unitName;
        row.unitName = unitName;
        row.description = OrEmpty(description);
        row.state = serviceState;
        if (serviceState != ServiceState::running) {
            // Forgetting the process here makes the unit look its process up afresh when it runs
            // again.
            cache.erase(row.key);
        } else if (!LookUpMainProcess(context, unitName, unitPath != nullptr ? unitPath : "", stop,
                                      row.mainProcess)) {
            Cancel(result);
            SdBusMessageUnref(reply);
            return result;
        }
        rows.push_back(std::move(row));
    }
    SdBusMessageExitContainer(reply);
    SdBusMessageUnref(reply);

    // Must come before passStates is moved away in the next statement, because the merge uses it
    // to tell which units are already listed.
    MergeUnitFileCensus(result, passStates, census);
    state.lastStates = std::move(passStates);
    // Units that left the list would otherwise stay in the cache for good. The test reads
    // lastStates because passStates has been moved from.
    std::erase_if(cache,
                  [&state](const auto& entry) { return !state.lastStates.contains(entry.first); });
    // Sorted only now, since the census rows were appended behind the listed ones.
    std::sort(rows.begin(), rows.end(),
              [](const core::ServiceSnapshot& a, const core::ServiceSnapshot& b) {
                  return a.key < b.key;
              });

    result.status = 0;
    if (census.complete) {
        result.message = "systemd unit list and installed unit file census collected via sd-bus";
    } else {
        result.message =
            "systemd unit list collected via sd-bus; installed unit files not censused: ";
        result.message += census.message.empty() ? "census not yet complete" : census.message;
    }
    // The list still counts as collected; only some main processes may be missing from it.
    if (context.budgetExhausted) {
        result.message +=
            "; owning-process lookup ran out of this sample's budget and continues on the next "
            "cycle";
    }
    return result;
}

}  // namespace kavo::providers
