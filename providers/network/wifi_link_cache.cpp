/*
 * Keeps the Wi-Fi links of the wireless interfaces between samples and turns them into network
 * details and a capability row. Refresh decides whether the reader is asked at all, and Merge
 * folds its answer into the published map and the last good links. A good link is stored on
 * success and comes back, marked as cached, while later reads get no answer. FillWifiLinkDetails
 * and DescribeNetworkCapability work on published readings and change nothing in the cache.
 * Refresh returns a reference to the cache's own map, so a caller sees its contents change with
 * the next merge.
 */
#include "providers/network/wifi_link_cache.h"

#include <algorithm>
#include <array>

#include "core/json/utf8.h"
#include "providers/procfs/observed_arithmetic.h"

namespace kavo::providers {

namespace {

using core::CapabilityStatus;
using core::FailureClass;
using core::ObservedValueStatus;

// Both spans are one nanosecond short of whole seconds because WithinSince includes its end: a
// call exactly 4'000'000'000 ns after the last read is already outside and reads again.
constexpr std::uint64_t kReadSpacingNs = 3'999'999'999;
constexpr std::uint64_t kLastGoodLifetimeNs = 11'999'999'999;
constexpr std::uint64_t kHzPerMhz = 1'000'000;

constexpr char kNetworkSource[] = "procfs counters with sysfs interface metadata";
constexpr char kWifiImpact[] =
    "Network name, signal strength and frequency for a Wi-Fi interface on the Performance page "
    "and under System Info";

// A time earlier than thenNs counts as outside the span; testing that first also keeps the
// unsigned subtraction from wrapping.
bool WithinSince(std::uint64_t nowNs, std::uint64_t thenNs, std::uint64_t span) noexcept {
    return nowNs >= thenNs && nowNs - thenNs <= span;
}

// Gives the one status that all three figures share when there is no link. The caller handles
// `available` itself, so that case merely drops to the final return.
ObservedValueStatus StatusOfUnavailableLink(WifiLinkStatus status) noexcept {
    switch (status) {
        case WifiLinkStatus::busMissing:
            return ObservedValueStatus::unsupported;
        case WifiLinkStatus::notManaged:
        case WifiLinkStatus::notConnected:
            return ObservedValueStatus::notYetAvailable;
        case WifiLinkStatus::accessRefused:
            return ObservedValueStatus::accessDenied;
        case WifiLinkStatus::noAnswer:
            return ObservedValueStatus::transientError;
        case WifiLinkStatus::available:
            break;
    }
    return ObservedValueStatus::notYetAvailable;
}

void FillAllUnavailable(ObservedValueStatus status, const core::ValueProvenance& provenance,
                        core::NetworkDetails& details) {
    details.ssid = MakeUnavailableValue<std::string>(status, provenance);
    details.signalStrengthPercent = MakeUnavailableValue<double>(status, provenance);
    details.frequencyHz = MakeUnavailableValue<std::uint64_t>(status, provenance);
}

// One row of the capability table: the first status some reading has decides.
struct WifiCapabilityRule {
    WifiLinkStatus status;
    const char* sourceSuffix;
    FailureClass failureClass;
    const char* remedy;
};

// The order is a priority, since DescribeNetworkCapability stops at the first rule that any
// reading meets: one interface with noAnswer and another with notManaged give the noAnswer row.
// notConnected has no rule, so being offline does not degrade the capability.
constexpr std::array<WifiCapabilityRule, 4> kWifiCapabilityRules = {{
    {WifiLinkStatus::busMissing,
     "; NetworkManager is not on the system bus, so the Wi-Fi network name, signal strength and "
     "frequency are unavailable",
     FailureClass::missingComponent, "NetworkManager"},
    {WifiLinkStatus::accessRefused,
     "; the system bus policy refused the NetworkManager access point read, so the Wi-Fi network "
     "name, signal strength and frequency are unavailable",
     FailureClass::accessRestricted, ""},
    {WifiLinkStatus::noAnswer,
     "; NetworkManager did not answer the access point read within its timeout, so the Wi-Fi "
     "network name, signal strength and frequency are the last reading or unavailable",
     FailureClass::fault, ""},
    {WifiLinkStatus::notManaged,
     "; NetworkManager does not manage every wireless interface, and the Wi-Fi network name, "
     "signal strength and frequency are read from NetworkManager alone",
     FailureClass::byDesign, ""},
}};

}  // namespace

const WifiLinkReadings& WifiLinkCache::Refresh(const std::vector<std::string>& names,
                                               const std::stop_token& stop, std::uint64_t nowNs) {
    // Forgetting everything here means that an interface which comes back later is read at once
    // and cannot be given a link from before.
    if (names.empty() || !reader) {
        published.clear();
        lastGood.clear();
        lastNames.clear();
        hasRead = false;
        lastReadAt = 0;
        return published;
    }
    // The lists are compared element by element, so a new, missing or reordered name skips the
    // spacing and reads immediately.
    if (hasRead && names == lastNames && WithinSince(nowNs, lastReadAt, kReadSpacingNs)) {
        return published;
    }
    // Leaving before the read is recorded keeps the old time and names, so the next call can still
    // read.
    if (stop.stop_requested()) return published;
    // The attempt is recorded whatever it yields, so a read without an answer also waits out the
    // spacing instead of being repeated on every sample.
    hasRead = true;
    lastReadAt = nowNs;
    lastNames = names;
    Merge(reader(names, stop), names, nowNs);
    return published;
}

// Builds the new map from `names` alone: a name the reader left out becomes noAnswer, and a
// reading for a name that was not asked for is dropped.
void WifiLinkCache::Merge(const WifiLinkReadings& fresh, const std::vector<std::string>& names,
                          std::uint64_t nowNs) {
    WifiLinkReadings next;
    for (const std::string& name : names) {
        const auto found = fresh.find(name);
        WifiLinkReading reading =
            found != fresh.end() ? found->second : WifiLinkReading{WifiLinkStatus::noAnswer, {}};
        reading.fromCache = false;
        if (reading.status == WifiLinkStatus::available && reading.link) {
            const WifiLink& link = *reading.link;
            lastGood.insert_or_assign(
                name, WifiLastGoodLink{link.ssid, link.strengthPercent, link.frequencyMhz, nowNs});
        } else if (reading.status == WifiLinkStatus::noAnswer) {
            const auto good = lastGood.find(name);
            // readAt is not renewed when a kept link is reused, so its lifetime runs from the real
            // read. A link read at 0 s covers failed reads at 4 s and 8 s; at 12 s it is erased
            // and noAnswer is published.
            if (good != lastGood.end() &&
                WithinSince(nowNs, good->second.readAt, kLastGoodLifetimeNs)) {
                const WifiLastGoodLink& kept = good->second;
                reading = WifiLinkReading{
                    WifiLinkStatus::available,
                    WifiLink{kept.ssid, kept.strengthPercent, kept.frequencyMhz}, true};
            } else if (good != lastGood.end()) {
                lastGood.erase(good);
            }
        } else {
            // A definite answer such as notConnected ends the old link, so a later timeout cannot
            // bring back a network that was left.
            lastGood.erase(name);
        }
        next.insert_or_assign(name, std::move(reading));
    }
    published = std::move(next);
    // Must follow the assignment to `published`, which the test looks into; it drops the links of
    // interfaces no longer asked for.
    std::erase_if(lastGood, [&](const auto& entry) { return !published.contains(entry.first); });
}

void FillWifiLinkDetails(const WifiLinkReading* reading, bool isWireless,
                         const core::ValueProvenance& provenance, core::NetworkDetails& details) {
    if (!isWireless) {
        FillAllUnavailable(ObservedValueStatus::notApplicable, provenance, details);
        return;
    }
    // The status is checked as a number before it is used as an enumerator, and ruling out
    // `available` without a link is what makes the dereference of `link` below valid.
    if (reading == nullptr || static_cast<std::int32_t>(reading->status) < 0 ||
        static_cast<std::int32_t>(reading->status) > 5 ||
        (reading->status == WifiLinkStatus::available && !reading->link)) {
        FillAllUnavailable(ObservedValueStatus::notYetAvailable, provenance, details);
        return;
    }
    if (reading->status != WifiLinkStatus::available) {
        FillAllUnavailable(StatusOfUnavailableLink(reading->status), provenance, details);
        return;
    }
    const WifiLink& link = *reading->link;
    core::ValueProvenance source = provenance;
    if (reading->fromCache) source.quality = core::ValueQuality::fallback;
    // Called only for figures that hold a value, so an unavailable one keeps its own status
    // instead of turning stale.
    const auto carried = [&](auto& figure) {
        if (reading->fromCache) figure.status = ObservedValueStatus::stale;
    };

    std::string ssid = core::SanitizeUtf8Text(link.ssid);
    if (ssid.empty()) {
        details.ssid =
            MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, source);
    } else {
        details.ssid = MakeObservedText(std::move(ssid), source);
        details.ssid.status = ObservedValueStatus::valid;
        carried(details.ssid);
    }

    // The strength is a byte and could reach 255; a reading of 130 is reported as 100.
    const double strength = std::min<double>(link.strengthPercent, 100.0);
    details.signalStrengthPercent = reading->fromCache
                                        ? core::MakeStaleObservedDouble(source, strength)
                                        : core::MakeObservedDouble(source, strength);

    if (link.frequencyMhz == 0) {
        details.frequencyHz =
            MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::notYetAvailable, source);
    } else {
        // Widened before multiplying, because 5180 MHz is 5'180'000'000 Hz, which does not fit in
        // 32 bits.
        details.frequencyHz = MakeObservedInteger<std::uint64_t>(
            source, static_cast<std::uint64_t>(link.frequencyMhz) * kHzPerMhz);
        carried(details.frequencyHz);
    }
}

CapabilityReportRow DescribeNetworkCapability(const WifiLinkReadings& published) {
    CapabilityReportRow row;
    row.status = CapabilityStatus::supported;
    row.source = kNetworkSource;
    if (published.empty()) return row;
    for (const WifiCapabilityRule& rule : kWifiCapabilityRules) {
        const bool met = std::any_of(published.begin(), published.end(), [&](const auto& entry) {
            return entry.second.status == rule.status;
        });
        if (!met) continue;
        row.status = CapabilityStatus::degraded;
        row.source += rule.sourceSuffix;
        row.capabilityImpact = CapabilityImpact{rule.failureClass, kWifiImpact, rule.remedy};
        return row;
    }
    // Reached when every reading is available or notConnected. A link carried over from the cache
    // is published as available, so a bridged timeout does not degrade the row.
    row.source +=
        "; Wi-Fi network name, signal strength and frequency from NetworkManager over "
        "the system bus";
    return row;
}

}  // namespace kavo::providers
