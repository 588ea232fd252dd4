#include "host/linux_client/popout/popout_surfaces.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {

SkinTile::SkinTile(const core::PopoutSkin* skin, QWidget* parent) : QFrame(parent), skin_(skin) {}
SkinTile::~SkinTile() = default;

void SkinTile::paintEvent(QPaintEvent*) { PaintSkinTile(this, *skin_); }

PopoutActionSurface::PopoutActionSurface(const core::PopoutSkin* skin, QWidget* parent)
    : QPushButton(parent), skin_(skin) {}
PopoutActionSurface::~PopoutActionSurface() = default;

QSize PopoutActionSurface::sizeHint() const { return layout() ? layout()->sizeHint() : QSize(); }

QSize PopoutActionSurface::minimumSizeHint() const {
    return layout() ? layout()->sizeHint() : QSize();
}

void PopoutActionSurface::SetOverlayColor(const QColor& color) {
    if (StoreIfChanged(overlayColor_, color)) update();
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
    if (skin_) {
        PaintSkinTile(this, *skin_);
    } else if (!DrawsNothingPlain()) {
        QPushButton::paintEvent(event);
    }
    if (!(overlayColor_.isValid() && overlayColor_.alpha() > 0) && !hasFocus()) return;
    QPainter painter(this);
    if (overlayColor_.isValid() && overlayColor_.alpha() > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(overlayColor_);
        const double radius = 3 * CurrentDesignMetrics().uiScale;
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void DropAccessibleInterface(QObject* object) {
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

}  // namespace kavo::host::linux_client
