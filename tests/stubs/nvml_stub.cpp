// A stand-in for NVIDIA's management library, loaded through the real dynamic loader.
#include <atomic>

extern "C" {

struct KavoNvmlStubControl {
    std::atomic<int> initReturn{0};
    std::atomic<int> initCalls{0};
    std::atomic<int> shutdownCalls{0};
};

static KavoNvmlStubControl control;

__attribute__((visibility("default"))) KavoNvmlStubControl* kavoNvmlStubControl() {
    return &control;
}

#define KAVO_STUB_EXPORT __attribute__((visibility("default")))

KAVO_STUB_EXPORT int nvmlInit_v2() {
    ++control.initCalls;
    return control.initReturn.load();
}
KAVO_STUB_EXPORT int nvmlShutdown() {
    ++control.shutdownCalls;
    return 0;
}
KAVO_STUB_EXPORT const char* nvmlErrorString(int code) {
    return code == 9 ? "Driver Not Loaded" : "Unknown Error";
}
KAVO_STUB_EXPORT int nvmlDeviceGetCount_v2(unsigned int* count) {
    *count = 0;
    return 0;
}
KAVO_STUB_EXPORT int nvmlDeviceGetHandleByIndex_v2(unsigned int, void**) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetName(void*, char*, unsigned int) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetUUID(void*, char*, unsigned int) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetUtilizationRates(void*, void*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetMemoryInfo(void*, void*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetTemperature(void*, unsigned int, unsigned int*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetPowerUsage(void*, unsigned int*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetEnforcedPowerLimit(void*, unsigned int*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetClockInfo(void*, unsigned int, unsigned int*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetMaxClockInfo(void*, unsigned int, unsigned int*) { return 2; }
KAVO_STUB_EXPORT int nvmlDeviceGetEncoderUtilization(void*, unsigned int*, unsigned int*) {
    return 2;
}
#ifndef KAVO_NVML_STUB_WITHOUT_DECODER
KAVO_STUB_EXPORT int nvmlDeviceGetDecoderUtilization(void*, unsigned int*, unsigned int*) {
    return 2;
}
#endif
KAVO_STUB_EXPORT int nvmlDeviceGetProcessUtilization(void*, void*, unsigned int*,
                                                     unsigned long long) {
    return 2;
}
KAVO_STUB_EXPORT int nvmlDeviceGetFanSpeed(void*, unsigned int*) { return 2; }
}
