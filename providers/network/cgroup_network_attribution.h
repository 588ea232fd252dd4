#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "providers/capability_report.h"
#include "providers/network/cgroup_bpf_network.h"
#include "providers/process/sampled_process.h"

namespace kavo::providers {

// At most this many cgroups are attached and read per pass.
inline constexpr std::size_t kMaxSampledCgroups = 4096;

struct CgroupBpfCollectOutcome {
    CapabilityReportRow capability;  // the row "network.process"
    std::int32_t lastErrno = 0;
    bool conclusive = false;  // the collection reached a definite answer
    std::string healthText;
};

using CgroupMembers = std::map<std::string, std::vector<SampledProcess*>>;
using CgroupRates = std::map<std::string, core::ObservedValue<double>>;

// Fills every sampled process's network bytes per second from its cgroup's counters; each
// cgroup's traffic is published once, on its oldest process.
CgroupBpfCollectOutcome CollectCgroupBpfNetwork(CgroupBpfNetworkAccounting& accounting,
                                                std::vector<SampledProcess>& processes,
                                                const core::SampleRequest& request,
                                                std::uint64_t collectedAtNs);

// Groups the processes by normalised cgroup path; true when some process had no usable path.
bool GroupProcessesByCgroup(std::vector<SampledProcess>& processes,
                            const core::ValueProvenance& provenance, CgroupMembers& members);

// Per-cgroup rates without the traffic of sampled descendants; the baselines become `counters`.
CgroupRates ComputeCgroupNetworkRates(const CgroupCounterMap& counters, CgroupCounterMap& baselines,
                                      std::uint64_t intervalNs,
                                      const core::ValueProvenance& provenance);

void InvalidateAncestorsOfUnsampledCgroups(const CgroupCounterMap& counters,
                                           const std::set<std::string>& unsampled,
                                           const core::ValueProvenance& provenance,
                                           CgroupRates& rates);

void AttributeCgroupRatesToProcesses(CgroupMembers& members, const CgroupRates& rates,
                                     const CgroupErrnoMap& failures,
                                     const core::ValueProvenance& provenance);

CapabilityImpact CgroupBpfCapabilityRow(core::CapabilityStatus status);

}  // namespace kavo::providers
