#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/session_snapshot.h"
#include "providers/dbus/async_bus_call.h"
#include "providers/sessions/session_rows.h"

namespace kavo::providers {

// A listed session's GetAll call; parked like every other asynchronous call.
using PendingSessionCall = PendingBusCall;

// The session list is cut here, and no more property calls than this are outstanding.
inline constexpr std::size_t kLogindSessionCap = 512;
inline constexpr std::size_t kSessionDetailCallsInFlight = 64;

// The session inventory's conversation with the system bus, owned by the platform services
// and used only by the collecting thread.
struct SdBusQueryState {
    sd_bus* bus = nullptr;
    PendingBusCall list;               // the ListSessions call: its slot, then the reply it left
    PendingBusCallMap pendingDetails;  // by logind session id

    SdBusQueryState() = default;
    SdBusQueryState(const SdBusQueryState&) = delete;
    SdBusQueryState& operator=(const SdBusQueryState&) = delete;
    ~SdBusQueryState();

    // Releases the pending calls, the list call and its reply, then the connection.
    void Reset();
};

struct LogindSessionDetail {
    std::uint64_t timestampMonotonic = 0;  // microseconds, monotonic clock, at session start
    std::string state;
    std::string scope;  // the session unit; may be empty
};

// Details by logind session id; holds only sessions of the latest list.
using SessionDetailCache = StringKeyMap<LogindSessionDetail>;

struct LogindSessionListEntry {
    std::string id;
    std::string userName;
    std::string objectPath;
};

struct LinuxSessionInventory {
    std::vector<core::SessionSnapshot> sessions;  // sorted by user name
    SessionScopeMap scopeBySession;               // logind rows with a scope only
    std::int32_t source = 0;                      // 0 logind, 1 utmp
    bool noSource = false;
    bool cancelled = false;
    bool listPending = false;
    bool detailIncomplete = false;  // a listed session got no fresh properties in this run
    bool unreadSessions = false;    // a listed session was never read and has no row yet
    std::string message;
};

// What a run builds before it hands the result over.
struct WorkingSessionInventory {
    LinuxSessionInventory inventory;
    SessionIdMap idByKey;  // every logind row's session id
    bool logindSucceeded = false;
};

// Where the utmp fallback reads; empty members keep the C library's defaults.
struct UtmpFallbackSource {
    std::optional<std::string> databasePath;
};

// The process-wide map from a logind row's key to its session id. The Users page and process
// attribution look sessions up here; a missing key means the session has no logind id.
class LogindSessionIdRegistry {
  public:
    static void Replace(SessionIdMap ids);
    static void Clear();
    // Copies the id into `id` (reusing its storage); false when the key has none.
    static bool Find(const core::SessionKey& key, std::string& id);
    static SessionIdMap Copy();
};

// The row number of a logind session: FNV-1a (32 bits) of its id, never 0.
std::uint32_t LogindSessionNumber(std::string_view sessionId) noexcept;

// One run of the session inventory within `deadlineNs` (steady clock). The state and the cache
// carry over between runs; when logind cannot be used the run lists utmp sessions instead.
LinuxSessionInventory CollectLogindSessions(SdBusQueryState& state, SessionDetailCache& cache,
                                            const std::stop_token& stop, std::int64_t deadlineNs,
                                            const UtmpFallbackSource& utmp = {});

// The ListSessions reply positioned inside its array, or null with the message (and perhaps
// `listPending`) set in `working`.
sd_bus_message* TakeSessionListReply(SdBusQueryState& state, std::int64_t deadlineNs,
                                     const std::stop_token& stop, WorkingSessionInventory& working);

// Reads the listed sessions, at most kLogindSessionCap; releases the reply either way.
bool ParseSessionList(sd_bus_message* reply, const std::stop_token& stop,
                      std::vector<LogindSessionListEntry>& entries,
                      WorkingSessionInventory& working);

// Asks for, waits for and reads the listed sessions' properties; false only on a stop.
bool CollectSessionDetails(SdBusQueryState& state, const std::stop_token& stop,
                           std::int64_t deadlineNs,
                           const std::vector<LogindSessionListEntry>& entries,
                           SessionDetailCache& cache, WorkingSessionInventory& working);

// Positions in `entries`: sessions never read first, then the others, each in list order.
std::vector<std::size_t> SessionDetailRequestOrder(
    const std::vector<LogindSessionListEntry>& entries, const SessionDetailCache& cache);

// Sends GetAll for listed sessions without an outstanding call, keeping at most
// kSessionDetailCallsInFlight in flight.
void RequestSessionDetails(SdBusQueryState& state,
                           const std::vector<LogindSessionListEntry>& entries,
                           const SessionDetailCache& cache);

// Drives the bus until no listed session has a call in flight, or the deadline or a stop.
void WaitForSessionDetails(SdBusQueryState& state,
                           const std::vector<LogindSessionListEntry>& entries,
                           std::int64_t deadlineNs, const std::stop_token& stop);

// A row for every listed session with a cached detail, in list order.
void BuildLogindSessionRows(const std::vector<LogindSessionListEntry>& entries,
                            const SessionDetailCache& cache, WorkingSessionInventory& working);

// True while the session's GetAll call is sent and unanswered.
bool IsSessionDetailInFlight(const SdBusQueryState& state, const LogindSessionListEntry& entry);

}  // namespace kavo::providers
