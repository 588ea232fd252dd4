/*
 * Checks the detail rows of disks and network interfaces, mostly built from a bare device with no
 * snapshot behind it. For disks the SMART part has two inputs: a verdict drawn from the health
 * readings in the telemetry frame, and a collector status that explains where the data comes from
 * or why it is missing. A merged disk or interface is recognised by its special id and follows
 * rules of its own.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "host/linux_client/pages/performance/performance_detail_rows.h"
#include "tests/host/linux_client/pages/performance/performance_detail_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using core::ObservedValueStatus;
using testing::Figure;
using testing::FrameFixture;
using testing::RowLabels;
using testing::RowValue;
using testing::Valid;

// Fills in only the key, so any other figure is in its default state unless the test sets it.
core::DeviceSnapshot Disk(const std::string& id) {
    core::DeviceSnapshot disk;
    disk.key = {DeviceKind::disk, id, 0};
    return disk;
}

TEST(PerformanceDetailDiskPanel, AlwaysListsFormattedSystemDiskAndType) {
    core::DeviceSnapshot disk = Disk("sda");
    // 1536 / 1024 gives the expected "1.5 KB". The remaining primary figures are unset and must
    // leave no row.
    disk.diskDetails.totalReadBytes = Valid<std::uint64_t>(1536);
    disk.diskDetails.systemDisk = Figure<bool>(ObservedValueStatus::stale, true);
    disk.diskDetails.averageResponseTimeMs = Valid(0.456);
    // The empty context has no snapshot. Disk rows still appear, because they come from the device
    // itself.
    const PerformanceDetailRows rows = BuildPerformanceDetailRows({}, disk);
    EXPECT_EQ(RowLabels(rows.primary), QStringList{"Total read"});
    EXPECT_EQ(RowValue(rows.primary, "Total read"), "1.5 KB");
    EXPECT_EQ(RowLabels(rows.secondary),
              (QStringList{"Formatted", "System disk", "Type", "Average response", "SMART"}));
    // Formatted was never set, yet its row stays with a dash, unlike the missing primary figures
    // above. Type behaves the same way.
    EXPECT_EQ(RowValue(rows.secondary, "Formatted"), QString::fromUtf8("—"));
    EXPECT_EQ(RowValue(rows.secondary, "System disk"), "Yes (stale)");
    EXPECT_EQ(RowValue(rows.secondary, "Type"), QString::fromUtf8("—"));
    EXPECT_EQ(RowValue(rows.secondary, "Average response"), "0.46 ms");
    EXPECT_EQ(RowValue(rows.secondary, "SMART"), "Unavailable") << "no telemetry frame";
}

// A nonzero warning or exceeded threshold gives "Errors", usable zeros give "Healthy", and a disk
// with only pending readings is "Unavailable", since no value is no proof of health.
TEST(PerformanceDetailSmartRows, VerdictCountsTheDisksHealthReadingsOnly) {
    struct Case {
        const char* name;
        std::string diskId;
        QString verdict;
    } const cases[] = {
        {"threshold exceeded on this disk", "nvme0n1", "Errors"},
        {"all readings 0", "sdb", "Healthy"},
        {"only pending readings", "sdc", "Unavailable"},
        {"merged disk sees every disk", "kavo.combined.disk", "Errors"},
    };
    // The frame mixes three disks. The 5.0 under storage.health.other and the temperature of 38.2
    // belong to sdb, which must still be "Healthy": neither counts as a health flag, though both
    // are nonzero.
    FrameFixture fixture;
    // Warning first with 0, so an error must not depend on the order of the walk.
    fixture.Reading("storage:nvme0n1", "storage.health.critical_warning", Valid(0.0))
        .Reading("storage:nvme0n1", "storage.health.smart_threshold_exceeded", Valid(1.0))
        .Reading("storage:sdb", "storage.health.critical_warning", Valid(0.0))
        .Reading("storage:sdb", "storage.health.other", Valid(5.0))
        .Reading("storage:sdc", "storage.health.critical_warning",
                 Figure<double>(ObservedValueStatus::notYetAvailable))
        .Reading("storage:sdb", "storage.temperature.composite_c", Valid(38.2));
    core::SystemSnapshot snapshot;
    snapshot.hardwareTelemetry = fixture.Share();
    for (const Case& c : cases) {
        PerformanceDetailRows rows;
        AppendSmartRows(rows, &snapshot, Disk(c.diskId));
        EXPECT_EQ(RowValue(rows.secondary, "SMART"), c.verdict) << c.name;
    }

    PerformanceDetailRows single;
    AppendSmartRows(single, &snapshot, Disk("sdb"));
    EXPECT_EQ(RowValue(single.secondary, "Drive temperature"), QString::fromUtf8("38 °C"));
    // The merged disk takes its verdict from every disk but shows no temperature, even though sdb
    // has one in the same frame.
    PerformanceDetailRows merged;
    AppendSmartRows(merged, &snapshot, Disk("kavo.combined.disk"));
    EXPECT_EQ(RowLabels(merged.secondary), QStringList{"SMART"}) << "no drive readings";
}

TEST(PerformanceDetailSmartRows, SourceRowsSayWhatToDoAboutAFailure) {
    core::DeviceSnapshot disk = Disk("sda");
    // A route that failed for lack of rights. The failure class leads to the Action text, and the
    // detail is the Reason.
    disk.diskDetails.smartRoute = core::CollectorStatus{
        core::CapabilityStatus::accessDenied, "opening /dev/sda needs root",
        core::FailureClass::elevationRequired, "SMART health", "man 7 capabilities"};
    PerformanceDetailRows rows;
    AppendSmartRows(rows, nullptr, disk);
    EXPECT_EQ(RowLabels(rows.secondary), (QStringList{"SMART", "Reason", "Action", "Reference"}));
    EXPECT_EQ(RowValue(rows.secondary, "Action"), "Run the client elevated");

    // With an unclassified failure the Action and Reference rows go, although the route still
    // holds its last text. The Reason row stays even with an empty detail.
    disk.diskDetails.smartRoute->failureClass = core::FailureClass::unclassified;
    disk.diskDetails.smartRoute->detail.clear();
    rows = {};
    AppendSmartRows(rows, nullptr, disk);
    EXPECT_EQ(RowLabels(rows.secondary), (QStringList{"SMART", "Reason"}));

    disk.diskDetails.smartRoute->status = core::CapabilityStatus::supported;
    rows = {};
    AppendSmartRows(rows, nullptr, disk);
    EXPECT_EQ(RowValue(rows.secondary, "SMART source"), "opening /dev/sda needs root");

    // The merged disk reads the machine's row, not a disk's route.
    core::SystemSnapshot snapshot;
    snapshot.collectorStatus["storage.smart"] =
        core::CollectorStatus{core::CapabilityStatus::supported, "NVMe admin commands",
                              core::FailureClass::unclassified, "", ""};
    core::DeviceSnapshot merged = Disk("kavo.combined.disk");
    // The merged disk is given a route of its own on purpose, to show that it is ignored in favour
    // of the machine's entry.
    merged.diskDetails.smartRoute = disk.diskDetails.smartRoute;
    // Compares addresses: the result must point to the entry inside the snapshot, so it is valid
    // only as long as that snapshot is.
    EXPECT_EQ(FindSmartCapability(&snapshot, merged), &snapshot.collectorStatus["storage.smart"]);
    EXPECT_EQ(FindSmartCapability(nullptr, merged), nullptr);
}

// Sets the Wi-Fi figures whatever the type, so when their rows are missing the reason can only be
// the type.
core::DeviceSnapshot Interface(const std::string& id, const char* type) {
    core::DeviceSnapshot nic;
    nic.key = {DeviceKind::network, id, 0};
    nic.networkDetails.interfaceName = Valid(id);
    nic.networkDetails.connectionType = Valid<std::string>(type);
    nic.networkDetails.ssid = Valid<std::string>("home");
    nic.networkDetails.signalStrengthPercent = Valid(67.26);
    nic.networkDetails.frequencyHz = Valid<std::uint64_t>(5'180'000'000ULL);
    nic.networkDetails.linuxMtuBytes = Valid<std::uint64_t>(1500);
    return nic;
}

// The type is compared letter for letter: "wi-fi" in lower case is treated like a wired interface,
// even with an SSID and a signal present.
TEST(PerformanceDetailNetworkPanel, WiFiRowsOnlyForAnExactWiFiType) {
    struct Case {
        const char* type;
        QStringList labels;
    } const cases[] = {
        {"Wi-Fi", {"Interface", "Type", "SSID", "Signal strength", "Frequency", "MTU"}},
        {"Ethernet", {"Interface", "Type", "MTU"}},
        {"wi-fi", {"Interface", "Type", "MTU"}},
    };
    for (const Case& c : cases) {
        const PerformanceDetailRows rows = BuildPerformanceDetailRows({}, Interface("wl0", c.type));
        EXPECT_EQ(RowLabels(rows.secondary), c.labels) << c.type;
    }
    const PerformanceDetailRows wifi = BuildPerformanceDetailRows({}, Interface("wl0", "Wi-Fi"));
    // 67.26 is rounded to one decimal, and 5,180,000,000 Hz is divided by a thousand million to
    // give "5.18 GHz".
    EXPECT_EQ(RowValue(wifi.secondary, "Signal strength"), "67.3%");
    EXPECT_EQ(RowValue(wifi.secondary, "Frequency"), "5.18 GHz");
}

TEST(PerformanceDetailNetworkPanel, MergedInterfacesShowFixedWordsForMissingProperties) {
    core::DeviceSnapshot merged;
    merged.key = {DeviceKind::network, "kavo.combined.network", 0};
    merged.networkDetails.connectionType = Valid<std::string>("Combined");
    // IPv6 is marked not applicable while IPv4 is left unset. Both must read "Multiple", so the
    // fixed word does not depend on why the address is missing.
    merged.networkDetails.ipv6Address = Figure<std::string>(ObservedValueStatus::notApplicable);
    const PerformanceDetailRows rows = BuildPerformanceDetailRows({}, merged);
    EXPECT_EQ(RowLabels(rows.secondary),
              (QStringList{"Interface", "Type", "Hardware address", "IPv4", "IPv6"}));
    EXPECT_EQ(RowValue(rows.secondary, "Interface"), "All interfaces");
    EXPECT_EQ(RowValue(rows.secondary, "Hardware address"), "N/A");
    EXPECT_EQ(RowValue(rows.secondary, "IPv4"), "Multiple");
    EXPECT_EQ(RowValue(rows.secondary, "IPv6"), "Multiple");

    // A real address takes the place of the fixed word, which is only a fallback.
    merged.networkDetails.ipv4Address = Valid<std::string>("192.168.1.2");
    EXPECT_EQ(RowValue(BuildPerformanceDetailRows({}, merged).secondary, "IPv4"), "192.168.1.2");
}

}  // namespace
}  // namespace kavo::host::linux_client
