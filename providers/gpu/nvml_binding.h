#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "providers/gpu/nvml_api.h"

namespace kavo::providers::detail {

// The latest utilisation sample kept for one process on one device.
struct NvmlProcessSample {
    double utilizationPercent = 0;
    std::uint64_t timestampUs = 0;   // the library's own time stamp
    std::uint64_t sampleTimeNs = 0;  // the same moment on the collection clock
    bool fresh = false;              // sampleTimeNs is meaningful
};

// What the per-process sampling remembers of one device between reads.
struct NvmlDeviceSampleState {
    bool seeded = false;  // a first batch has been taken
    std::uint64_t newestTimestampUs = 0;
    std::map<std::uint32_t, NvmlProcessSample> samples;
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

// The binding the platform services use: the system's own loader and kernel release file.
std::shared_ptr<NvmlBinding> MakeSystemNvmlBinding();

}  // namespace kavo::providers::detail
