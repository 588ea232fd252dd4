#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/system_snapshot.h"
#include "providers/background_reads.h"
#include "providers/linux_platform_services.h"
#include "providers/pass_times.h"
#include "providers/sessions/logind_sessions.h"
#include "providers/sessions/session_accounts.h"

// The sessions stage: the last complete session inventory, refreshed at most every 5 s within
// the pass's D-Bus budget, with the users' account data from a background reader.
namespace kavo::providers {

inline constexpr std::int64_t kSessionRefreshNs = 5'000'000'000;
inline constexpr std::uint64_t kAccountRetryGenerations = 30;

struct SessionStageState {
    SdBusQueryState logind;
    SessionDetailCache details;
    UtmpFallbackSource utmp;
    LinuxSessionInventory cached;
    bool published = false;
    bool refreshFailed = false;
    std::string refreshFailureMessage;
    std::int64_t nextRefreshAt = 0;
    SessionAccountCache accounts;
    std::shared_ptr<SingleFlightMailbox<SessionAccountLookup>> accountMailbox =
        std::make_shared<SingleFlightMailbox<SessionAccountLookup>>();
    SessionAccountResolver accountResolver;  // empty: ResolveSessionAccounts
};

// Reads the session inventory when due; true when a stop was requested during the read.
bool RefreshSessions(SessionStageState& state, ProviderCounters& counters,
                     const core::SampleRequest& request, const PassTimes& times,
                     std::uint64_t budgetNs, std::int64_t nowNs);

// The pass's copy of the held inventory, its message explaining a failed refresh.
LinuxSessionInventory PrepareSessionCopy(const SessionStageState& state);

// Attributes processes, fills account data, writes the row "sessions" and moves the copy's
// sessions into the snapshot.
void PublishSessions(SessionStageState& state, core::SystemSnapshot& snapshot,
                     LinuxSessionInventory& copy, const core::SampleRequest& request,
                     const PassTimes& times);

// Starts an account read for `userNames` unless one is in flight.
void BeginSessionAccountResolution(SessionStageState& state,
                                   const std::vector<std::string>& userNames);

}  // namespace kavo::providers
