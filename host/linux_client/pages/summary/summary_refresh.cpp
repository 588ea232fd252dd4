/*
 * Carries each system snapshot into the Summary page's graphs, labels and meters. A visible sample
 * goes through RefreshSummaryPanels and RefreshSummaryMeters. A hidden one goes through
 * FollowHiddenSample, which feeds the graphs and clock range and marks the display as behind,
 * until ShowSummaryPanels catches it up. The private steps share one overlaid system record,
 * because making it is costly, and they skip widgets that are still null. RecordExitTimes
 * separately keeps the top list's exit times in step with the snapshot.
 */
#include "host/linux_client/pages/summary/summary_refresh.h"

#include <QLabel>
#include <QMainWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_panel_parts.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_meter.h"

// The per-sample refresh of the Summary page's upper half: the graphs under the sample clock's
// step, the CPU and memory panels, and the four meters.
namespace kavo::host::linux_client {

namespace {

const QColor kSummaryRefreshMemoryColour{0xBE, 0x69, 0xFF};
const QString kSummaryRefreshDash = QStringLiteral("\u2014");

// Gives a copy of a figure fit for display, or empty. Floating-point figures must also be finite,
// so the arithmetic on percentages and temperatures below never meets NaN or infinity.
template <typename T>
std::optional<T> SummaryRefreshUsable(const core::ObservedValue<T>& figure) {
    const T* value = core::UsableValue(figure);
    if (!value) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(*value)) return std::nullopt;
    }
    return *value;
}

// A graph point counts as valid only for valid and zero figures; stale ones leave a hole.
bool SummaryRefreshPointValid(const core::ObservedValue<double>& figure) {
    return (figure.status == core::ObservedValueStatus::valid ||
            figure.status == core::ObservedValueStatus::zero) &&
           figure.value && std::isfinite(*figure.value);
}

// Same rule for integer figures, which need no finite test.
bool SummaryRefreshPointValid(const core::ObservedValue<std::uint64_t>& figure) {
    return (figure.status == core::ObservedValueStatus::valid ||
            figure.status == core::ObservedValueStatus::zero) &&
           figure.value.has_value();
}

// Accepts a null label, and leaves a label alone when its text is unchanged, so a steady figure
// does no work on each sample.
void SummaryRefreshSetText(QLabel* label, const QString& text) {
    if (label && label->text() != text) SetPlainText(label, text);
}

// Milliseconds on the steady clock, which changes to the wall clock do not move.
std::int64_t SummaryRefreshSteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Smallest height of the fitted memory range, in percent of total memory: the share that 256 MiB
// makes up, held between 0.02 and 10. With 16 GiB that is 1.5625; with 1 GiB it would be 25 and is
// cut to 10. Without a total it is 1.
double SummaryMemoryMinimumSpan(std::optional<std::uint64_t> total) {
    if (!total || *total == 0) return 1.0;
    return std::clamp(268'435'456.0 / double(*total) * 100.0, 0.02, 10.0);
}

// Places a clock speed within the range seen so far and widens that range through the two
// reference arguments. The first speed, say 3 GHz, gives 50; then 4 GHz gives 100, and 3.5 GHz
// gives 50. A missing or zero speed gives empty and leaves the range untouched.
std::optional<double> SummaryClockFill(std::optional<std::uint64_t> hertz,
                                       std::optional<std::uint64_t>& minimum,
                                       std::optional<std::uint64_t>& maximum) {
    if (!hertz || *hertz == 0) return std::nullopt;
    if (!minimum || !maximum) {
        minimum = maximum = *hertz;
        return 50.0;
    }
    // Widening comes before the division, so the speed always lies inside the range. Equal ends
    // are caught next, as they would divide by zero.
    minimum = std::min(*minimum, *hertz);
    maximum = std::max(*maximum, *hertz);
    if (*maximum == *minimum) return 50.0;
    return std::clamp(double(*hertz - *minimum) / double(*maximum - *minimum) * 100.0, 0.0, 100.0);
}

void SummaryPanels::AppendSummaryGraphSamples(std::int64_t sampledAt, const SampleClockStep& step,
                                              const core::SystemSnapshot& snapshot) {
    // Tested here as well as in AppendGraphSamples, so that a sample that is not due does not pay
    // for the overlay.
    if (!step.due || !summary_cpu_graph_ || !summary_memory_graph_) return;
    AppendGraphSamples(sampledAt, step, snapshot, OverlaySystemTelemetry(snapshot));
}

void SummaryPanels::AppendGraphSamples(std::int64_t sampledAt, const SampleClockStep& step,
                                       const core::SystemSnapshot& snapshot,
                                       const core::SystemRecord& system) {
    if (!step.due || !summary_cpu_graph_ || !summary_memory_graph_) return;
    const bool gap = step.gap;
    const auto t = quint64(sampledAt);
    // A figure that is not valid is still appended, flagged as invalid, so every series gets an
    // entry at the same time `t`.
    const auto append = [&](GraphWidget* graph, int series, const core::ObservedValue<double>& v) {
        graph->AppendSeriesSample(series, t, SummaryRefreshPointValid(v), gap,
                                  v.value.value_or(0.0));
    };
    // Series 0 is utilization, 1 the hottest thermal reading and 2 the kernel share.
    // ShowGraphScales relies on the same number for the kernel series.
    append(summary_cpu_graph_, 0, system.cpuPercent);
    append(summary_cpu_graph_, 2, system.cpuKernelPercent);
    append(summary_cpu_graph_, 1, core::FindThermalHotspot(snapshot));
    // Both figures must be valid and the total non-zero before the division. The result is capped
    // at 100 in case more is reported in use than the total.
    const bool memoryValid = SummaryRefreshPointValid(system.physicalMemoryInUseBytes) &&
                             SummaryRefreshPointValid(system.physicalMemoryTotalBytes) &&
                             *system.physicalMemoryTotalBytes.value != 0;
    const double memory =
        memoryValid ? std::min(100.0, double(*system.physicalMemoryInUseBytes.value) /
                                          double(*system.physicalMemoryTotalBytes.value) * 100.0)
                    : 0.0;
    summary_memory_graph_->AppendSeriesSample(0, t, memoryValid, gap, memory);
}

// The telemetry overlay copies the whole system record, so each step below makes it once.
void SummaryPanels::RefreshSummaryPanels(std::int64_t sampledAt, const SampleClockStep& step,
                                         const core::SystemSnapshot& snapshot) {
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    ShowGraphScales();
    // The point is appended before ShowPanelFigures, which fits the memory graph's range to its
    // visible samples and so takes the new one into account.
    AppendGraphSamples(sampledAt, step, snapshot, system);
    ShowPanelFigures(system);
    // The meters are not set here. With the flag cleared ShowSummaryPanels does nothing, so they
    // depend on RefreshSummaryMeters being called for this sample.
    displayBehind_ = false;
}

// Does only the work that cannot be made up later: graph points would be missing, and a clock
// extreme would be lost. The fill that SummaryClockFill returns is not needed here.
void SummaryPanels::FollowHiddenSample(std::int64_t sampledAt, const SampleClockStep& step,
                                       const core::SystemSnapshot& snapshot) {
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    AppendGraphSamples(sampledAt, step, snapshot, system);
    // The clock meter's range widens with every sample, seen or not.
    SummaryClockFill(SummaryRefreshUsable(system.cpuDetails.currentFrequencyHz),
                     summary_clock_min_hz_, summary_clock_max_hz_);
    displayBehind_ = true;
}

void SummaryPanels::ShowSummaryPanels(const core::SystemSnapshot& snapshot) {
    // When no hidden sample came, the widgets are already current and the overlay is not made.
    if (!displayBehind_) return;
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    ShowGraphScales();
    ShowPanelFigures(system);
    // The clock range already holds this sample, so the meters take it without widening it.
    ShowMeters(snapshot, system);
    displayBehind_ = false;
}

void SummaryPanels::ShowGraphScales() {
    if (summary_cpu_graph_) {
        // The graph holds unscaled percentages, so its maximum stays 100 whatever the CPU scale
        // is. Only the axis labels below show the scale: at 1.2 they read 120%, 60% and 0%.
        summary_cpu_graph_->SetMaximum(100);
        summary_cpu_graph_->SetSeriesMaximum(2, 100);
    }
    if (summary_cpu_axis_) {
        // The first three labels found are taken as top, middle and bottom, so the order in which
        // the axis gets its labels matters.
        const QList<QLabel*> labels = summary_cpu_axis_->findChildren<QLabel*>();
        if (labels.size() >= 3) {
            const double s = parts_.cpuScale();
            SummaryRefreshSetText(labels[0], QStringLiteral("%1%").arg(std::lround(s * 100)));
            SummaryRefreshSetText(labels[1], QStringLiteral("%1%").arg(std::lround(s * 100 * 0.5)));
            SummaryRefreshSetText(labels[2], QStringLiteral("0%"));
            // The axis is as wide as its widest label, and the width is set only when it differs,
            // which spares the layout a pass on each sample.
            int widest = 0;
            for (QLabel* label : labels) widest = std::max(widest, label->sizeHint().width());
            if (summary_cpu_axis_->width() != widest || summary_cpu_axis_->minimumWidth() != widest)
                summary_cpu_axis_->setFixedWidth(widest);
        }
    }
}

void SummaryPanels::ShowPanelFigures(const core::SystemRecord& system) {
    SummaryRefreshSetText(
        summary_logical_processors_label_,
        QMainWindow::tr("%n logical processors", nullptr, int(system.logicalProcessorCount)));
    const auto& frequency = system.cpuDetails.currentFrequencyHz;
    SummaryRefreshSetText(
        summary_cpu_note_label_,
        QMainWindow::tr("Speed") + QLatin1Char(' ') +
            FormatReading(frequency, [](std::uint64_t hz) { return FormatFrequency(hz); }));

    const std::optional<std::uint64_t> total =
        SummaryRefreshUsable(system.physicalMemoryTotalBytes);
    const std::optional<std::uint64_t> inUse =
        SummaryRefreshUsable(system.physicalMemoryInUseBytes);
    // Needs both figures, so a missing in-use figure also drops the total that is handed to the
    // memory graph's notes and minimum span.
    const std::optional<std::uint64_t> usableTotal =
        total && inUse && *total != 0 ? total : std::nullopt;
    if (summary_memory_meter_) {
        if (usableTotal) {
            const double p = std::min(100.0, double(*inUse) / double(*usableTotal) * 100.0);
            summary_memory_meter_->SetValue(p);
            summary_memory_meter_->SetValueText(FormatWholePercent(p));
        } else {
            summary_memory_meter_->SetValue(std::nullopt);
            summary_memory_meter_->SetValueText(kSummaryRefreshDash);
        }
    }
    // Kept unscaled and set before the readout is refreshed. The member lets
    // RefreshSummaryCpuReadout run again without a snapshot, for example when the inspected sample
    // changes.
    summary_cpu_utilization_ = SummaryRefreshUsable(system.cpuPercent);
    RefreshSummaryCpuReadout();
    SummaryRefreshSetText(
        summary_memory_value_label_,
        QMainWindow::tr("%1 / %2").arg(FormatByteSizeReading(system.physicalMemoryInUseBytes),
                                       FormatByteSizeReading(system.physicalMemoryTotalBytes)));
    ShowMemoryPanel(system, usableTotal);
}

void SummaryPanels::RefreshSummaryCpuReadout() {
    if (!summary_cpu_readout_) return;
    QString title = QMainWindow::tr("CPU Overview");
    // NaN stands for "no figure": it fails the finite test below just as an empty value would.
    constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();
    double x = summary_cpu_utilization_.value_or(kNoFigure);
    // While a sample is inspected the live figure is dropped at once. If no matching history is
    // found, the readout shows a dash rather than a live value under the history title.
    if (const std::optional<std::uint64_t> inspected = parts_.inspector.InspectedSummarySample()) {
        title = QMainWindow::tr("CPU History");
        x = kNoFigure;
        const std::vector<core::DeviceSnapshot>& devices = parts_.devices();
        const WindowSampleHistories& histories = parts_.histories();
        const auto device = std::find_if(devices.begin(), devices.end(), [](const auto& d) {
            return d.key.kind == core::DeviceKind::cpu;
        });
        const auto history =
            device == devices.end() ? histories.devices.end() : histories.devices.find(device->key);
        if (history != histories.devices.end() && !history->second.primary.empty()) {
            const auto& series = history->second.primary;
            // A sample older than the oldest one kept has no figure; one newer than the last takes
            // the last.
            if (*inspected >= series.front().sequence) {
                // The binary search needs the series in ascending order of sequence.
                auto it = std::lower_bound(
                    series.begin(), series.end(), *inspected,
                    [](const HistorySample& s, std::uint64_t t) { return s.sequence < t; });
                const HistorySample* nearest = nullptr;
                if (it == series.end()) {
                    nearest = &series.back();
                } else if (it == series.begin()) {
                    // Reached only when the inspected sequence equals the first one, since smaller
                    // ones were ruled out above.
                    nearest = &*it;
                } else {
                    const HistorySample& later = *it;
                    const HistorySample& earlier = *std::prev(it);
                    // The unsigned differences cannot wrap, as the inspected sequence lies between
                    // the two. A tie goes to the earlier sample: between 10 and 14, 12 takes 10
                    // and 13 takes 14.
                    nearest = later.sequence - *inspected < *inspected - earlier.sequence
                                  ? &later
                                  : &earlier;
                }
                if (nearest->valid) x = nearest->value;
            }
        }
    }
    // The highest value the readout can show. Its text length sets the number of cells, at least
    // four, so the cell count follows the scale and not the current value.
    const double full = 100.0 * parts_.cpuScale();
    summary_cpu_readout_->SetReadoutProperty("vfdTitle", title);
    summary_cpu_readout_->SetReadoutProperty(
        "vfdValueCells", std::max<int>(4, int(FormatScorePercent(full).size())));
    const QString text =
        std::isfinite(x) ? FormatScorePercent(std::min(full, std::max(0.0, x * parts_.cpuScale())))
                         : kSummaryRefreshDash;
    if (summary_cpu_readout_->text() != text) summary_cpu_readout_->setText(text);
}

void SummaryPanels::RefreshMemoryPanel(const core::SystemSnapshot& snapshot,
                                       std::optional<std::uint64_t> total) {
    // The overlay is made only when there is a graph. Without one, the memory labels are not
    // updated either.
    if (summary_memory_graph_) ShowMemoryPanel(OverlaySystemTelemetry(snapshot), total);
}

void SummaryPanels::ShowMemoryPanel(const core::SystemRecord& system,
                                    std::optional<std::uint64_t> total) {
    if (!summary_memory_graph_) return;
    // The range must be settled first, because the notes below are read from the graph's resulting
    // maximum and minimum.
    if (memory_graph_fixed_scale_)
        summary_memory_graph_->SetRange(0, 100);
    else
        summary_memory_graph_->FitRangeToVisibleSamples(100, SummaryMemoryMinimumSpan(total));

    const auto& totalFigure = system.physicalMemoryTotalBytes;
    // Turns a range bound in percent into bytes: with 16 GiB in total, a bound of 25 reads as 4
    // GiB. Bounds outside 0 to 100 are held to zero or the total. Without a total the note gives
    // the figure's status instead.
    const auto bytesText = [&](double bound) {
        if (!total || *total == 0) return ObservedValueStatusText(totalFigure.status);
        const double bytes = bound < 0     ? 0.0
                             : bound > 100 ? double(*total)
                                           : double(*total) * bound / 100.0;
        return AppendStaleSuffix(FormatByteSize(std::uint64_t(bytes)), totalFigure.status);
    };
    summary_memory_graph_->SetAnnotation(bytesText(summary_memory_graph_->Maximum()),
                                         bytesText(summary_memory_graph_->Minimum()),
                                         kSummaryRefreshMemoryColour);
    SummaryRefreshSetText(
        summary_memory_available_label_,
        QMainWindow::tr("%1 %2").arg(QMainWindow::tr("Available"),
                                     FormatByteSizeReading(system.physicalMemoryAvailableBytes)));
    SummaryRefreshSetText(
        summary_memory_cached_label_,
        QMainWindow::tr("%1 %2").arg(QMainWindow::tr("Cached"),
                                     FormatByteSizeReading(system.cachedMemoryBytes)));
    SummaryRefreshSetText(
        summary_memory_swap_label_,
        QMainWindow::tr("%1 %2").arg(QMainWindow::tr("Swap"),
                                     FormatByteSizeReading(system.swapUsedBytes)));
}

void SummaryPanels::RefreshSummaryMeters(const core::SystemSnapshot& snapshot) {
    ShowMeters(snapshot, OverlaySystemTelemetry(snapshot));
}

void SummaryPanels::ShowMeters(const core::SystemSnapshot& snapshot,
                               const core::SystemRecord& system) {
    // The bar takes the unscaled percentage while the text takes the scaled one: 50 at a scale of
    // 1.2 fills half the bar and reads as 60.
    if (summary_cpu_meter_) {
        const std::optional<double> cpu = SummaryRefreshUsable(system.cpuPercent);
        summary_cpu_meter_->SetValue(cpu);
        summary_cpu_meter_->SetValueText(cpu ? FormatWholePercent(parts_.cpuScale() * *cpu)
                                             : kSummaryRefreshDash);
    }

    const std::optional<std::uint64_t> hertz =
        SummaryRefreshUsable(system.cpuDetails.currentFrequencyHz);
    // Runs even when the clock meter is null, since the range must follow every sample. Repeating
    // it with the same speed does not change the range.
    const std::optional<double> clockFill =
        SummaryClockFill(hertz, summary_clock_min_hz_, summary_clock_max_hz_);
    const QString gigahertz = hertz ? QString::number(double(*hertz) / 1e9, 'f', 1) : QString();
    if (summary_clock_meter_) {
        summary_clock_meter_->SetValue(clockFill);
        summary_clock_meter_->SetValueText(hertz ? gigahertz + QStringLiteral("G")
                                                 : kSummaryRefreshDash);
    }
    if (summary_clock_readout_) {
        const QString text = hertz ? gigahertz + QStringLiteral("GHZ") : kSummaryRefreshDash;
        if (summary_clock_readout_->text() != text) summary_clock_readout_->setText(text);
    }

    // The bar is full at 110 degrees Celsius, so 55 fills half of it. Fahrenheit changes only the
    // text, where the same reading shows as 131.
    if (summary_temp_meter_) {
        const std::optional<double> hotspot =
            SummaryRefreshUsable(core::FindThermalHotspot(snapshot));
        if (hotspot) {
            summary_temp_meter_->SetValue(std::clamp(*hotspot / 110.0 * 100.0, 0.0, 100.0));
            const double shown = ShowsFahrenheit() ? *hotspot * 9 / 5 + 32 : *hotspot;
            summary_temp_meter_->SetValueText(QString::number(shown, 'f', 0) + QChar(0x00B0));
        } else {
            summary_temp_meter_->SetValue(std::nullopt);
            summary_temp_meter_->SetValueText(kSummaryRefreshDash);
        }
    }

    // Shows the busiest GPU rather than a sum or mean. GPUs without a usable figure are passed
    // over, and if none has one the meter shows a dash.
    if (summary_gpu_meter_) {
        std::optional<double> busiest;
        for (const core::DeviceSnapshot& device : parts_.devices()) {
            if (device.key.kind != core::DeviceKind::gpu) continue;
            if (const auto u = SummaryRefreshUsable(device.utilizationPercent))
                busiest = std::max(busiest.value_or(*u), *u);
        }
        summary_gpu_meter_->SetValue(busiest);
        summary_gpu_meter_->SetValueText(busiest ? FormatWholePercent(*busiest)
                                                 : kSummaryRefreshDash);
    }
}

// Keeps a steady-clock exit time for each process in the snapshot's list of recent exits, which
// the exit glow measures its fade from.
void SummaryTopListPanel::RecordExitTimes(const core::SystemSnapshot& snapshot) {
    const std::int64_t now = SummaryRefreshSteadyMs();
    std::set<core::ProcessKey, core::ProcessKeyLess> listed;
    for (const core::ExitedProcessSnapshot& exited : snapshot.recentlyExited) {
        const core::ProcessKey& key = exited.key;
        listed.insert(key);
        // The time set at first sight stays, so later snapshots neither restart nor shift a fade
        // that is running.
        if (exited_at_times_.contains(key)) continue;
        // The age is the distance between two snapshot times, divided down to milliseconds. An
        // exit stamped at or after the sample counts as age 0.
        const std::int64_t age = exited.exitedAt < snapshot.sampledAt
                                     ? (snapshot.sampledAt - exited.exitedAt) / 1'000'000
                                     : 0;
        // Moves the age onto the steady clock, stopping at 0 when the exit is older than that
        // clock's own start.
        exited_at_times_.emplace(key, age < now ? now - age : 0);
    }
    // Keys that left the snapshot's list are forgotten, so the map never outgrows that list.
    std::erase_if(exited_at_times_,
                  [&](const auto& entry) { return !listed.contains(entry.first); });
}

}  // namespace kavo::host::linux_client
