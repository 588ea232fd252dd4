/*
 * Brings a window to the front, restoring a minimised one first because show() alone would leave
 * it minimised.
 */
#include "host/linux_client/widgets/raise_window.h"

#include <QWidget>

namespace kavo::host::linux_client {

void ShowRaiseAndActivate(QWidget* window) {
    if (!window) return;
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

}  // namespace kavo::host::linux_client
