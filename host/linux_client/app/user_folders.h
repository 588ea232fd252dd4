#pragma once

#include <QStandardPaths>
#include <QString>

// The desktop user's standard folders. In an elevated run the process's own HOME and XDG homes
// are root's, so Qt's standard paths name root's folders; the user's come from the user-side
// helper, which read the user's environment and user-dirs.dirs as the user.
namespace kavo::host::linux_client {

// Qt's writable location when not elevated; elevated, the user's folder of that kind (with the
// organisation and application names for the application's own), or empty when the helper
// could not tell it.
QString UserWritableLocation(QStandardPaths::StandardLocation location);

}  // namespace kavo::host::linux_client
