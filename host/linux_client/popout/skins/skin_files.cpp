#include "host/linux_client/popout/skins/skin_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <cerrno>
#include <string_view>

#include "core/skin/popout_skin_reader.h"
#include "core/text/ascii.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/popout/skins/picture_structure.h"

namespace kavo::host::linux_client {
namespace {

constexpr qint64 kReadChunkBytes = 16384;
constexpr int kPictureMaxSide = 4096;
constexpr qint64 kPictureMaxBytes = 16 * 1024 * 1024;  // at 4 bytes per pixel

struct PictureFormat {
    std::string_view extension;
    const char* format;
};

// Each accepted extension names the one decoder that may read the file, so a file that is
// really another format is refused rather than handed to whichever decoder claims it.
constexpr std::array<PictureFormat, 7> kPictureFormats = {{
    {"png", "png"},
    {"jpg", "jpeg"},
    {"jpeg", "jpeg"},
    {"gif", "gif"},
    {"tif", "tiff"},
    {"tiff", "tiff"},
    {"bmp", "bmp"},
}};

bool FitsPictureLimits(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kPictureMaxSide && height <= kPictureMaxSide &&
           width * height * 4 <= kPictureMaxBytes;
}

const char* PictureFormatOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view extension = name.substr(dot + 1);
    for (const PictureFormat& entry : kPictureFormats) {
        if (core::EqualsIgnoringAsciiCase(extension, entry.extension)) return entry.format;
    }
    return nullptr;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

std::optional<QByteArray> ReadResourceFile(const QString& path, qint64 cap) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 0 || info.size() > cap) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QByteArray> ReadSkinFile(const QString& path, qint64 cap) {
    if (path.startsWith(u':')) return ReadResourceFile(path, cap);
    // The user's skins are opened as the user's files of this run are: in an elevated run by the
    // user-side helper, as the user. A link is not followed.
    OpenedUserFile opened = UserFilesInUse().OpenForReading(QFile::encodeName(path).toStdString(),
                                                            std::uint64_t(cap), false);
    if (!opened.outcome.ok) return std::nullopt;
    const Descriptor file(opened.fd.release());
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        status.st_size > cap) {
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(status.st_size));
    char chunk[kReadChunkBytes];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        // The file grew past the cap after it was measured.
        if (bytes.size() + got > cap) return std::nullopt;
        bytes.append(chunk, got);
    }
    return bytes;
}

std::optional<QImage> LoadSkinPicture(const std::optional<core::SkinImage>& reference,
                                      const QString& pictureFolder, bool* pictureTooLarge) {
    if (!reference || pictureFolder.isEmpty()) return std::nullopt;
    const std::string& name = reference->file;
    if (!core::IsPortableFileName(name)) return std::nullopt;
    const char* format = PictureFormatOf(name);
    if (format == nullptr) return std::nullopt;
    const auto bytes =
        ReadSkinFile(pictureFolder + u'/' + QString::fromStdString(name), kSkinPictureMaxBytes);
    if (!bytes) return std::nullopt;

    // Every length the file declares is checked before a decoder trusts it, and the size is
    // taken from the headers so that no decoder runs to learn it. The decoders' allocation
    // limit is left alone: it is process-wide, and the catalogue is read beside the GUI thread.
    const auto declared = WalkPictureStructure(
        std::string_view(bytes->constData(), std::size_t(bytes->size())), format);
    if (!declared) return std::nullopt;
    if (!FitsPictureLimits(declared->width, declared->height)) {
        if (pictureTooLarge != nullptr) *pictureTooLarge = true;
        return std::nullopt;
    }

    QBuffer buffer;
    buffer.setData(*bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage picture = reader.read();
    if (picture.isNull()) return std::nullopt;
    // A decoder may still make more than the headers said.
    if (!FitsPictureLimits(picture.width(), picture.height())) {
        if (pictureTooLarge != nullptr) *pictureTooLarge = true;
        return std::nullopt;
    }
    return picture;
}

}  // namespace kavo::host::linux_client
