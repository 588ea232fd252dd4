#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kavo::test_support {

// A helper program with its standard input and output on pipes; its error output stays the
// test's. Started with posix_spawn rather than QProcess: QProcess starts children with a
// vfork-style clone that runs Qt code on the parent's memory, which leaves ThreadSanitizer's
// view of the starting thread broken (it then misses that thread's mutexes and reports races
// that are not there).
class PipedChild {
  public:
    explicit PipedChild(const std::vector<std::string>& arguments) {
        int input[2] = {-1, -1};
        int output[2] = {-1, -1};
        if (arguments.empty() || ::pipe2(input, O_CLOEXEC) != 0) return;
        if (::pipe2(output, O_CLOEXEC) != 0) {
            ::close(input[0]);
            ::close(input[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }

    ~PipedChild() {
        CloseInput();
        if (pid_ > 0 && !WaitForExit(std::chrono::seconds(2))) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) ::close(output_);
    }

    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;

    bool Started() const { return pid_ > 0; }

    // The next line of the child's output without its line feed, or "" when none came in time.
    std::string ReadLine(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string line;
        while (output_ >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char c = 0;
            if (::read(output_, &c, 1) != 1) return {};
            if (c == '\n') return line;
            line.push_back(c);
        }
        return {};
    }

    void CloseInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }

  private:
    bool WaitForExit(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace kavo::test_support
