#include "host/linux_client/app/embedded_fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace kavo::host::linux_client {

QByteArray EmbeddedFontBytes(const QString& path) {
    const QResource resource(path);
    // A folder has no bytes.
    if (!resource.isValid() || !resource.data()) return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The resources are compiled into the program, so their bytes last as long as it runs.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
}

int RegisterEmbeddedFont(const QString& path) {
    const QByteArray bytes = EmbeddedFontBytes(path);
    if (bytes.isEmpty()) return -1;
    return QFontDatabase::addApplicationFontFromData(bytes);
}

}  // namespace kavo::host::linux_client
