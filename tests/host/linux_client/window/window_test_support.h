#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "providers/linux_platform_services.h"
#include "tests/host/linux_client/support/application_state_guard.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client::testing {

// Runs the event loop until `done` holds or the time is up; returns whether it held.
inline bool WaitFor(
    const std::function<bool()>& done,
    std::chrono::milliseconds limit = std::chrono::seconds(5 * test_support::kSanitizerSlowdown)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A temporary configuration and data home with the program's identity, so the window reads
// and writes its settings where the test can see them, and a runtime folder of its own, so an
// interactive start claims an instance no other run on the machine holds. The homes, the
// identity and whatever the window sets on the application are put back after the test.
class TemporaryHome : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path();
        ASSERT_FALSE(root_.empty());
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root_ / "config").string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root_ / "data").string()));
        // Qt takes a runtime folder only when it is the user's own and closed to others.
        const std::filesystem::path runtime = root_ / "runtime";
        std::error_code error;
        std::filesystem::create_directories(runtime, error);
        ASSERT_EQ(::chmod(runtime.c_str(), 0700), 0) << runtime;
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
        QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
        QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));
    }
    std::filesystem::path SettingsFolder() const { return root_ / "config/KAVO/Task Manager KAVO"; }
    std::filesystem::path SettingsFile() const { return SettingsFolder() / "settings.json"; }
    std::filesystem::path RuntimeFolder() const { return root_ / "runtime"; }

    // Writes the settings file, making its folders.
    void WriteSettings(const std::string& bytes) const {
        scratch_.Write("config/KAVO/Task Manager KAVO/settings.json", bytes);
    }

    // First, so it is put back last, after the test's windows are gone.
    ApplicationStateGuard applicationState_;
    test_support::ScratchDir scratch_;
    std::filesystem::path root_;
};

// Platform services whose snapshot source only counts its calls, optionally hanging in them.
class CountingServices final : public providers::PlatformServices,
                               public core::ISnapshotSource,
                               public core::IProcessResolver,
                               public core::IActionBackend {
  public:
    explicit CountingServices(std::atomic<int>* collects, std::chrono::milliseconds hang = {})
        : collects_(collects), hang_(hang) {}

    core::ISnapshotSource& SnapshotSource() override { return *this; }
    core::IProcessResolver& ProcessResolver() override { return *this; }
    core::IActionBackend& ActionBackend() override { return *this; }
    providers::CapabilityMap DescribeCapabilities() const override { return {}; }
    providers::ProcessDetails ReadProcessDetails(const core::ProcessKey&) const override {
        return {};
    }
    void RequestInstalledAppsRefresh() override {}

    std::shared_ptr<core::SystemSnapshot> Collect(const core::SampleRequest&) override {
        collects_->fetch_add(1);
        // Deliberately deaf to the stop token: a source stuck in a system call.
        if (hang_.count() > 0) std::this_thread::sleep_for(hang_);
        return nullptr;
    }
    void ResetBaselines() override {}
    core::ProcessResolution Resolve(const core::ProcessKey&) override { return {}; }
    core::ActionResult Execute(const core::ResolvedProcess&, const core::ActionRequest&) override {
        return {};
    }

  private:
    std::atomic<int>* collects_;
    std::chrono::milliseconds hang_;
};

}  // namespace kavo::host::linux_client::testing
