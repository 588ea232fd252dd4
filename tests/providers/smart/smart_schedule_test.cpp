#include <errno.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "providers/sensors/telemetry_collector.h"
#include "providers/smart/ata_scsi_smart.h"
#include "providers/smart/nvme_smart.h"
#include "tests/providers/smart/scripted_drives.h"
#include "tests/providers/smart/smart_test_support.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using testing::Disk;
using testing::FindReading;
using testing::SmartFixture;
using testing::TelemetryIdOf;
using testing::ValueOf;

// Times are in nanoseconds.
constexpr std::uint64_t kSecond = 1'000'000'000ULL;
constexpr std::uint64_t kStart = 100 * kSecond;

SmartRouteRecord RouteOf(SmartRoute route, UdisksSmartStatus code) {
    return {static_cast<std::int32_t>(route), static_cast<std::int32_t>(code)};
}

// Starts each test with one NVMe controller and one ATA drive that both answer directly. The state
// holds a pointer to io and a callback that captures this fixture, so it must not be used after
// the fixture is gone.
class SmartSchedule : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty path means there is no scratch directory to work in, so the test stops before
        // anything uses it.
        ASSERT_FALSE(sysfs.path().empty());
        io.drives["nvme0"].nvmeLog = SmartFixture("nvme_health_log.hex");
        testing::ScriptedDrive& sda = io.drives["sda"];
        // FFh is the ATA count value for active or idle, so the drive counts as awake and the
        // SMART reads go ahead.
        sda.powerMode = 0xFF;
        sda.smartData = SmartFixture("ata_smart_data.hex");
        sda.smartThresholds = SmartFixture("ata_smart_thresholds.hex");
        // 4Fh and C2h are the ATA register values for a drive that has not exceeded a threshold.
        sda.returnStatus = std::pair<std::uint8_t, std::uint8_t>{0x4F, 0xC2};
        // nvme0n1 and nvme0n2 are two namespaces on the controller nvme0, so one health log must
        // serve both. sda1 is there to show that a partition gets no route of its own.
        snapshot.devices = {Disk("nvme0n1"), Disk("nvme0n2"), Disk("sda"), Disk("sda1")};
        Configure(state);
    }

    void Configure(SmartCollectorState& target) {
        target.devices = SmartDeviceAccess{"/dev", sysfs.path(), &io};
        // The answer is read at call time, so a test can change udisksAnswer between passes. An
        // empty list in asked means udisks2 was not consulted.
        target.udisksQuery = [this](const std::vector<std::string>& names, std::stop_token) {
            asked.push_back(names);
            return udisksAnswer;
        };
    }

    // Runs both collectors at the given time, on the fixture's state unless another is passed.
    // NVMe goes first, which is why asked[0] holds NVMe names and asked[1] ATA names when both
    // fall back.
    HardwareTelemetryInventory Pass(std::uint64_t at, SmartCollectorState* target = nullptr) {
        SmartCollectorState& s = target != nullptr ? *target : state;
        HardwareTelemetryInventory inventory;
        CollectNvmeSmart(s, snapshot, testing::Request(), at, inventory);
        CollectAtaScsiSmart(s, snapshot, testing::Request(), at, inventory);
        return inventory;
    }

    // Counts across all controllers since the log was last cleared. The leading space makes it
    // match only the command entries.
    std::size_t AdminCommands() const {
        return static_cast<std::size_t>(
            std::count_if(io.log.begin(), io.log.end(),
                          [](const std::string& e) { return e.ends_with(" admin"); }));
    }

    test_support::ScratchDir sysfs;
    testing::ScriptedDriveIo io;
    SmartCollectorState state;
    core::SystemSnapshot snapshot;
    UdisksSmartQueryResult udisksAnswer;
    std::vector<std::vector<std::string>> asked;
};

TEST_F(SmartSchedule, ReadsOnceAndServesTheCacheUntilThePeriodEnds) {
    const auto first = Pass(kStart);
    EXPECT_EQ(io.CommandsTo("nvme0"), std::vector<std::string>{"admin"});
    EXPECT_EQ(io.CommandsTo("sda"),
              (std::vector<std::string>{"CHECK POWER MODE", "SMART READ DATA",
                                        "SMART READ THRESHOLDS", "SMART RETURN STATUS"}));
    const std::string one = TelemetryIdOf("nvme0n1");
    const std::string two = TelemetryIdOf("nvme0n2");
    // 180 is above 100 on purpose: NVMe allows the used-life figure to pass 100, and the row must
    // not be capped. Both namespaces show the value from the single read.
    EXPECT_EQ(ValueOf(first, one, "storage.life_used_pct"), 180);
    EXPECT_EQ(ValueOf(first, two, "storage.life_used_pct"), 180);
    EXPECT_EQ(ValueOf(first, TelemetryIdOf("sda"), "storage.temperature.composite_c"), 37);
    EXPECT_TRUE(asked.empty()) << "every disk was read directly";
    EXPECT_EQ(state.routes.at(one), RouteOf(SmartRoute::nvmeAdmin, UdisksSmartStatus::noAnswer));
    EXPECT_EQ(state.routes.at(TelemetryIdOf("sda")),
              RouteOf(SmartRoute::satPassThrough, UdisksSmartStatus::noAnswer));
    EXPECT_FALSE(state.routes.contains(TelemetryIdOf("sda1")));

    io.log.clear();
    const auto cached = Pass(kStart + 10 * kSecond);
    // The streamed message is evaluated only when the check fails, and then the log has an entry,
    // so front() is not called on an empty log.
    EXPECT_TRUE(io.log.empty()) << io.log.front();
    EXPECT_EQ(cached.readings.size(), first.readings.size());
    const auto* reading = FindReading(cached, one, "storage.life_used_pct");
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->current.status, core::ObservedValueStatus::valid);

    // Exactly 30 seconds after the first read the NVMe period is over, so one new admin command
    // goes out while the ATA drive is still within its own period.
    Pass(kStart + 30 * kSecond);
    EXPECT_EQ(AdminCommands(), 1u);
    EXPECT_TRUE(io.CommandsTo("sda").empty()) << "ATA drives wait 30 min";

    io.log.clear();
    Pass(kStart + 30 * 60 * kSecond);
    EXPECT_FALSE(io.CommandsTo("sda").empty());
}

TEST_F(SmartSchedule, ANewDiskIsReadAtOnce) {
    Pass(kStart);
    io.log.clear();
    io.drives["nvme1"].nvmeLog = SmartFixture("nvme_health_log.hex");
    // Copies the whole script, so sdb answers just as sda does.
    io.drives["sdb"] = io.drives["sda"];
    snapshot.devices.push_back(Disk("nvme1n1"));
    snapshot.devices.push_back(Disk("sdb"));
    const auto rows = Pass(kStart + kSecond);
    // One second is far inside the period, yet nvme0 is read again: a new NVMe disk makes the
    // whole group due, not just the newcomer.
    EXPECT_EQ(io.CommandsTo("nvme0"), std::vector<std::string>{"admin"});
    EXPECT_EQ(io.CommandsTo("nvme1"), std::vector<std::string>{"admin"});
    EXPECT_FALSE(io.CommandsTo("sdb").empty());
    EXPECT_TRUE(ValueOf(rows, TelemetryIdOf("nvme1n1"), "storage.life_used_pct").has_value());

    // A disk that went away loses its rows and its route with the next pass.
    snapshot.devices.pop_back();
    // pop_back removed sdb, the last disk added; nvme1n1 stays.
    const auto after = Pass(kStart + 2 * kSecond);
    EXPECT_FALSE(state.ataScsi.cache.contains(TelemetryIdOf("sdb")));
    EXPECT_FALSE(state.routes.contains(TelemetryIdOf("sdb")));
    EXPECT_FALSE(ValueOf(after, TelemetryIdOf("sdb"), "storage.temperature.composite_c"));
}

TEST_F(SmartSchedule, AFailingDriveKeepsItsLastRowsAsStale) {
    Pass(kStart);
    // An empty log makes the admin command fail while the open still succeeds.
    io.drives["nvme0"].nvmeLog.clear();
    udisksAnswer.statuses["nvme0n1"] = UdisksSmartStatus::notYetRead;
    const auto rows = Pass(kStart + 30 * kSecond);
    // The log was not cleared, so this is one command from each pass: the failed drive was really
    // tried again before the fallback.
    EXPECT_EQ(AdminCommands(), 2u);
    ASSERT_EQ(asked.size(), 1u);
    // Only the NVMe disks are asked about. sda is not yet due, so it does not appear.
    EXPECT_EQ(asked[0], (std::vector<std::string>{"nvme0n1", "nvme0n2"}));
    for (const char* name : {"nvme0n1", "nvme0n2"}) {
        SCOPED_TRACE(name);
        const auto* reading = FindReading(rows, TelemetryIdOf(name), "storage.life_used_pct");
        ASSERT_NE(reading, nullptr);
        // The old value stays visible but is marked stale, so a user can tell it from a fresh
        // reading.
        EXPECT_EQ(reading->current.status, core::ObservedValueStatus::stale);
        EXPECT_EQ(reading->current.value, 180);
    }
    EXPECT_EQ(state.routes.at(TelemetryIdOf("nvme0n1")),
              RouteOf(SmartRoute::none, UdisksSmartStatus::notYetRead));
    // No answer at all for nvme0n2 leaves its last route.
    EXPECT_EQ(state.routes.at(TelemetryIdOf("nvme0n2")),
              RouteOf(SmartRoute::nvmeAdmin, UdisksSmartStatus::noAnswer));
}

TEST_F(SmartSchedule, AnUnelevatedUserGetsUdisksRowsAndRoutes) {
    // Both nodes refuse to open, as for a login without rights to them, so each collector has to
    // fall back to udisks2.
    io.drives["nvme0"].openErrno = EACCES;
    io.drives["sda"].openErrno = EACCES;
    UdisksNvmeSmart nvme;
    nvme.temperature = 318;
    udisksAnswer.drives["nvme0n1"].nvme = nvme;
    udisksAnswer.statuses["nvme0n1"] = UdisksSmartStatus::ok;
    udisksAnswer.statuses["nvme0n2"] = UdisksSmartStatus::noBlockObject;
    udisksAnswer.statuses["sda"] = UdisksSmartStatus::serviceMissing;
    const auto rows = Pass(kStart);
    // One query per collector, NVMe first and then ATA.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], std::vector<std::string>{"sda"});
    const auto* reading =
        FindReading(rows, TelemetryIdOf("nvme0n1"), "storage.temperature.composite_c");
    ASSERT_NE(reading, nullptr);
    // The NVMe temperature is in kelvin: 318 minus 273.15 is 44.85 degrees Celsius.
    EXPECT_NEAR(*reading->current.value, 44.85, 1e-9);
    EXPECT_EQ(reading->current.provenance.sourceId, "linux.udisks2.smart");
    EXPECT_EQ(state.routes.at(TelemetryIdOf("nvme0n1")),
              RouteOf(SmartRoute::udisks, UdisksSmartStatus::ok));
    EXPECT_EQ(state.routes.at(TelemetryIdOf("nvme0n2")),
              RouteOf(SmartRoute::none, UdisksSmartStatus::noBlockObject));
    EXPECT_EQ(state.routes.at(TelemetryIdOf("sda")),
              RouteOf(SmartRoute::none, UdisksSmartStatus::serviceMissing));
}

TEST_F(SmartSchedule, AResetReadsTheNvmeControllersAgainButLeavesTheAtaDrivesAlone) {
    TelemetryCollectorState telemetry;
    // The collector state has its own SMART part, which needs the same scripted drives and query
    // as the fixture's.
    Configure(telemetry.smart);
    Pass(kStart, &telemetry.smart);
    ResetTelemetryCollectorBaselines(telemetry);
    // The reset must keep the wiring, meaning the device access and the query callback, and clear
    // only what was measured for NVMe. Losing the wiring would cut the next pass off from the
    // scripted drives.
    EXPECT_EQ(telemetry.smart.devices.io, &io);
    EXPECT_TRUE(telemetry.smart.udisksQuery);
    EXPECT_FALSE(telemetry.smart.nvme.hasRead);
    EXPECT_TRUE(telemetry.smart.nvme.cache.empty());
    EXPECT_FALSE(telemetry.smart.routes.contains(TelemetryIdOf("nvme0n1")));
    EXPECT_TRUE(telemetry.smart.routes.contains(TelemetryIdOf("sda")));

    io.log.clear();
    // One second later the NVMe read is due because hasRead was cleared. sda kept its schedule
    // through the reset and is still inside its 30 minutes.
    Pass(kStart + kSecond, &telemetry.smart);
    EXPECT_EQ(io.CommandsTo("nvme0"), std::vector<std::string>{"admin"});
    EXPECT_TRUE(io.CommandsTo("sda").empty());
    EXPECT_TRUE(telemetry.smart.routes.contains(TelemetryIdOf("nvme0n1")));
}

TEST_F(SmartSchedule, AStopRequestEndsTheReadsButStillServesTheCache) {
    Pass(kStart);
    std::stop_source stop;
    core::SampleRequest request = testing::Request();
    request.stopToken = stop.get_token();
    // Stopped before the collector is called, so no command may go out at all.
    stop.request_stop();
    io.log.clear();
    HardwareTelemetryInventory inventory;
    // At 31 seconds the NVMe read is due, so the missing command is due to the stop and not to the
    // schedule. The collector is called directly because Pass builds its own request, without this
    // token.
    CollectNvmeSmart(state, snapshot, request, kStart + 31 * kSecond, inventory);
    EXPECT_EQ(AdminCommands(), 0u);
    const auto* reading = FindReading(inventory, TelemetryIdOf("nvme0n1"), "storage.life_used_pct");
    ASSERT_NE(reading, nullptr);
    // The period has run out with no new read, so the cached row is still served, but as stale.
    EXPECT_EQ(reading->current.status, core::ObservedValueStatus::stale);
}

}  // namespace
}  // namespace kavo::providers
