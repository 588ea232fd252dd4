/*
 * Supplies the names, stamp text and picture rectangle used for a recording. RecordingBaseName
 * yields a stem that UniqueRecordingPath can extend; RecordingNameTaken, once bound to a folder,
 * can answer its `exists` question.
 */
#include "host/linux_client/recording/recording_names.h"

#include <QFile>

#include "host/linux_client/app/user_files.h"

namespace kavo::host::linux_client {

QString RecordingBaseName(const QDateTime& when) {
    return QStringLiteral("KAVO_") + when.toString(QStringLiteral("yyyyMMdd_HHmm"));
}

QString UniqueRecordingPath(const QString& baseName,
                            const std::function<bool(const QString& fileName)>& exists) {
    const QString extension = QStringLiteral(".webm");
    QString name = baseName + extension;
    // The plain name is tried first and the suffix starts at 2, so with "A.webm" taken the next
    // candidate is "A-2.webm".
    for (std::int64_t n = 2; exists(name); ++n)
        name = QStringLiteral("%1-%2%3").arg(baseName).arg(n).arg(extension);
    return name;
}

bool RecordingNameTaken(const QString& folder, const QString& fileName) {
    // Looked at as the user's files of this run are: in an elevated run by the user-side helper.
    return UserFilesInUse()
        .Status(QFile::encodeName(folder + u'/' + fileName).toStdString())
        .has_value();
}

QString RecordingStampText(const QDateTime& now, std::int64_t elapsedSeconds) {
    // A negative elapsed time shows as 00:00:00; 3665 seconds gives 01:01:05.
    const std::int64_t s = std::max<std::int64_t>(elapsedSeconds, 0);
    const auto two = [](std::int64_t value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1 \u00B7 %2:%3:%4")
        .arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), two(s / 3600),
             two((s % 3600) / 60), two(s % 60));
}

QRect AspectFitRect(QSize aspect, const QRect& bounds) {
    if (aspect.width() <= 0 || aspect.height() <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return bounds;
    const std::int64_t W = bounds.width(), H = bounds.height();
    const std::int64_t w = aspect.width(), h = aspect.height();
    // Cross-multiplying compares the proportions without fractions. Fitting 1280x720 into 1000x500
    // gives 640000 < 720000, so the height limits: the width is 889 after rounding and the left
    // margin 55.
    if (H * w < h * W) {
        const std::int64_t width = (H * w + h / 2) / h;
        return QRect(bounds.left() + int((W - width) / 2), bounds.top(), int(width), int(H));
    }
    // Equal proportions land here too and give exactly H.
    const std::int64_t height = (h * W + w / 2) / w;
    return QRect(bounds.left(), bounds.top() + int((H - height) / 2), int(W), int(height));
}

}  // namespace kavo::host::linux_client
