/*
 * Converts the result of one init-script pass into service rows with a status and a message,
 * resolving each known process id against the processes of the sample.
 */
#include "providers/services/init_service_publish.h"

#include <string>
#include <utility>
#include <vector>

namespace kavo::providers {

ServiceInventoryResult BuildInitServiceSnapshots(
    const InitServiceInventory& inventory,
    const std::map<std::uint32_t, core::ProcessKey>& processIdentities) {
    ServiceInventoryResult result;
    // Failure is the starting value, so the early return has to add only the message and leaves
    // the service list empty.
    result.status = 2;
    result.serviceManager = inventory.manager;
    if (inventory.failed) {
        result.message = inventory.message;
        return result;
    }
    result.status = 0;
    result.unreadableSuperviseCount = inventory.unreadableStateCount;
    std::vector<core::ServiceSnapshot> rows;
    rows.reserve(inventory.services.size());
    for (const InitServiceEntry& entry : inventory.services) {
        core::ServiceSnapshot row;
        row.key = entry.name;
        row.displayName = entry.name;
        row.location = entry.location;
        row.description = entry.description;
        row.state = entry.state;
        // The pid field means nothing without hasPid. A process id the sample does not hold leaves
        // mainProcess at its default, but the row is still listed.
        if (entry.hasPid) {
            if (const auto found = processIdentities.find(entry.pid);
                found != processIdentities.end()) {
                row.mainProcess = found->second;
            }
        }
        rows.push_back(std::move(row));
    }
    result.services = core::MakeSharedList(std::move(rows));
    // An exhausted budget does not make the pass a failure: status stays 0 and the message carries
    // the count next to the full list.
    if (inventory.statusNotAskedCount != 0) {
        result.message = std::to_string(inventory.statusNotAskedCount) +
                         " status actions not asked within the pass's budget";
    }
    return result;
}

}  // namespace kavo::providers
