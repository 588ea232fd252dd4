/*
 * Holds the last session inventory between samples and turns it into the snapshot's session list
 * and its status row. RefreshSessions replaces the held inventory or marks it as failed,
 * PrepareSessionCopy copies it with the message to show, and PublishSessions completes that copy
 * and moves its sessions into the snapshot. They belong in that order within a pass; working on a
 * copy leaves the held inventory whole for passes that do not refresh. Account lookups run in the
 * background, and a later PublishSessions picks up their result.
 */
#include "providers/session_stage.h"

#include <utility>

#include "providers/capability_report.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/sessions/session_attribution.h"

namespace kavo::providers {

namespace {

constexpr char kSessionsImpact[] = "The Users page";

CapabilityReportRow SessionRow(core::CapabilityStatus status, core::FailureClass failureClass,
                               std::string source, std::string impact) {
    CapabilityReportRow row;
    row.status = status;
    row.source = std::move(source);
    row.capabilityImpact.failureClass = failureClass;
    row.capabilityImpact.impact = std::move(impact);
    return row;
}

// The order of the tests decides the row. A failed refresh comes first, so a held utmp inventory
// whose refresh failed is reported with that failure and not with the fallback text.
CapabilityReportRow SessionsCapabilityRow(const SessionStageState& state,
                                          const LinuxSessionInventory& copy) {
    using core::CapabilityStatus;
    using core::FailureClass;
    if (state.refreshFailed) {
        return SessionRow(CapabilityStatus::degraded, FailureClass::fault, copy.message,
                          kSessionsImpact);
    }
    if (copy.noSource) {
        return SessionRow(CapabilityStatus::unsupported, FailureClass::notOffered,
                          "no systemd-logind and no readable utmp session records on this system",
                          kSessionsImpact);
    }
    if (copy.source == 1) {
        return SessionRow(CapabilityStatus::degraded, FailureClass::notOffered,
                          "systemd-logind unavailable; falling back to bounded utmp session "
                          "inventory (no seat/remote/class detail, coarse username-based process "
                          "correlation)",
                          "Seat, remote and session-class detail on the Users page");
    }
    if (copy.detailIncomplete) {
        return SessionRow(CapabilityStatus::degraded, FailureClass::fault, copy.message,
                          "Session detail on the Users page, some of it a cycle old");
    }
    return SessionRow(CapabilityStatus::supported, FailureClass::unclassified,
                      "logind session inventory via D-Bus", {});
}

// The sum saturates instead of wrapping: 100 gives 130, while a generation less than 30 below the
// maximum gives UINT64_MAX. A wrapped sum would be a small number that already lies in the past.
std::uint64_t SessionRetryGeneration(std::uint64_t generation) noexcept {
    return generation > UINT64_MAX - kAccountRetryGenerations
               ? UINT64_MAX
               : generation + kAccountRetryGenerations;
}

}  // namespace

bool RefreshSessions(SessionStageState& state, ProviderCounters& counters,
                     const core::SampleRequest& request, const PassTimes& times,
                     std::uint64_t budgetNs, std::int64_t nowNs) {
    // The due time counts only once something is published, so the first pass reads at once.
    if (state.published && times.passStart < state.nextRefreshAt) return false;
    // The collector compares this deadline with the steady clock, so nowNs has to come from that
    // clock.
    LinuxSessionInventory fresh =
        CollectLogindSessions(state.logind, state.details, request.stopToken,
                              nowNs + static_cast<std::int64_t>(budgetNs), state.utmp);
    if (request.stopToken.stop_requested()) return true;

    // The list call is still in flight. Making the next pass due at once lets it collect the
    // reply; an inventory already published stays as it is, and neither counter moves.
    if (fresh.listPending) {
        state.nextRefreshAt = times.passStart;
        if (!state.published) {
            // The message is copied before the move on the next line empties it.
            state.refreshFailureMessage = fresh.message;
            state.cached = std::move(fresh);
            state.published = true;
            state.refreshFailed = true;
        }
        return false;
    }
    if (fresh.cancelled) {
        state.nextRefreshAt = times.passStart;
        if (!state.published) {
            // Copied, not moved, because the message of fresh is still needed below.
            state.cached = fresh;
            state.published = true;
        }
        state.refreshFailed = true;
        state.refreshFailureMessage = std::move(fresh.message);
        CountFailure(counters);
        return false;
    }
    // A session that was never read has no row yet, so the next pass reads again instead of
    // waiting 5 s. Otherwise a pass starting at 12 s sets the next read to 17 s.
    state.nextRefreshAt =
        fresh.unreadSessions ? times.passStart : times.passStart + kSessionRefreshNs;
    if (fresh.noSource && state.published && !state.cached.noSource && !state.cached.listPending) {
        // logind went away: the sessions last seen stay, explained as such.
        state.refreshFailed = true;
        state.refreshFailureMessage = std::move(fresh.message);
        CountFailure(counters);
        return false;
    }
    state.cached = std::move(fresh);
    state.published = true;
    state.refreshFailed = false;
    state.refreshFailureMessage.clear();
    CountSuccess(counters, request.sequence, times.sampledAt);
    return false;
}

LinuxSessionInventory PrepareSessionCopy(const SessionStageState& state) {
    LinuxSessionInventory copy = state.cached;
    if (state.refreshFailed) {
        copy.message = state.refreshFailureMessage;
        // The placeholder published while the first list is pending holds no sessions, so it must
        // not claim to show an earlier inventory.
        if (!state.cached.listPending) copy.message += "; showing last complete session inventory";
    }
    return copy;
}

void BeginSessionAccountResolution(SessionStageState& state,
                                   const std::vector<std::string>& userNames) {
    // The resolver and the names are copied into the closure, which therefore does not refer to
    // state or to the caller's vector while the read runs.
    const SessionAccountResolver resolver = state.accountResolver;
    StartSingleFlightRead(state.accountMailbox,
                          [resolver, names = userNames](const std::function<bool()>&) {
                              return resolver ? resolver(names) : ResolveSessionAccounts(names);
                          });
}

void PublishSessions(SessionStageState& state, core::SystemSnapshot& snapshot,
                     LinuxSessionInventory& copy, const core::SampleRequest& request,
                     const PassTimes& times) {
    const core::ValueProvenance provenance = MakeSampleProvenance(
        "linux.sessions", request, static_cast<std::uint64_t>(times.sampledAt));
    AttributeProcessesToSessions(copy.sessions, snapshot.processes, copy.scopeBySession,
                                 copy.source == 1, provenance);

    const std::uint64_t generation = request.sequence;
    // Finished lookups are stored before the unresolved names are worked out, so names answered
    // just now are already in the cache.
    if (std::optional<SessionAccountLookup> taken = TakeFinishedRead(*state.accountMailbox)) {
        for (auto& [name, account] : *taken) {
            CachedAccount& entry = state.accounts[name];
            // Reads account before the next line moves it away. A found account gets the highest
            // number and so no retry by sample count; a missing one looked up at sample 100 may be
            // asked for again from 130.
            entry.retryAfterSample = account ? UINT64_MAX : SessionRetryGeneration(generation);
            entry.record = std::move(account);
            entry.lastUsedSample = generation;
        }
    }
    const std::vector<std::string> unresolved =
        UnresolvedSessionUserNames(copy.sessions, provenance, state.accounts, generation);
    if (!unresolved.empty()) BeginSessionAccountResolution(state, unresolved);

    snapshot.collectorStatus.insert_or_assign(
        "sessions", ToCollectorStatus(SessionsCapabilityRow(state, copy)));
    // This empties the sessions of the caller's copy; the held inventory in state is a separate
    // object and keeps its own.
    snapshot.sessions = std::move(copy.sessions);
}

}  // namespace kavo::providers
