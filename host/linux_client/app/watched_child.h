#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "host/linux_client/app/child_process.h"

class QSocketNotifier;

namespace kavo::host::linux_client {

// A child started through StartChildProcess and followed from the event loop of the thread that
// started it, as a QProcess is: its end (through its pidfd) and, when asked, its standard output
// and error merged into one pipe. The child gets nothing else of this process's.
class WatchedChild : public QObject {
  public:
    // The exit code of a normal end, or the signal that ended it when `crashed`.
    using FinishedHandler = std::function<void(int exitCode, bool crashed)>;

    explicit WatchedChild(QObject* parent = nullptr);
    // A child still running is killed and reaped.
    ~WatchedChild() override;
    WatchedChild(const WatchedChild&) = delete;
    WatchedChild& operator=(const WatchedChild&) = delete;

    // Called once per child, after its output has been read to the end that was there.
    void SetFinishedHandler(FinishedHandler handler) { finished_ = std::move(handler); }

    // Starts `launch` when no child runs; with `captureOutput` the child's descriptors 1 and 2
    // are a pipe read here. False, with Error() set, when it did not start.
    bool Start(const ChildLaunch& launch, bool captureOutput = false);
    bool IsRunning() const { return pid_ > 0; }
    // How the last child ended, as the handler was told; -1 before any end.
    int ExitCode() const { return exitCode_; }
    pid_t ProcessId() const { return pid_; }
    // The error number of the last start that failed, and the system's words for it.
    int Error() const { return error_; }
    QString ErrorString() const;
    // The output read so far, taken.
    QByteArray TakeOutput();
    // SIGKILL to a running child; its end is reported as for any other.
    void Kill();

  private:
    void ReadOutput();
    void Reap();
    void CloseOutput();

    pid_t pid_ = -1;
    int pidfd_ = -1;
    int output_ = -1;
    int error_ = 0;
    int exitCode_ = -1;
    QByteArray buffer_;
    QSocketNotifier* endNotifier_ = nullptr;
    QSocketNotifier* outputNotifier_ = nullptr;
    FinishedHandler finished_;
};

}  // namespace kavo::host::linux_client
