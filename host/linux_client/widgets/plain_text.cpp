#include "host/linux_client/widgets/plain_text.h"

#include <QLabel>

namespace kavo::host::linux_client {

void SetPlainText(QLabel* label, const QString& text) {
    if (label == nullptr) return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    // pre-wrap keeps the line breaks and runs of spaces that plain text would show.
    return QStringLiteral("<qt><span style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</span></qt>");
}

}  // namespace kavo::host::linux_client
