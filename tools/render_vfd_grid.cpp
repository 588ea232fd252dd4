// Draws the 5 x 7 dot matrix of one VFD character that the character readouts lay behind
// their text. Usage: kavo-render-vfd-grid output.png
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kavo-render-vfd-grid output.png\n", stderr);
        return 2;
    }
    constexpr int kColumns = 5;
    constexpr int kRows = 7;
    constexpr int kPitch = 9;
    // Dots are solid up to this radius and fade into the ground over the next 1.5 pixels, so
    // they read as about 7 pixels across.
    constexpr double kSolidRadius = 2.5;
    constexpr double kEdge = 1.5;
    const int dot[3] = {5, 42, 87};
    const int ground[3] = {3, 3, 3};

    QImage image(kColumns * kPitch, kRows * kPitch - 1, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double cx = (x / kPitch) * kPitch + 4;
            const double cy = std::min(y / kPitch, kRows - 1) * kPitch + 4;
            const double distance = std::hypot(x - cx, y - cy);
            const double cover = std::clamp((kSolidRadius + kEdge - distance) / kEdge, 0.0, 1.0);
            int rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = int(std::lround(ground[c] + (dot[c] - ground[c]) * cover));
            image.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
        }
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
