#pragma once

#include <QString>

class QWidget;

namespace kavo::host::linux_client {

// The File menu's and command bar's prompt for a program to start.
void ShowRunNewTaskDialog(QWidget* parent);
enum class RunNewTaskOutcome { nothing, started, failed };
// Starts a typed command line detached, as the window's own user in its working folder.
RunNewTaskOutcome RunNewTaskCommand(const QString& text);

}  // namespace kavo::host::linux_client
