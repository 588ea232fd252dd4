// The systemd service inventory against a scripted systemd on a private bus: how far a pass
// with slow main-process reads runs past its deadline, and the processor time of one pass over
// 300 running units whose main processes are cached. The last line is the summary.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "providers/dbus/sd_bus_binding.h"
#include "providers/services/systemd_services.h"
#include "tests/providers/dbus/private_bus.h"

namespace {

using namespace kavo::providers;

// Nanoseconds in a millisecond; the deadlines below are in steady-clock nanoseconds.
constexpr std::int64_t kMs = 1'000'000;

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Units unitN.service, all running with main process 1000 + N.
bool StartFake(testing::PrivateSystemBus& bus, int units, int mainPidDelayMs,
               ProcessIdentities& identities) {
    // Builds the fake service's configuration as JSON text and fills identities with matching
    // process keys as it goes. Callers must hand that same map to CollectSystemdServices.
    std::string json = "{\"units\": [";
    for (int i = 0; i < units; ++i) {
        // The comma goes before each unit but the first. Wrapping the literal in std::string makes
        // the + signs join text, since two plain literals can't be added.
        json += (i ? "," : "") + std::string("{\"name\":\"unit") + std::to_string(i) +
                ".service\",\"active\":\"active\",\"mainPid\":" + std::to_string(1000 + i) + "}";
        const auto pid = static_cast<std::uint32_t>(1000 + i);
        identities[pid] = kavo::core::ProcessKey{pid, 7, std::nullopt};
    }
    json += "], \"mainPidDelayMs\": " + std::to_string(mainPidDelayMs) + "}";
    const std::string config = (bus.Folder() / "fake_systemd.json").string();
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the service that reads it starts.
    std::ofstream(config) << json;
    return bus.StartPythonService("fake_systemd.py", {config}) > 0;
}

}  // namespace

int main() {
    if (!SdBusAvailable() || !testing::PrivateSystemBus::Installed()) {
        std::puts("services bench: needs libsystemd and dbus-daemon");
        return 1;
    }
    double worstOvershootMs = 0;
    {
        // The inner scope ends this bus before the second one, with its 300 units, is created.
        testing::PrivateSystemBus bus;
        ProcessIdentities identities;
        if (!bus.Error().empty() || !StartFake(bus, 6, 100, identities)) {
            std::puts("services bench: the fake systemd did not start");
            return 1;
        }
        SystemdQueryState state;
        for (int pass = 0; pass < 5; ++pass) {
            MainPidCache cache;  // every pass asks again
            // Six replies of 100 ms take 600 ms if awaited one by one, far more than the 150 ms
            // allowed, so the deadline is put to the test.
            const std::int64_t deadline = SteadyClockNowNs() + 150 * kMs;
            CollectSystemdServices(state, cache, {}, identities, {}, deadline);
            const double overshootMs =
                static_cast<double>(SteadyClockNowNs() - deadline) / static_cast<double>(kMs);
            // A pass that ends early gives a negative overshoot; as the worst value starts at 0,
            // it never drops below that.
            worstOvershootMs = std::max(worstOvershootMs, overshootMs);
            std::printf("deadline pass %d: ended %.2f ms after the deadline\n", pass, overshootMs);
        }
    }

    testing::PrivateSystemBus bus;
    ProcessIdentities identities;
    if (!bus.Error().empty() || !StartFake(bus, 300, 0, identities)) {
        std::puts("services bench: the fake systemd did not start");
        return 1;
    }
    SystemdQueryState state;
    MainPidCache cache;
    // Fills the cache that the timed passes reuse. The check for 300 entries makes sure none of
    // them starts with a main process still unknown.
    const ServiceInventoryResult warm =
        CollectSystemdServices(state, cache, {}, identities, {}, SteadyClockNowNs() + 5000 * kMs);
    if (warm.status != 0 || cache.size() != 300) {
        std::printf("services bench: warm-up failed: %s\n", warm.message.c_str());
        return 1;
    }
    constexpr int kPasses = 50;
    double cpuMs = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        const double before = ThreadCpuMs();
        const ServiceInventoryResult result = CollectSystemdServices(
            state, cache, {}, identities, {}, SteadyClockNowNs() + 1000 * kMs);
        // This counts processor time of this thread only, so waiting for replies and the work of
        // the bus and the fake service are left out.
        cpuMs += ThreadCpuMs() - before;
        // Checked after the clock is read, so it adds nothing to the figure. An incomplete pass
        // ends the run, because it would make the average look too cheap. The list is looked at
        // only when the status is 0.
        if (result.status != 0 || result.services->size() != 300) {
            std::printf("services bench: pass failed: %s\n", result.message.c_str());
            return 1;
        }
    }
    std::printf(
        "services: worst pass end after deadline with 100 ms MainPID replies %.2f ms; one pass "
        "over 300 running units with cached main processes %.3f ms CPU\n",
        worstOvershootMs, cpuMs / kPasses);
    return 0;
}
