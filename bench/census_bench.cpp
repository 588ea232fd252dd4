// The installed-applications census on this machine's own places: a cold run (dpkg database
// read from scratch) and a warm one (status file unchanged), medians of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "providers/apps/census_roots.h"
#include "providers/apps/installed_apps_census.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 7;

double MedianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double ElapsedMs(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
    using namespace kavo::providers;
    const InstalledAppCensusRoots roots = DefaultInstalledAppCensusRoots();
    kavo::core::SampleRequest request;
    std::vector<double> cold;
    std::vector<double> warm;
    std::size_t packages = 0;
    std::size_t rows = 0;
    for (int run = 0; run < kRuns; ++run) {
        DpkgInventory dpkg;
        auto start = Clock::now();
        rows = CollectInstalledApps(request, 0, dpkg, roots, {}).apps.size();
        cold.push_back(ElapsedMs(start));
        packages = dpkg.packages.size();
        start = Clock::now();
        rows = CollectInstalledApps(request, 0, dpkg, roots, {}).apps.size();
        warm.push_back(ElapsedMs(start));
    }
    std::printf("packages=%zu rows=%zu cold_ms=%.2f warm_ms=%.2f\n", packages, rows, MedianMs(cold),
                MedianMs(warm));
    return 0;
}
