// The readout and the three graphs of the Performance detail area. The graphs keep no history
// of their own: a graph that starts showing another device gets a copy of the window's kept
// history, and afterwards only the newest sample of each refresh.
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/performance_detail_gpu.h"
#include "host/linux_client/pages/performance/performance_detail_selection.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {

using core::DeviceKind;

namespace {

// Adds one point to a graph that already shows this history. It must run once per new sample,
// after the sample has joined the history; an empty history adds nothing.
void AppendNewestGraphSample(GraphWidget& graph, int series,
                             const std::deque<HistorySample>& history) {
    if (history.empty()) return;
    const HistorySample& newest = history.back();
    graph.AppendSeriesSample(series, newest.sequence, newest.valid, newest.marker, newest.value);
}

// Looks up without inserting, so asking about an unknown device does not create an empty history.
// The pointer refers into the map and must not be kept past the refresh. The map's own value type
// is used, so one function serves both single and paired disk histories.
template <typename Map>
const typename Map::mapped_type* FindKeptHistory(const Map& map, const core::DeviceKey& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// An invalid sample keeps its place and sequence but loses its value, so a gap stays a gap and is
// not drawn as a number.
GraphSampleSeries ToGraphSeries(const std::deque<HistorySample>& history) {
    GraphSampleSeries series;
    for (const HistorySample& sample : history) {
        series.push_back({sample.sequence,
                          sample.valid ? std::optional<double>(sample.value) : std::nullopt,
                          sample.marker});
    }
    return series;
}

// Leaves 15 percent above the highest point: a peak of 200 gives 230. The floor of 1.0 keeps the
// scale above zero for a device that has been idle throughout; a peak of 0.5 gives 1.0, not 0.575.
double PerformanceHeadroomMaximum(double peak) { return std::max(1.0, 1.15 * peak); }

// main_graph_device_ names the device whose history the graph holds. While it matches, one sample
// is added per refresh; otherwise the graph is reloaded from the kept history and the key is
// updated.
void PerformancePage::FeedMainGraph(const core::DeviceSnapshot& device) {
    if (!performance_graph_) return;
    const SampleHistory* history = FindKeptHistory(Histories().devices, device.key);
    // Kernel times exist here only for the processor. They are the secondary history and go to
    // series 2 of the graph.
    const bool kernel = device.key.kind == DeviceKind::cpu && show_kernel_times_;
    if (main_graph_device_ == device.key) {
        if (!history) return;
        AppendNewestGraphSample(*performance_graph_, 0, history->primary);
        if (kernel) AppendNewestGraphSample(*performance_graph_, 2, history->secondary);
        return;
    }
    // Recorded even without a history, and the empty series then removes the previous device's
    // curve.
    main_graph_device_ = device.key;
    performance_graph_->ReplaceHistory(history ? ToGraphSeries(history->primary)
                                               : GraphSampleSeries());
    if (kernel && history)
        performance_graph_->ReplaceSeriesHistory(2, ToGraphSeries(history->secondary));
}

// Works like FeedMainGraph for the memory graph. The graph pointer is not tested here;
// RefreshGpuMemoryPanel does that before calling.
void PerformanceDetailPanels::FeedGpuMemoryGraph(const core::DeviceSnapshot& device) {
    const SampleHistory* history = FindKeptHistory(Histories().gpuMemory, device.key);
    if (gpu_memory_graph_device_ == device.key) {
        if (history) AppendNewestGraphSample(*gpu_memory_graph_, 0, history->primary);
        return;
    }
    gpu_memory_graph_device_ = device.key;
    gpu_memory_graph_->ReplaceHistory(history ? ToGraphSeries(history->primary)
                                              : GraphSampleSeries());
}

void PerformanceDetailPanels::RefreshGpuMemoryPanel(const core::DeviceSnapshot& device) {
    if (!gpu_memory_panel_ || !gpu_memory_graph_) return;
    // The panel needs a graphics device with a used-memory figure. Capacity is optional and
    // affects only the scale and the label.
    const bool shown = device.key.kind == DeviceKind::gpu &&
                       core::CarriesValue(device.usedBytes.status) &&
                       device.usedBytes.value.has_value();
    gpu_memory_panel_->setVisible(shown);
    if (!shown) {
        // The next showing reloads the whole kept history.
        gpu_memory_graph_device_.reset();
        return;
    }
    FeedGpuMemoryGraph(device);
    // With a known capacity the top of the graph is the full memory, so the curve shows how full
    // it is. Zero or unknown capacity falls back to the peak plus headroom, and to 1.0 without a
    // history.
    double maximum = 1.0;
    const std::uint64_t* capacity = core::UsableValue(device.capacityBytes);
    if (capacity && *capacity != 0) {
        maximum = double(*capacity);
    } else if (const SampleHistory* history = FindKeptHistory(Histories().gpuMemory, device.key)) {
        maximum = PerformanceHeadroomMaximum(history->peak);
    }
    gpu_memory_graph_->SetMaximum(maximum);
    if (gpu_memory_value_label_) {
        gpu_memory_value_label_->setText(QMainWindow::tr("%1 / %2").arg(
            FormatByteSizeReading(device.usedBytes), FormatByteSizeReading(device.capacityBytes)));
    }
}

// Feeds the pair of disk histories, first to series 0 and second to series 1. The caller has
// checked the graph pointer.
void PerformanceDetailPanels::FeedDiskIoGraph(const core::DeviceSnapshot& device) {
    const DiskIoHistory* history = FindKeptHistory(Histories().diskIo, device.key);
    if (disk_io_graph_device_ == device.key) {
        if (!history) return;
        AppendNewestGraphSample(*disk_io_graph_, 0, history->first.primary);
        AppendNewestGraphSample(*disk_io_graph_, 1, history->second.primary);
        return;
    }
    disk_io_graph_device_ = device.key;
    disk_io_graph_->ReplaceHistory(history ? ToGraphSeries(history->first.primary)
                                           : GraphSampleSeries());
    // Series 1 is replaced even when there is no history, so that the second curve of the previous
    // disk does not remain beside an empty first one.
    disk_io_graph_->ReplaceSeriesHistory(
        1, history ? ToGraphSeries(history->second.primary) : GraphSampleSeries());
}

void PerformanceDetailPanels::RefreshDiskIoPanel(const core::DeviceSnapshot& device) {
    if (!disk_io_panel_ || !disk_io_graph_) return;
    bool shown = false;
    if (device.key.kind == DeviceKind::disk) {
        const auto& write = device.writeBytesPerSecond;
        // One finite rate is enough to show the panel. The write rate is examined only when the
        // read rate cannot be used.
        if (core::HasUsableFiniteValue(device.readBytesPerSecond))
            shown = true;
        else if (core::CarriesValue(write.status) && write.value)
            shown = std::isfinite(*write.value);
    }
    disk_io_panel_->setVisible(shown);
    if (!shown) {
        // While the panel is hidden the graph misses samples. Forgetting the key makes the next
        // showing load the full history and not append to a curve with a hole.
        disk_io_graph_device_.reset();
        return;
    }
    FeedDiskIoGraph(device);
    const DiskIoHistory* history = FindKeptHistory(Histories().diskIo, device.key);
    // Both curves share one scale, so their heights can be compared: peaks of 100 and 40 give 115
    // for both. With separate scales, the smaller rate would look as high as the larger.
    const double maximum =
        history ? PerformanceHeadroomMaximum(std::max(history->first.peak, history->second.peak))
                : 1.15;
    disk_io_graph_->SetMaximum(maximum);
    disk_io_graph_->SetSeriesMaximum(1, maximum);
}

// Depends on main_graph_device_, so it has to run again after the main graph changes device.
// Memory, graphics and thermals devices, or no device, turn the keyed colors off whatever the
// argument says.
void PerformancePage::ApplyColorKeyedGraphs(bool keyed) {
    const bool mainKeyed = keyed && main_graph_device_ &&
                           main_graph_device_->kind != DeviceKind::memory &&
                           main_graph_device_->kind != DeviceKind::gpu &&
                           main_graph_device_->kind != DeviceKind::thermals;
    if (performance_graph_) performance_graph_->SetColorKeyed(mainKeyed);
    panels_.ApplyColorKeyed(keyed);
}

void PerformanceDetailPanels::ApplyColorKeyed(bool keyed) {
    // The memory graph stays unkeyed for either argument, as the main graph does for memory and
    // graphics devices.
    if (gpu_memory_graph_) gpu_memory_graph_->SetColorKeyed(false);
    if (disk_io_graph_) disk_io_graph_->SetColorKeyed(keyed);
}

// Hides both panels, empties their graphs and forgets their devices. The keys must go together
// with the histories: if one stayed, the same device coming back would add single samples to an
// empty graph and not reload it.
void PerformanceDetailPanels::Clear() {
    if (gpu_memory_panel_) gpu_memory_panel_->hide();
    if (gpu_memory_graph_) gpu_memory_graph_->ClearHistory();
    gpu_memory_graph_device_.reset();
    if (disk_io_panel_) disk_io_panel_->hide();
    if (disk_io_graph_) disk_io_graph_->ClearHistory();
    disk_io_graph_device_.reset();
}

// Sets the meter's fill and text and the main graph's vertical scale, but adds no samples;
// FeedMainGraph does that. The first source that applies wins: whole-machine reading, utilization,
// transfer rate, then a status word.
void PerformancePage::RefreshReadout(const core::DeviceSnapshot& device) {
    if (!performance_meter_ || !performance_graph_) return;
    const SampleHistory* history = FindKeptHistory(Histories().devices, device.key);
    // Without a history the peak counts as 1.0, which keeps the scales below above zero.
    const double peak = history ? history->peak : 1.0;
    const DeviceKind kind = device.key.kind;

    // These kinds are settled first, because their main figure comes from the whole-machine
    // reading and not from utilization or rates.
    if (kind == DeviceKind::energy || kind == DeviceKind::thermals) {
        const TileReading reading = WholeMachineTileReading(device, peak);
        performance_meter_->SetValue(reading.fill);
        performance_meter_->SetValueText(reading.text);
        // Temperatures get a fixed scale, so a curve keeps its height as the peak changes; energy
        // follows its own peak.
        performance_graph_->SetMaximum(kind == DeviceKind::thermals ? 110.0 : 1.15 * peak);
        return;
    }
    if (core::HasUsableFiniteValue(device.utilizationPercent)) {
        // The meter takes the plain percentage, and the processor scale affects only the text, so
        // the needle value and the fixed 0 to 100 graph range agree.
        performance_meter_->SetValue(*device.utilizationPercent.value);
        performance_meter_->SetValueText(FormatDeviceUtilization(device, views_.cpuPercentScale()));
        performance_graph_->SetMaximum(100.0);
        return;
    }
    const auto& read = device.readBytesPerSecond;
    const auto& write = device.writeBytesPerSecond;
    std::optional<double> throughput;
    // Two finite rates can still add up to infinity, as 1e308 twice does. The sum is then dropped
    // and the read rate is shown alone.
    if (core::HasUsableFiniteValue(read) && core::HasUsableFiniteValue(write) &&
        std::isfinite(*read.value + *write.value)) {
        throughput = *read.value + *write.value;
    } else if (core::HasUsableFiniteValue(read)) {
        throughput = *read.value;
    } else if (core::HasUsableFiniteValue(write)) {
        throughput = *write.value;
    }
    const core::ObservedValueStatus headline = DeviceHeadlineStatus(device);
    if (throughput) {
        std::optional<double> fill;
        // The fill is the share of the highest rate seen: 50 against a peak of 200 fills 25
        // percent. A rate above the peak is held at 100, and a peak of 0 gives no fill, which
        // avoids a division by zero, while the text still shows the rate.
        if (peak > 0.0) fill = std::clamp(*throughput / peak * 100.0, 0.0, 100.0);
        performance_meter_->SetValue(fill);
        performance_meter_->SetValueText(
            AppendStaleSuffix(FormatDeviceThroughput(device, *throughput), headline));
    } else {
        performance_meter_->SetValue(std::nullopt);
        performance_meter_->SetValueText(ObservedValueStatusText(headline));
    }
    // The graph keeps headroom that the meter lacks: at a peak of 200 the meter is full at 200,
    // while the graph reaches up to 230.
    performance_graph_->SetMaximum(1.15 * peak);
}

}  // namespace kavo::host::linux_client
