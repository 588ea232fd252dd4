/*
 * Runs the process stage of a pass in two steps that share one state: enumeration fills the sample
 * list, and finishing turns it into the snapshot's table. Finishing relies on the pid index having
 * been cleared by the enumeration before it. Storage of earlier tables comes back through the
 * record pool, serves as spare records while sampling, and can then become the new table.
 */
#include "providers/process_stage.h"

#include <utility>

namespace kavo::providers {

// User names and working buffers are kept, since no rate depends on them.
void ProcessStageState::ResetBaselines() noexcept {
    table.processRateBaselines.clear();
    table.diskCountersSeen.clear();
    descriptorCounts.clear();
}

StageOutcome EnumerateProcessStage(ProcessStageState& state, const ProcessStageSources& sources,
                                   const core::SampleRequest& request, const PassTimes& times) {
    state.samples.clear();
    state.pidIndex.clear();
    if (std::vector<core::ProcessSnapshot> returned = state.recordPool->Take(); !returned.empty()) {
        state.sampling.spareRecords = std::move(returned);
        // The position belongs to the replaced list, so it starts over with the new one. When the
        // pool returns nothing, the old spares stay in use.
        state.sampling.nextSpare = 0;
    }
    ProcessEnumerationResult enumeration =
        EnumerateProcesses(sources.procRoot, state.samples, sources.clockTicksPerSecond,
                           sources.pageSizeBytes, state.descriptorCounts, state.userNames, request,
                           static_cast<std::uint64_t>(times.sampledAt), state.sampling);
    return StageOutcome{enumeration.ok, enumeration.cancelled, enumeration.error,
                        std::move(enumeration.message)};
}

void FinishProcessStage(ProcessStageState& state, core::SystemSnapshot& snapshot,
                        const core::SampleRequest& request, const PassTimes& times) {
    std::vector<core::ProcessSnapshot>& spares = state.sampling.spareRecords;
    // Swaps only if the spare block holds all samples; a smaller one would have to be reallocated
    // at once. Clearing first drops the old records but keeps the capacity.
    if (snapshot.processes.capacity() == 0 && spares.capacity() >= state.samples.size()) {
        spares.clear();
        state.sampling.nextSpare = 0;
        snapshot.processes.swap(spares);
    }
    FinishProcessTable(state.table, state.descriptorCounts, snapshot, state.samples, request,
                       times.sampledAt, state.pidIndex);
    state.samples.clear();
}

}  // namespace kavo::providers
