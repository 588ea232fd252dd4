#pragma once

#include <filesystem>
#include <string>

#include "providers/capability_report.h"
#include "providers/services/service_inventory_result.h"

namespace kavo::providers {

// What tells the service managers apart, read under a root path.
struct InitSystemFacts {
    std::string pid1CommandName;  // trimmed; empty when unreadable
    bool systemdRuntimeDirectory = false;
    bool openRcRuntimeDirectory = false;
    bool initctlExists = false;
};

// root/run/systemd/system is a directory in its own right (a link to one does not count).
bool IsSystemdBooted(const std::filesystem::path& root);

InitSystemFacts DetectServiceManager(const std::filesystem::path& root);

// The manager in charge; systemd also when no init-script manager is recognised, since the
// systemd inventory then explains what is missing.
LinuxServiceManager ClassifyServiceManager(const InitSystemFacts& facts);

// The "services" row for a collected SysVinit, OpenRC or runit list.
CapabilityReportRow ServiceManagerCapabilityRow(const ServiceInventoryResult& result);

}  // namespace kavo::providers
