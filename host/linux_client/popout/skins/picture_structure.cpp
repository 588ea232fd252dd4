/*
 * Finds the pixel size of a PNG, GIF, JPEG, BMP or TIFF picture from its raw bytes, without
 * decoding pixels. WalkPictureStructure picks one walker by format name, and that walker steps
 * through the headers and blocks by their declared lengths. Bytes does the bounds checking: a read
 * that does not fit gives an empty optional, which the walkers turn into an empty result. Where a
 * walker dereferences a read directly, an earlier check has already covered those bytes, so the
 * checks must stay ahead of the reads. Sized has the last word on both sides.
 */
#include "host/linux_client/popout/skins/picture_structure.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kavo::host::linux_client {
namespace {

using Dimensions = std::optional<PictureDimensions>;

// Bounds-checked reads of `bytes`; a read past the end gives nothing.
class Bytes {
  public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    // Comparing `count` with the space left, not `at + count` with the size, keeps a huge declared
    // length from wrapping round. The first test must come first, since it keeps the subtraction
    // from going below zero. A count of 0 exactly at the end fits.
    bool Has(std::size_t at, std::uint64_t count) const {
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    // `width` is at most 4, as the result has 32 bits. The bytes 01 02 give 0x0102 = 258
    // big-endian and 0x0201 = 513 little-endian.
    std::optional<std::uint32_t> Read(std::size_t at, int width, bool bigEndian) const {
        if (!Has(at, std::uint64_t(width))) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const auto byte = std::uint32_t(std::uint8_t(bytes_[at + std::size_t(i)]));
            value |= bigEndian ? byte << (8 * (width - 1 - i)) : byte << (8 * i);
        }
        return value;
    }
    std::optional<std::uint32_t> Byte(std::size_t at) const { return Read(at, 1, false); }
    bool StartsWith(std::string_view prefix) const { return bytes_.starts_with(prefix); }
    std::string_view Text(std::size_t at, std::size_t count) const {
        return Has(at, count) ? bytes_.substr(at, count) : std::string_view();
    }

  private:
    // A view, not a copy: the caller's bytes must outlive this object and every piece Text
    // returns.
    std::string_view bytes_;
};

// The parameters are 64-bit so that unsigned 32-bit sides and the sums of GIF offsets and sizes
// arrive unchanged, and a negative BMP width is still seen as negative.
Dimensions Sized(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    return PictureDimensions{width, height};
}

// Signature, then chunks of length, type, data and checksum up to IEND; IHDR first.
Dimensions WalkPng(const Bytes& in) {
    if (!in.StartsWith(std::string_view("\x89PNG\r\n\x1a\n", 8))) return std::nullopt;
    std::size_t at = 8;
    std::optional<PictureDimensions> header;
    for (bool first = true;; first = false) {
        const auto length = in.Read(at, 4, true);
        // The format caps a chunk at 2^31 - 1 bytes.
        if (!length || *length > 0x7fffffffu || !in.Has(at + 8, std::uint64_t(*length) + 4))
            return std::nullopt;
        // Cannot come back empty, because the check above reached past these four bytes.
        const std::string_view type = in.Text(at + 4, 4);
        if (first) {
            // The fixed length of 13 also puts both four-byte sides inside the checked chunk, so
            // they can be dereferenced.
            if (type != "IHDR" || *length != 13) return std::nullopt;
            // Sides are capped at 2^31 - 1 like chunk lengths; a larger one is not a PNG.
            const std::uint32_t width = *in.Read(at + 8, 4, true);
            const std::uint32_t height = *in.Read(at + 12, 4, true);
            if (width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
            header = Sized(width, height);
            if (!header) return std::nullopt;
        }
        // The first chunk had to be IHDR, so `header` is set by now. Bytes after this chunk are
        // not looked at.
        if (type == "IEND") return header;
        // 12 is the length, type and checksum fields of four bytes each. With 13 bytes of data,
        // IHDR takes the position from 8 to 33. The step is at least 12, so the loop ends.
        at += 12 + std::size_t(*length);
    }
}

// Data sub-blocks, each led by its length, up to an empty one; the position after it.
std::optional<std::size_t> SkipGifSubBlocks(const Bytes& in, std::size_t at) {
    for (;;) {
        const auto length = in.Byte(at);
        if (!length) return std::nullopt;
        ++at;
        // For 02 AA BB 00 starting at 20, the position goes to 21, then 23, and 24 is returned.
        if (*length == 0) return at;
        if (!in.Has(at, *length)) return std::nullopt;
        at += *length;
    }
}

std::size_t GifColorTableBytes(std::uint32_t flags) {
    // The top bit says a table is present and the low three bits give its size, at three bytes a
    // colour: 0x80 means 2 colours or 6 bytes, 0x87 means 256 colours or 768 bytes.
    return (flags & 0x80) != 0 ? std::size_t(3) << ((flags & 7) + 1) : 0;
}

// Header, logical screen and its colour table, then extensions and frames up to the trailer.
// The decoder paints frames onto the logical screen, so both bound the size.
Dimensions WalkGif(const Bytes& in) {
    if (!in.StartsWith("GIF87a") && !in.StartsWith("GIF89a")) return std::nullopt;
    // Byte 10 lies after both screen sides, so once it is read the two reads below cannot fail.
    const auto screenFlags = in.Byte(10);
    if (!screenFlags) return std::nullopt;
    std::int64_t width = *in.Read(6, 2, false);
    std::int64_t height = *in.Read(8, 2, false);
    std::size_t at = 13;
    if (!in.Has(at, GifColorTableBytes(*screenFlags))) return std::nullopt;
    at += GifColorTableBytes(*screenFlags);
    for (;;) {
        const auto block = in.Byte(at);
        // Missing trailer: the decoder stops at the end of the data as well.
        if (!block) return Sized(width, height);
        if (*block == 0x3b) return Sized(width, height);
        if (*block == 0x21) {
            // An extension is the introducer and a label, then sub-blocks; the label's value does
            // not matter here.
            if (!in.Has(at, 2)) return std::nullopt;
            const auto next = SkipGifSubBlocks(in, at + 2);
            if (!next) return std::nullopt;
            at = *next;
        } else if (*block == 0x2c) {
            // The last byte of the frame descriptor; having it proves that the offsets and sizes
            // before it are present too.
            const auto flags = in.Byte(at + 9);
            if (!flags) return std::nullopt;
            // A frame reaches to its left offset plus its width: on a screen 100 wide, a frame at
            // 90 with width 30 raises the width to 120.
            width = std::max<std::int64_t>(
                width, std::int64_t(*in.Read(at + 1, 2, false)) + *in.Read(at + 5, 2, false));
            height = std::max<std::int64_t>(
                height, std::int64_t(*in.Read(at + 3, 2, false)) + *in.Read(at + 7, 2, false));
            at += 10;
            if (!in.Has(at, GifColorTableBytes(*flags) + 1)) return std::nullopt;
            at += GifColorTableBytes(*flags) + 1;  // and the code size
            const auto next = SkipGifSubBlocks(in, at);
            if (!next) return std::nullopt;
            at = *next;
        } else {
            return std::nullopt;
        }
    }
}

// Marker segments, each with its length, up to the start of the scan; a frame header first.
Dimensions WalkJpeg(const Bytes& in) {
    if (!in.StartsWith("\xff\xd8")) return std::nullopt;
    std::size_t at = 2;
    Dimensions frame;
    for (;;) {
        // An empty optional differs from any value, so running off the end is refused here as
        // well, and it also stops the fill-byte loop below.
        if (in.Byte(at) != 0xffu) return std::nullopt;
        while (in.Byte(at) == 0xffu) ++at;  // fill bytes
        const auto marker = in.Byte(at);
        if (!marker) return std::nullopt;
        ++at;
        // These markers stand alone with no length field, so the next marker follows at once.
        if ((*marker >= 0xd0 && *marker <= 0xd7) || *marker == 0x01) continue;
        if (*marker == 0xd8 || *marker == 0xd9) return std::nullopt;
        // The length counts its own two bytes, so anything below 2 is invalid, and adding it to
        // `at` lands on the next marker.
        const auto length = in.Read(at, 2, true);
        if (!length || *length < 2 || !in.Has(at, *length)) return std::nullopt;
        // The three excepted codes lie in the frame header range but mark other segments, such as
        // Huffman tables at 0xc4.
        const bool startOfFrame = *marker >= 0xc0 && *marker <= 0xcf && *marker != 0xc4 &&
                                  *marker != 0xc8 && *marker != 0xcc;
        if (startOfFrame) {
            // A second frame header is refused, so the size cannot change after it was read. Eight
            // bytes reach just past the component count at `at + 7`.
            if (frame || *length < 8) return std::nullopt;
            // Grey, colour and CMYK only: the decoder keeps a plane per component.
            const std::uint32_t components = *in.Byte(at + 7);
            if (components != 1 && components != 3 && components != 4) return std::nullopt;
            // The height is stored before the width, hence the crossed offsets.
            frame = Sized(*in.Read(at + 5, 2, true), *in.Read(at + 3, 2, true));
            if (!frame) return std::nullopt;
        }
        // The scan ends the walk; without a frame header before it the result is empty.
        if (*marker == 0xda) return frame;
        at += *length;
    }
}

// File header, then the information header that gives the size; the pixels lie inside.
Dimensions WalkBmp(const Bytes& in) {
    if (!in.StartsWith("BM")) return std::nullopt;
    const auto pixels = in.Read(10, 4, false);
    const auto headerSize = in.Read(14, 4, false);
    if (!pixels || !headerSize) return std::nullopt;
    if (*headerSize != 12 && (*headerSize < 40 || *headerSize > 124)) return std::nullopt;
    // The pixel offset must clear the 14-byte file header and the information header: with a
    // 40-byte one, at least 54.
    if (!in.Has(14, *headerSize) || *pixels < 14 + *headerSize || *pixels > in.size())
        return std::nullopt;
    // The 12-byte header stores its sides as unsigned 16-bit numbers, the longer ones as signed
    // 32-bit.
    if (*headerSize == 12) return Sized(*in.Read(18, 2, false), *in.Read(20, 2, false));
    const auto width = std::int32_t(*in.Read(18, 4, false));
    // INT32_MIN has no positive counterpart for std::abs, so it becomes 0 below and Sized refuses
    // it.
    const auto height = std::int32_t(*in.Read(22, 4, false));
    // A negative height stores the rows top down.
    return Sized(width, height == INT32_MIN ? 0 : std::abs(height));
}

constexpr std::uint32_t kTiffWidth = 256;
constexpr std::uint32_t kTiffHeight = 257;
constexpr std::uint32_t kTiffStripOffsets = 273;
constexpr std::uint32_t kTiffStripBytes = 279;
constexpr std::uint32_t kTiffTileOffsets = 324;
constexpr std::uint32_t kTiffTileBytes = 325;

struct TiffEntry {
    std::uint32_t tag = 0;
    std::uint32_t type = 0;
    std::uint32_t count = 0;
    std::size_t values = 0;  // where the values are
};

// Size of one value of a field type, for example 2 for type 3 and 4 for type 4. 0 means an unknown
// type, on which WalkTiff gives up.
std::uint32_t TiffTypeBytes(std::uint32_t type) {
    static constexpr std::array<std::uint32_t, 14> kBytes = {0, 1, 1, 2, 4, 8, 1,
                                                             1, 2, 4, 8, 4, 8, 4};
    return type < kBytes.size() ? kBytes[type] : 0;
}

// The value at `index` of a SHORT or LONG entry.
std::optional<std::uint32_t> TiffValue(const Bytes& in, const TiffEntry& entry, bool big,
                                       std::uint32_t index) {
    if (index >= entry.count) return std::nullopt;
    if (entry.type == 3) return in.Read(entry.values + 2 * std::size_t(index), 2, big);
    if (entry.type == 4) return in.Read(entry.values + 4 * std::size_t(index), 4, big);
    return std::nullopt;
}

// Every strip or tile its offset and byte-count entries name lies inside the file.
bool TiffDataInside(const Bytes& in, const std::optional<TiffEntry>& offsets,
                    const std::optional<TiffEntry>& counts, bool big) {
    if (!offsets && !counts) return true;
    // Offsets and byte counts are matched by index, so one list without the other, or lists of
    // different lengths, cannot be checked.
    if (!offsets || !counts || offsets->count != counts->count) return false;
    for (std::uint32_t i = 0; i < offsets->count; ++i) {
        const auto offset = TiffValue(in, *offsets, big, i);
        const auto bytes = TiffValue(in, *counts, big, i);
        if (!offset || !bytes || !in.Has(*offset, *bytes)) return false;
    }
    return true;
}

// Byte-order header, then the first directory: each entry's values, and the strips or tiles
// they name, lie inside the file.
Dimensions WalkTiff(const Bytes& in) {
    bool big = false;
    // The explicit length keeps the zero byte in the signature; a plain literal would end before
    // it.
    if (in.StartsWith(std::string_view("II*\0", 4))) {
        big = false;
    } else if (in.StartsWith(std::string_view("MM\0*", 4))) {
        big = true;
    } else {
        return std::nullopt;
    }
    const auto directory = in.Read(4, 4, big);
    if (!directory || *directory < 8) return std::nullopt;
    const auto entries = in.Read(*directory, 2, big);
    // Each entry takes 12 bytes, and the 4 after the last one hold the offset of the next
    // directory.
    if (!entries || *entries == 0 || !in.Has(*directory + 2, std::uint64_t(*entries) * 12 + 4))
        return std::nullopt;
    // Zero means no further directory, so only another value is tested.
    const auto next = *in.Read(*directory + 2 + std::size_t(*entries) * 12, 4, big);
    if (next != 0 && !in.Has(next, 2)) return std::nullopt;

    std::optional<std::uint32_t> width;
    std::optional<std::uint32_t> height;
    std::optional<TiffEntry> strips, stripBytes, tiles, tileBytes;
    for (std::uint32_t i = 0; i < *entries; ++i) {
        const std::size_t at = *directory + 2 + std::size_t(i) * 12;
        // `values` starts out at the entry's own last four bytes, where small values are stored
        // directly.
        TiffEntry entry{*in.Read(at, 2, big), *in.Read(at + 2, 2, big), *in.Read(at + 4, 4, big),
                        at + 8};
        const std::uint32_t typeBytes = TiffTypeBytes(entry.type);
        if (typeBytes == 0) return std::nullopt;
        // Multiplied in 64 bits: a count of 0x40000000 at 4 bytes each would wrap to 0 in 32 bits
        // and pass for an inline value.
        const std::uint64_t total = std::uint64_t(entry.count) * typeBytes;
        // Above four bytes the field holds an offset instead: two SHORTs stay inline, three take 6
        // bytes and lie elsewhere.
        if (total > 4) {
            entry.values = *in.Read(at + 8, 4, big);
            if (!in.Has(entry.values, total)) return std::nullopt;
        }
        switch (entry.tag) {
            case kTiffWidth:
                width = TiffValue(in, entry, big, 0);
                break;
            case kTiffHeight:
                height = TiffValue(in, entry, big, 0);
                break;
            case kTiffStripOffsets:
                strips = entry;
                break;
            case kTiffStripBytes:
                stripBytes = entry;
                break;
            case kTiffTileOffsets:
                tiles = entry;
                break;
            case kTiffTileBytes:
                tileBytes = entry;
                break;
            default:
                break;
        }
    }
    // Checked only after the loop, since both entries of a pair must have been collected first. A
    // width or height that is not SHORT or LONG is still empty here and fails too.
    if (!width || !height || !TiffDataInside(in, strips, stripBytes, big) ||
        !TiffDataInside(in, tiles, tileBytes, big) || (!strips && !tiles)) {
        return std::nullopt;
    }
    return Sized(*width, *height);
}

}  // namespace

std::optional<PictureDimensions> WalkPictureStructure(std::string_view bytes,
                                                      std::string_view format) {
    const Bytes in(bytes);
    // The name is matched exactly and the content is not used to guess: PNG bytes passed as "jpeg"
    // fail on the signature.
    if (format == "png") return WalkPng(in);
    if (format == "gif") return WalkGif(in);
    if (format == "jpeg") return WalkJpeg(in);
    if (format == "bmp") return WalkBmp(in);
    if (format == "tiff") return WalkTiff(in);
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
