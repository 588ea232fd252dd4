#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/system_record.h"
#include "providers/kept_file.h"

namespace kavo::providers {

// One "cpu" or "cpuN" line of /proc/stat, in the kernel's clock ticks and column order.
struct CpuTimeCounters {
    std::uint64_t user = 0;
    std::uint64_t nice = 0;
    std::uint64_t system = 0;
    std::uint64_t idle = 0;
    std::uint64_t iowait = 0;
    std::uint64_t irq = 0;
    std::uint64_t softirq = 0;
    std::uint64_t steal = 0;

    bool operator==(const CpuTimeCounters&) const = default;
};

inline constexpr std::size_t kMaxProcessorLines = 65536;

struct ProcStatCpuCounters {
    CpuTimeCounters aggregate;
    bool aggregatePresent = false;
    std::map<std::uint32_t, CpuTimeCounters> perProcessor;
};

struct CpuTimesUsage {
    core::ObservedValue<double> utilizationPercent;
    core::ObservedValue<double> kernelPercent;
};

// Error numbers of the parsers below.
inline constexpr int kCpuLineMalformed = 71;     // EPROTO
inline constexpr int kCpuNumberOutOfRange = 75;  // EOVERFLOW

// Adds one /proc/stat line (without its line feed) to `counters`. Returns 0, 71 for a
// malformed line or 75 for a processor number out of range; on failure `counters` is
// unchanged.
int ParseProcStatCpuCounters(std::string_view line, ProcStatCpuCounters& counters);

// Walks the whole /proc/stat text. Returns 0 only when the aggregate line and at least one
// processor line were found; otherwise the code of the bad line or 71.
int ParseProcStatText(std::string_view text, ProcStatCpuCounters& counters);

// Busy and kernel share of the interval between two counter sets; notYetAvailable without a
// usable previous sample or when the counters did not move forward.
CpuTimesUsage ComputeCpuTimesUsage(const CpuTimeCounters& previous, bool previousPresent,
                                   const CpuTimeCounters& current,
                                   const core::ValueProvenance& provenance);

inline constexpr std::uint64_t kProcStatCap = 4194304;

// Counters of the last successful /proc/stat pass, kept between samples.
struct CpuTimesBaseline {
    CpuTimeCounters previousCpuTimes;
    bool previousCpuTimesPresent = false;
    std::map<std::uint32_t, CpuTimeCounters> previousProcessorCpuTimes;
    // /proc/stat stays open and is read again from its start into the kept buffer.
    KeptFile procStat;
    std::vector<char> buffer;

    void Reset() noexcept {
        previousCpuTimesPresent = false;
        previousProcessorCpuTimes.clear();
    }
};

struct ProcessorTimesOutcome {
    bool read = false;
    std::int32_t error = 0;
    std::vector<std::uint32_t> processorNumbers;  // ascending; empty when the read failed
};

// One /proc/stat pass: writes the machine's and every logical processor's load (classified
// by `ClassifyHybridCores` on `sysRoot`), the processor count, and moves the baseline on.
ProcessorTimesOutcome CollectProcessorTimes(CpuTimesBaseline& baseline, core::SystemRecord& record,
                                            const core::ValueProvenance& provenance,
                                            const std::filesystem::path& procRoot,
                                            const std::filesystem::path& sysRoot);

}  // namespace kavo::providers
