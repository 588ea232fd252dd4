// Makes the Settings interlude resource: a picture drawn here and a short chime synthesised
// here, stored as an Apple Lossless M4A with uncompressed frames, scrambled together.
//   kavo-make-interlude OUTPUT
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "host/linux_client/pages/settings/interlude_resource.h"

namespace {

// Also serves as the time scale of the movie and media headers, so durations there are plain
// sample counts. It must stay below 65536, because the sample entry stores it shifted left by 16
// in a 32-bit field.
constexpr std::uint32_t kSampleRate = 22050;
// Samples per frame, except that the last frame may be shorter. The frame splitter, the decoder
// settings and the time table all rely on this one value.
constexpr std::uint32_t kFrameLength = 4096;

QByteArray DrawPicture() {
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rows of glowing dots, like the segments of a vacuum fluorescent display.
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 32; ++column) {
            const double x = 10 + column * 20.0;
            const double y = 10 + row * 20.0;
            const double wave = std::sin(column * 0.45) * 5 + 10;
            // The curve swings between rows 5 and 15, and only dots within 1.6 rows of it are lit.
            // In column 0 it sits at 10, so rows 9, 10 and 11 are drawn.
            if (std::abs(row - wave) > 1.6) continue;
            QRadialGradient glow(QPointF(x, y), 9);
            glow.setColorAt(0, QColor(0x5C, 0xFF, 0xD2));
            glow.setColorAt(0.45, QColor(0x20, 0xC8, 0xA0, 160));
            glow.setColorAt(1, QColor(0, 0, 0, 0));
            painter.setBrush(glow);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(x, y), 9, 9);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::vector<std::int16_t> SynthesiseChime() {
    // Three rising notes with a soft decay, just under a second in all.
    const double notes[] = {659.25, 880.0, 1318.5};
    const std::uint32_t noteLength = kSampleRate * 3 / 10;
    std::vector<std::int16_t> samples;
    for (double frequency : notes) {
        for (std::uint32_t i = 0; i < noteLength; ++i) {
            const double t = double(i) / kSampleRate;
            // The volume climbs from zero over the first 5 ms, so a note doesn't start with a
            // click, while the exponential brings it down to about 12% by the end of its 0.3 s.
            const double envelope = std::min(1.0, t * 200) * std::exp(-t * 7);
            const double value = std::sin(2 * M_PI * frequency * t) * envelope * 0.5;
            // The factor of 0.5 above keeps values within about ±16384, well inside the 16-bit
            // range.
            samples.push_back(std::int16_t(std::lround(value * 32767)));
        }
    }
    return samples;
}

// Writes bits most significant first.
class BitWriter {
  public:
    // Takes the low `bits` bits of the value, highest first, so fields may straddle bytes: Put(5,
    // 3) appends 1, 0, 1.
    void Put(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            current_ = std::uint8_t((current_ << 1) | ((value >> i) & 1));
            if (++filled_ == 8) Flush();
        }
    }
    // Pads the last byte with zero bits, since a partly filled byte is not yet in the output.
    // Nothing is added when the bits already end on a byte boundary.
    std::string Finish() {
        while (filled_ != 0) Put(0, 1);
        return bytes_;
    }

  private:
    void Flush() {
        bytes_.push_back(char(current_));
        current_ = 0;
        filled_ = 0;
    }
    std::string bytes_;
    std::uint8_t current_ = 0;
    int filled_ = 0;
};

// One mono frame stored verbatim: a single-channel element flagged uncompressed, with its
// sample count, then the end element.
std::string AlacFrame(const std::int16_t* samples, std::uint32_t count) {
    // The fields before the samples take 55 bits, so samples are not byte aligned. A full frame is
    // 55 + 4096 * 16 + 3 = 65594 bits, padded to 8200 bytes.
    BitWriter bits;
    bits.Put(0, 3);   // single channel element
    bits.Put(0, 4);   // element instance
    bits.Put(0, 12);  // unused
    bits.Put(1, 1);   // sample count follows
    bits.Put(0, 2);   // no shifted bytes
    bits.Put(1, 1);   // uncompressed
    bits.Put(count, 32);
    // Negative samples are stored as their two's complement pattern: -2 goes out as 0xFFFE.
    for (std::uint32_t i = 0; i < count; ++i) bits.Put(std::uint16_t(samples[i]), 16);
    bits.Put(7, 3);  // end element
    return bits.Finish();
}

// MP4 numbers are big-endian, so the bytes are shifted out explicitly and the result doesn't
// depend on the host's byte order.
void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(value >> shift));
}
void Put16(std::string& out, std::uint16_t value) {
    out.push_back(char(value >> 8));
    out.push_back(char(value));
}

// The size field counts its own 8 header bytes, so an empty body gives 8. `type` must have at
// least four characters, as exactly four are copied.
std::string Box(const char* type, const std::string& body) {
    std::string out;
    Put32(out, std::uint32_t(8 + body.size()));
    out.append(type, 4);
    return out + body;
}
// The version sits in the top byte and the flags in the lower 24 bits, so a small number here
// means version 0 with those flags.
std::string FullBox(const char* type, std::uint32_t versionAndFlags, const std::string& body) {
    std::string prefix;
    Put32(prefix, versionAndFlags);
    return Box(type, prefix + body);
}

// An identity transform: the first two diagonal ones are 16.16 fixed point, the last is 2.30,
// hence the different constant.
std::string Matrix() {
    std::string out;
    for (std::uint32_t value : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u})
        Put32(out, value);
    return out;
}

// Builds boxes from the inside out, because each size is known only once its body is complete. The
// chime's 19845 samples become four full frames and one of 3461.
std::string MakeM4a(const std::vector<std::int16_t>& samples) {
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < samples.size(); at += kFrameLength) {
        const auto count = std::uint32_t(std::min<std::size_t>(kFrameLength, samples.size() - at));
        frames.push_back(AlacFrame(samples.data() + at, count));
    }
    const auto total = std::uint32_t(samples.size());

    std::string ftyp;
    ftyp.append("M4A ", 4);
    Put32(ftyp, 0);
    ftyp.append("M4A mp42isom", 12);
    const std::string ftypBox = Box("ftyp", ftyp);
    std::string mdat;
    for (const std::string& frame : frames) mdat += frame;
    const std::string mdatBox = Box("mdat", mdat);

    std::string mvhd;
    Put32(mvhd, 0);
    Put32(mvhd, 0);
    // With the sample rate as time scale, the duration is the sample count: 19845 / 22050 = 0.9 s.
    // The track header uses the same scale.
    Put32(mvhd, kSampleRate);
    Put32(mvhd, total);
    Put32(mvhd, 0x00010000);
    Put16(mvhd, 0x0100);
    mvhd.append(10, '\0');
    mvhd += Matrix();
    mvhd.append(24, '\0');
    Put32(mvhd, 2);

    std::string tkhd;
    Put32(tkhd, 0);
    Put32(tkhd, 0);
    Put32(tkhd, 1);
    Put32(tkhd, 0);
    Put32(tkhd, total);
    tkhd.append(8, '\0');
    Put16(tkhd, 0);
    Put16(tkhd, 0);
    Put16(tkhd, 0x0100);
    Put16(tkhd, 0);
    tkhd += Matrix();
    Put32(tkhd, 0);
    Put32(tkhd, 0);

    std::string mdhd;
    Put32(mdhd, 0);
    Put32(mdhd, 0);
    Put32(mdhd, kSampleRate);
    Put32(mdhd, total);
    Put16(mdhd, 0x55C4);  // "und"
    Put16(mdhd, 0);

    std::string hdlr;
    Put32(hdlr, 0);
    hdlr.append("soun", 4);
    hdlr.append(12, '\0');
    // The 13th byte is the terminating zero of the name.
    hdlr.append("SoundHandler", 13);

    std::string smhd(4, '\0');
    std::string dref;
    Put32(dref, 1);
    // Flag 1 with no address says that the media lies in this same file.
    dref += FullBox("url ", 1, {});

    // The decoder's settings. The rice values fill their places in the layout, but verbatim frames
    // don't use them.
    std::string cookie;
    Put32(cookie, kFrameLength);
    cookie.push_back(0);   // compatible version
    cookie.push_back(16);  // bit depth
    cookie.push_back(40);  // rice history mult
    cookie.push_back(10);  // rice initial history
    cookie.push_back(14);  // rice limit
    cookie.push_back(1);   // channels
    Put16(cookie, 255);    // max run
    std::uint32_t largest = 0;
    for (const std::string& frame : frames)
        largest = std::max(largest, std::uint32_t(frame.size()));
    Put32(cookie, largest);
    Put32(cookie, 0);  // average bit rate
    Put32(cookie, kSampleRate);

    std::string entry(6, '\0');
    Put16(entry, 1);  // data reference
    entry.append(8, '\0');
    Put16(entry, 1);   // channels
    Put16(entry, 16);  // sample size
    Put32(entry, 0);
    Put32(entry, kSampleRate << 16);
    entry += FullBox("alac", 0, cookie);
    std::string stsd;
    Put32(stsd, 1);
    stsd += Box("alac", entry);

    std::string stts;
    const auto fullFrames = std::uint32_t(samples.size() / kFrameLength);
    const auto rest = std::uint32_t(samples.size() % kFrameLength);
    // The count must match the pairs written below. Here it is 2: four frames of 4096 and one of
    // 3461; an exact multiple of the frame length would give one pair.
    Put32(stts, (fullFrames ? 1 : 0) + (rest ? 1 : 0));
    if (fullFrames) {
        Put32(stts, fullFrames);
        Put32(stts, kFrameLength);
    }
    if (rest) {
        Put32(stts, 1);
        Put32(stts, rest);
    }
    std::string stsc;
    // One rule covers the file: from chunk 1 on, each chunk holds all the frames. That is why the
    // offset table below has a single entry.
    Put32(stsc, 1);
    Put32(stsc, 1);
    Put32(stsc, std::uint32_t(frames.size()));
    Put32(stsc, 1);
    std::string stsz;
    // Zero means there is no common frame size, so a size for each frame follows.
    Put32(stsz, 0);
    Put32(stsz, std::uint32_t(frames.size()));
    for (const std::string& frame : frames) Put32(stsz, std::uint32_t(frame.size()));
    std::string stco;
    Put32(stco, 1);
    // The ftyp box is 28 bytes and the mdat header 8, so the first frame starts at byte 36.
    // Placing mdat before moov keeps this offset independent of the size of moov.
    Put32(stco, std::uint32_t(ftypBox.size() + 8));  // the media data follows ftyp directly

    const std::string stbl =
        Box("stbl", FullBox("stsd", 0, stsd) + FullBox("stts", 0, stts) + FullBox("stsc", 0, stsc) +
                        FullBox("stsz", 0, stsz) + FullBox("stco", 0, stco));
    const std::string minf =
        Box("minf", FullBox("smhd", 0, smhd) + Box("dinf", FullBox("dref", 0, dref)) + stbl);
    const std::string mdia =
        Box("mdia", FullBox("mdhd", 0, mdhd) + FullBox("hdlr", 0, hdlr) + minf);
    const std::string trak = Box("trak", FullBox("tkhd", 7, tkhd) + mdia);
    const std::string moov = Box("moov", FullBox("mvhd", 0, mvhd) + trak);
    return ftypBox + mdatBox + moov;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // Must be set before the application object is created, which loads the platform plugin; the
    // tool then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QByteArray picture = DrawPicture();
    const std::string sound = MakeM4a(SynthesiseChime());
    // The length is passed explicitly because PNG data contains zero bytes.
    const std::string resource = kavo::host::linux_client::EncodeInterludeResource(
        std::string_view(picture.constData(), std::size_t(picture.size())), sound);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(resource.data(), std::streamsize(resource.size()));
    // Closing first flushes the buffered bytes, so the check below catches a late write error as
    // well as a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
