#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"

namespace kavo::test {

// A scratch folder of small shell scripts standing in for the package tools. Each logs how it
// was started (LC_ALL, then its argument vector, NUL-separated, one record a line), prints its
// canned output and exits with its chosen code. pkexec runs what follows it unless told to
// exit. The remover finds tools only in this folder, never through PATH.
class FakeTools {
  public:
    struct Call {
        std::string lcAll;
        std::vector<std::string> argv;
    };

    FakeTools() {
        root_ = scratch_.path().toStdString();
        bin_ = root_ + "/bin";
        std::filesystem::create_directories(bin_);
    }

    const std::string& Root() const { return root_; }
    const std::string& Bin() const { return bin_; }
    std::string PathOf(const std::string& name) const { return bin_ + "/" + name; }

    void Write(const std::string& name, int exitCode = 0, const std::string& output = {},
               mode_t mode = 0755) {
        std::ofstream(bin_ + "/" + name + ".out", std::ios::binary) << output;
        std::ostringstream script;
        script << "#!/bin/sh\n"
               << "{ printf 'LC_ALL=%s\\0' \"${LC_ALL-}\"; for a in \"$0\" \"$@\"; do "
               << "printf '%s\\0' \"$a\"; done; printf '\\n'; } >> '" << bin_ << "/" << name
               << ".log'\n"
               << "cat '" << bin_ << "/" << name << ".out'\n";
        if (name == "pkexec" && exitCode == 0) {
            script << "exec \"$@\"\n";
        } else {
            script << "exit " << exitCode << "\n";
        }
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << script.str();
        ::chmod(path.c_str(), mode);
    }

    void Remove(const std::string& name) { std::filesystem::remove(PathOf(name)); }

    std::vector<Call> Calls(const std::string& name) const {
        std::ifstream in(bin_ + "/" + name + ".log", std::ios::binary);
        std::vector<Call> calls;
        std::string line;
        while (std::getline(in, line)) {
            Call call;
            std::size_t start = 0;
            for (std::size_t end; (end = line.find('\0', start)) != std::string::npos;
                 start = end + 1) {
                call.argv.push_back(line.substr(start, end - start));
            }
            if (!call.argv.empty()) {
                call.lcAll = call.argv.front().substr(7);
                call.argv.erase(call.argv.begin());
            }
            calls.push_back(std::move(call));
        }
        return calls;
    }

    // Seams that find tools only here, owned by whoever runs the tests.
    host::linux_client::UninstallerSeams Seams() const {
        host::linux_client::UninstallerSeams seams;
        seams.toolDirectories = {bin_};
        seams.toolOwner = ::geteuid();
        seams.runningAsRoot = [] { return false; };
        seams.applicationDirectories = [] {
            return std::vector<providers::ApplicationsDirectory>();
        };
        return seams;
    }

  private:
    QTemporaryDir scratch_;
    std::string root_;
    std::string bin_;
};

// Runs the event loop until `done` holds or five seconds pass.
inline bool SpinUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace kavo::test
