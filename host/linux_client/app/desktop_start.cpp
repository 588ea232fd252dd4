#include "host/linux_client/app/desktop_start.h"

namespace kavo::host::linux_client {

}  // namespace kavo::host::linux_client
