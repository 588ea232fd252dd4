#pragma once

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

namespace kavo::host::linux_client {

// "KAVO_" + the minute the recording began, e.g. KAVO_20240131_0915.
QString RecordingBaseName(const QDateTime& when);

// The first free file name of base.webm, base-2.webm, base-3.webm, ...; `exists` is asked about
// file names, not paths, and must not be empty.
QString UniqueRecordingPath(const QString& baseName,
                            const std::function<bool(const QString& fileName)>& exists);

// Whether `folder` holds any entry named `fileName`: a link counts even when it leads nowhere,
// as the writer never opens through one.
bool RecordingNameTaken(const QString& folder, const QString& fileName);

// The clock and elapsed-time stamp drawn on every frame: "2024-01-31 09:15:00 · 00:01:05".
QString RecordingStampText(const QDateTime& now, std::int64_t elapsedSeconds);

// The largest rectangle of `aspect`'s proportions centred in `bounds`; `bounds` itself when
// either is empty.
QRect AspectFitRect(QSize aspect, const QRect& bounds);

}  // namespace kavo::host::linux_client
