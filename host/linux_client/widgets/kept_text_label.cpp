/*
 * Draws a plain single-line label from its kept layout and hands other labels to QLabel.
 */
#include "host/linux_client/widgets/kept_text_label.h"

#include <QPainter>

namespace kavo::host::linux_client {

void KeptTextLabel::paintEvent(QPaintEvent* event) {
    // QLabel's default format is Qt::AutoText, which fails this test, so only labels set to
    // Qt::PlainText are kept.
    const bool oneLine = textFormat() == Qt::PlainText && !wordWrap() && indent() <= 0 &&
                         pixmap().isNull() && frameShape() == QFrame::NoFrame;
    if (!oneLine) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int m = margin();
    line_.Draw(&painter, QRectF(contentsRect().adjusted(m, m, -m, -m)), alignment(), text(),
               font());
}

}  // namespace kavo::host::linux_client
