#include "host/linux_client/popout/popout_surfaces.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {

SkinTile::SkinTile(const core::PopoutSkin* skin, QWidget* parent) : QFrame(parent), skin_(skin) {}
SkinTile::~SkinTile() = default;

void SkinTile::paintEvent(QPaintEvent* event) {
    if (!PaintOverBackdrop(event->region())) PaintSkinTile(this, *skin_);
}

// A glow step repaints rows on this tile many times a second; stroking and filling the
// tile's whole outline for a few rows' worth of pixels cost more than the rows themselves.
// The tile is painted once over the window's frame beneath it, and each repaint copies its
// part. Qt paints the window into the same region just before the tile, so the copy gives
// the pixels a paint straight onto the window's frame gives.
bool SkinTile::PaintOverBackdrop(const QRegion& exposed) {
    if (!backdrop_.windowPaints) return false;
    // Painted on its own (a grab of the tile alone), the window's frame is not beneath it.
    const std::uint64_t windowPaints = *backdrop_.windowPaints;
    if (windowPaints == windowPaintsSeen_) return false;
    windowPaintsSeen_ = windowPaints;
    const QImage* kept = KeptBacking();
    if (!kept) return false;
    // Only the repainted parts, in bands, as the window lays its frame.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : exposed) DrawImageAround(&painter, *kept, QRect(), part);
    return true;
}

const QImage* SkinTile::KeptBacking() {
    if (!backdrop_.frame || !backdrop_.frameVersion || !backdrop_.windowPaints) return nullptr;
    const QImage& frame = *backdrop_.frame;
    if (devicePixelRatio() != 1.0 || frame.devicePixelRatio() != 1.0) return nullptr;
    const QRect place(mapTo(window(), QPoint(0, 0)), size());
    if (!frame.rect().contains(place)) return nullptr;
    const KeptFor keptFor{*backdrop_.frameVersion, place, CurrentHighContrastPalette().active,
                          SkinColorToQColor(skin_->tileFill.first).rgba(),
                          SkinColorToQColor(skin_->tileStroke).rgba()};
    if (kept_.isNull() || !(keptFor == keptFor_)) {
        kept_ = frame.copy(place);
        QPainter painter(&kept_);
        PaintSkinTile(painter, size(), *skin_);
        keptFor_ = keptFor;
    }
    return &kept_;
}

PopoutActionSurface::PopoutActionSurface(const core::PopoutSkin* skin, QWidget* parent)
    : QPushButton(parent), skin_(skin) {}
PopoutActionSurface::~PopoutActionSurface() = default;

QSize PopoutActionSurface::sizeHint() const { return layout() ? layout()->sizeHint() : QSize(); }

QSize PopoutActionSurface::minimumSizeHint() const {
    return layout() ? layout()->sizeHint() : QSize();
}

void PopoutActionSurface::SetOverlayColor(const QColor& color) {
    if (!StoreIfChanged(overlayColor_, color)) return;
    FollowBacking();
    update();
}

void PopoutActionSurface::SetBacking(SkinTile* tile) {
    backing_ = tile;
    FollowBacking();
}

const QImage* PopoutActionSurface::Backing() const {
    // Only a row of the tile it lies wholly inside; whatever the row draws goes over it as
    // over the window and the tile.
    if (!backing_ || parentWidget() != backing_ || devicePixelRatio() != 1.0 ||
        !backing_->rect().contains(geometry()))
        return nullptr;
    return backing_->KeptBacking();
}

void PopoutActionSurface::FollowBacking() {
    const bool backed = Backing() != nullptr;
    if (testAttribute(Qt::WA_OpaquePaintEvent) != backed)
        setAttribute(Qt::WA_OpaquePaintEvent, backed);
}

void PopoutActionSurface::moveEvent(QMoveEvent* event) {
    QPushButton::moveEvent(event);
    FollowBacking();
}

void PopoutActionSurface::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    FollowBacking();
}

// A row repainted under its fading glow many times a second is a flat, empty, idle button in
// a transparent container, which the style draws as nothing; it is not asked to.
bool PopoutActionSurface::DrawsNothingPlain() const {
    return isFlat() && text().isEmpty() && icon().isNull() && !menu() && !isDown() &&
           !isChecked() && !isDefault() && !hasFocus() && !underMouse();
}

void PopoutActionSurface::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void PopoutActionSurface::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }
void PopoutActionSurface::mouseDoubleClickEvent(QMouseEvent* event) { event->ignore(); }
void PopoutActionSurface::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }

void PopoutActionSurface::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PopoutActionSurface::paintEvent(QPaintEvent* event) {
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // Qt painted nothing beneath: the tile over the window's frame is laid here, as they
        // would have left it.
        const QImage* backing = Backing();
        if (!backing) {
            // No longer backed (the tile left the window's frame, another pixel ratio): what
            // lies beneath is painted again on the next pass.
            setAttribute(Qt::WA_OpaquePaintEvent, false);
            if (backing_) backing_->update(geometry());
            return;
        }
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QPoint at = geometry().topLeft();
        for (const QRect& part : event->region())
            painter.drawImage(part.topLeft(), *backing, part.translated(at));
    }
    if (skin_) {
        PaintSkinTile(this, *skin_);
    } else if (!DrawsNothingPlain()) {
        QPushButton::paintEvent(event);
    }
    if (!(overlayColor_.isValid() && overlayColor_.alpha() > 0) && !hasFocus()) return;
    QPainter painter(this);
    if (overlayColor_.isValid() && overlayColor_.alpha() > 0) PaintOverlay(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The glow takes a new colour on every animation step while its shape stays. The shape is
// rasterised once per size, and each step tints a copy of it: a pixel the fill covers by c
// then holds the colour scaled by c, and laying it over the row blends exactly as the
// antialiased fill of the shape in that colour does.
void PopoutActionSurface::PaintOverlay(QPainter& painter) {
    const double radius = 3 * CurrentDesignMetrics().uiScale;
    const qreal ratio = devicePixelRatio();
    if (overlayShape_.size() != size() * ratio || overlayShape_.devicePixelRatio() != ratio ||
        overlayShapeRadius_ != radius) {
        overlayShape_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        overlayShape_.setDevicePixelRatio(ratio);
        overlayShape_.fill(Qt::transparent);
        QPainter shape(&overlayShape_);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(Qt::NoPen);
        shape.setBrush(Qt::white);
        shape.drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
        overlayShapeRadius_ = radius;
    }
    if (overlayTinted_.size() != overlayShape_.size()) {
        overlayTinted_ = QImage(overlayShape_.size(), QImage::Format_ARGB32_Premultiplied);
        overlayTintedShape_ = 0;
    }
    overlayTinted_.setDevicePixelRatio(ratio);
    // cacheKey changes when the shape is made again, so a new shape is tinted anew.
    if (overlayTintedShape_ != overlayShape_.cacheKey() ||
        overlayTintedRgba_ != overlayColor_.rgba()) {
        overlayTintedShape_ = overlayShape_.cacheKey();
        overlayTintedRgba_ = overlayColor_.rgba();
        ++overlayTints_;
        QPainter tint(&overlayTinted_);
        tint.setCompositionMode(QPainter::CompositionMode_Source);
        tint.drawImage(QPoint(0, 0), overlayShape_);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(0, 0, width(), height()), overlayColor_);
    }
    painter.drawImage(QPoint(0, 0), overlayTinted_);
}

void DropAccessibleInterface(QObject* object) {
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void SetAccessibleNameIfChanged(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace kavo::host::linux_client
