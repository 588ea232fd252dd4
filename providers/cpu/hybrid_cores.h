#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace kavo::providers {

// Class of a logical processor on a machine that mixes fast and frugal cores.
enum ProcessorClass : std::int32_t {
    kProcessorClassUnknown = 0,
    kProcessorClassPerformance = 1,
    kProcessorClassEfficiency = 2,
};

// Text for a processor class: "unknown", "performance" or "efficiency".
const char* ProcessorClassText(std::int32_t processorClass) noexcept;

// A kernel CPU list such as "0-3,8,10-11"; empty when unreadable or malformed.
std::set<std::uint32_t> ReadCpuListFile(const std::filesystem::path& path);

// Classes of the given processors (ascending numbers) from the hybrid PMU lists, or failing
// those from the per-processor capacity. A processor without an entry is unknown. The result
// is kept for the process and files are read again only when the processor list (or the
// sysfs root) changes.
std::map<std::uint32_t, std::int32_t> ClassifyHybridCores(
    const std::vector<std::uint32_t>& processorNumbers,
    const std::filesystem::path& sysRoot = "/sys");

}  // namespace kavo::providers
