// The sampling thread's share of the NVIDIA collection: a Collect while a read is in flight
// (the held copy), and a Collect that takes a finished read and starts the next reader. Reads
// go through the tests' stand-in library, which counts any call made on this thread. The last
// line is the summary that tooling reads.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "providers/gpu/nvml_state.h"
#include "tests/stubs/nvml_stub_control.h"

namespace {

using Clock = std::chrono::steady_clock;
// Times NvidiaGpuState::Collect in two situations, against a scripted library whose control block
// main fills in first. The loop that takes finished reads waits for the mailbox to go idle before
// each timed call; the loop for held copies closes the library's gate, so one read stays in flight
// throughout. Time passed to Collect is a made-up counter moved on by 250 ms per call, independent
// of the real clock used for measuring. The exit status depends on the count of library calls made
// on the sampling thread, not on the timings.
constexpr int kHeldCollects = 100'000;
constexpr int kStartingCollects = 300;

// Answers for one library name only. Any other name gets null, as every name does in a build
// without KAVO_NVML_STUB.
void* OpenStub(const char* name, int mode) {
#ifdef KAVO_NVML_STUB
    if (std::strcmp(name, "libnvidia-ml.so.1") == 0) return dlopen(KAVO_NVML_STUB, mode);
#endif
    (void)name;
    (void)mode;
    return nullptr;
}

// Polls the flag under the mailbox mutex every 100 µs and gives up after 5 seconds. The inner
// block releases the lock before the sleep, so a reader that needs the mutex to finish is not held
// up.
bool WaitIdle(kavo::providers::NvidiaGpuState& state) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        {
            std::lock_guard lock(state.mailbox->mutex);
            if (!state.mailbox->inFlight) return true;
        }
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

}  // namespace

int main() {
#ifndef KAVO_NVML_STUB
    std::printf("skipped: built without the stand-in library\n");
    return EXIT_SUCCESS;
#else
    void* stub = dlopen(KAVO_NVML_STUB, RTLD_NOW);
    // The binding later opens the same path, and dlopen gives one loaded copy per process, so
    // changes made through this control block are seen by the state's reads.
    auto controlFn =
        reinterpret_cast<KavoNvmlStubControl* (*)()>(dlsym(stub, "kavoNvmlStubControl"));
    if (controlFn == nullptr) return EXIT_FAILURE;
    KavoNvmlStubControl& control = *controlFn();
    control.Reset();
    for (unsigned i = 0; i < 2; ++i) {
        KavoNvmlStubDevice& device = control.script.devices[i];
        std::snprintf(device.uuid, sizeof device.uuid, "GPU-bench-%u", i);
        std::snprintf(device.name, sizeof device.name, "NVIDIA bench card %u", i);
        device.powerMilliwatts = 120'000;
        device.limitMilliwatts = 300'000;
        device.processSampleCount = 8;
        for (unsigned p = 0; p < 8; ++p) {
            // Sample p = 3 becomes {1003, 5000003, 30, 0, 0, 0}, so the entries of one device all
            // differ.
            device.processSamples[p] = {1000 + p, 5'000'000ull + p, 10 * p, 0, 0, 0};
        }
    }
    control.script.deviceCount = 2;
    control.watchedThread = static_cast<long>(::syscall(SYS_gettid));

    auto binding = std::make_shared<kavo::providers::detail::NvmlBinding>();
    binding->openLibrary = OpenStub;
    binding->findSymbol = dlsym;
    binding->closeLibrary = dlclose;
    auto state = std::make_unique<kavo::providers::NvidiaGpuState>(binding);
    // Gives up main's own reference, so this local no longer keeps the binding alive once the
    // state is gone.
    binding.reset();
    kavo::core::SampleRequest request;
    std::uint64_t now = 1'000'000'000;

    // Takes a finished read and starts the next one, as a sample after a quick read does.
    std::vector<double> starting;
    // Starts the first read outside the timing, so that the first timed Collect already has a
    // finished one to take.
    state->Collect(request, now);
    for (int i = 0; i < kStartingCollects; ++i) {
        if (!WaitIdle(*state)) return EXIT_FAILURE;
        now += 250'000'000;
        const auto begin = Clock::now();
        state->Collect(request, now);
        starting.push_back(Micros(Clock::now() - begin));
    }

    // A read held up inside the library, as one that wakes a sleeping adapter is.
    if (!WaitIdle(*state)) return EXIT_FAILURE;
    // The gate closes after the wait for idle and before the next Collect. That Collect still
    // takes a finished read, while the reader it starts gets stuck and keeps the mailbox in
    // flight.
    control.gateClosed = 1;
    now += 250'000'000;
    state->Collect(request, now);
    std::vector<double> held;
    held.reserve(kHeldCollects);
    for (int i = 0; i < kHeldCollects; ++i) {
        now += 250'000'000;
        const auto begin = Clock::now();
        const kavo::providers::NvidiaGpuResult result = state->Collect(request, now);
        held.push_back(Micros(Clock::now() - begin));
        // The held copy must keep reporting both cards for as long as the read is stuck.
        if (result.devices.size() != 2) return EXIT_FAILURE;
    }
    // The gate has to open before the wait, or the stuck reader would make WaitIdle run to its 5
    // second limit.
    control.gateClosed = 0;
    WaitIdle(*state);
    // Read before the watch is cleared and the state destroyed, so library calls made during
    // teardown do not count against sampling.
    const int onSamplingThread = control.callsOnWatchedThread.load();
    control.watchedThread = 0;
    state.reset();

    // Sorts the caller's vector in place and needs at least one entry. With 300 samples the median
    // is at index 150, p99 at index 297 and the worst at 299.
    auto summary = [](std::vector<double>& v, double* median, double* p99, double* worst) {
        std::sort(v.begin(), v.end());
        *median = v[v.size() / 2];
        *p99 = v[v.size() * 99 / 100];
        *worst = v.back();
    };
    double heldMedian, heldP99, heldMax, startMedian, startP99, startMax;
    summary(held, &heldMedian, &heldP99, &heldMax);
    summary(starting, &startMedian, &startP99, &startMax);
    std::printf("collect_in_flight_us median=%.3f p99=%.3f max=%.1f (%d samples)\n", heldMedian,
                heldP99, heldMax, kHeldCollects);
    std::printf("collect_take_and_start_us median=%.3f p99=%.3f max=%.1f (%d samples)\n",
                startMedian, startP99, startMax, kStartingCollects);
    std::printf(
        "in_flight_median_us=%.3f take_and_start_median_us=%.3f calls_on_sampling_thread=%d\n",
        heldMedian, startMedian, onSamplingThread);
    dlclose(stub);
    return onSamplingThread == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
#endif
}
