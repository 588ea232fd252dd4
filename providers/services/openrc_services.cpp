/*
 * Lists OpenRC services by joining two sources: the init scripts, which give name, description and
 * location, and the state folders under run/openrc, which give the state. Scripts are entered
 * first as stopped, then the folders are walked in a fixed order and overwrite that state. A
 * service found only in a state folder is added too, as long as the pass has room.
 */
#include "providers/services/openrc_services.h"

#include <array>
#include <map>
#include <set>
#include <system_error>

#include "providers/procfs/bounded_readers.h"
#include "providers/services/sysvinit_services.h"

namespace kavo::providers {

namespace {

struct StateDirectory {
    const char* name;
    core::ServiceState state;
};

// Read in this order; the first folder that lists a service decides its state.
constexpr std::array<StateDirectory, 5> kStateDirectories = {{
    {"stopping", core::ServiceState::stopping},
    {"starting", core::ServiceState::starting},
    {"inactive", kServiceStateUnknown},
    {"started", core::ServiceState::running},
    {"failed", core::ServiceState::failed},
}};

}  // namespace

InitServiceInventory CollectOpenRcServices(const std::filesystem::path& root) {
    InitServiceInventory inventory;
    const auto scripts = StartInitScriptInventory(root, LinuxServiceManager::openRc, inventory);
    // Without a script list the state folders are not read, and the inventory goes back as the
    // call above left it.
    if (!scripts) return inventory;
    InitServicesByName services;
    for (const InitScriptFile& script : *scripts) {
        InitServiceEntry entry;
        entry.name = script.name;
        entry.description = InitScriptDescription(script);
        entry.location = script.path.string();
        // This stands for a service that none of the state folders names.
        entry.state = core::ServiceState::stopped;
        services.emplace(script.name, std::move(entry));
    }

    // Names whose state is settled. A service listed under both "starting" and "started" is met
    // first in "starting" and stays so, because the second hit is skipped.
    std::set<std::string, std::less<>> decided;
    const std::filesystem::path stateRoot = root / "run/openrc";
    for (const StateDirectory& stateDirectory : kStateDirectories) {
        std::error_code error;
        std::filesystem::directory_iterator it(stateRoot / stateDirectory.name, error);
        // A state folder that cannot be opened is passed over and the remaining ones still count.
        if (error) {
            continue;
        }
        for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
            if (error) {
                break;
            }
            std::string name = it->path().filename().string();
            if (name.empty() || name.front() == '.' || decided.contains(name)) {
                continue;
            }
            InitServiceEntry* entry =
                FindOrAddService(services, name, [&] { return ReadLinkTarget(it->path()).target; });
            // A full pass refuses only new names, so the loop goes on: later entries may belong to
            // services already listed.
            if (entry == nullptr) {
                continue;
            }
            entry->state = stateDirectory.state;
            decided.insert(std::move(name));
        }
    }

    MoveServicesInNameOrder(services, inventory);
    return inventory;
}

}  // namespace kavo::providers
