#include "host/linux_client/widgets/focus_ring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace kavo::host::linux_client {
namespace {

// The ring's two pixels of pen and the pixel its smoothing touches inside them.
constexpr int kRingReach = 3;

}  // namespace

KeyboardFocusRing::KeyboardFocusRing(QWidget* target, int radius)
    : QWidget(target), target_(target), radius_(radius) {
    setObjectName(QStringLiteral("KeyboardFocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setGeometry(target->rect());
    hide();
    target->installEventFilter(this);
}

bool KeyboardFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::FocusIn:
                setGeometry(target_->rect());
                raise();
                show();
                break;
            case QEvent::FocusOut:
                hide();
                break;
            case QEvent::Resize:
                setGeometry(target_->rect());
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocusRing::paintEvent(QPaintEvent* event) {
    // The ring runs along the edges, its corners within their radius of them. A repaint of the
    // target's inside, such as a few table cells a sample changed, leaves it as it was.
    const int reach = kRingReach + radius_;
    if (!event->region().intersects(
            QRegion(rect()).subtracted(rect().adjusted(reach, reach, -reach, -reach))))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QGuiApplication::palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), radius_, radius_,
                            Qt::AbsoluteSize);
}

KeyboardFocusRing* AttachKeyboardFocusRing(QWidget* target, int radius) {
    return target ? new KeyboardFocusRing(target, radius) : nullptr;
}

void EnableKeyboardFocusRing(QWidget* widget, int radius) {
    if (!widget) return;
    widget->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(widget, radius);
}

}  // namespace kavo::host::linux_client
