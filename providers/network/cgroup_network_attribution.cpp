/*
 * Turns per-cgroup byte totals into a network rate on each process. CollectCgroupBpfNetwork groups
 * the processes by cgroup path, brings the attachments in line, reads the counters, computes rates
 * against the previous sample and writes each rate to one member of its cgroup. The baselines kept
 * in the accounting object link one sample to the next, so baselines of detached cgroups must go
 * before rates are computed. Rates made doubtful by unsampled cgroups are withdrawn before they
 * reach the processes.
 */
#include "providers/network/cgroup_network_attribution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/read_errors.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

using core::CapabilityStatus;
using core::FailureClass;
using core::ObservedValueStatus;

constexpr char kSourceId[] = "linux.process.network.cgroup-bpf";
constexpr char kImpact[] = "The Network row in the process details";
constexpr char kSetcapRemedy[] = "sudo setcap cap_bpf,cap_net_admin+ep /usr/bin/kavo-task-manager";
constexpr char kSupportedText[] =
    "cgroup-v2 eBPF receive/send byte attribution; each cgroup total is published once on its "
    "oldest surviving member";
constexpr char kPartialText[] =
    "cgroup-v2 eBPF attribution is active, but one or more process cgroups could not be sampled";
constexpr std::size_t kLongestCgroupPath = 65536;
constexpr std::uint64_t kLongestIntervalNs = 60'000'000'000;

core::ObservedValue<double> Unavailable(ObservedValueStatus status,
                                        const core::ValueProvenance& provenance) {
    return MakeUnavailableValue<double>(status, provenance);
}

// "/" followed by the non-empty components; empty when the path is rejected.
std::optional<std::string> NormalizeCgroupPath(std::string_view path) {
    if (path.empty() || path.front() != '/' || path.size() > kLongestCgroupPath) return {};
    std::string normalized;
    normalized.reserve(path.size());
    std::size_t start = 0;
    // The bound includes size() so that the last component is handled too; the following start is
    // then size() + 1, which ends the loop. Empty components are skipped, so "//a//b/" becomes
    // "/a/b" and "///" becomes "/".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (component == "." || component == "..") return {};
        if (!component.empty()) {
            normalized += '/';
            normalized += component;
        }
        start = end + 1;
    }
    if (normalized.empty()) normalized = "/";
    return normalized;
}

// The longest proper prefix of `path` (cut at a slash, "/" last) that has counters.
template <typename Map>
typename Map::const_iterator NearestSampledAncestor(const Map& counters, const std::string& path) {
    // The root has no ancestor. For "/a/b/c" the search tries "/a/b", then "/a", then "/", and
    // returns end() when none has counters.
    if (path.size() <= 1) return counters.end();
    std::size_t slash = path.rfind('/');
    while (slash != std::string::npos && slash > 0) {
        const auto found = counters.find(std::string_view(path).substr(0, slash));
        if (found != counters.end()) return found;
        slash = path.rfind('/', slash - 1);
    }
    return counters.find("/");
}

CgroupBpfCollectOutcome InactiveCourse(const CgroupBpfNetworkAccounting& accounting,
                                       std::vector<SampledProcess>& processes,
                                       const core::ValueProvenance& provenance) {
    // The initial values stand for the failed state, which is reported as degraded and not
    // conclusive; refusal and missing support are conclusive.
    ObservedValueStatus figure = ObservedValueStatus::transientError;
    CapabilityStatus status = CapabilityStatus::degraded;
    if (accounting.state == CgroupBpfState::accessDenied) {
        figure = ObservedValueStatus::accessDenied;
        status = CapabilityStatus::accessDenied;
    } else if (accounting.state == CgroupBpfState::unsupported) {
        figure = ObservedValueStatus::unsupported;
        status = CapabilityStatus::unsupported;
    }
    for (SampledProcess& sample : processes) {
        SetUnavailableValue(sample.process.networkBytesPerSecond, figure, provenance);
    }
    CgroupBpfCollectOutcome outcome;
    outcome.capability =
        CapabilityReportRow{status, accounting.detailText, CgroupBpfCapabilityRow(status)};
    outcome.lastErrno = accounting.lastErrno;
    outcome.conclusive = status != CapabilityStatus::degraded;
    outcome.healthText = accounting.detailText;
    return outcome;
}

CgroupBpfCollectOutcome ActiveOutcome(const CgroupErrnoMap& failures, std::size_t attachments,
                                      bool partial) {
    CapabilityStatus status = CapabilityStatus::supported;
    std::string text = kSupportedText;
    if (failures.empty()) {
        if (partial) {
            status = CapabilityStatus::degraded;
            text = kPartialText;
        }
    } else {
        // Refusal is reported only when nothing is attached and every failure is a refusal. With
        // three refused cgroups and no attachment the result is accessDenied; with one working
        // attachment the same failures mean degraded.
        const bool allRefused = std::all_of(failures.begin(), failures.end(), [](const auto& f) {
            return IsAccessDeniedError(f.second);
        });
        if (attachments == 0 && allRefused) {
            status = CapabilityStatus::accessDenied;
            text = DescribeCgroupBpfPrivilegeNeed(
                "CAP_NET_ADMIN as well as CAP_BPF",
                "the cgroup-v2 eBPF programs loaded, but attaching them to the process cgroups "
                "was refused");
        } else {
            status = CapabilityStatus::degraded;
            text = kPartialText;
        }
    }
    CgroupBpfCollectOutcome outcome;
    outcome.capability = CapabilityReportRow{status, text, CgroupBpfCapabilityRow(status)};
    // The map is ordered by path, so this is the error of the first failing path, not of the
    // latest failure.
    outcome.lastErrno = failures.empty() ? 0 : failures.begin()->second;
    outcome.conclusive = status != CapabilityStatus::degraded;
    outcome.healthText = std::move(text);
    return outcome;
}

}  // namespace

CapabilityImpact CgroupBpfCapabilityRow(CapabilityStatus status) {
    switch (status) {
        case CapabilityStatus::unsupported:
            return {FailureClass::notOffered, kImpact, ""};
        case CapabilityStatus::accessDenied:
            return {FailureClass::accessRestricted, kImpact, kSetcapRemedy};
        case CapabilityStatus::degraded:
            return {FailureClass::fault, kImpact, ""};
        default:
            return {};
    }
}

// The groups hold pointers into `processes`, so that vector must not grow, shrink or be reordered
// while `members` is in use. A process without a usable path gets its status here and joins no
// group; the result tells whether there was one.
bool GroupProcessesByCgroup(std::vector<SampledProcess>& processes,
                            const core::ValueProvenance& provenance, CgroupMembers& members) {
    bool unusable = false;
    for (SampledProcess& sample : processes) {
        core::ProcessSnapshot& process = sample.process;
        const std::string* candidate = core::UsableValue(process.linuxCgroup);
        if (candidate == nullptr) {
            SetUnavailableValue(process.networkBytesPerSecond, ObservedValueStatus::notYetAvailable,
                                provenance);
            unusable = true;
            continue;
        }
        std::optional<std::string> path = NormalizeCgroupPath(*candidate);
        if (!path) {
            SetUnavailableValue(process.networkBytesPerSecond, ObservedValueStatus::transientError,
                                provenance);
            unusable = true;
            continue;
        }
        members[std::move(*path)].push_back(&sample);
    }
    return unusable;
}

// Works on three levels: the delta of each cgroup's counters, which includes nested cgroups, then
// the part belonging to the cgroup alone, then bytes per second. The baselines are replaced at the
// end, so each call must see a new sample.
CgroupRates ComputeCgroupNetworkRates(const CgroupCounterMap& counters, CgroupCounterMap& baselines,
                                      std::uint64_t intervalNs,
                                      const core::ValueProvenance& provenance) {
    // Deltas in extended precision; empty: not usable in this sample.
    std::map<std::string, std::optional<long double>> inclusive;
    // One comparison checks both ends: an interval of 0 wraps to the largest value and fails,
    // while 1 to 60,000,000,000 ns pass.
    const bool intervalUsable = intervalNs - 1 <= kLongestIntervalNs - 1;
    for (const auto& [path, now] : counters) {
        std::optional<long double> delta;
        const auto before = baselines.find(path);
        // A missing baseline or a counter that went backwards leaves the delta empty, since
        // unsigned subtraction would wrap to a huge number. From 1000 received and 200 sent to
        // 4000 and 700 the delta is 3000 + 500 = 3500.
        if (intervalUsable && before != baselines.end() &&
            now.receivedBytes >= before->second.receivedBytes &&
            now.sentBytes >= before->second.sentBytes) {
            delta = static_cast<long double>(now.receivedBytes - before->second.receivedBytes) +
                    static_cast<long double>(now.sentBytes - before->second.sentBytes);
        }
        inclusive.emplace(path, delta);
    }
    // Packets of a nested cgroup also pass the programs of its ancestors, so each delta is taken
    // off its nearest sampled ancestor only. With 1000 for "/", 600 for "/a" and 250 for "/a/b",
    // the own shares are 400, 350 and 250. Subtracting from the untouched `inclusive` values makes
    // the order of paths irrelevant.
    std::map<std::string, std::optional<long double>> exclusive = inclusive;
    for (const auto& [path, delta] : inclusive) {
        const auto ancestor = NearestSampledAncestor(counters, path);
        if (ancestor == counters.end()) continue;
        std::optional<long double>& own = exclusive[ancestor->first];
        // An unknown nested share makes the ancestor's own share unknown. Once empty it stays
        // empty, because later nested cgroups subtract only from a present value.
        if (!delta) {
            own.reset();
        } else if (own) {
            // Counters are read one after another, so a nested cgroup may show more than is left
            // of its ancestor. With 100 left and 120 to subtract, the share becomes unknown
            // instead of negative.
            if (*delta > *own) {
                own.reset();
            } else {
                *own -= *delta;
            }
        }
    }
    CgroupRates rates;
    const long double seconds = static_cast<long double>(intervalNs) / 1e9L;
    for (const auto& [path, delta] : exclusive) {
        if (!delta) {
            rates.emplace(path, Unavailable(ObservedValueStatus::notYetAvailable, provenance));
            continue;
        }
        // An interval of zero never gets here, because it left every delta empty above.
        const long double rate = *delta / seconds;
        if (std::fabs(rate) <= std::numeric_limits<double>::max()) {
            rates.emplace(path, core::MakeObservedDouble(provenance, static_cast<double>(rate)));
        } else {
            rates.emplace(path, Unavailable(ObservedValueStatus::transientError, provenance));
        }
    }
    // Replaced as a whole, even when the interval was unusable. A path whose read failed loses its
    // baseline and needs two good reads before it has a rate again.
    baselines = counters;
    return rates;
}

// Traffic of an unsampled cgroup remains inside its ancestor's total and cannot be subtracted.
// Only the nearest sampled ancestor is affected: if "/a/b" fails, "/a" loses its rate, while "/"
// still subtracts the full total of "/a" and stays right.
void InvalidateAncestorsOfUnsampledCgroups(const CgroupCounterMap& counters,
                                           const std::set<std::string>& unsampled,
                                           const core::ValueProvenance& provenance,
                                           CgroupRates& rates) {
    for (const std::string& path : unsampled) {
        const auto ancestor = NearestSampledAncestor(counters, path);
        if (ancestor == counters.end()) continue;
        rates.insert_or_assign(ancestor->first,
                               Unavailable(ObservedValueStatus::notYetAvailable, provenance));
    }
}

void AttributeCgroupRatesToProcesses(CgroupMembers& members, const CgroupRates& rates,
                                     const CgroupErrnoMap& failures,
                                     const core::ValueProvenance& provenance) {
    for (auto& [path, list] : members) {
        // Oldest start first, with the pid breaking ties, so the member that carries the figure
        // stays the same from sample to sample while it lives.
        std::sort(list.begin(), list.end(), [](const SampledProcess* a, const SampledProcess* b) {
            const core::ProcessKey& x = a->process.key;
            const core::ProcessKey& y = b->process.key;
            return x.startIdentity != y.startIdentity ? x.startIdentity < y.startIdentity
                                                      : x.pid < y.pid;
        });
        core::ObservedValue<double> figure;
        if (const auto rate = rates.find(path); rate != rates.end()) {
            figure = rate->second;
        } else if (const auto failure = failures.find(path); failure != failures.end()) {
            figure = Unavailable(StatusForReadError(failure->second), provenance);
        } else {
            figure = Unavailable(ObservedValueStatus::notYetAvailable, provenance);
        }
        const bool counted = core::HasUsableFiniteValue(figure);
        for (std::size_t i = 0; i < list.size(); ++i) {
            core::ObservedValue<double>& target = list[i]->process.networkBytesPerSecond;
            // A usable rate goes to the first member and zero to the rest, so a sum over processes
            // counts it once: 500 bytes per second over three members gives 500, 0 and 0. An
            // unusable figure goes to every member, since a zero would claim a measurement.
            if (i == 0 || !counted) {
                target = figure;
            } else {
                // Assigned field by field so the kept record's source id keeps its room.
                target.status = ObservedValueStatus::zero;
                target.value = 0.0;
                target.provenance = provenance;
            }
        }
    }
}

CgroupBpfCollectOutcome CollectCgroupBpfNetwork(CgroupBpfNetworkAccounting& accounting,
                                                std::vector<SampledProcess>& processes,
                                                const core::SampleRequest& request,
                                                std::uint64_t collectedAtNs) {
    core::ValueProvenance provenance = MakeSampleProvenance(kSourceId, request, collectedAtNs);
    provenance.quality = core::ValueQuality::estimated;
    accounting.Initialize();
    if (accounting.state != CgroupBpfState::active) {
        return InactiveCourse(accounting, processes, provenance);
    }

    CgroupMembers members;
    const bool unusablePath = GroupProcessesByCgroup(processes, provenance, members);
    std::set<std::string> wanted;
    for (const auto& [path, list] : members) {
        // Keeps the first paths in the order of `members`. The loop over the left-out groups below
        // relies on `wanted` having the same order.
        if (wanted.size() == kMaxSampledCgroups) break;
        wanted.insert(wanted.end(), path);
    }
    const bool truncated = members.size() > wanted.size();

    const CgroupAttachmentSync sync = SyncCgroupAttachments(accounting, wanted);
    // A recreated cgroup counts from zero again. Once its new total passed the old baseline, the
    // backwards check would not notice and the rate would be wrong.
    for (const std::string& path : sync.detached) accounting.baselines.erase(path);
    CgroupErrnoMap failures = sync.failures;
    const CgroupCounterMap counters = accounting.ReadCounters(failures);
    // A negative elapsed time would become a huge unsigned number; zero makes the interval
    // unusable instead.
    const std::uint64_t intervalNs =
        request.elapsed > 0 ? static_cast<std::uint64_t>(request.elapsed) : 0;
    CgroupRates rates =
        ComputeCgroupNetworkRates(counters, accounting.baselines, intervalNs, provenance);

    // Detached cgroups count as unsampled even if attached again at once, because their ancestor
    // may hold traffic from this interval that their own counters lack.
    std::set<std::string> unsampled = sync.detached;
    for (const auto& [path, error] : failures) unsampled.insert(path);
    InvalidateAncestorsOfUnsampledCgroups(counters, unsampled, provenance, rates);
    AttributeCgroupRatesToProcesses(members, rates, failures, provenance);

    // Runs after attribution, which has given these groups notYetAvailable for want of a rate or
    // failure, and replaces that with transientError. The walk starts just past the last wanted
    // path.
    if (truncated) {
        for (auto it = members.find(*wanted.rbegin()); ++it != members.end();) {
            for (SampledProcess* sample : it->second) {
                SetUnavailableValue(sample->process.networkBytesPerSecond,
                                    ObservedValueStatus::transientError, provenance);
            }
        }
    }
    return ActiveOutcome(failures, accounting.attachments.size(), truncated || unusablePath);
}

}  // namespace kavo::providers
