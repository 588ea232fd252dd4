#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"

// The saved order of the Performance page's devices and its reordering.
namespace kavo::host::linux_client {

// "<kind word>:<device id>" for each device, in the given order: the performanceDeviceOrder
// entries.
std::vector<std::string> DeviceOrderKeys(const core::DeviceSnapshot* devices, std::size_t count);

// A copy of `items` with the block [first, last] moved before the item that stood at
// `destination` (at the end for `count`); an invalid or no-op request returns the copy as is.
std::vector<std::string> MoveStringBlock(const std::string* items, std::size_t count,
                                         std::size_t first, std::size_t last,
                                         std::size_t destination);

}  // namespace kavo::host::linux_client
