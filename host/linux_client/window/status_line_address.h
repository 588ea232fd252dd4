#pragma once

#include <optional>
#include <string>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"

namespace kavo::host::linux_client {

// The address the status line shows: the first usable one of a network device with the
// default route.
std::optional<std::string> PickStatusLineAddress(const core::SystemSnapshot& snapshot);
// The device whose address PickStatusLineAddress shows.
std::optional<core::DeviceKey> PickStatusLineDevice(const core::SystemSnapshot& snapshot);

}  // namespace kavo::host::linux_client
