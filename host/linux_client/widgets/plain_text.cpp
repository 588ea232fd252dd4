/*
 * Puts text into labels, tool tips and message boxes so that Qt shows its characters instead of
 * reading them as markup. Labels and boxes are switched to the plain text format, while tool tips
 * escape the text inside a wrapper that is itself markup. No state is kept here beyond a property
 * left on labels given a tool tip.
 */
#include "host/linux_client/widgets/plain_text.h"

#include <QAccessible>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace kavo::host::linux_client {

void SetPlainText(QLabel* label, const QString& text) {
    if (label == nullptr) return;
    // The format goes first: under the default AutoText, setText would already examine the new
    // text for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    // pre-wrap keeps the line breaks and runs of spaces that plain text would show.
    return QStringLiteral("<qt><span style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</span></qt>");
}

void SetPlainToolTip(QWidget* widget, const QString& text) {
    if (widget == nullptr) return;
    auto* label = qobject_cast<QLabel*>(widget);
    // Only the first call on a label marks it and drops its accessible interface; later calls find
    // the mark set.
    if (label && !label->property(kPlainToolTipLabelProperty).toBool()) {
        label->setProperty(kPlainToolTipLabelProperty, true);
        // The factory picks the label's interface by the mark: one made before it is remade.
        if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(label))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
    const QString tip = PlainToolTip(text);
    if (widget->toolTip() != tip) widget->setToolTip(tip);
    // Each setting tells a listening screen reader, so an unchanged one is not set again.
    if (widget->accessibleDescription() != text) widget->setAccessibleDescription(text);
}

QString ShownLabelText(const QLabel& label) {
    const QString text = label.text();
    const Qt::TextFormat format = label.textFormat();
    // Under AutoText "<b>cpu</b>" comes back as "cpu"; under PlainText the same string keeps its
    // tags.
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

std::unique_ptr<QMessageBox> PlainMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                             const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
    // Built with empty text, since the constructor would take the text before the format is plain.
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
    // exec() blocks until the box closes; the box is then destroyed here, not left to its parent.
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

}  // namespace kavo::host::linux_client
