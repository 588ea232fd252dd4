/*
 * Lists logged-in users by walking the utmp database through the C library. The path is checked
 * first, then one lock covers choosing the database, the walk and the return to the default path,
 * because the library keeps all of that as process-wide state. A stop request or the deadline is
 * tested before the work and again at each record.
 */
#include "providers/sessions/utmp_sessions.h"

#include <paths.h>
#include <sys/stat.h>
#include <utmp.h>

#include <cstring>
#include <mutex>
#include <string_view>

#include "providers/dbus/async_bus_call.h"
#include "providers/sessions/session_rows.h"

namespace kavo::providers {

namespace {

constexpr char kUtmpCancelled[] = "utmp inventory cancelled";

// The C library's user-accounting walk keeps one cursor per process; every walk holds this.
std::mutex& UtmpWalkMutex() {
    static std::mutex mutex;
    return mutex;
}

bool UtmpWalkMustStop(const std::stop_token& stop, std::int64_t deadlineNs) {
    return stop.stop_requested() || SteadyClockNowNs() >= deadlineNs;
}

// ut_user need not end in a zero byte when the name fills the field.
std::string_view UtmpUserName(const utmp& record) {
    return std::string_view(record.ut_user, ::strnlen(record.ut_user, sizeof record.ut_user));
}

}  // namespace

UtmpSessionInventory ReadUtmpSessions(const std::stop_token& stop, std::int64_t deadlineNs,
                                      const std::optional<std::string>& databasePath) {
    UtmpSessionInventory result;
    if (UtmpWalkMustStop(stop, deadlineNs)) {
        result.cancelled = true;
        result.message = kUtmpCancelled;
        return result;
    }
    const std::string checked = databasePath ? *databasePath : std::string("/var/run/utmp");
    struct stat status {};
    // A missing file must be caught here: the walk would simply find no records, and the result
    // would look like a complete, empty inventory.
    if (::stat(checked.c_str(), &status) != 0) {
        result.message = checked + " does not exist or is not accessible";
        return result;
    }

    // Taken before utmpname, so no other walk here can start while a different database is
    // selected.
    const std::lock_guard lock(UtmpWalkMutex());
    if (databasePath && ::utmpname(databasePath->c_str()) != 0) {
        result.message = checked + " does not exist or is not accessible";
        return result;
    }
    ::setutent();
    for (;;) {
        const utmp* record = ::getutent();
        // The bound counts kept rows, not records read. Both the end and the bound report the
        // inventory as collected.
        if (record == nullptr || result.sessions.size() >= kUtmpSessionRowCap) {
            result.collected = true;
            result.message = "bounded utmp session inventory collected";
            break;
        }
        // Rows read so far stay in the result, with `collected` still false.
        if (UtmpWalkMustStop(stop, deadlineNs)) {
            result.cancelled = true;
            result.message = kUtmpCancelled;
            break;
        }
        const std::string_view user = UtmpUserName(*record);
        if (record->ut_type != USER_PROCESS || user.empty()) {
            continue;
        }
        // Session numbers are 0 in all these rows, so the process id is what tells two logins of
        // one user apart.
        const auto instance = static_cast<std::uint64_t>(static_cast<std::int64_t>(record->ut_pid));
        // The name is copied into a string because the next getutent call may overwrite the
        // record.
        result.sessions.push_back(NewSessionRow(0, instance, std::string(user), "online"));
    }
    ::endutent();
    if (databasePath) {
        // Later walks without a path read the default database again.
        ::utmpname(_PATH_UTMP);
    }
    return result;
}

}  // namespace kavo::providers
