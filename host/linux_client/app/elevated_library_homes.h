#pragma once

// In an elevated run HOME and the XDG folders stay the desktop user's, so that the program's own
// files for the user land there (written through the descriptor walk). What a library writes
// there on its own would be root's files, made by path through any link the user placed. The
// writers of that kind a run of this program reaches:
//  - Qt's file dialog, which saves its history and sidebar through QSettings' user scope as
//    QtProject.conf in the configuration folder, and any other user-scope QSettings;
//  - a desktop theme's native file dialog (GTK's records recently used files in the data
//    folder; KDE's keeps settings of its own);
//  - Qt's cache of linked OpenGL shader programs in the cache folder;
//  - the GPU drivers' shader caches: Mesa's in the cache folder, NVIDIA's in ~/.nv.
// fontconfig writes its caches too, but as root to the system cache folder, listed first.
namespace kavo::host::linux_client {

// Points those writers at folders of root's: root's own configuration and cache folders, or a
// private temporary folder when those are not root's alone, or nowhere they can write. Does
// nothing in a run that is not elevated. Must run before the application object and any
// thread: it sets variables the drivers read.
void KeepLibraryWritesOutOfUserHome();

}  // namespace kavo::host::linux_client
