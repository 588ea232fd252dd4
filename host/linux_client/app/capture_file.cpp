#include "host/linux_client/app/capture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/io/durable_files.h"
#include "host/linux_client/app/invoking_user.h"

namespace kavo::host::linux_client {

namespace {
constexpr std::uint32_t kCaptureFileMode = 0644;
}  // namespace

std::string CaptureFailureReason(const std::string& writeError) {
    const std::size_t colon = writeError.rfind(": ");
    if (colon == std::string::npos) return writeError;
    const std::string_view number = std::string_view(writeError).substr(colon + 2);
    if (number.empty() || number.size() > 4 ||
        number.find_first_not_of("0123456789") != std::string_view::npos) {
        return writeError;
    }
    return writeError.substr(0, colon + 2) +
           std::generic_category().message(std::stoi(std::string(number)));
}

bool WriteCaptureImage(const QImage& image, const QString& path) {
    const std::filesystem::path target = path.toStdString();
    std::string failure;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    std::error_code error;
    // A missing folder is a mistyped path more often than a wish for a new folder.
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        failure = error ? error.message()
                        : std::generic_category().message(
                              std::filesystem::exists(folder, error) ? ENOTDIR : ENOENT);
    } else if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
               !image.save(&buffer, "PNG")) {
        failure = "the image could not be encoded";
    } else if (const UserFileOwner owner = InvokingUserFileOwner(); owner.active) {
        // Elevated, the path may lie in the user's tree: no link on the way is followed and
        // the picture is the user's.
        const UserFileOutcome written =
            WriteFileForInvokingUser(std::filesystem::absolute(target, error),
                                     std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     kCaptureFileMode, owner);
        if (!written.ok) failure = written.message;
    } else if (!core::WriteFileAtomically(
                   target, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                   core::AtomicWriteOptions{}, &failure)) {
        failure = CaptureFailureReason(failure);
    }
    if (failure.empty()) return true;
    std::fprintf(stderr, "kavo: could not write the capture to %s: %s\n", qUtf8Printable(path),
                 failure.c_str());
    std::fflush(stderr);
    return false;
}

}  // namespace kavo::host::linux_client
