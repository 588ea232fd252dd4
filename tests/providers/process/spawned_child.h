#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "providers/process/process_stat.h"

namespace kavo::providers::testing {

// A forked child that runs `body` (which should not return) and is killed and reaped when
// the object goes. `Start` waits until the body has reported ready through `Ready`.
class SpawnedChild {
  public:
    explicit SpawnedChild(const std::function<void(int readyFd)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        char byte = 0;
        if (pid_ > 0 && ::read(fds[0], &byte, 1) != 1) {
            Reap();
        }
        ::close(fds[0]);
    }
    ~SpawnedChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Reap();
        }
    }
    SpawnedChild(const SpawnedChild&) = delete;
    SpawnedChild& operator=(const SpawnedChild&) = delete;

    static void Ready(int readyFd) {
        const char byte = 1;
        (void)!::write(readyFd, &byte, 1);
        ::close(readyFd);
    }

    // A child that only waits for signals.
    static void Sleep(int readyFd) {
        Ready(readyFd);
        for (;;) {
            ::pause();
        }
    }

    pid_t pid() const { return pid_; }
    std::uint32_t upid() const { return static_cast<std::uint32_t>(pid_); }

    std::uint64_t StartTime() const {
        const auto stat = ReadProcessStat(upid(), nullptr);
        return stat ? stat->starttime : 0;
    }

    // The wait status once the child ended, or nothing if it is still running after `timeout`.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    // Polls the state letter until it matches or `timeout` passes.
    bool WaitForState(char state, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto stat = ReadProcessStat(upid(), nullptr);
            if (stat && stat->state == state) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

  private:
    void Reap() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
};

}  // namespace kavo::providers::testing
