// kavo-screensaver: the configuration note, the full-screen screensaver, or the screensaver
// inside a screensaver manager's window, with the outcome as the exit status.
#include <xcb/xcb.h>

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "core/io/durable_files.h"
#include "host/linux_client/app/font_cache_guard.h"
#include "host/screensaver/follow_parent_window.h"
#include "host/screensaver/screensaver_arguments.h"
#include "host/screensaver/screensaver_window.h"
#include "host/screensaver/telemetry_session.h"
#include "providers/linux_platform_services.h"

namespace {

using namespace kavo::host::screensaver;

// Each tick makes one FollowParentWindow step, so a reply is normally picked up a tick after its
// request.
constexpr int kFollowMilliseconds = 100;
constexpr int kCaptureDelayMilliseconds = 1000;

// Returns 0 however the dialog is closed; the result of exec is not looked at.
int RunConfigurationNote() {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("KAVO Screensaver"));
    // The dialog becomes the parent of the layout and of the widgets added to it, so they are
    // freed with it and need no delete.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral(
        "Press F12 in KAVO to start the screensaver; Escape returns to KAVO.\nIdle time and "
        "locking are controlled by your desktop's screensaver settings.")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
    return 0;
}

// The manager's window must be there and have a size before anything is built for it.
bool ManagerWindowUsable(xcb_connection_t* connection, std::uint32_t windowId, QSize* deviceSize) {
    // xcb hands over replies and errors as malloc blocks that the caller frees, and a failed
    // request gives a null reply. Both calls wait for the server, unlike the polling done later by
    // FollowParentWindow.
    xcb_generic_error_t* error = nullptr;
    auto* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, windowId), &error);
    std::free(error);
    if (attributes == nullptr) return false;
    std::free(attributes);
    // Drops the pointer to the block just freed before the variable is used again.
    error = nullptr;
    auto* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, windowId), &error);
    std::free(error);
    if (geometry == nullptr) return false;
    *deviceSize = QSize(geometry->width, geometry->height);
    std::free(geometry);
    // The size has been written by now even when the result is false.
    return deviceSize->width() > 0 && deviceSize->height() > 0;
}

// The format comes from the file's suffix. The file is replaced through a fresh temporary, so
// a link at the path is never written through (the program may run elevated).
bool SaveCapture(const QImage& image, const QString& path) {
    // The picture is encoded in memory first, so an encoding failure leaves an existing file at
    // the path untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // For "frame.png" this is "png"; a path without a suffix passes a null format. The array must
    // outlive the save call, which reads its characters.
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, format.isEmpty() ? nullptr : format.constData())) {
        return false;
    }
    // The view does not own the data; bytes stays alive until the write has returned.
    return kavo::core::WriteFileAtomically(
        path.toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The order of the locals matters, as they are destroyed in reverse: the timer goes before the
// window it calls, the window before the session it reads, and the window before the foreign
// parent, which would otherwise delete it a second time.
int RunScreensaver(QApplication& application, const QStringList& arguments,
                   const WindowIdChoice& manager) {
    const bool embedded = manager.windowId != 0;
    std::unique_ptr<QWindow> foreign;
    xcb_connection_t* connection = nullptr;
    QSize managerSize;
    if (embedded) {
        foreign.reset(QWindow::fromWinId(WId(manager.windowId)));
        // The X11 interface is null when Qt runs on another platform plugin, and that ends in the
        // same message as a missing window.
        auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 != nullptr ? x11->connection() : nullptr;
        if (connection == nullptr ||
            !ManagerWindowUsable(connection, manager.windowId, &managerSize) || !foreign) {
            std::fprintf(stderr,
                         "Screensaver: the screensaver manager's window %u was not found.\n",
                         unsigned(manager.windowId));
            return kExitBadArguments;
        }
    }

    // Checked before the session and window exist, so a malformed option starts no sampling.
    const NotCurrentChoice notCurrent = ChooseNotCurrentCount(arguments);
    if (notCurrent.status != 0) return notCurrent.status;

    // Sampling starts in this constructor; an exception from it ends in the handler in main.
    auto session =
        std::make_unique<TelemetrySession>(kavo::providers::CreateLinuxPlatformServices());
    auto window = std::make_unique<Window>(session.get(), embedded, notCurrent.count);
    QTimer followTimer;
    PendingGeometryRequest pendingGeometry;

    if (embedded) {
        window->setParent(foreign.get());
        // X11 reports device pixels and Qt resizes in logical ones: at ratio 2, a manager window
        // of 1920 by 1080 becomes 960 by 540.
        const double ratio = window->devicePixelRatio();
        window->resize(LogicalPixels(managerSize.width(), ratio),
                       LogicalPixels(managerSize.height(), ratio));
        // Relative to the parent, so this is the manager window's top left corner.
        window->setPosition(0, 0);
        window->show();
        followTimer.setInterval(kFollowMilliseconds);
        // The captured references stay valid because the event loop runs inside this function.
        QObject::connect(&followTimer, &QTimer::timeout, [&] {
            FollowParentWindow(connection, manager.windowId, pendingGeometry, window.get());
        });
        followTimer.start();
    } else {
        // The screen under the pointer is preferred. The lookup gives null when the pointer is on
        // none, and without a primary screen either there is nothing to cover.
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return kExitFailure;
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
        window->showFullScreen();
        window->requestActivate();
    }
    // Asks for the first frame; after that each swap asks for the next.
    window->update();

    const TestSecondsChoice test = ChooseTestSeconds(arguments);
    if (test.status != 0) return test.status;
    // ChooseTestSeconds limits the value to 60, so the product stays within 60000. A value of 0
    // sets no timer.
    if (test.seconds > 0)
        QTimer::singleShot(test.seconds * 1000, &application, &QCoreApplication::quit);

    if (HasOption(arguments, QStringLiteral("--capture"))) {
        const CaptureChoice capture = ChooseCapture(arguments);
        if (capture.status != 0) return capture.status;
        // The choice is copied because it goes out of scope before the timer fires; the window
        // lives past the event loop and is taken by reference. A saved picture does not end the
        // run, while a failure ends it with status 1.
        QTimer::singleShot(kCaptureDelayMilliseconds, &application, [&window, capture] {
            if (!window->IsReady() || !SaveCapture(window->grabFramebuffer(), capture.path))
                QCoreApplication::exit(kExitFailure);
        });
    }

    // Besides 0, this may be a status from GiveUp, the focus handler or a failed capture.
    const int result = QApplication::exec();
    if (!test.testMode) return result;
    std::printf("Screensaver frames: %d\n", window->FrameCount());
    std::fflush(stdout);
    // An earlier failure outranks the frame count.
    if (result != 0) return result;
    // One frame is not enough, since it does not show that a swap led to another: 1 frame fails, 2
    // pass.
    return window->FrameCount() > 1 ? 0 : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    kavo::host::linux_client::ApplyFontCacheGuard();

    QStringList rawArguments;
    // Copied before QApplication exists, because the platform plugin is chosen while it is
    // constructed and the variable below must be set by then.
    for (int i = 0; i < argc; ++i) rawArguments << QString::fromLocal8Bit(argv[i]);
    const QString environmentId = qEnvironmentVariable(kWindowIdEnvironment);
    // Embedding needs X11 window ids, whatever platform the session would choose.
    if (WantsEmbeddedPlatform(environmentId, rawArguments)) qputenv("QT_QPA_PLATFORM", "xcb");

    SetScreensaverSurfaceFormat();

    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KAVO Screensaver"));
    QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
    // Qt has removed the options it handles itself, so this list can be shorter than rawArguments.
    const QStringList arguments = QCoreApplication::arguments();

    // Comes before the window id is examined, so the note opens even with a malformed one.
    if (HasOption(arguments, QStringLiteral("--configure"))) return RunConfigurationNote();

    const WindowIdChoice manager = ChooseWindowId(arguments, environmentId);
    if (manager.status != 0) {
        // The message is left out when "-window-id" stands last without a value.
        if (manager.printMessage) std::fputs(kWindowIdMessage, stderr);
        return manager.status;
    }
    // Exceptions from the setup or the loop become a message and status 1 rather than a terminated
    // process.
    try {
        return RunScreensaver(application, arguments, manager);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Screensaver: %s\n", error.what());
        return kExitFailure;
    }
}
