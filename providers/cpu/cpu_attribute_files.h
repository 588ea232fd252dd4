#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "providers/kept_file.h"

namespace kavo::providers {

// The per-processor sysfs attributes read on every sample.
enum class CpuAttribute : std::uint8_t {
    currentFrequency,  // cpufreq/scaling_cur_freq
    minimumFrequency,  // cpufreq/scaling_min_freq
    maximumFrequency,  // cpufreq/scaling_max_freq
    energyPerfBias,    // power/energy_perf_bias
};
inline constexpr std::size_t kCpuAttributeCount = 4;

// The path of `attribute` relative to a processor's directory.
const char* CpuAttributePath(CpuAttribute attribute) noexcept;

// Keeps each processor's attribute files open between samples and reads them again from
// offset 0, where sysfs makes the text afresh, so that a warm sample neither opens nor
// allocates. A file is opened again when its read fails (the processor went offline and its
// files were replaced), and every kept file is dropped when the directory or the processor
// list changes. A file that cannot be opened is tried again on the next sample.
class CpuAttributeFiles {
  public:
    // Drops the kept files unless `processors` and `cpuDirectory` are those of the last call.
    void Track(const std::filesystem::path& cpuDirectory,
               const std::vector<std::uint32_t>& processors);

    // One unsigned decimal, as ReadUnsignedFile takes it; none when unreadable.
    std::optional<std::uint64_t> ReadUnsigned(std::uint32_t processor, CpuAttribute attribute);

  private:
    void BuildPath(std::uint32_t processor, CpuAttribute attribute);

    std::string directory_;
    std::vector<std::uint32_t> processors_;
    std::vector<std::array<KeptFd, kCpuAttributeCount>> files_;  // by processor number
    std::vector<char> buffer_;
    std::string path_;
};

}  // namespace kavo::providers
