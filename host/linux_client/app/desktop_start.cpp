#include "host/linux_client/app/desktop_start.h"

namespace kavo::host::linux_client {

// The appearance probe and accessibility factory each land with their own work; until then
// there is nothing to probe.
std::uint32_t ProbeElevatedColorScheme(bool) { return 0; }

void InstallAccessibilityFactory() {}

}  // namespace kavo::host::linux_client
