#pragma once

// Stands a full disk in for the recording tests: past the file size limit the kernel refuses
// writes with EFBIG, on any file system and without privileges.

#include <sys/resource.h>

#include <csignal>

namespace kavo::host::linux_client::testing {

// Sets the limit and ignores SIGXFSZ, which would otherwise end the process at the first
// refused write. Only async-signal-safe calls, so a forked child may make it before exec.
inline void LimitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit for this process while it lives; the test's own writes stay below it.
class ScopedFileSizeLimit {
  public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(bytes);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, savedHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  private:
    struct rlimit saved_ {};
    void (*savedHandler_)(int) = SIG_DFL;
};

}  // namespace kavo::host::linux_client::testing
