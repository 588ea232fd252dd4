/*
 * Shows a tray icon that alternates between a bright and a dark dot and passes clicks to
 * onClicked. The icon owns the blink timer and is the context of both connections, so deleting it
 * ends the blinking and the callbacks together.
 */
#include "host/linux_client/recording/recording_tray_indicator.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

namespace kavo::host::linux_client {
namespace {

constexpr int kTrayBlinkMs = 600;

QIcon TrayDot(const QColor& colour) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(6, 6, 20, 20));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

// Without a tray the constructor leaves early and `icon` stays null, which the destructor allows
// for.
RecordingTrayIndicator::RecordingTrayIndicator(QObject* parent) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    litIcon = TrayDot(QColor(232, 17, 35));
    dimIcon = TrayDot(QColor(96, 24, 28));
    icon = new QSystemTrayIcon(litIcon, parent);
    icon->setToolTip(
        QCoreApplication::translate("QObject", "Task Manager KAVO is recording. Click to stop."));
    QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // The context-menu click is left out, so it does not ask to stop.
                         if (reason != QSystemTrayIcon::Context && onClicked) onClicked();
                     });
    icon->show();
    blinkTimer = new QTimer(icon);
    blinkTimer->setInterval(kTrayBlinkMs);
    QObject::connect(blinkTimer, &QTimer::timeout, icon, [this] {
        lit = !lit;
        icon->setIcon(lit ? litIcon : dimIcon);
    });
    blinkTimer->start();
}

RecordingTrayIndicator::~RecordingTrayIndicator() {
    // The QPointer is null if the parent has already deleted the icon, which prevents a second
    // delete.
    if (icon) {
        icon->hide();
        delete icon;
    }
    onClicked = nullptr;
}

}  // namespace kavo::host::linux_client
