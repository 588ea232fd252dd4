#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "providers/capability_report.h"

namespace kavo::providers {

enum class WifiLinkStatus : std::int32_t {
    busMissing = 0,     // no system bus, or NetworkManager is not on it
    notManaged = 1,     // NetworkManager does not know or does not manage the interface
    notConnected = 2,   // no active access point
    accessRefused = 3,  // the bus policy or an authentication refused the read
    noAnswer = 4,       // timeout, another bus error, or an incomplete reply
    available = 5,
};

struct WifiLink {
    std::string ssid;  // raw SSID bytes, at most 32, not necessarily UTF-8
    std::uint8_t strengthPercent = 0;
    std::uint32_t frequencyMhz = 0;

    bool operator==(const WifiLink&) const = default;
};

struct WifiLinkReading {
    WifiLinkStatus status = WifiLinkStatus::noAnswer;
    std::optional<WifiLink> link;  // only with `available`
    bool fromCache = false;        // the last good link of an earlier read

    bool operator==(const WifiLinkReading&) const = default;
};

using WifiLinkReadings = std::map<std::string, WifiLinkReading>;
using WifiLinkReader =
    std::function<WifiLinkReadings(const std::vector<std::string>&, const std::stop_token&)>;

struct WifiLastGoodLink {
    std::string ssid;
    std::uint8_t strengthPercent = 0;
    std::uint32_t frequencyMhz = 0;
    std::uint64_t readAt = 0;  // steady ns of the read that gave it
};

// Spaces the NetworkManager conversation to one read per 4 s while the wireless interfaces
// stay the same, and bridges a read that got no answer with the last good link for 12 s.
// Owned by the platform services and touched only on the sampling thread.
struct WifiLinkCache {
    WifiLinkReader reader;  // empty: no Wi-Fi figures are read
    WifiLinkReadings published;
    std::map<std::string, WifiLastGoodLink> lastGood;
    std::vector<std::string> lastNames;
    std::uint64_t lastReadAt = 0;
    bool hasRead = false;

    const WifiLinkReadings& Refresh(const std::vector<std::string>& names,
                                    const std::stop_token& stop, std::uint64_t nowNs);
    void Merge(const WifiLinkReadings& fresh, const std::vector<std::string>& names,
               std::uint64_t nowNs);
};

// Writes ssid, signalStrengthPercent and frequencyHz of a network device from its reading.
void FillWifiLinkDetails(const WifiLinkReading* reading, bool isWireless,
                         const core::ValueProvenance& provenance, core::NetworkDetails& details);

// The row "network.interface" from the readings the cache last published.
CapabilityReportRow DescribeNetworkCapability(const WifiLinkReadings& published);

}  // namespace kavo::providers
