#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/system_snapshot.h"
#include "providers/collector_outcome.h"
#include "providers/pass_times.h"
#include "providers/process/process_record_pool.h"
#include "providers/process/process_sampler.h"
#include "providers/process/process_table.h"
#include "providers/process/sampled_process.h"

namespace kavo::providers {

// What the process stage keeps between passes: rate baselines, caches, and working lists
// that are emptied each pass but keep their capacity, so a warm pass allocates nothing.
struct ProcessStageState {
    ProcessTableState table;
    std::vector<SampledProcess> samples;
    ProcessSamplingBuffers sampling;
    PidIndex pidIndex;
    DescriptorCountCache descriptorCounts;
    UserNameCache userNames;
    // Where the tables of released snapshots come back, to be refilled by later passes.
    std::shared_ptr<ProcessRecordPool> recordPool = std::make_shared<ProcessRecordPool>();

    // Forgets every rate baseline, so that no rate spans a gap in the table.
    void ResetBaselines() noexcept;
};

struct ProcessStageSources {
    std::filesystem::path procRoot = "/proc";
    std::int64_t clockTicksPerSecond = 100;
    std::int64_t pageSizeBytes = 4096;
};

// Reads every process under the proc root into the stage's sample list. On a stop request the
// outcome says cancelled and the pass ends.
StageOutcome EnumerateProcessStage(ProcessStageState& state, const ProcessStageSources& sources,
                                   const core::SampleRequest& request, const PassTimes& times);

// Turns the samples into the snapshot's process table and leaves the pid index filled for the
// later stages; then empties the sample list. The snapshot's table, if it has none yet, reuses
// the storage of a returned one.
void FinishProcessStage(ProcessStageState& state, core::SystemSnapshot& snapshot,
                        const core::SampleRequest& request, const PassTimes& times);

}  // namespace kavo::providers
