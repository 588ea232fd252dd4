#pragma once

#include <cstdint>
#include <filesystem>

#include "core/engine/snapshot_source.h"
#include "core/model/system_record.h"
#include "providers/cpu/cpu_identity.h"

namespace kavo::providers {

// Turns the cached identity, this sample's clocks and the cpufreq policy texts into the CPU
// details of the system record. The performance and efficiency core counts keep their default;
// they come from the hybrid classification, which the system record stage holds.
core::CpuDetails CollectCpuMetadata(const core::SampleRequest& request, std::uint64_t sampledAt,
                                    const ProcCpuInfo& identity,
                                    const CurrentFrequencySum& frequencies,
                                    const std::filesystem::path& cpuDirectory);

}  // namespace kavo::providers
