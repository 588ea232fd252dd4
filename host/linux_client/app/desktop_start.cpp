#include "host/linux_client/app/desktop_start.h"

namespace kavo::host::linux_client {

// The accessibility factory lands with its own work.
void InstallAccessibilityFactory() {}

}  // namespace kavo::host::linux_client
