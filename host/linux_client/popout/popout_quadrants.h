#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "core/skin/popout_skin.h"
#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_surfaces.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The popout's reading tiles, the auxiliary row under the process list, and what each shows
// of the readout the main window hands over after every sample.
namespace kavo::host::linux_client {

class PopoutPointer;
class PopoutSkinMeterWidget;

// One reading tile of the meter strip; the widgets belong to the window's tree.
struct QuadrantTile {
    core::SkinChannel kind = core::SkinChannel::cpu;
    PopoutActionSurface* surface = nullptr;
    QLabel* label = nullptr;
    QLabel* valueLabel = nullptr;
    PopoutSkinMeterWidget* meter = nullptr;
};

// One cell of the auxiliary row: a title and two lines of text.
struct AuxiliaryCell {
    core::SkinChannel kind = core::SkinChannel::disk;
    PopoutActionSurface* surface = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* firstLine = nullptr;
    QLabel* secondLine = nullptr;
};

class PopoutQuadrants {
  public:
    // `skin` belongs to the window and `pointer` runs the clicks; both outlive the sections.
    // `showChannel` is called with the channel of an activated tile or cell.
    PopoutQuadrants(const core::PopoutSkin* skin, PopoutPointer* pointer,
                    std::function<void(core::SkinChannel)> showChannel);

    void BuildQuadrants(QWidget* parent, QVBoxLayout* body, const TileBackdrop& backdrop,
                        bool resizable);
    // Nothing unless the skin shows the row.
    void BuildAuxiliaryRow(QWidget* parent, QVBoxLayout* body);

    void ApplyReadout(const PopoutReadout& readout);
    void ApplyAuxiliaryReadout(const PopoutReadout& readout);
    void StyleQuadrants();
    // The cells and the disk's activity dot.
    void StyleAuxiliaryRow();
    // What each tile and cell must be given for its figures to show whole.
    void FitTileWidths();
    void FitAuxiliaryWidths();
    void SetBloomMultiplier(double multiplier);

    const std::vector<QuadrantTile>& Tiles() const { return tiles_; }
    const std::vector<AuxiliaryCell>& AuxiliaryCells() const { return cells_; }
    QWidget* MeterStrip() const { return meterStrip_; }
    QGridLayout* MeterGrid() const { return meterGrid_; }
    QWidget* Block() const { return block_; }
    QLabel* DiskDot() const { return diskActivityDot_; }

  private:
    QColor DiskDotColor() const;

    const core::PopoutSkin* skin_;
    PopoutPointer* pointer_;
    std::function<void(core::SkinChannel)> showChannel_;

    QWidget* meterStrip_ = nullptr;
    QGridLayout* meterGrid_ = nullptr;
    QWidget* block_ = nullptr;
    std::vector<QuadrantTile> tiles_;
    std::vector<AuxiliaryCell> cells_;
    QLabel* diskActivityDot_ = nullptr;
    bool diskActive_ = false;
};

}  // namespace kavo::host::linux_client
