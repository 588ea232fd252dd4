#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers::testing {

// A dbus-daemon of the test's own, with an allow-all policy and its socket in a temporary
// folder (or at `socketPath`), set as this process's system bus. Services started on it and the
// daemon itself are ended and reaped when it goes; the children also die with the test process.
class PrivateSystemBus {
  public:
    static bool Installed() { return ::access("/usr/bin/dbus-daemon", X_OK) == 0; }

    explicit PrivateSystemBus(const std::string& socketPath = {}) {
        if (!Installed()) {
            error_ = "dbus-daemon is not installed";
            return;
        }
        if (dir_.path().empty()) {
            error_ = "no temporary folder";
            return;
        }
        std::string text =
            test_support::ReadFile(test_support::FixturePath("dbus/allow_all_bus.conf"));
        const std::string marker = "@LISTEN@";
        const auto at = text.find(marker);
        if (at == std::string::npos) {
            error_ = "the bus configuration has no @LISTEN@";
            return;
        }
        const std::string socket =
            socketPath.empty() ? (dir_ / "system_bus_socket").string() : socketPath;
        text.replace(at, marker.size(), "unix:path=" + socket);
        const std::string config = dir_.Write("bus.conf", text).string();
        std::string line;
        daemon_ = Spawn({"/usr/bin/dbus-daemon", "--config-file=" + config, "--nofork",
                         "--nopidfile", "--print-address=1"},
                        {}, &line);
        if (daemon_ <= 0 || line.empty()) {
            error_ = "dbus-daemon did not start";
            return;
        }
        address_ = line;
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1);
    }

    ~PrivateSystemBus() {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            End(*it);
        }
    }

    PrivateSystemBus(const PrivateSystemBus&) = delete;
    PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

    // Empty when the bus runs.
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Folder() const { return dir_.path(); }
    const std::string& Address() const { return address_; }

    // Runs a Python script from the test support folder with Debian's interpreter and waits
    // until it prints "ready". Returns its process id, or -1.
    pid_t StartPythonService(const std::string& script, const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"/usr/bin/python3",
                                         std::string(KAVO_TEST_SUPPORT_DIR) + "/" + script};
        argv.insert(argv.end(), args.begin(), args.end());
        std::string line;
        const pid_t pid = Spawn(argv, {"DBUS_SYSTEM_BUS_ADDRESS=" + address_}, &line);
        if (pid <= 0 || line != "ready") {
            return -1;
        }
        return pid;
    }

    // Ends one service started here, ahead of the bus.
    void StopService(pid_t pid) {
        for (auto it = children_.begin(); it != children_.end(); ++it) {
            if (*it == pid) {
                End(pid);
                children_.erase(it);
                return;
            }
        }
    }

  private:
    // Starts argv with its standard output on a pipe and reads one line from it (10 s at most).
    pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                std::string* firstLine) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            return -1;
        }
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(out[0]);
            ::close(out[1]);
            return -1;
        }
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) {
                ::_exit(127);
            }
            ::dup2(out[1], STDOUT_FILENO);
            for (const std::string& entry : extraEnv) {
                ::putenv(const_cast<char*>(entry.c_str()));
            }
            std::vector<char*> args;
            for (const std::string& a : argv) {
                args.push_back(const_cast<char*>(a.c_str()));
            }
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(out[1]);
        children_.push_back(pid);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string text;
        while (text.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd p{out[0], POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
                break;
            }
            char buffer[256];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        *firstLine = text.substr(0, text.find('\n'));
        return pid;
    }

    static void End(pid_t pid) {
        ::kill(pid, SIGTERM);
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return;
            }
            ::usleep(2000);
        }
    }

    test_support::ScratchDir dir_;  // destroyed last, after the processes ended
    std::string error_;
    std::string address_;
    pid_t daemon_ = -1;
    std::vector<pid_t> children_;
};

}  // namespace kavo::providers::testing
