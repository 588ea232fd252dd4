/*
 * Follows a Wi-Fi reading through its three stages: the cache that decides when to ask the reader,
 * the filling of one interface's details, and the row that sums up all readings. Time is handed to
 * Refresh as a number in nanoseconds and the reader is a script, so neither a clock nor a system
 * bus is involved. Within a cache test the order of the Refresh calls matters, since each builds
 * on the last read and the last good links. The later tests call plain functions on readings made
 * by hand.
 */
#include "providers/network/wifi_link_cache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
constexpr std::uint64_t kSecond = 1'000'000'000;

WifiLinkReading Available(std::string ssid, std::uint8_t strength, std::uint32_t mhz) {
    return WifiLinkReading{WifiLinkStatus::available, WifiLink{std::move(ssid), strength, mhz},
                           false};
}

WifiLinkReading Status(WifiLinkStatus status) { return WifiLinkReading{status, {}, false}; }

// The same fixed record each time, so a test can compare what was stored with what was passed in.
core::ValueProvenance Provenance() {
    return core::ValueProvenance{"linux.network", 7, 100, kSecond,
                                 core::ValueQuality::authoritative};
}

// A reader that answers from a script and counts its calls.
struct ScriptedReader {
    WifiLinkReadings answer;
    int calls = 0;
    // The reader captures this object, which must therefore stay in place for as long as the cache
    // is used. It looks up the answer at each call, so a test can change the answer between two
    // refreshes.
    WifiLinkCache Cache() {
        WifiLinkCache cache;
        cache.reader = [this](const std::vector<std::string>&, const std::stop_token&) {
            ++calls;
            return answer;
        };
        return cache;
    }
};

// The first read is at 10 s, so 13 s is too early for another. The changed names force one at 13 s
// and 1 ns, and 17 s and 2 ns is just over four seconds after that.
TEST(WifiLinkCache, ReadsAtMostEveryFourSecondsUnlessTheInterfacesChange) {
    ScriptedReader script;
    script.answer = {{"wlan0", Available("Home", 60, 2412)}};
    WifiLinkCache cache = script.Cache();
    cache.Refresh({"wlan0"}, {}, 10 * kSecond);
    cache.Refresh({"wlan0"}, {}, 13 * kSecond);
    EXPECT_EQ(script.calls, 1) << "3 s later the published readings are reused";
    cache.Refresh({"wlan0", "wlx0011"}, {}, 13 * kSecond + 1);
    EXPECT_EQ(script.calls, 2) << "a new adapter is read at once";
    cache.Refresh({"wlan0", "wlx0011"}, {}, 17 * kSecond + 2);
    EXPECT_EQ(script.calls, 3);
    cache.Refresh({"wlan0", "wlx0011"}, {}, 5 * kSecond);
    EXPECT_EQ(script.calls, 4) << "a clock that went back reads again";

    std::stop_source stop;
    stop.request_stop();
    // Both the new name and the time passed would call for a read here, so only the stop request
    // can hold it back.
    cache.Refresh({"wlan1"}, stop.get_token(), 30 * kSecond);
    EXPECT_EQ(script.calls, 4) << "no read starts after a stop request";

    // An empty request forgets the last good links and that a read ever took place, so the request
    // 1 ns later does not have to wait four seconds.
    EXPECT_TRUE(cache.Refresh({}, {}, 31 * kSecond).empty());
    EXPECT_TRUE(cache.lastGood.empty());
    EXPECT_FALSE(cache.hasRead);
    cache.Refresh({"wlan0", "wlx0011"}, {}, 31 * kSecond + 1);
    EXPECT_EQ(script.calls, 5) << "after an empty request the next one reads at once";
}

// The age of a link counts from the read that found it, not from the last time it was reused. The
// link read at 0 s is 10 s old in the first bridge and 14 s old in the next refresh, which is over
// the limit although the bridge was only 4 s before.
TEST(WifiLinkCache, BridgesAnUnansweredReadWithTheLastGoodLinkForTwelveSeconds) {
    ScriptedReader script;
    script.answer = {{"wlan0", Available("Home", 60, 2412)}};
    WifiLinkCache cache = script.Cache();
    cache.Refresh({"wlan0"}, {}, 0);

    script.answer = {{"wlan0", Status(WifiLinkStatus::noAnswer)}};
    // This refers to an entry in the readings Refresh returned, so it is checked before the next
    // Refresh.
    const WifiLinkReading& bridged = cache.Refresh({"wlan0"}, {}, 10 * kSecond).at("wlan0");
    EXPECT_EQ(bridged.status, WifiLinkStatus::available);
    EXPECT_TRUE(bridged.fromCache);
    EXPECT_EQ(bridged.link, (WifiLink{"Home", 60, 2412}));

    EXPECT_EQ(cache.Refresh({"wlan0"}, {}, 14 * kSecond).at("wlan0"),
              Status(WifiLinkStatus::noAnswer))
        << "14 s after the good read the link is too old";
    EXPECT_FALSE(cache.lastGood.contains("wlan0"));

    // A name the reader left out (a stop during the read) counts as unanswered.
    script.answer = {{"wlan0", Available("Home", 60, 2412)}};
    // A new good read at 20 s starts the twelve seconds again, so the link is 5 s old at 25 s.
    cache.Refresh({"wlan0"}, {}, 20 * kSecond);
    script.answer = {};
    EXPECT_TRUE(cache.Refresh({"wlan0"}, {}, 25 * kSecond).at("wlan0").fromCache);

    // Any answer but "no answer" ends the bridge at once.
    script.answer = {{"wlan0", Status(WifiLinkStatus::notConnected)}};
    // The good link is only 10 s old and could still bridge, but the adapter has answered that it
    // is not connected, so the old link is dropped.
    EXPECT_EQ(cache.Refresh({"wlan0"}, {}, 30 * kSecond).at("wlan0").status,
              WifiLinkStatus::notConnected);
    EXPECT_TRUE(cache.lastGood.empty());
}

TEST(WifiLinkCache, DropsInterfacesThatAreNoLongerRequested) {
    ScriptedReader script;
    script.answer = {{"wlan0", Available("A", 1, 5180)}, {"wlan1", Available("B", 2, 2437)}};
    WifiLinkCache cache = script.Cache();
    cache.Refresh({"wlan0", "wlan1"}, {}, 0);
    ASSERT_EQ(cache.lastGood.size(), 2U);
    // The script still answers for both names, so wlan0 must be left out even when the reader
    // returns it.
    const WifiLinkReadings& published = cache.Refresh({"wlan1"}, {}, kSecond);
    EXPECT_EQ(published.size(), 1U);
    EXPECT_EQ(cache.lastGood.size(), 1U);
    EXPECT_TRUE(cache.lastGood.contains("wlan1"));
}

// A strength of 150 is capped at 100 percent, and 2412 MHz becomes 2,412,000,000 Hz.
TEST(FillWifiLinkDetails, PublishesTheLinkCappedAndInHertz) {
    core::NetworkDetails details;
    const WifiLinkReading strong = Available("Home", 150, 2412);
    FillWifiLinkDetails(&strong, true, Provenance(), details);
    EXPECT_EQ(details.ssid.status, S::valid);
    EXPECT_EQ(details.ssid.value, "Home");
    EXPECT_EQ(details.signalStrengthPercent.value, 100.0);
    EXPECT_EQ(details.signalStrengthPercent.status, S::valid);
    EXPECT_EQ(details.frequencyHz.value, 2'412'000'000U);
    EXPECT_EQ(details.frequencyHz.provenance, Provenance());

    const WifiLinkReading weak = Available("", 0, 0);
    // The same details are filled again, so the name left by the first call must be cleared.
    // Strength 0 is a real measurement and gets the status zero, while a frequency of 0 counts as
    // not known yet.
    FillWifiLinkDetails(&weak, true, Provenance(), details);
    EXPECT_EQ(details.ssid.status, S::notYetAvailable) << "a hidden network";
    EXPECT_FALSE(details.ssid.value.has_value());
    EXPECT_EQ(details.signalStrengthPercent.status, S::zero);
    EXPECT_EQ(details.frequencyHz.status, S::notYetAvailable);
}

// The values are kept, but their status becomes stale and their quality falls from the
// authoritative one passed in to fallback. The capability row stays supported, as a bridged link
// is not a failure.
TEST(FillWifiLinkDetails, ACachedLinkIsStaleWithFallbackQuality) {
    WifiLinkReading cached = Available("Home", 40, 5180);
    cached.fromCache = true;
    core::NetworkDetails details;
    FillWifiLinkDetails(&cached, true, Provenance(), details);
    for (const auto& [status, quality] :
         {std::pair{details.ssid.status, details.ssid.provenance.quality},
          std::pair{details.signalStrengthPercent.status,
                    details.signalStrengthPercent.provenance.quality},
          std::pair{details.frequencyHz.status, details.frequencyHz.provenance.quality}}) {
        EXPECT_EQ(status, S::stale);
        EXPECT_EQ(quality, core::ValueQuality::fallback);
    }
    EXPECT_EQ(details.signalStrengthPercent.value, 40.0);
    EXPECT_EQ(DescribeNetworkCapability({{"wlan0", cached}}).status,
              core::CapabilityStatus::supported);
}

// Being wireless is decided first: a good link on an interface that is not wireless is still not
// applicable. A reading marked available without a link, and the status number 9, end as not yet
// available.
TEST(FillWifiLinkDetails, StatusesWithoutALinkSetEveryField) {
    const struct {
        std::optional<WifiLinkReading> reading;
        bool wireless;
        S expected;
    } cases[] = {
        {std::nullopt, false, S::notApplicable},
        {std::nullopt, true, S::notYetAvailable},
        {WifiLinkReading{WifiLinkStatus::available, {}, false}, true, S::notYetAvailable},
        {WifiLinkReading{static_cast<WifiLinkStatus>(9), {}, false}, true, S::notYetAvailable},
        {Status(WifiLinkStatus::busMissing), true, S::unsupported},
        {Status(WifiLinkStatus::notManaged), true, S::notYetAvailable},
        {Status(WifiLinkStatus::notConnected), true, S::notYetAvailable},
        {Status(WifiLinkStatus::accessRefused), true, S::accessDenied},
        {Status(WifiLinkStatus::noAnswer), true, S::transientError},
        {Available("Home", 50, 2412), false, S::notApplicable},
    };
    for (const auto& c : cases) {
        core::NetworkDetails details;
        // An optional without a reading becomes a null pointer, which the function must accept.
        FillWifiLinkDetails(c.reading ? &*c.reading : nullptr, c.wireless, Provenance(), details);
        // The trace names the failing case by its status number, with -1 for no reading.
        SCOPED_TRACE(c.reading ? static_cast<int>(c.reading->status) : -1);
        EXPECT_EQ(details.ssid.status, c.expected);
        EXPECT_EQ(details.signalStrengthPercent.status, c.expected);
        EXPECT_EQ(details.frequencyHz.status, c.expected);
        EXPECT_FALSE(details.ssid.value || details.signalStrengthPercent.value ||
                     details.frequencyHz.value);
    }
}

// A network name is plain bytes and need not be UTF-8. Bytes that form no character become the
// replacement character EF BF BD: E2 82 is the start of a three-byte character, and since 41
// cannot finish it, the two give one replacement and the "A" stays. A tab is valid UTF-8 but is
// replaced as well.
TEST(FillWifiLinkDetails, SsidBytesBecomeValidText) {
    // Some expected texts are split into two literals because a hex escape takes in every hex
    // digit that follows, so "A" or "b" right after \xBD would become part of it.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\x48\x69\xFF", "Hi\xEF\xBF\xBD"},
        {"\xE2\x82\x41",
         "\xEF\xBF\xBD"
         "A"},
        {"a\tb",
         "a\xEF\xBF\xBD"
         "b"},
        {"Caf\xC3\xA9 \xE2\x98\x95", "Caf\xC3\xA9 \xE2\x98\x95"},
    };
    for (const auto& c : cases) {
        const WifiLinkReading reading = Available(c.bytes, 50, 2412);
        core::NetworkDetails details;
        FillWifiLinkDetails(&reading, true, Provenance(), details);
        EXPECT_EQ(details.ssid.value, c.text);
        EXPECT_EQ(details.ssid.status, S::valid);
    }
}

// With no readings the row is supported and names only the base source. An adapter that is not
// connected beside a working one is an ordinary state and does not degrade the row either.
TEST(DescribeNetworkCapability, TheFirstRuleAnyReadingMeetsDecides) {
    const std::string base = "procfs counters with sysfs interface metadata";
    const CapabilityReportRow none = DescribeNetworkCapability({});
    EXPECT_EQ(none, (CapabilityReportRow{core::CapabilityStatus::supported, base, {}}));

    const CapabilityReportRow working = DescribeNetworkCapability(
        {{"wlan0", Available("A", 1, 2412)}, {"wlan1", Status(WifiLinkStatus::notConnected)}});
    EXPECT_EQ(working.status, core::CapabilityStatus::supported);
    EXPECT_EQ(working.source, base +
                                  "; Wi-Fi network name, signal strength and frequency from "
                                  "NetworkManager over the system bus");

    // A missing bus, a refused access and an unanswered read each outrank an adapter that is not
    // managed, whichever interface has them. An unmanaged adapter in turn outranks an available
    // one, and only the missing bus has a remedy to name.
    const struct {
        std::vector<WifiLinkStatus> statuses;
        core::FailureClass failureClass;
        std::string remedy;
    } cases[] = {
        {{WifiLinkStatus::notManaged, WifiLinkStatus::busMissing},
         core::FailureClass::missingComponent,
         "NetworkManager"},
        {{WifiLinkStatus::notManaged, WifiLinkStatus::accessRefused},
         core::FailureClass::accessRestricted,
         ""},
        {{WifiLinkStatus::noAnswer, WifiLinkStatus::notManaged}, core::FailureClass::fault, ""},
        {{WifiLinkStatus::notManaged, WifiLinkStatus::available}, core::FailureClass::byDesign, ""},
    };
    for (const auto& c : cases) {
        WifiLinkReadings readings;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            // The position in the list gives the name, so in the first case wlan0 is not managed
            // and wlan1 has no bus; the row follows wlan1.
            readings["wlan" + std::to_string(i)] = Status(c.statuses[i]);
        }
        const CapabilityReportRow row = DescribeNetworkCapability(readings);
        EXPECT_EQ(row.status, core::CapabilityStatus::degraded);
        EXPECT_EQ(row.capabilityImpact.failureClass, c.failureClass);
        EXPECT_EQ(row.capabilityImpact.remedy, c.remedy);
        EXPECT_EQ(row.capabilityImpact.impact,
                  "Network name, signal strength and frequency for a Wi-Fi interface on the "
                  "Performance page and under System Info");
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // source begins with the base text and then adds a reason.
        EXPECT_EQ(row.source.rfind(base + "; ", 0), 0U);
    }
}

}  // namespace
}  // namespace kavo::providers
