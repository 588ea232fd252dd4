// Paint cost of the shared widgets as the pages redraw them.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>

#include "host/linux_client/widgets/vfd_meter.h"

namespace {

using kavo::host::linux_client::VfdMeterWidget;

constexpr int kMeterWarmPaints = 50;
constexpr int kMeterPaints = 2000;

// Mean milliseconds per paint of a 300 x 36 meter with every cell lit, drawn at `scale` device
// pixels per pixel: a whole-number scale paints from the caches, a fractional one directly.
double MeanMeterPaintMs(double scale, double bloomLevel) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetReadoutVisible(false);
    meter.SetFrameRate(0);
    meter.SetBloomLevel(bloomLevel);
    meter.SetValue(100.0);
    QImage image(int(300 * scale + 0.5), int(36 * scale + 0.5),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    const auto paint = [&] {
        QPainter painter(&image);
        meter.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    for (int i = 0; i < kMeterWarmPaints; ++i) paint();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeterPaints; ++i) paint();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / kMeterPaints;
}

void PrintMeterPaintFigures() {
    // Bloom level 7 is the strongest whose glow the sprites can hold for the default green.
    const double cached = MeanMeterPaintMs(1.0, 7);
    const double direct = MeanMeterPaintMs(1.5, 7);
    const double fullBloom = MeanMeterPaintMs(1.0, 8);
    std::printf(
        "meter_300x36_all_lit cached_ms=%.3f direct_scale1.5_ms=%.3f "
        "full_bloom_scale1_ms=%.3f bar_cached_ms=0.5\n",
        cached, direct, fullBloom);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrintMeterPaintFigures();
    return 0;
}
