// The disk lights' 50 ms poll as the GUI thread runs it: 4 monitored disks read from a
// 64-line diskstats file, beside the least any reader of that file pays (open, read, close).
// Figures are CPU time of the calling thread.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "host/linux_client/disk_lights/disk_lights.h"

namespace {

using kavo::host::linux_client::DiskLights;
using kavo::host::linux_client::DiskLightsLinks;
using kavo::host::linux_client::DiskLightsSeams;

// Both loops run this many times and divide by it, so poll_us and floor_us are means per poll.
constexpr int kPolls = 10000;
constexpr int kLines = 64;
constexpr int kDisks = 4;

// Seconds and nanoseconds are joined into one microsecond figure: 2 s and 500,000 ns give
// 2,000,500. The clock advances only while the calling thread runs, so only differences between
// two readings on the same thread mean anything.
double ThreadCpuMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// The index feeds the counters, so lines differ from one another: index 15 gives 15 * 7919 +
// 123456 = 242241, placed in four of the fields.
std::string StatsLine(const std::string& name, int index) {
    const std::string n = std::to_string(index * 7919 + 123456);
    return "   8      " + std::to_string(index) + " " + name + " " + n + " 12 " + n + " 4410 " + n +
           " 30 " + n + " 9000 0 7700 13410 0 0 0 0 0 0\n";
}

}  // namespace

int main() {
    char pattern[] = "/tmp/kavo-bench-disks-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "proc");
    std::filesystem::create_directories(root / "sys/class/block");
    const std::filesystem::path stats = root / "proc/diskstats";
    std::string order;
    {
        // The inner block closes the stream at its end, which flushes the whole file before
        // anything polls it.
        std::ofstream out(stats);
        for (int i = 0; i < kLines; ++i) {
            // The monitored disks stand spread through the file, as sd* and nvme* do.
            const bool monitored = i % (kLines / kDisks) == kLines / kDisks - 1;
            const std::string name =
                monitored ? "disk" + std::to_string(i) : "dm-" + std::to_string(i);
            if (monitored) order += (order.empty() ? "" : ",") + name;
            out << StatsLine(name, i);
        }
    }

    // links keeps a pointer to this map, so it is declared before lights and outlives it.
    std::map<std::string, std::string> keys = {{"diskLights.initialized", "true"},
                                               {"diskLights.monitored", order},
                                               {"diskLights.order", order}};
    DiskLightsLinks links;
    links.windowKeys = &keys;
    links.automationRun = true;
    DiskLightsSeams seams;
    seams.roots.proc = root / "proc";
    seams.roots.sys = root / "sys";
    DiskLights lights(std::move(links), std::move(seams));
    lights.LoadSettings();
    // These polls are left out of the figures, so first-time work does not weigh on the mean.
    for (int i = 0; i < 100; ++i) lights.PollDiskActivity();

    const double pollStart = ThreadCpuMicroseconds();
    for (int i = 0; i < kPolls; ++i) lights.PollDiskActivity();
    const double pollUs = (ThreadCpuMicroseconds() - pollStart) / kPolls;

    // A line is under 100 bytes, so the 64 lines fit in the buffer and one read takes the whole
    // file.
    std::array<char, 16384> buffer{};
    const double floorStart = ThreadCpuMicroseconds();
    for (int i = 0; i < kPolls; ++i) {
        const int fd = ::open(stats.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return 1;
        if (::read(fd, buffer.data(), buffer.size()) <= 0) return 1;
        ::close(fd);
    }
    const double floorUs = (ThreadCpuMicroseconds() - floorStart) / kPolls;

    // With an error code remove_all reports failure instead of throwing, so the figures are still
    // printed if cleaning up fails.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    std::printf("disks=%d lines=%d poll_us=%.2f floor_us=%.2f ratio=%.2f\n", kDisks, kLines, pollUs,
                floorUs, floorUs > 0 ? pollUs / floorUs : 0.0);
    return 0;
}
