// The Flight Recorder page's costs on the GUI thread: one repaint of all seven panels of 180
// points on a 1920 × 1080 page, and saving and opening a full 21,600-sample trace as the page
// does. Figures are median thread CPU times; the last line is what tooling reads.
#include <stdlib.h>
#include <time.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/flight/flight_trace_files.h"
#include "host/linux_client/pages/flight_recorder/flight_panel.h"
#include "host/linux_client/pages/flight_recorder/flight_recorder_widget.h"
#include "host/linux_client/pages/flight_recorder/flight_recordings.h"

namespace {

namespace fs = std::filesystem;
using namespace kavo::core;
using namespace kavo::host::linux_client;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Eight performance and four efficiency cores (two columns at this width), a GPU with three engines
// and two media engines, a neural processor with two engines, memory and eight sensors: every panel
// shows.
FlightTrace BenchTrace(std::size_t count) {
    FlightTrace trace;
    trace.recordedAt = "2024-05-01T10:00:00Z";
    FlightTraceHeader& h = trace.header;
    h.sourcePlatform = "linux";
    h.machine = "Bench Processor 16-Core";
    h.performanceCoreCount = 8;
    h.efficiencyCoreCount = 4;
    for (int i = 0; i < 8; ++i) h.performanceCoreLabels.push_back("CPU " + std::to_string(i));
    for (int i = 8; i < 12; ++i) h.efficiencyCoreLabels.push_back("CPU " + std::to_string(i));
    h.gpuEngineNames = {"3D", "Compute", "Copy"};
    h.mediaEngineNames = {"Video Decode", "Video Encode"};
    h.npuEngineNames = {"Engine 0", "Engine 1"};
    h.npuDetail = "Bench NPU";
    for (int i = 0; i < 8; ++i) {
        h.thermalSensorNames.push_back("Sensor " + std::to_string(i));
        h.thermalSensorKeys.push_back("hwmon" + std::to_string(i) + "\x1f" + "temp1_input");
    }
    h.memoryTotalBytes = 34359738368.0;
    trace.samples.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double wave = 50.0 + 45.0 * std::sin(double(n) / 7.3);
        auto series = [&](int width, double shift) {
            std::vector<std::optional<double>> values;
            for (int i = 0; i < width; ++i)
                values.push_back(std::clamp(wave + shift + i / 3.0, 0.0, 100.0));
            return values;
        };
        FlightTraceSample s;
        s.t = double(n);
        s.performanceCores = series(8, 0.3);
        s.efficiencyCores = series(4, -7.1);
        s.gpu = wave / 1.7;
        s.gpuEngines = series(3, -11.3);
        s.npu = wave / 3.1;
        s.npuEngines = series(2, -20.7);
        s.mediaEngines = series(2, -30.9);
        s.memory = 37.123456789;
        s.thermalHotspot = wave / 1.3 + 20.0;
        s.thermalSensors = series(8, -10.5);
        trace.samples.push_back(std::move(s));
    }
    return trace;
}

}  // namespace

int main(int argc, char** argv) {
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    char pattern[] = "/tmp/kavo-bench-flight-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path scratch = pattern;

    // The panels as the page lays them out on a full-HD screen, filled from a replay.
    const FlightTrace small = BenchTrace(180);
    if (SaveFlightTrace(small, scratch / "panels.kavotrace")) return 1;
    FlightRecorderWidget page;
    page.resize(1920, 1080);
    page.show();
    QApplication::processEvents();
    page.OpenReplayFile(QString::fromStdString((scratch / "panels.kavotrace").string()));
    page.ReplaySlider()->setValue(179);
    QApplication::processEvents();
    std::vector<QImage> surfaces;
    for (FlightPanel* panel : page.Panels()) {
        if (panel->isHidden()) {
            std::fprintf(stderr, "kavo-bench-flight-page: a panel is hidden\n");
            return 1;
        }
        surfaces.emplace_back(panel->size(), QImage::Format_ARGB32_Premultiplied);
    }
    std::vector<double> paints;
    for (int round = 0; round < 41; ++round) {
        const double start = ThreadCpuSeconds();
        std::size_t i = 0;
        for (FlightPanel* panel : page.Panels()) {
            surfaces[i].fill(Qt::transparent);
            panel->render(&surfaces[i++]);
        }
        paints.push_back((ThreadCpuSeconds() - start) * 1e3);
    }
    std::printf("panels=%zu width=%d paint_ms median=%.3f\n", surfaces.size(),
                page.Panels().front()->width(), Median(paints));

    // A full trace saved into the recordings folder and opened again, as the page does.
    const FlightTrace full = BenchTrace(21'600);
    std::vector<double> saves;
    std::vector<double> loads;
    for (int round = 0; round < 7; ++round) {
        const fs::path folder = scratch / ("round" + std::to_string(round));
        double start = ThreadCpuSeconds();
        const FlightSaveOutcome saved = SaveTraceInFolder(full, folder, "20240101_0930");
        saves.push_back((ThreadCpuSeconds() - start) * 1e6 / double(full.samples.size()));
        if (saved.error) {
            std::fprintf(stderr, "kavo-bench-flight-page: %s\n", saved.error->c_str());
            return 1;
        }
        start = ThreadCpuSeconds();
        const FlightTraceLoadResult loaded = LoadFlightTraceFile(saved.path);
        loads.push_back((ThreadCpuSeconds() - start) * 1e6 / double(full.samples.size()));
        if (!loaded.trace || loaded.trace->samples.size() != full.samples.size()) return 1;
        fs::remove_all(folder);
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    std::printf("panel_paint_ms=%.3f save_gui_us_per_sample=%.3f load_gui_us_per_sample=%.3f\n",
                Median(paints), Median(saves), Median(loads));
    return 0;
}
