/*
 * Checks WalkPictureStructure, which takes a picture's bytes and a format name and gives the
 * declared size, or nothing when the structure does not hold together. Well-formed input comes
 * from Qt's encoders, plus a TIFF and a GIF spelled out by hand. Most refusals are made from those
 * same bytes by cutting the end off, adding a part or changing one byte, so that a refusal can be
 * put down to that change.
 */
#include "host/linux_client/popout/skins/picture_structure.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <string>

namespace kavo::host::linux_client {
namespace {

// Encodes a 5 x 3 picture with Qt's writer for the format. If Qt has no such writer, the
// expectation here fails before any structure is walked.
std::string Written(const char* format) {
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes.toStdString();
}

std::string Cut(std::string bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// `tail` must not exceed the length, or the unsigned subtraction wraps to a huge size.
std::string Without(std::string bytes, std::size_t tail) {
    bytes.resize(bytes.size() - tail);
    return bytes;
}

// A little-endian TIFF of 5 x 3 whose one strip of `stripBytes` starts at byte 62.
std::string Tiff(char stripBytes) {
    // Lengths are given because the literals hold zero bytes. 8 + 2 + 4 x 12 + 4 = 62 bytes come
    // before the 15 of the strip, so a strip of 15 ends with the data at 77 and one of 16 runs a
    // byte over.
    std::string bytes("II*\0\x08\0\0\0", 8);
    bytes += std::string("\x04\0", 2);
    bytes += std::string("\x00\x01\x03\0\x01\0\0\0\x05\0\0\0", 12);
    bytes += std::string("\x01\x01\x03\0\x01\0\0\0\x03\0\0\0", 12);
    bytes += std::string("\x11\x01\x04\0\x01\0\0\0\x3e\0\0\0", 12);
    bytes += std::string("\x17\x01\x04\0\x01\0\0\0", 8) + stripBytes + std::string(3, '\0');
    bytes += std::string(4, '\0');
    return bytes + std::string(15, 'x');
}

const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
    "\x21\xf9\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00"
    "\x00\x02\x02\x44\x01\x00\x3b",
    43);

TEST(PictureStructureTest, GivesTheDeclaredSizeOfWellFormedPictures) {
    for (const char* format : {"png", "jpeg", "bmp", "tiff"}) {
        const auto size = WalkPictureStructure(Written(format), format);
        ASSERT_TRUE(size) << format;
        EXPECT_EQ(size->width, 5) << format;
        EXPECT_EQ(size->height, 3) << format;
    }
    const auto tiff = WalkPictureStructure(Tiff(15), "tiff");
    ASSERT_TRUE(tiff);
    EXPECT_EQ(tiff->width, 5);
    const auto gif = WalkPictureStructure(kGif, "gif");
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 1);
    EXPECT_EQ(gif->height, 1);
    // A frame beyond the logical screen widens what the decoder paints.
    std::string offset = kGif;
    // Byte 28 is the low byte of the frame's left edge: 16 plus a frame width of 1 gives 17.
    offset[28] = '\x10';
    EXPECT_EQ(WalkPictureStructure(offset, "gif")->width, 17);
}

TEST(PictureStructureTest, RefusesPartsThatDeclareMoreThanRemains) {
    const std::string png = Written("png");
    const std::string jpeg = Written("jpeg");
    const std::string bmp = Written("bmp");
    // The first 33 bytes are the signature and the header chunk; the added chunk claims 0x10000 =
    // 65536 bytes and has two.
    std::string textPng = png.substr(0, 33) + std::string("\x00\x01\x00\x00tEXtab", 10);
    std::string tallPng = png;
    tallPng[20] = '\x80';  // a height of 2^31 + 3, past the format's limit
    std::string notHeaderFirst = png;
    notHeaderFirst[12] = 'i';
    std::string wideBmp = bmp;
    wideBmp[14] = '\x7d';  // an information header of 125 bytes
    std::string farBmp = bmp;
    farBmp[11] = '\x01';  // pixels at byte 310
    std::string gifTable = Cut(kGif, 15);
    // With five bytes gone, a sub-block length is due next; 0x7f claims 127 bytes and none follow.
    std::string gifBlock = Without(kGif, 5) + "\x7f";
    std::string gifUnknown = Without(kGif, 1) + "\x99";
    const struct {
        const char* name;
        std::string bytes;
        const char* format;
    } cases[] = {
        {"png text chunk past the end", textPng, "png"},
        {"png without its end chunk", Without(png, 12), "png"},
        {"png header not first", notHeaderFirst, "png"},
        {"png side past the format's limit", tallPng, "png"},
        {"png read as gif", png, "gif"},
        {"jpeg cut inside a segment", Cut(jpeg, 30), "jpeg"},
        {"jpeg without a scan", Cut(jpeg, 4), "jpeg"},
        {"bmp header past the end", Cut(bmp, 40), "bmp"},
        {"bmp header of an unknown size", wideBmp, "bmp"},
        {"bmp pixels past the end", farBmp, "bmp"},
        {"tiff strip past the end", Tiff(16), "tiff"},
        {"tiff directory past the end", Cut(Tiff(15), 40), "tiff"},
        {"gif colour table past the end", gifTable, "gif"},
        {"gif sub-block past the end", gifBlock, "gif"},
        {"gif unknown block", gifUnknown, "gif"},
        {"empty", "", "png"},
    };
    for (const auto& c : cases) EXPECT_FALSE(WalkPictureStructure(c.bytes, c.format)) << c.name;
}

}  // namespace
}  // namespace kavo::host::linux_client
