#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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

// The stable ids of the disks one listing meets, each read once, when its disk appears.
// Reading an id may be a request to the device (a virtio or SCSI serial number) that waits
// behind the disk's queued writes, so a pass that listed disks every time would stall with
// them. The disk under a name is taken to be the same while its device number ("dev") and,
// where the kernel has one, its disk sequence number ("diskseq", new for every disk and
// medium attached) stay. A disk missing from one whole listing is forgotten, so one unplugged
// and another plugged in under its number (kernels without a sequence number) is read afresh;
// an entry without a readable device number is read every time. One thread uses an instance.
class BlockDeviceIdCache {
  public:
    // BlockDeviceStableId of the class/block entry `entry`, named `name`.
    const std::string& StableId(const std::filesystem::path& entry, const std::string& name);
    // After a whole listing: forgets the disks it did not ask for.
    void EndListing();

  private:
    struct Disk {
        std::uint64_t deviceNumber = 0;
        std::optional<std::uint64_t> sequence;
        std::string id;
        bool listed = false;
    };
    std::map<std::string, Disk, std::less<>> disks_;
    std::string uncached_;
};

// A device number split the C library's way.
struct BlockDeviceNumber {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
};

// "major:minor" in decimal digits, as sysfs "dev" files and mountinfo write a device number.
std::optional<BlockDeviceNumber> ParseBlockDeviceNumber(std::string_view text) noexcept;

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
