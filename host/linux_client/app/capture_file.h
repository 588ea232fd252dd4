#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace kavo::host::linux_client {

// Writes `image` as a PNG file at `path` through a fresh temporary, so a link or file already
// at `path` is replaced rather than written through. On failure prints
// "kavo: could not write the capture to PATH: <reason>" to standard error and returns false.
bool WriteCaptureImage(const QImage& image, const QString& path);

// The reason behind a failed capture write, in words: the error numbers WriteFileAtomically
// reports are spelled out.
std::string CaptureFailureReason(const std::string& writeError);

}  // namespace kavo::host::linux_client
