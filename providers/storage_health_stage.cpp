/*
 * Turns the SMART route found for each disk into status rows, one on the device and one for the
 * machine. A single pass over the devices writes the disk rows and gathers what the machine row
 * needs: the routed pairs for its text, the first disk without a route and whether the outcomes
 * were mixed.
 */
#include "providers/storage_health_stage.h"

#include <string>
#include <utility>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"

namespace kavo::providers {

namespace {

constexpr char kSmartMachineImpact[] =
    "Drive health and temperature on the Summary tiles, the Performance page and the hardware "
    "sensors";

}  // namespace

void PublishSmartStatus(const SmartRouteMap& routes, core::SystemSnapshot& snapshot) {
    std::vector<std::pair<std::string, SmartRouteRecord>> pairs;
    std::optional<SmartRouteExplanation> firstWithoutRoute;
    std::int32_t firstReason = 0;
    bool someRouted = false;
    bool reasonsDiffer = false;
    for (core::DeviceSnapshot& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::disk) continue;
        const auto route = routes.find(core::TelemetryDeviceIdFor(device));
        // A disk with no entry in `routes` gets no row and does not count towards the machine's
        // row.
        if (route == routes.end()) continue;
        SmartRouteExplanation explanation = ExplainSmartRoute(route->second, device.name);
        core::CollectorStatus smart;
        smart.status = explanation.status;
        smart.source = explanation.text;
        if (explanation.status != core::CapabilityStatus::supported) {
            smart.failureClass = explanation.failureClass;
            smart.detail = explanation.hint;
            smart.impact = "SMART health, temperature and wear for this disk";
        }
        device.diskDetails.smartRoute = std::move(smart);
        // Route 0 stands for no route. The first such disk supplies the explanation, and its code
        // is the one later disks are compared with.
        if (route->second.route != 0) {
            someRouted = true;
        } else if (!firstWithoutRoute) {
            firstWithoutRoute = std::move(explanation);
            firstReason = route->second.code;
        } else if (route->second.code != firstReason) {
            reasonsDiffer = true;
        }
        pairs.emplace_back(device.name, route->second);
    }

    core::CollectorStatus row;
    if (pairs.empty()) {
        row.status = core::CapabilityStatus::unsupported;
        row.failureClass = core::FailureClass::notOffered;
        row.source = "no NVMe, ATA/SATA or SCSI disk in the inventory to read SMART from";
        row.impact = kSmartMachineImpact;
    } else {
        row.source = SummarizeSmartDiagnostics(pairs);
        if (firstWithoutRoute) {
            // One routed and one unrouted disk give degraded, as do two unrouted disks with
            // different codes. If all are unrouted with the same code, that shared status
            // describes the machine exactly.
            row.status = someRouted || reasonsDiffer ? core::CapabilityStatus::degraded
                                                     : firstWithoutRoute->status;
            row.failureClass = firstWithoutRoute->failureClass;
            row.detail = firstWithoutRoute->hint;
            row.impact = kSmartMachineImpact;
        }
    }
    // Replaces the row of an earlier pass, so no stale status remains.
    snapshot.collectorStatus.insert_or_assign("storage.smart", std::move(row));
}

}  // namespace kavo::providers
