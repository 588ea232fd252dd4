/*
 * Puts text on the system clipboard and gives widgets a focus ring for keyboard use.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>

#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_utilities.h"

namespace kavo::host::linux_client {

void CopyTextToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void EnableKeyboardFocusRing(QWidget* widget, int radius) {
    if (!widget) return;
    // Qt::TabFocus lets the Tab key reach the widget, while a mouse click on it leaves the focus
    // where it was.
    widget->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(widget, radius);
}

}  // namespace kavo::host::linux_client
