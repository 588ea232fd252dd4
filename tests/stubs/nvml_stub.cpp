// A stand-in for NVIDIA's management library, loaded through the real dynamic loader. Its
// devices, return codes, process samples and read delays are scripted through the control
// record; it also records on which threads it was called.
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "tests/stubs/nvml_stub_control.h"

namespace {

namespace nvml = kavo::providers::nvml;

// The one record shared by every entry point here. A test fills its script, the device count and
// handle calls read from it, and the handles they give out point into its device array, so later
// queries find their scripted answers without a lookup table. The script is plain data, while the
// counters, clock and gate are atomic because they may change while a read runs on another thread.
KavoNvmlStubControl control;

long ThreadId() { return static_cast<long>(::syscall(SYS_gettid)); }

// A watched id of 0 means no thread is watched, which works because no Linux thread has id 0.
void Enter() {
    const long watched = control.watchedThread.load();
    if (watched != 0 && watched == ThreadId()) ++control.callsOnWatchedThread;
}

// A handle is simply the address of a device record, so it must come from
// nvmlDeviceGetHandleByIndex_v2. Resetting the control assigns in place: old handles stay usable
// but then read default values.
KavoNvmlStubDevice& DeviceOf(nvml::Device handle) {
    return *reinterpret_cast<KavoNvmlStubDevice*>(handle);
}

// Text that does not fit is cut and still counts as success: "abcdef" into 4 bytes gives "abc" and
// the terminator.
int CopyText(const char* text, char* out, unsigned int length) {
    if (out == nullptr || length == 0) return 2;
    // The zero length was turned away above; otherwise length - 1 would wrap to a huge value.
    const std::size_t n = std::min<std::size_t>(std::strlen(text), length - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
    return 0;
}

}  // namespace

// C linkage keeps the names unmangled so that a lookup by name finds them, and default visibility
// exports them even in a build that hides symbols.
#define KAVO_STUB_EXPORT extern "C" __attribute__((visibility("default")))

KAVO_STUB_EXPORT KavoNvmlStubControl* kavoNvmlStubControl() { return &control; }

KAVO_STUB_EXPORT int nvmlInit_v2() {
    Enter();
    ++control.initCalls;
    return control.initReturn.load();
}

KAVO_STUB_EXPORT int nvmlShutdown() {
    Enter();
    // Stored before the count goes up, so whoever sees the new count also sees the thread that
    // made the call.
    control.shutdownThread = ThreadId();
    ++control.shutdownCalls;
    return 0;
}

KAVO_STUB_EXPORT const char* nvmlErrorString(int code) {
    Enter();
    switch (code) {
        case 9:
            return "Driver Not Loaded";
        case 12:
            return "Lib RM Version Mismatch";
        default:
            return "Unknown Error";
    }
}

// Stands for the start of a read: it takes the read's delay, then may block at the gate, and only
// then reports the count.
KAVO_STUB_EXPORT int nvmlDeviceGetCount_v2(unsigned int* count) {
    Enter();
    // The old value is the read's zero-based index. With two delays, reads 0 and 1 advance the
    // clock and read 2 leaves it alone. The delay count must stay within the array's 8 entries.
    const int read = control.readsStarted++;
    KavoNvmlStubScript& script = control.script;
    if (static_cast<unsigned>(read) < script.readDelayCount) {
        control.clockNs += script.readDelaysNs[read];
    }
    // Counted once per blocked call and before the loop, so a test can wait for the count to rise
    // and know that a read is held here.
    if (control.gateClosed.load() != 0) {
        ++control.waiting;
        while (control.gateClosed.load() != 0) ::usleep(200);
    }
    *count = script.deviceCount;
    // The count is written even when a failure code is scripted.
    return script.countReturn;
}

KAVO_STUB_EXPORT int nvmlDeviceGetHandleByIndex_v2(unsigned int index, nvml::Device* handle) {
    Enter();
    // The second bound is the array's size: with a scripted count of 6, index 5 is refused
    // although the count call reports 6.
    if (index >= control.script.deviceCount || index >= 4) return 2;
    KavoNvmlStubDevice& device = control.script.devices[index];
    if (device.handleReturn != 0) return device.handleReturn;
    *handle = reinterpret_cast<nvml::Device>(&device);
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetName(nvml::Device handle, char* name, unsigned int length) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    return device.nameReturn != 0 ? device.nameReturn : CopyText(device.name, name, length);
}

KAVO_STUB_EXPORT int nvmlDeviceGetUUID(nvml::Device handle, char* uuid, unsigned int length) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    return device.uuidReturn != 0 ? device.uuidReturn : CopyText(device.uuid, uuid, length);
}

KAVO_STUB_EXPORT int nvmlDeviceGetUtilizationRates(nvml::Device handle, nvml::Utilization* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    // As in the other queries, a scripted failure leaves the output untouched.
    if (device.utilizationReturn != 0) return device.utilizationReturn;
    *out = {device.gpuPercent, device.memoryPercent};
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetMemoryInfo(nvml::Device handle, nvml::Memory* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (device.memoryReturn != 0) return device.memoryReturn;
    *out = {device.totalBytes, device.freeBytes, device.usedBytes};
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetTemperature(nvml::Device handle, unsigned int sensor,
                                              unsigned int* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    // Checked before the scripted code, so a wrong sensor gets 2 whatever the test set.
    if (sensor != nvml::temperatureGpu) return 2;
    if (device.temperatureReturn != 0) return device.temperatureReturn;
    *out = device.temperatureCelsius;
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetPowerUsage(nvml::Device handle, unsigned int* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (device.powerReturn != 0) return device.powerReturn;
    *out = device.powerMilliwatts;
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetEnforcedPowerLimit(nvml::Device handle, unsigned int* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (device.limitReturn != 0) return device.limitReturn;
    *out = device.limitMilliwatts;
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetClockInfo(nvml::Device handle, unsigned int type,
                                            unsigned int* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    // The selector indexes a three-entry array.
    if (type > 2) return 2;
    if (device.clockReturn != 0) return device.clockReturn;
    *out = device.clockMhz[type];
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetMaxClockInfo(nvml::Device handle, unsigned int type,
                                               unsigned int* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (type > 2) return 2;
    if (device.maxClockReturn != 0) return device.maxClockReturn;
    *out = device.maxClockMhz[type];
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetEncoderUtilization(nvml::Device handle, unsigned int* percent,
                                                     unsigned int* periodUs) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (device.encoderReturn != 0) return device.encoderReturn;
    *percent = device.encoderPercent;
    *periodUs = 167'000;
    return 0;
}

#ifndef KAVO_NVML_STUB_WITHOUT_DECODER
// Compiled out, the library has no such symbol, so a lookup of it by name fails.
KAVO_STUB_EXPORT int nvmlDeviceGetDecoderUtilization(nvml::Device handle, unsigned int* percent,
                                                     unsigned int* periodUs) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (device.decoderReturn != 0) return device.decoderReturn;
    *percent = device.decoderPercent;
    *periodUs = 167'000;
    return 0;
}
#endif

KAVO_STUB_EXPORT int nvmlDeviceGetProcessUtilization(nvml::Device handle,
                                                     nvml::ProcessUtilizationSample* samples,
                                                     unsigned int* count,
                                                     unsigned long long lastSeen) {
    Enter();
    KavoNvmlStubDevice& device = DeviceOf(handle);
    // Recorded ahead of every return, so scripted and failed queries leave their stamp too.
    device.lastSeenAsked = lastSeen;
    if (device.processScripted) {
        *count = device.processCount;
        return device.processReturn;
    }
    const unsigned total = std::min(device.processSampleCount, 16u);
    unsigned newer = 0;
    // Each true comparison adds 1, and a stamp equal to the last seen is not newer: stamps 100,
    // 200, 300 with 100 last seen give 2.
    for (unsigned i = 0; i < total; ++i) newer += device.processSamples[i].timeStamp > lastSeen;
    if (newer == 0) {
        *count = 0;
        return nvml::errorNotFound;
    }
    // Lets a caller ask for the size first: a null buffer, or room for 1 when 2 are newer, sets
    // the count to 2, and a second call with that room gets the samples.
    if (samples == nullptr || *count < newer) {
        *count = newer;
        return nvml::errorInsufficientSize;
    }
    unsigned written = 0;
    for (unsigned i = 0; i < total; ++i) {
        // The same test as in the counting pass, so at most the checked number is written, in
        // scripted order.
        if (device.processSamples[i].timeStamp > lastSeen)
            samples[written++] = device.processSamples[i];
    }
    *count = written;
    return 0;
}

KAVO_STUB_EXPORT int nvmlDeviceGetFanSpeed(nvml::Device handle, unsigned int* out) {
    Enter();
    const KavoNvmlStubDevice& device = DeviceOf(handle);
    if (device.fanReturn != 0) return device.fanReturn;
    *out = device.fanPercent;
    return 0;
}
