#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"

class QHBoxLayout;
class QMessageBox;
class QWidget;

namespace kavo::host::linux_client {

class SummaryCards;
class SummaryPanels;
class SummaryTopListPanel;
class SurfaceRegistry;
struct GpuTileSummary;
struct SystemPressureSummary;
struct WindowSampleHistories;

// What the strip reads and fits: the panels and top list it fits beside the tiles, the cards its
// tiles become, the page's frame and links, and the page's views of the settings, the shown
// sample, the devices and their histories.
struct SummaryTileStripParts {
    SummaryPanels& panels;
    SummaryTopListPanel& topLists;
    SummaryCards& cards;
    // The parent of the System Pressure explanation.
    QWidget* dialogParent = nullptr;
    std::function<const core::SettingsRecord&()> settings;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayed;
    std::function<const std::vector<core::DeviceSnapshot>&()> devices;
    std::function<const WindowSampleHistories&()> histories;
    std::function<double()> cpuScale;
    // Whether the user keeps a process out of lists and reports.
    std::function<bool(const core::ProcessSnapshot&)> processHidden;
    // The merged network interfaces while they are listed apart, else nothing; null never merges.
    std::function<const std::optional<core::DeviceSnapshot>&()> combinedNetwork;
    // The page's scrolling content and the row of panels above the memory panel, null before
    // the page is built.
    std::function<QWidget*()> content;
    std::function<QWidget*()> topRow;
    // Grows the window to give the page `needed` pixels of height, once; null never grows it.
    std::function<void(int needed)> growWindow;
    // Shows the System Pressure explanation; null runs the dialog.
    std::function<void(QMessageBox&)> showPressureExplanation;
};

// The device tiles under the Summary panels (System Pressure, the network, the first disk and
// the graphics processors), and the fitting of the page to its viewport: which tiles and panels
// fit, and the window's one-time grow to show them all.
class SummaryTileStrip {
  public:
    explicit SummaryTileStrip(SummaryTileStripParts parts) : parts_(std::move(parts)) {}

    // The empty strip, a child of `parent`.
    QWidget* BuildTileRow(QWidget* parent);
    void RegisterSurfaces(SurfaceRegistry& surfaces);
    void RefreshSummaryTiles(const core::SystemSnapshot& snapshot);
    // A sample while Summary is not shown: only what the tiles carry from sample to sample (the
    // network tiles' full scale) follows it; their texts wait until the page is shown.
    void FollowHiddenSample(const core::SystemSnapshot& snapshot);
    // The tile devices in row order; refreshes the System Pressure device first.
    std::vector<const core::DeviceSnapshot*> SummaryTileDevices(
        const SystemPressureSummary& pressure);
    const std::map<core::DeviceKey, SummaryTile, core::DeviceKeyLess>& SummaryTiles() const {
        return summary_tiles_;
    }
    void ExplainSystemPressure();
    // A new text size: the tiles re-measure their texts.
    void ReserveTextWidths();

    // Fitting the page to its viewport, and the window to the page.
    void FitSummaryTiles();
    void RelayoutSummary();
    void FitWindowToSummary();
    // The scroll area's viewport, null before the page is built.
    QWidget* ContentViewport() const;
    bool ContentVisible() const;
    int TileCount() const;

    // The self-test's probes of the strip (summary_self_test_steps.cpp). The System Pressure
    // tile leads the strip and shows the composite of `current`.
    bool SelfTestSystemPressure(const core::SystemSnapshot* current) const;
    // The shown tiles keep their widths and headings under the widest readings, in a window
    // `windowWidth` wide, naming on stderr each that does not; the tiles then show `current`.
    bool SelfTestFooterTiles(const core::SystemSnapshot* current, int windowWidth);

  private:
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;

    void RebuildSummaryTiles(const std::vector<const core::DeviceSnapshot*>& list);
    SummaryTile BuildSummaryTile(const core::DeviceSnapshot& device);
    void UpdateSummaryTile(const SummaryTile& tile, const core::DeviceSnapshot& device,
                           const core::SystemSnapshot& snapshot,
                           const SystemPressureSummary& pressure, const GpuTileSummary& gpus);
    void UpdateTileReading(const SummaryTile& tile, const core::DeviceSnapshot& device);
    double NetworkTileScale(const core::DeviceSnapshot& device, double rate);

    SummaryTileStripParts parts_;
    // Where the tiles' meters take the glow the other meters have; null before registration.
    SurfaceRegistry* surfaces_ = nullptr;
    QWidget* summaryTileRowWidget_ = nullptr;
    QHBoxLayout* summaryTileRow_ = nullptr;
    std::map<core::DeviceKey, SummaryTile, core::DeviceKeyLess> summary_tiles_;
    // The least width of each tile in the strip, kept so fitting allocates nothing per sample.
    std::vector<int> summaryTileWidths_;
    // Full scale of each network tile, bytes per second.
    std::map<core::DeviceKey, double, core::DeviceKeyLess> tile_rate_peaks_;
    std::optional<core::DeviceSnapshot> system_pressure_device_;
};

}  // namespace kavo::host::linux_client
