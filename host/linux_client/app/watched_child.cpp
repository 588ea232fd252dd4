/*
 * Runs one child at a time and reports its end through Qt's event loop. Start sets up a pidfd and,
 * when asked, a pipe for the output, each with a notifier; Reap collects the exit status, drains
 * the pipe and calls the handler. A pid_ above 0 means a child not yet reaped. The thread's event
 * loop must run, or neither the output nor the end is noticed.
 */
#include "host/linux_client/app/watched_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <utility>

namespace kavo::host::linux_client {

WatchedChild::WatchedChild(QObject* parent) : QObject(parent) {}

// A child still running is killed and waited for, so no zombie stays behind; the finished handler
// is not called.
WatchedChild::~WatchedChild() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (pidfd_ >= 0) ::close(pidfd_);
    CloseOutput();
}

bool WatchedChild::Start(const ChildLaunch& launch, bool captureOutput) {
    if (pid_ > 0) {
        error_ = EBUSY;
        return false;
    }
    // Output left from the run before is lost here, so it has to be taken before the next Start.
    buffer_.clear();
    ChildLaunch arranged = launch;
    int ends[2] = {-1, -1};
    if (captureOutput) {
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            error_ = errno;
            return false;
        }
        // The caller's own choices for descriptors 1 and 2 give way to the pipe, so each target is
        // listed once.
        std::erase_if(arranged.descriptors,
                      [](const ChildDescriptor& d) { return d.target == 1 || d.target == 2; });
        arranged.descriptors.push_back({ends[1], 1});
        arranged.descriptors.push_back({ends[1], 2});
    }
    const ChildStart started = StartChildProcess(arranged);
    // This process must not keep the writing end: while it is open, the reading end never sees the
    // end of the file.
    if (ends[1] >= 0) ::close(ends[1]);
    if (started.pid <= 0) {
        if (ends[0] >= 0) ::close(ends[0]);
        error_ = started.error;
        return false;
    }
    // The child is this process's until it is reaped here, so its id cannot name another.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, started.pid, 0));
    // Without a pidfd nothing would tell of the child's end, so it is killed and reaped at once
    // and Start fails.
    if (pidfd < 0) {
        error_ = errno;
        ::kill(started.pid, SIGKILL);
        while (::waitpid(started.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (ends[0] >= 0) ::close(ends[0]);
        return false;
    }
    error_ = 0;
    // Set only now that nothing can fail any more; a failed Start leaves no half-made child
    // behind.
    pid_ = started.pid;
    pidfd_ = pidfd;
    endNotifier_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
    connect(endNotifier_, &QSocketNotifier::activated, this, [this] { Reap(); });
    if (ends[0] >= 0) {
        // ReadOutput reads until nothing is left, so the pipe must not block, or a quiet child
        // would stall the event loop.
        output_ = ends[0];
        ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
        outputNotifier_ = new QSocketNotifier(output_, QSocketNotifier::Read, this);
        connect(outputNotifier_, &QSocketNotifier::activated, this, [this] { ReadOutput(); });
    }
    return true;
}

QString WatchedChild::ErrorString() const {
    return error_ == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error_));
}

QByteArray WatchedChild::TakeOutput() { return std::exchange(buffer_, QByteArray()); }

// Only sends the signal; pid_ stays set and the handler runs later, once Reap has collected the
// child.
void WatchedChild::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

void WatchedChild::ReadOutput() {
    if (output_ < 0) return;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(output_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // End of file: whatever the child left running closed its end too.
        if (n == 0) CloseOutput();
        return;
    }
}

void WatchedChild::Reap() {
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(pid_, &status, WNOHANG);
    } while (waited < 0 && errno == EINTR);
    // Not ended yet: the notifier stays on and calls again.
    if (waited == 0) return;
    // Gone once its own signal has returned.
    endNotifier_->setEnabled(false);
    endNotifier_->deleteLater();
    endNotifier_ = nullptr;
    ::close(std::exchange(pidfd_, -1));
    // Cleared before the handler runs, since Start refuses while pid_ is above 0.
    pid_ = -1;
    // What the child wrote before it ended is there to read; a program it left running may
    // write on, unread.
    ReadOutput();
    CloseOutput();
    // An exit with 3 gives code 3, not crashed; a death by SIGKILL gives code 9, crashed; a failed
    // wait gives -1, crashed.
    const bool crashed = waited < 0 || !WIFEXITED(status);
    const int code = waited < 0 ? -1 : crashed ? WTERMSIG(status) : WEXITSTATUS(status);
    exitCode_ = code;
    if (finished_) {
        // The handler may start the next child on this object, or delete it later.
        const FinishedHandler handler = finished_;
        handler(code, crashed);
    }
}

// This can run inside the notifier's own signal, so the notifier is switched off and deleted
// later, before its descriptor is closed. A second call does nothing.
void WatchedChild::CloseOutput() {
    if (outputNotifier_) {
        outputNotifier_->setEnabled(false);
        outputNotifier_->deleteLater();
        outputNotifier_ = nullptr;
    }
    if (output_ >= 0) ::close(std::exchange(output_, -1));
}

}  // namespace kavo::host::linux_client
