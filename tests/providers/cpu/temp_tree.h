/*
 * Gives tests a directory under /tmp where they write, replace and delete files by relative path,
 * plus a lookup for fixture files. The directory goes away with the object, so paths returned by
 * Write are good only while it lives.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kavo::providers::testing {

// A scratch directory for fake /proc and /sys trees whose contents change between samples.
class TempTree {
  public:
    TempTree() {
        // mkdtemp fills in the X characters in place, so this must be a writable array. On failure
        // root_ stays empty.
        char pattern[] = "/tmp/kavo-cpumem-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) root_ = pattern;
    }
    ~TempTree() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the same directory a second time, while the other object still uses it.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are flushed
        // before the path is returned.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    void Remove(const std::string& relative) const {
        std::filesystem::remove_all(root_ / relative);
    }

  private:
    std::filesystem::path root_;
};

inline std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(KAVO_FIXTURES_DIR) / relative;
}

}  // namespace kavo::providers::testing
