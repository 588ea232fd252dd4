#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/widgets/item_delegates.h"
#include "host/linux_client/window/sample_histories.h"

class QAction;
class QLabel;
class QListWidget;
class QPoint;
class QPushButton;
class QSplitter;
class QStackedWidget;

namespace kavo::host::linux_client {

class CpuCoreGridWidget;
class GraphWidget;
class MetricsPanelWidget;
class VfdMeterWidget;

// How the Performance page starts: the graph modes loaded with the window settings, and
// whether an automation run drives the window.
struct PerformancePageStart {
    // CPU: 0 one combined graph, 1 a tile per logical processor, 2 performance against
    // efficiency cores. GPU: 0 one overall graph, 1 a tile per engine.
    int cpuGraphMode = 1;
    int gpuGraphMode = 0;
    bool automation = false;
};

// The Performance page: the device list with a mini graph per device on the left, and the
// selected device's header, meter, graphs and figures on the right. The device list itself
// and the histories behind every graph belong to the window; the page reads and feeds them
// through its device views.
class PerformancePage final : public Page {
  public:
    PerformancePage(PageContext context, DeviceViews views, PerformancePageStart start);

    int Index() const override;
    const char* Name() const override { return "performance"; }
    QWidget* Build() override;
    // Everything afresh: the graphs reload their whole kept history.
    void Refresh(const core::SystemSnapshot& displayed) override;
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;

    // The page's part of the per-sample pass and of page switches
    // (performance_sample_pass.cpp).
    RefreshPolicy Policy() const override { return RefreshPolicy::kWhileLive; }
    void TakeSample(const PageSample& pass) override;
    void TakeSkippedSample(const core::SystemSnapshot& skipped) override;
    void RefreshShown(const PageSample& shown) override;

    // Per sample, while the page is shown: the rows of the device list, the processor tiles
    // for `snapshot`, and the detail area of the selected device.
    void RefreshDeviceRows();
    void FitProcessorGraphs(const core::SystemSnapshot& snapshot);
    void RefreshSelection();

    // The row of the device list showing `key`, also when the device was merged or split
    // since; nothing without one.
    std::optional<int> RowForDevice(const core::DeviceKey& key) const;
    // Selects `row` when the list has it.
    void SelectRow(int row);
    // Selects the first device of `kind` once a sample arrived.
    void SelectDeviceKind(core::DeviceKind kind);
    void ShowDeviceListContextMenu(const QPoint& point);
    // After the text size or the glow changed.
    void SizeDeviceRows();
    void RepaintDeviceRows();
    // Keys the main, GPU memory and disk graphs to the colours for `keyed`.
    void ApplyColorKeyedGraphs(bool keyed);

    // The two detail lines of a device-list row; the CPU scale multiplies the CPU's figure.
    QStringList DescribeDevice(const core::DeviceSnapshot& device, double cpuScale) const;
    DeviceRowGraph MakeDeviceRowGraph(int row, const QRectF& plot) const;
    CoreTileGraph MakeCpuTileGraph(int index, const QRectF& plot) const;
    CoreTileGraph MakeGpuEngineTileGraph(int index, const QRectF& plot) const;
    QString DescribeCpuTile(int index) const;
    QString DescribeGpuEngineTile(int index) const;
    // The glow of rows and tiles: none under high contrast, weaker on a light palette.
    double CurrentColorStrength() const;
    bool HasHybridCpu() const;
    // The selected row's device, or null.
    const core::DeviceSnapshot* SelectedDevice() const;

    void SetCpuGraphMode(int mode);
    void SetGpuGraphMode(int mode);
    void SetShowKernelTimes(bool shown);
    void UpdateGraphModeButtons(const core::DeviceSnapshot& device);
    void MoveDevices(int first, int last, int destination);
    void ShowGraphMenu(const QPoint& globalPosition);
    void CopySummary();

  private:
    // The self-test drives and reads the page's own widgets.
    friend class SelfTestRun;
    friend struct PerformancePageTestAccess;
    friend struct PerformanceDetailTestAccess;
    friend struct TaskManagerWindowTestAccess;
    friend struct WindowTimelineTestPeer;

    const std::vector<core::DeviceSnapshot>& Devices() const { return views_.devices(); }
    const WindowSampleHistories& Histories() const { return views_.histories(); }
    const core::SettingsRecord& Settings() const { return context_.settings(); }

    void BuildDeviceList(QSplitter* splitter);
    QWidget* BuildDetailArea(QSplitter* splitter);
    void BuildGraphStack(QWidget* content);
    QWidget* BuildGpuMemoryPanel(QWidget* content);
    QWidget* BuildDiskTransferPanel(QWidget* content);
    void BuildCpuGraphModePicker(QWidget* content);
    void BuildGpuGraphModePicker(QWidget* content);
    void ShowGraphMenuOn(QWidget* widget);
    void RememberSelectedDevice(int row);
    // The detail area with no device to show.
    void ShowEmptyDetail();
    void ShowGraphArea(const core::DeviceSnapshot& device);
    void SetProcessorGraphCount(int count);
    void SetEngineGraphCount(int count);
    CoreTileGraph MakeCoreClassTileGraph(int index, const QRectF& plot, CoreTileGraph base) const;
    CoreTileGraph FillTileCurves(const SampleHistory& history, const QRectF& plot,
                                 CoreTileGraph base) const;
    void FeedMainGraph(const core::DeviceSnapshot& device);
    void FeedGpuMemoryGraph(const core::DeviceSnapshot& device);
    void RefreshGpuMemoryPanel(const core::DeviceSnapshot& device);
    void FeedDiskIoGraph(const core::DeviceSnapshot& device);
    void RefreshDiskIoPanel(const core::DeviceSnapshot& device);
    void RefreshReadout(const core::DeviceSnapshot& device);

    PageContext context_;
    DeviceViews views_;
    const bool automation_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;
    int cpuGraphMode_;
    int gpuGraphMode_;

    QListWidget* performance_device_list_ = nullptr;
    QLabel* performance_title_label_ = nullptr;
    QLabel* performance_subtitle_label_ = nullptr;
    VfdMeterWidget* performance_meter_ = nullptr;
    QLabel* performance_graph_title_label_ = nullptr;
    QPushButton* cpu_graph_mode_button_ = nullptr;
    QPushButton* gpu_graph_mode_button_ = nullptr;
    QAction* efficiency_mode_action_ = nullptr;
    QStackedWidget* performance_graph_stack_ = nullptr;
    GraphWidget* performance_graph_ = nullptr;
    CpuCoreGridWidget* cpu_core_grid_ = nullptr;
    CpuCoreGridWidget* gpu_engine_grid_ = nullptr;
    QWidget* gpu_memory_panel_ = nullptr;
    QLabel* gpu_memory_value_label_ = nullptr;
    GraphWidget* gpu_memory_graph_ = nullptr;
    QWidget* disk_io_panel_ = nullptr;
    GraphWidget* disk_io_graph_ = nullptr;
    MetricsPanelWidget* performance_metrics_panel_ = nullptr;
    // The devices whose histories the main, GPU memory and disk transfer graphs hold.
    std::optional<core::DeviceKey> main_graph_device_;
    std::optional<core::DeviceKey> gpu_memory_graph_device_;
    std::optional<core::DeviceKey> disk_io_graph_device_;
    // Kernel time as the CPU graph's second series; for this run only.
    bool show_kernel_times_ = false;
};

}  // namespace kavo::host::linux_client
