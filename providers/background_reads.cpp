/*
 * Reads service lists and account data that can take long to gather. CollectInitServices picks the
 * reader that fits the service manager, and ResolveSessionAccounts asks the password and group
 * databases for each name. Both catch what is thrown while they gather: the first reports a failed
 * inventory, the second an empty map. The other functions are small helpers that keep no state.
 */
#include "providers/background_reads.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <exception>

#include "providers/services/openrc_services.h"
#include "providers/services/runit_services.h"
#include "providers/services/sysvinit_services.h"
#include "providers/sessions/session_accounts.h"

namespace kavo::providers {

namespace {

// Covers the whole pass, while the limit below is handed over for each script; twelve scripts at
// 5000 ms add up to these 60 seconds.
constexpr auto kSysVinitPassDeadline = std::chrono::seconds(60);
constexpr int kStatusActionLimitMs = 5000;

// The failed flag sets this apart from a manager that simply has no services.
InitServiceInventory FailedInitInventory(LinuxServiceManager manager, const char* message) {
    InitServiceInventory inventory;
    inventory.manager = manager;
    inventory.failed = true;
    inventory.message = message;
    return inventory;
}

}  // namespace

// The returned strings are literals, so callers may keep the pointer and must not free it.
const char* ServiceManagerName(LinuxServiceManager manager) noexcept {
    switch (manager) {
        case LinuxServiceManager::systemd:
            return "systemd";
        case LinuxServiceManager::sysVinit:
            return "SysVinit";
        case LinuxServiceManager::openRc:
            return "OpenRC";
        case LinuxServiceManager::runit:
            return "runit";
        default:
            return "an unrecognized service manager";
    }
}

InitServiceInventory CollectInitServices(LinuxServiceManager manager,
                                         const std::filesystem::path& root,
                                         const std::function<bool()>& keepGoing) {
    try {
        switch (manager) {
            case LinuxServiceManager::openRc:
                return CollectOpenRcServices(root);
            case LinuxServiceManager::runit:
                return CollectRunitServices(root);
            // Only this reader is given keepGoing and a deadline. The other two get just the root,
            // so a cleared mailbox does not interrupt them through keepGoing.
            case LinuxServiceManager::sysVinit:
                return CollectSysVinitServices(
                    root,
                    [](const std::filesystem::path& script) {
                        return RunInitScriptStatus(script, kStatusActionLimitMs);
                    },
                    keepGoing, std::chrono::steady_clock::now() + kSysVinitPassDeadline);
            // systemd ends up here too, as no reader is chosen for it in this switch.
            default:
                return FailedInitInventory(manager,
                                           "no read-only service list for this service manager");
        }
    } catch (...) {
        return FailedInitInventory(manager, "service list collection threw an exception");
    }
}

std::size_t LookupBufferSize(long suggested) noexcept {
    // sysconf returns -1 when it has no suggestion, which gives 16384. So do 512 and 2097152, both
    // outside the accepted range, while 4096 is used as it is.
    return suggested >= 1024 && suggested <= 1048576 ? static_cast<std::size_t>(suggested) : 16384;
}

std::string GecosFullName(const char* gecos) {
    if (gecos == nullptr) return {};
    const char* comma = std::strchr(gecos, ',');
    // "Full Name,Room 4" gives "Full Name"; a field without a comma is taken whole.
    return comma == nullptr ? std::string(gecos) : std::string(gecos, comma);
}

SessionAccountLookup ResolveSessionAccounts(const std::vector<std::string>& userNames) {
    SessionAccountLookup accounts;
    try {
        std::vector<char> buffer;
        // The strings of the password entry live in buffer, so the group look-up, made while that
        // entry is still in use, needs a buffer of its own.
        std::vector<char> groupBuffer;
        for (const std::string& name : userNames) {
            buffer.assign(LookupBufferSize(::sysconf(_SC_GETPW_R_SIZE_MAX)), 0);
            passwd entry{};
            passwd* found = nullptr;
            std::optional<detail::AccountRecord> value;
            // An unknown user is reported as success with a null found, so both tests are needed.
            if (::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
                found != nullptr) {
                detail::AccountRecord record;
                record.userId = found->pw_uid;
                record.homeDirectory = found->pw_dir != nullptr ? found->pw_dir : "";
                record.loginShell = found->pw_shell != nullptr ? found->pw_shell : "";
                record.fullName = GecosFullName(found->pw_gecos);
                groupBuffer.assign(LookupBufferSize(::sysconf(_SC_GETGR_R_SIZE_MAX)), 0);
                group groupEntry{};
                group* groupFound = nullptr;
                // A failed group look-up leaves primaryGroup unset and the account is still
                // delivered.
                if (::getgrgid_r(found->pw_gid, &groupEntry, groupBuffer.data(), groupBuffer.size(),
                                 &groupFound) == 0 &&
                    groupFound != nullptr && groupFound->gr_name != nullptr) {
                    record.primaryGroup = groupFound->gr_name;
                }
                record.administrator = IsAdministratorAccount(name.c_str(), found->pw_gid);
                value = std::move(record);
            }
            // Stored even when empty, so a name that was asked for without success differs from
            // one never asked. A repeated name is looked up again and replaces its earlier value.
            accounts.insert_or_assign(name, std::move(value));
        }
    } catch (...) {
        // The names stay unresolved and a later sessions stage asks again.
        accounts.clear();
    }
    // After an exception the map is empty, without even the names resolved before it.
    return accounts;
}

}  // namespace kavo::providers
