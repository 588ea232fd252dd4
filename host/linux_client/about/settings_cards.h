#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

namespace kavo::host::linux_client {

class TaskManagerWindow;

// A muted, word-wrapped description row one point below body text; the caller may re-word it.
QLabel* AddSettingsDescriptionRow(QFormLayout* form, const QString& text);

// Fill the Settings page's "About" and "Global shortcut" cards: each gives `card` a form layout
// when it has none and builds the window's section into it.
void FillAboutCardFor(TaskManagerWindow& window, QWidget* card);
void FillGlobalShortcutCardFor(TaskManagerWindow& window, QWidget* card);

}  // namespace kavo::host::linux_client
