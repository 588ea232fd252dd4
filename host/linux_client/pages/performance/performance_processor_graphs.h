#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/widgets/cpu_core_grid_delegate.h"

class QAction;
class QObject;
class QPushButton;
class QWidget;

namespace kavo::host::linux_client {

struct SampleHistory;
struct WindowSampleHistories;
class CpuCoreGridWidget;

// The Performance page's processor graphs: a tile per logical processor or per core class for
// the CPU, a tile per engine for a GPU, the two mode pickers above them and the chosen modes.
class PerformanceProcessorGraphs {
  public:
    // `selectedDevice` is the device list's selection; `modeChanged` tells the page that a
    // mode changed, and whether it was the GPU's, so the detail area is drawn afresh.
    PerformanceProcessorGraphs(const PageContext& context, const DeviceViews& views,
                               QObject& lifetime, int cpuGraphMode, int gpuGraphMode,
                               std::function<const core::DeviceSnapshot*()> selectedDevice,
                               std::function<void(bool gpu)> modeChanged);

    void BuildGrids(QWidget* content);
    QPushButton* BuildCpuGraphModePicker(QWidget* content);
    QPushButton* BuildGpuGraphModePicker(QWidget* content);

    // The grid `device` is drawn on in the current mode, sized for it; null for the main graph.
    QWidget* FitGridFor(const core::DeviceSnapshot& device);
    void FitProcessorGraphs(const core::SystemSnapshot& snapshot);
    void UpdateGraphModeButtons(const core::DeviceSnapshot& device);
    void HideModeButtons();

    int CpuGraphMode() const { return cpuGraphMode_; }
    int GpuGraphMode() const { return gpuGraphMode_; }
    void SetCpuGraphMode(int mode);
    void SetGpuGraphMode(int mode);
    bool HasHybridCpu() const;

    CoreTileGraph MakeCpuTileGraph(int index, const QRectF& plot) const;
    CoreTileGraph MakeGpuEngineTileGraph(int index, const QRectF& plot) const;
    QString DescribeCpuTile(int index) const;
    QString DescribeGpuEngineTile(int index) const;
    // The glow of rows and tiles: none under high contrast, weaker on a light palette.
    double CurrentColorStrength() const;

    CpuCoreGridWidget* CpuGrid() const { return cpu_core_grid_; }
    CpuCoreGridWidget* GpuEngineGrid() const { return gpu_engine_grid_; }
    QPushButton* CpuButton() const { return cpu_graph_mode_button_; }
    QPushButton* GpuButton() const { return gpu_graph_mode_button_; }
    QAction* EfficiencyAction() const { return efficiency_mode_action_; }

  private:
    friend struct PerformancePageTestAccess;
    const core::SettingsRecord& Settings() const { return context_.settings(); }
    const WindowSampleHistories& Histories() const { return views_.histories(); }
    void SetProcessorGraphCount(int count);
    void SetEngineGraphCount(int count);
    CoreTileGraph MakeCoreClassTileGraph(int index, const QRectF& plot, CoreTileGraph base,
                                         const core::SystemSnapshot& sample) const;
    CoreTileGraph FillTileCurves(const SampleHistory& history, const QRectF& plot,
                                 CoreTileGraph base) const;
    // What a processor tile shows that changes only with a sample or the mode: its title and
    // colour, made once per sample rather than on every step the grid repaints.
    struct TileRecord {
        bool made = false;
        QString title;
        QColor color;
        int processorNumber = -1;  // the history it draws; -1 for a core class
    };
    const TileRecord& CpuTileRecord(int index, const core::SystemSnapshot& sample) const;
    // The time grid's columns for `plot` at the current step, shared by the tiles that have
    // the same plot columns.
    const std::vector<double>& GridColumns(const QRectF& plot, quint64 newest, quint64 timePerPixel,
                                           bool compressed, int multiplier) const;

    const PageContext& context_;
    const DeviceViews& views_;
    QObject& lifetime_;
    std::function<const core::DeviceSnapshot*()> selectedDevice_;
    std::function<void(bool gpu)> modeChanged_;
    int cpuGraphMode_;
    int gpuGraphMode_;
    QPushButton* cpu_graph_mode_button_ = nullptr;
    QPushButton* gpu_graph_mode_button_ = nullptr;
    QAction* efficiency_mode_action_ = nullptr;
    CpuCoreGridWidget* cpu_core_grid_ = nullptr;
    CpuCoreGridWidget* gpu_engine_grid_ = nullptr;
    // The sample the records were made for: its place, generation and time.
    mutable const core::SystemSnapshot* recordSample_ = nullptr;
    mutable std::uint64_t recordGeneration_ = 0;
    mutable std::int64_t recordSampledAt_ = 0;
    mutable int recordMode_ = -1;
    mutable std::vector<TileRecord> tileRecords_;
    struct GridColumnsAt {
        QRectF plot;
        quint64 newest = 0, timePerPixel = 0;
        bool compressed = false;
        int multiplier = 0;
        std::vector<double> columns;
    };
    mutable std::vector<GridColumnsAt> gridColumns_;
};

}  // namespace kavo::host::linux_client
