#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"
#include "host/linux_client/pages/summary/summary_history_focus.h"
#include "host/linux_client/pages/summary/summary_rank_glow.h"
#include "host/linux_client/pages/summary/summary_sample_clock.h"
#include "host/linux_client/pages/summary/summary_top_lists.h"
#include "host/linux_client/window/sample_histories.h"

class QEvent;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMessageBox;
class QMouseEvent;
class QPoint;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace kavo::host::linux_client {

class GraphWidget;
class ProcessHistory;
class RankGlowDelegate;
class SummaryCpuVfdLabel;
class VfdMeterWidget;
struct GpuTileSummary;
struct SystemPressureSummary;

// What the Summary page reaches of the window beyond a page's context: the process history
// behind the top lists and the history inspection, where its cards lead, and the window's
// geometry it may grow.
struct SummaryPageLinks {
    std::function<const ProcessHistory&()> processHistory;
    // Whether the user keeps a process out of lists and reports.
    std::function<bool(const core::ProcessSnapshot&)> processHidden;
    std::function<bool()> showExitedProcesses;
    // The merged network interfaces while they are listed apart, else nothing.
    std::function<const std::optional<core::DeviceSnapshot>&()> combinedNetwork;
    std::function<int()> currentPage;
    std::function<void(int page)> showPage;
    std::function<void(const core::DeviceKey&)> selectPerformanceDevice;
    std::function<void(core::DeviceKind)> showPerformanceDeviceKind;
    std::function<bool()> windowPresent;
    // The interval of the window's frame clock while it runs, else 0.
    std::function<int()> frameClockInterval;
    // Refreshes the top lists from the shown sample as the per-sample pass would.
    std::function<void()> refreshTopLists;
    // Grows the window to give the page `needed` pixels of height, once.
    std::function<void(int needed)> growWindow;
    // The page's sample clock moved: the window's graph timeline follows `oldest`, the oldest
    // of the last three admitted samples, so the graphs scroll one sample behind the newest.
    std::function<void(const SummaryClockStep& step, std::optional<std::int64_t> oldest)>
        sampleClockAdvanced;
    // Shows the System Pressure explanation; null runs the dialog.
    std::function<void(QMessageBox&)> showPressureExplanation;
};

// Where a Summary card leads: a device kind on the Performance page, or a page.
struct SummaryCardTarget {
    std::optional<core::DeviceKind> kind;
    std::optional<int> page;
};

// The window chrome the Summary keyboard self-test walks the focus chain across.
struct SummaryFocusChrome {
    QWidget* navigation = nullptr;
    QWidget* colorsButton = nullptr;
    QWidget* sidebarButton = nullptr;
    QWidget* providerDot = nullptr;
};

// The Summary page: four meters, the CPU and memory panels with their history graphs, the top
// processes, and a row of device tiles; a waiting view until the first sample. The histories and
// the device list behind it belong to the window; the page reads them through its device views.
class SummaryPage final : public Page {
  public:
    SummaryPage(PageContext context, DeviceViews views, SummaryPageLinks links);

    int Index() const override;
    const char* Name() const override { return "summary"; }
    QWidget* Build() override;
    // Everything afresh from `displayed`: panels, meters, tiles and top lists.
    void Refresh(const core::SystemSnapshot& displayed) override;
    // A new text size re-measures the tiles' texts and fits the strip again.
    void ApplyAppearance() override;
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;

    // The page's part of the per-sample pass and of page switches (summary_sample_pass.cpp).
    RefreshPolicy Policy() const override { return RefreshPolicy::kWhileLive; }
    void TakeSample(const PageSample& pass) override;
    void TakeSkippedSample(const core::SystemSnapshot& skipped) override;
    void RefreshShown(const PageSample& shown) override;
    void Switching(int from, int to) override;

    // The per-sample steps, in the order TakeSample runs them.
    void RecordExitTimes(const core::SystemSnapshot& snapshot);
    // Admits the sample to the graph histories or not; see StepSummarySampleClock.
    SummaryClockStep AdvanceSampleClock(std::int64_t sampledAt, std::int64_t requestedInterval);
    // The oldest of the last three admitted sample times, once there are three.
    std::optional<std::int64_t> OldestAdmittedSample() const;
    void AppendSummaryGraphSamples(std::int64_t sampledAt, bool gap,
                                   const core::SystemSnapshot& snapshot);
    void RefreshSummaryPanels(std::int64_t sampledAt, bool gap,
                              const core::SystemSnapshot& snapshot);
    void RefreshSummaryMeters(const core::SystemSnapshot& snapshot);
    void RefreshSummaryTiles(const core::SystemSnapshot& snapshot);
    void RefreshSummaryTopLists(const core::SystemSnapshot& displayed);
    // True while the waiting view stands in for the content.
    bool Waiting() const;
    void ShowContent();

    // The CPU readout from the live figure or the inspected history sample.
    void RefreshSummaryCpuReadout();
    // The memory graph's range and notes for the snapshot; `total` is the usable total memory.
    void RefreshMemoryPanel(const core::SystemSnapshot& snapshot,
                            std::optional<std::uint64_t> total);
    void ShowMemoryGraphMenu(QPoint position);
    bool MemoryGraphFixedScale() const { return memory_graph_fixed_scale_; }
    // The tile devices in row order; refreshes the System Pressure device first.
    std::vector<const core::DeviceSnapshot*> SummaryTileDevices(
        const SystemPressureSummary& pressure);
    const std::map<core::DeviceKey, SummaryTile, core::DeviceKeyLess>& SummaryTiles() const {
        return summary_tiles_;
    }
    void ExplainSystemPressure();

    // Fitting the page to its viewport, and the window to the page.
    int TopListRowCapacity() const;
    int TopListContentWidth() const;
    int TopPanelMinimumWidth() const;
    void FitTopListColumns();
    void FitSummaryTiles();
    void RelayoutSummary();
    void FitWindowToSummary();
    void RefitSummaryTopLists();
    // The scroll area's viewport, null before the page is built.
    QWidget* ContentViewport() const;
    bool ContentVisible() const;
    int TileCount() const;
    void RepaintMemoryMeter();

    // The top list's rank glow and its fade clock.
    QColor RankGlowColor(int row) const;
    QColor RankGlowColorForPid(std::uint32_t pid) const;
    // The glow of the row whose column-0 item is `item`, for the process `pid`, at `now`.
    QColor RankGlowColorOfItem(const QTableWidgetItem& item, std::uint32_t pid,
                               std::int64_t now) const;
    std::optional<double> RankGlowStrength(const core::ProcessKey& key) const;
    void AnimateRankGlow();
    QTimer* RankGlowClock() const { return rankGlowTimer_; }
    // A tick of the window's frame clock, which the fade steps on while the clock runs at
    // least as often as the fade's own clock would.
    void OnFrameClockTick();

    // The history inspection, as the graphs' callbacks and the keyboard drive it.
    const SummaryHistoryInspection& Inspection() const { return summaryInspection_; }
    bool EndSummaryHistoryInspection();
    void ShowSummaryHistorySample(std::optional<std::uint64_t> sequence, int series);
    void BeginSummaryHistoryInspection(std::uint64_t sequence, int series);
    void PinSummaryHistorySample(std::uint64_t sequence, int series);
    void ToggleSummaryHistoryPin(std::uint64_t sampledAt, int series);
    void SelectSummaryHistoryRange(std::uint64_t press, std::uint64_t current, int series);
    // The pinned history sample, else the hovered one.
    std::optional<std::uint64_t> InspectedSummarySample() const;
    bool StepSummaryHistoryCursor(int step, bool moveRangeEnd);
    void InspectNewestSample(int series);

    // The cards' clicks and keys and the inspection's keys, from the window's event filter.
    // A value decides the event (true consumes it; false lets it through and ends the
    // filtering); no value leaves it to the later filter steps.
    std::optional<bool> FilterSummaryInspectionInput(QObject* watched, QEvent* event);
    bool HandleSummaryCardClick(QWidget* watched, QEvent* event);
    bool HandleSummaryCardKey(QWidget* watched, QKeyEvent* event);
    bool ActivateSummaryCard(QWidget* card);
    bool IsSummaryKeyboardTarget(QWidget* widget) const;
    // Clicks and Space on the widget open the first Performance device of `kind`.
    void MakeDeviceTileClickable(QWidget* widget, core::DeviceKind kind);
    void MakeTileClickable(QWidget* widget, int page, const QString& tooltip);

    // Appearance: the colour-keyed CPU graph, the dashed legend, the readouts' bloom and the
    // temperature axis in the shown unit.
    void ApplyColorKeyedGraphs(bool keyed);
    void UpdateSummaryCpuGraphLegend();
    void SetReadoutBloom(double multiplier);
    void RelabelTemperatureAxis();

    // The self-test's walk over the Summary cards and keys; reports what fails on stderr.
    bool SelfTestKeyboard(const SummaryFocusChrome& chrome);
    VfdMeterWidget* CpuMeter() const { return summary_cpu_meter_; }

  private:
    // The self-test drives and reads the page's own widgets.
    friend class SelfTestRun;
    friend struct SettingsPageTestPeer;
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    friend struct TaskManagerWindowTestPeer;
    friend struct WindowTimelineTestPeer;

    const core::SettingsRecord& Settings() const { return context_.settings(); }
    const std::vector<core::DeviceSnapshot>& Devices() const { return views_.devices(); }
    const WindowSampleHistories& Histories() const { return views_.histories(); }
    double CpuScale() const { return views_.cpuPercentScale ? views_.cpuPercentScale() : 1.0; }
    std::shared_ptr<const core::SystemSnapshot> Displayed() const {
        return context_.displayedSample ? context_.displayedSample() : nullptr;
    }
    const ProcessHistory& History() const { return links_.processHistory(); }
    int CurrentPage() const;

    QWidget* BuildSummaryWaitingView();
    QFrame* BuildSummaryMetersPanel();
    QWidget* BuildSummaryCpuOverviewPanel();
    QWidget* BuildSummaryTopProcessesPanel();
    QWidget* BuildSummaryMemoryPanel();
    void RegisterSummaryTarget(QWidget* widget, const SummaryCardTarget& target, int ringStyle);
    void WatchInput(QWidget* widget);
    void RebuildSummaryTiles(const std::vector<const core::DeviceSnapshot*>& list);
    SummaryTile BuildSummaryTile(const core::DeviceSnapshot& device);
    void UpdateSummaryTile(const SummaryTile& tile, const core::DeviceSnapshot& device,
                           const core::SystemSnapshot& snapshot,
                           const SystemPressureSummary& pressure, const GpuTileSummary& gpus);
    void UpdateTileReading(const SummaryTile& tile, const core::DeviceSnapshot& device);
    double NetworkTileScale(const core::DeviceSnapshot& device, double rate);
    std::int64_t SummaryNowMs() const;
    void ApplySummaryInspection(const SummaryInspectionEffects& effects);
    void FillTopProcessRow(int row, const ProcessAttributionRow& data);
    void UpdateRankGlow(const std::vector<ProcessAttributionRow>& rows, bool inspecting);
    std::optional<bool> HandleSummaryInspectionClick(QObject* watched, QMouseEvent* event);
    std::optional<bool> HandleSummaryInspectionKey(QKeyEvent* event);
    bool SelfTestSummaryHistoryKeys();

    PageContext context_;
    DeviceViews views_;
    SummaryPageLinks links_;
    // Carries the page's connections and clocks, so none outlives it.
    QObject lifetime_;
    SurfaceRegistry* surfaces_ = nullptr;

    QStackedWidget* summaryStack_ = nullptr;
    QWidget* summaryContent_ = nullptr;
    QWidget* summaryTopRow_ = nullptr;
    QWidget* summaryTileRowWidget_ = nullptr;
    QHBoxLayout* summaryTileRow_ = nullptr;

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
    QFrame* summary_top_processes_panel_ = nullptr;
    SummaryCpuVfdLabel* summary_top_title_readout_ = nullptr;
    QTableWidget* summary_top_table_ = nullptr;
    // The top table's row painter, told which bands each fade step repaints.
    RankGlowDelegate* summaryTopGlow_ = nullptr;
    QFrame* summary_memory_panel_ = nullptr;
    VfdMeterWidget* summary_memory_meter_ = nullptr;
    GraphWidget* summary_memory_graph_ = nullptr;
    QLabel* summary_memory_value_label_ = nullptr;
    QLabel* summary_memory_available_label_ = nullptr;
    QLabel* summary_memory_cached_label_ = nullptr;
    QLabel* summary_memory_swap_label_ = nullptr;
    bool memory_graph_fixed_scale_ = false;

    std::map<core::DeviceKey, SummaryTile, core::DeviceKeyLess> summary_tiles_;
    // The least width of each tile in the strip, kept so fitting allocates nothing per sample.
    std::vector<int> summaryTileWidths_;
    // Full scale of each network tile, bytes per second.
    std::map<core::DeviceKey, double, core::DeviceKeyLess> tile_rate_peaks_;
    std::optional<core::DeviceSnapshot> system_pressure_device_;
    // Sample times of the last admitted samples, oldest first, at most three.
    std::deque<std::int64_t> summary_sample_times_;
    // Whether the last sample clock step extends the graph histories.
    bool historyAppendDue_ = false;
    std::optional<double> summary_cpu_utilization_;
    // Lowest and highest non-zero clock seen since the page was built.
    std::optional<std::uint64_t> summary_clock_min_hz_;
    std::optional<std::uint64_t> summary_clock_max_hz_;
    // Steady-clock milliseconds at which each recently exited process was first seen exited.
    std::map<core::ProcessKey, std::int64_t, core::ProcessKeyLess> exited_at_times_;

    // The first and second graph cards.
    std::array<QWidget*, 2> summaryGraphCards_{};
    std::set<QWidget*> summaryKeyboardTargets_;
    std::map<core::DeviceKey, QWidget*, core::DeviceKeyLess> summaryDeviceCards_;
    std::map<QWidget*, SummaryCardTarget> summaryCardTargets_;

    SummaryHistoryInspection summaryInspection_;
    DepartingTopRows departingTopRows_;
    RankGlowTracker rankGlow_;
    QTimer* rankGlowTimer_ = nullptr;
    // Whether something still fades, and when the fade last stepped.
    bool rankGlowFading_ = false;
    std::int64_t rankGlowSteppedAt_ = 0;
    std::vector<std::pair<std::uint32_t, int>> rankGlowNextAlpha_;
    // The bands of the rows a fade step repaints, kept for their storage.
    std::vector<QRect> rankGlowBands_;
    QFont rankGlowFont_;
    std::optional<int> rankGlowFontHeight_;
    // The row capacity the last top-list refresh used.
    int topListRows_ = 0;
    // Whether the top table kept its first cell's item across refreshes; cleared by a self-test.
    std::optional<bool> summaryTopItemsKept_;
    // Every time of the top lists and the glow; tests stand a fake steady clock in.
    std::function<std::chrono::steady_clock::time_point()> summaryClock_;
};

}  // namespace kavo::host::linux_client
