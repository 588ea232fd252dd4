/*
 * Takes a system font and replaces its size with the application font's.
 */
#include "host/linux_client/widgets/application_font.h"

#include <QApplication>

namespace kavo::host::linux_client {

QFont SystemFontAtApplicationSize(QFontDatabase::SystemFont kind) {
    QFont font = QFontDatabase::systemFont(kind);
    const QFont application = QApplication::font();
    // pointSizeF() is -1 for a font sized in pixels, which sends it to the pixel branch.
    if (application.pointSizeF() > 0) {
        font.setPointSizeF(application.pointSizeF());
    } else if (application.pixelSize() > 0) {
        font.setPixelSize(application.pixelSize());
    }
    return font;
}

}  // namespace kavo::host::linux_client
