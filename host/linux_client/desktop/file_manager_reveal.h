#pragma once

#include <QString>
#include <functional>

namespace kavo::host::linux_client {

// Shows `path` selected in the desktop's file manager; when the file manager cannot be asked,
// opens the containing folder for the desktop user. Waits at most 2 s for the file manager.
// False when neither could be done.
bool RevealInFileManager(const QString& path);

namespace detail {

// Test hook: replaces the opener of the containing folder (the desktop user's opener by
// default); an empty function restores it.
void ReplaceRevealFolderOpenerForTest(std::function<bool(const QString&)> opener);

}  // namespace detail

}  // namespace kavo::host::linux_client
