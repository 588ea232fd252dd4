#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/page_kit/sample_clock.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QObject;
class QPoint;
class QWidget;

namespace kavo::host::linux_client {

class GraphWidget;
class SummaryCards;
class SummaryCpuVfdLabel;
class SummaryHistoryInspector;
class SurfaceRegistry;
class VfdMeterWidget;
struct WindowSampleHistories;

// What the panels read and lead to: the cards their panels and meters become, the inspection
// their graphs move, the page's lifetime and menus, and the page's views of the settings, the
// shown sample, the devices and their histories.
struct SummaryPanelsParts {
    SummaryCards& cards;
    SummaryHistoryInspector& inspector;
    // Carries the memory graph's menu connection, so none outlives the page.
    QObject& lifetime;
    // The parent of the memory graph's menu.
    QWidget* menuParent = nullptr;
    // Runs the memory graph's menu and gives the chosen entry; null runs the menu itself.
    std::function<QAction*(QMenu&, const QPoint&)> execMenu;
    std::function<const core::SettingsRecord&()> settings;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayed;
    std::function<const std::vector<core::DeviceSnapshot>&()> devices;
    std::function<const WindowSampleHistories&()> histories;
    std::function<double()> cpuScale;
};

// The Summary panels above the tiles: the four meters with the clock readout, the CPU overview
// with its history graph, and the memory panel with its meter and graph.
class SummaryPanels {
  public:
    explicit SummaryPanels(SummaryPanelsParts parts) : parts_(std::move(parts)) {}

    QFrame* BuildSummaryMetersPanel();
    QWidget* BuildSummaryCpuOverviewPanel();
    QWidget* BuildSummaryMemoryPanel();
    void RegisterSurfaces(SurfaceRegistry& surfaces);

    // The graphs take a point of the sample only when the sample clock's `step` is due.
    void AppendSummaryGraphSamples(std::int64_t sampledAt, const SampleClockStep& step,
                                   const core::SystemSnapshot& snapshot);
    void RefreshSummaryPanels(std::int64_t sampledAt, const SampleClockStep& step,
                              const core::SystemSnapshot& snapshot);
    void RefreshSummaryMeters(const core::SystemSnapshot& snapshot);
    // The two steps above for a sample nobody sees: the graphs and the clock meter's range
    // follow it; texts, meters and graph ranges wait for ShowSummaryPanels.
    void FollowHiddenSample(std::int64_t sampledAt, const SampleClockStep& step,
                            const core::SystemSnapshot& snapshot);
    // Brings texts, meters and ranges up to `snapshot` when hidden samples left them behind.
    void ShowSummaryPanels(const core::SystemSnapshot& snapshot);
    bool DisplayBehind() const { return displayBehind_; }
    // The CPU readout from the live figure or the inspected history sample.
    void RefreshSummaryCpuReadout();
    // The memory graph's range and notes for the snapshot; `total` is the usable total memory.
    void RefreshMemoryPanel(const core::SystemSnapshot& snapshot,
                            std::optional<std::uint64_t> total);
    void ShowMemoryGraphMenu(QPoint position);
    bool MemoryGraphFixedScale() const { return memory_graph_fixed_scale_; }
    void RepaintMemoryMeter();

    // Appearance: the colour-keyed CPU graph, the dashed legend, the readouts' bloom and the
    // temperature axis in the shown unit.
    void ApplyColorKeyedGraphs(bool keyed);
    void UpdateSummaryCpuGraphLegend();
    void SetReadoutBloom(double multiplier);
    void RelabelTemperatureAxis();

    // The CPU and memory history graphs, null before the page is built.
    std::array<GraphWidget*, 2> Graphs() const {
        return {summary_cpu_graph_, summary_memory_graph_};
    }
    QFrame* MetersPanel() const { return summary_meters_panel_; }
    QFrame* CpuPanel() const { return summary_cpu_panel_; }
    QFrame* MemoryPanel() const { return summary_memory_panel_; }
    VfdMeterWidget* CpuMeter() const { return summary_cpu_meter_; }

  private:
    // The steps above on a system record the telemetry overlay already made.
    void AppendGraphSamples(std::int64_t sampledAt, const SampleClockStep& step,
                            const core::SystemSnapshot& snapshot, const core::SystemRecord& system);
    void ShowGraphScales();
    void ShowPanelFigures(const core::SystemRecord& system);
    void ShowMemoryPanel(const core::SystemRecord& system, std::optional<std::uint64_t> total);
    void ShowMeters(const core::SystemSnapshot& snapshot, const core::SystemRecord& system);

    friend struct SettingsPageTestPeer;
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    friend struct WindowTimelineTestPeer;

    SummaryPanelsParts parts_;
    QFrame* summary_meters_panel_ = nullptr;
    SummaryCpuVfdLabel* summary_clock_readout_ = nullptr;
    VfdMeterWidget* summary_cpu_meter_ = nullptr;
    VfdMeterWidget* summary_clock_meter_ = nullptr;
    VfdMeterWidget* summary_temp_meter_ = nullptr;
    VfdMeterWidget* summary_gpu_meter_ = nullptr;
    QFrame* summary_cpu_panel_ = nullptr;
    SummaryCpuVfdLabel* summary_cpu_readout_ = nullptr;
    GraphWidget* summary_cpu_graph_ = nullptr;
    QLabel* summary_cpu_utilization_legend_ = nullptr;
    QLabel* summary_cpu_temperature_legend_ = nullptr;
    QLabel* summary_cpu_kernel_legend_ = nullptr;
    QWidget* summary_cpu_axis_ = nullptr;
    // The CPU panel's temperature axis labels (110, 55 and 0 degrees, top to bottom).
    QWidget* summary_temperature_axis_ = nullptr;
    QLabel* summary_logical_processors_label_ = nullptr;
    QLabel* summary_cpu_note_label_ = nullptr;
    QFrame* summary_memory_panel_ = nullptr;
    VfdMeterWidget* summary_memory_meter_ = nullptr;
    GraphWidget* summary_memory_graph_ = nullptr;
    QLabel* summary_memory_value_label_ = nullptr;
    QLabel* summary_memory_available_label_ = nullptr;
    QLabel* summary_memory_cached_label_ = nullptr;
    QLabel* summary_memory_swap_label_ = nullptr;
    bool memory_graph_fixed_scale_ = false;

    // Whether a hidden sample came since the texts and meters were last set.
    bool displayBehind_ = false;
    std::optional<double> summary_cpu_utilization_;
    // Lowest and highest non-zero clock seen since the page was built.
    std::optional<std::uint64_t> summary_clock_min_hz_;
    std::optional<std::uint64_t> summary_clock_max_hz_;
};

}  // namespace kavo::host::linux_client
