/*
 * Asks systemd over the system bus for the installed service unit files and stores each one's path
 * and state under its unit name. CollectUnitFileCensus opens a connection of its own, makes one
 * blocking call, hands the reply to ParseUnitFileCensusReply and closes the connection. The
 * outcome is all or nothing: a failed call or a malformed reply leaves no files, only a message.
 */
#include "providers/services/unit_file_census.h"

#include <exception>

#include "providers/dbus/sd_bus_binding.h"

namespace kavo::providers {

namespace {

constexpr std::string_view kServiceSuffix = ".service";
constexpr std::string_view kTemplateSuffix = "@.service";
// Microseconds, so 30 seconds.
constexpr std::uint64_t kCensusCallTimeoutUsec = 30'000'000;

bool IsTemplateUnitFile(std::string_view name) noexcept {
    return name.size() > kTemplateSuffix.size() && name.ends_with(kTemplateSuffix);
}

// Fills `census` or sets the failure message; the caller marks success.
bool RunCensusCall(sd_bus* bus, SystemdUnitFileInventory& census) {
    sd_bus_message* call = nullptr;
    // The method takes two string arrays, states and then patterns. The empty first array sets no
    // state filter, and the second limits the reply to service units. The chain stops at the first
    // step that fails.
    const bool composed =
        SdBusMessageNewMethodCall(bus, &call, "org.freedesktop.systemd1",
                                  "/org/freedesktop/systemd1", "org.freedesktop.systemd1.Manager",
                                  "ListUnitFilesByPatterns") >= 0 &&
        SdBusMessageOpenContainer(call, 'a', "s") >= 0 && SdBusMessageCloseContainer(call) >= 0 &&
        SdBusMessageOpenContainer(call, 'a', "s") >= 0 &&
        SdBusMessageAppend(call, "s", "*.service") >= 0 && SdBusMessageCloseContainer(call) >= 0;
    if (!composed) {
        SdBusMessageUnref(call);
        census.message = "ListUnitFilesByPatterns could not be composed";
        return false;
    }
    sd_bus_error error = SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    // A timeout of 0 selects the connection's default, which CollectUnitFileCensus sets before
    // this call.
    const int called = SdBusCall(bus, call, 0, &error, &reply);
    SdBusMessageUnref(call);
    if (called < 0) {
        // The text belongs to `error`, so it has to be taken before SdBusErrorFree releases it.
        census.message =
            error.message != nullptr ? error.message : "ListUnitFilesByPatterns call failed";
        SdBusErrorFree(&error);
        SdBusMessageUnref(reply);
        return false;
    }
    SdBusErrorFree(&error);
    bool ok = false;
    if (SdBusMessageEnterContainer(reply, 'a', "(ss)") <= 0) {
        census.message = "ListUnitFilesByPatterns reply had an unexpected shape";
    } else if (!ParseUnitFileCensusReply(reply, census.files)) {
        census.message = "ListUnitFilesByPatterns reply contained a malformed entry";
    } else {
        SdBusMessageExitContainer(reply);
        ok = true;
    }
    SdBusMessageUnref(reply);
    return ok;
}

}  // namespace

// The strict size test rejects a bare ".service": the suffix has 8 characters, so a name needs at
// least 9.
bool IsServiceUnitName(std::string_view name) noexcept {
    return name.size() > kServiceSuffix.size() && name.ends_with(kServiceSuffix);
}

// Expects `reply` already entered into its array of (ss) pairs. Rows read before a malformed one
// stay in `files`, and the caller clears them.
bool ParseUnitFileCensusReply(sd_bus_message* reply,
                              std::map<std::string, UnitFileCensusEntry>& files) {
    // Only stored names count towards the cap; skipped rows do not.
    while (files.size() < kUnitFileCensusCap) {
        const char* path = nullptr;
        const char* state = nullptr;
        const int read = SdBusMessageRead(reply, "(ss)", &path, &state);
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        if (path == nullptr || *path == '\0') {
            continue;
        }
        const std::string_view fullPath(path);
        const std::string_view stateWord = state != nullptr ? state : "";
        // "/usr/lib/systemd/system/cron.service" is stored under "cron.service"; a path without a
        // slash is used whole.
        const auto slash = fullPath.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);
        // Templates cannot run without an instance name, and an alias is just another name for a
        // unit.
        if (!IsServiceUnitName(name) || IsTemplateUnitFile(name) || stateWord == "alias") {
            continue;
        }
        // Both strings point into the reply, so they are copied before it is released. A repeated
        // name overwrites the earlier row.
        UnitFileCensusEntry& entry = files[std::string(name)];
        entry.path.assign(fullPath);
        entry.state.assign(stateWord);
    }
    return true;
}

SystemdUnitFileInventory CollectUnitFileCensus() {
    SystemdUnitFileInventory census;
    // Failure is assumed from the start, so the early return and the exception path report it
    // without setting it; only a successful call clears it.
    census.failed = true;
    sd_bus* bus = nullptr;
    try {
        if (SdBusOpenSystem(&bus) < 0) {
            census.message = "sd_bus_open_system failed for the unit file census";
            return census;
        }
        SdBusSetMethodCallTimeout(bus, kCensusCallTimeoutUsec);
        if (RunCensusCall(bus, census)) {
            census.complete = true;
            census.failed = false;
            census.message.clear();
        } else {
            census.files.clear();
        }
    } catch (...) {
        census.files.clear();
        census.message = "unit file census threw an exception";
    }
    // `bus` is declared outside the try block so that the connection is also closed after an
    // exception.
    SdBusCloseUnref(bus);
    return census;
}

}  // namespace kavo::providers
