/*
 * Puts SMART route records into words, for one disk or as a single line over many. A record with a
 * working route gets a fixed label; route none is explained through its UDisks2 status code, which
 * ReasonFor maps to a status, failure class, text and hint. SummarizeSmartDiagnostics groups equal
 * records and asks ExplainSmartRoute for each group's text, so both outputs use the same wording.
 * Nothing here does I/O or keeps state.
 */
#include "providers/smart/smart_routes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kavo::providers {
namespace {

using core::CapabilityStatus;
using core::FailureClass;

// Indexed by the SmartRoute value, with an empty slot for none so that no offset is needed. A new
// route needs a label at its own index and a wider range check in ExplainSmartRoute.
constexpr std::array<std::string_view, 5> kRouteLabels = {
    "",
    "NVMe admin ioctl on the controller node",
    "SAT SG_IO on the block device",
    "SCSI LOG SENSE via SG_IO on the block device",
    "udisks2 on the system bus (its poll cache)",
};

// Starts with a comma because it is appended to a finished reason text.
constexpr std::string_view kRootOwnedNodes =
    ", and the stock device nodes are root-owned, so nothing reads SMART for an unelevated login";

// The views point at string literals, so a Reason can be returned by value and its text stays
// valid.
struct Reason {
    CapabilityStatus status;
    FailureClass failureClass;
    std::string_view text;
    std::string_view hint;
};

// Also the reason for code 0 and unknown codes: a route record that says nothing useful.
constexpr Reason kNoAnswer{CapabilityStatus::degraded, FailureClass::fault,
                           "udisks2 did not answer the SMART read: a timeout, or an error it does "
                           "not classify; it is retried on the next refresh",
                           ""};

// Any stored integer may be passed: the enum has a fixed underlying type, so an unknown number
// survives the cast and falls to the default, as do ok and noAnswer.
Reason ReasonFor(std::int32_t code) {
    switch (static_cast<UdisksSmartStatus>(code)) {
        case UdisksSmartStatus::noSystemBus:
            return {CapabilityStatus::unsupported, FailureClass::missingComponent,
                    "no D-Bus system bus to reach udisks2 over", "dbus"};
        case UdisksSmartStatus::serviceMissing:
            return {CapabilityStatus::unsupported, FailureClass::missingComponent,
                    "udisks2 is not on the system bus (not installed, or its service is masked)",
                    "udisks2"};
        case UdisksSmartStatus::noBlockObject:
            return {CapabilityStatus::unsupported, FailureClass::notOffered,
                    "udisks2 exports no object for this block device", ""};
        case UdisksSmartStatus::virtualDevice:
            return {CapabilityStatus::notApplicable, FailureClass::byDesign,
                    "a virtual block device with no drive behind it", ""};
        case UdisksSmartStatus::noSmartInterface:
            return {CapabilityStatus::unsupported, FailureClass::notOffered,
                    "udisks2 finds no ATA or NVMe SMART interface on this drive: a SCSI, virtio, "
                    "MMC or SD device, or a bridge without SAT pass-through; a SAS or SCSI "
                    "drive's own log pages are read only where its device node can be opened",
                    ""};
        case UdisksSmartStatus::usbBridge:
            return {CapabilityStatus::unsupported, FailureClass::notOffered,
                    "the drive is behind a USB bridge that does not pass SMART through", ""};
        case UdisksSmartStatus::noSmartFeature:
            return {CapabilityStatus::unsupported, FailureClass::notOffered,
                    "the drive reports no SMART feature set", ""};
        case UdisksSmartStatus::smartDisabled:
            // The hint ends at the directory on purpose; ExplainSmartRoute appends the kernel
            // name.
            return {CapabilityStatus::unsupported, FailureClass::accessRestricted,
                    "the drive supports SMART and has it switched off, so udisks2 does not poll "
                    "it; enabling it once is remembered by the drive",
                    "sudo smartctl -s on /dev/"};
        case UdisksSmartStatus::notYetRead:
            return {CapabilityStatus::degraded, FailureClass::byDesign,
                    "udisks2 has this drive and has not read its SMART data yet; it polls on its "
                    "own schedule and does not wake a drive in standby",
                    ""};
        case UdisksSmartStatus::policyRefused:
            return {CapabilityStatus::accessDenied, FailureClass::accessRestricted,
                    "the system bus policy refused the SMART read, which udisks2 itself puts no "
                    "polkit action on",
                    "/usr/share/dbus-1/system.d/org.freedesktop.UDisks2.conf"};
        default:
            return kNoAnswer;
    }
}

// Orders by unsigned byte value, with a prefix before the longer name: sda, sdaa, sdb. Digits are
// not read as numbers, so nvme10n1 comes before nvme2n1. Equal names compare false both ways, as
// std::sort requires.
bool ShorterPrefixFirst(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace

SmartRouteExplanation ExplainSmartRoute(const SmartRouteRecord& record,
                                        const std::string& kernelName) {
    SmartRouteExplanation explanation;
    // The bounds keep the index inside kRouteLabels. The record's code is ignored here, and the
    // failure class and hint keep their defaults.
    if (record.route >= 1 && record.route <= 4) {
        explanation.status = CapabilityStatus::supported;
        explanation.text = kRouteLabels[static_cast<std::size_t>(record.route)];
        return explanation;
    }
    // A route number outside the enum returns the defaults: unsupported, unclassified, with empty
    // text and hint.
    if (record.route != 0) {
        return explanation;
    }
    const Reason reason = ReasonFor(record.code);
    explanation.status = reason.status;
    explanation.failureClass = reason.failureClass;
    explanation.text = reason.text;
    // The two "nothing can reach the drive" reasons also say why the direct route is closed.
    if (record.code == static_cast<std::int32_t>(UdisksSmartStatus::noSystemBus) ||
        record.code == static_cast<std::int32_t>(UdisksSmartStatus::serviceMissing)) {
        explanation.text += kRootOwnedNodes;
    }
    // Assigned before the kernel name is added, since assigning afterwards would wipe it out.
    explanation.hint = reason.hint;
    if (record.code == static_cast<std::int32_t>(UdisksSmartStatus::smartDisabled)) {
        // For sda the hint becomes "sudo smartctl -s on /dev/sda".
        explanation.hint += kernelName;
    }
    return explanation;
}

// Given sdb and sda on SAT with nvme0n1 on the admin ioctl between them, the result is "sda, sdb:
// SAT SG_IO on the block device; nvme0n1: NVMe admin ioctl on the controller node". No records
// give an empty string.
std::string SummarizeSmartDiagnostics(
    const std::vector<std::pair<std::string, SmartRouteRecord>>& records) {
    struct Group {
        SmartRouteRecord record;
        std::vector<std::string> names;
    };
    std::vector<Group> groups;
    for (const auto& entry : records) {
        // A plain reference, not a structured binding: clang 14 cannot capture one.
        const SmartRouteRecord& record = entry.second;
        // Equality covers the code as well as the route, so two disks without a route but with
        // different reasons land in separate groups.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&record](const Group& g) { return g.record == record; });
        if (group == groups.end()) {
            groups.push_back(Group{record, {}});
            // push_back may move the vector's storage, so the iterator is taken again instead of
            // reusing the one from the search.
            group = std::prev(groups.end());
        }
        group->names.push_back(entry.first);
    }
    std::string summary;
    for (Group& group : groups) {
        // Sorts names inside a group only; the groups keep the order of their first disk.
        std::sort(group.names.begin(), group.names.end(), ShorterPrefixFirst);
        std::string joined;
        for (const std::string& name : group.names) {
            if (!joined.empty()) {
                joined += ", ";
            }
            joined += name;
        }
        if (!summary.empty()) {
            summary += "; ";
        }
        summary += joined;
        summary += ": ";
        // The joined names go in as the kernel name, which affects only the hint, and the hint is
        // not used here.
        summary += ExplainSmartRoute(group.record, joined).text;
    }
    return summary;
}

}  // namespace kavo::providers
