#pragma once

#include <map>
#include <string>

#include "core/model/device_snapshot.h"
#include "core/model/enumerations.h"

namespace kavo::providers {

// What the user misses when a capability does not work, and what they can do about it.
struct CapabilityImpact {
    core::FailureClass failureClass = core::FailureClass::unclassified;
    std::string impact;
    std::string remedy;  // a help link or a command; empty in most rows

    bool operator==(const CapabilityImpact&) const = default;
};

// Whether one feature of the platform services works here, and how or why not.
struct CapabilityReportRow {
    core::CapabilityStatus status = core::CapabilityStatus::supported;
    std::string source;  // the mechanism behind the feature, or the reason it is missing
    CapabilityImpact capabilityImpact;

    bool operator==(const CapabilityReportRow&) const = default;
};

// Keyed by capability id; std::string orders the ids byte by byte.
using CapabilityMap = std::map<std::string, CapabilityReportRow>;

inline constexpr char kInstalledAppsNotCollectedYet[] =
    "Installed-application inventory has not been collected yet";

// The row "installedApps" from the census state the platform services keep: whether the last
// census succeeded, whether an older census is still held, and the last census's message.
CapabilityReportRow InstalledAppsCapabilityRow(bool installedAppsLastOk, bool censusHeld,
                                               const std::string& installedAppsStatus);

// The default rows every snapshot starts from; only "installedApps" varies.
CapabilityMap DescribeCapabilities(CapabilityReportRow installedAppsRow);

// The snapshot's record of a row: the remedy travels as its detail.
core::CollectorStatus ToCollectorStatus(const CapabilityReportRow& row);
std::map<std::string, core::CollectorStatus> ToCollectorStatusMap(const CapabilityMap& rows);

}  // namespace kavo::providers
