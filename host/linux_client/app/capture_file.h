#pragma once

#include <QImage>
#include <QString>

namespace kavo::host::linux_client {

// Writes `image` as a PNG file at `path` through a fresh temporary, so a link or file already
// at `path` is replaced rather than written through; in an elevated run the picture is the
// desktop user's. On failure prints "kavo: could not write the capture to PATH: <reason>" to
// standard error and returns false.
bool WriteCaptureImage(const QImage& image, const QString& path);

}  // namespace kavo::host::linux_client
