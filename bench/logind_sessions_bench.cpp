// The logind session inventory against a scripted logind on a private bus: how long a run
// takes with a 40 ms deadline while the session list takes 300 ms, and the processor time of
// one run over 512 sessions whose details are cached. The last line is the summary.
#include <time.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "providers/dbus/sd_bus_binding.h"
#include "providers/sessions/logind_sessions.h"
#include "tests/providers/dbus/private_bus.h"

namespace {

using namespace kavo::providers;

// Runs two measurements one after the other, each with its own private bus, query state and detail
// cache, so nothing learnt in the first reaches the second. The first measures wall time and must
// end with the list still pending. The second calls the collector until the cache holds all 512
// sessions, and only then averages the thread's processor time. A failed check prints its reason
// and returns 1, so the summary appears only after both parts behaved as expected.
constexpr std::int64_t kMs = 1'000'000;

// Counts the calling thread alone: time spent blocked on the bus and the work of the fake logind's
// own process are left out.
double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool StartFakeLogind(testing::PrivateSystemBus& bus, int sessions, int listDelayMs) {
    std::string json = "{\"sessions\": [";
    for (int i = 0; i < sessions; ++i) {
        // For i = 0 this gives id "1", user "user0", timestamp 1000 and scope "session-1.scope";
        // the comma goes before every entry but the first.
        json += (i ? "," : "") + std::string("{\"id\":\"") + std::to_string(i + 1) +
                "\",\"user\":\"user" + std::to_string(i) +
                "\",\"timestamp\":" + std::to_string(1000 + i) + ",\"scope\":\"session-" +
                std::to_string(i + 1) + ".scope\"}";
    }
    json += "], \"listDelayMs\": " + std::to_string(listDelayMs) + "}";
    const std::string config = (bus.Folder() / "fake_logind.json").string();
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the service is started with its path.
    std::ofstream(config) << json;
    return bus.StartPythonService("fake_logind.py", {config}) > 0;
}

}  // namespace

int main() {
    if (!SdBusAvailable() || !testing::PrivateSystemBus::Installed()) {
        std::puts("logind sessions bench: needs libsystemd and dbus-daemon");
        return 1;
    }
    double slowRunMs = 0;
    {
        testing::PrivateSystemBus bus;
        if (!bus.Error().empty() || !StartFakeLogind(bus, 2, 300)) {
            std::puts("logind sessions bench: the fake logind did not start");
            return 1;
        }
        SdBusQueryState state;
        SessionDetailCache cache;
        // One clock reading serves as origin for both the deadline (start + 40,000,000 ns) and the
        // elapsed time.
        const std::int64_t start = SteadyClockNowNs();
        const LinuxSessionInventory result =
            CollectLogindSessions(state, cache, {}, start + 40 * kMs);
        slowRunMs = static_cast<double>(SteadyClockNowNs() - start) / static_cast<double>(kMs);
        if (!result.listPending) {
            std::printf("logind sessions bench: expected a pending list: %s\n",
                        result.message.c_str());
            return 1;
        }
    }

    testing::PrivateSystemBus bus;
    if (!bus.Error().empty() || !StartFakeLogind(bus, 512, 0)) {
        std::puts("logind sessions bench: the fake logind did not start");
        return 1;
    }
    SdBusQueryState state;
    SessionDetailCache cache;
    // One run may leave details unread, so up to 12 runs fill the cache and the loop stops as soon
    // as it is full.
    for (int warm = 0; warm < 12 && cache.size() < 512; ++warm) {
        CollectLogindSessions(state, cache, {}, SteadyClockNowNs() + 5000 * kMs);
    }
    if (cache.size() != 512) {
        std::puts("logind sessions bench: warm-up did not read every session");
        return 1;
    }
    constexpr int kRuns = 40;
    double cpuMs = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double before = ThreadCpuMs();
        const LinuxSessionInventory result =
            CollectLogindSessions(state, cache, {}, SteadyClockNowNs() + 2000 * kMs);
        // The processor time is taken before the result is checked, so the checks are not part of
        // the figure.
        cpuMs += ThreadCpuMs() - before;
        if (result.source != 0 || result.sessions.size() != 512) {
            std::printf("logind sessions bench: run failed: %s\n", result.message.c_str());
            return 1;
        }
    }
    std::printf(
        "logind sessions: run with a 40 ms deadline against a 300 ms session list %.2f ms; one "
        "run over 512 sessions with cached details %.3f ms CPU\n",
        slowRunMs, cpuMs / kRuns);
    return 0;
}
