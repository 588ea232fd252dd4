// How long Cancel holds the GUI thread for each threaded benchmark, cancelled mid-phase, and how
// smoothly the event loop runs beside the workers. Three rounds; the worst stall of each
// benchmark and the 99th percentile of the gaps between 2 ms probe ticks while they run. Needs
// an X server for OpenGL 4.3; starts one with xvfb-run when DISPLAY is unset.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "host/linux_client/benchmarks/cpu_benchmark.h"
#include "host/linux_client/benchmarks/disk_benchmark.h"
#include "host/linux_client/benchmarks/gpu_benchmark.h"

namespace {

using namespace kavo::host::linux_client;

// Ticks every 2 ms while armed and keeps the gaps between ticks.
class LoopProbe {
  public:
    LoopProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (armed_) gaps_.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            clock_.restart();
        });
        clock_.start();
        timer_.start();
    }
    void Arm(bool armed) {
        armed_ = armed;
        clock_.restart();
    }
    double P99() {
        if (gaps_.empty()) return 0;
        std::sort(gaps_.begin(), gaps_.end());
        return gaps_[std::min(gaps_.size() - 1, gaps_.size() * 99 / 100)];
    }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<double> gaps_;
    bool armed_ = false;
};

bool RunLoopUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Starts the page, runs the loop until `midPhase` holds and `extraMs` more passed, then times
// the Cancel call.
double CancelStall(BenchmarkWidgetBase& page, LoopProbe& probe,
                   const std::function<bool()>& midPhase, int extraMs) {
    page.Start();
    probe.Arm(true);
    if (!RunLoopUntil(midPhase, 60000)) std::fprintf(stderr, "phase not reached\n");
    QElapsedTimer extra;
    extra.start();
    RunLoopUntil([&] { return extra.elapsed() >= extraMs; }, extraMs + 1000);
    probe.Arm(false);
    if (!page.IsRunning()) std::fprintf(stderr, "run ended before the cancel\n");
    QElapsedTimer clock;
    clock.start();
    page.Cancel();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        if (std::getenv("KAVO_BENCH_XVFB_STARTED") != nullptr) return 1;
        ::setenv("KAVO_BENCH_XVFB_STARTED", "1", 1);
        std::error_code error;
        std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
        std::string run = "/usr/bin/xvfb-run", automatic = "-a";
        std::vector<char*> arguments = {run.data(), automatic.data(), self.data(), nullptr};
        ::execv(arguments[0], arguments.data());
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    QApplication application(argc, argv);
    QTemporaryDir scratch;
    BenchmarkHistoryStore store(std::filesystem::path(scratch.path().toStdString()) /
                                "history.json");
    BenchmarkParameters parameters;
    parameters.diskLargestFile = 512ULL << 20;  // the user's lengths, a small file

    CpuBenchmarkWidget cpu(store, nullptr, parameters);
    GpuBenchmarkWidget gpu(store, nullptr, parameters);
    DiskBenchmarkWidget disk(store, nullptr, parameters);
    disk.SetFolder(scratch.path());
    for (QWidget* page : std::initializer_list<QWidget*>{&cpu, &gpu, &disk}) {
        page->resize(640, 600);
        page->show();
    }
    LoopProbe probe;
    double cpuStall = 0, gpuStall = 0, diskStall = 0;
    for (int round = 0; round < 3; ++round) {
        const double c = CancelStall(
            cpu, probe, [] { return true; }, 1500);
        const double g = CancelStall(
            gpu, probe, [&] { return gpu.LeftGauge()->Value() > 0; }, 500);
        const double d = CancelStall(
            disk, probe, [&] { return disk.StatusLabel()->text() == "Writing test file…"; }, 150);
        std::printf("round %d: cpu %.1f ms, gpu %.1f ms, disk %.1f ms\n", round, c, g, d);
        cpuStall = std::max(cpuStall, c);
        gpuStall = std::max(gpuStall, g);
        diskStall = std::max(diskStall, d);
    }
    std::printf("cancel stall: cpu %.0f ms, gpu %.0f ms, disk %.0f ms; loop gap p99 %.1f ms\n",
                cpuStall, gpuStall, diskStall, probe.P99());
    return 0;
}
