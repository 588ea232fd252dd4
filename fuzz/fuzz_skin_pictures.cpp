// fuzz-links: kavo_fuzz_skin_pictures
// Arbitrary bytes as a skin picture: the first byte picks the file's extension, the rest is the
// file, read through LoadSkinPicture as a user skin's would be. Nothing crashes, a structure
// walk that accepts the bytes gives a size within the bytes' reach, and a decoded picture is
// never larger than the limits, nor both decoded and refused as too large.
#include <unistd.h>

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "host/linux_client/popout/skins/picture_structure.h"
#include "host/linux_client/popout/skins/skin_files.h"

using namespace kavo::host::linux_client;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

struct Extension {
    const char* name;
    const char* format;
};
constexpr std::array<Extension, 7> kExtensions = {{
    {"png", "png"},
    {"jpg", "jpeg"},
    {"JPEG", "jpeg"},
    {"gif", "gif"},
    {"tif", "tiff"},
    {"tiff", "tiff"},
    {"bmp", "bmp"},
}};

const std::filesystem::path& Folder() { return ScratchFolder("skin"); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Extension& extension = kExtensions[data[0] % kExtensions.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const auto declared = WalkPictureStructure(bytes, extension.format)) {
        Check(declared->width >= 1 && declared->height >= 1);
        // No format here declares a side wider than 32 bits (TIFF's are unsigned).
        Check(declared->width <= 0xffffffffll && declared->height <= 0xffffffffll);
    }

    const std::string file = std::string("picture.") + extension.name;
    {
        std::ofstream out(Folder() / file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        Check(bool(out));
    }
    kavo::core::SkinImage reference;
    reference.file = file;
    bool tooLarge = false;
    const auto picture =
        LoadSkinPicture(reference, QString::fromStdString(Folder().string()), &tooLarge);
    if (picture) {
        Check(!tooLarge && !picture->isNull());
        Check(picture->width() <= 4096 && picture->height() <= 4096);
        Check(std::int64_t(picture->width()) * picture->height() * 4 <= 16 * 1024 * 1024);
    }
    return 0;
}
