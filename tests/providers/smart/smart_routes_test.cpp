/*
 * Checks how a stored SMART route, a pair of integers for the route and the udisks2 code, is
 * turned into words for the user. SummarizeSmartDiagnostics groups many disks into one line of
 * text, and ExplainSmartRoute gives a single disk's status, failure class, text and hint. The
 * expected strings are written out here, so rewording a message means changing these tests with
 * it. Route number 7 stands for a value the code does not know and checks that it is handled
 * without inventing a text.
 */
#include "providers/smart/smart_routes.h"

#include <gtest/gtest.h>

namespace kavo::providers {
namespace {

using core::CapabilityStatus;
using core::FailureClass;

// The record holds plain integers, hence the casts. The code defaults to noAnswer, which is also
// what the collectors store for a disk that was read directly.
SmartRouteRecord Route(SmartRoute route, UdisksSmartStatus code = UdisksSmartStatus::noAnswer) {
    return {static_cast<std::int32_t>(route), static_cast<std::int32_t>(code)};
}

// For disks that nothing could read, where the code alone decides the explanation.
SmartRouteRecord NoRoute(UdisksSmartStatus code) { return Route(SmartRoute::none, code); }

TEST(SmartRouteSummary, GroupsDisksByRouteAndCodeInFirstSeenOrder) {
    // The input is mixed on purpose. nvme1n1 comes first, so its group leads the line, but inside
    // the group the names are sorted and nvme0n1 is printed before it. sda and sdb share both
    // route and code and so share one text.
    const std::string summary = SummarizeSmartDiagnostics({
        {"nvme1n1", Route(SmartRoute::nvmeAdmin)},
        {"sda", NoRoute(UdisksSmartStatus::smartDisabled)},
        {"nvme0n1", Route(SmartRoute::nvmeAdmin)},
        {"sdb", NoRoute(UdisksSmartStatus::smartDisabled)},
        {"sdc", Route(SmartRoute::udisks, UdisksSmartStatus::ok)},
    });
    EXPECT_EQ(summary,
              "nvme0n1, nvme1n1: NVMe admin ioctl on the controller node; sda, sdb: the drive "
              "supports SMART and has it switched off, so udisks2 does not poll it; enabling it "
              "once is remembered by the drive; sdc: udisks2 on the system bus (its poll cache)");
}

TEST(SmartRouteSummary, EdgeCasesOfTheLine) {
    // No disks give an empty string, without a stray separator. A single disk gives one group with
    // no "; " after it.
    EXPECT_EQ(SummarizeSmartDiagnostics({}), "");
    EXPECT_EQ(SummarizeSmartDiagnostics({{"nvme0n1", Route(SmartRoute::nvmeAdmin)}}),
              "nvme0n1: NVMe admin ioctl on the controller node");
    // A shorter name sorts before a longer one it begins; an unknown route keeps its names.
    EXPECT_EQ(SummarizeSmartDiagnostics({{"sdaa", {7, 0}}, {"sda", {7, 0}}}), "sda, sdaa: ");
    // The names go in as sdb, sda and come out sorted, so the order of the input decides only the
    // order of groups.
    EXPECT_EQ(SummarizeSmartDiagnostics({{"sdb", NoRoute(UdisksSmartStatus::serviceMissing)},
                                         {"sda", NoRoute(UdisksSmartStatus::serviceMissing)}}),
              "sda, sdb: udisks2 is not on the system bus (not installed, or its service is "
              "masked), and the stock device nodes are root-owned, so nothing reads SMART for an "
              "unelevated login");
}

TEST(SmartRouteExplanation, EveryRouteAndCode) {
    // One expected explanation. textStart is only the beginning of the text, so the tail of a
    // message can change freely, while hint must match in full, including when it is empty.
    struct Case {
        SmartRouteRecord record;
        CapabilityStatus status;
        FailureClass failureClass;
        std::string textStart;
        std::string hint;
    };
    // Routes that delivered data expect supported with an unclassified failure. For the rest the
    // failure class separates causes that share a status: a missing package, a feature not offered
    // and restricted access all read as unsupported. Hints appear only where the user can act,
    // such as a package name, a command or a policy file.
    const Case cases[] = {
        {Route(SmartRoute::satPassThrough), CapabilityStatus::supported, FailureClass::unclassified,
         "SAT SG_IO on the block device", ""},
        {Route(SmartRoute::scsiLogSense), CapabilityStatus::supported, FailureClass::unclassified,
         "SCSI LOG SENSE via SG_IO on the block device", ""},
        {NoRoute(UdisksSmartStatus::noSystemBus), CapabilityStatus::unsupported,
         FailureClass::missingComponent, "no D-Bus system bus to reach udisks2 over, and the stock",
         "dbus"},
        {NoRoute(UdisksSmartStatus::serviceMissing), CapabilityStatus::unsupported,
         FailureClass::missingComponent, "udisks2 is not on the system bus", "udisks2"},
        {NoRoute(UdisksSmartStatus::noBlockObject), CapabilityStatus::unsupported,
         FailureClass::notOffered, "udisks2 exports no object for this block device", ""},
        {NoRoute(UdisksSmartStatus::virtualDevice), CapabilityStatus::notApplicable,
         FailureClass::byDesign, "a virtual block device with no drive behind it", ""},
        {NoRoute(UdisksSmartStatus::noSmartInterface), CapabilityStatus::unsupported,
         FailureClass::notOffered, "udisks2 finds no ATA or NVMe SMART interface", ""},
        {NoRoute(UdisksSmartStatus::usbBridge), CapabilityStatus::unsupported,
         FailureClass::notOffered, "the drive is behind a USB bridge", ""},
        {NoRoute(UdisksSmartStatus::noSmartFeature), CapabilityStatus::unsupported,
         FailureClass::notOffered, "the drive reports no SMART feature set", ""},
        {NoRoute(UdisksSmartStatus::smartDisabled), CapabilityStatus::unsupported,
         FailureClass::accessRestricted, "the drive supports SMART",
         "sudo smartctl -s on /dev/sdb"},
        {NoRoute(UdisksSmartStatus::notYetRead), CapabilityStatus::degraded, FailureClass::byDesign,
         "udisks2 has this drive and has not read", ""},
        {NoRoute(UdisksSmartStatus::policyRefused), CapabilityStatus::accessDenied,
         FailureClass::accessRestricted, "the system bus policy refused",
         "/usr/share/dbus-1/system.d/org.freedesktop.UDisks2.conf"},
        {NoRoute(UdisksSmartStatus::noAnswer), CapabilityStatus::degraded, FailureClass::fault,
         "udisks2 did not answer the SMART read", ""},
        // Code 0 with no route is not produced by the readers; it reads as no answer.
        {NoRoute(UdisksSmartStatus::ok), CapabilityStatus::degraded, FailureClass::fault,
         "udisks2 did not answer the SMART read", ""},
        {{7, 0}, CapabilityStatus::unsupported, FailureClass::unclassified, "", ""},
    };
    for (const Case& c : cases) {
        // Names the failing row by its two numbers, for example 0/3, since the loop would
        // otherwise report the same line for each case.
        SCOPED_TRACE(std::to_string(c.record.route) + "/" + std::to_string(c.record.code));
        // The disk name matters for the switched-off case, whose hint is a command that ends in
        // /dev/sdb.
        const SmartRouteExplanation explanation = ExplainSmartRoute(c.record, "sdb");
        EXPECT_EQ(explanation.status, c.status);
        EXPECT_EQ(explanation.failureClass, c.failureClass);
        EXPECT_TRUE(explanation.text.starts_with(c.textStart)) << explanation.text;
        // Every string starts with an empty prefix, so the check above proves nothing for the
        // unknown route. This one requires its text to be empty, and the others to have some.
        EXPECT_EQ(explanation.text.empty(), c.textStart.empty());
        EXPECT_EQ(explanation.hint, c.hint);
    }
}

}  // namespace
}  // namespace kavo::providers
