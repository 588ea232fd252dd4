/*
 * Feeds hand-built snapshots and devices to the row builders behind the System Info page and reads
 * the resulting rows back by caption. Two kinds of check work together: caption lists pin which
 * rows appear and in what order, while value lookups pin the formatted text. A lookup yields
 * nullopt when no row has the caption, so an omitted row differs from one with an empty value. The
 * tests share no state, and the last one covers the id-to-caption conversion that the provider and
 * capability captions reflect.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/pages/system_info/system_info_catalog.h"
#include "tests/host/linux_client/pages/system_info/system_info_test_rows.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
using test::SnapshotBuilder;
using test::SystemInfoRowCaptions;
using test::SystemInfoRowValue;

TEST(SystemInfoSoftwareRows, OperatingSystemCountsAndElevation) {
    core::SystemSnapshot snapshot;
    // With an empty snapshot, process and session counts still appear as zero, whereas figures
    // that would carry no information lose their row. The empty second argument is what removes
    // "Running as".
    SystemInfoRows rows = BuildOperatingSystemRows(snapshot, QString());
    EXPECT_EQ(SystemInfoRowValue(rows, "Processes"), QStringLiteral("0"));
    EXPECT_EQ(SystemInfoRowValue(rows, "User sessions"), QStringLiteral("0"));
    for (const char* absent : {"Threads", "Services", "Startup items", "Running as"})
        EXPECT_EQ(SystemInfoRowValue(rows, absent), std::nullopt) << absent;

    SnapshotBuilder builder;
    builder.Process(1, "init").Process(2, "worker");
    // Applies to process 2, the one added last. The expected total of 7 is these 6 plus one thread
    // for process 1, so it also relies on the builder's default.
    builder.Last().threadCount = 6;
    std::vector<core::ServiceSnapshot> services(40);
    for (std::size_t i = 0; i < services.size(); ++i) {
        // Indexes 0 to 30 give 31 running, 31 and 32 give 2 failed, and the remaining 7 are
        // stopped. Stopped services count in the total of 40 but get no figure of their own.
        services[i].state = i < 31   ? core::ServiceState::running
                            : i < 33 ? core::ServiceState::failed
                                     : core::ServiceState::stopped;
    }
    // The states must be set before this point, because the vector is moved into the shared list.
    builder.Mutable().services = core::MakeSharedList(std::move(services));
    builder.Mutable().system.linuxLoadAverageOne = SnapshotBuilder::Valid(0.524);
    rows = BuildOperatingSystemRows(builder.Get(), QStringLiteral("root (sudo: alice)"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Processes"), QStringLiteral("2"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Threads"), QStringLiteral("7"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Services"), QStringLiteral("40 (31 running, 2 failed)"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Load average (1 min)"), QStringLiteral("0.52"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Running as"), QStringLiteral("root (sudo: alice)"));
}

TEST(SystemInfoSoftwareRows, ProviderRowsListEveryKnownFigureInOrder) {
    core::SystemSnapshot snapshot;
    snapshot.sampledAt = 9'000'000'000;
    core::ProviderHealthRecord restarting;
    restarting.id = "linux.services";
    restarting.status = core::ProviderHealthStatus::restarting;
    // The field is unsigned, so -13 is stored as 2^64 - 13. The row has to turn it back into a
    // signed number instead of printing the huge unsigned value.
    restarting.errorCode = static_cast<std::uint64_t>(std::int64_t{-13});
    core::ProviderHealthRecord full;
    full.id = "linux.gpu.nvml";
    // A raw number in place of a named status: the state must read "Unknown" and the other rows
    // must still be listed.
    full.status = static_cast<core::ProviderHealthStatus>(9);
    full.lastSuccessGeneration = 41;
    // The data age is how long ago the provider last succeeded; no collector fills a counter.
    full.lastSuccessSampledAt = 7'000'000'000;
    // 1,500,000 ns is 1.5 ms. The data age works the same way: 9,000,000,000 - 7,000,000,000 ns is
    // 2.0 s.
    full.collectionElapsedNs = 1'500'000;
    full.consecutiveFailures = 3;
    full.failureCount = 5;
    full.errorCode = 2;
    full.summary = "libnvidia-ml.so.1 not found";
    full.failureClass = core::FailureClass::missingComponent;
    full.impact = "GPU figures";
    full.detail = "nvidia-utils";
    core::ProviderHealthRecord current;
    current.id = "linux.disk";
    current.lastSuccessGeneration = 42;
    current.lastSuccessSampledAt = snapshot.sampledAt;
    current.summary = "block devices read";
    // This order is not alphabetical by id or caption, so the caption check below proves that
    // providers keep the snapshot's order.
    snapshot.providerHealth = {restarting, full, current};

    const SystemInfoRows rows = BuildProviderRows(snapshot);
    // An assertion that stops the test, since the checks after it index rows 0 to 2.
    ASSERT_EQ(SystemInfoRowCaptions(rows), QStringList({"Services", "GPU NVML", "Disk"}));
    EXPECT_TRUE(rows[0].value.isEmpty());
    // Figures left unset produce no child row, so only the state and the error remain.
    EXPECT_EQ(SystemInfoRowCaptions(rows[0].children), QStringList({"State", "Native error"}));
    EXPECT_EQ(SystemInfoRowValue(rows[0].children, "State"), QStringLiteral("Restarting"));
    EXPECT_EQ(SystemInfoRowValue(rows[0].children, "Native error"), QStringLiteral("-13"));

    EXPECT_EQ(SystemInfoRowCaptions(rows[1].children),
              QStringList({"State", "Last good generation", "Data age", "Sample duration",
                           "Consecutive failures", "Dropped events", "Native error", "Diagnostic",
                           "Affects", "Action", "Reference"}));
    EXPECT_EQ(SystemInfoRowValue(rows[1].children, "State"), QStringLiteral("Unknown"));
    EXPECT_EQ(SystemInfoRowValue(rows[1].children, "Data age"), QStringLiteral("2.0 s"));
    EXPECT_EQ(SystemInfoRowValue(rows[1].children, "Sample duration"), QStringLiteral("1.5 ms"));
    // Fresh from this very sample: no age to show.
    EXPECT_EQ(SystemInfoRowCaptions(rows[2].children),
              QStringList({"State", "Last good generation", "Diagnostic"}));
}

TEST(SystemInfoSoftwareRows, CapabilitiesInIdOrderWithTheirStatusWords) {
    core::SystemSnapshot snapshot;
    // Inserted before "installedApps" yet expected after it, which shows that rows follow id order
    // and not insertion order.
    snapshot.collectorStatus["storage.smart"] = {
        static_cast<core::CapabilityStatus>(5), {}, {}, {}, {}};
    snapshot.collectorStatus["installedApps"] = {core::CapabilityStatus::degraded,
                                                 "last complete census",
                                                 core::FailureClass::unclassified,
                                                 {},
                                                 {}};
    const SystemInfoRows rows = BuildCapabilityRows(snapshot);
    ASSERT_EQ(SystemInfoRowCaptions(rows), QStringList({"Installed apps", "Storage smart"}));
    EXPECT_EQ(rows[0].value, QStringLiteral("Degraded"));
    // The unclassified failure class and the empty texts add no rows beside the reason.
    EXPECT_EQ(SystemInfoRowCaptions(rows[0].children), QStringList({"Reason"}));
    EXPECT_EQ(rows[1].value, QStringLiteral("Unknown"));
    EXPECT_TRUE(rows[1].children.empty());
}

TEST(SystemInfoSoftwareRows, SnapshotRowsFollowWhatTheSampleCarries) {
    core::SystemSnapshot snapshot;
    snapshot.generation = 12;
    // Wall-clock time, cadence and elapsed time are unset here, and each one's row is left out.
    // The device count stays even with no devices.
    SystemInfoRows rows = BuildSnapshotRows(snapshot);
    EXPECT_EQ(SystemInfoRowCaptions(rows),
              QStringList({"Generation", "Schema version", "Performance devices"}));

    snapshot.sampledAtWallClockNs = 1'700'000'000'000'000'000;
    snapshot.cadenceNs = 1'000'000'000;
    // One nanosecond short of a millisecond: 999.999 µs rounds to 1000 µs. The unit is picked
    // before rounding, so the text does not switch to ms.
    snapshot.elapsedNs = 999'999;
    // A frame with no sensors still earns a row reading 0; a null pointer, as in the first half,
    // gives no row.
    snapshot.hardwareTelemetry = std::make_shared<core::HardwareTelemetryFrame>();
    rows = BuildSnapshotRows(snapshot);
    EXPECT_EQ(SystemInfoRowCaptions(rows),
              QStringList({"Generation", "Schema version", "Sampled at", "Requested interval",
                           "Actual interval", "Performance devices", "Hardware sensors"}));
    EXPECT_EQ(SystemInfoRowValue(rows, "Actual interval"), QStringLiteral("1000 µs"));
    EXPECT_EQ(SystemInfoRowValue(rows, "Hardware sensors"), QStringLiteral("0"));
    // Only tested for being non-empty, so the result does not hang on a date format or time zone.
    EXPECT_FALSE(SystemInfoRowValue(rows, "Sampled at")->isEmpty());
}

// Bits per second are divided by 1,000,000 and cut off, not rounded: 999,999 gives 0. Large speeds
// stay in megabits, a stale figure keeps its value with a marker, and an unsupported one has no
// row.
TEST(SystemInfoSoftwareRows, LinkSpeedInWholeMegabits) {
    const struct {
        core::ObservedValue<std::uint64_t> speed;
        // Here nullopt means the row must be absent.
        std::optional<QString> text;
    } cases[] = {
        {SnapshotBuilder::Valid<std::uint64_t>(999'999), QStringLiteral("0 Mb/s")},
        {SnapshotBuilder::Valid<std::uint64_t>(1'000'000'000), QStringLiteral("1000 Mb/s")},
        {test::SystemInfoFigure<std::uint64_t>(ObservedValueStatus::stale, 100'000'000),
         QStringLiteral("100 Mb/s (stale)")},
        {test::SystemInfoFigure<std::uint64_t>(ObservedValueStatus::unsupported), std::nullopt},
    };
    for (const auto& c : cases) {
        core::DeviceSnapshot device;
        device.networkDetails.linuxLinkSpeedBitsPerSecond = c.speed;
        EXPECT_EQ(SystemInfoRowValue(BuildNetworkInterfaceRows(device), "Link speed"), c.text);
    }
}

// A leading "linux" is dropped in either case when more words follow, but kept when it stands
// alone. Dots, hyphens, underscores, slashes and inner capitals separate words; the first word is
// capitalised and certain abbreviations such as GPU become upper case, while "bpf" stays as it is.
// An id without words, like "..", comes back unchanged.
TEST(SystemInfoSoftwareRows, CollectorIdsBecomeCaptions) {
    const struct {
        const char* id;
        const char* caption;
    } cases[] = {
        {"..", ".."},
        {"", ""},
        {"linux", "Linux"},
        {"linux.gpu.nvml", "GPU NVML"},
        {"installedApps", "Installed apps"},
        {"linux.process.network.cgroup-bpf", "Process network cgroup bpf"},
        {"sampling-engine", "Sampling engine"},
        {"LINUX.usb_io/ip", "USB IO IP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrettifyCollectorId(QString::fromLatin1(c.id)), QString::fromLatin1(c.caption))
            << c.id;
}

}  // namespace
}  // namespace kavo::host::linux_client
