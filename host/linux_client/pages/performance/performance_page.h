#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "host/linux_client/page_kit/sample_histories.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/performance/performance_detail_panels.h"
#include "host/linux_client/pages/performance/performance_processor_graphs.h"
#include "host/linux_client/widgets/mini_graph_delegate.h"

class QLabel;
class QListWidget;
class QPoint;
class QSplitter;
class QStackedWidget;

namespace kavo::host::linux_client {

class ElidedLabel;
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
    // The selected row's device, or null.
    const core::DeviceSnapshot* SelectedDevice() const;

    void SetGpuGraphMode(int mode);
    void SetShowKernelTimes(bool shown);
    void MoveDevices(int first, int last, int destination);
    void ShowGraphMenu(const QPoint& globalPosition);
    void CopySummary();

    PerformanceProcessorGraphs& Graphs() { return graphs_; }
    const PerformanceProcessorGraphs& Graphs() const { return graphs_; }
    PerformanceDetailPanels& Panels() { return panels_; }
    QListWidget* DeviceList() const { return performance_device_list_; }
    VfdMeterWidget* Meter() const { return performance_meter_; }
    GraphWidget* MainGraph() const { return performance_graph_; }
    // The heading the selected device shows over its graph, or over the page when the graph
    // has none.
    bool ShowsHeading(const QString& heading) const;

    // The self-test's check that a main-graph device gone from the list falls back to a row of
    // its kind without replacing the stored choice; the row the list selected, or -1.
    int SelfTestAbsentMainGraphDevice();

  private:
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
    void ShowGraphMenuOn(QWidget* widget);
    void RememberSelectedDevice(int row);
    // The detail area with no device to show.
    void ShowEmptyDetail();
    void ShowGraphArea(const core::DeviceSnapshot& device);
    void FeedMainGraph(const core::DeviceSnapshot& device);
    void RefreshReadout(const core::DeviceSnapshot& device);

    PageContext context_;
    DeviceViews views_;
    const bool automation_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;

    QListWidget* performance_device_list_ = nullptr;
    QLabel* performance_title_label_ = nullptr;
    ElidedLabel* performance_subtitle_label_ = nullptr;
    VfdMeterWidget* performance_meter_ = nullptr;
    ElidedLabel* performance_graph_title_label_ = nullptr;
    QStackedWidget* performance_graph_stack_ = nullptr;
    GraphWidget* performance_graph_ = nullptr;
    MetricsPanelWidget* performance_metrics_panel_ = nullptr;
    // The device whose history the main graph holds.
    std::optional<core::DeviceKey> main_graph_device_;
    // Kernel time as the CPU graph's second series; for this run only.
    bool show_kernel_times_ = false;
    PerformanceProcessorGraphs graphs_;
    PerformanceDetailPanels panels_;
};

}  // namespace kavo::host::linux_client
