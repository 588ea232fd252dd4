#include "host/linux_client/popout/popout_frame_painter.h"

#include <QBrush>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>

#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

QPen OutlinePen(const QColor& color, double width) {
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

PopoutFramePainter::PopoutFramePainter(const LinuxPopoutSkin* skin) : skin_(skin) {}

// The frame changes only with the size, the look and the header's place, while the rows'
// glow repaints small parts of the window many times a second: the frame is painted once
// into a kept picture, and each repaint copies only its part.
void PopoutFramePainter::Paint(QWidget& window, const std::optional<QRect>& headerRect,
                               QPaintEvent* event) {
    const qreal ratio = window.devicePixelRatio();
    const QSize size = window.size();
    const bool highContrast = CurrentHighContrastPalette().active;
    const QRgb strokeRgba = SkinColorToQColor(skin_->skin.windowStroke).rgba();
    const QRgb fillRgba = SkinColorToQColor(skin_->skin.windowFill.first).rgba();
    if (frameStale_ || frame_.size() != size * ratio || frame_.devicePixelRatio() != ratio ||
        frameHeaderRect_ != headerRect || frameHighContrast_ != highContrast ||
        frameStrokeRgba_ != strokeRgba || frameFillRgba_ != fillRgba) {
        frame_ = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        PaintFrame(painter, size, headerRect);
        frameStale_ = false;
        ++frameVersion_;
        frameHeaderRect_ = headerRect;
        frameHighContrast_ = highContrast;
        frameStrokeRgba_ = strokeRgba;
        frameFillRgba_ = fillRgba;
    }
    // The region is cleared to transparent before painting, so laying the picture over it
    // gives the very pixels the frame painted there. Only the repainted parts are laid, in
    // bands: the whole window's height under a glow step's few row rectangles makes Qt wake
    // its thread pool for every repaint.
    QPainter painter(&window);
    for (const QRect& exposed : event->region())
        DrawImageAround(&painter, frame_, QRect(), DevicePixelsOf(exposed, ratio));
    ++windowPaints_;
}

void PopoutFramePainter::PaintFrame(QPainter& painter, QSize size,
                                    const std::optional<QRect>& header) {
    const core::PopoutSkin& skin = skin_->skin;
    const bool highContrast = CurrentHighContrastPalette().active;
    painter.setRenderHint(QPainter::Antialiasing);
    const double g = skin.windowGlow ? skin.windowGlow->radius : 0.0;
    const QRectF rect(g, g, size.width() - 2 * g, size.height() - 2 * g);
    const QPainterPath path = SkinWindowPath(skin, rect);

    if (!highContrast && skin.windowGlow) {
        QColor glow = SkinColorToQColor(skin.windowGlow->color.value_or(skin.windowStroke));
        glow.setAlphaF(glow.alphaF() * 0.32);
        painter.strokePath(path, OutlinePen(glow, 1.5 * g));
    }

    painter.save();
    painter.setClipPath(path);
    painter.fillRect(rect, SkinFillBrush(skin.windowFill, rect));
    if (!highContrast && skin_->windowArtPicture && skin.windowArt)
        DrawSkinPicture(painter, rect, *skin_->windowArtPicture, *skin.windowArt, windowArtCache_);
    if (header) {
        const QRectF hr = *header;
        painter.fillRect(hr, SkinFillBrush(skin.headerFill, hr));
        if (!highContrast && skin_->headerArtPicture && skin.headerArt)
            DrawSkinPicture(painter, hr, *skin_->headerArtPicture, *skin.headerArt,
                            headerArtCache_);
        if (skin.headerRule) {
            painter.setPen(OutlinePen(SkinColorToQColor(*skin.headerRule), 1));
            painter.drawLine(QPointF(hr.x(), hr.y() + hr.height()),
                             QPointF(hr.x() + hr.width(), hr.y() + hr.height()));
        }
    }
    painter.restore();

    if (skin.borderWidth > 0 && skin.windowStroke.a != 0 && skin.shape != core::SkinShape::mask)
        painter.strokePath(path,
                           OutlinePen(SkinColorToQColor(skin.windowStroke), skin.borderWidth));
}

}  // namespace kavo::host::linux_client
