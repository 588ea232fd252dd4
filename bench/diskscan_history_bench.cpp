// Saved-scan documents at their full size: one snapshot of 512 folders and 1000 files with
// long paths written and read, a listing of a folder of 20 saved scans, and one save.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/diskscan/disk_scan_documents.h"
#include "host/diskscan/disk_scan_store.h"

namespace {

using namespace kavo::host::diskscan;

constexpr int kFolders = 512;
constexpr int kFiles = 1000;
// The summary divides its serialise and parse times by this, 1,512 entries, to get a cost per
// entry.
constexpr int kEntries = kFolders + kFiles;
constexpr int kSavedScans = 20;

// The number appears in hex at both ends, so different numbers give different ids: 20 becomes
// 00000014-0000-4000-8000-000000000014. That is 36 characters and a null, which fit the 40 bytes.
std::string ScanId(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", n, n);
    return id;
}

// The department repeats every 37 folders while the last part keeps the path unique: 40 gives
// department-3 and a name ending in 40.
std::string LongFolder(int n) {
    return "/home/ann/Projects/customer-archive/2024/quarterly-reports/department-" +
           std::to_string(n % 37) + "/working-copies/folder-with-a-rather-long-name-" +
           std::to_string(n);
}

// The contents depend only on n, so two calls with the same n give equal snapshots. Only the id
// and the times change with n; start times lie 100 apart, longer than the 42 each scan lasts.
DiskScanSnapshot BenchSnapshot(int n) {
    DiskScanSnapshot snapshot;
    snapshot.id = ScanId(n);
    snapshot.rootPath = "/home/ann";
    snapshot.started = 1'760'000'000 + n * 100;
    snapshot.finished = snapshot.started + 42;
    snapshot.totalBytes = 987'654'321'000;
    snapshot.fileCount = 1'234'567;
    for (int c = 0; c < kDiskScanCategoryCount; ++c) {
        snapshot.categoryBytes[c] = 1'000'000'000ULL * (c + 1);
        snapshot.categoryCounts[c] = 10'000ULL * (c + 1);
    }
    // Sizes fall by 1,000 bytes per folder, from 900,000,000 down to 899,489,000, so the list is
    // ordered largest first.
    for (int i = 0; i < kFolders; ++i) {
        const std::string path = LongFolder(i);
        snapshot.folders.push_back({"folder-with-a-rather-long-name-" + std::to_string(i), path,
                                    900'000'000ULL - i * 1000ULL, 100U + i, 1 + i % 9});
    }
    // Files reuse the folder paths above: file 512 wraps round to folder 0, so each file lies in a
    // folder that the snapshot also lists.
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "recording-of-the-weekly-meeting-" + std::to_string(i) + ".mkv";
        snapshot.files.push_back({name, LongFolder(i % kFolders) + "/" + name,
                                  50'000'000ULL - i * 100ULL,
                                  static_cast<DiskScanCategory>(i % kDiskScanCategoryCount)});
    }
    return snapshot;
}

double ThreadCpuUs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Runs work the given number of times and returns the middle time, so a few slow rounds do not
// shift the result. rounds must be at least 1, as the middle element is read without a check.
template <typename Work>
double MedianCpuUs(int rounds, Work work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const double start = ThreadCpuUs();
        work();
        times.push_back(ThreadCpuUs() - start);
    }
    // Only the middle element needs its final place, so a full sort is not needed. With 41 rounds
    // that is index 20, with 20 times on either side.
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2];
}

// The snapshot is built before the loop, so only serialising is timed. DoNotOptimize keeps the
// compiler from dropping a result nobody uses.
void BM_Serialise(benchmark::State& state) {
    const DiskScanSnapshot snapshot = BenchSnapshot(1);
    for (auto _ : state) benchmark::DoNotOptimize(SerializeDiskScanSnapshot(snapshot));
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);

void BM_Parse(benchmark::State& state) {
    const std::string text = SerializeDiskScanSnapshot(BenchSnapshot(1));
    for (auto _ : state) benchmark::DoNotOptimize(ParseDiskScanSnapshot(text));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond);

void PrintSummary() {
    const DiskScanSnapshot snapshot = BenchSnapshot(1);
    const std::string text = SerializeDiskScanSnapshot(snapshot);
    const double serialiseUs =
        MedianCpuUs(41, [&] { benchmark::DoNotOptimize(SerializeDiskScanSnapshot(snapshot)); });
    // Gathers every check into one flag: each parse must equal the source, and each save must
    // return a result that tests false. One miss turns the printed read_back to "no".
    bool readBack = true;
    // The timed work includes comparing the parsed snapshot with the source, not just parsing.
    const double parseUs = MedianCpuUs(41, [&] {
        const auto parsed = ParseDiskScanSnapshot(text);
        readBack = readBack && parsed && *parsed == snapshot;
    });

    std::string pattern =
        (std::filesystem::temp_directory_path() / "kavo-bench-diskscan-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::printf("history: no temporary folder\n");
        return;
    }
    DiskScanStore store;
    store.folder = std::filesystem::path(pattern) / "DiskScans";
    // These saves are not timed. They fill the folder that the listing reads, and their count is
    // the divisor for the time per scan.
    for (int n = 0; n < kSavedScans; ++n)
        readBack = readBack && !SaveDiskScan(store, BenchSnapshot(n));

    std::size_t listed = 0;
    const double listUs =
        MedianCpuUs(41, [&] { listed = ListDiskScanHistory(store).summaries.size(); });

    std::vector<double> saves;
    for (int n = 0; n < 9; ++n) {
        // Numbers from 20 up give ids the store does not hold yet, so each timed save adds a scan.
        // The snapshot is built before the clock starts.
        const DiskScanSnapshot another = BenchSnapshot(kSavedScans + n);
        // Saving is timed by the wall clock because thread CPU time would miss any waiting on the
        // disk.
        const auto start = std::chrono::steady_clock::now();
        readBack = readBack && !SaveDiskScan(store, another);
        saves.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(saves.begin(), saves.begin() + saves.size() / 2, saves.end());
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);

    std::printf(
        "snapshot bytes=%zu entries=%d listed=%zu read_back=%s (bars: a, b <= 10 us, "
        "c <= 1 ms; d is wall time)\n",
        text.size(), kEntries, listed, readBack ? "yes" : "no");
    // The list time goes from microseconds to milliseconds and is then shared among the 20 scans:
    // 8,000 us prints as 0.400 ms/scan.
    std::printf(
        "history: serialise %.3f us/entry, parse %.3f us/entry, list %.3f ms/scan, "
        "save %.2f ms\n",
        serialiseUs / kEntries, parseUs / kEntries, listUs / 1000.0 / kSavedScans,
        saves[saves.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes its own flags out of argv, so anything left over is unknown and ends the
    // run before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
