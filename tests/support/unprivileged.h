#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kavo::test_support {

inline constexpr uid_t kNobody = 65534;

// Runs `body` without root's power to ignore permissions: in a forked child that dropped to
// the user nobody when running as root, in this process otherwise. Gives the body's exit
// code, or nothing when the child could not be set up. In the child the body must not use
// GoogleTest assertions: it reports through its exit code only.
inline std::optional<int> RunUnprivileged(const std::function<int()>& body) {
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(125);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    if (WEXITSTATUS(status) == 125) return std::nullopt;
    return WEXITSTATUS(status);
}

// Lets the unprivileged user of RunUnprivileged own `path`, when running as root.
inline void HandToUnprivileged(const std::filesystem::path& path) {
    if (::geteuid() == 0) {
        [[maybe_unused]] const int ignored = ::chown(path.c_str(), kNobody, kNobody);
    }
}

// Reason to skip a test that must see a permission refused, or empty when it can run: only
// root can make a child that is refused what the test's own user may read.
inline std::string WhyPermissionTestCannotRun() {
    if (::geteuid() != 0) {
        return "needs root to fork a child that drops to user 65534";
    }
    return {};
}

}  // namespace kavo::test_support
