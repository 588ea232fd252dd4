#pragma once

#include <string_view>
#include <vector>

#include "core/model/device_snapshot.h"

namespace kavo::core {

// Natural order of two byte strings: digit runs compare as numbers (fewer leading zeros
// first on a tie), a digit sorts before any non-digit, other bytes compare unsigned.
bool NaturalLess(std::string_view a, std::string_view b) noexcept;

// Order of kernel block-device names: sd/vd/hd/xvd disks by drive letters as the kernel
// assigns them (sdz before sdaa), then partition number; other names naturally.
bool BlockDeviceNameLess(std::string_view a, std::string_view b) noexcept;

// Disk display order: by name as above, then by key id byte-wise. Kind and discriminator
// take no part.
bool DeviceOrderLess(const DeviceSnapshot& a, const DeviceSnapshot& b) noexcept;

// Puts the disks of `devices` into display order within the slots disks already occupy;
// every other device keeps its position. Equivalent disks keep their relative order.
void OrderDisksByName(std::vector<DeviceSnapshot>& devices);

}  // namespace kavo::core
