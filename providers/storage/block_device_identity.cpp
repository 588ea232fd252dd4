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

struct IdentitySource {
    const char* file;
    const char* kind;
};

constexpr std::array<IdentitySource, 6> kIdentitySources = {{
    {"wwid", "wwid"},
    {"device/wwid", "wwid"},
    {"device/serial", "serial"},
    {"serial", "serial"},
    {"dm/uuid", "dm-uuid"},
    {"md/uuid", "md-uuid"},
}};

}  // namespace

std::string BlockDeviceStableId(const std::filesystem::path& sysfsPath, std::string_view fallback) {
    const SysfsDirectory directory(sysfsPath);
    for (const IdentitySource& source : kIdentitySources) {
        const BoundedFileRead read = directory.ReadFile(source.file, kIdentityFileCap);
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
        if (fields && fields->mountPoint == "/") result = std::string(fields->source);
    }
    return result;
}

}  // namespace kavo::providers
