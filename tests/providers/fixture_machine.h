#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kavo::providers::testing {

// A writable copy of a fake machine under tests/fixtures/<area>/machine (proc, sys and dev
// trees with kernel-style links); tests write the counter files they need into it.
class FixtureMachine {
  public:
    explicit FixtureMachine(const std::string& area) {
        char pattern[] = "/tmp/kavo-machine-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) return;
        root_ = pattern;
        std::filesystem::copy(std::filesystem::path(KAVO_FIXTURES_DIR) / area / "machine", root_,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::copy_symlinks);
    }
    ~FixtureMachine() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FixtureMachine(const FixtureMachine&) = delete;
    FixtureMachine& operator=(const FixtureMachine&) = delete;

    std::filesystem::path Proc() const { return root_ / "proc"; }
    std::filesystem::path Sys() const { return root_ / "sys"; }
    std::filesystem::path Dev() const { return root_ / "dev"; }

    void Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Remove(const std::string& relative) const {
        std::filesystem::remove_all(root_ / relative);
    }

  private:
    std::filesystem::path root_;
};

// The storage machine: disks, partitions, stacked volumes, a device directory, mountinfo.
class StorageMachine : public FixtureMachine {
  public:
    StorageMachine() : FixtureMachine("storage") {}
};

}  // namespace kavo::providers::testing
