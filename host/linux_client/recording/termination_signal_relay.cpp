/*
 * Turns a signal into an ordinary Qt callback by way of a pipe. RelaySignal writes the signal's
 * number as one byte, and a QSocketNotifier on the read end runs Drain from the event loop, where
 * code is not bound by the limits on signal handlers. Install claims relayWriteFd before it sets
 * the handlers, so the first signal already has a pipe to go to. Drain and the destructor both
 * undo the handlers through Restore.
 */
#include "host/linux_client/recording/termination_signal_relay.h"

#include <fcntl.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>

namespace kavo::host::linux_client {
namespace {

constexpr std::array<int, 2> kRelayedSignals{SIGTERM, SIGINT};

// The write end of the live relay's pipe, read by the handler; -1 when no relay lives.
std::atomic<int> relayWriteFd{-1};

void RelaySignal(int signo) {
    // The write may change errno, and the interrupted code may be about to read its own value.
    const int saved = errno;
    const int fd = relayWriteFd.load();
    const unsigned char byte = static_cast<unsigned char>(signo);
    if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
        // A full pipe already holds a signal to act on.
    }
    errno = saved;
}

}  // namespace

struct TerminationSignalRelay::Impl {
    int readFd = -1;
    int writeFd = -1;
    std::array<struct sigaction, kRelayedSignals.size()> previous{};
    std::array<bool, kRelayedSignals.size()> installed{};
    QSocketNotifier* notifier = nullptr;
    std::function<void(int)> onSignal;

    void Restore() {
        for (std::size_t i = 0; i < kRelayedSignals.size(); ++i) {
            // Clearing the flag afterwards makes a second Restore do nothing, as when the
            // destructor follows Drain.
            if (installed[i]) ::sigaction(kRelayedSignals[i], &previous[i], nullptr);
            installed[i] = false;
        }
    }

    void Drain() {
        unsigned char byte = 0;
        int first = 0;
        // The read end is non-blocking, so the loop ends once the pipe is empty. Only the first
        // byte counts: SIGINT (2) followed by SIGTERM (15) reports 2.
        while (::read(readFd, &byte, 1) == 1)
            if (first == 0) first = byte;
        if (first == 0) return;
        Restore();
        if (onSignal) onSignal(first);
    }
};

std::unique_ptr<TerminationSignalRelay> TerminationSignalRelay::Install(
    std::function<void(int)> onSignal) {
    auto impl = std::make_unique<Impl>();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    impl->readFd = fds[0];
    impl->writeFd = fds[1];
    int expected = -1;
    // Succeeds only while the slot holds -1, which keeps it to one relay.
    if (!relayWriteFd.compare_exchange_strong(expected, impl->writeFd)) {
        ::close(fds[0]);
        ::close(fds[1]);
        return nullptr;
    }
    impl->onSignal = std::move(onSignal);
    // No parent: the relay alone owns it, whatever outlives whom.
    impl->notifier = new QSocketNotifier(impl->readFd, QSocketNotifier::Read);
    Impl* raw = impl.get();
    QObject::connect(impl->notifier, &QSocketNotifier::activated, impl->notifier,
                     [raw] { raw->Drain(); });
    for (std::size_t i = 0; i < kRelayedSignals.size(); ++i) {
        struct sigaction current {};
        if (::sigaction(kRelayedSignals[i], nullptr, &current) != 0) continue;
        // Started with the signal ignored (nohup, a background job): it stays ignored.
        if (current.sa_handler == SIG_IGN) continue;
        struct sigaction relay {};
        relay.sa_handler = RelaySignal;
        sigemptyset(&relay.sa_mask);
        relay.sa_flags = SA_RESTART;
        // The flag is set only when `previous` was filled, so Restore never installs a zeroed
        // disposition.
        impl->installed[i] = ::sigaction(kRelayedSignals[i], &relay, &impl->previous[i]) == 0;
    }
    return std::unique_ptr<TerminationSignalRelay>(new TerminationSignalRelay(std::move(impl)));
}

TerminationSignalRelay::TerminationSignalRelay(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}

TerminationSignalRelay::~TerminationSignalRelay() {
    // The handlers go first, so that no later signal writes to a closed descriptor.
    impl_->Restore();
    delete impl_->notifier;
    relayWriteFd.store(-1);
    ::close(impl_->readFd);
    ::close(impl_->writeFd);
}

}  // namespace kavo::host::linux_client
