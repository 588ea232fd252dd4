#pragma once

#include <atomic>
#include <cstdint>

#include "providers/gpu/nvml_api.h"

// What a test scripts into the stand-in management library, and what the library records.
// The library hands out a pointer to its one instance through kavoNvmlStubControl().

struct KavoNvmlStubDevice {
    int handleReturn = 0;
    int uuidReturn = 0;
    char uuid[80] = {};
    int nameReturn = 0;
    char name[64] = {};
    int utilizationReturn = 0;
    unsigned gpuPercent = 0;
    unsigned memoryPercent = 0;
    int memoryReturn = 0;
    unsigned long long totalBytes = 0;
    unsigned long long freeBytes = 0;
    unsigned long long usedBytes = 0;
    int temperatureReturn = 0;
    unsigned temperatureCelsius = 0;
    int powerReturn = 0;
    unsigned powerMilliwatts = 0;
    int limitReturn = 0;
    unsigned limitMilliwatts = 0;
    int clockReturn = 0;
    unsigned clockMhz[3] = {};  // by clock selector: graphics, SM, memory
    int maxClockReturn = 0;
    unsigned maxClockMhz[3] = {};
    int encoderReturn = 0;
    unsigned encoderPercent = 0;
    int decoderReturn = 0;
    unsigned decoderPercent = 0;
    int fanReturn = 0;
    unsigned fanPercent = 0;
    // Samples newer than the caller's last-seen stamp are handed out as the library does:
    // 6 when none, 7 with the count when the buffer is too small. When `processScripted`,
    // every query answers `processReturn` with `processCount` as the count instead.
    bool processScripted = false;
    int processReturn = 0;
    unsigned processCount = 0;
    unsigned processSampleCount = 0;
    kavo::providers::nvml::ProcessUtilizationSample processSamples[16] = {};
    unsigned long long lastSeenAsked = 0;  // recorded: the stamp of the latest query
};

struct KavoNvmlStubScript {
    int countReturn = 0;
    unsigned deviceCount = 0;
    KavoNvmlStubDevice devices[4];
    // Each read (one device count call) advances the stub's clock by the next of these.
    std::uint64_t readDelaysNs[8] = {};
    unsigned readDelayCount = 0;
};

struct KavoNvmlStubControl {
    KavoNvmlStubScript script;  // written by the test only while no read runs

    std::atomic<int> initReturn{0};
    std::atomic<int> initCalls{0};
    std::atomic<int> shutdownCalls{0};
    std::atomic<long> shutdownThread{0};
    std::atomic<int> readsStarted{0};
    std::atomic<std::uint64_t> clockNs{0};
    // While the gate is closed the device count waits; `waiting` counts calls that waited.
    std::atomic<int> gateClosed{0};
    std::atomic<int> waiting{0};
    // Entry-point calls made on the thread the test watches (a sampling thread).
    std::atomic<long> watchedThread{0};
    std::atomic<int> callsOnWatchedThread{0};

    void Reset() {
        script = KavoNvmlStubScript{};
        initReturn = 0;
        initCalls = 0;
        shutdownCalls = 0;
        shutdownThread = 0;
        readsStarted = 0;
        clockNs = 0;
        gateClosed = 0;
        waiting = 0;
        watchedThread = 0;
        callsOnWatchedThread = 0;
    }
};
