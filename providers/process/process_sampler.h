#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "providers/process/process_directory.h"
#include "providers/process/process_stat.h"
#include "providers/process/sampled_process.h"

namespace kavo::providers {

struct ProcessEnumerationResult {
    bool ok = false;         // the list is the new process table
    bool cancelled = false;  // a stop was requested; the pass must end
    std::int32_t error = 0;
    std::string message;
};

struct ProcessIoCounters {
    std::uint64_t syscr = 0;
    std::uint64_t syscw = 0;
    std::uint64_t read_bytes = 0;
    std::uint64_t write_bytes = 0;
};

struct UserNameCacheEntry {
    std::string name;
    std::uint64_t generation = 0;  // last pass that used the entry
};

using UserNameCache = std::map<std::uint32_t, UserNameCacheEntry>;

// Working memory of the process stage, kept from pass to pass so that a warm pass allocates
// nothing for the listing or the file reads.
// The provenances every process of one pass shares, kept from pass to pass so that only their
// stamps are written again.
struct PassProvenances {
    PassProvenances();
    void Stamp(const core::SampleRequest& request, std::uint64_t observationTime);

    core::ValueProvenance process;
    core::ValueProvenance procfs;
    core::ValueProvenance statRss;  // fallback quality
    core::ValueProvenance network;
    core::ValueProvenance gpu;
    core::ValueProvenance npu;
};

struct ProcessSamplingBuffers {
    std::vector<std::int32_t> pids;
    std::vector<char> file;  // every per-process file in turn
    ProcessStat stat;        // every stat line in turn; its name keeps its room
    PassProvenances provenances;
    HeldProcessDirectories directories;
    // Records of an earlier table, refilled for new samples so that their strings keep their
    // room.
    std::vector<core::ProcessSnapshot> spareRecords;
    std::size_t nextSpare = 0;  // first of `spareRecords` not handed out
};

// Samples every process under `procRoot` in ascending pid order and appends one record per
// process that stayed the same process while it was read.
ProcessEnumerationResult EnumerateProcesses(
    const std::filesystem::path& procRoot, std::vector<SampledProcess>& samples,
    std::int64_t clockTicksPerSecond, std::int64_t pageSizeBytes,
    DescriptorCountCache& descriptorCountCache, UserNameCache& userNameCache,
    const core::SampleRequest& request, std::uint64_t observationTime,
    ProcessSamplingBuffers& buffers);
ProcessEnumerationResult EnumerateProcesses(
    const std::filesystem::path& procRoot, std::vector<SampledProcess>& samples,
    std::int64_t clockTicksPerSecond, std::int64_t pageSizeBytes,
    DescriptorCountCache& descriptorCountCache, UserNameCache& userNameCache,
    const core::SampleRequest& request, std::uint64_t observationTime);

// Fills a default-made `record` in place; false when it is to be dropped.
bool SampleProcessInto(const std::filesystem::path& procRoot, std::int32_t pid,
                       std::int64_t clockTicksPerSecond, std::int64_t pageSizeBytes,
                       UserNameCache& userNameCache, DescriptorCountCache& descriptorCountCache,
                       const core::SampleRequest& request, std::uint64_t observationTime,
                       ProcessSamplingBuffers& buffers, SampledProcess& record);

void FillProcessFromStat(const ProcessStat& stat, std::int32_t pid,
                         std::int64_t clockTicksPerSecond,
                         const core::ValueProvenance& processProvenance,
                         const core::ValueProvenance& procfsProvenance, SampledProcess& record);

// The user name of a uid, from the cache or the password database; the decimal uid when it
// has no name. The cache holds at most 4096 entries.
std::string UserNameForUid(std::uint32_t uid, UserNameCache& cache,
                           const core::SampleRequest& request);

// Fills `executablePath`, and `name` from the executable's file name.
void ReadProcessExecutable(const ProcessDirectory& directory, SampledProcess& record);

std::optional<ProcessIoCounters> ReadProcessIoCounters(const ProcessDirectory& directory,
                                                       std::uint32_t* error);
std::optional<ProcessIoCounters> ReadProcessIoCounters(const ProcessDirectory& directory,
                                                       std::vector<char>& buffer,
                                                       std::uint32_t* error);

void ApplyProcessIoCounters(const ProcessDirectory& directory,
                            const core::ValueProvenance& processProvenance, SampledProcess& record);
void ApplyProcessIoCounters(const ProcessDirectory& directory,
                            const core::ValueProvenance& processProvenance,
                            std::vector<char>& buffer, SampledProcess& record);

// Whole seconds and the remainder are converted apart so that no tick is lost to rounding;
// saturates at 2^64 - 1.
std::uint64_t ClockTicksToNs(std::uint64_t ticks, std::int64_t clockTicksPerSecond) noexcept;

}  // namespace kavo::providers
