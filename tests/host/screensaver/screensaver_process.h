#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

extern char** environ;

namespace kavo::test_support {

// A run of kavo-screensaver (or the task manager) with its output in files, for the exit
// status, the frame report and the messages. Killed if still running at the end of the test.
class ScreensaverProcess {
  public:
    using Clock = std::chrono::steady_clock;

    // `environment` entries replace the inherited ones of the same name (an empty value is
    // set, empty).
    ScreensaverProcess(const std::vector<std::string>& arguments,
                       const std::map<std::string, std::string>& environment = {}) {
        std::map<std::string, std::string> merged;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::size_t equals = text.find('=');
            if (equals != std::string::npos)
                merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
        for (const auto& [name, value] : environment) merged[name] = value;
        std::vector<std::string> entries;
        for (const auto& [name, value] : merged) entries.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& entry : entries) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> words = arguments;
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (scratch_ / "out").c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (scratch_ / "err").c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = 0;
        ::posix_spawn_file_actions_destroy(&actions);
        started_ = Clock::now();
    }

    ~ScreensaverProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ScreensaverProcess(const ScreensaverProcess&) = delete;
    ScreensaverProcess& operator=(const ScreensaverProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // The exit status once the program has ended within `limit`; -1 for a signal.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        while (!status_ && pid_ > 0) {
            siginfo_t ended{};
            // Seen ended but not yet reaped, so its last scheduler figures can still be read.
            if (::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) ==
                    0 &&
                ended.si_pid == pid_) {
                runQueueWaitAtEnd_ = RunQueueWait();
                int raw = 0;
                ::waitpid(pid_, &raw, 0);
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                ended_ = Clock::now();
                break;
            }
            if (Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status_;
    }

    bool Running() { return !WaitForExit(std::chrono::milliseconds(0)).has_value(); }

    // From the start to the end of the run.
    std::chrono::milliseconds RunTime() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(ended_ - started_);
    }
    // How long the program's main thread has waited for a processor so far (its last figure
    // once it has ended): time a busy machine added that says nothing of the program.
    std::chrono::milliseconds RunQueueWait() const {
        if (status_) return runQueueWaitAtEnd_;
        std::ifstream file("/proc/" + std::to_string(pid_) + "/schedstat");
        unsigned long long running = 0, waiting = 0;
        if (!(file >> running >> waiting)) return std::chrono::milliseconds(0);
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::nanoseconds(waiting));
    }
    std::string Output() const { return Read("out"); }
    std::string Errors() const { return Read("err"); }

  private:
    std::string Read(const char* name) const {
        std::ifstream file(scratch_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    ScratchDir scratch_;
    pid_t pid_ = 0;
    std::optional<int> status_;
    Clock::time_point started_;
    Clock::time_point ended_;
    std::chrono::milliseconds runQueueWaitAtEnd_{0};
};

}  // namespace kavo::test_support
