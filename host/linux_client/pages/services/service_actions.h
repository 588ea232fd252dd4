#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "core/engine/process_actions.h"
#include "providers/dbus/sd_bus_types.h"

// The start, stop and restart requests the Services page sends to systemd, and what becomes of
// a failed bus call.
namespace kavo::host::linux_client {

enum class ServiceActionKind : std::int32_t { start = 0, stop = 1, restart = 2 };

// The systemd manager method of a kind; anything unknown starts the unit.
const char* ServiceActionMethod(ServiceActionKind kind);
// "Start \"%1\"" and its siblings, translated, with the service's name.
QString ServiceActionDisplayText(ServiceActionKind kind, const QString& serviceName);

// What the service-action worker reports back to the GUI thread.
struct ServiceActionResult {
    core::ActionResult result;
    std::string unitName;
    ServiceActionKind kind = ServiceActionKind::start;
    QString displayText;
};

// A refused authorisation is accessDenied, anything else a transient failure. Frees `error`.
core::ActionResult MakeBusFailureResult(sd_bus_error* error, int returnValue,
                                        const char* messageKey);

// A reply that has not come by then fails the request, so a call in flight at shutdown ends
// well inside the shutdown watchdog's two seconds.
inline constexpr std::uint64_t kServiceActionCallTimeoutUsec = 1'500'000;

// One request's bus call: a system-bus connection of its own, the manager method with mode
// "replace", the reply released unread.
core::ActionResult CallServiceManager(const std::string& unitName, ServiceActionKind kind,
                                      std::uint64_t timeoutUsec = kServiceActionCallTimeoutUsec);

}  // namespace kavo::host::linux_client
