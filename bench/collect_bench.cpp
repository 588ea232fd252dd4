// Cost of one collection pass on the live machine, with 400 extra idle processes so that the
// process table is not trivial. The last line is the summary that tooling reads.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/model/system_snapshot.h"
#include "providers/linux_platform_services.h"

namespace {

constexpr int kIdleChildren = 400;
constexpr int kPasses = 40;

double ClockMs(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<pid_t> SpawnIdleChildren(int count) {
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            break;
        }
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) ::pause();
        }
        children.push_back(child);
    }
    return children;
}

void EndChildren(const std::vector<pid_t>& children) {
    for (const pid_t child : children) ::kill(child, SIGKILL);
    for (const pid_t child : children) ::waitpid(child, nullptr, 0);
}

struct Figures {
    std::size_t processes = 0;
    double cpuMs = 0;
    double wallMs = 0;
};

// Mean over `passes` passes after one warm-up pass. `cold` forgets the baselines and caches
// before each pass, as after a pause, so every descriptor directory is listed again.
Figures Measure(kavo::providers::LinuxPlatformServices& services, std::uint64_t& generation,
                int passes, bool cold) {
    kavo::core::SampleRequest request;
    request.cadence = 250'000'000;
    request.elapsed = 250'000'000;
    request.sequence = ++generation;
    services.Collect(request);
    Figures figures;
    for (int i = 0; i < passes; ++i) {
        if (cold) services.ResetBaselines();
        request.sequence = ++generation;
        const double cpu0 = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
        const double wall0 = ClockMs(CLOCK_MONOTONIC);
        const auto snapshot = services.Collect(request);
        figures.cpuMs += ClockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        figures.wallMs += ClockMs(CLOCK_MONOTONIC) - wall0;
        if (snapshot) figures.processes = snapshot->processes.size();
    }
    figures.cpuMs /= passes;
    figures.wallMs /= passes;
    return figures;
}

}  // namespace

int main() {
    const std::vector<pid_t> children = SpawnIdleChildren(kIdleChildren);
    kavo::providers::LinuxPlatformServices services;
    std::uint64_t generation = 0;
    const Figures cold = Measure(services, generation, kPasses / 2, true);
    const Figures warm = Measure(services, generation, kPasses, false);
    EndChildren(children);
    std::printf(
        "cold passes (caches reset): processes=%zu cpu_ms_per_pass=%.3f wall_ms_per_pass=%.3f\n",
        cold.processes, cold.cpuMs, cold.wallMs);
    std::printf("processes=%zu cpu_ms_per_pass=%.3f wall_ms_per_pass=%.3f\n", warm.processes,
                warm.cpuMs, warm.wallMs);
    return children.size() == kIdleChildren ? EXIT_SUCCESS : EXIT_FAILURE;
}
