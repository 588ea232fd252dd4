#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"
#include "providers/gpu/gpu_records.h"
#include "providers/gpu/nvml_binding.h"

// Per-process GPU use on NVIDIA adapters: the library's sample stream of each device turned
// into one percentage per process and read, then written into the sample's process records.
namespace kavo::providers {

// Samples older than the device's newest by this much are asked for again, so that one that
// arrives late is not missed.
inline constexpr std::uint64_t kNvmlSampleLookbackUs = 1'500'000;
// A process counts only while its latest sample is this recent on the collection clock.
inline constexpr std::uint64_t kNvmlSampleWindowNs = 1'500'000'000;
// Kept samples older than the device's newest by more than this are forgotten.
inline constexpr std::uint64_t kNvmlSampleRetentionUs = 6'000'000;
// A larger batch than this is not fetched: the read then counts as incomplete.
inline constexpr unsigned int kNvmlMaxProcessSamples = 4096;

// The processes that received a figure in the previous sample: (pid, start identity).
using NvmlProcessKeys = std::set<std::pair<std::uint32_t, std::uint64_t>>;

// Takes one device's new samples into its state and adds the recent ones to
// `result.processUtilization`; clears `complete` when the samples could not be read.
void SampleNvmlProcessUsage(detail::NvmlBinding& binding, nvml::Device handle,
                            const std::string& deviceId, std::uint64_t now, NvidiaGpuResult& result,
                            bool& complete);

// Writes the NVIDIA figures into `gpuPercent` of the matching processes; a process that had a
// figure before and is no longer reported by a complete read shows 0. Rewrites `keys`.
void ApplyNvmlProcessUsage(std::span<core::ProcessSnapshot> processes,
                           const NvidiaGpuResult& result, NvmlProcessKeys& keys,
                           const core::ValueProvenance& provenance);

}  // namespace kavo::providers
