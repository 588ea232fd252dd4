#pragma once

#include <functional>

#include "core/skin/popout_skin.h"
#include "host/linux_client/popout/popout_readout.h"

class QVBoxLayout;
class QWidget;

// The popout's per-core heat map in its clickable tile.
namespace kavo::host::linux_client {

class PopoutActionSurface;
class PopoutCoreGridWidget;
class PopoutPointer;

class PopoutCoreSection {
  public:
    // `skin` belongs to the window and `pointer` runs the tile's click; both outlive the
    // section. `activated` is called when the tile is clicked.
    PopoutCoreSection(const core::PopoutSkin* skin, PopoutPointer* pointer,
                      std::function<void()> activated);

    void Build(QWidget* parent, QVBoxLayout* body, bool resizable);
    // A fixed layout hides the block while no processor loads are known.
    void ApplyReadout(const PopoutReadout& readout, bool resizable);
    // The squares' idle and busy colours from the skin's CPU channel.
    void StyleColors();

    PopoutCoreGridWidget* Grid() const { return grid_; }
    PopoutActionSurface* Tile() const { return tile_; }
    QWidget* Block() const { return block_; }

  private:
    const core::PopoutSkin* skin_;
    PopoutPointer* pointer_;
    std::function<void()> activated_;
    PopoutCoreGridWidget* grid_ = nullptr;
    PopoutActionSurface* tile_ = nullptr;
    QWidget* block_ = nullptr;
};

}  // namespace kavo::host::linux_client
