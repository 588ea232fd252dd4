#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"

class QFrame;
class QLabel;
class QWidget;

namespace kavo::host::linux_client {

class ElidedLabel;
class VfdMeterWidget;
struct GpuTileSummary;
struct SystemPressureSummary;

// One card of the Summary device-tile row. The widgets belong to `frame` through Qt's parent
// chain; the record only points at them.
struct SummaryTile {
    QFrame* frame = nullptr;
    ElidedLabel* titleLabel = nullptr;
    QWidget* detailRow = nullptr;
    ElidedLabel* detailLabel = nullptr;
    QLabel* noteLabel = nullptr;
    VfdMeterWidget* meter = nullptr;
    ElidedLabel* valueLabel = nullptr;
    // The least width of the tile's content that shows its texts whole, in the font it was
    // measured in. It only grows while the font stays, so a figure that gains a digit does not
    // make the strip drop and regain the tile from one sample to the next.
    int textWidth = 0;
    QFont textFont;
    // The widths of the texts this tile showed, per text, in the fonts they were measured in:
    // figures repeat, and shaping a text again costs more than the whole refresh of the tile.
    QHash<QString, int> detailWidths;
    QHash<QString, int> noteWidths;
    QHash<QString, int> valueWidths;
    QFont valueFont;
    QFont noteFont;
    QFont titleFont;
    // The title's "…"; -1 until measured.
    int ellipsisWidth = -1;
    // How often a text of the tile was measured (for tests).
    int textMeasurements = 0;

    void ShowPressureDetail(const SystemPressureSummary& pressure) const;
    void ShowNetworkDetail(const core::DeviceSnapshot& device, double scale) const;
    void ShowNetworkRate(const core::DeviceSnapshot& device, std::optional<double> rate,
                         double scale) const;
    void ShowDiskDetail(const core::DeviceSnapshot& device,
                        const core::SystemSnapshot& snapshot) const;
    void ShowGpuDetail(const GpuTileSummary& gpus) const;
    void ShowGpuTemperature(const GpuTileSummary& gpus) const;
    void SetNote(const QString& text) const;
    // The frame width that holds the tile's current value, detail and note whole; the strip
    // gives every tile the widest of these and shows only the tiles that fit.
    int ReserveTextWidth();
};

}  // namespace kavo::host::linux_client
