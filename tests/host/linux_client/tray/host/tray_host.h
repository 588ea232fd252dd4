#pragma once

#include <sys/types.h>

namespace kavo::host::linux_client::testing {

// The dbusmock StatusNotifierWatcher of this test process; a test may end it.
extern pid_t g_trayWatcher;

}  // namespace kavo::host::linux_client::testing
