/*
 * Asks the desktop portal for single appearance settings, each within a time limit, and turns the
 * answers into one line of text. AskSessionAppearance points the process at the given bus socket,
 * reads the colour scheme and, only if that was answered, the contrast, then formats the report.
 * The read drives the bus itself and works on any connection the caller has opened.
 */
#include "host/linux_client/desktop/session_appearance.h"

#include <chrono>
#include <cstdlib>

#include "host/linux_client/desktop/portal_names.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kProbeSchemeTimeoutMs = 700;
constexpr int kProbeContrastTimeoutMs = 200;

}  // namespace

using namespace providers;

std::optional<std::uint32_t> ReadAppearanceSetting(sd_bus* bus, const char* key, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The library counts in microseconds: 700 ms becomes 700000.
    SdBusSetMethodCallTimeout(bus, static_cast<std::uint64_t>(timeoutMs) * 1000u);
    sd_bus_message* reply = nullptr;
    sd_bus_slot* slot = nullptr;
    const auto keep = [](sd_bus_message* message, void* userData, sd_bus_error*) {
        *static_cast<sd_bus_message**>(userData) = SdBusMessageRef(message);
        return 0;
    };
    // Driven here rather than inside the library, whose wait for a bus that never finishes its
    // greeting has no end: a user's bus that does not answer costs the time-out and no more.
    if (SdBusCallMethodAsync(bus, &slot, kPortalService, kPortalObject,
                             "org.freedesktop.portal.Settings", "Read", keep, &reply, "ss",
                             kAppearanceNamespace, key) >= 0) {
        while (!reply) {
            const int processed = SdBusProcess(bus, nullptr);
            if (processed < 0 || reply) break;
            // More messages may be queued, so waiting starts only when a pass handled nothing.
            if (processed > 0) continue;
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0 || SdBusWait(bus, std::uint64_t(left.count())) < 0) break;
        }
    }
    std::optional<std::uint32_t> value;
    // The portal's Read wraps its value in a variant inside another variant, hence two containers.
    if (reply && !SdBusMessageGetError(reply) && SdBusMessageEnterContainer(reply, 'v', "v") > 0 &&
        SdBusMessageEnterContainer(reply, 'v', "u") > 0) {
        std::uint32_t read = 0;
        if (SdBusMessageRead(reply, "u", &read) > 0) value = read;
    }
    // This also cancels a call still unanswered, whose handler would write to the local `reply`.
    SdBusSlotUnref(slot);
    SdBusMessageUnref(reply);
    return value;
}

std::string FormatAppearanceProbeReply(const AppearanceProbeReport& report) {
    static constexpr const char* kWords[] = {"dark", "light", "none"};
    if (report.schemeCode < 0 || report.schemeCode > 2) return "failed";
    std::string reply = kWords[report.schemeCode];
    if (report.contrastKnown) reply += report.highContrast ? " high" : " normal";
    return reply;
}

std::string AskSessionAppearance(const std::string& busSocket) {
    AppearanceProbeReport report;
    sd_bus* bus = nullptr;
    const std::string address = "unix:path=" + busSocket;
    // The variable must be set before the bus is opened, and it stays changed for the whole
    // process.
    if (::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1) == 0 &&
        providers::SdBusOpenUser(&bus) >= 0) {
        if (const auto scheme = ReadAppearanceSetting(bus, "color-scheme", kProbeSchemeTimeoutMs)) {
            // The portal's 1 is dark and 2 is light; another value, such as 0, becomes "none".
            report.schemeCode = *scheme == 1 ? 0 : *scheme == 2 ? 1 : 2;
            const auto contrast = ReadAppearanceSetting(bus, "contrast", kProbeContrastTimeoutMs);
            // An empty result equals neither number, so the contrast stays unknown. Scheme 1 with
            // contrast 1 gives "dark high"; without a contrast it gives "dark".
            if (contrast == 0u || contrast == 1u) {
                report.contrastKnown = true;
                report.highContrast = *contrast == 1u;
            }
        }
        providers::SdBusUnref(bus);
    }
    return FormatAppearanceProbeReply(report);
}

}  // namespace kavo::host::linux_client
