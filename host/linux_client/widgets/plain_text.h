#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

class QLabel;
class QWidget;

namespace kavo::host::linux_client {

// Text from outside the program (process names, command lines, paths, unit, session, device,
// skin and scan names, file contents) is shown as plain text: Qt reads markup in labels, tool
// tips and message boxes by default, and markup such as <img src=…> makes it open local files.

// Sets `text` on `label` as plain text.
void SetPlainText(QLabel* label, const QString& text);

// A tool tip that shows `text` literally: escaped inside an explicit rich-text wrapper, so a
// tool tip that looks like markup is never parsed as markup. Empty text gives an empty tip.
QString PlainToolTip(const QString& text);

// Gives `widget` the tool tip of PlainToolTip and `text` itself as its accessible description:
// Qt takes a widget's tool tip as its description, and would read the wrapper aloud. A label
// so set is marked with kPlainToolTipLabelProperty, for which the accessibility factory drops a
// description that repeats the label's name.
void SetPlainToolTip(QWidget* widget, const QString& text);
inline constexpr char kPlainToolTipLabelProperty[] = "kavoPlainToolTipLabel";

// What a label shows, as plain text (markup rendered).
QString ShownLabelText(const QLabel& label);

// A message box that shows `text` literally; PlainMessageBox builds it, ShowPlainMessageBox
// runs it and gives the button chosen.
std::unique_ptr<QMessageBox> PlainMessageBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton ShowPlainMessageBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace kavo::host::linux_client
