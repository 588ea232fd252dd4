#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "providers/cpu/cpu_attribute_files.h"

namespace kavo::providers {

inline constexpr const char* kVirtualizationSupported = "Hardware virtualization supported";
inline constexpr const char* kVirtualizationNotReported = "Not reported by procfs";
inline constexpr std::int64_t kCpuIdentityLifetimeNs = 60000000000;
inline constexpr std::uint64_t kCpuInfoCap = 4194304;

// What the processor is; read rarely and kept by the services object.
struct ProcCpuInfo {
    std::vector<std::uint32_t> processorNumbers;
    std::optional<std::uint64_t> baseFrequencyKhz;
    std::optional<std::uint64_t> reportedAverageHz;
    std::optional<std::uint64_t> physicalCoreCount;
    std::optional<std::uint64_t> socketCount;
    std::optional<std::uint64_t> l1CacheBytes;
    std::optional<std::uint64_t> l2CacheBytes;
    std::optional<std::uint64_t> l3CacheBytes;
    std::map<std::uint32_t, std::int64_t> packageOfProcessor;
    // (package id text, core id text) exactly as sysfs wrote them.
    std::map<std::uint32_t, std::pair<std::string, std::string>> coreOfProcessor;
    std::string frequencyDriver;
    std::string modelName;
    std::optional<std::string> virtualization;
    std::optional<bool> virtualMachine;
    std::int64_t expiresAt = 0;
    bool valid = false;
};

struct CpuTopology {
    std::map<std::uint32_t, std::int64_t> packageOfProcessor;
    std::map<std::uint32_t, std::pair<std::string, std::string>> coreOfProcessor;
    std::optional<std::uint64_t> physicalCoreCount;
    std::optional<std::uint64_t> socketCount;
    bool complete = false;
};

struct CpuCacheTotals {
    std::optional<std::uint64_t> l1CacheBytes;
    std::optional<std::uint64_t> l2CacheBytes;
    std::optional<std::uint64_t> l3CacheBytes;
};

struct CurrentFrequencySum {
    std::uint64_t sumKhz = 0;
    std::uint64_t count = 0;
};

// The facts taken from /proc/cpuinfo.
struct CpuInfoTextFacts {
    std::string modelName;
    std::optional<std::uint64_t> reportedAverageHz;
    std::string virtualization;
    bool virtualMachine = false;
};

CpuInfoTextFacts ParseCpuInfoText(std::string_view text);

CpuTopology ReadCpuTopology(const std::vector<std::uint32_t>& processorNumbers,
                            const std::filesystem::path& cpuDirectory);

CpuCacheTotals ReadCpuCacheTotals(const std::vector<std::uint32_t>& processorNumbers,
                                  const std::filesystem::path& cpuDirectory);

// Sums this sample's clocks; when `perProcessor` is given it is refilled with them.
CurrentFrequencySum ReadCpuCurrentFrequencies(const std::vector<std::uint32_t>& processorNumbers,
                                              const std::filesystem::path& cpuDirectory,
                                              std::map<std::uint32_t, std::uint64_t>* perProcessor);
// The same through files kept open between samples.
CurrentFrequencySum ReadCpuCurrentFrequencies(const std::vector<std::uint32_t>& processorNumbers,
                                              const std::filesystem::path& cpuDirectory,
                                              CpuAttributeFiles& files,
                                              std::map<std::uint32_t, std::uint64_t>* perProcessor);

// Reads the identity afresh; facts this read misses are carried over from `previous` when it
// describes the same processors.
ProcCpuInfo ReadCpuIdentity(const std::vector<std::uint32_t>& processorNumbers,
                            const std::filesystem::path& cpuDirectory,
                            const std::filesystem::path& procRoot, const ProcCpuInfo& previous,
                            std::int64_t nowNs);

// True when `cache` must be read again for this sample.
bool CpuIdentityDue(const ProcCpuInfo& cache, const std::vector<std::uint32_t>& processorNumbers,
                    std::int64_t nowNs) noexcept;

}  // namespace kavo::providers
