/*
 * Turns a request kind into systemd's method name and a text for the user, and makes the blocking
 * bus call. CallServiceManager opens a connection, sends the request and closes the connection
 * before it looks at the outcome. A failed call goes through MakeBusFailureResult, which both
 * classifies the error and frees it, so each path past the call frees the error once.
 */
#include "host/linux_client/pages/services/service_actions.h"

#include <QCoreApplication>
#include <cstring>

#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {

const char* ServiceActionMethod(ServiceActionKind kind) {
    switch (kind) {
        case ServiceActionKind::stop:
            return "StopUnit";
        case ServiceActionKind::restart:
            return "RestartUnit";
        default:
            return "StartUnit";
    }
}

QString ServiceActionDisplayText(ServiceActionKind kind, const QString& serviceName) {
    // The macro only marks the literals for extraction; the lookup happens in translate() below.
    // The name goes in after that, so a translation can place %1 where its grammar needs it.
    const char* text = QT_TRANSLATE_NOOP("QMainWindow", "Start \"%1\"");
    if (kind == ServiceActionKind::stop) text = QT_TRANSLATE_NOOP("QMainWindow", "Stop \"%1\"");
    if (kind == ServiceActionKind::restart)
        text = QT_TRANSLATE_NOOP("QMainWindow", "Restart \"%1\"");
    return QCoreApplication::translate("QMainWindow", text).arg(serviceName);
}

// The error's name must be read before the error is freed at the end. A null error, or one without
// a name, counts as a transient failure, and a null message key becomes an empty one.
core::ActionResult MakeBusFailureResult(sd_bus_error* error, int returnValue,
                                        const char* messageKey) {
    core::ActionResult result;
    result.outcome = core::ActionOutcome::transientFailure;
    if (error && error->name &&
        (std::strcmp(error->name, "org.freedesktop.DBus.Error.AccessDenied") == 0 ||
         std::strcmp(error->name, "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ==
             0)) {
        result.outcome = core::ActionOutcome::accessDenied;
    }
    result.systemError = returnValue;
    result.messageKey = messageKey ? messageKey : "";
    result.detail.reset();
    if (error) providers::SdBusErrorFree(error);
    return result;
}

core::ActionResult CallServiceManager(const std::string& unitName, ServiceActionKind kind,
                                      std::uint64_t timeoutUsec) {
    sd_bus* bus = nullptr;
    if (providers::SdBusOpenSystem(&bus) < 0 || bus == nullptr) {
        if (bus) providers::SdBusUnref(bus);
        core::ActionResult result;
        result.outcome = core::ActionOutcome::transientFailure;
        result.messageKey = "action.service.busUnavailable";
        return result;
    }
    // Applies to calls made afterwards, so it has to precede the method call.
    providers::SdBusSetMethodCallTimeout(bus, timeoutUsec);
    sd_bus_error error = providers::SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    // "ss" announces two strings: the unit name and the job mode.
    const int called =
        providers::SdBusCallMethod(bus, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                   "org.freedesktop.systemd1.Manager", ServiceActionMethod(kind),
                                   &error, &reply, "ss", unitName.c_str(), "replace");
    providers::SdBusMessageUnref(reply);
    providers::SdBusCloseUnref(bus);
    if (called < 0) return MakeBusFailureResult(&error, called, "action.service.failed");
    providers::SdBusErrorFree(&error);
    // systemd answers once the job is queued, so success here does not mean the unit has reached
    // its new state.
    return core::MakeActionSuccess();
}

}  // namespace kavo::host::linux_client
