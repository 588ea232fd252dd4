#pragma once

#include <QStandardPaths>
#include <QString>

#include "host/linux_client/app/user_file_helper.h"

// The desktop user's standard folders. In an elevated run the process's own HOME and XDG homes
// are root's, so Qt's standard paths name root's folders; the user's come from the user-side
// helper, which read the user's environment and user-dirs.dirs as the user.
namespace kavo::host::linux_client {

// The user's folder of that kind (with the organisation and application names for the
// application's own), as the user's files of this run name it; empty when it cannot be told.
QString UserWritableLocation(QStandardPaths::StandardLocation location);

// The folder of that kind among the ones the helper read; empty for a kind it does not tell.
QString LocationInUserFolders(const UserFolders& folders,
                              QStandardPaths::StandardLocation location);

}  // namespace kavo::host::linux_client
