/*
 * Puts text on the regular clipboard through Qt, leaving the separate mouse selection of X11 as it
 * is.
 */
#include "host/linux_client/widgets/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kavo::host::linux_client {

void CopyTextToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace kavo::host::linux_client
