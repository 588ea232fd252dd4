#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace kavo::providers::testing {

// Runs `body` in a forked child, where process-wide state such as the loaded sd-bus library
// starts afresh, and returns the text the body returned: empty when every check held. The
// body must not use GoogleTest assertions.
inline std::string RunInForkedChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "fork failed";
    }
    if (child == 0) {
        ::close(fds[0]);
        const std::string report = body();
        std::size_t written = 0;
        while (written < report.size()) {
            const ssize_t n = ::write(fds[1], report.data() + written, report.size() - written);
            if (n <= 0) {
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return report + "; the child did not exit normally";
    }
    return report;
}

// Collects failed checks of a child body as text.
struct ChildChecks {
    std::string failures;
    void Expect(bool held, const std::string& what) {
        if (!held) {
            failures += what + "\n";
        }
    }
};

}  // namespace kavo::providers::testing
