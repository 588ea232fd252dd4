#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <stop_token>

#include "host/linux_client/benchmarks/benchmark_widget_base.h"

class QOffscreenSurface;
class QOpenGLExtraFunctions;

namespace kavo::host::linux_client {

class GpuBenchmarkWidget;

// One posted sample of a pass; rate in billions of operations per second.
struct GpuPassReport {
    GpuBenchmarkWidget* widget = nullptr;
    std::uint32_t runNumber = 0;
    bool graphics = false;
    double rate = 0;
    double progress = 0;
};

struct GpuBenchmarkResult {
    GpuBenchmarkWidget* widget = nullptr;
    std::uint32_t runNumber = 0;
    QString renderer;
    double computeRate = 0;
    double graphicsRate = 0;
};

struct GpuFailureNotice {
    GpuBenchmarkWidget* widget = nullptr;
    std::uint32_t runNumber = 0;
    QString message;
};

// True when the renderer's name, in any letter case, names a software rasterizer.
bool IsSoftwareRenderer(const QString& renderer);

// Floating-point throughput of the graphics processor: an OpenGL 4.3 compute pass, then a
// fragment pass into an offscreen texture. The context lives on the worker; the surface it
// draws on is made and destroyed on the GUI thread.
class GpuBenchmarkWidget : public ThreadedBenchmarkWidget {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    explicit GpuBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent = nullptr,
                                BenchmarkParameters parameters = {});
    ~GpuBenchmarkWidget() override;

    void Start() override;
    void Cancel() override;

    void ApplyPassReport(const GpuPassReport& report);
    void Finish(const GpuBenchmarkResult& result);
    void ApplyFailure(const GpuFailureNotice& notice);

  private:
    struct PassObjects;
    static void RunWorker(std::stop_token stop, GpuBenchmarkWidget* widget, std::uint32_t runNumber,
                          QOffscreenSurface* surface, double passSeconds);
    static bool RunPass(const std::stop_token& stop, GpuBenchmarkWidget* widget,
                        std::uint32_t runNumber, QOpenGLExtraFunctions& gl,
                        const PassObjects& objects, double passSeconds, bool graphics,
                        double& rate);
    void DeleteSurface();

    QOffscreenSurface* surface_ = nullptr;
    std::uint32_t runNumber_ = 0;
};

}  // namespace kavo::host::linux_client
