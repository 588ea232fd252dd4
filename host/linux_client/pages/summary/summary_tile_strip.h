#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"

class QHBoxLayout;
class QWidget;

namespace kavo::host::linux_client {

class SummaryPage;
class SurfaceRegistry;
struct GpuTileSummary;
struct SystemPressureSummary;

// The device tiles under the Summary panels (System Pressure, the network, the first disk and
// the graphics processors), and the fitting of the page to its viewport: which tiles and panels
// fit, and the window's one-time grow to show them all.
class SummaryTileStrip {
  public:
    explicit SummaryTileStrip(SummaryPage& page) : page_(page) {}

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

  private:
    friend class SelfTestRun;
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;

    void RebuildSummaryTiles(const std::vector<const core::DeviceSnapshot*>& list);
    SummaryTile BuildSummaryTile(const core::DeviceSnapshot& device);
    void UpdateSummaryTile(const SummaryTile& tile, const core::DeviceSnapshot& device,
                           const core::SystemSnapshot& snapshot,
                           const SystemPressureSummary& pressure, const GpuTileSummary& gpus);
    void UpdateTileReading(const SummaryTile& tile, const core::DeviceSnapshot& device);
    double NetworkTileScale(const core::DeviceSnapshot& device, double rate);

    SummaryPage& page_;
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
