#pragma once

#include <string>
#include <vector>

#include "core/model/device_snapshot.h"

namespace kavo::host::linux_client {

// The id every merged device starts with; detail panels print its unsupplied figures as
// "Multiple".
inline constexpr const char* kCombinedDeviceIdPrefix = "kavo.combined.";

// Replaces every device of `kind` by one merged device named `name` (id "kavo.combined." +
// name) at the place of the first of them. Sums, maxima, means and common values follow one
// rule per figure; a figure no device could supply carries the worst member status. With
// fewer than two devices of the kind the vector is left as it is.
void CombineDevicesOfKind(std::vector<core::DeviceSnapshot>& devices, core::DeviceKind kind,
                          const std::string& name, const std::string& phrase);

}  // namespace kavo::host::linux_client
