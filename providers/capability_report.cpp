/*
 * Builds the table that says, for each capability id, whether a feature works on this platform,
 * through what mechanism, and what the user goes without when it does not. DescribeCapabilities
 * copies a constant table of default rows into a map and adds the one row its caller passes in,
 * which InstalledAppsCapabilityRow can derive from the census state. ToCollectorStatusMap turns
 * such a map into the snapshot's own record type, with one ToCollectorStatus call per row. The
 * functions here keep no state and probe nothing, so the fixed rows come out the same on every
 * call.
 */
#include "providers/capability_report.h"

#include <utility>

namespace kavo::providers {

namespace {

using core::CapabilityStatus;
using core::FailureClass;

// Holds only literal pointers and enumerators, so the table can be constexpr; DescribeCapabilities
// makes the std::string copies. A row without an impact needs "" and not a null pointer, since the
// field is assigned to a std::string. There is no remedy here, so fixed rows leave that text
// empty.
struct DefaultRow {
    const char* id;
    CapabilityStatus status;
    FailureClass failureClass;
    const char* source;
    const char* impact;
};

// Shared by the resume, suspend and terminate rows, which rest on the same mechanism, so their
// wording cannot drift apart.
constexpr char kPidfdSource[] =
    "pidfd identity binding is used when supported; older kernels fall back to immediate procfs "
    "start-time validation";
// Goes with kPidfdSource in the same three rows: they are marked degraded because of the fallback,
// yet the user loses nothing.
constexpr char kPidfdImpact[] =
    "Nothing visible: ending, suspending and resuming a process works on every kernel, older ones "
    "through the fallback";

// "installedApps" is the one row that depends on state and is added separately.
constexpr DefaultRow kDefaultRows[] = {
    {"actions.priority", CapabilityStatus::degraded, FailureClass::byDesign,
     "procfs start-time validation immediately precedes setpriority; decreasing nice may require "
     "CAP_SYS_NICE",
     "Raising a process's priority, which Linux allows only to root; lowering it always works"},
    {"actions.resume", CapabilityStatus::degraded, FailureClass::byDesign, kPidfdSource,
     kPidfdImpact},
    {"actions.suspend", CapabilityStatus::degraded, FailureClass::byDesign, kPidfdSource,
     kPidfdImpact},
    {"actions.terminate", CapabilityStatus::degraded, FailureClass::byDesign, kPidfdSource,
     kPidfdImpact},
    {"disk.capacity", CapabilityStatus::supported, FailureClass::unclassified,
     "sysfs whole-block-device capacity", ""},
    {"disk.performance", CapabilityStatus::degraded, FailureClass::byDesign,
     "procfs whole-block-device counters; utilization follows kernel io_ticks semantics",
     "Active time on the disk tiles, which follows the kernel's io_ticks rather than a "
     "queue-depth figure"},
    {"hardware.telemetry", CapabilityStatus::supported, FailureClass::unclassified,
     "Canonical hardware telemetry frame with sysfs and procfs enrichment", ""},
    {"storage.physical", CapabilityStatus::degraded, FailureClass::byDesign,
     "sysfs whole-block-device inventory; virtual and device-mapper rows may also be present",
     "The disk list, which may include virtual and device-mapper devices beside physical ones"},
    {"storage.smart", CapabilityStatus::degraded, FailureClass::byDesign,
     "Read-only NVMe health logs, ATA/SATA SMART and SCSI/SAS log pages: the NVMe admin ioctl, "
     "SAT SG_IO and SCSI LOG SENSE where device-node permissions and the transport allow it, "
     "otherwise udisks2 on the system bus for NVMe and ATA drives, which is the only route left "
     "to an unelevated login since the stock device nodes are root-owned",
     "Drive health and temperature, missing for a drive that neither its device node nor "
     "udisks2 lets an unelevated login read"},
    {"gpu.telemetry", CapabilityStatus::degraded, FailureClass::unclassified,
     "DRM sysfs telemetry for every AMD/Intel/NVIDIA adapter the kernel binds, identity alone for "
     "a display adapter with no DRM node; NVML in addition wherever NVIDIA's proprietary driver "
     "is installed",
     ""},
    {"network.interface", CapabilityStatus::supported, FailureClass::unclassified,
     "procfs counters with sysfs interface metadata", ""},
    {"network.process", CapabilityStatus::degraded, FailureClass::unclassified,
     "cgroup-v2 eBPF attribution is probed at collection time; the kernel may require CAP_BPF "
     "and CAP_NET_ADMIN",
     ""},
    {"npu.telemetry", CapabilityStatus::unsupported, FailureClass::notOffered,
     "No vendor-neutral Linux NPU utilization provider", "The NPU tile on the Performance page"},
    {"process.grouping", CapabilityStatus::unsupported, FailureClass::byDesign,
     "Wayland does not expose a portable global application-window inventory; cgroup grouping "
     "is not yet implemented",
     "Grouping the Processes page by application"},
    {"process.telemetry", CapabilityStatus::supported, FailureClass::unclassified,
     "procfs process accounting", ""},
    {"services", CapabilityStatus::unsupported, FailureClass::unclassified,
     "systemd not yet probed", ""},
    {"sessions", CapabilityStatus::unsupported, FailureClass::unclassified,
     "logind/utmp not yet probed", ""},
    {"startup", CapabilityStatus::supported, FailureClass::unclassified,
     "XDG user/system autostart .desktop inventory; user-level systemd units are not yet "
     "implemented",
     ""},
    {"system.cpu", CapabilityStatus::supported, FailureClass::unclassified,
     "procfs aggregate and per-logical-processor counters", ""},
    {"system.cpu.logicalProcessors", CapabilityStatus::supported, FailureClass::unclassified,
     "procfs cpuN counters", ""},
    {"system.cpu.kernelTimes", CapabilityStatus::supported, FailureClass::unclassified,
     "procfs system, IRQ, and soft-IRQ counters", ""},
    {"system.memory", CapabilityStatus::supported, FailureClass::unclassified,
     "procfs meminfo, vmstat, and PSI where available", ""},
    {"thermal.sensors", CapabilityStatus::degraded, FailureClass::byDesign,
     "hwmon temperatures when the platform driver exposes readable sensor inputs",
     "Temperatures on the Thermals tile, for any sensor whose driver publishes no readable "
     "input"},
};

}  // namespace

// Chooses among three outcomes. A successful census gives supported, whatever censusHeld says; a
// failed one gives degraded while an older census is held, and unsupported when there is none.
CapabilityReportRow InstalledAppsCapabilityRow(bool installedAppsLastOk, bool censusHeld,
                                               const std::string& installedAppsStatus) {
    CapabilityReportRow row;
    // Set before the branch, so the last census's message reaches the row on success and on
    // failure alike.
    row.source = installedAppsStatus;
    if (installedAppsLastOk) {
        // The impact keeps its defaults here: unclassified, with empty texts, since nothing is
        // missing.
        row.status = CapabilityStatus::supported;
        return row;
    }
    // An older census is still on the page, so the feature is degraded rather than missing.
    row.status = censusHeld ? CapabilityStatus::degraded : CapabilityStatus::unsupported;
    // Both failing outcomes count as a fault, a class that no row of the fixed table uses: there
    // the limits are by design, not offered or unclassified.
    row.capabilityImpact.failureClass = FailureClass::fault;
    row.capabilityImpact.impact = "The Installed Apps page";
    return row;
}

// Takes the row by value so that a caller can move it in. Each call returns a fresh map, which the
// caller may change without touching the defaults.
CapabilityMap DescribeCapabilities(CapabilityReportRow installedAppsRow) {
    CapabilityMap map;
    for (const DefaultRow& fixed : kDefaultRows) {
        CapabilityReportRow row;
        row.status = fixed.status;
        row.source = fixed.source;
        row.capabilityImpact.failureClass = fixed.failureClass;
        row.capabilityImpact.impact = fixed.impact;
        // emplace keeps the first row for an id, so a second table entry with the same id would be
        // dropped silently. Ids in kDefaultRows must therefore be unique; their order does not
        // matter, as the map sorts them.
        map.emplace(fixed.id, std::move(row));
    }
    // insert_or_assign lets the caller's row win even if the table should gain an "installedApps"
    // entry; emplace would keep the table's.
    map.insert_or_assign("installedApps", std::move(installedAppsRow));
    return map;
}

// Flattens the nested impact into the record's own fields. The copy is made field by field, so a
// field added to CapabilityReportRow stays behind unless it gets a line here.
core::CollectorStatus ToCollectorStatus(const CapabilityReportRow& row) {
    core::CollectorStatus status;
    status.status = row.status;
    status.source = row.source;
    status.failureClass = row.capabilityImpact.failureClass;
    status.impact = row.capabilityImpact.impact;
    status.detail = row.capabilityImpact.remedy;
    return status;
}

std::map<std::string, core::CollectorStatus> ToCollectorStatusMap(const CapabilityMap& rows) {
    std::map<std::string, core::CollectorStatus> map;
    for (const auto& [id, row] : rows) {
        // Both maps order their keys alike and the rows arrive in ascending order, so each new
        // entry belongs at the end and the hint spares the search.
        map.emplace_hint(map.end(), id, ToCollectorStatus(row));
    }
    return map;
}

}  // namespace kavo::providers
