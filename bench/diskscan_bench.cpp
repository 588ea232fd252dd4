// The folder scanner beside `du -s` over the same tree: 200,000 files in 2,000 folders six
// levels deep (KAVO_BENCH_FILES changes the number of files; the folders stay), warmed in the
// page cache, each timed twice, the better run counted. The last line gives both rates, their
// ratio (bar: 0.8 or more) and how much the scan grew the process (bar: 32 MiB at 2,000,000
// files). The tree is made under TMPDIR (or /tmp) and removed at the end.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "host/linux_client/diskspace/folder_scanner.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace diskspace = kavo::host::linux_client::diskspace;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kDefaultFiles = 200000;
constexpr int kFolders = 2000;
constexpr int kBranching = 5;  // 5 + 25 + 125 + 625 + 1,220: five levels below the root
constexpr int kRuns = 2;
// MakeFiles picks by file number modulo 8, so the order matters: the files that hold data are also
// those with i % 8 == 0, and they all get the first entry, .jpg.
constexpr std::array<const char*, 8> kExtensions = {".jpg", ".txt",  ".cpp", ".gz",
                                                    "",     ".so.1", ".log", ".xyz"};

// Unset, empty, zero and non-numeric text all end in the default, because strtoull returns 0 when
// it finds no digits. Digits followed by other text count up to the first non-digit.
std::uint64_t FileCountSetting() {
    const char* text = std::getenv("KAVO_BENCH_FILES");
    if (text == nullptr || *text == '\0') return kDefaultFiles;
    const std::uint64_t files = std::strtoull(text, nullptr, 10);
    return files == 0 ? kDefaultFiles : files;
}

// Folders breadth first, each level kBranching times the one above, until kFolders exist.
std::vector<fs::path> MakeFolders(const fs::path& root) {
    std::vector<fs::path> folders;
    std::vector<fs::path> level = {root};
    // Both this loop and the inner one watch kFolders. Four full levels give 780 folders, so the
    // fifth stops after 1,220, having used 244 of its 625 possible parents.
    while (static_cast<int>(folders.size()) < kFolders) {
        std::vector<fs::path> next;
        for (const fs::path& parent : level) {
            for (int i = 0; i < kBranching && static_cast<int>(folders.size()) < kFolders; ++i) {
                next.push_back(parent / ("d" + std::to_string(i)));
                fs::create_directories(next.back());
                folders.push_back(next.back());
            }
        }
        level = std::move(next);
    }
    return folders;
}

// One file in eight holds data (up to a few KiB); the rest are empty, as in a source tree.
void MakeFiles(const std::vector<fs::path>& folders, std::uint64_t files) {
    // The longest content a file can get. The length written is 1 + i % 3000, so it stays between
    // 1 and 3000 bytes: file 3008 gets 9.
    const std::string data(3000, 'k');
    for (std::uint64_t i = 0; i < files; ++i) {
        // Files are dealt round the folders, 100 to each at the default count. As 2,000 is a
        // multiple of 8, the files of one folder share one extension, and the files with data
        // gather in every eighth folder.
        const fs::path& folder = folders[i % folders.size()];
        const std::string path =
            (folder / ("f" + std::to_string(i) + kExtensions[i % kExtensions.size()])).string();
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        // A file that cannot be made is passed over here, but main compares the scan's count with
        // the number asked for, so the shortfall ends the run with an error.
        if (fd < 0) continue;
        if (i % 8 == 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, data.data(), 1 + i % data.size());
        }
        ::close(fd);
    }
}

// Gives the wall time of one whole du process in seconds, or -1 if it could not be started or did
// not exit with status 0. Callers must test for the negative value before using it as a time.
double RunDu(const fs::path& root) {
    const std::string target = root.string();
    char du[] = "/usr/bin/du";
    char summary[] = "-s";
    // argv takes pointers to writable characters, so the path is copied into a vector and given
    // its own terminating null.
    std::vector<char> path(target.begin(), target.end());
    path.push_back('\0');
    char* argv[] = {du, summary, path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn and stops after waitpid, so du's process start and exit
    // count towards its time.
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, du, &actions, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Reads this process's resident size from the kernel's status file. It returns 0 when the file or
// the line is missing.
std::uint64_t ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number starts after the six characters of "VmRSS:". strtoull skips the blanks before
        // it and stops at the unit behind it.
        if (line.rfind("VmRSS:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

struct ScanRun {
    double seconds = 0;
    std::uint64_t files = 0;
    std::uint64_t peakKiB = 0;
};

// Runs one scan and times it by the wall clock, as RunDu does. Pausing and stopping are never
// asked for: paused stays false and a default stop_token can never be triggered.
ScanRun RunScan(const fs::path& root) {
    ScanRun run;
    std::atomic<bool> paused{false};
    std::shared_ptr<const diskspace::DiskScanUpdate> latest;
    const Clock::time_point start = Clock::now();
    diskspace::RunDiskScan({root.string()}, 0, &paused, std::stop_token{},
                           [&](std::unique_ptr<diskspace::DiskScanUpdate> update) {
                               // Memory is sampled before latest is replaced, so the previous
                               // update and the new one are both still held and both count towards
                               // the peak.
                               run.peakKiB = std::max(run.peakKiB, ResidentKiB());
                               latest = std::move(update);
                           });
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakKiB = std::max(run.peakKiB, ResidentKiB());
    // If no update arrived the count is 0, which main treats as a failed scan unless the tree was
    // empty too.
    run.files = latest ? latest->fileCount : 0;
    return run;
}

}  // namespace

int main() {
    const std::uint64_t files = FileCountSetting();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kavo-diskscan-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;
    const Clock::time_point madeFrom = Clock::now();
    MakeFiles(MakeFolders(root), files);
    std::printf("tree: %llu files in %d folders, made in %.1f s\n",
                static_cast<unsigned long long>(files), kFolders,
                std::chrono::duration<double>(Clock::now() - madeFrom).count());

    // Warm the caches for both, then time each twice.
    RunDu(root);
    // Taken before the first scan, so whatever that scan adds to the process shows up as growth.
    const std::uint64_t baseKiB = ResidentKiB();
    // This scan is the warm-up: the first timed run overwrites its seconds, but its peak memory is
    // kept.
    ScanRun scan = RunScan(root);
    double du = -1;
    for (int i = 0; i < kRuns; ++i) {
        const double seconds = RunDu(root);
        // A failed run returns -1 and is skipped. du stays at -1 only if no run gave a time, and
        // the check after the loop catches that.
        if (seconds > 0 && (du < 0 || seconds < du)) du = seconds;
        const ScanRun again = RunScan(root);
        std::printf("run %d: du -s %.3f s, scan %.3f s (%llu files)\n", i + 1, seconds,
                    again.seconds, static_cast<unsigned long long>(again.files));
        if (i == 0 || again.seconds < scan.seconds) scan.seconds = again.seconds;
        scan.files = again.files;
        scan.peakKiB = std::max(scan.peakKiB, again.peakKiB);
    }
    // The tree is removed before the results are judged, so the error return below also leaves no
    // files behind.
    std::error_code ignored;
    fs::remove_all(root, ignored);
    if (du <= 0 || scan.seconds <= 0 || scan.files != files) {
        std::fprintf(stderr, "diskscan: du -s failed or the scan counted %llu of %llu files\n",
                     static_cast<unsigned long long>(scan.files),
                     static_cast<unsigned long long>(files));
        return 1;
    }
    const double scanRate = static_cast<double>(files) / scan.seconds;
    const double duRate = static_cast<double>(files) / du;
    // The sizes are unsigned, so the comparison keeps a peak below the base from wrapping to a
    // huge number. A base of 20,480 KiB and a peak of 30,720 KiB give 10.0 MiB.
    const double growthMiB =
        static_cast<double>(scan.peakKiB > baseKiB ? scan.peakKiB - baseKiB : 0) / 1024.0;
    std::printf("diskscan: %.0f files/s, du -s %.0f files/s, ratio %.2f, rss +%.1f MiB\n", scanRate,
                duRate, scanRate / duRate, growthMiB);
    return 0;
}
