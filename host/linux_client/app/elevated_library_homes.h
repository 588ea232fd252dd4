#pragma once

// In an elevated run HOME and the XDG folders are root's own, and the program's own files for
// the user go through the user-side helper. What a library writes on its own still goes where
// those variables or its own settings say, and must land in a folder of root's alone. The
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
