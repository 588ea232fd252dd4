/*
 * Runs whole collection passes and validates the telemetry frame that comes out. The first test
 * uses the machine it runs on, so it pins just what holds on any host, with or without RAPL power
 * zones. The second uses a copied sysfs tree and a hand-driven clock, which makes the computed
 * power exact. Power needs two passes, because it is a difference between energy counters over
 * time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "core/model/system_snapshot.h"
#include "core/telemetry/telemetry_validation.h"
#include "providers/linux_platform_services.h"
#include "tests/providers/sensors/sensor_fixture.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

// A missing or unreadable folder yields false without throwing. The walk does not descend into
// symlinks, but exists() follows them, so a linked zone directly in the folder is found. An absent
// energy_uj clears the error code and lets the walk go on.
bool HasRaplZone(const fs::path& powercap) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(powercap, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (fs::exists(it->path() / "energy_uj", ec)) {
            return true;
        }
    }
    return false;
}

TEST(TelemetryPass, ThisMachineGetsAValidFrameAndACpuPowerRow) {
    LinuxPlatformServices services;
    for (std::uint64_t sequence = 1; sequence <= 2; ++sequence) {
        const auto snapshot = services.Collect(testing::MakeRequest(sequence));
        ASSERT_NE(snapshot, nullptr);
        ASSERT_NE(snapshot->hardwareTelemetry, nullptr);
        EXPECT_EQ(core::ValidateHardwareTelemetry(*snapshot->hardwareTelemetry), "");
        const auto row = snapshot->collectorStatus.find("cpu.power");
        ASSERT_NE(row, snapshot->collectorStatus.end());
        // Without a zone the row is fully predictable. With one, the status depends on the host,
        // so it is left unchecked.
        if (!HasRaplZone("/sys/class/powercap")) {
            EXPECT_EQ(row->second.status, core::CapabilityStatus::unsupported);
            EXPECT_EQ(row->second.source, "no powercap RAPL domain under /sys/class/powercap");
        }
    }
}

TEST(TelemetryPass, FixtureMachineCarriesItsSensorsIntoTheFrame) {
    testing::SysfsCopy sys("laptop");
    LinuxPlatformOptions options;
    options.sysRoot = sys.sys();
    // Time in nanoseconds, captured by reference so the test can advance it; it is declared before
    // the services object and so outlives it.
    std::int64_t now = 10'000'000'000;
    options.steadyClock = [&now] { return now; };
    LinuxPlatformServices services(options);
    // The first pass supplies the energy and time baseline; its snapshot is not needed.
    services.Collect(testing::MakeRequest(1));
    // The counter is in microjoules: 2.0 W over the one second added below means a rise of
    // 2,000,000 to reach 3,000,000.
    sys.Write("sys/devices/virtual/powercap/intel-rapl/intel-rapl:0/energy_uj", "3000000");
    now += 1'000'000'000;
    const auto snapshot = services.Collect(testing::MakeRequest(2));
    ASSERT_NE(snapshot, nullptr);
    const auto& frame = *snapshot->hardwareTelemetry;
    EXPECT_EQ(core::ValidateHardwareTelemetry(frame), "");
    EXPECT_EQ(snapshot->collectorStatus.at("cpu.power").status, core::CapabilityStatus::supported);
    const auto* power = frame.FindReading("cpu:package:0", "cpu.package.power_w");
    ASSERT_NE(power, nullptr);
    EXPECT_DOUBLE_EQ(*power->current.value, 2.0);
    EXPECT_EQ(snapshot->system.powerSource.value, "Battery");
}

}  // namespace
}  // namespace kavo::providers
