/*
 * Lists login sessions by asking logind over D-Bus, and reads utmp records when logind gives no
 * usable list. CollectLogindSessions takes the session list, drops what is kept for sessions no
 * longer listed, gathers each session's properties and builds the rows. Calls unanswered at the
 * deadline stay parked in SdBusQueryState and details stay in the cache, so a later run collects
 * late replies and shows the earlier detail meanwhile. A logind or utmp result also rewrites the
 * process-wide session id registry; a cancelled, pending or sourceless run leaves it alone.
 */
#include "providers/sessions/logind_sessions.h"

#include <mutex>
#include <unordered_set>
#include <utility>

#include "providers/dbus/sd_bus_binding.h"
#include "providers/sessions/utmp_sessions.h"

namespace kavo::providers {

namespace {

constexpr char kLogindDestination[] = "org.freedesktop.login1";
constexpr char kLogindCancelled[] = "logind inventory cancelled";
constexpr char kLogindListLost[] =
    "the system bus connection failed while waiting for the logind session list";

// Guards the map returned by LogindRegistryMap, so it has to be held for as long as that reference
// is in use. A function-local static is initialised once, on first use, even with several threads.
std::mutex& LogindRegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

SessionIdMap& LogindRegistryMap() {
    static SessionIdMap ids;
    return ids;
}

void LogindCancel(WorkingSessionInventory& working) {
    working.inventory.cancelled = true;
    working.inventory.message = kLogindCancelled;
}

// Building a string_view from a null pointer is undefined, so null becomes empty text. The view
// owns nothing and is good only while the message behind it lives.
std::string_view LogindText(const char* text) { return text != nullptr ? text : ""; }

bool LogindSendListSessions(SdBusQueryState& state) {
    sd_bus_message* call = nullptr;
    if (SdBusMessageNewMethodCall(state.bus, &call, kLogindDestination, "/org/freedesktop/login1",
                                  "org.freedesktop.login1.Manager", "ListSessions") < 0) {
        return false;
    }
    ReleasePendingBusCall(state.list);
    const bool sent = StartAsyncBusCall(state.bus, call, state.list) >= 0;
    // The reference from creating the call is dropped whether or not the send worked, so a failed
    // send leaks nothing.
    SdBusMessageUnref(call);
    return sent;
}

// The text comes from the error reply, with a fixed wording where the reply has none: a NoReply
// error without text gives "logind did not answer the session list: no reply".
void LogindDescribeListError(sd_bus_message* reply, std::string& message) {
    const sd_bus_error* error = SdBusMessageGetError(reply);
    const std::string_view text = error != nullptr ? LogindText(error->message) : "";
    const std::string_view name = error != nullptr ? LogindText(error->name) : "";
    if (name == "org.freedesktop.DBus.Error.ServiceUnknown") {
        message = "systemd-logind is not registered on the system D-Bus";
    } else if (name == "org.freedesktop.DBus.Error.NoReply") {
        message = "logind did not answer the session list: ";
        message += text.empty() ? std::string_view("no reply") : text;
    } else {
        message = text.empty() ? std::string_view("ListSessions call failed") : text;
    }
}

// Reads a GetAll reply over `detail`; false leaves the caller to keep the detail it started
// from.
bool LogindReadSessionProperties(sd_bus_message* reply, LogindSessionDetail& detail) {
    if (SdBusMessageIsMethodError(reply, nullptr) > 0 ||
        SdBusMessageEnterContainer(reply, 'a', "{sv}") <= 0) {
        return false;
    }
    // Each dictionary entry is a name and a variant. Entering returns 0 at the end of the array,
    // which is the one successful way out of the loop.
    for (;;) {
        const int entered = SdBusMessageEnterContainer(reply, 'e', "sv");
        if (entered < 0) {
            return false;
        }
        if (entered == 0) {
            return true;
        }
        const char* name = nullptr;
        if (SdBusMessageRead(reply, "s", &name) < 0) {
            return false;
        }
        const std::string_view property = LogindText(name);
        int read = 0;
        if (property == "TimestampMonotonic") {
            // Written straight into detail, so a later failure leaves it half updated. The caller
            // therefore passes a copy.
            read = SdBusMessageRead(reply, "v", "t", &detail.timestampMonotonic);
        } else if (property == "State" || property == "Scope") {
            const char* text = nullptr;
            read = SdBusMessageRead(reply, "v", "s", &text);
            (property == "State" ? detail.state : detail.scope) = LogindText(text);
        } else {
            // Values of no interest still have to be consumed, because sd-bus leaves a container
            // only after its whole content has been read.
            read = SdBusMessageSkip(reply, "v");
        }
        if (read < 0 || SdBusMessageExitContainer(reply) < 0) {
            return false;
        }
    }
}

}  // namespace

SdBusQueryState::~SdBusQueryState() { Reset(); }

// Only the calls are released; their entries stay in pendingDetails. The bus pointer is cleared so
// that the destructor can run this again after an explicit Reset without closing twice.
void SdBusQueryState::Reset() {
    for (auto& [id, call] : pendingDetails) {
        ReleasePendingBusCall(call);
    }
    ReleasePendingBusCall(list);
    if (bus != nullptr) {
        SdBusCloseUnref(bus);
        bus = nullptr;
    }
}

// The swap keeps the time under the lock short: the old map ends up in the parameter, which
// outlives the lock and is freed after it.
void LogindSessionIdRegistry::Replace(SessionIdMap ids) {
    const std::lock_guard lock(LogindRegistryMutex());
    LogindRegistryMap().swap(ids);
}

void LogindSessionIdRegistry::Clear() {
    // Declared before the lock so that it is destroyed after it, which frees the old map outside
    // the lock.
    SessionIdMap old;
    const std::lock_guard lock(LogindRegistryMutex());
    LogindRegistryMap().swap(old);
}

bool LogindSessionIdRegistry::Find(const core::SessionKey& key, std::string& id) {
    const std::lock_guard lock(LogindRegistryMutex());
    const SessionIdMap& ids = LogindRegistryMap();
    const auto found = ids.find(key);
    if (found == ids.end()) {
        return false;
    }
    // The id is copied under the lock, since a reference into the map could dangle after the next
    // Replace. On a miss the caller's string is left unchanged.
    id.assign(found->second);
    return true;
}

SessionIdMap LogindSessionIdRegistry::Copy() {
    const std::lock_guard lock(LogindRegistryMutex());
    return LogindRegistryMap();
}

std::uint32_t LogindSessionNumber(std::string_view sessionId) noexcept {
    std::uint32_t hash = 2166136261u;
    for (const char c : sessionId) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits where char
        // is signed. The multiplication wraps at 32 bits: the id "1" gives 873244444.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash == 0 ? 1 : hash;
}

sd_bus_message* TakeSessionListReply(SdBusQueryState& state, std::int64_t deadlineNs,
                                     const std::stop_token& stop,
                                     WorkingSessionInventory& working) {
    std::string& message = working.inventory.message;
    // A slot or a reply left by an earlier run means the list was already asked for, so that call
    // is continued and no second one is sent.
    if (state.list.slot != nullptr || state.list.reply != nullptr) {
        if (state.bus == nullptr) {
            message = kLogindListLost;
            return nullptr;
        }
    } else {
        // The open connection is tried first. If there is none, or the send on it fails,
        // everything is reset and one fresh connection gets one more try.
        if (state.bus == nullptr || !LogindSendListSessions(state)) {
            state.Reset();
            if (SdBusOpenSystem(&state.bus) < 0) {
                state.bus = nullptr;
                message = "sd_bus_open_system failed";
                return nullptr;
            }
            if (!LogindSendListSessions(state)) {
                state.Reset();
                message = "ListSessions could not be sent";
                return nullptr;
            }
        }
    }
    // A reply that is already parked is taken without driving the bus.
    if (state.list.reply == nullptr) {
        const BusDriveOutcome waited = DriveBusUntil(
            state.bus, [&state] { return state.list.reply != nullptr; }, deadlineNs, stop);
        // The call and the connection stay in state here, which is what lets the next run continue
        // the wait. A failed connection is reset instead, so the next run opens a new one.
        if (waited == BusDriveOutcome::deadlineOrStop) {
            working.inventory.listPending = true;
            message = "waiting for the logind session list; it is collected on a later sample";
            return nullptr;
        }
        if (waited == BusDriveOutcome::connectionFailed) {
            state.Reset();
            message = kLogindListLost;
            return nullptr;
        }
    }
    // Both callbacks write to the message in working, which tells the caller why a null came back.
    return TakeArrayReply(
        state.list, "(susso)",
        [&message](sd_bus_message* reply) { LogindDescribeListError(reply, message); },
        [&message] { message = "ListSessions reply had an unexpected shape"; });
}

bool ParseSessionList(sd_bus_message* reply, const std::stop_token& stop,
                      std::vector<LogindSessionListEntry>& entries,
                      WorkingSessionInventory& working) {
    bool parsed = true;
    // Only kept entries count towards the cap. Reaching it ends the loop as a success, with the
    // rest of the list unread.
    while (entries.size() < kLogindSessionCap) {
        if (stop.stop_requested()) {
            LogindCancel(working);
            parsed = false;
            break;
        }
        const char* id = nullptr;
        std::uint32_t userId = 0;
        const char* userName = nullptr;
        const char* seat = nullptr;
        const char* objectPath = nullptr;
        // The user id and the seat are not kept, but the signature needs a place for each of the
        // five fields.
        const int read =
            SdBusMessageRead(reply, "(susso)", &id, &userId, &userName, &seat, &objectPath);
        if (read < 0) {
            working.inventory.message = "ListSessions reply contained a malformed entry";
            parsed = false;
            break;
        }
        if (read == 0) {
            SdBusMessageExitContainer(reply);
            break;
        }
        // Without an id there is no key, without an object path no property call, and without a
        // user name no usable row, so such an entry is passed over and the loop goes on.
        if (LogindText(id).empty() || LogindText(userName).empty() || objectPath == nullptr) {
            continue;
        }
        // The strings point into the reply, so they are copied here, before it is released below.
        // The loop is left by break and not by return so that every path reaches that release.
        entries.push_back(LogindSessionListEntry{id, userName, objectPath});
    }
    SdBusMessageUnref(reply);
    return parsed;
}

std::vector<std::size_t> SessionDetailRequestOrder(
    const std::vector<LogindSessionListEntry>& entries, const SessionDetailCache& cache) {
    std::vector<std::size_t> order;
    order.reserve(entries.size());
    // Two passes over the list: first the sessions without a cached detail, then the others. With
    // only the second of three sessions uncached the order is 1, 0, 2. New sessions have no row
    // until they are read, so they get the limited call slots first.
    for (const bool cached : {false, true}) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (cache.contains(entries[i].id) == cached) {
                order.push_back(i);
            }
        }
    }
    return order;
}

void RequestSessionDetails(SdBusQueryState& state,
                           const std::vector<LogindSessionListEntry>& entries,
                           const SessionDetailCache& cache) {
    std::size_t inFlight = 0;
    for (const auto& [id, call] : state.pendingDetails) {
        // Calls left over from earlier runs take up slots too: with 60 still unanswered, only 4
        // new ones fit under the limit of 64.
        inFlight += IsBusCallPending(call) ? 1 : 0;
    }
    if (state.bus == nullptr) {
        return;
    }
    for (const std::size_t position : SessionDetailRequestOrder(entries, cache)) {
        // Sessions beyond the limit wait for a later run. With 100 listed and nothing outstanding,
        // 64 are asked for now and 36 are left without a reply in this run.
        if (inFlight >= kSessionDetailCallsInFlight) {
            return;
        }
        const LogindSessionListEntry& entry = entries[position];
        // Creates an empty entry for a session not asked about before. If the send then fails, the
        // entry has neither slot nor reply, so this run counts the session as incomplete and a
        // later run can ask again.
        PendingBusCall& call = state.pendingDetails[entry.id];
        if (call.slot != nullptr || call.reply != nullptr) {
            continue;
        }
        sd_bus_message* message = nullptr;
        if (SdBusMessageNewMethodCall(state.bus, &message, kLogindDestination,
                                      entry.objectPath.c_str(), "org.freedesktop.DBus.Properties",
                                      "GetAll") < 0) {
            continue;
        }
        if (SdBusMessageAppend(message, "s", "org.freedesktop.login1.Session") >= 0 &&
            StartAsyncBusCall(state.bus, message, call) >= 0) {
            ++inFlight;
        }
        SdBusMessageUnref(message);
    }
}

void WaitForSessionDetails(SdBusQueryState& state,
                           const std::vector<LogindSessionListEntry>& entries,
                           std::int64_t deadlineNs, const std::stop_token& stop) {
    if (state.bus == nullptr) {
        return;
    }
    // Calls only ever go from in flight to answered here, so a cursor over the listed
    // sessions' calls finds the first one still outstanding without rescanning.
    std::vector<const PendingBusCall*> calls;
    // The pointers refer to values inside pendingDetails, so nothing may insert into or erase from
    // that map until the wait is over.
    calls.reserve(entries.size());
    for (const LogindSessionListEntry& entry : entries) {
        const auto found = state.pendingDetails.find(entry.id);
        if (found != state.pendingDetails.end() && IsBusCallPending(found->second)) {
            calls.push_back(&found->second);
        }
    }
    std::size_t next = 0;
    // The cursor moves past answered calls and stops at the first outstanding one, so repeated
    // checks do not start over. With no calls collected it is true at once.
    const auto allAnswered = [&calls, &next] {
        while (next < calls.size() && !IsBusCallPending(*calls[next])) {
            ++next;
        }
        return next == calls.size();
    };
    // Running into the deadline needs no action, because unanswered calls stay parked for a later
    // run. A lost connection cannot answer them any more, so they are released with it.
    if (DriveBusUntil(state.bus, allAnswered, deadlineNs, stop) ==
        BusDriveOutcome::connectionFailed) {
        state.Reset();
    }
}

bool CollectSessionDetails(SdBusQueryState& state, const std::stop_token& stop,
                           std::int64_t deadlineNs,
                           const std::vector<LogindSessionListEntry>& entries,
                           SessionDetailCache& cache, WorkingSessionInventory& working) {
    RequestSessionDetails(state, entries, cache);
    WaitForSessionDetails(state, entries, deadlineNs, stop);
    // Leaves before any reply is taken, so replies that have arrived stay parked in state.
    if (stop.stop_requested()) {
        return false;
    }
    for (const LogindSessionListEntry& entry : entries) {
        const auto pending = state.pendingDetails.find(entry.id);
        auto cached = cache.find(entry.id);
        // Without a reply the session keeps its earlier detail, if it has one. If it has none it
        // gets no row in this run, which unreadSessions reports so that the caller can read again
        // soon.
        if (pending == state.pendingDetails.end() || pending->second.reply == nullptr) {
            working.inventory.detailIncomplete = true;
            if (cached == cache.end()) {
                working.inventory.unreadSessions = true;
            }
            continue;
        }
        // The reply is taken out of the call before the call is released; from here this function
        // owns it and releases it at the end of the step.
        sd_bus_message* reply = std::exchange(pending->second.reply, nullptr);
        ReleasePendingBusCall(pending->second);
        // A first reply creates the detail with start time 0 and state "unknown", so the session
        // gets a row even if the reply turns out to be unreadable.
        if (cached == cache.end()) {
            cached = cache.emplace(entry.id, LogindSessionDetail{0, "unknown", {}}).first;
        }
        // Reading into a copy keeps the cached detail whole if the reply breaks off halfway.
        // Properties the reply does not contain keep their earlier values.
        LogindSessionDetail read = cached->second;
        if (LogindReadSessionProperties(reply, read)) {
            cached->second = std::move(read);
        }
        SdBusMessageUnref(reply);
    }
    return true;
}

void BuildLogindSessionRows(const std::vector<LogindSessionListEntry>& entries,
                            const SessionDetailCache& cache, WorkingSessionInventory& working) {
    // One allocation of the final size: growing rows this large page by page costs more than
    // building them.
    working.inventory.sessions.reserve(working.inventory.sessions.size() + entries.size());
    for (const LogindSessionListEntry& entry : entries) {
        const auto cached = cache.find(entry.id);
        // These are the sessions that CollectSessionDetails has marked as unread.
        if (cached == cache.end()) {
            continue;
        }
        const LogindSessionDetail& detail = cached->second;
        core::SessionSnapshot row = NewSessionRow(
            LogindSessionNumber(entry.id), detail.timestampMonotonic, entry.userName, detail.state);
        // Taken from the row before the row is moved into the list. The key serves two maps: the
        // scope map copies it, and the id map, which comes last, may move it.
        core::SessionKey key = SessionRowKey(row);
        if (!detail.scope.empty()) {
            working.inventory.scopeBySession.insert_or_assign(key, detail.scope);
        }
        working.idByKey.insert_or_assign(std::move(key), entry.id);
        working.inventory.sessions.push_back(std::move(row));
    }
}

bool IsSessionDetailInFlight(const SdBusQueryState& state, const LogindSessionListEntry& entry) {
    return IsBusCallPending(state.pendingDetails, entry.id);
}

LinuxSessionInventory CollectLogindSessions(SdBusQueryState& state, SessionDetailCache& cache,
                                            const std::stop_token& stop, std::int64_t deadlineNs,
                                            const UtmpFallbackSource& utmp) {
    WorkingSessionInventory working;
    LinuxSessionInventory& inventory = working.inventory;
    std::vector<LogindSessionListEntry> entries;
    // Too late or stopped before any bus work: the run counts as cancelled, and utmp is not tried
    // either.
    if (stop.stop_requested() || SteadyClockNowNs() >= deadlineNs) {
        LogindCancel(working);
    } else if (!SdBusAvailable()) {
        inventory.message = "no sd-bus library is installed (libsystemd, libelogind or basu)";
    } else if (sd_bus_message* reply = TakeSessionListReply(state, deadlineNs, stop, working);
               reply != nullptr && ParseSessionList(reply, stop, entries, working)) {
        // The set holds views of the ids in entries, so entries must not change while it is in
        // use.
        std::unordered_set<std::string_view> listed;
        listed.reserve(entries.size());
        for (const LogindSessionListEntry& entry : entries) {
            listed.insert(entry.id);
        }
        // Details of ended sessions go, which keeps the cache from growing beyond the latest list.
        std::erase_if(cache, [&listed](const auto& item) { return !listed.contains(item.first); });
        for (auto it = state.pendingDetails.begin(); it != state.pendingDetails.end();) {
            if (listed.contains(it->first)) {
                ++it;
            } else {
                // Released before the erase removes the entry that holds the call.
                ReleasePendingBusCall(it->second);
                it = state.pendingDetails.erase(it);
            }
        }
        if (!CollectSessionDetails(state, stop, deadlineNs, entries, cache, working)) {
            LogindCancel(working);
        } else {
            BuildLogindSessionRows(entries, cache, working);
            // Incomplete detail still counts as success: the rows that could be built are used,
            // and the message says what is carried over or not yet listed.
            working.logindSucceeded = true;
            inventory.message = "logind session inventory collected via sd-bus";
            if (inventory.detailIncomplete) {
                inventory.message +=
                    inventory.unreadSessions
                        ? "; session detail ran out of this sample's budget, so some detail is "
                          "carried over from an earlier read and a session that has never been "
                          "read is not listed yet"
                        : "; session detail ran out of this sample's budget and is carried over "
                          "from an earlier read";
            }
        }
    }

    LinuxSessionInventory result;
    // Only the flag and the message are handed back. Returning before the fallback keeps utmp from
    // replacing a logind list that is merely late, and leaves the detail cache for the next run.
    if (inventory.cancelled || inventory.listPending) {
        result.cancelled = inventory.cancelled;
        result.listPending = inventory.listPending;
        result.message = std::move(inventory.message);
        return result;
    }
    if (working.logindSucceeded) {
        result = std::move(inventory);
        result.source = 0;
        // The id map is a separate member of working, so it is still intact after the inventory
        // was moved out above.
        LogindSessionIdRegistry::Replace(std::move(working.idByKey));
        SortSessionRowsByUser(result.sessions);
        return result;
    }

    // Logind gave no usable list, so its details are dropped. Once it answers again, each session
    // counts as never read and is asked about afresh.
    cache.clear();
    UtmpSessionInventory fallback = ReadUtmpSessions(stop, deadlineNs, utmp.databasePath);
    if (fallback.cancelled) {
        result.cancelled = true;
        result.message = std::move(fallback.message);
    } else if (fallback.collected) {
        // Utmp rows have no logind id, so ids from an earlier logind run must not be found for
        // them.
        LogindSessionIdRegistry::Clear();
        result.sessions = std::move(fallback.sessions);
        result.source = 1;
        result.message =
            "systemd-logind unavailable (" + inventory.message + "); using bounded utmp fallback";
        SortSessionRowsByUser(result.sessions);
    } else {
        // Neither source worked, and the message joins both reasons. The registry keeps its ids,
        // which still fit the logind sessions that RefreshSessions may go on showing.
        result.noSource = true;
        result.message = "no systemd-logind and no readable utmp session records on this system (" +
                         inventory.message + "; " + fallback.message + ")";
    }
    return result;
}

}  // namespace kavo::providers
