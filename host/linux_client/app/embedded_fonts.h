#pragma once

#include <QByteArray>
#include <QString>

namespace kavo::host::linux_client {

// The bytes of an embedded font as the font database should keep them: the program's own
// bytes where the resource is stored as it is, so no copy is made, and an unpacked copy
// otherwise. Empty when no such resource exists.
QByteArray EmbeddedFontBytes(const QString& path);

// Registers an embedded font with the application font database and returns its id (-1 when
// it could not be). Registered by its resource path, Qt would read the font into memory once
// for the database and once more for every face it opens from it; registered from its bytes,
// the database and every face share the one copy the program carries anyway.
int RegisterEmbeddedFont(const QString& path);

}  // namespace kavo::host::linux_client
