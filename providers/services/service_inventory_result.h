#pragma once

#include <cstdint>
#include <string>

#include "core/model/inventory_records.h"

namespace kavo::providers {

enum class LinuxServiceManager : std::int32_t {
    systemd = 0,
    sysVinit = 1,
    openRc = 2,
    runit = 3,
    unrecognised = 4,
};

// What the service inventories write for a state word they do not know.
inline constexpr core::ServiceState kServiceStateUnknown = static_cast<core::ServiceState>(6);

// The one form in which a systemd or init-script service inventory reaches the platform
// services.
struct ServiceInventoryResult {
    core::SharedList<core::ServiceSnapshot> services =
        core::MakeSharedList<core::ServiceSnapshot>();
    int status = 2;  // 0 collected, 1 nothing to collect here, 2 failed, cancelled or waiting
    bool cancelled = false;
    bool pending = false;  // a later sample picks the list up
    std::string message;
    LinuxServiceManager serviceManager = LinuxServiceManager::systemd;
    std::uint64_t unreadableSuperviseCount = 0;  // runit only
};

}  // namespace kavo::providers
