/*
 * Turns samples into bounded time series whose points are stamped with the sample time. The two
 * feeds work alike: they find or create a history by its key, stamp it with a fresh number from
 * the shared `feeds` counter, append a point if the sample is due, and then erase entries whose
 * stamp differs. Core types are the exception and go by how many processors they have. The append
 * methods refuse a point that is not newer than the last one. AppendPrimary also maintains the
 * window the peak is read from, and Trim removes from that window what it removes from the series.
 */
#include "host/linux_client/page_kit/sample_histories.h"

#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/linux_client/page_kit/graph_history.h"
#include "host/linux_client/readings/telemetry_overlay.h"

namespace kavo::host::linux_client {
namespace {

using Status = core::ObservedValueStatus;

// A measured zero has a status of its own and counts as valid; under any other status the point is
// invalid even if a value is present.
bool HistoryPointValid(const core::ObservedValue<double>& figure) {
    return (figure.status == Status::valid || figure.status == Status::zero) &&
           figure.value.has_value();
}

HistorySample HistoryPoint(std::uint64_t sequence, const core::ObservedValue<double>& figure,
                         bool marker) {
    // A missing value is stored as 0.0, so `valid` is what tells it from a measured zero.
    return {sequence, figure.value.value_or(0.0), HistoryPointValid(figure), marker};
}

template <typename T>
HistorySample HistoryCountPoint(std::uint64_t sequence, const core::ObservedValue<T>& figure) {
    const bool valid = (figure.status == Status::valid || figure.status == Status::zero) &&
                       figure.value.has_value();
    return {sequence, figure.value ? double(*figure.value) : 0.0, valid, false};
}

// The feeds after which no entry of `map` carries `mark` are gone from the sample.
template <typename Map, typename MarkOf>
void DropUnseenHistories(Map& map, std::uint64_t mark, MarkOf markOf) {
    std::erase_if(map, [&](const auto& entry) { return markOf(entry.second) != mark; });
}

}  // namespace

bool IsSampleGap(std::uint64_t last, std::uint64_t sequence, std::int64_t requestedInterval) {
    // Both times are unsigned, so the subtraction below would wrap to a huge step if `sequence`
    // were the older one.
    if (sequence <= last) return false;
    const std::uint64_t step = sequence - last;
    if (requestedInterval == 0 || requestedInterval == 1) return step > 5;
    if (requestedInterval < 0) return false;
    const std::uint64_t interval = std::uint64_t(requestedInterval);
    // Checked before multiplying, as interval * 5 could otherwise wrap and report a gap after a
    // short step.
    if (interval > std::numeric_limits<std::uint64_t>::max() / 5) return false;
    // With an interval of 1,000,000,000 a step of exactly 5,000,000,000 is no gap, and one more
    // is.
    return step > interval * 5;
}

void SampleHistory::AppendPrimary(std::uint64_t capacity, HistorySample sample) {
    // Sequence 0 stands for a sample without a usable time and is refused.
    if (sample.sequence == 0) return;
    if (!primary.empty() && primary.back().sequence >= sample.sequence) return;
    if (sample.valid) {
        // A NaN or infinity must stay out of the window: it would upset the comparisons or pin the
        // peak. The point is still stored, but as invalid.
        if (std::isfinite(sample.value)) {
            // An older value that is no larger can't be the peak again, since it also leaves the
            // series first. Values 9, 4, 6 leave 9, 6 in the window: the 6 pushes out the 4.
            while (!peakWindow.empty() && peakWindow.back().second <= sample.value)
                peakWindow.pop_back();
            peakWindow.emplace_back(sample.sequence, sample.value);
            peak = std::max(peakWindow.front().second, 1.0);
        } else {
            sample.valid = false;
        }
    }
    primary.push_back(sample);
    Trim(capacity);
}

void SampleHistory::AppendSecondary(std::uint64_t capacity, HistorySample sample) {
    if (sample.sequence == 0) return;
    if (!secondary.empty() && secondary.back().sequence >= sample.sequence) return;
    if (sample.valid && !std::isfinite(sample.value)) sample.valid = false;
    secondary.push_back(sample);
    while (secondary.size() > capacity) secondary.pop_front();
}

// Shortens both series to `capacity` and reads the peak anew. With capacity 3 and values 9, 4, 6,
// 2 the window is 9, 6, 2; dropping the first point drops the 9 too, and the peak falls to 6. With
// no valid sample left the peak is 1.0.
double SampleHistory::Trim(std::uint64_t capacity) {
    while (primary.size() > capacity) {
        const std::uint64_t removed = primary.front().sequence;
        primary.pop_front();
        while (!peakWindow.empty() && peakWindow.front().first <= removed) peakWindow.pop_front();
    }
    while (secondary.size() > capacity) secondary.pop_front();
    peak = peakWindow.empty() ? 1.0 : std::max(peakWindow.front().second, 1.0);
    return peak;
}

// Measures the gap against this series' own last point, which has to happen before the append
// replaces that point. A sample that is not due leaves the series as it was, so the next due one
// is measured from the same point.
void SampleHistory::AppendWithGapCheck(std::uint64_t sequence, bool valid,
                                       std::int64_t requestedInterval, std::uint64_t capacity,
                                       bool due, double value) {
    if (!primary.empty() && primary.back().sequence >= sequence) return;
    const bool marker =
        !primary.empty() && IsSampleGap(primary.back().sequence, sequence, requestedInterval);
    if (due) AppendPrimary(capacity, {sequence, value, valid, marker});
}

std::uint64_t WindowSampleHistories::SeriesWeight() const {
    // Entries counted twice hold two series: a primary and a secondary, or read and write. With 3
    // devices, 2 engines, 1 GPU memory, 8 processors, 1 core type and 1 disk the weight is 4 + 6 +
    // 2 * 10 = 30.
    return 4 + devices.size() + engines.size() + gpuMemory.size() +
           2 * (processors.size() + coreTypes.size() + diskIo.size());
}

// Applies a reduced capacity to all six maps at once; an append would shorten only the series it
// touches.
void WindowSampleHistories::TrimAll(std::uint64_t capacity) {
    for (auto& [key, history] : devices) history.Trim(capacity);
    for (auto& [key, history] : processors) history.Trim(capacity);
    for (auto& [key, history] : coreTypes) history.Trim(capacity);
    for (auto& [key, history] : engines) history.Trim(capacity);
    for (auto& [key, history] : gpuMemory) history.Trim(capacity);
    for (auto& [key, pair] : diskIo) {
        pair.first.Trim(capacity);
        pair.second.Trim(capacity);
    }
}

// Picks the figure in a fixed order: activity for thermals, otherwise utilisation, then read plus
// write, then whichever of the two is usable. With none of them the point is 0.0 and invalid.
DeviceGraphPoint DeviceGraphValue(const core::DeviceSnapshot& device) {
    if (device.key.kind == core::DeviceKind::thermals) {
        const auto& activity = device.activityPercent;
        return {activity.value.value_or(0.0), HistoryPointValid(activity)};
    }
    const auto& utilization = device.utilizationPercent;
    // A stale utilisation is still the figure this device is graphed by: the point breaks the
    // line rather than switching to the transfer rate.
    if (core::HasUsableFiniteValue(utilization))
        return {*utilization.value, HistoryPointValid(utilization)};
    const auto& read = device.readBytesPerSecond;
    const auto& write = device.writeBytesPerSecond;
    const bool readUsable = core::HasUsableFiniteValue(read);
    const bool writeUsable = core::HasUsableFiniteValue(write);
    if (readUsable && writeUsable) {
        const double sum = *read.value + *write.value;
        // The sum is valid only if both parts are: a valid read of 20 and a usable but not valid
        // write of 30 give 50, marked invalid. Two finite rates can still overflow to infinity,
        // hence the last test.
        return {sum, HistoryPointValid(read) && HistoryPointValid(write) && std::isfinite(sum)};
    }
    if (readUsable) return {*read.value, HistoryPointValid(read)};
    if (writeUsable) return {*write.value, HistoryPointValid(write)};
    return {};
}

bool AppendDeviceHistories(WindowSampleHistories& histories,
                           const std::vector<core::DeviceSnapshot>& devices,
                           const core::ObservedValue<double>& cpuKernelPercent,
                           const HistoryFeed& feed) {
    // A new number for this call, so stamps left by earlier feeds can't match it.
    const std::uint64_t mark = ++histories.feeds;
    const std::uint64_t t = feed.sampledAt;
    bool gpuSeen = false;
    for (const core::DeviceSnapshot& device : devices) {
        const DeviceGraphPoint point = DeviceGraphValue(device);
        SampleHistory& history = histories.devices.try_emplace(device.key).first->second;
        // Stamped whether or not the sample is due; otherwise a sample that came too early would
        // make the sweep below erase every device's history.
        history.feedMark = mark;
        // Stays empty when the series already holds this sample or a newer one, and then nothing
        // is appended. It is worked out before AppendPrimary, which changes the last point.
        std::optional<bool> marker;
        if (history.primary.empty()) {
            marker = false;
        } else if (history.primary.back().sequence < t) {
            marker = IsSampleGap(history.primary.back().sequence, t, feed.requestedInterval);
        }
        if (marker && feed.due) {
            history.AppendPrimary(feed.capacity, {t, point.value, point.valid, *marker});
            if (device.key.kind == core::DeviceKind::cpu) {
                // The kernel share takes the same time and marker as the total, so both lines show
                // the gap at the same place.
                history.AppendSecondary(feed.capacity, HistoryPoint(t, cpuKernelPercent, *marker));
            }
        }

        if (device.key.kind == core::DeviceKind::gpu) {
            gpuSeen = true;
            SampleHistory& memory = histories.gpuMemory.try_emplace(device.key).first->second;
            memory.feedMark = mark;
            const HistorySample used = HistoryCountPoint(t, device.usedBytes);
            memory.AppendWithGapCheck(t, used.valid, feed.requestedInterval, feed.capacity,
                                      feed.due, used.value);
            for (const core::DeviceEngineRecord& engine : device.engines) {
                // The key joins device, engine id and engine index, so equal engine ids on two
                // GPUs keep separate histories.
                SampleHistory& series = histories.engines
                                            .try_emplace(core::DeviceKeyText{
                                                device.key, engine.engineId, engine.engineIndex})
                                            .first->second;
                series.feedMark = mark;
                const HistorySample busy = HistoryPoint(t, engine.utilizationPercent, false);
                series.AppendWithGapCheck(t, busy.valid, feed.requestedInterval, feed.capacity,
                                          feed.due, busy.value);
            }
        } else if (device.key.kind == core::DeviceKind::disk) {
            DiskIoHistory& io = histories.diskIo.try_emplace(device.key).first->second;
            // The stamp on the read half speaks for the pair; the sweep looks at `first` alone and
            // erases both directions together.
            io.first.feedMark = mark;
            const HistorySample read = HistoryPoint(t, device.readBytesPerSecond, false);
            const HistorySample write = HistoryPoint(t, device.writeBytesPerSecond, false);
            io.first.AppendWithGapCheck(t, read.valid, feed.requestedInterval, feed.capacity,
                                        feed.due, read.value);
            io.second.AppendWithGapCheck(t, write.valid, feed.requestedInterval, feed.capacity,
                                         feed.due, write.value);
        }
    }
    const auto markOf = [](const SampleHistory& h) { return h.feedMark; };
    // Runs for samples that are not due as well, so a device that is gone loses its history at
    // once. If it comes back it starts with an empty series, and its first point has no gap
    // marker.
    DropUnseenHistories(histories.devices, mark, markOf);
    DropUnseenHistories(histories.gpuMemory, mark, markOf);
    DropUnseenHistories(histories.engines, mark, markOf);
    DropUnseenHistories(histories.diskIo, mark,
                        [](const DiskIoHistory& io) { return io.first.feedMark; });
    return gpuSeen;
}

void AppendProcessorHistories(WindowSampleHistories& histories,
                              const std::vector<core::LogicalProcessorSnapshot>& processors,
                              const HistoryFeed& feed) {
    const std::uint64_t mark = ++histories.feeds;
    const std::uint64_t t = feed.sampledAt;
    // Appends a primary and a secondary point unless the series already holds this sample.
    const auto append = [&](SampleHistory& history, HistorySample busy, HistorySample kernel) {
        if (!history.primary.empty() && history.primary.back().sequence >= t) return;
        const bool marker = !history.primary.empty() &&
                            IsSampleGap(history.primary.back().sequence, t, feed.requestedInterval);
        if (!feed.due) return;
        // The points arrive with the marker false; both get the one measured on the primary
        // series.
        busy.marker = kernel.marker = marker;
        history.AppendPrimary(feed.capacity, busy);
        history.AppendSecondary(feed.capacity, kernel);
    };
    for (const core::LogicalProcessorSnapshot& processor : processors) {
        SampleHistory& history = histories.processors.try_emplace(processor.number).first->second;
        history.feedMark = mark;
        append(history, HistoryPoint(t, processor.utilizationPercent, false),
               HistoryPoint(t, processor.kernelPercent, false));
    }
    // Averages the processors of each class into one series. Busy and kernel figures are counted
    // apart, as one may be valid without the other: busy values of 40, invalid and 60 give 100 / 2
    // = 50.
    for (const std::int32_t type : {1, 2}) {
        std::size_t count = 0, busyCount = 0, kernelCount = 0;
        double busySum = 0, kernelSum = 0;
        for (const core::LogicalProcessorSnapshot& processor : processors) {
            if (std::int32_t(processor.processorClass) != type) continue;
            ++count;
            if (HistoryPointValid(processor.utilizationPercent)) {
                ++busyCount;
                busySum += *processor.utilizationPercent.value;
            }
            if (HistoryPointValid(processor.kernelPercent)) {
                ++kernelCount;
                kernelSum += *processor.kernelPercent.value;
            }
        }
        // Core types carry no stamp, so an absent class is removed here, and only on a due sample.
        // This also leaves every series below with at least one processor; if none has a valid
        // figure, the point is 0.0 and invalid.
        if (count == 0) {
            if (feed.due) histories.coreTypes.erase(type);
            continue;
        }
        SampleHistory& history = histories.coreTypes.try_emplace(type).first->second;
        append(history, {t, busyCount ? busySum / double(busyCount) : 0.0, busyCount > 0, false},
               {t, kernelCount ? kernelSum / double(kernelCount) : 0.0, kernelCount > 0, false});
    }
    DropUnseenHistories(histories.processors, mark,
                        [](const SampleHistory& h) { return h.feedMark; });
}

}  // namespace kavo::host::linux_client
