#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "providers/procfs/bounded_readers.h"

namespace kavo::providers {

// An open handle on one sysfs directory (a disk, an interface, an adapter). Reads go relative
// to it, which saves the path walk through sysfs links per attribute, and end at the first
// short read, as sysfs hands an attribute out whole. A directory that does not open reads as
// if every file were missing.
class SysfsDirectory {
  public:
    explicit SysfsDirectory(const std::filesystem::path& path);
    ~SysfsDirectory();
    SysfsDirectory(const SysfsDirectory&) = delete;
    SysfsDirectory& operator=(const SysfsDirectory&) = delete;

    bool IsOpen() const noexcept { return fd_ >= 0; }

    BoundedFileRead ReadFile(const char* name, std::uint64_t cap) const;
    // As ReadTrimmedTextFile and ReadUnsignedFile, relative to the directory.
    std::string ReadTrimmedText(const char* name) const;
    std::optional<std::uint64_t> ReadUnsigned(const char* name) const;
    // The errno of a status query that follows links; 0 when `name` exists.
    int StatusError(const char* name) const noexcept;
    bool Exists(const char* name) const noexcept { return StatusError(name) == 0; }
    // Whether `subdirectory` ("" for the directory itself) lists an entry whose name begins
    // with `prefix` ("" for any entry); false when it cannot be listed.
    bool HasEntry(const char* subdirectory, std::string_view prefix) const;

  private:
    int fd_ = -1;
};

}  // namespace kavo::providers
