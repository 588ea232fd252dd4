#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"

class QPaintEvent;
class QPainter;
class QWidget;

// The popout window's own paint: its glow, fill, pictures, header and outline, kept as one
// picture and laid again only where the window repaints.
namespace kavo::host::linux_client {

class PopoutFramePainter {
  public:
    // `skin` belongs to the window, which outlives its painter.
    explicit PopoutFramePainter(const LinuxPopoutSkin* skin);

    // Paints the exposed parts of `window`; `header` is the header's place, none without one.
    void Paint(QWidget& window, const std::optional<QRect>& header, QPaintEvent* event);
    // The frame as it stands for a window of `size`, painted afresh.
    void PaintFrame(QPainter& painter, QSize size, const std::optional<QRect>& header);
    // After a change of look the next paint makes the kept picture again.
    void Invalidate() { frameStale_ = true; }
    // What tiles over the window lay down behind them.
    TileBackdrop Backdrop() const { return {&frame_, &frameVersion_, &windowPaints_}; }

  private:
    const LinuxPopoutSkin* skin_;
    SkinPictureCache windowArtCache_;
    SkinPictureCache headerArtCache_;
    // The kept picture and what it was painted for.
    QImage frame_;
    bool frameStale_ = true;
    std::uint64_t frameVersion_ = 0;
    std::uint64_t windowPaints_ = 0;
    std::optional<QRect> frameHeaderRect_;
    bool frameHighContrast_ = false;
    QRgb frameStrokeRgba_ = 0;
    QRgb frameFillRgba_ = 0;
};

}  // namespace kavo::host::linux_client
