#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "tests/support/poll_until.h"

namespace kavo::test_support {

// A file whose read waits for the test, as a sysfs attribute that asks its device does under
// write load: a FIFO put where the file was. While held, a reader that opens it waits; while
// served, every open is answered with the contents, and the opens are counted, so a test
// tells how often the file was read.
class StallingFile {
  public:
    StallingFile(std::filesystem::path path, std::string contents)
        : path_(std::move(path)), contents_(std::move(contents)) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    }
    ~StallingFile() {
        Hold();
        // A reader still waiting is let go, so nothing the test started hangs on the file.
        while (ReleaseOne()) {
        }
    }
    StallingFile(const StallingFile&) = delete;
    StallingFile& operator=(const StallingFile&) = delete;

    bool Made() const { return made_; }
    int Opens() const { return opens_.load(); }

    // From now on every open is answered at once.
    void Serve() {
        if (server_.joinable()) return;
        stopping_ = false;
        server_ = std::thread([this] {
            // A reader that went away makes the write fail rather than end the test program.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            while (!stopping_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
                if (fd < 0) return;
                if (!stopping_) {
                    ++opens_;
                    (void)!::write(fd, contents_.data(), contents_.size());
                    // The next open must wait for the next reader: while this reader still
                    // holds the file, an open would go to it and its read would run on.
                    pollfd gone{fd, 0, 0};
                    while (!stopping_ && (gone.revents & POLLERR) == 0)
                        if (::poll(&gone, 1, 20) < 0) break;
                }
                ::close(fd);
            }
        });
    }

    // From now on an open waits until the test serves or releases the file.
    void Hold() {
        if (!server_.joinable()) return;
        stopping_ = true;
        // The server waits in its own open for a reader: this one lets it see the stop, and
        // stays open until it has, so the server cannot go back to waiting.
        const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        server_.join();
        if (reader >= 0) ::close(reader);
    }

    // Answers one reader waiting in its open; false when none came within a short while.
    bool ReleaseOne() {
        int fd = -1;
        PollUntil(
            [&] {
                fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                return fd >= 0;
            },
            std::chrono::milliseconds(200));
        if (fd < 0) return false;
        ++opens_;
        (void)!::write(fd, contents_.data(), contents_.size());
        ::close(fd);
        return true;
    }

  private:
    std::filesystem::path path_;
    std::string contents_;
    bool made_ = false;
    std::atomic<int> opens_{0};
    std::atomic<bool> stopping_{false};
    std::thread server_;
};

}  // namespace kavo::test_support
