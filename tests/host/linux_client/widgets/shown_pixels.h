#pragma once

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace kavo::host::linux_client::test_support {

// What the shown top-level `window` has on screen once its pending repaints are done.
inline QImage ShownPixels(QWidget& window) {
    QApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace kavo::host::linux_client::test_support
