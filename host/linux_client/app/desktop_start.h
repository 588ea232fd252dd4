#pragma once

#include <cstdint>

namespace kavo::host::linux_client {

void InstallAccessibilityFactory();

}  // namespace kavo::host::linux_client
