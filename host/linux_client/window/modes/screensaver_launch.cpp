#include "host/linux_client/window/modes/screensaver_launch.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QWidget>

#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/watched_child.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kNoOpenGlExit = 4;
// Where the screensaver finds a display connection handed to it.
constexpr int kHandedDisplaySocket = 3;

}  // namespace

QString ScreensaverProgramPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kavo-screensaver");
}

QString ScreensaverExitText(int exitCode) {
    if (exitCode == kNoOpenGlExit)
        return QMainWindow::tr(
            "The screensaver needs OpenGL 3.3, which the graphics driver could not provide "
            "for this display.");
    return {};
}

WatchedChild* ScreensaverLaunch::Process() const {
    return dynamic_cast<WatchedChild*>(
        window_->findChild<QObject*>(QString::fromLatin1(kScreensaverProcessName)));
}

bool ScreensaverLaunch::HandleKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F12) return false;
    // A held key starts one screensaver, not one per repeat.
    if (key->isAutoRepeat()) return true;
    WatchedChild* process = Process();
    if (!process) {
        process = new WatchedChild(window_);
        process->setObjectName(QString::fromLatin1(kScreensaverProcessName));
        process->SetFinishedHandler([this](int code, bool crashed) {
            OnFinished(code, crashed ? QProcess::CrashExit : QProcess::NormalExit);
        });
    }
    if (process->IsRunning()) return true;
    // The program's own environment, which holds this copy's own X authority file and runtime
    // folder; nothing else of this process's reaches it. On a Wayland display of an elevated run
    // it gets a connection of its own that the user's side made, as this process did.
    ChildLaunch launch;
    launch.program = QFile::encodeName(ScreensaverProgramPath()).toStdString();
    launch.arguments = {launch.program, "--manual"};
    launch.environment = CurrentEnvironment();
    std::erase_if(launch.environment,
                  [](const std::string& entry) { return entry.starts_with("WAYLAND_SOCKET="); });
    providers::OwnedFd display;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        display = ConnectUserWaylandDisplay();
    if (display) {
        launch.descriptors.push_back({display.get(), kHandedDisplaySocket});
        launch.environment.push_back("WAYLAND_SOCKET=" + std::to_string(kHandedDisplaySocket));
    }
    if (!process->Start(launch)) {
        // Told from the event loop, as the key press that asked is still being delivered.
        QMetaObject::invokeMethod(
            process, [this] { OnError(QProcess::FailedToStart); }, Qt::QueuedConnection);
    }
    return true;
}

void ScreensaverLaunch::OnError(QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    Warn(QMainWindow::tr("The screensaver could not be started. Rebuild or reinstall KAVO."));
}

void ScreensaverLaunch::OnFinished(int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::CrashExit) {
        Warn(QMainWindow::tr("The screensaver stopped unexpectedly."));
        return;
    }
    if (exitCode == 0) {
        // A window hidden into the notification area stays there.
        if (window_->isVisible()) {
            window_->raise();
            window_->activateWindow();
        }
        return;
    }
    Warn(ScreensaverExitText(exitCode));
}

void ScreensaverLaunch::Disconnect() {
    if (WatchedChild* process = Process()) process->SetFinishedHandler({});
}

void ScreensaverLaunch::Warn(const QString& text) {
    if (text.isEmpty()) return;
    ShowPlainMessageBox(window_, QMessageBox::Warning, QMainWindow::tr("KAVO Screensaver"), text);
}

}  // namespace kavo::host::linux_client
