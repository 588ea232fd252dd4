#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/model/enumerations.h"
#include "providers/services/service_inventory_result.h"

namespace kavo::providers {

// One service of a SysVinit, OpenRC or runit pass.
struct InitServiceEntry {
    std::string name;
    std::string description;
    std::string location;
    core::ServiceState state = kServiceStateUnknown;
    std::uint32_t pid = 0;  // meaningful only with hasPid
    bool hasPid = false;
};

// The result of one init-script pass, handed from its background thread to the sampling
// thread.
struct InitServiceInventory {
    LinuxServiceManager manager = LinuxServiceManager::sysVinit;
    std::vector<InitServiceEntry> services;
    bool failed = false;  // the service folder could not be listed at all
    std::string message;
    std::uint64_t unreadableStateCount = 0;  // runit supervise files refused by permissions
    std::uint64_t statusNotAskedCount = 0;   // SysVinit status actions past the pass's budget
};

// At most this many services in one pass, and scripts in one listing.
inline constexpr std::size_t kMaxInitServices = 4096;

// The OpenRC and runit passes gather their services by name and hand them on in name order.
using InitServicesByName = std::map<std::string, InitServiceEntry, std::less<>>;

// The entry named `name`, added with the location `location()` gives when new (only then is it
// asked); null when it is new and the pass is full.
template <typename Location>
InitServiceEntry* FindOrAddService(InitServicesByName& services, const std::string& name,
                                   Location location) {
    auto found = services.find(name);
    if (found == services.end()) {
        if (services.size() >= kMaxInitServices) return nullptr;
        InitServiceEntry entry;
        entry.name = name;
        entry.location = location();
        found = services.emplace(name, std::move(entry)).first;
    }
    return &found->second;
}

inline void MoveServicesInNameOrder(InitServicesByName& services, InitServiceInventory& inventory) {
    inventory.services.reserve(services.size());
    for (auto& [name, entry] : services) {
        inventory.services.push_back(std::move(entry));
    }
}

}  // namespace kavo::providers
