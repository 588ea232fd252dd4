#include "host/linux_client/app/invoking_user.h"

#include <unistd.h>

namespace kavo::host::linux_client {

bool IsRunningAsRoot() { return ::geteuid() == 0; }

// The elevated-run helpers land with the elevation work; until then a run behaves as the
// user's own.
void AdjustElevatedEnvironment() {}

void ChownTreeToInvokingUser(const std::filesystem::path&) {}

}  // namespace kavo::host::linux_client
