/*
 * Checks the short text lines DescribeDevice gives for several kinds of device, going through a
 * window and its performance page. The tests fill in device snapshots by hand and compare the
 * lines by position. Two inputs come from outside the device: the throughput unit, set as an
 * application property, and the processor count, taken from the window's current snapshot.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/host/linux_client/pages/performance/performance_test_access.h"

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using core::ObservedValueStatus;

// Pairs any status with a value or with none, so a stale figure can carry a number while a denied
// one carries nothing.
template <typename T>
core::ObservedValue<T> Figure(ObservedValueStatus status, std::optional<T> value = {}) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = value;
    return figure;
}

core::DeviceSnapshot DeviceOf(DeviceKind kind, std::string name = {}) {
    core::DeviceSnapshot device;
    device.key.kind = kind;
    device.name = std::move(name);
    return device;
}

class DeviceTextsTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        QuietWindowTest::SetUp();
        window_ = MakeWindow();
    }
    void TearDown() override {
        // The application object outlives a test, so a unit left set could change the texts of
        // later ones. An invalid QVariant removes the dynamic property altogether, which differs
        // from storing false.
        qApp->setProperty("kavoNetworkThroughputBits", QVariant());
        window_.reset();
    }
    QStringList Describe(const core::DeviceSnapshot& device) {
        return window_->Performance()->DescribeDevice(device, 1.0);
    }
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(DeviceTextsTest, MemoryShowsUsedOfCapacityAndByteSteps) {
    auto memory = DeviceOf(DeviceKind::memory);
    // In steps of 1024, 8,589,934,592 bytes is 8 times 2^30, and the capacity is twice that.
    memory.usedBytes = Figure<std::uint64_t>(ObservedValueStatus::valid, 8'589'934'592ULL);
    memory.capacityBytes = Figure<std::uint64_t>(ObservedValueStatus::valid, 17'179'869'184ULL);
    EXPECT_EQ(Describe(memory).at(0), "8.0 GB / 16.0 GB");

    const struct {
        std::uint64_t bytes;
        // 1024 is the first value shown in KB, while 1023 stays in plain bytes without a decimal.
        // Zero is a real amount here, not a missing one.
        const char* text;
    } steps[] = {{1024, "1.0 KB / 1.0 KB"}, {1023, "1023 B / 1023 B"}, {0, "0 B / 0 B"}};
    for (const auto& step : steps) {
        memory.usedBytes = Figure<std::uint64_t>(ObservedValueStatus::valid, step.bytes);
        memory.capacityBytes = memory.usedBytes;
        EXPECT_EQ(Describe(memory).at(0), step.text);
    }
}

TEST_F(DeviceTextsTest, DiskFallsBackFromActiveTimeToRateToStatus) {
    struct Case {
        const char* what;
        core::ObservedValue<double> utilization, read, write;
        const char* first;
    };
    // The first line is active time when it has a value; failing that the rate, with 1,048,576
    // bytes making 1.00 MB; failing both, the reason. A denied read outranks an unsupported write,
    // and figures not sampled yet give a dash instead of Unavailable.
    const Case cases[] = {
        {"rate without active time", Figure<double>(ObservedValueStatus::unsupported),
         Figure<double>(ObservedValueStatus::valid, 1'048'576.0),
         Figure<double>(ObservedValueStatus::valid, 0.0), "1.00 MB/sec"},
        {"stale read rate", Figure<double>(ObservedValueStatus::unsupported),
         Figure<double>(ObservedValueStatus::stale, 1'048'576.0),
         Figure<double>(ObservedValueStatus::valid, 0.0), "1.00 MB/sec (stale)"},
        {"denied rate", Figure<double>(ObservedValueStatus::unsupported),
         Figure<double>(ObservedValueStatus::accessDenied),
         Figure<double>(ObservedValueStatus::unsupported), "Access denied"},
        {"nothing known", Figure<double>(ObservedValueStatus::unsupported),
         Figure<double>(ObservedValueStatus::unsupported),
         Figure<double>(ObservedValueStatus::transientError), "Unavailable"},
        {"not yet sampled", Figure<double>(ObservedValueStatus::notYetAvailable),
         Figure<double>(ObservedValueStatus::notYetAvailable),
         Figure<double>(ObservedValueStatus::notYetAvailable), "\u2014"},
        {"active time first", Figure<double>(ObservedValueStatus::valid, 12.5),
         Figure<double>(ObservedValueStatus::valid, 1'048'576.0),
         Figure<double>(ObservedValueStatus::valid, 0.0), "12.5%"},
    };
    for (const Case& c : cases) {
        auto disk = DeviceOf(DeviceKind::disk);
        disk.utilizationPercent = c.utilization;
        disk.readBytesPerSecond = c.read;
        disk.writeBytesPerSecond = c.write;
        const QStringList lines = Describe(disk);
        EXPECT_EQ(lines.at(0), QString::fromUtf8(c.first)) << c.what;
        EXPECT_EQ(lines.at(1), "Physical disk") << c.what;
    }
}

TEST_F(DeviceTextsTest, NetworkRatesFollowTheThroughputUnit) {
    auto adapter = DeviceOf(DeviceKind::network);
    // Bits count in steps of 1000 and bytes in steps of 1024: 125,000 bytes are 1,000,000 bits, or
    // 1.00 Mbps, while 125,000 / 1024 is about 122 KB.
    adapter.writeBytesPerSecond = Figure<double>(ObservedValueStatus::valid, 125'000.0);
    adapter.readBytesPerSecond = Figure<double>(ObservedValueStatus::valid, 125'000.0);
    qApp->setProperty("kavoNetworkThroughputBits", true);
    EXPECT_EQ(Describe(adapter), QStringList({"Network adapter", "S: 1.00 Mbps  R: 1.00 Mbps"}));
    qApp->setProperty("kavoNetworkThroughputBits", false);
    EXPECT_EQ(Describe(adapter).at(1), "S: 122 KB/sec  R: 122 KB/sec");

    // A status of zero and a valid figure of 0.0 have to read the same.
    adapter.writeBytesPerSecond = Figure<double>(ObservedValueStatus::zero, 0.0);
    adapter.readBytesPerSecond = Figure<double>(ObservedValueStatus::valid, 0.0);
    EXPECT_EQ(Describe(adapter).at(1), "S: 0 B/sec  R: 0 B/sec");
}

TEST_F(DeviceTextsTest, WholeMachineAndOtherKinds) {
    auto energy = DeviceOf(DeviceKind::energy);
    energy.utilizationPercent = Figure<double>(ObservedValueStatus::accessDenied);
    EXPECT_EQ(Describe(energy), QStringList({"Whole machine", "Power access restricted"}));
    // A device name replaces Whole machine in the first line; the second still follows the status,
    // and denied and unsupported read differently.
    energy.name = "CPU Power";
    energy.utilizationPercent = Figure<double>(ObservedValueStatus::unsupported);
    EXPECT_EQ(Describe(energy), QStringList({"CPU Power", "Power unavailable"}));

    auto thermals = DeviceOf(DeviceKind::thermals);
    EXPECT_EQ(Describe(thermals), QStringList({"Whole machine", "Temperature unavailable"}));

    auto cpu = DeviceOf(DeviceKind::cpu);
    cpu.utilizationPercent = Figure<double>(ObservedValueStatus::valid, 5.0);
    EXPECT_EQ(Describe(cpu), QStringList({"5.0%", "Processor count unavailable"}));
    // The second argument multiplies the CPU percentage: 5.0 times 4.0 gives 20.0%, while Describe
    // passes 1.0 and leaves it as it is.
    EXPECT_EQ(window_->Performance()->DescribeDevice(cpu, 4.0).at(0), "20.0%");
    // The count is not part of the device snapshot, so the same cpu gets a new second line once
    // the window holds a snapshot with 8 processors.
    TaskManagerWindowTestPeer::SetCurrentSnapshot(
        *window_, test::SnapshotBuilder().LogicalProcessors(8).Share());
    EXPECT_EQ(Describe(cpu).at(1), "8 logical processors");

    auto npu = DeviceOf(DeviceKind::npu);
    npu.utilizationPercent = Figure<double>(ObservedValueStatus::valid, 1.0);
    // Only the suffix of the first line is checked. The percentage comes second for this kind,
    // whereas the CPU leads with it.
    EXPECT_TRUE(Describe(npu).at(0).endsWith(" device"));
    EXPECT_EQ(Describe(npu).at(1), "1.0%");
}

}  // namespace
}  // namespace kavo::host::linux_client
