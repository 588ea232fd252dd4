#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/session_snapshot.h"
#include "providers/dbus/async_bus_call.h"
#include "providers/os/session_account.h"

namespace kavo::providers {

// The cache keeps no more users than this after each sample.
inline constexpr std::size_t kSessionAccountCacheCap = 1024;

struct CachedAccount {
    std::optional<detail::AccountRecord> record;  // empty: unknown user or failed lookup
    std::uint64_t lastUsedSample = 0;
    std::uint64_t retryAfterSample = 0;  // an entry without a record is looked up again from here
};

// By user name; owned by the platform services and touched only on the collecting thread.
using SessionAccountCache = StringKeyMap<CachedAccount>;

// Fills every row's account figures from the cache and returns the user names to look up, each
// once, in the order first met. Trims the cache to kSessionAccountCacheCap, least recently read
// first.
std::vector<std::string> UnresolvedSessionUserNames(std::vector<core::SessionSnapshot>& rows,
                                                    const core::ValueProvenance& provenance,
                                                    SessionAccountCache& cache,
                                                    std::uint64_t sampleNumber);

// Sets the six account figures of a row to `status`, without values.
void MarkSessionAccountUnavailable(core::SessionSnapshot& row, core::ObservedValueStatus status,
                                   const core::ValueProvenance& provenance);

// Whether the account belongs to "sudo", "wheel" or "admin". Calls the group database: only for
// the account lookup thread.
bool IsAdministratorAccount(const char* userName, gid_t primaryGroup);
bool IsAdministratorGroup(gid_t group);

}  // namespace kavo::providers
