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

std::unique_ptr<QMessageBox> PlainMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                             const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
    auto box = std::make_unique<QMessageBox>(icon, title, QString(), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (defaultButton != QMessageBox::NoButton) box->setDefaultButton(defaultButton);
    return box;
}

QMessageBox::StandardButton ShowPlainMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) {
    const std::unique_ptr<QMessageBox> box =
        PlainMessageBox(parent, icon, title, text, buttons, defaultButton);
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

}  // namespace kavo::host::linux_client
