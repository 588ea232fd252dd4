/*
 * Checks how SMART data from UDisks2 becomes a status per disk and telemetry rows per device. The
 * fixture's tests talk over a private system bus, with a Python fake of the service where one is
 * started, and they are skipped on machines without the tools. There, StartFake has to come before
 * the query, since a bus without the service is a case of its own. The plain tests at the end need
 * no bus: they pass in a query function or call the classifier, path and row functions directly.
 */
#include "providers/smart/udisks_smart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "providers/dbus/sd_bus_binding.h"
#include "tests/providers/dbus/private_bus.h"
#include "tests/providers/smart/smart_test_support.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using testing::Disk;
using testing::TelemetryIdOf;
using testing::ValueOf;

// Two ATA, one NVMe and a row of drives that each fail in their own way.
constexpr const char* kServiceConfig = R"({
  "blocks": {
    "nvme0n1": "/org/freedesktop/UDisks2/drives/N",
    "sda": "/org/freedesktop/UDisks2/drives/A",
    "sd_2ea": "/org/freedesktop/UDisks2/drives/A",
    "dm_2d0": "/",
    "sdd": "/org/freedesktop/UDisks2/drives/D",
    "sde": "/org/freedesktop/UDisks2/drives/E",
    "sdf": "/org/freedesktop/UDisks2/drives/F",
    "sdg": "/org/freedesktop/UDisks2/drives/G",
    "sdu": "/org/freedesktop/UDisks2/drives/U",
    "sdv": "/org/freedesktop/UDisks2/drives/V"
  },
  "drives": {
    "/org/freedesktop/UDisks2/drives/N": {"nvme": {
      "reply": {"avail_spare": ["y", 255], "spare_thresh": ["y", 10], "percent_used": ["y", 255],
                "total_data_read": ["t", 1000], "ctrl_busy_time": ["u", 3], "extra": ["u", 5],
                "temp_sensors": ["aq", [310, 0, 0, 0, 0, 0, 0, 0, 330]],
                "note": ["s", "skipped"]},
      "properties": {"SmartTemperature": ["q", 318], "SmartPowerOnHours": ["t", 2],
                     "SmartCriticalWarning": ["as", ["spare", "readonly"]]}}},
    "/org/freedesktop/UDisks2/drives/A": {"ata": {
      "reply": [[194, "temperature-celsius-2", 34, 100, 100, 0, 318150, 4],
                [9, "power-on-hours", 50, 100, 100, 0, 7200000, 2],
                [5, "reallocated-sector-count", 51, 100, 100, 10, 3, 3],
                [4, "start-stop-count", 50, 100, 100, 0, 7, 2]],
      "properties": {"SmartFailing": ["b", false], "SmartTemperature": ["d", 330.0],
                     "SmartPowerOnSeconds": ["t", 99]}}},
    "/org/freedesktop/UDisks2/drives/D": {"ata": {
      "error": "org.freedesktop.UDisks2.Error.Failed",
      "properties": {"SmartSupported": ["b", false], "SmartEnabled": ["b", false]}}},
    "/org/freedesktop/UDisks2/drives/E": {"ata": {
      "error": "org.freedesktop.UDisks2.Error.Failed",
      "properties": {"SmartSupported": ["b", true], "SmartEnabled": ["b", false]}}},
    "/org/freedesktop/UDisks2/drives/F": {"ata": {
      "error": "org.freedesktop.UDisks2.Error.Failed",
      "properties": {"SmartSupported": ["b", true], "SmartEnabled": ["b", true]}}},
    "/org/freedesktop/UDisks2/drives/G": {"nvme": {
      "error": "org.freedesktop.DBus.Error.AccessDenied"}},
    "/org/freedesktop/UDisks2/drives/U": {"connectionBus": "usb"},
    "/org/freedesktop/UDisks2/drives/V": {"connectionBus": "sdio"}
  }
})";

// Gives each test its own bus and scratch directory, because googletest builds a new fixture
// object per test. The bus starts without the UDisks2 fake, so a test chooses between StartFake
// and an absent service.
class UdisksService : public ::testing::Test {
  protected:
    void SetUp() override {
        // This check comes before the one on the bus error: a machine without the tools should
        // skip the test, while an installed daemon that fails to start should fail it.
        if (!SdBusAvailable() || !testing::PrivateSystemBus::Installed() ||
            ::access("/usr/bin/python3", X_OK) != 0) {
            GTEST_SKIP() << "needs an sd-bus library, dbus-daemon and python3-dbusmock";
        }
        ASSERT_EQ(bus.Error(), "");
    }

    // Writes the JSON to a file and hands the fake two paths, the configuration and the call log
    // that tests read back through LogFile. A result that is not positive counts as a failed
    // start, so callers assert on the returned bool.
    bool StartFake(const std::string& config) {
        const auto file = scratch.Write("udisks.json", config);
        return bus.StartPythonService("fake_udisks2.py", {file.string(), LogFile()}) > 0;
    }

    std::string LogFile() const { return (scratch / "calls.log").string(); }

    testing::PrivateSystemBus bus;
    test_support::ScratchDir scratch;
};

TEST_F(UdisksService, EachDriveGetsItsStatus) {
    ASSERT_TRUE(StartFake(kServiceConfig));
    const std::vector<std::string> names = {"dm-0", "nvme0n1", "sd.a", "sda", "sdd", "sde",
                                            "sdf",  "sdg",     "sdu",  "sdv", "sdx"};
    const UdisksSmartQueryResult result = QueryUdisksSmart(names, {});
    // The configuration above leads to these results. dm-0 has a block object whose drive is "/",
    // so no hardware stands behind it. sdd, sde and sdf return the same Failed error and are told
    // apart by SmartSupported and SmartEnabled: not supported, supported but off, and both on with
    // no data yet. sdu and sdv offer neither an ATA nor an NVMe interface, and the connection bus
    // decides between usbBridge and noSmartInterface. sdx has no entry at all.
    const std::map<std::string, UdisksSmartStatus> expected = {
        {"dm-0", UdisksSmartStatus::virtualDevice}, {"nvme0n1", UdisksSmartStatus::ok},
        {"sd.a", UdisksSmartStatus::noBlockObject}, {"sda", UdisksSmartStatus::ok},
        {"sdd", UdisksSmartStatus::noSmartFeature}, {"sde", UdisksSmartStatus::smartDisabled},
        {"sdf", UdisksSmartStatus::notYetRead},     {"sdg", UdisksSmartStatus::policyRefused},
        {"sdu", UdisksSmartStatus::usbBridge},      {"sdv", UdisksSmartStatus::noSmartInterface},
        {"sdx", UdisksSmartStatus::noBlockObject},
    };
    EXPECT_EQ(result.statuses, expected);
    // Only nvme0n1 and sda answered with data. The other names have a status but no entry in
    // drives.
    EXPECT_EQ(result.drives.size(), 2u);

    const std::string calls = test_support::ReadFile(LogFile());
    // The log shows the path that was really asked for, with the dash of dm-0 escaped as _2d.
    EXPECT_NE(calls.find("/org/freedesktop/UDisks2/block_devices/dm_2d0"), std::string::npos);
    // sd_2ea is what sd.a would escape to, and the configuration maps it to the working drive A.
    // Had the name been asked for, the status would have been ok instead of noBlockObject.
    EXPECT_EQ(calls.find("sd_2ea"), std::string::npos) << "a name with a dot is never asked";

    const UdisksNvmeSmart& nvme = *result.drives.at("nvme0n1").nvme;
    // avail_spare arrives as 255 and is treated as no value, whereas the 255 of percent_used on
    // the next line is kept as a real figure.
    EXPECT_FALSE(nvme.availableSpare.has_value());
    EXPECT_EQ(nvme.percentUsed, 255);
    // The fake sends ctrl_busy_time as a 32-bit "u". A field of an unexpected type is dropped
    // without spoiling the rest of the reply.
    EXPECT_FALSE(nvme.controllerBusyMinutes.has_value()) << "a known key with the wrong type";
    // The fake sends nine sensors. Index 7 is the eighth and holds 0, so the ninth value, 330,
    // must not have overwritten it.
    EXPECT_EQ(nvme.tempSensors[7], 0) << "a ninth sensor has no slot";
    // The names become bits: "spare" is bit 0 and "readonly" is bit 3, so 0x01 + 0x08 = 0x09.
    EXPECT_EQ(nvme.criticalWarning, 0x09);
}

TEST_F(UdisksService, RowsOfEveryDeviceOfAnAnsweredName) {
    ASSERT_TRUE(StartFake(kServiceConfig));
    const core::DeviceSnapshot nvme = Disk("nvme0n1");
    const core::DeviceSnapshot sda = Disk("sda");
    // Same name as sda but another id. UDisks2 is asked by name, so the one answer for sda has to
    // produce rows under both device ids.
    const core::DeviceSnapshot sdaTwin = Disk("sda", "linux-block:wwn:twin");
    const core::DeviceSnapshot sde = Disk("sde");
    const DisksByName disks = {{"nvme0n1", {&nvme}}, {"sda", {&sda, &sdaTwin}}, {"sde", {&sde}}};
    const UdisksSmartResult result =
        CollectUdisksSmart(disks, {}, testing::Request(), 11, 30'000'000'000ULL);

    const std::string nvmeId = TelemetryIdOf("nvme0n1");
    const auto& nvmeRows = result.readings.at(nvmeId);
    // NVMe temperatures arrive in whole kelvin: 318 - 273.15 = 44.85 °C.
    EXPECT_NEAR(*ValueOf(nvmeRows, nvmeId, "storage.temperature.composite_c"), 44.85, 1e-9);
    EXPECT_EQ(ValueOf(nvmeRows, nvmeId, "storage.health.critical_warning"), 9);
    EXPECT_FALSE(ValueOf(nvmeRows, nvmeId, "storage.health.available_spare_pct"));
    EXPECT_EQ(ValueOf(nvmeRows, nvmeId, "storage.health.available_spare_threshold_pct"), 10);
    EXPECT_EQ(ValueOf(nvmeRows, nvmeId, "storage.life_used_pct"), 255);
    // SmartPowerOnHours is 2, and 2 * 3600 = 7200 seconds.
    EXPECT_EQ(ValueOf(nvmeRows, nvmeId, "storage.smart.power_on_seconds"), 7200);
    // The first sensor reports 310 K, which is 36.85 °C. The second reports 0, which means no
    // reading rather than -273.15 °C, so it has no value.
    EXPECT_NEAR(*ValueOf(nvmeRows, nvmeId, "storage.temperature.sensor.1_c"), 36.85, 1e-9);
    EXPECT_FALSE(ValueOf(nvmeRows, nvmeId, "storage.temperature.sensor.2_c"));
    EXPECT_EQ(testing::FindMetric(nvmeRows, nvmeId, "storage.life_used_pct")->updatePeriodNs,
              30'000'000'000ULL);

    for (const core::DeviceSnapshot* device : {&sda, &sdaTwin}) {
        const std::string id = core::TelemetryDeviceIdFor(*device);
        SCOPED_TRACE(id);
        ASSERT_TRUE(result.readings.contains(id));
        const auto& rows = result.readings.at(id);
        // Attribute 194 holds 318150 millikelvin, that is 318.15 K or 45.0 °C. It takes precedence
        // over the SmartTemperature property, whose 330.0 K would give 56.85.
        EXPECT_NEAR(*ValueOf(rows, id, "storage.temperature.composite_c"), 45.0, 1e-9);
        // Attribute 9 holds 7200000 milliseconds, which makes 7200 seconds. The property's 99
        // seconds are passed over because the attribute is there.
        EXPECT_EQ(ValueOf(rows, id, "storage.smart.power_on_seconds"), 7200);
        EXPECT_EQ(ValueOf(rows, id, "storage.smart.reallocated_sectors"), 3);
        // The last number of an attribute is its unit. start-stop-count carries 2, the same unit
        // as power-on-hours, so its 7 is a duration and must not be shown as a count of cycles.
        EXPECT_FALSE(ValueOf(rows, id, "storage.smart.start_stop_cycles")) << "milliseconds";
        // SmartFailing is false, which is reported as the figure 0 and not left out.
        EXPECT_EQ(ValueOf(rows, id, "storage.health.smart_threshold_exceeded"), 0);
        EXPECT_EQ(rows.metrics.front().sourceId, "linux.udisks2.smart");
        EXPECT_EQ(result.statuses.at(id), UdisksSmartStatus::ok);
    }
    // A disk without SMART data gets no inventory, not an empty one. Its status is still recorded,
    // so the reason is not lost.
    EXPECT_FALSE(result.readings.contains(TelemetryIdOf("sde")));
    EXPECT_EQ(result.statuses.at(TelemetryIdOf("sde")), UdisksSmartStatus::smartDisabled);
}

TEST_F(UdisksService, AMissingServiceMarksEveryDisk) {
    // No fake is started here. Even sd.a, which gets noBlockObject when the service runs, is
    // marked serviceMissing, so the missing service outranks the check of the name.
    const UdisksSmartQueryResult missing = QueryUdisksSmart({"sd.a", "sda", "sdb"}, {});
    for (const std::string name : {"sd.a", "sda", "sdb"}) {
        EXPECT_EQ(missing.statuses.at(name), UdisksSmartStatus::serviceMissing) << name;
    }

    // Copied into a string because the setenv below may invalidate the memory getenv points to.
    // The variable must be set at this point, as a std::string cannot be built from null.
    const std::string address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (scratch / "none").string()).c_str(), 1);
    // The address now names a socket that does not exist. The query reads the environment when it
    // is called, so this one call finds no bus, and the old address is put back before anything
    // else runs.
    const UdisksSmartQueryResult noBus = QueryUdisksSmart({"sda"}, {});
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    EXPECT_EQ(noBus.statuses.at("sda"), UdisksSmartStatus::noSystemBus);
}

// Each call carries its own 500 ms: the bus's default timeout, which a library without
// sd_bus_set_method_call_timeout leaves at 25 s, is never relied on.
TEST_F(UdisksService, AServiceThatNeverAnswersCostsHalfASecondPerCall) {
    ASSERT_TRUE(StartFake(R"({"hang": true})"));
    const auto start = std::chrono::steady_clock::now();
    const UdisksSmartQueryResult result = QueryUdisksSmart({"sda", "sdb"}, {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A timeout on sda does not end the conversation: sdb is still asked and waits out its own
    // limit.
    EXPECT_EQ(result.statuses.at("sda"), UdisksSmartStatus::noAnswer);
    EXPECT_EQ(result.statuses.at("sdb"), UdisksSmartStatus::noAnswer);
    // Two calls of 500 ms make about 1.0 s. The lower bound proves that both were waited for, and
    // the upper one leaves room for a slow machine while staying far below 25 s.
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 2.5);
}

TEST_F(UdisksService, AStopEndsTheConversationBeforeTheNextDisk) {
    std::stop_source stop;
    // The stop is requested before the query starts and no service is running. An empty result,
    // instead of serviceMissing for sda, shows that a stopped query reports nothing about disks it
    // did not get to.
    stop.request_stop();
    EXPECT_TRUE(QueryUdisksSmart({"sda"}, stop.get_token()).statuses.empty());
}

TEST(UdisksSmart, DisksWithDirectRowsAreNotAsked) {
    const core::DeviceSnapshot sda = Disk("sda");
    const core::DeviceSnapshot sdb = Disk("sdb");
    const DisksByName disks = {{"sda", {&sda}}, {"sdb", {&sdb}}};
    std::vector<std::string> asked;
    // Stands in for the real query and records the names it is given, so the test can see what
    // would have gone over the bus.
    const UdisksSmartQuery query = [&asked](const std::vector<std::string>& names,
                                            std::stop_token) {
        asked = names;
        return UdisksSmartQueryResult{};
    };
    std::map<std::string, HardwareTelemetryInventory> direct;
    // operator[] inserts an empty inventory. The presence of the device id is enough to count as
    // having direct rows; the inventory's content does not matter.
    direct[TelemetryIdOf("sda")];
    direct[TelemetryIdOf("sdb")];
    EXPECT_TRUE(
        CollectUdisksSmart(disks, direct, testing::Request(), 1, 1, query).statuses.empty());
    EXPECT_TRUE(asked.empty()) << "nothing is asked and no bus is opened";
    // With sdb's direct rows gone, sdb alone is asked for. sda stays out of the list although both
    // disks are passed in.
    direct.erase(TelemetryIdOf("sdb"));
    CollectUdisksSmart(disks, direct, testing::Request(), 1, 1, query);
    EXPECT_EQ(asked, std::vector<std::string>{"sdb"});
}

TEST(UdisksSmart, ErrorNamesAndObjectPaths) {
    // Several names fall into one class: an unknown service, a masked unit and a child that exits
    // while being started all mean that the service cannot be had. An error without a name must be
    // accepted too and counts as other.
    const std::pair<const char*, UdisksErrorClass> cases[] = {
        {"org.freedesktop.DBus.Error.ServiceUnknown", UdisksErrorClass::serviceUnavailable},
        {"org.freedesktop.systemd1.UnitMasked", UdisksErrorClass::serviceUnavailable},
        {"org.freedesktop.DBus.Error.Spawn.ChildExited", UdisksErrorClass::serviceUnavailable},
        {"org.freedesktop.DBus.Error.InvalidArgs", UdisksErrorClass::noSuchInterface},
        {"org.freedesktop.UDisks2.Error.Failed", UdisksErrorClass::udisksFailed},
        {"org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain", UdisksErrorClass::accessDenied},
        {"org.freedesktop.UDisks2.Error.NotSupported", UdisksErrorClass::notSupported},
        {"org.freedesktop.DBus.Error.NoReply", UdisksErrorClass::other},
        {nullptr, UdisksErrorClass::other},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(ClassifyUdisksError(name), expected) << (name ? name : "(none)");
    }
    // The dash is byte 0x2d and becomes "_2d", while letters and digits stay as they are.
    EXPECT_EQ(UdisksBlockObjectPath("dm-0"), "/org/freedesktop/UDisks2/block_devices/dm_2d0");
    EXPECT_EQ(UdisksBlockObjectPath("mmcblk0"), "/org/freedesktop/UDisks2/block_devices/mmcblk0");
}

TEST(UdisksSmart, AtaTemperatureFallsBackToTheProperty) {
    HardwareTelemetryInventory rows;
    const core::ValueProvenance provenance{"linux.udisks2.smart", 1, 2, 3,
                                           core::ValueQuality::authoritative};
    const std::string id = "storage:x";
    UdisksAtaSmart smart;
    smart.attributes.push_back({194, 100, 100, 0, 473150, 4});  // 200 °C: implausible
    // The implausible attribute is passed over and this property used instead: 300.15 K - 273.15 =
    // 27.0 °C.
    smart.temperature = 300.15;
    // There is no attribute 9 in this reply, so the property supplies the power-on time. It is in
    // seconds already and is not converted.
    smart.powerOnSeconds = 99;
    AppendUdisksAtaMetrics(smart, {rows, id, provenance, 5});
    EXPECT_NEAR(*ValueOf(rows, id, "storage.temperature.composite_c"), 27.0, 1e-9);
    EXPECT_EQ(ValueOf(rows, id, "storage.smart.power_on_seconds"), 99);

    HardwareTelemetryInventory nvmeRows;
    UdisksNvmeSmart nvme;
    // 600 K would be 326.85 °C, which is implausible as well. With no second source to fall back
    // on, the temperature has no value.
    nvme.temperature = 600;
    // A warning byte of 0 says that no warning is set. It must appear as 0, not be taken for a
    // missing value.
    nvme.criticalWarning = 0;
    AppendUdisksNvmeMetrics(nvme, {nvmeRows, id, provenance, 5});
    EXPECT_FALSE(ValueOf(nvmeRows, id, "storage.temperature.composite_c"));
    EXPECT_EQ(ValueOf(nvmeRows, id, "storage.health.critical_warning"), 0);
}

}  // namespace
}  // namespace kavo::providers
