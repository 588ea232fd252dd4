#include "host/linux_client/app/desktop_start.h"

namespace kavo::host::linux_client {

// The appearance probe, font-cache guard, accessibility factory and instance lock each land
// with their own work; until then every run is the first instance with nothing to probe.
void ApplyFontCacheGuard() {}

void InstallAccessibilityFactory() {}

SingleInstanceCoordinator::SingleInstanceCoordinator(const char*, std::uint32_t) {}

bool SingleInstanceCoordinator::ClaimOrActivate() { return false; }

void SingleInstanceCoordinator::SetActivationCallback(std::function<void()>) {}

}  // namespace kavo::host::linux_client
