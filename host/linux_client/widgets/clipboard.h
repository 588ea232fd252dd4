#pragma once

#include <QString>

namespace kavo::host::linux_client {

// Copies `text` to the clipboard; nothing without one.
void CopyTextToClipboard(const QString& text);

}  // namespace kavo::host::linux_client
