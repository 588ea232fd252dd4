#pragma once

#include <QElapsedTimer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLWindow>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "host/screensaver/telemetry_session.h"
#include "host/screensaver/tunnel_scene.h"

// The one window of kavo-screensaver: full screen, or inside a screensaver manager's window.
// It waits, with a deadline, for an OpenGL 3.3 core context, then redraws the tunnel at every
// swap from the latest load figures.
namespace kavo::host::screensaver {

inline constexpr int kExitGlUnavailable = 4;
inline constexpr int kExitFocusLost = 3;
inline constexpr int kExitFailure = 1;

// Makes every new surface ask for OpenGL 3.3 core with a swap interval of 1 and no depth or
// stencil buffer (the lines need neither). Call before the application object exists.
void SetScreensaverSurfaceFormat();

class Window : public QOpenGLWindow, protected QOpenGLFunctions_3_3_Core {
  public:
    // `session` is not owned and may be null (no figures); `notCurrentCount` successful
    // make-current calls are treated as failures (a test hook).
    Window(TelemetrySession* session, bool embedded, int notCurrentCount);
    ~Window() override;

    // The readiness check: true once the functions are resolved and the line resources built.
    bool EnsureOpenGlReady();
    int FrameCount() const { return frameCount_; }
    bool IsReady() const { return ready_; }

  protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void initializeGL() override;
    void paintGL() override;

    // The line renderer: built once with the context current; one instanced draw per frame.
    bool BuildGlResources();
    void DrawInstances(const LineInstance* instances, std::size_t count, double width,
                       double height);

  private:
    bool CheckReadiness(bool fromInitialize);
    bool GiveUp(const char* text, int status);
    void ReleaseGlResources();

    bool ready_ = false;
    bool gaveUp_ = false;
    std::int32_t frameCount_ = 0;
    bool embedded_ = false;
    bool haveOrigin_ = false;
    std::int32_t notCurrentCount_ = 0;
    QElapsedTimer readinessClock_;
    QTimer retryTimer_;
    double pointerOrigin_[2] = {0, 0};
    TelemetrySession* session_ = nullptr;
    TunnelScene scene_;
    std::int64_t lastFrameTime_ = 0;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t buffer_ = 0;
};

}  // namespace kavo::host::screensaver
