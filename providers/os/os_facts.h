#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "core/model/system_record.h"
#include "providers/os/os_release.h"

namespace kavo::providers {

inline constexpr std::uint64_t kLoadAverageCap = 4096;

// The running kernel's release text, or nothing when uname fails.
std::optional<std::string> ReadKernelRelease();

struct OsFactsSources {
    std::filesystem::path osReleasePath = "/etc/os-release";
    std::filesystem::path procRoot = "/proc";
    std::optional<std::string> (*kernelRelease)() = &ReadKernelRelease;
};

struct LoadAverage {
    double one = 0.0;
    double five = 0.0;
    double fifteen = 0.0;
    std::optional<std::uint64_t> runnableTasks;
    std::optional<std::uint64_t> totalTasks;
};

// The three averages and the task counts of /proc/loadavg; nothing when an average is
// missing, negative or not finite.
std::optional<LoadAverage> ParseLoadAverage(std::string_view text);

// Writes the load averages and task counts, or none of them when /proc/loadavg is unusable.
void CollectLoadAverage(core::SystemRecord& record, const core::ValueProvenance& provenance,
                        const std::filesystem::path& procRoot = "/proc");

// Load average, distribution, kernel release and operating-system name, version and build.
// The distribution and kernel facts are kept in `cache` once found.
void CollectOsRelease(core::SystemRecord& record, const core::SampleRequest& request,
                      std::uint64_t sampledAt, OsFactsCache& cache,
                      const OsFactsSources& sources = {});

}  // namespace kavo::providers
