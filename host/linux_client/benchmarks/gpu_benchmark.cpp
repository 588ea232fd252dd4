/*
 * Measures how many floating-point operations per second the graphics driver sustains, first with
 * compute dispatches and then with fragment shading. Start makes the surface on the caller's
 * thread and hands it to a worker, which builds its own OpenGL context, compiles the shaders and
 * runs RunPass once per kind of work. The worker touches no widget state: samples, the result and
 * failures are posted back as values carrying the run number. Start, Cancel and the destructor
 * raise that number, so whatever an earlier run still has queued is dropped on arrival. The worker
 * must be stopped before the surface is deleted.
 */
#include "host/linux_client/benchmarks/gpu_benchmark.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QPushButton>
#include <QScreen>
#include <QSurfaceFormat>
#include <algorithm>
#include <exception>
#include <memory>
#include <thread>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_table.h"

namespace kavo::host::linux_client {

namespace {

constexpr int kGpuTextureSide = 2048;
// One 4-byte float per compute invocation: 4096 groups of 256 make 1,048,576 invocations, hence
// 4,194,304 bytes. Changing the group count or the shader's local size means changing this too, or
// the shader writes past the buffer.
constexpr int kGpuStorageBytes = 4'194'304;
constexpr unsigned kGpuWorkGroups = 4096;
// Work in one dispatch: 1,048,576 invocations × 128 loops × 2 fma × 2 operations (a multiply and
// an add) = 536,870,912. It must follow the shader's loop count and the group count, or the
// reported rate is wrong.
constexpr double kGpuComputeOperations = 536'870'912.0;
// Work in one draw: 2048 × 2048 pixels × 64 loops × 2 fma × 4 components × 2 operations =
// 4,294,967,296. It depends on the texture side and on the fragment shader's loop.
constexpr double kGpuGraphicsOperations = 4'294'967'296.0;
constexpr qint64 kGpuReportPeriodNs = 50'000'000;
// Floor for the elapsed time in the rate's division, so a very quick first submission cannot
// divide by nearly zero.
constexpr double kGpuLeastSeconds = 0.001;

// Each invocation starts from its own index, giving values from 0.25 to just under 1.25, and the
// factors just above and below one keep the number from running away. Storing the result makes the
// loop's output observable, so the compiler cannot drop the work.
constexpr const char* kGpuComputeShader = R"(#version 430 core
layout(local_size_x = 256, local_size_y = 1, local_size_z = 1) in;
layout(std430, binding = 0) buffer Values { float values[]; };
void main() {
    uint i = gl_GlobalInvocationID.x;
    float v = float(i & 1023u) * 0.0009765625 + 0.25;
    for (int k = 0; k < 128; ++k) {
        v = fma(v, 1.000001, 0.000001);
        v = fma(v, 0.999999, 0.000002);
    }
    values[i] = v;
}
)";

// One oversized triangle built from gl_VertexID alone, so no vertex buffer is needed. Its corners
// at -1 and 3 cover the whole viewport, where uv runs from 0 to 1, and each pixel is shaded once,
// without the shared diagonal two triangles would have.
constexpr const char* kGpuVertexShader = R"(#version 430 core
out vec2 uv;
void main() {
    vec2 position = gl_VertexID == 0 ? vec2(-1.0, -1.0)
                  : gl_VertexID == 1 ? vec2(3.0, -1.0) : vec2(-1.0, 3.0);
    uv = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

constexpr const char* kGpuFragmentShader = R"(#version 430 core
in vec2 uv;
out vec4 colour;
void main() {
    vec4 value = vec4(uv.x, uv.y, uv.y, uv.x) + 0.25;
    for (int k = 0; k < 64; ++k) {
        value = fma(value, vec4(1.00001), vec4(0.00001));
        value = fma(value, vec4(0.99999), vec4(0.00002));
    }
    colour = fract(value);
}
)";

QSurfaceFormat GpuBenchmarkFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(4, 3);
    return format;
}

// The notice is captured by value because the worker's locals are gone by the time the posted call
// runs.
void PostGpuFailure(GpuBenchmarkWidget* widget, std::uint32_t runNumber, const QString& message) {
    GpuFailureNotice notice{widget, runNumber, message};
    PostBenchmarkReport(widget, [notice] { notice.widget->ApplyFailure(notice); });
}

}  // namespace

// Looks for a fragment anywhere in the lower-cased name, so extra text such as a version around it
// does not matter. An empty name, which the worker passes when the driver reports none, gives
// false.
bool IsSoftwareRenderer(const QString& renderer) {
    const QByteArray name = renderer.toUtf8().toLower();
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.contains(software)) return true;
    return false;
}

// The GL names and programs a pass needs, lent by RunWorker, which creates and frees them. RunPass
// only binds them.
struct GpuBenchmarkWidget::PassObjects {
    QOpenGLShaderProgram* compute = nullptr;
    QOpenGLShaderProgram* graphics = nullptr;
    GLuint buffer = 0;
    GLuint framebuffer = 0;
    GLuint vertexArray = 0;
};

// Rates travel in billions of operations per second throughout. The right gauge shows trillions,
// so its 0.09 is the same rate as the left gauge's 90.
GpuBenchmarkWidget::GpuBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent,
                                       BenchmarkParameters parameters)
    : ThreadedBenchmarkWidget(
          store, core::kBenchmarkGpu, QColor(20, 56, 140), {tr("Compute"), tr("Gop/sec"), true, 90},
          {tr("Graphics"), tr("Top/sec"), false, 0.09}, 0.001, tr("Top/sec"), parameters, parent) {
    statusLabel_->setWordWrap(true);
    AddStandardControls();
}

GpuBenchmarkWidget::~GpuBenchmarkWidget() {
    StopBenchmarkWorker(worker_);
    ++runNumber_;
    DeleteSurface();
}

void GpuBenchmarkWidget::DeleteSurface() {
    delete surface_;
    surface_ = nullptr;
}

void GpuBenchmarkWidget::Start() {
    // The old worker may still have the surface current, so it is stopped before the surface goes.
    // Raising the number here as well discards its queued reports even if this Start fails before
    // a new worker exists.
    StopBenchmarkWorker(worker_);
    ++runNumber_;
    DeleteSurface();
    // No reset: with the units unchanged each gauge keeps the scale the last run reached.
    leftGauge_->SetReading(tr("Gop/sec"), true, 0, 90);
    rightGauge_->SetReading(tr("Top/sec"), false, 0, 0.09);
    SetBenchmarkProgress(meter_, 0);

    surface_ = new QOffscreenSurface(QGuiApplication::primaryScreen());
    surface_->setFormat(GpuBenchmarkFormat());
    surface_->create();
    if (!surface_->isValid()) {
        DeleteSurface();
        const QString text =
            tr("GPU test failed: %1").arg(tr("An offscreen OpenGL surface could not be created."));
        statusLabel_->setText(text);
        ReportOutcome(FailedOutcome(text));
        return;
    }
    running_ = true;
    startButton_->setText(tr("Cancel"));
    statusLabel_->setText(tr("Testing GPU compute…"));
    // The number the worker stamps on its reports. On a fresh widget the first run gets 2; a
    // Cancel then moves the widget to 3, and a late report carrying 2 is ignored.
    const std::uint32_t runNumber = ++runNumber_;
    try {
        // The surface and pass length are copied into the lambda, so the worker never reads
        // members the GUI thread may change. The jthread constructor throws when the system
        // refuses a thread, and the handler then undoes the running state and the surface.
        worker_ = std::jthread([this, runNumber, surface = surface_,
                                passSeconds = parameters_.gpuPassSeconds](std::stop_token stop) {
            RunWorker(std::move(stop), this, runNumber, surface, passSeconds);
        });
    } catch (const std::exception&) {
        running_ = false;
        startButton_->setText(tr("Start"));
        DeleteSurface();
        const QString text = tr("GPU test failed: worker could not be started");
        statusLabel_->setText(text);
        ReportOutcome(FailedOutcome(text));
    }
}

// StopRun tells whether a run was active; without one the cancelled message is not shown.
void GpuBenchmarkWidget::Cancel() {
    const bool wasRunning = StopRun();
    ++runNumber_;
    DeleteSurface();
    if (wasRunning) ShowCancelled();
}

void GpuBenchmarkWidget::RunWorker(std::stop_token stop, GpuBenchmarkWidget* widget,
                                   std::uint32_t runNumber, QOffscreenSurface* surface,
                                   double passSeconds) {
    // Declared first, so it is destroyed last, on the thread that created it and after the
    // programs that belong to it.
    QOpenGLContext context;
    context.setFormat(GpuBenchmarkFormat());
    // A driver may hand back an older context than asked for; that is no 4.3 either.
    if (!context.create() || context.format().version() < qMakePair(4, 3)) {
        PostGpuFailure(widget, runNumber, QWidget::tr("OpenGL 4.3 is unavailable on this system."));
        return;
    }
    if (!context.makeCurrent(surface)) {
        PostGpuFailure(widget, runNumber,
                       QWidget::tr("The offscreen OpenGL context could not be made current."));
        return;
    }
    // Function lookup needs a current context, so this cannot move above makeCurrent.
    QOpenGLExtraFunctions& gl = *context.extraFunctions();
    gl.initializeOpenGLFunctions();
    const auto* rendererName = reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER));
    const QString renderer =
        rendererName != nullptr ? QString::fromLatin1(rendererName) : QString();

    // The programs go while the context is still current, so their GL names are freed with it.
    auto compute = std::make_unique<QOpenGLShaderProgram>();
    auto graphics = std::make_unique<QOpenGLShaderProgram>();
    if (!compute->addShaderFromSourceCode(QOpenGLShader::Compute, kGpuComputeShader) ||
        !compute->link() ||
        !graphics->addShaderFromSourceCode(QOpenGLShader::Vertex, kGpuVertexShader) ||
        !graphics->addShaderFromSourceCode(QOpenGLShader::Fragment, kGpuFragmentShader) ||
        !graphics->link()) {
        compute.reset();
        graphics.reset();
        context.doneCurrent();
        PostGpuFailure(widget, runNumber,
                       QWidget::tr("The OpenGL benchmark shaders could not be compiled."));
        return;
    }

    PassObjects objects;
    objects.compute = compute.get();
    objects.graphics = graphics.get();
    GLuint texture = 0;
    GLuint framebuffer = 0;
    gl.glGenBuffers(1, &objects.buffer);
    gl.glBindBuffer(GL_SHADER_STORAGE_BUFFER, objects.buffer);
    gl.glBufferData(GL_SHADER_STORAGE_BUFFER, kGpuStorageBytes, nullptr, GL_DYNAMIC_COPY);
    gl.glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, objects.buffer);
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kGpuTextureSide, kGpuTextureSide, 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, nullptr);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glGenFramebuffers(1, &framebuffer);
    // On the fallback, objects.framebuffer holds a name this function did not create, which is why
    // the cleanup below tests the local variable instead.
    objects.framebuffer = framebuffer != 0 ? framebuffer : context.defaultFramebufferObject();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The triangle has no vertex attributes, but a core profile still refuses to draw without a
    // bound vertex array.
    gl.glGenVertexArrays(1, &objects.vertexArray);

    double computeRate = 0;
    double graphicsRate = 0;
    bool passed = false;
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        PostGpuFailure(widget, runNumber,
                       QWidget::tr("The offscreen OpenGL target is incomplete."));
    } else {
        // The graphics pass starts only if the compute pass ran its full time, so one stop request
        // ends both.
        passed = RunPass(stop, widget, runNumber, gl, objects, passSeconds, false, computeRate) &&
                 RunPass(stop, widget, runNumber, gl, objects, passSeconds, true, graphicsRate);
    }

    // Reached after success, a stop and an incomplete target alike, and while the context is still
    // current, as these deletions require.
    gl.glDeleteVertexArrays(1, &objects.vertexArray);
    if (framebuffer != 0) gl.glDeleteFramebuffers(1, &framebuffer);
    gl.glDeleteTextures(1, &texture);
    gl.glDeleteBuffers(1, &objects.buffer);
    compute.reset();
    graphics.reset();
    context.doneCurrent();
    // A stopped run posts nothing here, and an incomplete target has already posted its failure,
    // so a run never reports both a result and a failure.
    if (passed) {
        GpuBenchmarkResult result{widget, runNumber, renderer, computeRate, graphicsRate};
        PostBenchmarkReport(widget, [result] { result.widget->Finish(result); });
    }
}

// Submits the same work again and again until passSeconds have gone by, leaving the average over
// the whole pass in rate. Returns false only on a stop. The time is checked after a submission, so
// a completed pass holds at least one.
bool GpuBenchmarkWidget::RunPass(const std::stop_token& stop, GpuBenchmarkWidget* widget,
                                 std::uint32_t runNumber, QOpenGLExtraFunctions& gl,
                                 const PassObjects& objects, double passSeconds, bool graphics,
                                 double& rate) {
    QElapsedTimer pass;
    QElapsedTimer report;
    pass.start();
    report.start();
    double operations = 0;
    for (;;) {
        // Looked at before every submission, so a stop waits for one at most.
        if (stop.stop_requested()) return false;
        if (graphics) {
            objects.graphics->bind();
            gl.glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
            gl.glBindVertexArray(objects.vertexArray);
            gl.glViewport(0, 0, kGpuTextureSide, kGpuTextureSide);
            gl.glDrawArrays(GL_TRIANGLES, 0, 3);
            // Waits until the GPU has really done the work; without it the loop would time how
            // fast commands are queued.
            gl.glFinish();
            operations += kGpuGraphicsOperations;
        } else {
            objects.compute->bind();
            gl.glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, objects.buffer);
            gl.glDispatchCompute(kGpuWorkGroups, 1, 1);
            gl.glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
            gl.glFinish();
            operations += kGpuComputeOperations;
        }
        // The last submission may overrun passSeconds, so the division uses the time actually
        // taken. For example, 100 dispatches in 1 s are 53,687,091,200 operations, a rate of about
        // 53.7.
        const double seconds = static_cast<double>(pass.nsecsElapsed()) / 1e9;
        rate = operations / std::max(seconds, kGpuLeastSeconds) / 1e9;
        const double fraction = std::min(seconds / passSeconds, 1.0);
        // Samples are spaced by the report period to spare the GUI event loop, but the end of a
        // pass is posted regardless, so the gauge finishes on the final average.
        if (seconds >= passSeconds || report.nsecsElapsed() >= kGpuReportPeriodNs) {
            // Each pass fills half of the meter: halfway through, compute stands at 0.25 and
            // graphics at 0.75.
            GpuPassReport sample{widget, runNumber, graphics, rate,
                                 graphics ? 0.5 + 0.5 * fraction : 0.5 * fraction};
            PostBenchmarkReport(widget, [sample] { sample.widget->ApplyPassReport(sample); });
            report.restart();
        }
        if (seconds >= passSeconds) return true;
    }
}

void GpuBenchmarkWidget::ApplyPassReport(const GpuPassReport& report) {
    if (report.runNumber != runNumber_) return;
    if (report.graphics)
        rightGauge_->SetReading(tr("Top/sec"), false, report.rate / 1000, 0.09);
    else
        leftGauge_->SetReading(tr("Gop/sec"), true, report.rate, 90);
    SetBenchmarkProgress(meter_, report.progress);
    statusLabel_->setText(report.graphics ? tr("Testing GPU graphics…")
                                          : tr("Testing GPU compute…"));
}

// The surface is left alone because the worker may still be leaving RunWorker, with its context
// not yet destroyed. The next Start, Cancel or the destructor stops the worker first and then
// deletes it.
void GpuBenchmarkWidget::Finish(const GpuBenchmarkResult& result) {
    if (result.runNumber != runNumber_) return;
    running_ = false;
    SetBenchmarkProgress(meter_, 1.0);
    startButton_->setText(tr("Start"));
    QString note;
    if (IsSoftwareRenderer(result.renderer)) {
        note = tr("This measured %1, a software renderer running on the CPU rather than a GPU.")
                   .arg(result.renderer);
        statusLabel_->setText(tr("Test complete. %1").arg(note));
    } else {
        statusLabel_->setText(tr("Test complete"));
    }
    // Both rates go out in billions per second; the division by 1000 is made only for the gauge.
    history_->RecordRun(result.computeRate, result.graphicsRate);
    ReportOutcome(CompletedOutcome(result.computeRate, result.graphicsRate, note));
}

// As in Finish, a stale number is ignored and the surface stays until the worker has been stopped.
void GpuBenchmarkWidget::ApplyFailure(const GpuFailureNotice& notice) {
    if (notice.runNumber != runNumber_) return;
    running_ = false;
    startButton_->setText(tr("Start"));
    SetBenchmarkProgress(meter_, 0);
    const QString text = tr("GPU test failed: %1").arg(notice.message);
    statusLabel_->setText(text);
    ReportOutcome(FailedOutcome(text));
}

}  // namespace kavo::host::linux_client
