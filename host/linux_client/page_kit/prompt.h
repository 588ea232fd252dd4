#pragma once

#include <QString>
#include <functional>

namespace kavo::host::linux_client {

enum class PromptKind { question, information, warning };

// Asks the user: a question answered Yes (true) or No, or an information or warning box
// (always true).
using PromptSeam = std::function<bool(PromptKind, const QString& title, const QString& text)>;

// Asks where to save a file: the dialog's caption, the proposed path and the file-type filter.
// Gives the chosen path, or an empty text when the user cancelled.
using SavePathSeam = std::function<QString(const QString& caption, const QString& proposedPath,
                                           const QString& filter)>;

}  // namespace kavo::host::linux_client
