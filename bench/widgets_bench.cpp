// Mean costs of the shared widgets' per-paint work on the offscreen platform: the history
// graph's curve path over a full history, a whole graph paint, a shown graph's scroll step with
// and without glow, a VFD meter paint, the glowing curves of one processor tile, through the
// layer the tiles use and through Qt's stroker for comparison, and a frame of the process
// table's change highlights, repainting the lit cells alone and the rectangle around them.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_cell_delegate.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/glow_painting.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace {

using BenchClock = std::chrono::steady_clock;
using kavo::host::linux_client::BuildHistoryPath;
using kavo::host::linux_client::GraphSample;
using kavo::host::linux_client::GraphSampleSeries;
using kavo::host::linux_client::GraphWidget;

constexpr std::size_t kHistorySamples = 2435;
constexpr quint64 kSampleInterval = 250'000'000;  // the fastest update speed, in ns
constexpr quint64 kTimePerPixel = kSampleInterval / 2;

GraphSampleSeries HistoryGraphBenchSeries(double phase) {
    GraphSampleSeries series;
    for (std::size_t i = 0; i < kHistorySamples; ++i) {
        const double v = 50 + 40 * std::sin(double(i) * 0.07 + phase) * std::cos(double(i) * 0.013);
        series.push_back({quint64(i + 1) * kSampleInterval, v, false});
    }
    return series;
}

// The history filled to capacity, so the compressed timeline shows far more samples than
// pixels at its older end.
double HistoryPathMeanMs() {
    const GraphSampleSeries series = HistoryGraphBenchSeries(0);
    const QRectF plot(1.5, 1.5, 800, 200);
    const quint64 newest = series.back().sequence;
    constexpr int kRounds = 400;
    std::size_t elements = 0;
    const auto start = BenchClock::now();
    for (int i = 0; i < kRounds; ++i) {
        elements += std::size_t(BuildHistoryPath(series, plot, newest - quint64(i) * 1000,
                                                 kTimePerPixel, true, 100, 0, 63, true)
                                    .elementCount());
    }
    const double ms =
        std::chrono::duration<double, std::milli>(BenchClock::now() - start).count() / kRounds;
    std::printf("history_path samples=%zu plot_px=800 elements_per_path=%zu mean_ms=%.4f\n",
                kHistorySamples, elements / kRounds, ms);
    return ms;
}

double HistoryPaintMeanMs() {
    GraphWidget graph;
    graph.resize(800, 240);
    graph.SetTimePerPixel(kTimePerPixel);
    graph.SetHistoryCompression(true, 63);
    graph.SetSmoothCurves(true);
    graph.SetBloomEnabled(true);
    graph.SetBloomStrength(1.0);
    for (int s = 0; s < GraphWidget::kSeriesCount; ++s)
        graph.ReplaceSeriesHistory(s, HistoryGraphBenchSeries(s * 1.3));
    const quint64 newest = kHistorySamples * kSampleInterval;
    graph.SetNewestSequence(newest);
    QImage target(graph.size(), QImage::Format_ARGB32_Premultiplied);
    constexpr int kRounds = 120;
    graph.render(&target);  // warm fonts and caches
    const auto start = BenchClock::now();
    for (int i = 0; i < kRounds; ++i) {
        graph.SetNewestSequence(newest - quint64(i) * 1000);
        graph.render(&target);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(BenchClock::now() - start).count() / kRounds;
    std::printf("history_paint size=800x240 series=3 glow=offset mean_ms=%.3f\n", ms);
    return ms;
}

// Mean milliseconds of one scroll step of a shown graph, as the scroll clock pushes them: the
// position moved by the time since the last step, a little more than a pixel's, and the step's
// repaint handled as the event loop handles it.
double HistoryStepMeanMs(bool glow) {
    GraphWidget graph;
    graph.resize(800, 240);
    graph.SetTimePerPixel(kTimePerPixel);
    graph.SetHistoryCompression(true, 15);
    graph.SetBloomStrength(glow ? 1.0 : 0.0);
    for (int s = 0; s < GraphWidget::kSeriesCount; ++s)
        graph.ReplaceSeriesHistory(s, HistoryGraphBenchSeries(s * 1.3));
    quint64 position = (kHistorySamples - 200) * kSampleInterval;
    graph.SetNewestSequence(position);
    graph.show();
    while (!graph.windowHandle() || !graph.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const auto step = [&] {
        position += kTimePerPixel * 109 / 100;
        graph.SetNewestSequence(position);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    for (int i = 0; i < 20; ++i) step();
    constexpr int kRounds = 150;
    const auto start = BenchClock::now();
    for (int i = 0; i < kRounds; ++i) step();
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count() / kRounds;
}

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

// Mean milliseconds to draw the two glowing curves of a 120 x 90 processor tile (four points
// per pixel column, as a compressed history gives), through GlowingPathLayer or, with
// `stroker`, through DrawGlowingPath.
double MeanTileGlowMs(bool stroker) {
    using kavo::host::linux_client::DrawGlowingPath;
    using kavo::host::linux_client::GlowingPathLayer;
    const QRectF plot(5, 17, 110, 70);
    const auto curve = [&](double phase, double base, double swing) {
        QPainterPath path;
        path.moveTo(plot.left() - 2, base);
        for (double x = plot.left(); x <= plot.right() + 2; x += 0.25)
            path.lineTo(x, base + swing * std::sin(x * 0.21 + phase) * std::cos(x * 0.05));
        return path;
    };
    const QPainterPath series = curve(0.3, 52, 25), kernel = curve(1.7, 80, 6);
    QImage tile(120, 90, QImage::Format_ARGB32_Premultiplied);
    GlowingPathLayer layer;
    const auto paint = [&] {
        tile.fill(QColor(14, 19, 25));
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(plot);
        if (stroker) {
            DrawGlowingPath(&painter, series, QColor(65, 198, 255), 0.4375, 1.5);
            DrawGlowingPath(&painter, kernel, QColor(255, 69, 58), 0.4375, 1.5);
        } else {
            layer.Begin(&painter, plot);
            layer.Add(series, QColor(65, 198, 255), 0.4375, 1.5);
            layer.Add(kernel, QColor(255, 69, 58), 0.4375, 1.5);
            layer.End();
        }
    };
    constexpr int kRounds = 400;
    for (int i = 0; i < 20; ++i) paint();
    const auto start = BenchClock::now();
    for (int i = 0; i < kRounds; ++i) paint();
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count() / kRounds;
}

// Mean milliseconds of one frame of the process table's highlights: the CPU cells of every
// third row lit, repainted as those cells alone or, with `around`, as the one rectangle
// around them.
double MeanHighlightFrameMs(bool around) {
    using namespace kavo::host::linux_client;
    ProcessTableModel model;
    ProcessFilterProxyModel proxy(&model);
    kavo::test::SnapshotBuilder b;
    for (std::uint32_t pid = 1; pid <= 80; ++pid)
        b.Process(pid, "worker").Cpu(pid * 0.25).Memory(std::uint64_t(pid) << 22);
    model.UpdateFromSnapshot(b.Get());
    ProcessTreeView view;
    view.setItemDelegate(new ProcessCellDelegate(&view));
    view.setModel(&proxy);
    view.expandAll();
    view.setAlternatingRowColors(true);
    view.resize(1100, 700);
    view.show();
    while (!view.windowHandle() || !view.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QRegion cells;
    QRect rectangle;
    for (std::uint32_t pid = 1; pid <= 80; pid += 3) {
        const QRect cell = view.visualRect(
            proxy.IndexOfProcess({pid, 1, std::nullopt}).siblingAtColumn(kCpuColumn));
        if (!cell.isValid() || !cell.intersects(view.viewport()->rect())) continue;
        cells += cell;
        rectangle |= cell;
    }
    const QRegion frame = around ? QRegion(rectangle) : cells;
    for (int i = 0; i < 20; ++i) view.viewport()->repaint(frame);
    constexpr int kRounds = 300;
    const auto start = BenchClock::now();
    for (int i = 0; i < kRounds; ++i) view.viewport()->repaint(frame);
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count() / kRounds;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const double pathMs = HistoryPathMeanMs();
    const double paintMs = HistoryPaintMeanMs();
    const double stepGlowMs = HistoryStepMeanMs(true);
    const double stepPlainMs = HistoryStepMeanMs(false);
    // Bloom level 7 is the strongest whose glow the sprites can hold for the default green.
    const double meterCachedMs = MeanMeterPaintMs(1.0, 7);
    const double meterDirectMs = MeanMeterPaintMs(1.5, 7);
    const double meterFullBloomMs = MeanMeterPaintMs(1.0, 8);
    const double tileLayerMs = MeanTileGlowMs(false);
    const double tileStrokerMs = MeanTileGlowMs(true);
    const double highlightCellsMs = MeanHighlightFrameMs(false);
    const double highlightAroundMs = MeanHighlightFrameMs(true);
    std::printf(
        "history_path_ms=%.4f history_paint_ms=%.3f history_step_glow_ms=%.3f "
        "history_step_plain_ms=%.3f meter_cached_ms=%.3f "
        "meter_direct_scale1.5_ms=%.3f meter_full_bloom_ms=%.3f tile_glow_layer_ms=%.3f "
        "tile_glow_stroker_ms=%.3f highlight_frame_cells_ms=%.3f "
        "highlight_frame_around_ms=%.3f\n",
        pathMs, paintMs, stepGlowMs, stepPlainMs, meterCachedMs, meterDirectMs, meterFullBloomMs,
        tileLayerMs, tileStrokerMs, highlightCellsMs, highlightAroundMs);
    return 0;
}
