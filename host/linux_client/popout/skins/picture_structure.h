#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The structure of a skin picture, walked before any decoder sees it. A decoder trusts the
// lengths a file declares (libpng clears a text chunk's declared length before reading it), so
// every length is checked against the bytes that are really there.
namespace kavo::host::linux_client {

struct PictureDimensions {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The size the picture will decode to, as its headers declare it (for GIF the largest of the
// logical screen and every frame's extent); nothing when `bytes` is not `format` ("png",
// "jpeg", "gif", "tiff" or "bmp"), a part declares more bytes than remain, or a side is 0.
std::optional<PictureDimensions> WalkPictureStructure(std::string_view bytes,
                                                      std::string_view format);

}  // namespace kavo::host::linux_client
