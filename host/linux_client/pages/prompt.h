#pragma once

#include <QString>
#include <functional>

namespace kavo::host::linux_client {

enum class PromptKind { question, information, warning };

// Asks the user: a question answered Yes (true) or No, or an information or warning box
// (always true).
using PromptSeam = std::function<bool(PromptKind, const QString& title, const QString& text)>;

}  // namespace kavo::host::linux_client
