#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "providers/gpu/nvml_api.h"

namespace kavo::providers::detail {

// What the per-process sampling remembers of one device between reads.
struct NvmlDeviceSampleState {
    unsigned long long lastSeenTimestamp = 0;
    bool seeded = false;
};

// NVIDIA's management library, opened at run time. Only the background reader calls into it,
// one reader at a time, so it has no lock.
struct NvmlBinding {
    using OpenFn = void* (*)(const char*, int);
    using FindFn = void* (*)(void*, const char*);
    using CloseFn = int (*)(void*);

    void* libraryHandle = nullptr;
    bool initialized = false;
    bool initAttempted = false;
    OpenFn openLibrary = nullptr;
    FindFn findSymbol = nullptr;
    CloseFn closeLibrary = nullptr;
    std::filesystem::path osReleasePath;

    nvml::InitFn nvmlInit_v2 = nullptr;
    nvml::ShutdownFn nvmlShutdown = nullptr;
    nvml::ErrorStringFn nvmlErrorString = nullptr;
    nvml::DeviceGetCountFn nvmlDeviceGetCount_v2 = nullptr;
    nvml::DeviceGetHandleByIndexFn nvmlDeviceGetHandleByIndex_v2 = nullptr;
    nvml::DeviceGetTextFn nvmlDeviceGetName = nullptr;
    nvml::DeviceGetTextFn nvmlDeviceGetUUID = nullptr;
    nvml::DeviceGetUtilizationRatesFn nvmlDeviceGetUtilizationRates = nullptr;
    nvml::DeviceGetMemoryInfoFn nvmlDeviceGetMemoryInfo = nullptr;
    nvml::DeviceGetTemperatureFn nvmlDeviceGetTemperature = nullptr;
    nvml::DeviceGetUnsignedFn nvmlDeviceGetPowerUsage = nullptr;
    nvml::DeviceGetUnsignedFn nvmlDeviceGetEnforcedPowerLimit = nullptr;
    nvml::DeviceGetClockFn nvmlDeviceGetClockInfo = nullptr;
    nvml::DeviceGetClockFn nvmlDeviceGetMaxClockInfo = nullptr;
    nvml::DeviceGetCodecUtilizationFn nvmlDeviceGetEncoderUtilization = nullptr;
    nvml::DeviceGetCodecUtilizationFn nvmlDeviceGetDecoderUtilization = nullptr;
    nvml::DeviceGetProcessUtilizationFn nvmlDeviceGetProcessUtilization = nullptr;
    nvml::DeviceGetUnsignedFn nvmlDeviceGetFanSpeed = nullptr;

    std::map<std::string, NvmlDeviceSampleState> processSampleState;

    NvmlBinding() = default;
    NvmlBinding(const NvmlBinding&) = delete;
    NvmlBinding& operator=(const NvmlBinding&) = delete;
    ~NvmlBinding();

    // Opens the library and binds its entry points; false with `error` saying why.
    bool Load(std::string& error);

    // Loads when needed and initialises the library; false with `error` saying why.
    bool EnsureInitialized(std::string& error);
};

}  // namespace kavo::providers::detail
