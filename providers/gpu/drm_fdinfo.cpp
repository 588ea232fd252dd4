/*
 * Works out how busy AMD and Intel GPUs are, per adapter and per process, from the engine counters
 * DRM drivers publish in fdinfo. ReadDrmFdinfo turns cards into entries; CollectDrmFdinfoUse
 * probes which adapters can report and walks the process directory for descriptors open on DRM
 * nodes. ComputeDrmEngineUse reads their records and compares them with the previous baselines,
 * and BuildDrmFdinfoAdapterUse reduces the result to one figure per adapter. DrmFdinfoState
 * carries baselines between scans, so a client's counters yield a figure only from its second scan
 * on. The state is changed without a lock, so calls sharing one must not overlap.
 */
#include "providers/gpu/drm_fdinfo.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// Limits the descriptors gathered in one scan over all processes together, not per process.
constexpr std::size_t kMostDescriptors = 4096;
constexpr std::size_t kMostEngines = 32;
constexpr std::uint64_t kFdinfoCap = 65536;
constexpr std::size_t kLinkBuffer = 256;
constexpr std::string_view kDriNodes = "/dev/dri/";

// An engine counts when it has busy nanoseconds, or both cycle counters; one cycle counter alone
// gives no ratio. A capacity line by itself is not enough either.
bool HasEngineCounters(const DrmFdinfoRecord& record) {
    return std::any_of(record.engines.begin(), record.engines.end(), [](const auto& engine) {
        const DrmEngineCounters& c = engine.second;
        return c.busyNs.has_value() || (c.cycles.has_value() && c.totalCycles.has_value());
    });
}

// An adapter is as busy as its busiest engine, so engines are compared and not added up. The
// capacity spreads the load over the engine's instances: a sum of 1.5 on capacity 2 gives 75
// percent. The clamp is needed because summed client shares can exceed what the engine has. No
// engines gives 0.
double BusiestPercent(const std::map<std::string, DrmEngineShare>& engines) {
    double highest = 0;
    for (const auto& [name, share] : engines) {
        highest = std::max(highest, share.sum * 100.0 / static_cast<double>(share.capacity));
    }
    return std::clamp(highest, 0.0, 100.0);
}

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;
constexpr std::size_t kListingBuffer = 32768;

// The DRM descriptors of one process; false when its descriptors could not all be read.
// Entries come straight from getdents64 into the caller's buffer: a process holds only a
// hundred or so descriptors, and a directory stream would add an fstat, an fcntl and an
// allocation per process to a walk whose only other cost is one readlinkat per descriptor.
bool ScanProcessDrmDescriptors(int procFd, const char* pidName, std::uint32_t pid,
                               std::vector<char>& listing,
                               std::vector<DrmFdinfoDescriptor>& descriptors) {
    char fdDirectory[32];
    const int written = std::snprintf(fdDirectory, sizeof fdDirectory, "%s/fd", pidName);
    // A truncated name would open some other directory, so it counts as an unread process.
    if (written <= 0 || static_cast<std::size_t>(written) >= sizeof fdDirectory) return false;
    const int fdDirectoryFd = ::openat(procFd, fdDirectory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDirectoryFd < 0) return false;
    // Only a refused link makes the result false. A descriptor that fails for another reason, such
    // as being closed since it was listed, is just skipped.
    bool denied = false;
    bool listed = true;
    char target[kLinkBuffer];
    for (;;) {
        const ssize_t got = ::getdents64(fdDirectoryFd, listing.data(), listing.size());
        if (got <= 0) {
            // Zero is the normal end of the listing; a negative result means entries may have been
            // missed.
            listed = got == 0;
            break;
        }
        for (ssize_t offset = 0; offset < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(listing.data() + offset);
            // Advances before the checks below, so that each continue moves on to the next record.
            offset += entry->d_reclen;
            // Once the limit is reached the listing is still drained, but nothing more is added.
            if (descriptors.size() > kMostDescriptors - 1) continue;
            std::uint32_t descriptor = 0;
            // Passes over "." and "..", which are not numbers.
            if (!ParseTrimmedUInt32(entry->d_name, &descriptor)) continue;
            const ssize_t length =
                ::readlinkat(fdDirectoryFd, entry->d_name, target, sizeof target);
            if (length < 0) {
                denied = denied || errno == EACCES || errno == EPERM;
                continue;
            }
            // readlinkat neither terminates nor reports truncation, so a result that fills the
            // buffer may be cut short and is dropped.
            if (length == 0 || static_cast<std::size_t>(length) >= sizeof target) continue;
            const std::string_view link(target, static_cast<std::size_t>(length));
            if (!link.starts_with(kDriNodes) || link.size() <= kDriNodes.size()) continue;
            descriptors.push_back(
                DrmFdinfoDescriptor{std::string(pidName) + "/fdinfo/" + entry->d_name,
                                    std::string(link.substr(kDriNodes.size())), pid});
        }
    }
    ::close(fdDirectoryFd);
    return listed && !denied;
}

void AddShare(std::map<std::string, DrmEngineShare>& engines, const std::string& name,
              const DrmEngineShare& share) {
    // Creates the engine at zero on first use, then adds each client's share. The capacity
    // describes the engine and not the client, so it is replaced and not summed: shares of 0.25
    // and 0.5 on capacity 1 give 0.75 of 1.
    DrmEngineShare& total = engines[name];
    total.sum += share.sum;
    total.capacity = share.capacity;
}

// Reads each descriptor's record, works out the share of engine time its client used since its
// baseline, and adds it to the adapter and to the process. As side effects it replaces the
// baselines, records which adapters turned out to have counters, and fills the scan's per-process
// results.
DrmEngineUse ComputeDrmEngineUse(DrmFdinfoState& state, int procFd,
                                 const std::vector<DrmFdinfoAdapterEntry>& entries,
                                 const std::vector<DrmFdinfoDescriptor>& descriptors,
                                 std::uint64_t collectedAtNs) {
    std::set<std::string> suspendedNodes;
    for (const DrmFdinfoAdapterEntry& entry : entries) {
        if (entry.runtimeSuspended) {
            suspendedNodes.insert(entry.nodeNames.begin(), entry.nodeNames.end());
        }
    }
    DrmEngineUse use;
    std::map<std::uint32_t, DrmEngineUse> perProcess;
    std::map<DrmClientKey, DrmClientSample> clients;
    std::set<std::uint32_t> newClientPids;
    std::vector<char> buffer;
    for (const DrmFdinfoDescriptor& descriptor : descriptors) {
        // Clients on a suspended adapter are not read, so they drop out of the new baselines and
        // start again as new clients after it resumes.
        if (suspendedNodes.contains(descriptor.nodeName)) continue;
        const BufferedFileRead read = ReadBoundedFileAtInto(
            procFd, descriptor.fdinfoName.c_str(), kFdinfoCap, PieceEnd::shortPiece, buffer);
        if (!read.complete) continue;
        DrmFdinfoRecord record = ParseDrmFdinfo(read.contents);
        if (!record.valid) continue;
        if (record.driver != "i915" && record.driver != "xe" && record.driver != "amdgpu") continue;
        // The client id is paired with the PCI device, so equal ids on two adapters stay apart.
        DrmClientKey key{record.pdev, record.clientId};
        // Descriptors sharing a client repeat the same counters. The first one found wins, and its
        // process is charged with the whole use.
        if (clients.contains(key)) continue;
        // A live client can settle support for an adapter the probe gave no answer for. emplace
        // leaves an earlier answer as it was.
        if (HasEngineCounters(record)) state.engineStatisticsSupport.emplace(record.pdev, true);
        // With a clock, the stamp is taken beside each read, so the elapsed time matches this
        // client's counters and not the start of the scan.
        const std::uint64_t now = state.clock ? state.clock() : collectedAtNs;
        const auto baseline = state.clientBaselines.find(key);
        if (baseline == state.clientBaselines.end()) {
            use[record.pdev];
            clients.emplace(std::move(key), DrmClientSample{now, std::move(record.engines)});
            newClientPids.insert(descriptor.pid);
            continue;
        }
        // Works on a copy, since clientBaselines is replaced as a whole after the loop.
        DrmClientSample sample = baseline->second;
        const std::uint64_t elapsed = now > sample.stamp ? now - sample.stamp : 0;
        std::map<std::string, DrmEngineShare> shares;
        for (const auto& [name, current] : record.engines) {
            // An engine not seen before gets empty counters here, which leads to the last branch:
            // it is stored and counts 0 this time.
            DrmEngineCounters& previous = sample.engines[name];
            double fraction = 0;
            // Cycle counters come first because they carry their own time base: 300 busy cycles
            // out of 1200 elapsed give 0.25 whatever the stamps say.
            if (current.cycles && current.totalCycles && previous.cycles && previous.totalCycles) {
                // The strict comparison keeps the divisor above zero, and the next test keeps the
                // unsigned difference from wrapping. If either fails, the share is 0 and the older
                // counters stay as the baseline.
                if (*previous.totalCycles < *current.totalCycles) {
                    if (*current.cycles >= *previous.cycles) {
                        fraction =
                            static_cast<double>(*current.cycles - *previous.cycles) /
                            static_cast<double>(*current.totalCycles - *previous.totalCycles);
                        previous = current;
                    }
                }
            } else if (current.busyNs && previous.busyNs) {
                // Busy time is divided by wall time: 50 ms busy over 200 ms gives 0.25. A clock
                // that has not advanced gives 0 and keeps the old counter.
                if (elapsed != 0) {
                    if (*current.busyNs >= *previous.busyNs) {
                        fraction = static_cast<double>(*current.busyNs - *previous.busyNs) /
                                   static_cast<double>(elapsed);
                        previous = current;
                    }
                }
            } else {
                previous = current;
            }
            shares[name] = DrmEngineShare{fraction, current.capacity};
        }
        sample.stamp = now;
        clients.emplace(key, std::move(sample));
        for (const auto& [name, share] : shares) {
            AddShare(use[record.pdev], name, share);
            AddShare(perProcess[descriptor.pid][record.pdev], name, share);
        }
    }
    // Replacing the map, not merging into it, forgets clients that were not seen this time, so it
    // cannot grow without end.
    state.clientBaselines = std::move(clients);
    for (const auto& [pid, adapters] : perProcess) {
        // A process on several adapters is given its highest figure, not their sum.
        double highest = 0;
        for (const auto& [adapter, engines] : adapters) {
            highest = std::max(highest, BusiestPercent(engines));
        }
        state.scan.processGpuPercent[pid] = highest;
    }
    // A process waits for a baseline only if none of its clients was measured; one older client
    // already gives it a figure.
    for (const std::uint32_t pid : newClientPids) {
        if (!state.scan.processGpuPercent.contains(pid))
            state.scan.processesAwaitingBaseline.insert(pid);
    }
    return use;
}

// Decides what each adapter reports: nothing without known engine counters, 0 while suspended, no
// value on the first tracked scan, and then its busiest engine. Erasing an adapter from
// trackedAdapters makes it pass through the "no value yet" step again when it returns.
std::map<std::string, DrmFdinfoAdapterUse> BuildDrmFdinfoAdapterUse(
    DrmFdinfoState& state, const std::vector<DrmFdinfoAdapterEntry>& entries,
    const DrmEngineUse& use) {
    std::map<std::string, DrmFdinfoAdapterUse> result;
    for (const DrmFdinfoAdapterEntry& entry : entries) {
        const auto support = state.engineStatisticsSupport.find(entry.adapterId);
        DrmFdinfoAdapterUse value;
        if (support == state.engineStatisticsSupport.end() || !support->second) {
            state.trackedAdapters.erase(entry.adapterId);
        } else if (entry.runtimeSuspended) {
            state.trackedAdapters.erase(entry.adapterId);
            value = DrmFdinfoAdapterUse{true, 0, true};
        } else if (state.trackedAdapters.insert(entry.adapterId).second) {
            value = DrmFdinfoAdapterUse{true, 0, false};
        } else {
            // The use is keyed by the pdev from fdinfo, in lower case, so an adapter id must be
            // spelled the same way to be found. A tracked adapter without clients is idle and
            // reports 0.
            const auto engines = use.find(entry.adapterId);
            value = DrmFdinfoAdapterUse{
                true, engines == use.end() ? 0.0 : BusiestPercent(engines->second), true};
        }
        result.insert_or_assign(entry.adapterId, value);
    }
    return result;
}

}  // namespace

void ParseDrmFdinfoLine(std::string_view line, DrmFdinfoRecord& record, bool& clientIdSeen) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view key = TrimAsciiWhitespace(line.substr(0, colon));
    const std::string_view value = TrimAsciiWhitespace(line.substr(colon + 1));
    if (key == "drm-driver") {
        record.driver.assign(value);
        return;
    }
    if (key == "drm-pdev") {
        record.pdev.clear();
        for (const char c : value) {
            // Lower case makes the address comparable with the adapter ids.
            record.pdev.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        }
        return;
    }
    // Only the leading digits are read, so a unit after the number is ignored: "1200 ns" gives
    // 1200. A value that does not start with a digit drops the line.
    std::size_t digits = 0;
    while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
    std::uint64_t number = 0;
    if (digits == 0 || !ParseTrimmedUInt64(value.substr(0, digits), &number)) return;
    if (key == "drm-client-id") {
        record.clientId = number;
        // The flag is needed because 0 is also the default id and could not show whether the line
        // was there.
        clientIdSeen = true;
        return;
    }
    struct Prefix {
        std::string_view text;
        int field;
    };
    // The order matters: "drm-engine-capacity-" also starts with "drm-engine-", so testing the
    // shorter prefix first would take the capacity of "render" as busy time of an engine
    // "capacity-render".
    static constexpr Prefix kPrefixes[] = {{"drm-engine-capacity-", 0},
                                           {"drm-engine-", 1},
                                           {"drm-total-cycles-", 2},
                                           {"drm-cycles-", 3}};
    for (const Prefix& prefix : kPrefixes) {
        if (!key.starts_with(prefix.text)) continue;
        const std::string name(key.substr(prefix.text.size()));
        if (name.empty()) return;
        auto engine = record.engines.find(name);
        if (engine == record.engines.end()) {
            // At the limit new engine names are dropped, while known ones still take their
            // remaining counters.
            if (record.engines.size() >= kMostEngines) return;
            engine = record.engines.emplace(name, DrmEngineCounters{}).first;
        }
        DrmEngineCounters& counters = engine->second;
        switch (prefix.field) {
            case 0:
                // Keeps the capacity at 1 or more, since BusiestPercent divides by it.
                counters.capacity = number == 0 ? 1 : number;
                break;
            case 1:
                counters.busyNs = number;
                break;
            case 2:
                counters.totalCycles = number;
                break;
            default:
                counters.cycles = number;
                break;
        }
        return;
    }
}

DrmFdinfoRecord ParseDrmFdinfo(std::string_view text) {
    DrmFdinfoRecord record;
    bool clientIdSeen = false;
    std::string_view rest = text, line;
    while (NextLine(rest, line)) ParseDrmFdinfoLine(line, record, clientIdSeen);
    // Without these three fields a record can be neither attributed to an adapter nor told apart
    // from other clients.
    record.valid = !record.driver.empty() && !record.pdev.empty() && clientIdSeen;
    return record;
}

// A missing or unreadable directory ends the loop through the error code and gives the names found
// so far, possibly none.
std::vector<std::string> ListDrmNodeNames(const std::filesystem::path& device) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(device / "drm", error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().native();
        if (StartsWith(name, "card") || StartsWith(name, "renderD"))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, DrmFdinfoAdapterUse> CollectDrmFdinfoUse(
    DrmFdinfoState& state, const std::vector<DrmFdinfoAdapterEntry>& entries, std::stop_token stop,
    std::uint64_t collectedAtNs) {
    for (const DrmFdinfoAdapterEntry& entry : entries) {
        // A suspended adapter is left unopened, and a settled one is not asked again.
        if (entry.runtimeSuspended || entry.renderNode.empty() ||
            state.engineStatisticsSupport.contains(entry.adapterId) || !state.probe) {
            continue;
        }
        // No answer is not stored, so the adapter is probed again at the next scan.
        if (const std::optional<bool> answer = state.probe(entry.renderNode)) {
            state.engineStatisticsSupport.emplace(entry.adapterId, *answer);
        }
    }
    state.scan = GpuDrmFdinfoScan{};

    auto supported = [&](const DrmFdinfoAdapterEntry& entry) {
        const auto found = state.engineStatisticsSupport.find(entry.adapterId);
        return found != state.engineStatisticsSupport.end() && found->second;
    };
    // True only if each adapter is known to lack counters; one without an answer keeps the walk
    // going, because its clients may still show some. An empty list also counts as true.
    const bool noneCanReport = std::all_of(entries.begin(), entries.end(), [&](const auto& entry) {
        const auto found = state.engineStatisticsSupport.find(entry.adapterId);
        return found != state.engineStatisticsSupport.end() && !found->second;
    });
    if (noneCanReport) {
        state.clientBaselines.clear();
        state.trackedAdapters.clear();
        return BuildDrmFdinfoAdapterUse(state, entries, {});
    }

    std::vector<DrmFdinfoDescriptor> descriptors;
    const int procFd = ::open(state.procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The stream owns procFd, which stays open for the fdinfo reads after the walk.
    const Directory proc(procFd >= 0 ? ::fdopendir(procFd) : nullptr, ::closedir);
    if (procFd >= 0 && !proc) ::close(procFd);
    std::vector<char> listing(kListingBuffer);
    while (proc) {
        const dirent* entry = ::readdir(proc.get());
        if (entry == nullptr || stop.stop_requested() ||
            descriptors.size() > kMostDescriptors - 1) {
            // Ending the walk early does not discard the work: the descriptors gathered so far are
            // still read below.
            break;
        }
        std::uint32_t pid = 0;
        if (!ParseTrimmedUInt32(entry->d_name, &pid)) continue;
        // A process scanned as the limit was reached may have been cut short, so it is not listed
        // as examined.
        if (ScanProcessDrmDescriptors(procFd, entry->d_name, pid, listing, descriptors) &&
            descriptors.size() <= kMostDescriptors - 1) {
            state.scan.examinedProcesses.insert(pid);
        }
    }
    for (const DrmFdinfoDescriptor& descriptor : descriptors)
        state.scan.drmHolders.insert(descriptor.pid);
    const DrmEngineUse use =
        ComputeDrmEngineUse(state, proc ? procFd : -1, entries, descriptors, collectedAtNs);
    // Must follow ComputeDrmEngineUse, which can add support answers. An adapter without an answer
    // counts as unsupported in both flags.
    state.scan.someAdapterHasEngineStatistics =
        std::any_of(entries.begin(), entries.end(), supported);
    state.scan.everyAdapterHasEngineStatistics =
        !entries.empty() && std::all_of(entries.begin(), entries.end(), supported);
    return BuildDrmFdinfoAdapterUse(state, entries, use);
}

std::map<std::string, DrmFdinfoAdapterUse> ReadDrmFdinfo(DrmFdinfoState& state,
                                                         const std::vector<DrmCardRecord>& cards,
                                                         const core::SampleRequest& request,
                                                         std::uint64_t collectedAtNs,
                                                         GpuDrmFdinfoScan& scan) {
    scan = GpuDrmFdinfoScan{};
    std::vector<DrmFdinfoAdapterEntry> entries;
    for (const DrmCardRecord& card : cards) {
        if (card.vendor == GpuVendor::nvidia) continue;
        DrmFdinfoAdapterEntry entry;
        entry.adapterId = card.adapterId;
        entry.nodeNames = ListDrmNodeNames(card.devicePath);
        // The names are sorted, so going backwards picks the last render node; without one the
        // path stays empty and the probe is skipped.
        for (auto name = entry.nodeNames.rbegin(); name != entry.nodeNames.rend(); ++name) {
            if (StartsWith(*name, "renderD")) {
                entry.renderNode = std::filesystem::path("/dev/dri") / *name;
                break;
            }
        }
        entry.runtimeSuspended = IsRuntimeSuspended(card.devicePath);
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) return {};
    std::map<std::string, DrmFdinfoAdapterUse> result =
        CollectDrmFdinfoUse(state, entries, request.stopToken, collectedAtNs);
    scan = state.scan;
    return result;
}

// The descriptor must stay open until its own fdinfo has been read. An empty result means the
// question could not be answered; false means the record was read but has no usable counters,
// which the caller remembers.
std::optional<bool> ProbeRenderNodeEngineStatistics(const std::filesystem::path& renderNode) {
    const int fd = ::open(renderNode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const BoundedFileRead read = ReadBoundedFile(
        std::filesystem::path("/proc/self/fdinfo") / std::to_string(fd), kFdinfoCap);
    ::close(fd);
    if (!read.complete) return std::nullopt;
    const DrmFdinfoRecord record = ParseDrmFdinfo(read.contents);
    return record.valid && HasEngineCounters(record);
}

}  // namespace kavo::providers
