/*
 * Routes the binding's open, symbol lookup and close calls to stub shared objects, so tests run
 * the loading code against scripted devices. The replacement functions take no test context, so a
 * test steers them through process-wide atomics, which SetUp resets before each test. SetUp also
 * keeps the stub mapped and publishes its control block; a test then fills the script with
 * AddDevice and passes StubBinding to the code it exercises.
 */
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "providers/gpu/nvml_binding.h"
#include "providers/gpu/nvml_devices.h"
#include "tests/stubs/nvml_stub_control.h"

// The stand-in management library, opened by the real loader through the binding's injected
// open function, which maps the library's names to the stub files a test chooses.
namespace kavo::providers::nvml_test {

// A null path makes OpenStub fail for that library name, as if the file were not installed;
// setting just one of the two tests the fallback between names.
inline std::atomic<const char*> stubForVersioned{nullptr};
inline std::atomic<const char*> stubForUnversioned{nullptr};
inline std::atomic<int> closeCalls{0};
inline std::atomic<bool> hideOptional{false};
inline std::atomic<KavoNvmlStubControl*> currentControl{nullptr};

inline void* OpenStub(const char* name, int mode) {
    const char* path = std::strcmp(name, "libnvidia-ml.so.1") == 0 ? stubForVersioned.load()
                       : std::strcmp(name, "libnvidia-ml.so") == 0 ? stubForUnversioned.load()
                                                                   : nullptr;
    return path == nullptr ? nullptr : dlopen(path, mode);
}

inline void* FindSymbol(void* handle, const char* name) {
    // With the flag set, these two symbols look absent while the others still resolve, like a
    // library that lacks them.
    if (hideOptional && (std::strcmp(name, "nvmlDeviceGetFanSpeed") == 0 ||
                         std::strcmp(name, "nvmlDeviceGetProcessUtilization") == 0)) {
        return nullptr;
    }
    return dlsym(handle, name);
}

inline int CloseStub(void* handle) {
    // Counted before dlclose runs, so a close that fails is counted too.
    ++closeCalls;
    return dlclose(handle);
}

// The stub's own clock, which its scripted read delays advance.
inline std::int64_t StubClock() {
    // Needs currentControl to be set, which SetUp does; the pointer is dereferenced without a
    // check.
    return static_cast<std::int64_t>(currentControl.load()->clockNs.load());
}

inline long ThisThreadId() { return static_cast<long>(::syscall(SYS_gettid)); }

// The result is used after this function's own handle is closed, so the caller must already hold
// the stub open.
inline KavoNvmlStubControl* ControlOf(const char* path) {
    void* handle = dlopen(path, RTLD_NOW);
    auto fn = reinterpret_cast<KavoNvmlStubControl* (*)()>(dlsym(handle, "kavoNvmlStubControl"));
    KavoNvmlStubControl* control = fn();
    dlclose(handle);  // the fixture keeps the file mapped
    return control;
}

// Polls until `done` holds; false after five seconds.
template <typename Predicate>
bool WaitUntil(Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the clock, so one that already holds returns at once without
    // sleeping.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void Inject(detail::NvmlBinding& binding) {
    binding.openLibrary = OpenStub;
    binding.findSymbol = FindSymbol;
    binding.closeLibrary = CloseStub;
}

inline NvmlReadPaths FixturePaths() {
    const std::filesystem::path root = KAVO_FIXTURES_DIR "/gpu/nvml";
    return NvmlReadPaths{root / "gpus", root / "pci", root / "module"};
}

class NvmlStubTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stubForVersioned = KAVO_NVML_STUB;
        stubForUnversioned = nullptr;
        closeCalls = 0;
        hideOptional = false;
        // Must come before ControlOf: this handle keeps the control block's address valid until
        // TearDown.
        keepLoaded_ = dlopen(KAVO_NVML_STUB, RTLD_NOW);
        control = ControlOf(KAVO_NVML_STUB);
        control->Reset();
        currentControl = control;
    }
    void TearDown() override { dlclose(keepLoaded_); }

    std::shared_ptr<detail::NvmlBinding> StubBinding() const {
        auto binding = std::make_shared<detail::NvmlBinding>();
        Inject(*binding);
        return binding;
    }

    KavoNvmlStubDevice& AddDevice(const char* uuid, const char* name) {
        KavoNvmlStubScript& script = control->script;
        // The new device takes the next free slot, and the returned reference points into the live
        // script, so a test can go on setting fields through it.
        KavoNvmlStubDevice& device = script.devices[script.deviceCount++];
        // At most size - 1 bytes are copied, so a longer text is cut and the array's last byte
        // keeps the value it had.
        std::strncpy(device.uuid, uuid, sizeof device.uuid - 1);
        std::strncpy(device.name, name, sizeof device.name - 1);
        return device;
    }

    KavoNvmlStubControl* control = nullptr;

  private:
    void* keepLoaded_ = nullptr;
};

}  // namespace kavo::providers::nvml_test
