#pragma once

#include <QString>

namespace kavo::host::linux_client {

// The user's skin folder, made when missing; empty, with the reason in `failure`, when there
// is none or it cannot be made.
QString PrepareUserSkinsFolder(QString* failure = nullptr);

// Opens the user's skin folder in the file manager, creating it first; when it cannot be made
// the user is told why and nothing is opened.
void OpenUserSkinsFolder();

}  // namespace kavo::host::linux_client
