// The screensaver's per-frame cost: building the tunnel's lines at 1920 × 1080 and
// 3840 × 2160 (median over frames, per instance and the ratio between the two sizes), and the
// mean frame time of the real window under Xvfb with Mesa's software renderer.
#include <unistd.h>

#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/screensaver/screensaver_window.h"
#include "host/screensaver/telemetry_session.h"
#include "host/screensaver/tunnel_scene.h"

namespace {

using namespace kavo::host::screensaver;
using Clock = std::chrono::steady_clock;

// These builds run untimed on the scene that is then measured, which keeps one-off work of the
// first calls out of the samples.
constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 400;

struct BuildFigures {
    double medianFrameNs = 0;
    double medianNsPerInstance = 0;
};

BuildFigures MeasureBuild(double width, double height) {
    TunnelScene scene;
    const TunnelValues values{35, 60, 20, 5};
    for (int i = 0; i < kWarmFrames; ++i) scene.Build(values, 1.0 / 60, width, height);
    std::vector<double> frameNs;
    std::vector<double> perInstance;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto start = Clock::now();
        const TunnelInstances lines = scene.Build(values, 1.0 / 60, width, height);
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        frameNs.push_back(ns);
        // A frame without lines counts as one instance, which avoids a division by zero.
        perInstance.push_back(ns / double(std::max<std::size_t>(lines.count, 1)));
    }
    // The lists are sorted separately, so the two medians may come from different frames. With 400
    // samples, index 200 picks the upper of the two middle values.
    std::sort(frameNs.begin(), frameNs.end());
    std::sort(perInstance.begin(), perInstance.end());
    return {frameNs[frameNs.size() / 2], perInstance[perInstance.size() / 2]};
}

// Runs under Xvfb: the real window with live telemetry, full HD, frames counted after a
// second of warm-up. Prints the mean frame time in milliseconds.
int MeasureFrames(int argc, char** argv) {
    SetScreensaverSurfaceFormat();
    // Qt reads this variable while the application object is constructed, so it has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    TelemetrySession session(kavo::providers::CreateLinuxPlatformServices());
    Window window(&session, true, 0);
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    int firstCount = 0;
    Clock::time_point firstTime;
    double meanMs = -1;
    // Both lambdas capture locals by reference, which holds because exec() below blocks until the
    // second one quits the loop.
    QTimer::singleShot(1000, [&] {
        firstCount = window.FrameCount();
        firstTime = Clock::now();
    });
    QTimer::singleShot(6000, [&] {
        const int frames = window.FrameCount() - firstCount;
        // Dividing by the measured time rather than a nominal five seconds absorbs late timers:
        // 150 frames in 5010 ms give 33.40 ms.
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - firstTime).count();
        if (frames > 0) meanMs = ms / frames;
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    // FrameMsUnderXvfb reads this number from a pipe, so other output on stdout ahead of it would
    // break the parse.
    std::printf("%.2f\n", meanMs);
    return meanMs > 0 ? 0 : 1;
}

// Starts this same executable again with --frames under a virtual display and reads the number it
// prints. Returns -1 if the pipe can't be opened or no number arrives.
double FrameMsUnderXvfb() {
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    const std::string command = "/usr/bin/xvfb-run -a -s '-screen 0 1920x1080x24 -nolisten tcp' '" +
                                self + "' --frames 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    double ms = -1;
    if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
    ::pclose(pipe);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    // This has to come first: the child process would otherwise run the whole benchmark and start
    // another child.
    if (argc > 1 && std::strcmp(argv[1], "--frames") == 0) return MeasureFrames(argc, argv);
    const BuildFigures fullHd = MeasureBuild(1920, 1080);
    const BuildFigures ultraHd = MeasureBuild(3840, 2160);
    std::printf("build_1080_us=%.1f build_2160_us=%.1f build_ns_per_instance_2160=%.1f\n",
                fullHd.medianFrameNs / 1000, ultraHd.medianFrameNs / 1000,
                ultraHd.medianNsPerInstance);
    const double frameMs = FrameMsUnderXvfb();
    // The larger size has four times the pixels, so a ratio near 1 means build time hardly depends
    // on resolution.
    std::printf("build_ns_per_instance=%.1f ratio_2160_1080=%.2f frame_ms_llvmpipe=%.2f\n",
                fullHd.medianNsPerInstance, ultraHd.medianFrameNs / fullHd.medianFrameNs, frameMs);
    return 0;
}
