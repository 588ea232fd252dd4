/*
 * Draws the tunnel in an OpenGL window and ends the program on user input or when no usable
 * context can be had. Paint events are held back until the readiness check has a current context,
 * resolved functions and built line resources; a timer repeats the check meanwhile. From then on a
 * frame reads the load figures, builds the scene and draws it, and its swap requests the next one.
 * The check ends in one of two lasting states, ready_ or gaveUp_.
 */
#include "host/screensaver/screensaver_window.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QSurfaceFormat>
#include <cmath>
#include <cstdio>

namespace kavo::host::screensaver {
namespace {

constexpr int kRetryMilliseconds = 50;
// At one try every 50 ms this allows about 40 tries.
constexpr qint64 kReadinessDeadlineMilliseconds = 2000;
// Compared with the horizontal plus the vertical distance: 2 right and 1 down stays, 2 right and 2
// down closes.
constexpr double kPointerSlack = 3.0;

}  // namespace

void SetScreensaverSurfaceFormat() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapInterval(1);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    QSurfaceFormat::setDefaultFormat(format);
}

// lastFrameTime_ starts here, so the first frame's time step includes the wait for the context.
Window::Window(TelemetrySession* session, bool embedded, int notCurrentCount)
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate),
      embedded_(embedded),
      notCurrentCount_(notCurrentCount),
      session_(session),
      lastFrameTime_(TelemetrySession::SteadyNow()) {
    retryTimer_.setInterval(kRetryMilliseconds);
    setTitle(QStringLiteral("KAVO Screensaver"));
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    // The manager's window owns input; ours only shows the picture.
    if (embedded_) flags |= Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput;
    setFlags(flags);
    if (!embedded_) setCursor(QCursor(Qt::BlankCursor));
    // Keeps the animation going. With no swap there is no next frame, which is why the retry timer
    // must call update itself after a late success.
    connect(this, &QOpenGLWindow::frameSwapped, this, [this] { update(); });
    connect(&retryTimer_, &QTimer::timeout, this, [this] {
        if (EnsureOpenGlReady()) update();
    });
}

Window::~Window() {
    ReleaseGlResources();
    // Covers the case where the context could not be made current and ReleaseGlResources left the
    // program in place.
    program_.reset();
}

bool Window::EnsureOpenGlReady() { return CheckReadiness(false); }

void Window::initializeGL() { CheckReadiness(true); }

// Gets the context, makes it current, then resolves the functions and builds the resources; each
// step needs the one before. False means either a retry is pending or the window has given up.
// fromInitialize keeps a call from initializeGL from sending another resize.
bool Window::CheckReadiness(bool fromInitialize) {
    if (ready_) return true;
    if (gaveUp_) return false;
    if (context() == nullptr && !fromInitialize) {
        // The base makes its context when it handles a resize; this may come back here
        // through initializeGL.
        QResizeEvent resize(size(), size());
        QOpenGLWindow::resizeEvent(&resize);
        // The nested call may have settled the matter; if it is still waiting, this call makes its
        // own try.
        if (ready_ || gaveUp_) return ready_;
    }
    QOpenGLContext* glContext = context();
    if (glContext == nullptr || !glContext->isValid())
        return GiveUp("could not be created", kExitGlUnavailable);

    // The context must be current on this window's surface; being current on another one does not
    // count.
    bool current = QOpenGLContext::currentContext() == glContext &&
                   glContext->surface() == static_cast<QSurface*>(this);
    if (!current) current = glContext->makeCurrent(this);
    // The test hook undoes a successful call, so the retry path below runs as after a real
    // failure.
    if (current && notCurrentCount_ > 0) {
        --notCurrentCount_;
        glContext->doneCurrent();
        current = false;
    }
    // The deadline counts from the first try, not from construction.
    if (!readinessClock_.isValid()) readinessClock_.start();
    if (!current) {
        if (readinessClock_.elapsed() <= kReadinessDeadlineMilliseconds) {
            if (!retryTimer_.isActive()) retryTimer_.start();
            return false;
        }
        return GiveUp("could not be made current", kExitGlUnavailable);
    }
    retryTimer_.stop();
    if (!initializeOpenGLFunctions())
        return GiveUp("does not provide OpenGL 3.3 core", kExitGlUnavailable);
    if (!BuildGlResources()) return GiveUp("could not build the tunnel shader", kExitFailure);
    // Set last, as paintGL and ReleaseGlResources take it to mean that everything is built.
    ready_ = true;
    return true;
}

// Returns false so that CheckReadiness can return it directly; the text completes the printed
// sentence.
bool Window::GiveUp(const char* text, int status) {
    gaveUp_ = true;
    retryTimer_.stop();
    std::fprintf(stderr, "Screensaver: the OpenGL 3.3 context %s.\n", text);
    std::fflush(stderr);
    // exit has no effect before the event loop runs, and the check may fail while the window is
    // being shown, so the call waits for the loop.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [status] { QCoreApplication::exit(status); });
    return false;
}

bool Window::event(QEvent* event) {
    // Nothing is painted before the resources exist.
    if ((event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) &&
        !EnsureOpenGlReady()) {
        return true;
    }
    return QOpenGLWindow::event(event);
}

void Window::paintGL() {
    if (!ready_) return;
    // Clears before the size check, so a window too small to draw in is still black.
    glClear(GL_COLOR_BUFFER_BIT);
    const double width = geometry().width();
    const double height = geometry().height();
    if (!program_ || width < 1 || height < 1) return;
    const std::int64_t now = TelemetrySession::SteadyNow();
    // Nanoseconds to seconds: 16,666,667 gives about 0.0167.
    const double frameSeconds = double(now - lastFrameTime_) / 1e9;
    lastFrameTime_ = now;
    const ChannelValues channels = session_ != nullptr
                                       ? session_->ReadChannels(TelemetrySession::SteadyNow())
                                       : ChannelValues{-1, -1, -1, -1};
    const TunnelInstances lines = scene_.Build(channels, frameSeconds, width, height);
    DrawInstances(lines.data, lines.count, width, height);
    // Tells focusOutEvent that the start is over and gives the test run its count.
    ++frameCount_;
}

void Window::mousePressEvent(QMouseEvent*) {
    if (!embedded_) close();
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (embedded_) return;
    // A held key ends the run once; only Escape ends it from an auto-repeat.
    if (event->key() == Qt::Key_Escape || !event->isAutoRepeat()) close();
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (embedded_) return;
    const QPointF position = event->globalPosition();
    // The first move only sets the origin, so a pointer event caused by the window appearing does
    // not close it.
    if (!haveOrigin_) {
        haveOrigin_ = true;
        pointerOrigin_[0] = position.x();
        pointerOrigin_[1] = position.y();
        return;
    }
    // Measured from the first position, so a slow drift adds up.
    if (std::abs(position.x() - pointerOrigin_[0]) + std::abs(position.y() - pointerOrigin_[1]) >
        kPointerSlack) {
        close();
    }
}

// Exits with a status of its own, which lets the caller tell lost focus from a key or click.
void Window::focusOutEvent(QFocusEvent*) {
    if (embedded_) return;
    // Before the first frame the focus may still move while the window is placed.
    if (frameCount_ > 0) QCoreApplication::exit(kExitFocusLost);
}

}  // namespace kavo::host::screensaver
