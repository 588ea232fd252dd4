/*
 * Finds out which service manager runs the machine and words the capability row for the read-only
 * ones. Detection only gathers facts from a few paths under a given root, and a separate step
 * ranks those facts, so the ranking depends on nothing but its argument. The row is built later
 * from a collected service result, whose manager and count of unreadable supervise files choose
 * the text and the failure class.
 */
#include "providers/services/init_system_detection.h"

#include <string_view>
#include <system_error>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// A name that does not read completely within this size leaves pid1CommandName empty, which
// matches none of the names compared in ClassifyServiceManager.
constexpr std::uint64_t kCommandNameCap = 256;

constexpr std::string_view kReadOnlySuffix =
    "; read-only, since KAVO starts and stops services under systemd alone";

std::string_view KindText(LinuxServiceManager manager) {
    switch (manager) {
        case LinuxServiceManager::sysVinit:
            return "SysVinit scripts in /etc/init.d, described by their LSB headers, with state "
                   "from each script's status action every few minutes";
        case LinuxServiceManager::openRc:
            return "OpenRC services in /etc/init.d with state from /run/openrc";
        case LinuxServiceManager::runit:
            return "runit services in /etc/sv and /var/service with state and PID from their "
                   "supervise directories";
        // Both are listed instead of using a default label, so a compiler can warn when a new
        // manager has no text here.
        case LinuxServiceManager::systemd:
        case LinuxServiceManager::unrecognised:
            break;
    }
    return "a read-only service list";
}

}  // namespace

bool IsSystemdBooted(const std::filesystem::path& root) {
    // symlink_status does not follow a link in the last path component. A missing path gives a
    // status that is not a directory, and the error code overload keeps it from throwing.
    std::error_code error;
    return std::filesystem::is_directory(
        std::filesystem::symlink_status(root / "run/systemd/system", error));
}

InitSystemFacts DetectServiceManager(const std::filesystem::path& root) {
    InitSystemFacts facts;
    const BoundedFileRead comm = ReadBoundedFile(root / "proc/1/comm", kCommandNameCap);
    if (comm.complete) {
        facts.pid1CommandName = std::string(TrimAsciiWhitespace(comm.contents));
    }
    facts.systemdRuntimeDirectory = IsSystemdBooted(root);
    std::error_code error;
    facts.openRcRuntimeDirectory = std::filesystem::is_directory(root / "run/openrc", error);
    // The entry itself is examined, so a link counts even when its target is missing, whereas the
    // OpenRC directory above may be reached through a link.
    facts.initctlExists =
        std::filesystem::exists(std::filesystem::symlink_status(root / "run/initctl", error));
    return facts;
}

// The order of the tests is the rule. A process 1 named "init" with run/openrc present gives
// OpenRC, because directories are tested before names; the same name with neither run/openrc nor
// initctl falls through to systemd.
LinuxServiceManager ClassifyServiceManager(const InitSystemFacts& facts) {
    if (facts.systemdRuntimeDirectory) {
        return LinuxServiceManager::systemd;
    }
    if (facts.openRcRuntimeDirectory) {
        return LinuxServiceManager::openRc;
    }
    if (facts.pid1CommandName == "runit" || facts.pid1CommandName == "runsvdir") {
        return LinuxServiceManager::runit;
    }
    if (facts.pid1CommandName == "init" && facts.initctlExists) {
        return LinuxServiceManager::sysVinit;
    }
    return LinuxServiceManager::systemd;
}

CapabilityReportRow ServiceManagerCapabilityRow(const ServiceInventoryResult& result) {
    const std::string_view kind = KindText(result.serviceManager);
    const std::uint64_t unreadable = result.unreadableSuperviseCount;
    CapabilityReportRow row;
    row.status = core::CapabilityStatus::degraded;
    row.source = std::string(kind);
    if (unreadable == 0) {
        row.capabilityImpact.failureClass = core::FailureClass::byDesign;
        row.capabilityImpact.impact =
            "Starting, stopping and restarting services, which KAVO does under systemd alone";
    } else {
        // The words "of them" refer back to the kind text, so the count must follow it directly: a
        // count of 3 reads "; 3 of them keep that in a supervise directory".
        row.source += "; ";
        row.source += std::to_string(unreadable);
        row.source +=
            " of them keep that in a supervise directory only root may read, so their state and "
            "PID are unknown";
        // Here more rights would reveal the missing states, so the limit is not reported as one of
        // design.
        row.capabilityImpact.failureClass = core::FailureClass::elevationRequired;
        row.capabilityImpact.impact =
            "The state and PID of supervised runit services on the Services page";
    }
    row.source += kReadOnlySuffix;
    return row;
}

}  // namespace kavo::providers
