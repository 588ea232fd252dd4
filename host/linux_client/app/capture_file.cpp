/*
 * Checks the target folder, encodes the image to PNG in memory and hands the finished bytes to the
 * UserFiles object in use. Each step runs only if the one before succeeded, and the first failure
 * leaves its reason in `failure`, which is printed at the end. Since encoding is complete before
 * WriteFile is called, an image that cannot be encoded never touches the target.
 */
#include "host/linux_client/app/capture_file.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "host/linux_client/app/user_files.h"

namespace kavo::host::linux_client {

namespace {
constexpr std::uint32_t kCaptureFileMode = 0644;
}  // namespace

bool WriteCaptureImage(const QImage& image, const QString& path) {
    const std::filesystem::path target = QFile::encodeName(path).toStdString();
    UserFiles& files = UserFilesInUse();
    std::string failure;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A missing folder is a mistyped path more often than a wish for a new folder.
    const std::filesystem::path folder = target.parent_path();
    int error = 0;
    // A bare name such as "shot.png" has no parent folder, so there is nothing to check.
    const std::optional<UserFileStatus> status =
        folder.empty() ? std::nullopt : files.Status(folder, true, &error);
    if (!folder.empty() && (!status || !S_ISDIR(status->mode))) {
        // Something that exists but is no folder gives ENOTDIR; otherwise the lookup's own error
        // is used, or ENOENT when it reported none.
        failure = path.toStdString() + ": " +
                  std::generic_category().message(status       ? ENOTDIR
                                                  : error != 0 ? error
                                                               : ENOENT);
    } else if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
               !image.save(&buffer, "PNG")) {
        failure = path.toStdString() + ": the image could not be encoded";
    } else if (const UserFileOutcome written = files.WriteFile(
                   target, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                   kCaptureFileMode, false);
               !written.ok) {
        failure = written.message;
    }
    if (failure.empty()) return true;
    std::fprintf(stderr, "kavo: could not write the capture to %s\n", failure.c_str());
    std::fflush(stderr);
    return false;
}

}  // namespace kavo::host::linux_client
