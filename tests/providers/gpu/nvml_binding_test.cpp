/*
 * Checks how the NVML binding opens its library, looks up functions, starts NVML and cleans up,
 * using stub libraries in place of the driver. Load tries the versioned name, then the unversioned
 * one, and can be repeated after a failure. EnsureInitialized adds the init call, and the
 * destructor shuts down and closes after a successful one. Stub switches have to be set before the
 * call they are meant to affect.
 */
#include "providers/gpu/nvml_binding.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/providers/gpu/nvml_stub_fixture.h"

namespace kavo::providers::detail {
namespace {

using namespace nvml_test;

using NvmlBindingTest = NvmlStubTest;

TEST_F(NvmlBindingTest, MissingLibraryIsReportedAndNothingStaysOpen) {
    stubForVersioned = nullptr;
    NvmlBinding binding;
    Inject(binding);
    std::string error;
    EXPECT_FALSE(binding.Load(error));
    EXPECT_EQ(error,
              "libnvidia-ml.so(.1) not found on this system's library path -- no NVIDIA driver "
              "installed");
    // No handle is kept after a failure, so a later Load starts from the beginning.
    EXPECT_EQ(binding.libraryHandle, nullptr);
}

TEST_F(NvmlBindingTest, UnversionedNameIsTheFallback) {
    stubForVersioned = nullptr;
    stubForUnversioned = KAVO_NVML_STUB;
    NvmlBinding binding;
    Inject(binding);
    std::string error;
    ASSERT_TRUE(binding.Load(error)) << error;
    EXPECT_NE(binding.nvmlDeviceGetDecoderUtilization, nullptr);
    EXPECT_NE(binding.nvmlDeviceGetProcessUtilization, nullptr);
    EXPECT_NE(binding.nvmlDeviceGetFanSpeed, nullptr);
}

// The lookup does not stop at the first missing function. Once it is done, an incomplete library
// is closed exactly once and its handle cleared, which lets the same binding load the complete
// stub afterwards.
TEST_F(NvmlBindingTest, MissingRequiredSymbolClosesTheHandleAndTheNextLoadRetries) {
    stubForVersioned = KAVO_NVML_STUB_NO_DECODER;
    NvmlBinding binding;
    Inject(binding);
    std::string error;
    EXPECT_FALSE(binding.Load(error));
    EXPECT_EQ(error, "libnvidia-ml.so was found but is missing an expected symbol");
    EXPECT_EQ(binding.libraryHandle, nullptr);
    EXPECT_EQ(closeCalls, 1);
    // Every entry point was still looked up.
    EXPECT_NE(binding.nvmlDeviceGetEncoderUtilization, nullptr);

    stubForVersioned = KAVO_NVML_STUB;
    EXPECT_TRUE(binding.Load(error));
}

// Load succeeds with these two pointers null, so callers must test them before use.
TEST_F(NvmlBindingTest, AbsentOptionalSymbolsAreFine) {
    hideOptional = true;
    NvmlBinding binding;
    Inject(binding);
    std::string error;
    ASSERT_TRUE(binding.Load(error)) << error;
    EXPECT_EQ(binding.nvmlDeviceGetFanSpeed, nullptr);
    EXPECT_EQ(binding.nvmlDeviceGetProcessUtilization, nullptr);
}

// The stub offers the function in each case; the kernel release text decides whether its pointer
// is kept. Only the first path clears it, which looks to callers just like a library without the
// function.
TEST_F(NvmlBindingTest, WindowsSubsystemSwitchesPerProcessFiguresOff) {
    const std::string dir = KAVO_FIXTURES_DIR "/gpu/nvml/";
    const struct {
        std::string path;
        bool perProcess;
    } cases[] = {
        {dir + "osrelease-wsl", false},
        {dir + "osrelease-generic", true},
        {dir + "osrelease-absent", true},
        {"", true},
    };
    for (const auto& c : cases) {
        NvmlBinding binding;
        Inject(binding);
        binding.osReleasePath = c.path;
        std::string error;
        ASSERT_TRUE(binding.Load(error)) << error;
        EXPECT_EQ(binding.nvmlDeviceGetProcessUtilization != nullptr, c.perProcess) << c.path;
    }
}

TEST_F(NvmlBindingTest, RefusedInitialisationRetriesAndKeepsTheLibraryLoaded) {
    // NVML's code for a driver that is not loaded, a state that can change while the program runs.
    // The failure is therefore not final and the next call tries again.
    control->initReturn = 9;
    {
        NvmlBinding binding;
        Inject(binding);
        std::string error;
        EXPECT_FALSE(binding.EnsureInitialized(error));
        EXPECT_EQ(error, "nvmlInit_v2 failed: Driver Not Loaded");
        EXPECT_NE(binding.libraryHandle, nullptr);
        EXPECT_TRUE(binding.initAttempted);

        control->initReturn = 0;
        void* handle = binding.libraryHandle;
        EXPECT_TRUE(binding.EnsureInitialized(error));
        EXPECT_EQ(binding.libraryHandle, handle);
        EXPECT_TRUE(binding.EnsureInitialized(error));
        // One refused and one accepted init. The third EnsureInitialized finds NVML running and
        // makes no further call.
        EXPECT_EQ(control->initCalls, 2);
    }
    // Checked after the inner scope ends, because shutdown and close happen in the destructor.
    EXPECT_EQ(control->shutdownCalls, 1);
    EXPECT_EQ(closeCalls, 1);
}

// Shutdown must pair with a successful init, so the destructor skips it here, and it leaves the
// library open as well.
TEST_F(NvmlBindingTest, BindingWhoseInitialisationFailedIsNotClosed) {
    control->initReturn = 9;
    {
        NvmlBinding binding;
        Inject(binding);
        std::string error;
        EXPECT_FALSE(binding.EnsureInitialized(error));
    }
    EXPECT_EQ(control->shutdownCalls, 0);
    EXPECT_EQ(closeCalls, 0);
}

// Uses the system's real loader functions. It stops after Load and never starts NVML, and it skips
// itself where the library is present.
TEST(NvmlBindingLive, ThisMachineHasNoNvidiaLibrary) {
    NvmlBinding binding;
    binding.openLibrary = dlopen;
    binding.findSymbol = dlsym;
    binding.closeLibrary = dlclose;
    std::string error;
    if (binding.Load(error)) GTEST_SKIP() << "an NVIDIA driver is installed here";
    EXPECT_EQ(error,
              "libnvidia-ml.so(.1) not found on this system's library path -- no NVIDIA driver "
              "installed");
}

}  // namespace
}  // namespace kavo::providers::detail
