#pragma once

#include <QFont>
#include <QFontDatabase>

namespace kavo::host::linux_client {

// The system's font of `kind` at the application font's size (points where it has them, else
// pixels), so text built from it follows the size the user chose.
QFont SystemFontAtApplicationSize(QFontDatabase::SystemFont kind = QFontDatabase::GeneralFont);

}  // namespace kavo::host::linux_client
