#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/system_snapshot.h"

namespace kavo::providers::testing {

// A writable copy of a fake sysfs tree of tests/fixtures/sensors, links kept as links.
class SysfsCopy {
  public:
    explicit SysfsCopy(const std::string& fixture) {
        char pattern[] = "/tmp/kavo-sensors-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
            return;
        }
        root_ = pattern;
        if (!fixture.empty()) {
            std::filesystem::copy(std::filesystem::path(KAVO_FIXTURES_DIR) / "sensors" / fixture,
                                  root_,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::copy_symlinks);
        }
    }
    ~SysfsCopy() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    SysfsCopy(const SysfsCopy&) = delete;
    SysfsCopy& operator=(const SysfsCopy&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path sys() const { return root_ / "sys"; }

    void Write(const std::filesystem::path& relative, const std::string& text) const {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

  private:
    std::filesystem::path root_;
};

inline core::SampleRequest MakeRequest(std::uint64_t sequence) {
    core::SampleRequest request;
    request.sequence = sequence;
    request.cadence = 1'000'000'000;
    request.elapsed = 1'000'000'000;
    return request;
}

// Four logical processors of one package, as the system record stage leaves them.
inline void AddLogicalProcessors(core::SystemSnapshot& snapshot, std::uint16_t count) {
    for (std::uint16_t n = 0; n < count; ++n) {
        core::LogicalProcessorSnapshot processor;
        processor.number = n;
        snapshot.system.logicalProcessors.push_back(processor);
    }
    snapshot.system.logicalProcessorCount = count;
}

inline core::DeviceSnapshot MakeDevice(core::DeviceKind kind, std::string id, std::string name) {
    core::DeviceSnapshot device;
    device.key.kind = kind;
    device.key.id = std::move(id);
    device.name = std::move(name);
    return device;
}

}  // namespace kavo::providers::testing
