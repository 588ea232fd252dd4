#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"

namespace kavo::providers {

// One process as sampled in one pass, with the raw counters that the table finishing turns
// into rates against the previous pass.
struct SampledProcess {
    core::ProcessSnapshot process;
    std::uint64_t cpuUserNs = 0;
    std::uint64_t cpuKernelNs = 0;
    std::uint64_t diskReadBytes = 0;
    std::uint64_t diskWriteBytes = 0;
    bool diskCountersRead = false;
    // What to report for the storage rates when the counters were not read.
    core::ObservedValueStatus diskCountersStatus = core::ObservedValueStatus::notYetAvailable;
    // The desktop application scope the process runs in; the snapshot record has no place
    // for these, so they stay with the sample.
    std::string applicationGroupId;
    std::string applicationGroupName;
};

struct DescriptorCountCacheEntry {
    std::uint64_t count = 0;
    core::ValueProvenance provenance;  // its observation time dates the count
    // The kernel gives the process's count as the size of its procfs "fd" directory: a listing
    // of it succeeded and agreed with that size, which then stands in for listing it again.
    bool sizeIsCount = false;
};

using DescriptorCountCache =
    std::map<core::ProcessKey, DescriptorCountCacheEntry, core::ProcessKeyLess>;

}  // namespace kavo::providers
