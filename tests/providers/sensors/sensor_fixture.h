/*
 * Gives the sensor tests a private, writable sysfs tree and small builders for the requests,
 * processors and devices the collectors take. SysfsCopy owns its scratch directory, so a test can
 * rewrite or remove files without touching the shared fixtures.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/system_snapshot.h"
#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers::testing {

// A writable copy of a fake sysfs tree of tests/fixtures/sensors, links kept as links.
class SysfsCopy {
  public:
    // An empty name gives an empty tree. ADD_FAILURE is used because the fatal ASSERT macros
    // cannot be used in a constructor.
    explicit SysfsCopy(const std::string& fixture) {
        if (scratch_.path().empty()) {
            ADD_FAILURE() << "mkdtemp failed";
            return;
        }
        if (!fixture.empty()) {
            std::filesystem::copy(test_support::FixturePath("sensors/" + fixture), scratch_.path(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::copy_symlinks);
        }
    }

    const std::filesystem::path& root() const { return scratch_.path(); }
    std::filesystem::path sys() const { return scratch_ / "sys"; }

    // The path counts from root() and so begins with "sys/".
    void Write(const std::filesystem::path& relative, const std::string& text) const {
        scratch_.Write(relative, text);
    }

  private:
    test_support::ScratchDir scratch_;
};

inline core::SampleRequest MakeRequest(std::uint64_t sequence) {
    core::SampleRequest request;
    request.sequence = sequence;
    request.cadence = 1'000'000'000;
    // Stays at one second whatever the stamps of a test say.
    request.elapsed = 1'000'000'000;
    return request;
}

// Four logical processors of one package, as the system record stage leaves them.
inline void AddLogicalProcessors(core::SystemSnapshot& snapshot, std::uint16_t count) {
    // Appends without clearing, so call it once per snapshot.
    for (std::uint16_t n = 0; n < count; ++n) {
        core::LogicalProcessorSnapshot processor;
        processor.number = n;
        snapshot.system.logicalProcessors.push_back(processor);
    }
    snapshot.system.logicalProcessorCount = count;
}

// Fields other than kind, id and name keep their defaults.
inline core::DeviceSnapshot MakeDevice(core::DeviceKind kind, std::string id, std::string name) {
    core::DeviceSnapshot device;
    device.key.kind = kind;
    device.key.id = std::move(id);
    device.name = std::move(name);
    return device;
}

}  // namespace kavo::providers::testing
