#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "providers/owned_fd.h"
#include "providers/procfs/bounded_readers.h"

namespace kavo::providers {

// A descriptor kept open between samples. A procfs or sysfs file fails its read once its
// device is gone; a file on any other file system (a fixture tree) stays readable after it is
// removed, so it is checked for that before each read.
struct KeptFd {
    OwnedFd fd;
    bool checkRemoved = false;
};

// Reads `file` again from offset 0, where procfs and sysfs make the text afresh. A file not
// yet open, or whose read fails (its device went away and came back as a new file), is
// opened from `path` and read once more; a file that cannot be opened stays closed and is
// tried again on the next call.
BufferedFileRead ReadKeptOrReopen(KeptFd& file, const char* path, std::uint64_t cap, PieceEnd end,
                                  std::vector<char>& buffer);

// One file of a directory kept open between samples: a warm read is one pread, with no
// path built. Moving to another directory or name drops the file.
class KeptFile {
  public:
    BufferedFileRead Read(const std::filesystem::path& directory, const char* name,
                          std::uint64_t cap, PieceEnd end, std::vector<char>& buffer);

  private:
    std::string directory_;
    const char* name_ = nullptr;
    std::string path_;
    KeptFd file_;
};

// A directory kept open between samples and listed again from its start, so that a warm
// listing neither opens the directory nor allocates. Moving to another path drops it.
class KeptDirectory {
  public:
    KeptDirectory() = default;
    KeptDirectory(const KeptDirectory&) = delete;
    KeptDirectory& operator=(const KeptDirectory&) = delete;
    ~KeptDirectory();

    void Close();

    // Calls `visit(name)` for every entry but "." and ".."; false, with errno set, when the
    // directory cannot be opened or a read of it fails part way (then `ReadFailed`).
    template <typename Visit>
    bool ForEachEntry(const std::filesystem::path& path, Visit&& visit) {
        readFailed_ = false;
        if (!Rewind(path)) {
            return false;
        }
        while (const char* name = NextName()) {
            visit(name);
        }
        return !readFailed_;
    }
    bool ReadFailed() const { return readFailed_; }

  private:
    bool Rewind(const std::filesystem::path& path);
    const char* NextName();

    std::string path_;
    void* directory_ = nullptr;  // DIR*
    bool checkRemoved_ = false;
    bool readFailed_ = false;
};

}  // namespace kavo::providers
