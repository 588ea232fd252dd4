#pragma once

#include <filesystem>

#include "providers/services/init_service_inventory.h"

namespace kavo::providers {

// The scripts of root/etc/init.d with their states from the folders under root/run/openrc;
// sorted by name.
InitServiceInventory CollectOpenRcServices(const std::filesystem::path& root);

}  // namespace kavo::providers
