#pragma once

#include <string>

namespace kavo::host::linux_client {

// The name under which this computer presents itself, as UTF-8: its host name, or
// "Linux PC" when it has none.
std::string ComputerDisplayName();

}  // namespace kavo::host::linux_client
