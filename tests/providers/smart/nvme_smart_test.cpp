/*
 * Checks the decoding of the NVMe health log into telemetry rows and the admin command that
 * fetches it. Most tests start from one dumped log, change a few bytes where needed, decode it and
 * look up rows by metric name. The edge cases are readings outside their valid range, which must
 * give no row, and 128-bit counters that exceed 64 bits. The last test goes through the scripted
 * drive and inspects the command that was sent.
 */
#include "providers/smart/nvme_smart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "providers/provenance/sample_provenance.h"
#include "tests/providers/smart/scripted_drives.h"
#include "tests/providers/smart/smart_test_support.h"

namespace kavo::providers {
namespace {

using testing::Bytes;
using testing::SmartFixture;
using testing::ValueOf;

constexpr const char* kDevice = "storage:nvme";

// Fits a dump to the log's fixed size, so a shorter dump, even an empty one, reads as zeros at the
// end.
std::array<std::uint8_t, kNvmeHealthLogBytes> LogOf(const Bytes& bytes) {
    std::array<std::uint8_t, kNvmeHealthLogBytes> log{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), log.size()), log.begin());
    return log;
}

HardwareTelemetryInventory Decode(const std::array<std::uint8_t, kNvmeHealthLogBytes>& log) {
    HardwareTelemetryInventory inventory;
    DecodeNvmeHealthLog(log, kDevice,
                        MakeSampleProvenance("linux.nvme.smart", testing::Request(), 7), inventory);
    return inventory;
}

TEST(NvmeHealthLog, DecodesEveryFieldOfTheDump) {
    const Bytes dump = SmartFixture("nvme_health_log.hex");
    ASSERT_EQ(dump.size(), kNvmeHealthLogBytes);
    const HardwareTelemetryInventory rows = Decode(LogOf(dump));

    // Units are converted on the way: temperatures from kelvin, minutes and hours to seconds, and
    // data units to bytes at 512,000 each. So 420 busy seconds are 7 minutes, 7200 are 2 hours and
    // 180 are 3 minutes.
    const std::pair<const char*, double> expected[] = {
        {"storage.temperature.composite_c", 320 - 273.15},
        {"storage.health.critical_warning", 4},
        {"storage.health.available_spare_pct", 100},
        {"storage.health.available_spare_threshold_pct", 10},
        {"storage.life_used_pct", 180},  // not capped at 100
        {"storage.smart.data_read_bytes", 512'000},
        {"storage.smart.host_read_commands", 5},
        {"storage.smart.host_write_commands", 6},
        {"storage.smart.controller_busy_seconds", 420},
        {"storage.power_cycle_count", 8},
        {"storage.smart.power_on_seconds", 7200},
        {"storage.smart.unsafe_shutdowns", 9},
        {"storage.smart.media_errors", 0},
        {"storage.smart.error_log_entries", 3},
        {"storage.smart.warning_temperature_seconds", 180},
        {"storage.smart.critical_temperature_seconds", 0},
        {"storage.temperature.sensor.1_c", 310 - 273.15},
    };
    for (const auto& [metric, value] : expected) {
        SCOPED_TRACE(metric);
        const auto got = ValueOf(rows, kDevice, metric);
        ASSERT_TRUE(got.has_value());
        // Subtracting 273.15 is inexact in binary floating point, so a small tolerance is allowed.
        EXPECT_NEAR(*got, value, 1e-9);
    }
    // 2^64 + 1 data units: a 64-bit accumulation would give 512000 bytes.
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.smart.data_written_bytes"),
              18446744073709551616.0 * 512'000.0);
    // Sensor 2 reads 501 K and sensors 3 to 8 are not implemented.
    EXPECT_EQ(rows.metrics.size(), std::size(expected) + 1);
    for (const auto& metric : rows.metrics) {
        EXPECT_EQ(metric.sourceId, "linux.nvme.smart");
        EXPECT_EQ(metric.scope, "NVMe controller");
        EXPECT_EQ(metric.origin, "NVMe SMART / Health Information Log");
        // 30 seconds in nanoseconds.
        EXPECT_EQ(metric.updatePeriodNs, 30'000'000'000ULL);
    }
}

TEST(NvmeHealthLog, CounterOfTwoToTheSixtyFourPlusOneGivesTheNearestDouble) {
    std::array<std::uint8_t, 16> counter{};
    // The counter is little-endian: byte 0 adds 1 and byte 8 adds 2^64. Doubles just above 2^64
    // are 4096 apart, so the 1 is lost in rounding.
    counter[0] = 1;
    counter[8] = 1;
    EXPECT_EQ(NvmeCounterToDouble(counter), 18446744073709551616.0);
    // All ones is 2^128 - 1, which has too many digits for a double and rounds up to 2^128.
    counter.fill(0xFF);
    EXPECT_EQ(NvmeCounterToDouble(counter), std::ldexp(1.0, 128));
}

TEST(NvmeHealthLog, TemperatureAndSpareBounds) {
    struct Case {
        std::uint16_t kelvin;
        std::optional<double> celsius;
    };
    // 200 K and 500 K are both accepted, while 501 K and a reading of 0 give no row instead of a
    // wrong temperature.
    for (const Case& c : {Case{0, std::nullopt}, Case{200, -73.15}, Case{320, 46.85},
                          Case{500, 226.85}, Case{501, std::nullopt}}) {
        SCOPED_TRACE(c.kelvin);
        auto log = LogOf(SmartFixture("nvme_health_log.hex"));
        // The reading is stored low byte first: 320 is 0x0140, so byte 1 gets 0x40 and byte 2 gets
        // 0x01.
        log[1] = static_cast<std::uint8_t>(c.kelvin);
        log[2] = static_cast<std::uint8_t>(c.kelvin >> 8);
        const auto got = ValueOf(Decode(log), kDevice, "storage.temperature.composite_c");
        ASSERT_EQ(got.has_value(), c.celsius.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.celsius, 1e-9);
        }
    }
    // A percentage of 100 is the last one kept. Higher values drop the row and are not cut to 100,
    // unlike the life used, which may exceed 100.
    for (const auto& [spare, kept] : {std::pair{100, true}, {101, false}, {255, false}}) {
        SCOPED_TRACE(spare);
        auto log = LogOf(SmartFixture("nvme_health_log.hex"));
        log[3] = static_cast<std::uint8_t>(spare);
        log[4] = static_cast<std::uint8_t>(spare);
        const auto rows = Decode(log);
        EXPECT_EQ(ValueOf(rows, kDevice, "storage.health.available_spare_pct").has_value(), kept);
        EXPECT_EQ(
            ValueOf(rows, kDevice, "storage.health.available_spare_threshold_pct").has_value(),
            kept);
    }
}

TEST(NvmeHealthLog, OnlyNamespaceNamesHaveAController) {
    // The controller is what precedes the final namespace part, and its number may have several
    // digits. "nvme0c0n1" has an extra part in between and is refused, as are names without a
    // controller number or a namespace.
    const std::pair<const char*, const char*> cases[] = {
        {"nvme0n1", "nvme0"}, {"nvme0n2", "nvme0"}, {"nvme10n1", "nvme10"}, {"nvme0c0n1", nullptr},
        {"nvme0", nullptr},   {"nvmen1", nullptr},  {"nvme", nullptr},      {"sda", nullptr},
    };
    for (const auto& [name, controller] : cases) {
        SCOPED_TRACE(name);
        const auto got = NvmeControllerOfNamespace(name);
        ASSERT_EQ(got.has_value(), controller != nullptr);
        if (got) {
            EXPECT_EQ(*got, controller);
        }
    }
}

TEST(NvmeHealthLog, AdminCommandAsksTheWholeControllerWithTheDriversTimeout) {
    testing::ScriptedDriveIo io;
    io.drives["nvme3"].nvmeLog = SmartFixture("nvme_health_log.hex");
    SmartDeviceAccess access{"/dev", "/sys/class/block", &io};
    std::array<std::uint8_t, kNvmeHealthLogBytes> log{};
    ASSERT_TRUE(ReadNvmeHealthLog(access, "nvme3", log));
    const nvme_admin_cmd& command = io.lastNvmeCommand;
    EXPECT_EQ(command.opcode, 0x02);
    // All ones addresses the controller as a whole instead of a single namespace.
    EXPECT_EQ(command.nsid, 0xFFFFFFFFu);
    EXPECT_EQ(command.data_len, 512u);
    // The low byte, 02h, selects the health log. The upper half holds the number of 4-byte words
    // minus one: 0x7F means 128 words, which is 512 bytes.
    EXPECT_EQ(command.cdw10, 0x007F0002u);
    // Zero leaves the choice of timeout to the driver.
    EXPECT_EQ(command.timeout_ms, 0u);
    // Byte 5 is the life used, 180 in the dump, which shows that the reply reached the caller's
    // buffer.
    EXPECT_EQ(log[5], 180);
    EXPECT_EQ(io.log, (std::vector<std::string>{"open nvme3", "nvme3 admin", "close nvme3"}));

    // Two ways to fail: nvme3 exists but has no log to give, and nvme4 was never scripted.
    io.drives["nvme3"].nvmeLog.clear();
    EXPECT_FALSE(ReadNvmeHealthLog(access, "nvme3", log));
    EXPECT_FALSE(ReadNvmeHealthLog(access, "nvme4", log));
}

}  // namespace
}  // namespace kavo::providers
