// The Wi-Fi links and the per-process network counters inside a whole collection pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"
#include "providers/linux_platform_services.h"
#include "tests/providers/fixture_machine.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using S = core::ObservedValueStatus;
// In nanoseconds: it serves as the cadence, the elapsed time and the step of the fixture's clock.
constexpr std::int64_t kSecond = 1'000'000'000;
constexpr char kNoCgroupV2[] =
    "cgroup v2 is unavailable; this kernel or cgroup hierarchy does not support the required "
    "cgroup-v2 BPF hooks";

// Cadence and elapsed time are equal, as for a pass that came exactly on time, so two requests
// differ only in their sequence.
core::SampleRequest Request(std::uint64_t sequence) {
    core::SampleRequest request;
    request.sequence = sequence;
    request.cadence = kSecond;
    request.elapsed = kSecond;
    return request;
}

// The result points into the snapshot's own device list and is null when no device has the name.
// It must not be used once that snapshot is replaced or destroyed.
const core::DeviceSnapshot* Device(const core::SystemSnapshot& snapshot, const std::string& name) {
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        if (device.name == name) return &device;
    }
    return nullptr;
}

class PlatformNetworkRowsTest : public ::testing::Test {
  protected:
    PlatformNetworkRowsTest() : machine_("network") {
        // The copy comes before the write below because fs::copy, without an overwrite option,
        // fails on a file that already exists at the target. Symbolic links in the fixture stay
        // links and are not followed.
        fs::copy(fs::path(KAVO_FIXTURES_DIR) / "procfs" / "basic", machine_.Proc(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        machine_.Write("proc/net/dev",
                       "Inter-|   Receive |  Transmit\n face |bytes packets|bytes packets\n"
                       "  eth0: 100 1 0 0 0 0 0 0 100 1 0 0 0 0 0 0\n"
                       " wlan0: 100 1 0 0 0 0 0 0 100 1 0 0 0 0 0 0\n");
    }
    // The clock and the link reader both capture the fixture, so the returned services must not
    // outlive the test. The answer is copied into the reader, which gives the same readings on
    // each call.
    std::unique_ptr<LinuxPlatformServices> Services(WifiLinkReadings answer) {
        LinuxPlatformOptions options;
        options.procRoot = machine_.Proc();
        options.sysRoot = machine_.Sys();
        // Time moves by one second per call, not per pass, so a pass that asks twice ages by two
        // seconds.
        options.steadyClock = [this] { return now_ += kSecond; };
        options.routeProbe = [](int) { return std::string(); };
        // Nothing in these tests writes to this folder, so it has no cgroup.controllers file. The
        // per-process network row therefore comes out the same whatever cgroup hierarchy the host
        // runs.
        options.cgroupRoot = emptyCgroupRoot_.path();
        options.wifiLinkReader = [this, answer](const std::vector<std::string>& names,
                                                const std::stop_token&) {
            // Only the names of the latest call are kept, while reads_ adds up over all passes of
            // one test.
            requested_ = names;
            ++reads_;
            return answer;
        };
        return std::make_unique<LinuxPlatformServices>(options);
    }

    testing::FixtureMachine machine_;
    test_support::ScratchDir emptyCgroupRoot_;
    std::int64_t now_ = 0;
    std::vector<std::string> requested_;
    int reads_ = 0;
};

TEST_F(PlatformNetworkRowsTest, WifiLinksReachTheDevicesAndTheInterfaceRow) {
    auto services = Services(
        {{"wlan0", WifiLinkReading{WifiLinkStatus::available, WifiLink{"Home", 70, 5180}, false}}});
    auto snapshot = services->Collect(Request(1));
    ASSERT_TRUE(snapshot);
    // eth0 stands in the same net/dev table, yet only the wireless name is handed to the reader.
    EXPECT_EQ(requested_, std::vector<std::string>{"wlan0"});
    const core::DeviceSnapshot* wlan = Device(*snapshot, "wlan0");
    ASSERT_NE(wlan, nullptr);
    EXPECT_EQ(wlan->networkDetails.ssid.value, "Home");
    // The reading gives 5180 in megahertz and the device carries hertz: 5180 times 1,000,000 is
    // 5,180,000,000.
    EXPECT_EQ(wlan->networkDetails.frequencyHz.value, 5'180'000'000U);
    EXPECT_EQ(Device(*snapshot, "eth0")->networkDetails.ssid.status, S::notApplicable);
    const core::CollectorStatus& row = snapshot->collectorStatus.at("network.interface");
    EXPECT_EQ(row.status, core::CapabilityStatus::supported);
    EXPECT_EQ(row.source,
              "procfs counters with sysfs interface metadata; Wi-Fi network name, signal strength "
              "and frequency from NetworkManager over the system bus");

    // One second later the answer is reused; a reset of baselines leaves the links alone.
    services->ResetBaselines();
    // This assignment replaces the first snapshot, so wlan from above may no longer be used, and
    // the device is looked up again below.
    snapshot = services->Collect(Request(2));
    EXPECT_EQ(reads_, 1);
    EXPECT_EQ(Device(*snapshot, "wlan0")->networkDetails.ssid.value, "Home");
}

TEST_F(PlatformNetworkRowsTest, MissingNetworkManagerAndCgroupV2AreExplainedInTheirRows) {
    // The reader does answer here, but with a status that says the bus is missing, so the row can
    // name the component to install in its detail.
    auto services = Services({{"wlan0", WifiLinkReading{WifiLinkStatus::busMissing, {}, false}}});
    const auto snapshot = services->Collect(Request(1));
    ASSERT_TRUE(snapshot);
    const core::CollectorStatus& wifi = snapshot->collectorStatus.at("network.interface");
    EXPECT_EQ(wifi.status, core::CapabilityStatus::degraded);
    EXPECT_EQ(wifi.failureClass, core::FailureClass::missingComponent);
    EXPECT_EQ(wifi.detail, "NetworkManager");
    EXPECT_EQ(Device(*snapshot, "wlan0")->networkDetails.ssid.status, S::unsupported);

    const core::CollectorStatus& perProcess = snapshot->collectorStatus.at("network.process");
    EXPECT_EQ(perProcess.status, core::CapabilityStatus::unsupported);
    EXPECT_EQ(perProcess.failureClass, core::FailureClass::notOffered);
    // For an unsupported row the source text holds the reason, not the place the numbers came
    // from.
    EXPECT_EQ(perProcess.source, kNoCgroupV2);
    // Without this check an empty process list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(snapshot->processes.empty());
    for (const core::ProcessSnapshot& process : snapshot->processes) {
        EXPECT_EQ(process.networkBytesPerSecond.status, S::unsupported);
        EXPECT_EQ(process.networkBytesPerSecond.provenance.sourceId,
                  "linux.process.network.cgroup-bpf");
    }
}

TEST(PlatformNetworkRowsOnThisMachine, PerProcessNetworkRowSaysWhyItIsMissing) {
    // The services below run with default options and so look at the host itself. On a host with
    // the unified hierarchy the expected text would be wrong, so the test is skipped there.
    if (fs::exists("/sys/fs/cgroup/cgroup.controllers")) {
        GTEST_SKIP() << "this machine has the unified cgroup hierarchy at /sys/fs/cgroup";
    }
    LinuxPlatformServices services;
    const auto snapshot = services.Collect(Request(1));
    ASSERT_TRUE(snapshot);
    const core::CollectorStatus& row = snapshot->collectorStatus.at("network.process");
    EXPECT_EQ(row.status, core::CapabilityStatus::unsupported);
    EXPECT_EQ(row.source, kNoCgroupV2);
}

}  // namespace
}  // namespace kavo::providers
