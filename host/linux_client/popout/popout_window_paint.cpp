#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include "host/linux_client/popout/popout_core_section.h"
#include "host/linux_client/popout/popout_frame_painter.h"
#include "host/linux_client/popout/popout_process_section.h"
#include "host/linux_client/popout/popout_quadrants.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_window.h"

// How the popout window takes its skin: the colours, fonts and glows of its widgets, its
// painted outline, header and pictures, and the mask that gives it its shape.
namespace kavo::host::linux_client {
namespace {

// The default skin follows the desktop: its dark colours on a dark desktop, light ones on a
// light desktop. Every other field keeps what the skin document says.
void FollowDesktopPalette(core::PopoutSkin& skin) {
    core::PopoutSkin look;
    if (QApplication::palette().color(QPalette::Current, QPalette::Window).lightness() >= 128) {
        const core::SkinFill light = core::SkinFill::Solid(core::SkinRgba(0xD9D9D9FF));
        const core::SkinColor ink = core::SkinRgba(0x1C1C1CFF);
        const core::SkinColor secondary = core::SkinRgba(0x555555FF);
        look.windowFill = look.headerFill = look.tileFill = light;
        look.titleColor = look.primaryText = look.controlTint = look.badgeTint = ink;
        look.secondaryText = look.gripColor = secondary;
        look.windowStroke = core::SkinRgba(0xA6A6A6FF);
        look.tileStroke = core::SkinRgba(0xB7B7B7FF);
    }
    skin.windowFill = look.windowFill;
    skin.headerFill = look.headerFill;
    skin.tileFill = look.tileFill;
    skin.windowStroke = look.windowStroke;
    skin.tileStroke = look.tileStroke;
    skin.titleColor = look.titleColor;
    skin.primaryText = look.primaryText;
    skin.secondaryText = look.secondaryText;
    skin.controlTint = look.controlTint;
    skin.badgeTint = look.badgeTint;
    skin.gripColor = look.gripColor;
}

}  // namespace

void PopoutWindow::ApplySkinStyle() {
    painter_->Invalidate();
    core::PopoutSkin& skin = skin_.skin;
    if (skin.id == kDefaultPopoutSkinId) FollowDesktopPalette(skin);
    const core::SkinColor& ground = skin.windowFill.first;
    SkinContrastBackground() = QColor(ground.r, ground.g, ground.b, ground.a);

    header_->Style();
    quadrants_->StyleQuadrants();
    cores_->StyleColors();
    processes_->Style();
    quadrants_->StyleAuxiliaryRow();
}

void PopoutWindow::paintEvent(QPaintEvent* event) {
    QWidget* header = header_ ? header_->Widget() : nullptr;
    painter_->Paint(*this, header ? std::optional(header->geometry()) : std::nullopt, event);
}

void PopoutWindow::UpdateShapeMask() {
    if (width() <= 0 || height() <= 0) return;
    const core::PopoutSkin& skin = skin_.skin;
    const double g = skin.windowGlow ? skin.windowGlow->radius : 0.0;
    const QRectF rect(g, g, width() - 2 * g, height() - 2 * g);
    const QPainterPath outline = SkinWindowPath(skin, rect);
    // The glow band stays inside the mask, or the halo would be cut away.
    QPainterPath glowBand;
    if (skin.windowGlow) {
        QPainterPathStroker stroker;
        stroker.setWidth(1.5 * g + 2);
        glowBand = stroker.createStroke(outline);
    }

    QRegion region;
    if (skin.shape == core::SkinShape::mask && skin_.shapeMaskPicture &&
        !skin_.shapeMaskPicture->isNull()) {
        QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect, *skin_.shapeMaskPicture);
        }
        region = QRegion(QBitmap::fromImage(picture.createAlphaMask()));
        if (skin.windowGlow) region = region.united(QRegion(glowBand.toFillPolygon().toPolygon()));
    } else {
        QPainterPath shape = outline;
        if (skin.windowGlow) shape = shape.united(glowBand);
        region = QRegion(shape.toFillPolygon().toPolygon(), Qt::OddEvenFill);
    }
    setMask(region);
}

}  // namespace kavo::host::linux_client
