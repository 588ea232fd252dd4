/*
 * Pins the word for each enumeration value and the fallback word for numbers outside the
 * enumeration. AllTables holds the expected words in numeric order, and Words adapts name
 * functions of different enum types to one signature, so that a single test can loop over all
 * tables. The other tests cover the way back from word to DeviceKind and check that a number
 * without a word of its own stays intact when a process snapshot is copied.
 */
#include "core/model/enumeration_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/model/process_snapshot.h"

namespace kavo::core {
namespace {

// Expected words of one enumeration. The position in `words` is the enum's number, because the
// test casts the index to the enum, so a value inserted in the middle needs its word at the same
// place.
struct WordTable {
    const char* name;
    std::function<std::string(std::int32_t)> word;
    std::vector<std::string> words;  // words of 0, 1, 2, ...
    // Expected for numbers outside `words`. It may also be a regular word, as "transientError" is
    // for 7 in the first table, or belong to no listed value, as "unknown" in ServiceState.
    std::string fallback;
};

// Hides the enum type behind a plain number, so that functions of different enums fit in one
// vector. The cast also lets a test pass numbers that no enumerator has, which is well defined for
// an enum whose fixed underlying type can hold them.
template <typename Enum>
std::function<std::string(std::int32_t)> Words(std::string (*function)(Enum)) {
    return [function](std::int32_t number) { return function(static_cast<Enum>(number)); };
}

std::vector<WordTable> AllTables() {
    return {
        {"ObservedValueStatus",
         Words(ObservedValueStatusName),
         {"valid", "zero", "notApplicable", "unsupported", "accessDenied", "notYetAvailable",
          "stale", "transientError"},
         "transientError"},
        {"ValueQuality",
         Words(ValueQualityName),
         {"authoritative", "fallback", "estimated", "unknown"},
         "unknown"},
        {"DeviceKind",
         Words(DeviceKindName),
         {"cpu", "memory", "disk", "network", "gpu", "npu", "other", "energy", "thermals"},
         "other"},
        {"ProcessState",
         Words(ProcessStateName),
         {"running", "sleeping", "stopped", "suspended", "zombie", "notResponding", "unknown"},
         "unknown"},
        {"ProcessArchitecture",
         Words(ArchitectureName),
         {"x86", "x64", "arm32", "arm64", "arm64ec", "unknown"},
         "unknown"},
        {"ProcessClass", Words(ProcessClassName), {"apps", "background", "windows"}, "background"},
        {"ProviderHealthStatus",
         Words(ProviderHealthStatusName),
         {"healthy", "degraded", "unavailable", "restarting"},
         "unavailable"},
        {"FailureClass",
         Words(FailureClassName),
         {"unclassified", "byDesign", "notOffered", "accessRestricted", "missingComponent",
          "elevationRequired", "fault"},
         "unclassified"},
        {"CapabilityStatus",
         Words(CapabilityStatusName),
         {"supported", "degraded", "unsupported", "notApplicable", "accessDenied"},
         "unsupported"},
        {"ServiceState",
         Words(ServiceStateName),
         {"running", "stopped", "starting", "stopping", "paused", "failed"},
         "unknown"},
        {"StartupState", Words(StartupStateName), {"enabled", "disabled"}, "unknown"},
        {"StartupSource",
         Words(StartupSourceName),
         {"userRun", "machineRun", "userStartupFolder", "machineStartupFolder", "packagedTask",
          "launchAgent", "launchDaemon", "userXdgAutostart", "machineXdgAutostart"},
         "other"},
        {"InstalledAppSource",
         Words(InstalledAppSourceName),
         {"windowsUninstallRegistry", "windowsMsi", "windowsMsix", "linuxDpkg", "linuxRpm",
          "linuxFlatpak", "linuxSnap", "linuxAppImage", "linuxDesktopEntry", "macBundle"},
         "other"},
        {"InstallScope", Words(InstallScopeName), {"machine", "user"}, "unknown"},
    };
}

TEST(EnumerationWordsTest, EveryValueHasItsWordAndOthersTheFallback) {
    for (const WordTable& table : AllTables()) {
        SCOPED_TRACE(table.name);
        for (std::size_t number = 0; number < table.words.size(); ++number) {
            EXPECT_EQ(table.word(static_cast<std::int32_t>(number)), table.words[number]) << number;
        }
        // The first outside number lies just past the table, so a new enumerator with a word of
        // its own fails here until the table is extended. ServiceState has six words, 0 to 5, so 6
        // must give "unknown".
        const std::int32_t outside[] = {static_cast<std::int32_t>(table.words.size()), -1,
                                        std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min()};
        for (const std::int32_t number : outside) {
            EXPECT_EQ(table.word(number), table.fallback) << number;
        }
    }
}

TEST(EnumerationWordsTest, ParseDeviceKindRoundTripsEveryWord) {
    // The bound 8 is the number of the last DeviceKind word, "thermals", and has to grow together
    // with the table above.
    for (std::int32_t number = 0; number <= 8; ++number) {
        const auto kind = static_cast<DeviceKind>(number);
        EXPECT_EQ(ParseDeviceKind(DeviceKindName(kind)), kind) << number;
    }
    // Out-of-table kinds also name "other", which parses to the one true "other".
    EXPECT_EQ(ParseDeviceKind(DeviceKindName(static_cast<DeviceKind>(9))), DeviceKind::other);
}

TEST(EnumerationWordsTest, ParseDeviceKindRejectsAnythingButAnExactWord) {
    using namespace std::string_view_literals;
    // The view literals keep the zero byte: "cpu\0"sv has length 4 and must not match, whereas a C
    // string would end at the zero and read as cpu. The other entries vary case, spaces and
    // length, and show that a number is not accepted in place of a word.
    for (const std::string_view text :
         {""sv, "CPU"sv, " cpu"sv, "cpu "sv, "cp"sv, "cpus"sv, "Disk"sv, "cpu\0"sv, "9"sv}) {
        EXPECT_FALSE(ParseDeviceKind(text).has_value()) << '"' << text << '"';
    }
}

TEST(EnumerationWordsTest, NumberOutsideTheTableSurvivesACopy) {
    // The snapshot carries the raw number, and only the name functions fall back. Replacing an
    // unknown number when it is stored would lose the 42 and the -7 that the copy must still hold.
    ProcessSnapshot process;
    process.state = static_cast<ProcessState>(42);
    process.processClass = static_cast<ProcessClass>(-7);
    const ProcessSnapshot copy = process;
    EXPECT_EQ(static_cast<std::int32_t>(copy.state), 42);
    EXPECT_EQ(static_cast<std::int32_t>(copy.processClass), -7);
    EXPECT_EQ(ProcessStateName(copy.state), "unknown");
    EXPECT_EQ(ProcessClassName(copy.processClass), "background");
}

}  // namespace
}  // namespace kavo::core
