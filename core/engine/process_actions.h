#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/system_snapshot.h"

namespace kavo::core {

enum class ActionKind : std::int32_t {
    terminate = 0,
    kill = 1,
    suspend = 2,
    resume = 3,
    signal = 4,
    priority = 5,
    reserved = 6,  // an action the platform does not offer; answered with unsupported
};

struct ActionRequest {
    ActionKind kind = ActionKind::terminate;
    ProcessKey target;                     // the process as the user saw it
    std::optional<std::int32_t> priority;  // nice value, required for kind priority
    std::optional<std::int32_t> signal;    // signal number, required for kind signal
};

enum class ActionOutcome : std::int32_t {
    success = 0,
    cancelled = 1,
    targetGone = 2,
    accessDenied = 3,
    unsupported = 4,
    invalidArgument = 5,
    busy = 6,
    timeout = 7,
    transientFailure = 8,
};

// "success" ... "timeout"; "transientFailure" for 8 and any value outside the table.
std::string_view ActionOutcomeName(ActionOutcome outcome) noexcept;

struct ActionResult {
    ActionOutcome outcome = ActionOutcome::success;
    std::int64_t systemError = 0;               // errno behind a failure, or 0
    std::string messageKey = "action.success";  // user-visible, shown as it stands
    std::optional<std::string> detail;
};

ActionResult MakeActionSuccess();

// A process found again for one action; lives only for that action.
class ResolvedProcess {
  public:
    virtual ~ResolvedProcess() = default;
    virtual ProcessKey Identity() const = 0;
};

enum class ResolutionStatus : std::int32_t {
    resolved = 0,
    gone = 1,
    accessDenied = 2,
    unsupported = 3,
    failed = 4,
};

struct ProcessResolution {
    ResolutionStatus status = ResolutionStatus::failed;
    std::shared_ptr<ResolvedProcess> process;  // set only when resolved
    std::int64_t systemError = 0;
};

class IProcessResolver {
  public:
    virtual ~IProcessResolver() = default;
    virtual ProcessResolution Resolve(const ProcessKey& target) = 0;
};

class IActionBackend {
  public:
    virtual ~IActionBackend() = default;
    virtual ActionResult Execute(const ResolvedProcess& process, const ActionRequest& request) = 0;
};

// Validates a request, re-identifies its process and hands it to the backend only when it is
// still the process the user chose. Keeps no state between calls; exceptions from resolver or
// backend pass through.
class ProcessActionExecutor {
  public:
    // Neither is owned; both must outlive the executor.
    ProcessActionExecutor(IProcessResolver* resolver, IActionBackend* backend);

    ActionResult Execute(const ActionRequest& request) const;

  private:
    IProcessResolver* resolver_;
    IActionBackend* backend_;
};

}  // namespace kavo::core
