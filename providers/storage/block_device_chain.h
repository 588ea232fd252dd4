#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace kavo::providers {

// Adds to `names` every block device met on the way from `path` down to the physical disks:
// each component of the canonical path that is an entry of sysRoot/class/block (a partition's
// path runs through its disk's directory), then, through the "slaves" directories, whatever a
// device-mapper or md device is built on. Stops below depth 8 and never expands a name twice,
// so cyclic stacks end. Unresolvable paths and unlistable directories add nothing.
void CollectBlockDeviceChain(const std::filesystem::path& path,
                             const std::filesystem::path& sysRoot, std::int32_t depth,
                             std::set<std::string>& names);

}  // namespace kavo::providers
