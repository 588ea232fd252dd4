#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/skin/popout_skin.h"

// The capped reads behind the skin catalogue. Skin folders belong to anyone, so nothing is
// read past its cap, no final link is followed and a picture's size is checked before its
// pixels are allocated.
namespace kavo::host::linux_client {

inline constexpr qint64 kSkinPictureMaxBytes = 8 * 1024 * 1024;

// The whole file, or nothing when it is missing, not a regular file, a link or over `cap`.
// A path beginning with ':' is read through the resource system.
std::optional<QByteArray> ReadSkinFile(const QString& path, qint64 cap);

// The picture `reference` names inside `pictureFolder`, decoded as the format its extension
// names; nothing when the name, the file or the decode fails. A picture too large to show
// raises `*pictureTooLarge` (when given).
std::optional<QImage> LoadSkinPicture(const std::optional<core::SkinImage>& reference,
                                      const QString& pictureFolder, bool* pictureTooLarge);

}  // namespace kavo::host::linux_client
