#pragma once

#include <fcntl.h>
#include <limits.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "tests/support/poll_until.h"

namespace kavo::test_support {

// A file whose read waits for the test, as a sysfs attribute that asks its device does under
// write load. Held, it is a FIFO without a writer: a reader that opens it waits until the test
// releases it. Served, it is a plain file with the contents. Every read is counted (inotify
// on the folder sees each reader close the file), so a test tells how often the file was
// read. It starts held.
class StallingFile {
  public:
    StallingFile(std::filesystem::path path, std::string contents)
        : path_(std::move(path)), contents_(std::move(contents)) {
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0 && ::inotify_add_watch(watch_, path_.parent_path().c_str(),
                                               IN_OPEN | IN_CLOSE_NOWRITE) < 0) {
            ::close(watch_);
            watch_ = -1;
        }
        made_ = watch_ >= 0 && Hold();
    }
    ~StallingFile() {
        // A reader still waiting is let go, so nothing the test started hangs on the file.
        if (held_)
            while (ReleaseOne(std::chrono::milliseconds(200))) {
            }
        if (watch_ >= 0) ::close(watch_);
    }
    StallingFile(const StallingFile&) = delete;
    StallingFile& operator=(const StallingFile&) = delete;

    bool Made() const { return made_; }

    // Readers that opened and closed the file since it was made. Opens are watched too only so
    // that two readers' closes never follow each other in the queue, where inotify would merge
    // them into one.
    int Reads() {
        alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
        for (;;) {
            const ssize_t got = ::read(watch_, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_CLOSE_NOWRITE) != 0 && event->len > 0 &&
                    path_.filename() == event->name)
                    ++reads_;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return reads_;
    }

    // From now on an open is answered at once. A reader already waiting on the held file stays
    // waiting: release it first.
    bool Serve() {
        const std::filesystem::path next = Sibling();
        std::ofstream(next, std::ios::binary | std::ios::trunc) << contents_;
        held_ = false;
        return Replace(next);
    }

    // From now on an open waits until the test releases the file.
    bool Hold() {
        const std::filesystem::path next = Sibling();
        std::error_code ignored;
        std::filesystem::remove(next, ignored);
        if (::mkfifo(next.c_str(), 0600) != 0) return false;
        held_ = true;
        return Replace(next);
    }

    // Answers one reader waiting on the held file; false when none came within `limit`.
    bool ReleaseOne(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        if (!held_) return false;
        int fd = -1;
        // Opening to write without waiting succeeds only while a reader has the FIFO open.
        PollUntil(
            [&] {
                fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                return fd >= 0;
            },
            limit);
        if (fd < 0) return false;
        (void)!::write(fd, contents_.data(), contents_.size());
        ::close(fd);
        return true;
    }

  private:
    std::filesystem::path Sibling() const {
        return path_.parent_path() / ("." + path_.filename().native() + ".next");
    }
    bool Replace(const std::filesystem::path& next) {
        std::error_code error;
        std::filesystem::rename(next, path_, error);
        return !error;
    }

    std::filesystem::path path_;
    std::string contents_;
    int watch_ = -1;
    bool made_ = false;
    bool held_ = false;
    int reads_ = 0;
};

}  // namespace kavo::test_support
