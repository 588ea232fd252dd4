/*
 * Names a block device by an identity read from sysfs and finds which devices carry the root
 * filesystem. The cache compares the device number and sequence first and runs the identity search
 * only when they differ from what it holds. Its user asks for every disk of a listing and then
 * ends that listing, which drops the disks not asked for. The root search tries the device number,
 * then the mount table, and both ways end in the same walk down the device chain.
 */
#include "providers/storage/block_device_identity.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <system_error>

#include "core/json/utf8.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/sysfs_directory.h"
#include "providers/procfs/text_parsers.h"
#include "providers/storage/block_device_chain.h"
#include "providers/storage/mount_table.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kIdentityFileCap = 65536;
constexpr std::uint64_t kMountinfoCap = 4 * 1024 * 1024;
constexpr std::uint64_t kDeviceNumberCap = 64;

struct IdentitySource {
    const char* file;
    const char* kind;
};

// The order is the precedence: the first file with a value decides the id, so moving a row changes
// the ids of devices that fill more than one.
constexpr std::array<IdentitySource, 6> kIdentitySources = {{
    {"wwid", "wwid"},
    {"device/wwid", "wwid"},
    {"device/serial", "serial"},
    {"serial", "serial"},
    {"dm/uuid", "dm-uuid"},
    {"md/uuid", "md-uuid"},
}};

// The "major:minor" of a block device's "dev" file as one device number.
std::optional<std::uint64_t> ReadDeviceNumber(const SysfsDirectory& device) {
    const BoundedFileRead read = device.ReadFile("dev", kDeviceNumberCap);
    if (!read.complete) return std::nullopt;
    const std::optional<BlockDeviceNumber> number =
        ParseBlockDeviceNumber(TrimAsciiWhitespace(read.contents));
    if (!number) return std::nullopt;
    return std::uint64_t(::makedev(number->major, number->minor));
}

}  // namespace

// The returned reference points into the cache or at `uncached_`. A later call or EndListing may
// change or free what it refers to, so a caller that keeps the id must copy it.
const std::string& BlockDeviceIdCache::StableId(const std::filesystem::path& entry,
                                                const std::string& name) {
    std::optional<std::uint64_t> number;
    std::optional<std::uint64_t> sequence;
    {
        // The inner scope ends this object's life before BlockDeviceStableId makes its own for the
        // same entry.
        const SysfsDirectory device(entry);
        number = ReadDeviceNumber(device);
        if (number) sequence = device.ReadUnsigned("diskseq");
    }
    if (!number) {
        uncached_ = BlockDeviceStableId(entry, name);
        return uncached_;
    }
    auto found = disks_.find(name);
    if (found == disks_.end()) found = disks_.emplace(name, Disk{}).first;
    Disk& disk = found->second;
    // An empty id marks a record just made. A sequence number that appears or vanishes also counts
    // as a change, since the optionals themselves are compared.
    if (disk.id.empty() || disk.deviceNumber != *number || disk.sequence != sequence) {
        disk.deviceNumber = *number;
        disk.sequence = sequence;
        disk.id = BlockDeviceStableId(entry, name);
    }
    disk.listed = true;
    return disk.id;
}

// With sda and sdb cached and only sda asked for since the last call, sdb is erased and sda's mark
// is cleared for the next listing.
void BlockDeviceIdCache::EndListing() {
    std::erase_if(disks_, [](const auto& entry) { return !entry.second.listed; });
    for (auto& [name, disk] : disks_) disk.listed = false;
}

std::string BlockDeviceStableId(const std::filesystem::path& sysfsPath, std::string_view fallback) {
    const SysfsDirectory directory(sysfsPath);
    for (const IdentitySource& source : kIdentitySources) {
        const BoundedFileRead read = directory.ReadFile(source.file, kIdentityFileCap);
        // An incomplete read is treated like a blank file: the next source gets its turn.
        if (!read.complete) continue;
        const std::string_view value = TrimAsciiWhitespace(read.contents);
        if (value.empty()) continue;
        std::string id = "linux-block:";
        id += source.kind;
        id += ':';
        id += core::SanitizeUtf8Text(value);
        return id;
    }
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(sysfsPath, error);
    if (!error && !canonical.empty()) {
        return "linux-block:sysfs:" + canonical.generic_string();
    }
    std::string id = "linux-block:enumeration:";
    id += fallback;
    return id;
}

std::optional<BlockDeviceNumber> ParseBlockDeviceNumber(std::string_view text) noexcept {
    const std::size_t colon = text.find(':');
    BlockDeviceNumber number;
    // A missing colon ends the test before either substr, so `colon + 1` is not computed from
    // npos. "8:1" gives major 8 and minor 1.
    if (colon == std::string_view::npos ||
        !ParseDecimalDigitsUInt32(text.substr(0, colon), &number.major) ||
        !ParseDecimalDigitsUInt32(text.substr(colon + 1), &number.minor)) {
        return std::nullopt;
    }
    return number;
}

std::optional<BlockDeviceNumber> QueryRootDeviceNumber() {
    struct stat root {};
    if (::stat("/", &root) != 0) return std::nullopt;
    return BlockDeviceNumber{major(root.st_dev), minor(root.st_dev)};
}

std::set<std::string> RootFilesystemDiskNames(const std::filesystem::path& procRoot,
                                              const std::filesystem::path& sysRoot,
                                              const std::filesystem::path& devRoot,
                                              const RootDeviceQuery& rootDevice) {
    std::set<std::string> names;
    const std::optional<BlockDeviceNumber> number =
        rootDevice ? rootDevice() : QueryRootDeviceNumber();
    if (number) {
        const std::string entry =
            std::to_string(number->major) + ":" + std::to_string(number->minor);
        CollectBlockDeviceChain(sysRoot / "dev" / "block" / entry, sysRoot, 0, names);
        // An empty set means the number led to no class/block entry, so the mount table is tried
        // next.
        if (!names.empty()) return names;
    }
    const BoundedFileRead mountinfo =
        ReadBoundedFile(procRoot / "self" / "mountinfo", kMountinfoCap);
    if (!mountinfo.complete) return names;
    const std::optional<std::string> source = RootMountSource(mountinfo.contents);
    constexpr std::string_view kDevPrefix = "/dev/";
    if (!source || source->size() <= kDevPrefix.size() || !StartsWith(*source, "/dev/")) {
        return names;
    }
    std::error_code error;
    // With "/dev/mapper/root" linked to "../dm-0", the canonical path ends in "dm-0", the name
    // class/block uses.
    const std::filesystem::path device =
        std::filesystem::canonical(devRoot / source->substr(kDevPrefix.size()), error);
    if (error || !device.has_filename()) return names;
    CollectBlockDeviceChain(sysRoot / "class" / "block" / device.filename(), sysRoot, 0, names);
    return names;
}

std::optional<std::string> RootMountSource(std::string_view mountinfo) {
    std::optional<std::string> result;
    std::string_view line;
    while (NextLine(mountinfo, line)) {
        const std::optional<MountInfoFields> fields = ParseMountInfoLine(line);
        // A later "/" line replaces an earlier one, so the last in the text wins.
        if (fields && fields->mountPoint == "/") result = std::string(fields->source);
    }
    return result;
}

}  // namespace kavo::providers
