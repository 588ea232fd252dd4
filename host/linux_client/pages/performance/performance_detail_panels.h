#pragma once

#include <optional>

#include "core/model/device_snapshot.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/page.h"

class QLabel;
class QWidget;

namespace kavo::host::linux_client {

struct WindowSampleHistories;
class GraphWidget;

// The GPU memory and disk transfer panels under the Performance page's main graph, each shown
// only for a device that has their figures, and the devices whose histories their graphs hold.
class PerformanceDetailPanels {
  public:
    PerformanceDetailPanels(const PageContext& context, const DeviceViews& views)
        : context_(context), views_(views) {}

    QWidget* BuildGpuMemoryPanel(QWidget* content);
    QWidget* BuildDiskTransferPanel(QWidget* content);

    void RefreshGpuMemoryPanel(const core::DeviceSnapshot& device);
    void RefreshDiskIoPanel(const core::DeviceSnapshot& device);
    // The next showing of the GPU memory graph reloads its whole kept history.
    void ForgetGpuMemoryDevice() { gpu_memory_graph_device_.reset(); }
    void ApplyColorKeyed(bool keyed);
    // Hidden and emptied, for a list without devices.
    void Clear();

    QWidget* GpuMemoryPanel() const { return gpu_memory_panel_; }
    GraphWidget* GpuMemoryGraph() const { return gpu_memory_graph_; }
    QWidget* DiskPanel() const { return disk_io_panel_; }
    GraphWidget* DiskGraph() const { return disk_io_graph_; }

  private:
    const WindowSampleHistories& Histories() const { return views_.histories(); }
    void FeedGpuMemoryGraph(const core::DeviceSnapshot& device);
    void FeedDiskIoGraph(const core::DeviceSnapshot& device);

    const PageContext& context_;
    const DeviceViews& views_;
    QWidget* gpu_memory_panel_ = nullptr;
    QLabel* gpu_memory_value_label_ = nullptr;
    GraphWidget* gpu_memory_graph_ = nullptr;
    QWidget* disk_io_panel_ = nullptr;
    GraphWidget* disk_io_graph_ = nullptr;
    std::optional<core::DeviceKey> gpu_memory_graph_device_;
    std::optional<core::DeviceKey> disk_io_graph_device_;
};

}  // namespace kavo::host::linux_client
