#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "providers/os/session_account.h"
#include "providers/services/init_service_inventory.h"
#include "providers/services/service_inventory_result.h"

// Slow inventories read on detached threads of their own. Each kind has one mailbox that the
// platform services and the running reader share; the reader touches nothing but the mailbox
// and its own copies, so the platform services can be destroyed while a read still runs.
namespace kavo::providers {

// At most one read in flight, and the newest finished result until the pass takes it.
template <typename T>
struct SingleFlightMailbox {
    std::mutex mutex;  // held only for flag tests and for moving results, never during a read
    std::optional<T> result;
    bool inFlight = false;
    bool accepting = true;  // cleared when the owner goes; later results are dropped
};

enum class BackgroundStart {
    started,
    busy,         // a read is in flight, or the owner has gone
    threadFailed  // no thread could be created; the mailbox is idle again
};

// Whether the owner still wants results; what a long read polls between its steps.
template <typename T>
bool MailboxAccepting(SingleFlightMailbox<T>& mailbox) {
    std::lock_guard lock(mailbox.mutex);
    return mailbox.accepting;
}

template <typename T>
bool MailboxInFlight(SingleFlightMailbox<T>& mailbox) {
    std::lock_guard lock(mailbox.mutex);
    return mailbox.inFlight;
}

// Starts `read` on a detached thread unless a read is in flight or the owner has gone.
// `read(keepGoing)` returns the T to deliver; it holds only what it captured.
template <typename T, typename Read>
BackgroundStart StartSingleFlightRead(const std::shared_ptr<SingleFlightMailbox<T>>& mailbox,
                                      Read read) {
    {
        std::lock_guard lock(mailbox->mutex);
        if (!mailbox->accepting || mailbox->inFlight) return BackgroundStart::busy;
        mailbox->inFlight = true;
    }
    try {
        std::thread([mailbox, read = std::move(read)]() mutable {
            SingleFlightMailbox<T>& box = *mailbox;
            const std::function<bool()> keepGoing = [&box] { return MailboxAccepting(box); };
            std::optional<T> result;
            try {
                result.emplace(read(keepGoing));
            } catch (...) {
                // The readers turn their own failures into results; this only guards the
                // flight flag, so that a later read can start.
            }
            std::lock_guard lock(box.mutex);
            box.inFlight = false;
            if (result && box.accepting) box.result = std::move(*result);
        }).detach();
    } catch (...) {
        std::lock_guard lock(mailbox->mutex);
        mailbox->inFlight = false;
        return BackgroundStart::threadFailed;
    }
    return BackgroundStart::started;
}

// Moves a waiting result out, leaving the mailbox empty.
template <typename T>
std::optional<T> TakeFinishedRead(SingleFlightMailbox<T>& mailbox) {
    std::optional<T> taken;
    {
        std::lock_guard lock(mailbox.mutex);
        if (mailbox.result) {
            taken.emplace(std::move(*mailbox.result));
            mailbox.result.reset();
        }
    }
    return taken;
}

// The owner's goodbye: later results are dropped, a waiting one is destroyed now.
template <typename T>
void CloseMailbox(SingleFlightMailbox<T>& mailbox) {
    std::optional<T> dropped;
    std::lock_guard lock(mailbox.mutex);
    mailbox.accepting = false;
    dropped.swap(mailbox.result);
}

// Account data of the session users by name; an empty value: no such user, or the lookup
// failed.
using SessionAccountLookup = std::unordered_map<std::string, std::optional<detail::AccountRecord>>;

// The readers the background threads run; tests replace them.
using InitServiceReader = std::function<InitServiceInventory(
    LinuxServiceManager, const std::filesystem::path& root, const std::function<bool()>&)>;
using SessionAccountResolver =
    std::function<SessionAccountLookup(const std::vector<std::string>& userNames)>;

// One init-service read for `manager` under `root`; never throws.
InitServiceInventory CollectInitServices(LinuxServiceManager manager,
                                         const std::filesystem::path& root,
                                         const std::function<bool()>& keepGoing);

// Password and group database look-ups for each name; a failed look-up gives an empty value.
SessionAccountLookup ResolveSessionAccounts(const std::vector<std::string>& userNames);

// The full name of a GECOS field: up to its first comma.
std::string GecosFullName(const char* gecos);

// The buffer size for a reentrant database look-up from sysconf's suggestion.
std::size_t LookupBufferSize(long suggested) noexcept;

// "systemd", "SysVinit", "OpenRC", "runit" or "an unrecognized service manager".
const char* ServiceManagerName(LinuxServiceManager manager) noexcept;

}  // namespace kavo::providers
