/*
 * Gathers per-process GPU use from the library's time-stamped samples and writes it into process
 * snapshots. SampleNvmlProcessUsage runs once for each device read, merges the new batch into a
 * history kept in the binding, and folds the recent entries into the result by pid.
 * ApplyNvmlProcessUsage then hands these figures out and remembers who got one, so that a process
 * that stops using the GPU shows 0. Completeness ties the two together: one device that could not
 * be sampled rules out such zeros.
 */
#include "providers/gpu/nvml_process_usage.h"

#include <algorithm>
#include <vector>

namespace kavo::providers {

namespace {

using Sample = nvml::ProcessUtilizationSample;

// Room beyond the announced count for processes that start between the two calls.
constexpr unsigned int kSampleHeadroom = 16;

// The samples newer than `lastSeen`, or none when they could not be read. An empty batch is
// a normal answer: nothing ran on the device since then.
std::optional<std::vector<Sample>> FetchSamples(const detail::NvmlBinding& binding,
                                                nvml::Device handle, unsigned long long lastSeen) {
    const auto query = binding.nvmlDeviceGetProcessUtilization;
    unsigned int count = 0;
    // A null buffer asks only for the number of samples, and errorInsufficientSize is then as good
    // an answer as success.
    const nvml::Return sizeCode = query(handle, nullptr, &count, lastSeen);
    if (sizeCode == nvml::errorNotFound || (sizeCode == nvml::success && count == 0)) {
        return std::vector<Sample>{};
    }
    if (sizeCode != nvml::success && sizeCode != nvml::errorInsufficientSize) return std::nullopt;
    unsigned int wanted = count;
    // The second attempt uses the size returned by the first. With 5 announced, the buffer holds
    // 21; if the library then asks for 30, the next one holds 46.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Checked before each allocation, so a reported count cannot cause an unbounded one.
        if (wanted > kNvmlMaxProcessSamples) return std::nullopt;
        std::vector<Sample> batch(wanted + kSampleHeadroom, Sample{});
        unsigned int returned = static_cast<unsigned int>(batch.size());
        const nvml::Return code = query(handle, batch.data(), &returned, lastSeen);
        if (code == nvml::errorNotFound) return std::vector<Sample>{};
        if (code == nvml::success) {
            // The returned count is capped at the buffer size, so the batch never grows past what
            // was passed in.
            batch.resize(std::min<std::size_t>(returned, batch.size()));
            return batch;
        }
        if (code != nvml::errorInsufficientSize) return std::nullopt;
        wanted = returned;
    }
    return std::nullopt;
}

double SampleUtilization(const Sample& sample) {
    // The busiest engine stands for the process instead of a sum: 60, 30 and 10 give 60.
    const unsigned int busiest = std::max({sample.smUtil, sample.encUtil, sample.decUtil});
    return static_cast<double>(std::min(busiest, 100u));
}

}  // namespace

void SampleNvmlProcessUsage(detail::NvmlBinding& binding, nvml::Device handle,
                            const std::string& deviceId, std::uint64_t now, NvidiaGpuResult& result,
                            bool& complete) {
    if (binding.nvmlDeviceGetProcessUtilization == nullptr) {
        complete = false;
        return;
    }
    detail::NvmlDeviceSampleState& state = binding.processSampleState[deviceId];
    // Asking again for a stretch already seen picks up samples that arrived late; repeats are
    // dropped below by time stamp. The test keeps the unsigned subtraction from wrapping.
    const std::uint64_t lastSeen = state.newestTimestampUs >= kNvmlSampleLookbackUs
                                       ? state.newestTimestampUs - kNvmlSampleLookbackUs
                                       : 0;
    const std::optional<std::vector<Sample>> batch = FetchSamples(binding, handle, lastSeen);
    if (!batch) {
        complete = false;
        return;
    }

    std::uint64_t batchNewest = 0;
    for (const Sample& sample : *batch) {
        // Entries with pid 0 are ignored in both passes, so no sample used below is newer than
        // this anchor and its age cannot wrap.
        if (sample.pid != 0) batchNewest = std::max<std::uint64_t>(batchNewest, sample.timeStamp);
    }
    // The newest sample of the batch is taken to have been made now; the first batch of a
    // device has no such anchor yet and only seeds the map.
    for (const Sample& sample : *batch) {
        if (sample.pid == 0) continue;
        auto [it, inserted] = state.samples.try_emplace(sample.pid);
        detail::NvmlProcessSample& kept = it->second;
        if (!inserted && kept.timestampUs >= sample.timeStamp) continue;
        kept.utilizationPercent = SampleUtilization(sample);
        kept.timestampUs = sample.timeStamp;
        const std::uint64_t ageUs = batchNewest - sample.timeStamp;
        // The age limit keeps the subtraction below above zero. With now at 10,000,000,000 ns, a
        // sample 200,000 us older than the newest is placed at 9,800,000,000 ns.
        kept.fresh = state.seeded && ageUs < now / 1000;
        kept.sampleTimeNs = kept.fresh ? now - ageUs * 1000 : 0;
    }
    // An empty batch seeds the device too. It leaves the newest time stamp as it was, because the
    // maximum is taken against 0.
    state.seeded = true;
    state.newestTimestampUs = std::max(state.newestTimestampUs, batchNewest);

    // Entries of processes that no longer appear are dropped here, so the history does not keep
    // them forever.
    if (state.newestTimestampUs > kNvmlSampleRetentionUs) {
        const std::uint64_t oldest = state.newestTimestampUs - kNvmlSampleRetentionUs;
        std::erase_if(state.samples,
                      [oldest](const auto& entry) { return entry.second.timestampUs < oldest; });
    }
    // The whole history is walked, not just this batch, so a process without a new sample keeps
    // its figure until the window has passed. The test against now prevents a wrap in the
    // subtraction.
    for (const auto& [pid, kept] : state.samples) {
        if (!kept.fresh || kept.sampleTimeNs > now ||
            now - kept.sampleTimeNs > kNvmlSampleWindowNs) {
            continue;
        }
        double& figure = result.processUtilization[pid];  // 0 when new
        // Across devices the highest figure wins: 30 on one and 70 on another give 70.
        figure = std::max(figure, kept.utilizationPercent);
    }
}

void ApplyNvmlProcessUsage(std::span<core::ProcessSnapshot> processes,
                           const NvidiaGpuResult& result, NvmlProcessKeys& keys,
                           const core::ValueProvenance& provenance) {
    if (result.status != 0) {
        keys.clear();
        return;
    }
    NvmlProcessKeys seen;
    for (core::ProcessSnapshot& process : processes) {
        // The start identity keeps a reused pid from being taken for the earlier process.
        const std::pair<std::uint32_t, std::uint64_t> key{process.key.pid,
                                                          process.key.startIdentity};
        if (const auto it = result.processUtilization.find(process.key.pid);
            it != result.processUtilization.end()) {
            process.gpuPercent = core::MakeObservedDouble(provenance, it->second);
            seen.insert(key);
        } else if (result.processUtilizationComplete && keys.contains(key)) {
            // Reported before and no longer: the process stopped using the GPU.
            process.gpuPercent = core::MakeObservedDouble(provenance, 0.0);
            // Staying in the set keeps the figure at 0 on later complete reads. Processes absent
            // from the list drop out.
            seen.insert(key);
        }
    }
    if (result.processUtilizationComplete) {
        keys = std::move(seen);
    } else {
        // After an incomplete read nobody is remembered, so a process must be reported again
        // before it can be given a 0.
        keys.clear();
    }
}

}  // namespace kavo::providers
