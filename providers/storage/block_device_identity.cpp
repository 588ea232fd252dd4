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
    std::size_t start = 0;
    while (start < mountinfo.size()) {
        std::size_t end = mountinfo.find('\n', start);
        if (end == std::string_view::npos) end = mountinfo.size();
        const std::string_view line = mountinfo.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        // Fields before the mount point: mount id, parent id, major:minor, root.
        std::size_t mountPoint = 0;
        bool enoughFields = true;
        for (int spaces = 0; spaces < 4; ++spaces) {
            const std::size_t space = line.find(' ', mountPoint);
            if (space == std::string_view::npos) {
                enoughFields = false;
                break;
            }
            mountPoint = space + 1;
        }
        if (!enoughFields) continue;
        const std::size_t separator = line.find(" - ");
        if (separator == std::string_view::npos) continue;
        if (!line.substr(mountPoint).starts_with("/ ")) continue;
        const std::string_view tail = line.substr(separator + 3);
        const std::size_t typeEnd = tail.find(' ');
        if (typeEnd == std::string_view::npos) continue;
        const std::string_view rest = tail.substr(typeEnd + 1);
        result = std::string(rest.substr(0, rest.find(' ')));
    }
    return result;
}

}  // namespace kavo::providers
