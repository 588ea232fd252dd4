/*
 * Turns the kernel's mount table into a list of entries and answers questions about single mounts.
 * ReadMountInfo reads the whole table, has its lines split into views, decodes those into owned
 * strings, drops system mounts and then repairs device sources that have no node. Splitting must
 * come before decoding, because a decoded field may itself contain a space. The predicates expect
 * decoded entries and keep no state between calls.
 */
#include "providers/storage/mount_table.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <limits>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"
#include "providers/storage/block_device_identity.h"

namespace kavo::providers {

namespace {

// The mount table is read to its end, however long: a cut table would hide mounts.
constexpr std::uint64_t kWholeFile = std::numeric_limits<std::uint64_t>::max();

// Compared by whole path components through IsPathWithin, so a mount on /device is not hidden by
// "/dev".
constexpr std::array<std::string_view, 5> kSystemMountPrefixes = {"/dev", "/proc", "/sys",
                                                                  "/var/run", "/var/lock"};

// Network, cluster and remote user-space file systems, by exact type.
constexpr std::array<std::string_view, 20> kRemoteFilesystemTypes = {
    "nfs",      "nfs4",   "cifs",      "smbfs", "smb3",  "ncp",    "ncpfs",
    "afs",      "coda",   "ceph",      "gpfs",  "fhgfs", "beegfs", "pvfs2",
    "orangefs", "lustre", "glusterfs", "davfs", "sshfs", "fuse"};

// Only the space separates mountinfo fields (the kernel escapes it inside them); runs of
// spaces give no empty fields.
bool NextField(std::string_view& rest, std::string_view& field) {
    std::size_t start = 0;
    while (start < rest.size() && rest[start] == ' ') ++start;
    if (start == rest.size()) {
        // `field` keeps its old value here, so callers must go by the result.
        rest = {};
        return false;
    }
    std::size_t end = rest.find(' ', start);
    if (end == std::string_view::npos) end = rest.size();
    field = rest.substr(start, end - start);
    // The space that ended the field stays in `rest`; the next call skips it.
    rest.remove_prefix(end);
    return true;
}

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

std::string DeviceNumberText(const MountInfoEntry& entry) {
    return std::to_string(entry.major) + ":" + std::to_string(entry.minor);
}

// realpath follows symbolic links and fails when a component does not exist, so a dangling link
// gives nothing.
std::optional<std::string> ResolvedPath(const std::filesystem::path& path) {
    std::array<char, PATH_MAX> buffer{};
    if (::realpath(path.c_str(), buffer.data()) == nullptr) return std::nullopt;
    return std::string(buffer.data());
}

// The device node behind /dev/block/<major>:<minor>, named as the process sees /dev: a node
// resolved inside a fixture's dev root is given back under "/dev".
std::optional<std::string> DeviceFromBlockLink(const MountInfoEntry& entry,
                                               const std::filesystem::path& devRoot) {
    std::optional<std::string> device = ResolvedPath(devRoot / "block" / DeviceNumberText(entry));
    if (!device) return std::nullopt;
    // The device path comes back free of links, so the root must be resolved too before the two
    // can be compared as prefixes.
    const std::optional<std::string> root = ResolvedPath(devRoot);
    if (root && *root != "/dev" && IsPathWithin(*device, *root) && *device != *root) {
        // With a root of /tmp/t/dev, /tmp/t/dev/sda1 becomes /dev/sda1; the cut keeps the slash
        // that follows the root.
        return "/dev" + device->substr(root->size());
    }
    return device;
}

// stat follows links, so a dangling link counts as no node, as does any other failure of the call.
bool NodeExists(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

// The returned views point into the caller's text, which must outlive them.
std::optional<MountInfoFields> ParseMountInfoLine(std::string_view line) {
    MountInfoFields fields;
    std::string_view deviceNumbers;
    std::string_view field;
    int position = 0;
    bool separated = false;
    while (!separated && NextField(line, field)) {
        ++position;
        if (position == 3) deviceNumbers = field;
        if (position == 5) fields.mountPoint = field;
        // The number of optional fields before the separator varies, so it is searched for. In "25
        // 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw" it is field 8; without "shared:1" it would be
        // field 7. The lower bound keeps a "-" in an earlier field from ending the search.
        separated = position >= 7 && field == "-";
    }
    if (!separated || !NextField(line, fields.fsType) || !NextField(line, fields.source)) {
        return std::nullopt;
    }
    // Super options may be missing without making the line malformed, unlike the type and the
    // source.
    if (!NextField(line, fields.superOptions)) fields.superOptions = {};
    const std::optional<BlockDeviceNumber> number = ParseBlockDeviceNumber(deviceNumbers);
    if (!number) return std::nullopt;
    fields.major = number->major;
    fields.minor = number->minor;
    return fields;
}

std::vector<MountInfoEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountInfoEntry> entries;
    std::string_view line;
    while (NextLine(text, line)) {
        const std::optional<MountInfoFields> fields = ParseMountInfoLine(line);
        // A malformed line costs one entry, not the table.
        if (!fields) continue;
        entries.push_back(MountInfoEntry{UnescapeMountField(fields->mountPoint),
                                         UnescapeMountField(fields->source),
                                         UnescapeMountField(fields->fsType), fields->major,
                                         fields->minor, UnescapeMountField(fields->superOptions)});
    }
    return entries;
}

// Decodes in a single pass, so decoded bytes are not looked at again: \134040 gives a backslash
// followed by "040", not a space.
std::string UnescapeMountField(std::string_view field) {
    std::string decoded;
    decoded.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3' && IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            // For \040 this is 0 << 6 | 4 << 3 | 0 = 32, a space. A first digit of at most 3 keeps
            // the value within one byte (\377 is 255).
            decoded.push_back(static_cast<char>(
                ((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
            continue;
        }
        decoded.push_back(field[i]);
    }
    return decoded;
}

bool IsVisibleMount(const MountInfoEntry& entry) {
    for (const std::string_view prefix : kSystemMountPrefixes) {
        if (IsPathWithin(entry.mountPoint, prefix)) return false;
    }
    return entry.fsType != "rootfs";
}

bool IsPathWithin(std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix)) return false;
    if (path.size() == prefix.size()) return true;
    // The index is in range, since `path` is longer than `prefix` here. "/dev" holds /dev/shm but
    // not /device.
    return prefix.ends_with('/') || path[prefix.size()] == '/';
}

// The type decides first; the form of the source is consulted only for types that leave the
// question open.
bool IsLocalMount(const MountInfoEntry& entry) {
    const std::string_view type = entry.fsType;
    for (const std::string_view remote : kRemoteFilesystemTypes) {
        if (type == remote) return false;
    }
    if (type.starts_with("fuse.")) return false;
    if (type == "9p") {
        // 9p also serves shares between a host and its guests, so the transport option tells the
        // remote ones apart.
        return !HasMountOption(entry.superOptions, "trans=tcp") &&
               !HasMountOption(entry.superOptions, "trans=rdma");
    }
    if (type == "fuseblk") return true;

    const std::string_view source = entry.source;
    if (source.size() <= 1) return true;
    if (source.starts_with("//")) return false;
    const std::size_t hostColon = source.find(":/");
    // In "nas:/export" the colon is at 3, after a host name, so the mount is remote. A source that
    // begins with a slash is a path, and ":/" inside it means nothing.
    return hostColon == std::string_view::npos || hostColon == 0 || source.front() == '/';
}

bool HasMountOption(std::string_view options, std::string_view item) {
    for (;;) {
        const std::size_t comma = options.find(',');
        // Without a comma the count is npos and the whole remainder is compared. Whole items must
        // match, so "trans=tcp" is not found in "trans=tcpx".
        if (options.substr(0, comma) == item) return true;
        if (comma == std::string_view::npos) return false;
        options.remove_prefix(comma + 1);
    }
}

std::vector<MountInfoEntry> ReadMountInfo(const MountTableRoots& roots) {
    const BoundedFileRead table = ReadBoundedFile(roots.proc / "self" / "mountinfo", kWholeFile);
    // A partly read table is discarded, so callers do not take a fragment for the full list.
    if (!table.complete) return {};
    std::vector<MountInfoEntry> entries = ParseMountInfo(table.contents);
    // Filtering first spares the dropped mounts the file system lookups below.
    std::erase_if(entries, [](const MountInfoEntry& entry) { return !IsVisibleMount(entry); });
    constexpr std::string_view kDevPrefix = "/dev/";
    for (MountInfoEntry& entry : entries) {
        if (!entry.source.starts_with(kDevPrefix)) continue;
        // The prefix goes with its slash, because joining an absolute path would replace roots.dev
        // instead of extending it.
        if (NodeExists(roots.dev / entry.source.substr(kDevPrefix.size()))) continue;
        // When the link cannot be resolved, the entry keeps the source the kernel gave.
        if (std::optional<std::string> device = DeviceFromBlockLink(entry, roots.dev)) {
            entry.source = std::move(*device);
        }
    }
    return entries;
}

}  // namespace kavo::providers
