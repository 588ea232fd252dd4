/*
 * Translates enumeration values into fixed words, and device kind words back into values. Each
 * naming function hands its value, its own word table and a fallback word to one shared lookup,
 * which uses the numeric value as the table index. The tables are constant, so calls are
 * independent of each other and may come in any order. Parsing goes through the naming function
 * for device kinds instead of a second table, so the two directions cannot drift apart.
 */
#include "core/model/enumeration_words.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kavo::core {
namespace {

// The word at the enumeration's number when the table has one, else the fallback.
template <typename Enum, std::size_t N>
std::string WordOf(Enum value, const std::string_view (&words)[N], std::string_view fallback) {
    // The enumerations can hold numbers that have no enumerator, so the number is checked against
    // both ends of the table before it is used as an index. N is deduced from the table itself:
    // with the nine device kind words, 8 gives "thermals", while 9 and -1 give the fallback.
    const auto number = static_cast<std::underlying_type_t<Enum>>(value);
    if (number >= 0 && static_cast<std::size_t>(number) < N) {
        return std::string(words[static_cast<std::size_t>(number)]);
    }
    return std::string(fallback);
}

// In this and the following tables the position of a word is the enumerator's number. Inserting or
// reordering words changes the meaning of the later ones without a compile error, so a new word
// goes at the index of its enumerator.
constexpr std::string_view kStatusWords[] = {"valid",       "zero",          "notApplicable",
                                             "unsupported", "accessDenied",  "notYetAvailable",
                                             "stale",       "transientError"};
constexpr std::string_view kQualityWords[] = {"authoritative", "fallback", "estimated", "unknown"};
constexpr std::string_view kDeviceKindWords[] = {"cpu", "memory", "disk",   "network", "gpu",
                                                 "npu", "other",  "energy", "thermals"};
constexpr std::string_view kProcessStateWords[] = {
    "running", "sleeping", "stopped", "suspended", "zombie", "notResponding", "unknown"};
constexpr std::string_view kArchitectureWords[] = {"x86",   "x64",     "arm32",
                                                   "arm64", "arm64ec", "unknown"};
constexpr std::string_view kProcessClassWords[] = {"apps", "background", "windows"};
constexpr std::string_view kProviderHealthWords[] = {"healthy", "degraded", "unavailable",
                                                     "restarting"};
constexpr std::string_view kFailureClassWords[] = {
    "unclassified",     "byDesign",          "notOffered", "accessRestricted",
    "missingComponent", "elevationRequired", "fault"};
constexpr std::string_view kCapabilityWords[] = {"supported", "degraded", "unsupported",
                                                 "notApplicable", "accessDenied"};
constexpr std::string_view kServiceStateWords[] = {"running",  "stopped", "starting",
                                                   "stopping", "paused",  "failed"};
constexpr std::string_view kStartupStateWords[] = {"enabled", "disabled"};
constexpr std::string_view kStartupSourceWords[] = {
    "userRun",     "machineRun",   "userStartupFolder", "machineStartupFolder", "packagedTask",
    "launchAgent", "launchDaemon", "userXdgAutostart",  "machineXdgAutostart"};
constexpr std::string_view kInstalledAppSourceWords[] = {"windowsUninstallRegistry",
                                                         "windowsMsi",
                                                         "windowsMsix",
                                                         "linuxDpkg",
                                                         "linuxRpm",
                                                         "linuxFlatpak",
                                                         "linuxSnap",
                                                         "linuxAppImage",
                                                         "linuxDesktopEntry",
                                                         "macBundle"};
constexpr std::string_view kInstallScopeWords[] = {"machine", "user"};

}  // namespace

std::string ObservedValueStatusName(ObservedValueStatus status) {
    // The fallback is also the regular word for 7, so from the text alone an unlisted status
    // cannot be told from a real transientError.
    return WordOf(status, kStatusWords, "transientError");
}

std::string ValueQualityName(ValueQuality quality) {
    return WordOf(quality, kQualityWords, "unknown");
}

std::string DeviceKindName(DeviceKind kind) { return WordOf(kind, kDeviceKindWords, "other"); }

std::string ProcessStateName(ProcessState state) {
    return WordOf(state, kProcessStateWords, "unknown");
}

std::string ArchitectureName(ProcessArchitecture architecture) {
    return WordOf(architecture, kArchitectureWords, "unknown");
}

std::string ProcessClassName(ProcessClass processClass) {
    // Unlike most of these enumerations, this one has neither an unknown nor an other word in its
    // table, so an unlisted class is reported as an ordinary "background" process.
    return WordOf(processClass, kProcessClassWords, "background");
}

std::string ProviderHealthStatusName(ProviderHealthStatus status) {
    return WordOf(status, kProviderHealthWords, "unavailable");
}

std::string FailureClassName(FailureClass failureClass) {
    return WordOf(failureClass, kFailureClassWords, "unclassified");
}

std::string CapabilityStatusName(CapabilityStatus status) {
    // An unlisted code is never reported as "supported"; it reads the same as number 2.
    return WordOf(status, kCapabilityWords, "unsupported");
}

std::string ServiceStateName(ServiceState state) {
    // This fallback is not in the table: "unknown" appears only for a number outside 0 to 5, and
    // no enumerator produces it.
    return WordOf(state, kServiceStateWords, "unknown");
}

std::string StartupStateName(StartupState state) {
    return WordOf(state, kStartupStateWords, "unknown");
}

std::string StartupSourceName(StartupSource source) {
    return WordOf(source, kStartupSourceWords, "other");
}

std::string InstalledAppSourceName(InstalledAppSource source) {
    // As with startup sources, "other" stands only for unlisted numbers, here those outside 0 to
    // 9.
    return WordOf(source, kInstalledAppSourceWords, "other");
}

std::string InstallScopeName(InstallScope scope) {
    return WordOf(scope, kInstallScopeWords, "unknown");
}

// Tries the numbers in ascending order and compares the word of each with the text, so "gpu" is
// found at 4, while "GPU" and an empty text run through all nine and give no value. The upper
// bound is written by hand: a device kind added after 8 gets a name from the table but is not
// parsed until the bound is raised as well.
std::optional<DeviceKind> ParseDeviceKind(std::string_view text) {
    // The first match wins, so "other" gives 6 and nothing parses beyond 8.
    for (std::int32_t number = 0; number <= 8; ++number) {
        const auto kind = static_cast<DeviceKind>(number);
        if (DeviceKindName(kind) == text) return kind;
    }
    return std::nullopt;
}

}  // namespace kavo::core
