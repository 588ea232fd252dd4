#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::providers {

// One line of the kernel's mount table. Strings are the bytes the kernel wrote, with its
// octal escapes decoded.
struct MountInfoEntry {
    std::string mountPoint;
    std::string source;
    std::string fsType;
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::string superOptions;  // empty when the line has none

    bool operator==(const MountInfoEntry&) const = default;
};

// The kept fields of one well-formed mountinfo line as views into the line, still escaped.
// The one line parser that every reader of the mount table goes through.
struct MountInfoFields {
    std::string_view mountPoint;
    std::string_view fsType;
    std::string_view source;
    std::string_view superOptions;
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
};

// The fields of one line (without its line feed), or nothing for a malformed line: fewer than
// nine space-separated fields, no "-" separator at field 7 or later, fewer than two fields
// after it, or a major:minor that is not two 32-bit decimals.
std::optional<MountInfoFields> ParseMountInfoLine(std::string_view line);

// Every well-formed line of a mountinfo text, decoded, in order; no filtering, no device
// resolution.
std::vector<MountInfoEntry> ParseMountInfo(std::string_view text);

// Decodes the kernel's escapes of one field: a backslash and three octal digits (the first 0
// to 3) become that byte; any other backslash stays as it is.
std::string UnescapeMountField(std::string_view field);

// False for mounts on /dev, /proc, /sys, /var/run and /var/lock or below them, and for the
// initial "rootfs"; the mounts a user can put files on are visible.
bool IsVisibleMount(const MountInfoEntry& entry);

// True when `path` equals `prefix` or continues it with "/" (a prefix that already ends with
// "/", such as "/" itself, holds every path that begins with it).
bool IsPathWithin(std::string_view path, std::string_view prefix);

// False for network, cluster and remote user-space file systems (nfs, cifs, sshfs, fuse.*,
// 9p over tcp or rdma, "//server/share" and "host:/export" sources); true otherwise.
bool IsLocalMount(const MountInfoEntry& entry);

// True when one item of the comma-separated `options` equals `item` exactly.
bool HasMountOption(std::string_view options, std::string_view item);

// Where ReadMountInfo looks; tests point both at a fixture tree.
struct MountTableRoots {
    std::filesystem::path proc = "/proc";
    std::filesystem::path dev = "/dev";
};

// The visible mounts of this process from proc/self/mountinfo, in file order; empty when the
// table cannot be read. A source under /dev that has no node there (a container without the
// root's device, "/dev/root") becomes the device that /dev/block/<major>:<minor> resolves to,
// when that link exists. Bind mounts and stacked mounts are all listed.
std::vector<MountInfoEntry> ReadMountInfo(const MountTableRoots& roots = {});

}  // namespace kavo::providers
