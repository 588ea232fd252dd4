/*
 * Opens NVIDIA's management library at run time through replaceable loader functions and resolves
 * its entry points into a table of function pointers. EnsureInitialized drives the work: it loads
 * the library when no handle is held, initialises it, and returns at once after a success. A
 * failed load leaves no handle, so the next call starts over, while a refused initialisation keeps
 * the handle and only that step is repeated. The destructor reads the same flags to decide whether
 * to shut down and unload.
 */
#include "providers/gpu/nvml_binding.h"

#include <dlfcn.h>

#include "providers/procfs/bounded_readers.h"

namespace kavo::providers::detail {

namespace {

// The slot is overwritten even when the lookup fails, so an optional entry point can be tested
// against null later.
template <typename Fn>
bool Bind(NvmlBinding& binding, Fn& slot, const char* name) {
    slot = reinterpret_cast<Fn>(binding.findSymbol(binding.libraryHandle, name));
    return slot != nullptr;
}

}  // namespace

NvmlBinding::~NvmlBinding() {
    // Shutdown has to come before the close, because its code lives in the library being unloaded.
    if (initialized) {
        if (nvmlShutdown != nullptr) nvmlShutdown();
        if (libraryHandle != nullptr && closeLibrary != nullptr) closeLibrary(libraryHandle);
    } else if (libraryHandle != nullptr && !initAttempted && closeLibrary != nullptr) {
        // After a refused initialisation the library may hold state; it stays loaded.
        closeLibrary(libraryHandle);
    }
}

bool NvmlBinding::Load(std::string& error) {
    constexpr int mode = RTLD_NOW | RTLD_GLOBAL;
    libraryHandle = openLibrary("libnvidia-ml.so.1", mode);
    if (libraryHandle == nullptr) libraryHandle = openLibrary("libnvidia-ml.so", mode);
    if (libraryHandle == nullptr) {
        error =
            "libnvidia-ml.so(.1) not found on this system's library path -- no NVIDIA driver "
            "installed";
        return false;
    }
    bool complete = true;
    // Every symbol is looked up, so each field reflects the library even when one is missing.
    complete &= Bind(*this, nvmlInit_v2, "nvmlInit_v2");
    complete &= Bind(*this, nvmlShutdown, "nvmlShutdown");
    complete &= Bind(*this, nvmlErrorString, "nvmlErrorString");
    complete &= Bind(*this, nvmlDeviceGetCount_v2, "nvmlDeviceGetCount_v2");
    complete &= Bind(*this, nvmlDeviceGetHandleByIndex_v2, "nvmlDeviceGetHandleByIndex_v2");
    complete &= Bind(*this, nvmlDeviceGetName, "nvmlDeviceGetName");
    complete &= Bind(*this, nvmlDeviceGetUUID, "nvmlDeviceGetUUID");
    complete &= Bind(*this, nvmlDeviceGetUtilizationRates, "nvmlDeviceGetUtilizationRates");
    complete &= Bind(*this, nvmlDeviceGetMemoryInfo, "nvmlDeviceGetMemoryInfo");
    complete &= Bind(*this, nvmlDeviceGetTemperature, "nvmlDeviceGetTemperature");
    complete &= Bind(*this, nvmlDeviceGetPowerUsage, "nvmlDeviceGetPowerUsage");
    complete &= Bind(*this, nvmlDeviceGetEnforcedPowerLimit, "nvmlDeviceGetEnforcedPowerLimit");
    complete &= Bind(*this, nvmlDeviceGetClockInfo, "nvmlDeviceGetClockInfo");
    complete &= Bind(*this, nvmlDeviceGetMaxClockInfo, "nvmlDeviceGetMaxClockInfo");
    complete &= Bind(*this, nvmlDeviceGetEncoderUtilization, "nvmlDeviceGetEncoderUtilization");
    complete &= Bind(*this, nvmlDeviceGetDecoderUtilization, "nvmlDeviceGetDecoderUtilization");
    // The required entry points are called elsewhere without a null check, so a partial library is
    // refused here. Clearing the handle lets the next EnsureInitialized load again and keeps the
    // destructor from closing it a second time.
    if (!complete) {
        error = "libnvidia-ml.so was found but is missing an expected symbol";
        closeLibrary(libraryHandle);
        libraryHandle = nullptr;
        return false;
    }
    // These two are optional, so the results are ignored. Without the first, per-process use is
    // reported as incomplete; without the second, fan speed is unsupported.
    Bind(*this, nvmlDeviceGetProcessUtilization, "nvmlDeviceGetProcessUtilization");
    Bind(*this, nvmlDeviceGetFanSpeed, "nvmlDeviceGetFanSpeed");
    if (!osReleasePath.empty()) {
        std::string release = ReadTrimmedTextFile(osReleasePath);
        // Folding to lower case lets one search match both "Microsoft" and "microsoft". A match
        // then has the same effect as a library that lacks the symbol.
        for (char& c : release) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        // Under Windows Subsystem for Linux the per-process figures are not trustworthy.
        if (release.find("microsoft") != std::string::npos)
            nvmlDeviceGetProcessUtilization = nullptr;
    }
    return true;
}

// Only the loader functions and the path are set here; nothing is opened until the first
// EnsureInitialized.
std::shared_ptr<NvmlBinding> MakeSystemNvmlBinding() {
    auto binding = std::make_shared<NvmlBinding>();
    binding->openLibrary = dlopen;
    binding->findSymbol = dlsym;
    binding->closeLibrary = dlclose;
    binding->osReleasePath = "/proc/sys/kernel/osrelease";
    return binding;
}

bool NvmlBinding::EnsureInitialized(std::string& error) {
    if (initialized) return true;
    if (libraryHandle == nullptr && !Load(error)) return false;
    // Set before the call, so that a refused initialisation is remembered and the destructor
    // leaves the library loaded.
    initAttempted = true;
    const nvml::Return code = nvmlInit_v2();
    if (code != nvml::success) {
        const char* text = nvmlErrorString(code);
        error = std::string("nvmlInit_v2 failed: ") + (text != nullptr ? text : "");
        return false;
    }
    initialized = true;
    return true;
}

}  // namespace kavo::providers::detail
