// Cost of one DRM fdinfo pass over a fake /proc of many descriptors, a few of them DRM
// clients of one supported adapter. The last two lines are the summary that tooling reads.
#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "providers/gpu/drm_fdinfo.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDescriptorsPerProcess = 100;
constexpr int kPasses = 5;
// This one string goes into the drm-pdev line, the support map key and the card's adapterId, so
// the fake clients and the card name the same adapter. Change it here only.
constexpr char kAdapter[] = "0000:00:02.0";

// Reads processor time of the whole process, all threads included, so time spent asleep or lost to
// other programs does not count. A clock at 2 s and 500,000,000 ns gives 2500.
double CpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// `descriptors` links in processes of 100 each; the first of every process is a DRM client.
void BuildProc(const fs::path& proc, int descriptors) {
    // The pid has no bound of its own; the inner loop advances `made`. 15,000 descriptors give 150
    // processes, pids 1000 to 1149, and a count that is not a multiple of 100 leaves the last
    // process short.
    for (int pid = 1000, made = 0; made < descriptors; ++pid) {
        const fs::path process = proc / std::to_string(pid);
        fs::create_directories(process / "fd");
        fs::create_directories(process / "fdinfo");
        for (int fd = 0; fd < kDescriptorsPerProcess && made < descriptors; ++fd, ++made) {
            const std::string name = std::to_string(fd);
            if (fd == 0) {
                // A symlink may dangle, so building the tree needs no such device on the machine.
                fs::create_symlink("/dev/dri/renderD128", process / "fd" / name);
                // The temporary stream closes at the end of the statement, so the text is on disk
                // before any scan. The pid doubles as client id, which keeps every client
                // distinct.
                std::ofstream(process / "fdinfo" / name)
                    << "pos:\t0\nflags:\t02100002\nmnt_id:\t24\ndrm-driver:\ti915\ndrm-pdev:\t"
                    << kAdapter << "\ndrm-client-id:\t" << pid << "\ndrm-engine-render:\t"
                    << pid * 1000 << " ns\ndrm-engine-copy:\t0 ns\n"
                    << "drm-engine-video:\t0 ns\ndrm-engine-video-enhance:\t0 ns\n";
            } else {
                fs::create_symlink("/dev/null", process / "fd" / name);
            }
        }
    }
}

void Measure(const fs::path& root, int descriptors) {
    const fs::path proc = root / ("proc-" + std::to_string(descriptors));
    BuildProc(proc, descriptors);
    kavo::providers::DrmFdinfoState state;
    state.procRoot = proc;
    state.engineStatisticsSupport[kAdapter] = true;
    std::vector<kavo::providers::DrmCardRecord> cards(1);
    cards[0].adapterId = kAdapter;
    cards[0].devicePath = root / "device";
    cards[0].vendor = kavo::providers::GpuVendor::intel;
    kavo::providers::GpuDrmFdinfoScan scan;
    kavo::core::SampleRequest request;
    std::uint64_t now = 1'000'000'000;
    // This untimed pass goes first, and the timed ones reuse the same state, cards and scan.
    kavo::providers::ReadDrmFdinfo(state, cards, request, now, scan);
    const double start = CpuMs();
    for (int i = 0; i < kPasses; ++i) {
        // Time is simulated: each pass is told that one more second has gone by, without waiting.
        now += 1'000'000'000;
        kavo::providers::ReadDrmFdinfo(state, cards, request, now, scan);
    }
    const double perPass = (CpuMs() - start) / kPasses;
    std::printf("descriptors=%d ms_per_pass=%.3f\n", descriptors, perPass);
}

}  // namespace

int main() {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/kavo-bench-fdinfo-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return EXIT_FAILURE;
    const fs::path root = pattern;
    fs::create_directories(root / "device");
    Measure(root, 15'000);
    Measure(root, 100'000);
    fs::remove_all(root);
    return EXIT_SUCCESS;
}
