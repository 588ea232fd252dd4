// Reports the capability sets the program entry leaves, for the file-capability test: it drops
// the network-counter capabilities as the program does at start, raises them once as the
// counters do, and runs a child to show that nothing passes on.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "providers/network/bpf_capabilities.h"

namespace {

// The capability lines of a /proc status file, each prefixed.
void PrintCapabilities(const std::string& status, const std::string& prefix) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Cap", 0) == 0) std::cout << prefix << line << '\n';
    }
}

}  // namespace

int main() {
    kavo::providers::DropBpfCapabilitiesAtStart();
    PrintCapabilities("/proc/thread-self/status", "");
    {
        const kavo::providers::ScopedBpfCapabilities raised;
        PrintCapabilities("/proc/thread-self/status", "Raised");
    }
    PrintCapabilities("/proc/thread-self/status", "After");
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        // A program without file capabilities, as every child of the task manager is.
        ::execl("/bin/sh", "sh", "-c", "sed -n 's/^Cap/ChildCap/p' /proc/self/status",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
