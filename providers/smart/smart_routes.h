#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/enumerations.h"

namespace kavo::providers {

// How a disk's SMART data reaches the sample; none means no route works and the UDisks2
// status in the record's code says why.
enum class SmartRoute : std::int32_t {
    none = 0,
    nvmeAdmin = 1,
    satPassThrough = 2,
    scsiLogSense = 3,
    udisks = 4,
};

// What the UDisks2 fallback found for one disk. The codes are stored in route records and
// each one has its own explanation, so they never change.
enum class UdisksSmartStatus : std::int32_t {
    ok = 0,
    noSystemBus = 1,
    serviceMissing = 2,
    noBlockObject = 3,
    virtualDevice = 4,
    noSmartInterface = 5,
    usbBridge = 6,
    noSmartFeature = 7,
    smartDisabled = 8,
    notYetRead = 9,
    policyRefused = 10,
    noAnswer = 11,
};

struct SmartRouteRecord {
    std::int32_t route = 0;  // a SmartRoute
    std::int32_t code = 0;   // a UdisksSmartStatus; meaningful only for route none

    bool operator==(const SmartRouteRecord&) const = default;
};

struct SmartRouteExplanation {
    core::CapabilityStatus status = core::CapabilityStatus::unsupported;
    core::FailureClass failureClass = core::FailureClass::unclassified;
    std::string text;
    std::string hint;
};

// The route of one disk in words; `kernelName` (sda, nvme0n1) completes the hints that name
// the device node.
SmartRouteExplanation ExplainSmartRoute(const SmartRouteRecord& record,
                                        const std::string& kernelName);

// One line over every disk: disks sharing a route and code are listed together, groups in
// the order their first disk appears.
std::string SummarizeSmartDiagnostics(
    const std::vector<std::pair<std::string, SmartRouteRecord>>& records);

}  // namespace kavo::providers
