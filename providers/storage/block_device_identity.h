#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kavo::providers {

// A block device's identity that survives reboots and renames where the hardware allows:
// "linux-block:" + kind + ":" + value, from the first of wwid, device/wwid, device/serial,
// serial, dm/uuid and md/uuid that holds a value, else the canonical sysfs path, else
// `fallback`. The collector and the disk lights both call this, so both name a disk alike.
// Identity bytes are made valid UTF-8 (SanitizeUtf8Text) so that the id survives files.
std::string BlockDeviceStableId(const std::filesystem::path& sysfsPath, std::string_view fallback);

// A device number split the C library's way.
struct BlockDeviceNumber {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
};

// Device number of the filesystem holding "/"; empty when it cannot be had.
using RootDeviceQuery = std::function<std::optional<BlockDeviceNumber>()>;

// stat("/") of the running system, whatever procfs root a caller reads.
std::optional<BlockDeviceNumber> QueryRootDeviceNumber();

// Kernel names of the block devices under the root filesystem: its partition, device-mapper
// or md volume and the disks beneath. Through the root's device number first; through the
// root mount's source in procRoot/self/mountinfo when that number has no sysfs entry (btrfs
// subvolumes). Empty when neither resolves (overlay, tmpfs, network roots).
std::set<std::string> RootFilesystemDiskNames(const std::filesystem::path& procRoot,
                                              const std::filesystem::path& sysRoot,
                                              const std::filesystem::path& devRoot,
                                              const RootDeviceQuery& rootDevice = {});

// The source of the topmost "/" mount in a mountinfo text, undecoded; empty without one.
std::optional<std::string> RootMountSource(std::string_view mountinfo);

}  // namespace kavo::providers
