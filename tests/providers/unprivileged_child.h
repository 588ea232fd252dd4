#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace kavo::providers::testing {

inline constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child that dropped to the unprivileged user 65534 and returns its
// exit status (0 for success). -1 when the fork failed; 200 when the child could not drop
// its privileges. The body must not use GoogleTest assertions: the child reports through the
// exit status only.
inline int RunAsNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 && ::geteuid() == 0) {
            ::_exit(200);
        }
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(200);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Reason to skip a permission test, or empty when it can run.
inline std::string WhyPermissionTestCannotRun() {
    if (::geteuid() != 0) {
        return "needs root to fork a child that drops to user 65534";
    }
    return {};
}

}  // namespace kavo::providers::testing
