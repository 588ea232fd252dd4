/*
 * Checks an action request, finds its process again and passes both to the platform backend.
 * Malformed requests are refused before the resolver is asked, and a failed resolution is
 * translated into an action result. The backend is reached only after the identity of the process
 * found matches the one in the request. Failures found here come back as an outcome with a message
 * key, not as exceptions.
 */
#include "core/engine/process_actions.h"

#include <array>
#include <utility>

namespace kavo::core {
namespace {

ActionResult Failure(ActionOutcome outcome, std::int64_t systemError, std::string messageKey) {
    ActionResult result;
    result.outcome = outcome;
    result.systemError = systemError;
    result.messageKey = std::move(messageKey);
    return result;
}

// The third identity part is compared only when both keys carry it: a platform that cannot
// supply it must still be able to act on processes it identified by the first two parts.
bool SameProcess(const ProcessKey& resolved, const ProcessKey& target) {
    // A pid alone does not identify a process, because systems reuse pids; the start identity
    // tells two holders of the same pid apart.
    if (resolved.pid != target.pid || resolved.startIdentity != target.startIdentity) return false;
    if (resolved.extraIdentity && target.extraIdentity) {
        return *resolved.extraIdentity == *target.extraIdentity;
    }
    return true;
}

ActionResult UnresolvedResult(const ProcessResolution& resolution) {
    switch (resolution.status) {
        case ResolutionStatus::gone:
            return Failure(ActionOutcome::targetGone, resolution.systemError, "action.targetGone");
        case ResolutionStatus::accessDenied:
            return Failure(ActionOutcome::accessDenied, resolution.systemError,
                           "action.accessDenied");
        case ResolutionStatus::unsupported:
            return Failure(ActionOutcome::unsupported, resolution.systemError,
                           "action.unsupported");
        // Takes in failed and any value outside the enum, so an unexpected status still yields a
        // failure.
        default:
            return Failure(ActionOutcome::transientFailure, resolution.systemError,
                           "action.resolve.failed");
    }
}

}  // namespace

std::string_view ActionOutcomeName(ActionOutcome outcome) noexcept {
    static constexpr std::array<std::string_view, 8> kWords = {
        "success",     "cancelled",       "targetGone", "accessDenied",
        "unsupported", "invalidArgument", "busy",       "timeout"};
    // The unsigned cast lets one bound check cover both ends: -1 becomes 4294967295 and falls
    // outside the table, as does 8.
    const auto index = static_cast<std::uint32_t>(static_cast<std::int32_t>(outcome));
    return index < kWords.size() ? kWords[index] : "transientFailure";
}

// The default member values of ActionResult already describe success, so changing them changes
// this result too.
ActionResult MakeActionSuccess() { return ActionResult{}; }

ProcessActionExecutor::ProcessActionExecutor(IProcessResolver* resolver, IActionBackend* backend)
    : resolver_(resolver), backend_(backend) {}

ActionResult ProcessActionExecutor::Execute(const ActionRequest& request) const {
    if (request.kind == ActionKind::priority && !request.priority) {
        return Failure(ActionOutcome::invalidArgument, 0, "action.priority.missing");
    }
    // The platform backend narrows the range further; here only numbers no system uses go.
    if (request.kind == ActionKind::signal &&
        (!request.signal || *request.signal < 1 || *request.signal > 127)) {
        return Failure(ActionOutcome::invalidArgument, 0, "action.signal.invalid");
    }

    ProcessResolution resolution = resolver_->Resolve(request.target);
    if (resolution.status != ResolutionStatus::resolved) return UnresolvedResult(resolution);
    // A resolver may report resolved and still hand over no process; this check keeps the
    // dereferences below from meeting null.
    if (!resolution.process) {
        return Failure(ActionOutcome::transientFailure, resolution.systemError,
                       "action.resolve.invalid");
    }
    // A pid reused by another process must never receive the action.
    if (!SameProcess(resolution.process->Identity(), request.target)) {
        // The outcome equals that of a vanished process, but the message key differs, and
        // systemError is 0 because no system call failed.
        return Failure(ActionOutcome::targetGone, 0, "action.targetChanged");
    }
    // The local resolution shares ownership of the process, which therefore lives at least until
    // the backend returns.
    return backend_->Execute(*resolution.process, request);
}

}  // namespace kavo::core
