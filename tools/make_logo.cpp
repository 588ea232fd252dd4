// Draws the product artwork the program embeds: a still picture (JPEG) and an animation
// (GIF) that plays once, both light strokes glowing on black. The program keys the black away and
// recolours the rest, so only brightness and hue matter here.
// Usage: kavo-make-logo still.jpg animation.gif
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRgb>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFrames = 60;
// Hundredths of a second, the unit GIF delays use: 60 frames of 5 run for 3 seconds.
constexpr int kFrameDelayCs = 5;
constexpr double kPi = 3.14159265358979323846;

// Brightness 0..255 to the artwork colour: cyan rising to a white-hot core.
QRgb Ramp(int i) {
    const double r0 = 49, g0 = 209, b0 = 255;
    if (i <= 170) {
        const double t = i / 170.0;
        return qRgb(int(r0 * t), int(g0 * t), int(b0 * t));
    }
    const double t = (i - 170) / 85.0;
    return qRgb(int(r0 + (255 - r0) * t), int(g0 + (255 - g0) * t), 255);
}

// One frame as brightness: a pulse trace whose beat travels left to right, and three level
// bars beside it. `phase` runs 0..1 over the loop.
QImage DrawBrightness(int width, int height, double phase) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Overlapping strokes add up and saturate at 255, which makes the glow.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // Sizes are set for a height of 154 and scale from there, so the still and the animation look
    // alike.
    const double unit = height / 154.0;

    const double left = width * 0.28, right = width * 0.96, base = height * 0.58;
    const double beatX = left + (right - left) * phase;
    QPainterPath trace;
    trace.moveTo(left, base);
    for (double x = left; x <= right; x += 1.0) {
        const double d = (x - beatX) / (18 * unit);
        // A sine under a bell curve: zero at the beat itself, a dip to its left and a peak to its
        // right, nearly flat beyond 36 units either way.
        const double spike = std::exp(-d * d) * std::sin(d * 2.4) * 46 * unit;
        // The ripple completes one full cycle as phase goes from 0 to 1.
        const double ripple = std::sin((x - left) / (23 * unit) + phase * 2 * kPi) * 4 * unit;
        trace.lineTo(x, base - spike - ripple);
    }
    const struct {
        double width;
        int level;
    } strokes[] = {{16, 22}, {9, 45}, {4.5, 90}, {2, 200}};
    for (const auto& s : strokes) {
        painter.setPen(QPen(QColor(s.level, s.level, s.level), s.width * unit, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(trace);
    }

    for (int bar = 0; bar < 3; ++bar) {
        // Swings between 0.35 and 0.95; the 0.29 offset keeps the bars out of step with each
        // other.
        const double level = 0.35 + 0.3 * (1 + std::sin(2 * kPi * (phase + bar * 0.29)));
        const double h = height * 0.6 * level;
        const QRectF rect(width * (0.06 + bar * 0.065), height * 0.85 - h, width * 0.035, h);
        for (const auto& s : strokes) {
            painter.setPen(QPen(QColor(s.level, s.level, s.level), s.width * unit * 0.7));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(rect, 3 * unit, 3 * unit);
        }
    }
    painter.end();
    return image;
}

// Flattens the picture row by row into palette indices. The strokes are pure grey, so red alone
// carries the brightness, and entry i of the GIF palette is Ramp(i).
std::vector<std::uint8_t> Indices(const QImage& brightness) {
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(brightness.width()) * brightness.height());
    for (int y = 0; y < brightness.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(brightness.constScanLine(y));
        for (int x = 0; x < brightness.width(); ++x) out.push_back(std::uint8_t(qRed(line[x])));
    }
    return out;
}

class GifBits {
  public:
    // Packs codes lowest bit first. Fewer than 8 bits remain between calls, so a 12-bit code fits
    // the accumulator easily. The code must fit in size bits, as nothing masks it. Writing 256 and
    // then 5 at 9 bits each gives the bytes 0x00 and 0x0B, with 2 bits left over.
    void Write(int code, int size) {
        accumulator_ |= std::uint32_t(code) << bits_;
        bits_ += size;
        while (bits_ >= 8) {
            bytes_.push_back(std::uint8_t(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            bits_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits; call it once, after the final code.
    std::vector<std::uint8_t> Finish() {
        if (bits_ > 0) bytes_.push_back(std::uint8_t(accumulator_ & 0xFF));
        return bytes_;
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t accumulator_ = 0;
    int bits_ = 0;
};

// LZW with 8-bit symbols, as a GIF image's data stream expects.
std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& pixels) {
    constexpr int kClear = 256, kEnd = 257;
    // Indexed by prefix code and next pixel. Zero can mean empty because new codes start at 258.
    std::vector<std::uint16_t> table(4096 * 256, 0);
    GifBits bits;
    int codeSize = 9, maxCode = kEnd, prefix = -1;
    bits.Write(kClear, codeSize);
    // The prefix holds the longest run already in the table. Pixels 7 7 7 produce clear, 7, 258,
    // end: the first pair defines 258 and the third pixel then extends the prefix to it.
    for (std::uint8_t p : pixels) {
        if (prefix < 0) {
            prefix = p;
            continue;
        }
        std::uint16_t& slot = table[std::size_t(prefix) * 256 + p];
        if (slot != 0) {
            prefix = slot;
            continue;
        }
        bits.Write(prefix, codeSize);
        slot = std::uint16_t(++maxCode);
        // Code 512 is the first to need 10 bits, so assigning it widens the codes that follow.
        if (maxCode >= (1 << codeSize)) ++codeSize;
        // GIF codes stop at 12 bits, so the table restarts here. The clear code still goes out at
        // the old width, before the reset to 9.
        if (maxCode == 4095) {
            bits.Write(kClear, codeSize);
            std::fill(table.begin(), table.end(), 0);
            codeSize = 9;
            maxCode = kEnd;
        }
        prefix = p;
    }
    if (prefix >= 0) bits.Write(prefix, codeSize);
    bits.Write(kEnd, codeSize);
    return bits.Finish();
}

void Put16(std::FILE* f, int v) {
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}

bool WriteGif(const char* path, int width, int height) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fwrite("GIF89a", 1, 6, f);
    Put16(f, width);
    Put16(f, height);
    std::fputc(0xF7, f);  // global table of 256 colours
    std::fputc(0, f);
    std::fputc(0, f);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = Ramp(i);
        std::fputc(qRed(c), f);
        std::fputc(qGreen(c), f);
        std::fputc(qBlue(c), f);
    }
    // No looping extension: the animation plays once and its last frame stays on show, so a
    // window left open does not decode and recolour frames for as long as it runs.
    for (int frame = 0; frame < kFrames; ++frame) {
        // Graphic control block; its flags leave each frame in place, and the next one covers it
        // completely.
        const unsigned char control[] = {0x21, 0xF9, 0x04, 0x04};
        std::fwrite(control, 1, sizeof control, f);
        Put16(f, kFrameDelayCs);
        std::fputc(0, f);
        std::fputc(0, f);
        std::fputc(0x2C, f);
        Put16(f, 0);
        Put16(f, 0);
        Put16(f, width);
        Put16(f, height);
        std::fputc(0, f);
        // Minimum LZW code size; 8 matches the clear code 256, end code 257 and 9-bit start in
        // Lzw.
        std::fputc(8, f);
        // Phase stops at 59/60, so the frame left on show has the beat just short of the right
        // end.
        const auto data = Lzw(Indices(DrawBrightness(width, height, double(frame) / kFrames)));
        // GIF image data travels in blocks of at most 255 bytes, each led by its length; a zero
        // length ends the image.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            std::fputc(int(n), f);
            std::fwrite(data.data() + at, 1, n, f);
        }
        std::fputc(0, f);
    }
    std::fputc(0x3B, f);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: kavo-make-logo still.jpg animation.gif\n", stderr);
        return 2;
    }
    // Must precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QImage still = DrawBrightness(1072, 466, 0.62);
    for (int y = 0; y < still.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(still.scanLine(y));
        // A JPEG has no palette, so the ramp is applied to the pixels themselves.
        for (int x = 0; x < still.width(); ++x) line[x] = Ramp(qRed(line[x]));
    }
    if (!still.save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        std::fputs("kavo-make-logo: the still picture could not be written\n", stderr);
        return 1;
    }
    if (!WriteGif(argv[2], 360, 154)) {
        std::fputs("kavo-make-logo: the animation could not be written\n", stderr);
        return 1;
    }
    return 0;
}
