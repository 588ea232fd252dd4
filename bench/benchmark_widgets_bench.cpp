// Median CPU costs of the benchmark pages' widgets on the offscreen platform: an adaptive gauge
// animating at 60 frames a second (timer, frame step and paint, through the event loop), and
// the four history tables rebuilt with 100 runs each (400 rows).
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/benchmark/benchmark_history.h"
#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "host/linux_client/benchmarks/benchmark_history_table.h"

namespace {

using kavo::host::linux_client::AdaptiveGaugeWidget;
using kavo::host::linux_client::BenchmarkHistoryStore;
using kavo::host::linux_client::BenchmarkHistoryTableWidget;

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// CPU milliseconds of one second of an idle event loop: the floor under the frames below.
double IdleLoopMs() {
    const double cpu = ProcessCpuMs();
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return ProcessCpuMs() - cpu;
}

// CPU milliseconds per painted frame over one-second windows while new readings keep the
// scale and needle moving.
double GaugeFrameMs() {
    std::printf("idle loop cpu_ms=%.1f\n", IdleLoopMs());
    AdaptiveGaugeWidget gauge(QStringLiteral("Read"));
    gauge.resize(320, 320);
    gauge.SetColor(QColor(0, 200, 255));
    gauge.SetFrameRate(60);
    gauge.show();
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    PaintCounter counter;
    gauge.installEventFilter(&counter);
    double reading = 10;
    QTimer readings;
    readings.setInterval(150);
    QObject::connect(&readings, &QTimer::timeout, [&] {
        reading = reading > 4000 ? 10 : reading * 1.7;
        gauge.SetReading(QStringLiteral("MB/sec"), false, reading, 9);
    });
    readings.start();

    std::vector<double> perFrame;
    for (int round = 0; round < 7; ++round) {
        counter.paints = 0;
        const double cpu = ProcessCpuMs();
        // The event loop sleeps between frames as the program's does.
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double spent = ProcessCpuMs() - cpu;
        std::printf("gauge round=%d frames=%d cpu_ms=%.1f\n", round, counter.paints, spent);
        if (counter.paints > 0) perFrame.push_back(spent / counter.paints);
    }
    // The paint alone, into an image, for comparison with the whole frame above.
    QImage target(gauge.size(), QImage::Format_ARGB32_Premultiplied);
    const double paintCpu = ProcessCpuMs();
    for (int i = 0; i < 300; ++i) {
        gauge.AdvanceAnimationBy(1.0 / 60);
        gauge.render(&target);
    }
    std::printf("gauge paint_only_ms=%.3f\n", (ProcessCpuMs() - paintCpu) / 300);
    return perFrame.empty() ? 0 : Median(perFrame);
}

// CPU microseconds per row of the four tables' rebuild.
double RebuildUsPerRow(const std::filesystem::path& folder) {
    kavo::core::BenchmarkHistory history;
    for (kavo::core::BenchmarkCategory category = 0; category < 4; ++category)
        for (int i = 0; i < 100; ++i)
            kavo::core::InsertBenchmarkRun(history, category,
                                           {1714566896 + i, 5000.0 + i, 46000.0 + 3 * i,
                                            i % 3 ? "" : "after a driver update"});
    const std::filesystem::path file = folder / "benchmark-history.json";
    std::ofstream(file, std::ios::binary) << kavo::core::SerializeBenchmarkHistory(history);
    BenchmarkHistoryStore store(file);

    std::vector<std::unique_ptr<BenchmarkHistoryTableWidget>> tables;
    for (kavo::core::BenchmarkCategory category = 0; category < 4; ++category)
        tables.push_back(std::make_unique<BenchmarkHistoryTableWidget>(
            &store, category, QStringLiteral("Left"), QStringLiteral("Right"),
            QStringLiteral("MB/sec"), 0.001, QStringLiteral("GB/sec")));
    int rows = 0;
    for (kavo::core::BenchmarkCategory category = 0; category < 4; ++category)
        rows += int(store.History().Runs(category).size());

    std::vector<double> perRow;
    for (int round = 0; round < 21; ++round) {
        const double cpu = ProcessCpuMs();
        for (const auto& table : tables) table->Rebuild();
        perRow.push_back((ProcessCpuMs() - cpu) * 1000.0 / rows);
    }
    std::printf("rebuild rows=%d rounds=21\n", rows);
    return Median(perRow);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (const char* font :
         {":/kavo/fonts/Michroma-Regular.ttf", ":/kavo/fonts/LED Dot-Matrix.ttf"})
        QFontDatabase::addApplicationFont(QString::fromUtf8(font));

    char pattern[] = "/tmp/kavo-bench-benchmark-widgets-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::filesystem::path folder(pattern);

    const double frameMs = GaugeFrameMs();
    const double rowUs = RebuildUsPerRow(folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::printf("gauge: %.3f ms per frame, rebuild %.2f us per row\n", frameMs, rowUs);
    return 0;
}
