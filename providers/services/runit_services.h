#pragma once

#include <filesystem>

#include "providers/services/init_service_inventory.h"

namespace kavo::providers {

// The services of root/etc/sv and root/var/service, the enabled ones with their supervise
// state; sorted by name.
InitServiceInventory CollectRunitServices(const std::filesystem::path& root);

// Sets the entry's state, and its main process when supervise/pid names one. A stat file
// refused by permissions counts in the inventory's unreadableStateCount.
void ReadRunitSupervise(const std::filesystem::path& serviceDirectory, InitServiceEntry& entry,
                        InitServiceInventory& inventory);

}  // namespace kavo::providers
