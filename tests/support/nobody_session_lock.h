#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kavo::test_support {

// Tests that make nobody's runtime folder and bus socket, and tests whose expectations depend
// on whether those exist, run in separate CTest processes at once; this lock takes them one
// at a time.
class NobodySessionLock {
  public:
    NobodySessionLock() {
        fd_ = ::open("/tmp/kavo-nobody-session-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~NobodySessionLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    NobodySessionLock(const NobodySessionLock&) = delete;
    NobodySessionLock& operator=(const NobodySessionLock&) = delete;

    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace kavo::test_support
