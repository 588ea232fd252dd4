// Cost of one collection pass on the live machine, with 400 extra idle processes so that the
// process table is not trivial, against the floor: the bare open, read and close of the files
// the pass reads for each of the same processes, without any parsing. Pass and floor take
// turns, so that both see the same machine load. CPU time is the sampling thread's own: the
// background readers the pass starts (service lists, unit-file census, accounts, NVIDIA) run on
// threads of their own and are left out. The first pass, in which every inventory stage is
// due, has a line of its own. Every allocation of the program is counted (the replaced global
// operator new below), so the passes also show how many allocations each makes. The last line
// is the summary that tooling reads.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/model/system_snapshot.h"
#include "providers/linux_platform_services.h"

namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// Counted in every thread: the passes' own figure is taken around the Collect call only, and
// the background readers a warm pass leaves alone are idle then.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kIdleChildren = 400;
constexpr int kColdPasses = 20;
constexpr int kWarmPasses = 40;
constexpr int kSpacedPasses = 6;
constexpr std::int64_t kDescriptorReuseNs = 999'999'999;  // as the pass reuses fd counts

double ClockMs(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long PageFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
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

// The files the pass reads for one process, read whole into one buffer and nothing more.
class Floor {
  public:
    explicit Floor(const std::vector<std::uint32_t>& pids) : pids_(pids), listedAt_(pids.size()) {
        for (const std::uint32_t pid : pids) dirs_.push_back("/proc/" + std::to_string(pid) + "/");
    }

    void Pass() {
        const std::int64_t now = SteadyNs();
        std::string path;
        path.reserve(64);
        for (std::size_t i = 0; i < pids_.size(); ++i) {
            for (const char* name : {"stat", "status", "io", "cgroup"}) {
                path.assign(dirs_[i]).append(name);
                ReadWhole(path.c_str());
            }
            path.assign(dirs_[i]).append("exe");
            (void)!::readlink(path.c_str(), buffer_.data(), buffer_.size());
            if (now - listedAt_[i] > kDescriptorReuseNs) {
                path.assign(dirs_[i]).append("fd");
                ListDirectory(path.c_str());
                listedAt_[i] = now;
            }
        }
    }

  private:
    void ReadWhole(const char* path) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        while (::read(fd, buffer_.data(), buffer_.size()) > 0) {
        }
        ::close(fd);
    }

    void ListDirectory(const char* path) {
        DIR* dir = ::opendir(path);
        if (dir == nullptr) return;
        while (::readdir(dir) != nullptr) {
        }
        ::closedir(dir);
    }

    std::vector<std::uint32_t> pids_;
    std::vector<std::string> dirs_;
    std::vector<std::int64_t> listedAt_;
    std::array<char, 16384> buffer_{};
};

struct Figures {
    std::size_t processes = 0;
    double cpuMs = 0;
    double wallMs = 0;
    double floorMs = 0;
    double faults = 0;
    double allocations = 0;  // operator new calls, the snapshot's release included
};

class Bench {
  public:
    kavo::core::SampleRequest Next() {
        kavo::core::SampleRequest request;
        request.cadence = 250'000'000;
        request.elapsed = 250'000'000;
        request.sequence = ++generation_;
        return request;
    }

    // Means over `passes` passes. `cold` forgets the baselines and caches before each pass, as
    // after a pause; `spacing` waits that long from one pass's start to the next. With a
    // floor, each pass is followed by one floor pass.
    Figures Measure(int passes, bool cold, std::chrono::milliseconds spacing, Floor* floor) {
        Figures figures;
        auto nextStart = std::chrono::steady_clock::now();
        for (int i = 0; i < passes; ++i) {
            std::this_thread::sleep_until(nextStart);
            nextStart += spacing;
            if (cold) services_.ResetBaselines();
            const kavo::core::SampleRequest request = Next();
            const long faults0 = PageFaults();
            const std::uint64_t allocations0 = allocations.load(std::memory_order_relaxed);
            const double cpu0 = ClockMs(CLOCK_THREAD_CPUTIME_ID);
            const double wall0 = ClockMs(CLOCK_MONOTONIC);
            std::shared_ptr<kavo::core::SystemSnapshot> snapshot = services_.Collect(request);
            figures.cpuMs += ClockMs(CLOCK_THREAD_CPUTIME_ID) - cpu0;
            figures.wallMs += ClockMs(CLOCK_MONOTONIC) - wall0;
            figures.faults += static_cast<double>(PageFaults() - faults0);
            if (snapshot) figures.processes = snapshot->processes.size();
            snapshot.reset();
            figures.allocations +=
                static_cast<double>(allocations.load(std::memory_order_relaxed) - allocations0);
            if (floor != nullptr) {
                const double floor0 = ClockMs(CLOCK_THREAD_CPUTIME_ID);
                floor->Pass();
                figures.floorMs += ClockMs(CLOCK_THREAD_CPUTIME_ID) - floor0;
            }
        }
        figures.cpuMs /= passes;
        figures.wallMs /= passes;
        figures.floorMs /= passes;
        figures.faults /= passes;
        figures.allocations /= passes;
        return figures;
    }

    // The first pass of the object, with every inventory stage due; also gives the process ids.
    std::vector<std::uint32_t> FirstPass(Figures& first) {
        std::vector<std::uint32_t> pids;
        const double cpu0 = ClockMs(CLOCK_THREAD_CPUTIME_ID);
        const double wall0 = ClockMs(CLOCK_MONOTONIC);
        const auto snapshot = services_.Collect(Next());
        first.cpuMs = ClockMs(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        first.wallMs = ClockMs(CLOCK_MONOTONIC) - wall0;
        if (snapshot) {
            first.processes = snapshot->processes.size();
            for (const auto& process : snapshot->processes) pids.push_back(process.key.pid);
        }
        return pids;
    }

  private:
    kavo::providers::LinuxPlatformServices services_;
    std::uint64_t generation_ = 0;
};

// CPU milliseconds of one run of top in batch mode, or a negative number when it cannot run.
double TopCpuMs(const char* refreshes) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl("/usr/bin/top", "top", "-b", "-d", "0.1", "-n", refreshes,
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main() {
    const std::vector<pid_t> children = SpawnIdleChildren(kIdleChildren);
    Bench bench;
    Figures first;
    Floor floor(bench.FirstPass(first));
    const Figures cold = bench.Measure(kColdPasses, true, std::chrono::milliseconds(0), nullptr);
    bench.Measure(3, false, std::chrono::milliseconds(0), &floor);
    const Figures warm = bench.Measure(kWarmPasses, false, std::chrono::milliseconds(0), &floor);
    const Figures spaced = bench.Measure(kSpacedPasses, false, std::chrono::seconds(1), &floor);
    // Top's start-up is left out: one refresh is subtracted from forty-one.
    const double top41 = TopCpuMs("41");
    const double top1 = TopCpuMs("1");
    EndChildren(children);

    std::printf("first pass (every inventory stage due): processes=%zu cpu_ms=%.3f wall_ms=%.3f\n",
                first.processes, first.cpuMs, first.wallMs);
    std::printf(
        "cold passes (caches reset): processes=%zu cpu_ms_per_pass=%.3f wall_ms_per_pass=%.3f\n",
        cold.processes, cold.cpuMs, cold.wallMs);
    std::printf(
        "passes 1 s apart: processes=%zu cpu_ms_per_pass=%.3f wall_ms_per_pass=%.3f "
        "floor_ms_per_pass=%.3f faults_per_pass=%.1f allocations_per_pass=%.1f\n",
        spaced.processes, spaced.cpuMs, spaced.wallMs, spaced.floorMs, spaced.faults,
        spaced.allocations);
    if (top41 >= 0 && top1 >= 0) {
        const double topPerRefresh = (top41 - top1) / 40;
        std::printf("top -b -d 0.1 -n 41: cpu_ms_per_refresh=%.3f; warm pass / top refresh=%.2f\n",
                    topPerRefresh, topPerRefresh > 0 ? warm.cpuMs / topPerRefresh : 0.0);
    } else {
        std::printf("top -b -d 0.1 -n 41: could not be run\n");
    }
    std::printf(
        "bars: cpu / floor = %.2f (at most 1.25), warm faults per pass = %.1f (0), "
        "warm allocations per pass = %.1f (0)\n",
        warm.floorMs > 0 ? warm.cpuMs / warm.floorMs : 0.0, warm.faults, warm.allocations);
    std::printf(
        "processes=%zu cpu_ms_per_pass=%.3f wall_ms_per_pass=%.3f floor_ms_per_pass=%.3f "
        "faults_per_pass=%.1f allocations_per_pass=%.1f\n",
        warm.processes, warm.cpuMs, warm.wallMs, warm.floorMs, warm.faults, warm.allocations);
    return children.size() == kIdleChildren ? EXIT_SUCCESS : EXIT_FAILURE;
}
