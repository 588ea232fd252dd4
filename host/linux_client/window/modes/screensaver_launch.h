#pragma once

#include <QProcess>
#include <QString>

class QEvent;
class QObject;
class QWidget;

namespace kavo::host::linux_client {

class WatchedChild;

// F12 starts the screensaver program beside this one, full screen, as a child of the main window;
// how it ended decides whether the window comes back to the front or the user is told why.
class ScreensaverLaunch {
  public:
    explicit ScreensaverLaunch(QWidget* window) : window_(window) {}

    // The application-wide filter's first step; true when the event was an F12 and is consumed.
    bool HandleKey(QObject* watched, QEvent* event);
    void OnError(QProcess::ProcessError error);
    void OnFinished(int exitCode, QProcess::ExitStatus status);
    // Cuts the running screensaver off from the window, so its end reaches no window being
    // destroyed.
    void Disconnect();

    // The child process, once the first F12 made it.
    WatchedChild* Process() const;

  private:
    void Warn(const QString& text);

    QWidget* window_;
};

// The screensaver executable in the folder of the running program: never looked up on PATH, as
// the program may run elevated.
QString ScreensaverProgramPath();
// The warning for a normal exit with `exitCode`; empty when that end needs no word.
QString ScreensaverExitText(int exitCode);

inline constexpr const char* kScreensaverProcessName = "kavoScreensaver";

}  // namespace kavo::host::linux_client
