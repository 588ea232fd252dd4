/*
 * Turns the stored samples into rounded history lists for a viewer to start with and a set of
 * current figures to follow them. Performance reads the latest snapshot, or the displayed devices
 * where they were supplied, and picks devices through the same ChooseDevices call as
 * CurrentContent, so figures and content entries match by position. The process list is ranked
 * separately in a buffer the object reuses. Update has to have stored a snapshot first, otherwise
 * the message gets no more than its type and revision.
 */
#include <algorithm>
#include <cstdint>

#include "core/remote/observed_figures.h"
#include "core/remote/snapshot_server_content.h"
#include "core/telemetry/hardware_telemetry_frame.h"

// The history a new viewer starts with and the performance message of every broadcast.
namespace kavo::core::remote {
namespace {

// Wall-clock nanoseconds minus this, divided by kNsPerSecond, give seconds since the start of
// 2001: 978307201500000000 becomes 1.5.
constexpr std::int64_t kEpoch2001Ns = 978307200000000000;
constexpr std::int64_t kNsPerSecond = 1000000000;
constexpr std::size_t kBusiestProcesses = 12;

std::vector<std::optional<double>> RoundedTail(const std::vector<std::optional<double>>& list) {
    const std::size_t count = std::min(list.size(), kSampleHistoryLength);
    std::vector<std::optional<double>> out;
    out.reserve(count);
    // count is at most the list's size, so the start cannot fall below zero; a shorter list is
    // taken from its first entry. Order stays oldest to newest.
    for (std::size_t i = list.size() - count; i < list.size(); ++i) {
        out.push_back(RoundToTenth(list[i]));
    }
    return out;
}

// An id is not among the figures; they belong to the content device at the same position.
DeviceFigures FiguresOf(const DeviceSnapshot& device) {
    DeviceFigures figures;
    figures.utilizationPercent = UsableNumber(device.utilizationPercent);
    figures.activityPercent = UsableNumber(device.activityPercent);
    figures.usedBytes = UsableCount(device.usedBytes);
    figures.readBytesPerSecond = UsableNumber(device.readBytesPerSecond);
    figures.writeBytesPerSecond = UsableNumber(device.writeBytesPerSecond);
    return figures;
}

}  // namespace

// The order cpu, kernel, hotspot, memory must match systemSeries in Performance, which continues
// these lists.
std::vector<std::vector<std::optional<double>>> SnapshotServerContent::History() {
    std::vector<std::vector<std::optional<double>>> lists;
    lists.reserve(4);
    lists.push_back(RoundedTail(history_.cpuPercent));
    lists.push_back(RoundedTail(history_.cpuKernelPercent));
    lists.push_back(RoundedTail(history_.hotspotCelsius));
    lists.push_back(RoundedTail(history_.memoryPercent));
    return lists;
}

PerformancePayload SnapshotServerContent::Performance(std::int64_t revision) {
    PerformancePayload payload;
    payload.messageType = MessageType::performance;
    payload.revision = revision;
    if (!snapshot_) return payload;
    const SystemSnapshot& snapshot = *snapshot_;
    const SystemRecord& s = snapshot.system;

    payload.generation = snapshot.generation;
    // Taken in integers first: the difference is negative before 2001.
    payload.timestamp =
        static_cast<double>(snapshot.sampledAtWallClockNs - kEpoch2001Ns) / kNsPerSecond;

    const ChosenDevices chosen = ChooseDevices(snapshot);
    payload.devices.reserve(chosen.count);
    for (std::size_t k = 0; k < chosen.count; ++k) {
        payload.devices.push_back(FiguresOf(SourceDevice(snapshot, chosen.index[k])));
    }

    // The first device of each kind wins, and the walk ends once both are found.
    const DeviceSnapshot* cpu = nullptr;
    const DeviceSnapshot* memory = nullptr;
    const std::size_t size = displayed_ ? displayed_->devices.size() : snapshot.devices.size();
    for (std::size_t i = 0; i < size && (cpu == nullptr || memory == nullptr); ++i) {
        const DeviceSnapshot& device = SourceDevice(snapshot, i);
        if (cpu == nullptr && device.key.kind == DeviceKind::cpu) cpu = &device;
        if (memory == nullptr && device.key.kind == DeviceKind::memory) memory = &device;
    }

    // The count includes the program's own process even when the list below leaves it out.
    payload.processCount = static_cast<std::int64_t>(snapshot.processes.size());
    AddBusiestProcesses(snapshot, payload);

    // The search goes back past gaps: with 4.0, 6.5 and an empty newest entry, 6.5 is sent. The
    // other three series values come from the current sample and are empty when it has no usable
    // one.
    std::optional<double> newestKernel;
    for (auto it = history_.cpuKernelPercent.rbegin(); it != history_.cpuKernelPercent.rend();
         ++it) {
        if (*it) {
            newestKernel = *it;
            break;
        }
    }
    const std::optional<double> hotspot = UsableNumber(FindThermalHotspot(snapshot));
    payload.systemSeries = {
        cpu != nullptr ? UsableNumber(cpu->utilizationPercent) : std::nullopt,
        newestKernel,
        hotspot,
        memory != nullptr ? UsableNumber(memory->utilizationPercent) : std::nullopt,
    };
    payload.cpuFrequencyHz = UsableCount(s.cpuDetails.currentFrequencyHz);
    payload.thermalReading = hotspot;
    payload.memoryAvailableBytes = UsableCount(s.physicalMemoryAvailableBytes);
    payload.memoryCachedBytes = UsableCount(s.cachedMemoryBytes);
    payload.swapUsedBytes = UsableCount(s.swapUsedBytes);
    payload.powerReading = UsableNumber(displayed_ ? displayed_->power : s.systemPowerWatts);
    return payload;
}

void SnapshotServerContent::AddBusiestProcesses(const SystemSnapshot& snapshot,
                                                PerformancePayload& payload) {
    const bool hideOwn = info_.processId && !info_.showOwnProcess;
    ranks_.clear();
    ranks_.reserve(snapshot.processes.size());
    for (std::size_t i = 0; i < snapshot.processes.size(); ++i) {
        const ProcessSnapshot& process = snapshot.processes[i];
        if (hideOwn && static_cast<std::int64_t>(process.key.pid) == *info_.processId) continue;
        // Starting at -1 puts a process without a number behind one that is at 0.
        ProcessRank rank{-1.0, process.key.pid, static_cast<std::uint32_t>(i), std::nullopt};
        const ObservedValue<double>& cpu = process.cpuPercent;
        // A usable reading is both ranked and reported. A stale one only ranks: with stale 40,
        // usable 12 and no reading, the order is 40, 12, none, and the first has no cpu figure.
        if (const std::optional<double> usable = UsableNumber(cpu)) {
            rank.key = std::clamp(*usable, 0.0, 100.0);
            rank.cpu = rank.key;
        } else if (cpu.status == ObservedValueStatus::stale && HasPresentNumber(cpu)) {
            rank.key = *cpu.value;
        }
        ranks_.push_back(rank);
    }
    const std::size_t kept = std::min(ranks_.size(), kBusiestProcesses);
    // Only the kept front part is put in order. Ties fall back to pid and then to the position in
    // the snapshot, as partial_sort promises no order for equal elements and the list could
    // otherwise jump between calls.
    std::partial_sort(ranks_.begin(), ranks_.begin() + static_cast<std::ptrdiff_t>(kept),
                      ranks_.end(), [](const ProcessRank& a, const ProcessRank& b) {
                          if (a.key != b.key) return a.key > b.key;
                          if (a.pid != b.pid) return a.pid < b.pid;
                          return a.index < b.index;
                      });
    payload.processes.reserve(kept);
    for (std::size_t k = 0; k < kept; ++k) {
        const ProcessSnapshot& process = snapshot.processes[ranks_[k].index];
        ProcessFigures figures;
        figures.pid = process.key.pid;
        figures.name = process.name;
        figures.cpuPercent = ranks_[k].cpu;
        figures.gpuPercent = UsableNumber(process.gpuPercent);
        figures.memoryBytes = UsableCount(process.residentMemoryBytes);
        payload.processes.push_back(std::move(figures));
    }
}

}  // namespace kavo::core::remote
