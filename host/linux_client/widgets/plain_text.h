#pragma once

#include <QString>

class QLabel;

namespace kavo::host::linux_client {

// Text from outside the program (process names, command lines, paths, unit, session, device,
// skin and scan names, file contents) is shown as plain text: Qt reads markup in labels, tool
// tips and message boxes by default, and markup such as <img src=…> makes it open local files.

// Sets `text` on `label` as plain text.
void SetPlainText(QLabel* label, const QString& text);

// A tool tip that shows `text` literally: escaped inside an explicit rich-text wrapper, so a
// tool tip that looks like markup is never parsed as markup. Empty text gives an empty tip.
QString PlainToolTip(const QString& text);

}  // namespace kavo::host::linux_client
