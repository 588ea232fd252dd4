#pragma once

#include <cstdint>
#include <map>

#include "core/model/process_snapshot.h"
#include "providers/services/init_service_inventory.h"
#include "providers/services/service_inventory_result.h"

namespace kavo::providers {

// Service rows of an init-script pass. A main process is named only when the sample still
// holds that process id, so no row points at a process the snapshot lacks.
ServiceInventoryResult BuildInitServiceSnapshots(
    const InitServiceInventory& inventory,
    const std::map<std::uint32_t, core::ProcessKey>& processIdentities);

}  // namespace kavo::providers
