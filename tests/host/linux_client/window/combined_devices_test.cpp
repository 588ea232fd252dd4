/*
 * Checks how CombineDevicesOfKind folds the devices of a kind into one: whether a figure is
 * summed, averaged, taken as the maximum or kept only when the members agree, and which status it
 * ends with. Most tests shape two members through MergeTwo and compare the result with
 * ExpectFigure. The last one works on a mixed list, to see where the merged device lands and that
 * a lone device is untouched. A status and its value are set independently throughout, because a
 * member may claim to be valid and still carry no value.
 */
#include "host/linux_client/window/combined_devices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;
using core::DeviceSnapshot;
using core::ObservedValue;
using Status = core::ObservedValueStatus;

// The value may be left out under any status, which allows cases such as valid without a value.
// Callers name T themselves, since neither a plain number nor a missing argument lets the compiler
// deduce it. The source id is filled in so that ExpectFigure can tell a merged figure from one
// copied out of a member.
template <typename T>
ObservedValue<T> Figure(Status status, std::optional<T> value = std::nullopt) {
    ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    figure.provenance.sourceId = "member";
    return figure;
}

DeviceSnapshot Member(DeviceKind kind, std::string id) {
    DeviceSnapshot device;
    device.key = {kind, std::move(id), 0};
    // Read back from the key because id has already been moved from.
    device.name = device.key.id;
    return device;
}

// Two devices of a kind, each shaped by its own setter, merged.
DeviceSnapshot MergeTwo(DeviceKind kind, const std::function<void(DeviceSnapshot&)>& first,
                        const std::function<void(DeviceSnapshot&)>& second) {
    std::vector<DeviceSnapshot> devices{Member(kind, "a"), Member(kind, "b")};
    first(devices[0]);
    second(devices[1]);
    // The name also becomes the end of the merged key, as in "kavo.combined.Disk". Any kind other
    // than disk or network is called GPU here, so a test of a further kind needs its own branch.
    const char* name = kind == DeviceKind::disk      ? "Disk"
                       : kind == DeviceKind::network ? "Network"
                                                     : "GPU";
    CombineDevicesOfKind(devices, kind, name, "combined");
    EXPECT_EQ(devices.size(), 1u);
    return devices.front();
}

// Compares status and value apart, so a right number under a wrong status still fails. The source
// id has to be empty: a merged figure must not name one member as its origin.
template <typename T>
void ExpectFigure(const ObservedValue<T>& figure, Status status, std::optional<T> value,
                  const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(figure.status, status);
    EXPECT_EQ(figure.value, value);
    EXPECT_TRUE(figure.provenance.sourceId.empty());
}

TEST(CombinedDevicesTest, MainFiguresFollowTheirRules) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const DeviceSnapshot disk = MergeTwo(
        DeviceKind::disk,
        [](DeviceSnapshot& d) {
            // The other member has 70 but is stale. The maximum is 70, and the result is marked
            // stale.
            d.utilizationPercent = Figure<double>(Status::valid, 20.0);
            // Neither member has a capacity, so only a status can be reported, and accessDenied
            // outranks unsupported.
            d.capacityBytes = Figure<std::uint64_t>(Status::unsupported);
            // Adding the other member's 10 would pass the largest 64-bit value and wrap round to
            // 4. The sum has to stop at the maximum instead.
            d.usedBytes = Figure<std::uint64_t>(Status::valid, kMax - 5);
            // Valid here and zero in the other member, both without a value: there is nothing to
            // add and no failure to report, so the result is notApplicable.
            d.readBytesPerSecond = Figure<double>(Status::valid);
            d.writeBytesPerSecond = Figure<double>(Status::valid, 1.5);
        },
        [](DeviceSnapshot& d) {
            d.utilizationPercent = Figure<double>(Status::stale, 70.0);
            d.capacityBytes = Figure<std::uint64_t>(Status::accessDenied);
            d.usedBytes = Figure<std::uint64_t>(Status::valid, 10);
            d.readBytesPerSecond = Figure<double>(Status::zero);
            // A member without a value is left out of the sum and does not spoil it: 1.5 remains,
            // with status valid.
            d.writeBytesPerSecond = Figure<double>(Status::notApplicable);
        });
    EXPECT_EQ(disk.key.id, "kavo.combined.Disk");
    EXPECT_EQ(disk.detail, "2 combined");
    ExpectFigure<double>(disk.utilizationPercent, Status::stale, 70.0, "maximum, stale wins");
    ExpectFigure<std::uint64_t>(disk.capacityBytes, Status::accessDenied, {}, "worst status");
    ExpectFigure<std::uint64_t>(disk.usedBytes, Status::valid, kMax, "saturating sum");
    ExpectFigure<double>(disk.readBytesPerSecond, Status::notApplicable, {},
                         "valid and zero without values");
    ExpectFigure<double>(disk.writeBytesPerSecond, Status::valid, 1.5, "sum of the usable");
    // Neither member sets this figure, and the merge does not derive it from the utilization.
    ExpectFigure<double>(disk.activityPercent, Status::notYetAvailable, {}, "not combined");
}

TEST(CombinedDevicesTest, DiskTypeIsTheCommonTextOrMixed) {
    // Equal texts are kept, and one fresh member is enough for valid, unlike the utilization,
    // where one stale member makes the result stale. Different texts give "Mixed". An empty text
    // next to an unsupported member stays empty with status zero. Without any text the worse
    // status is reported.
    const struct {
        ObservedValue<std::string> a, b;
        Status status;
        std::optional<std::string> value;
    } cases[] = {
        {Figure<std::string>(Status::valid, "SSD"), Figure<std::string>(Status::stale, "SSD"),
         Status::valid, "SSD"},
        {Figure<std::string>(Status::valid, "SSD"), Figure<std::string>(Status::valid, "HDD"),
         Status::valid, "Mixed"},
        {Figure<std::string>(Status::valid, ""), Figure<std::string>(Status::unsupported),
         Status::zero, ""},
        {Figure<std::string>(Status::unsupported), Figure<std::string>(Status::accessDenied),
         Status::accessDenied, std::nullopt},
    };
    for (const auto& c : cases) {
        const DeviceSnapshot disk = MergeTwo(
            DeviceKind::disk, [&](DeviceSnapshot& d) { d.diskDetails.type = c.a; },
            [&](DeviceSnapshot& d) { d.diskDetails.type = c.b; });
        // T can be deduced here because the expected value is already an optional; the label
        // doubles as the name of the failing row.
        ExpectFigure(disk.diskDetails.type, c.status, c.value, c.value.value_or("(none)"));
    }
}

// The merged disk holds the root file system only when a member does.
TEST(CombinedDevicesTest, SystemDiskIsTheOrOfItsMembers) {
    // False is reported as zero and true as valid. A stale false beside a fresh true gives true
    // but stale, so staleness carries over even from the member that did not decide the answer. A
    // member without a value is ignored as long as the other has one; if both lack it, the worse
    // status remains.
    const struct {
        ObservedValue<bool> a, b;
        Status status;
        std::optional<bool> value;
    } cases[] = {
        {core::MakeObservedFlag(false, {}), core::MakeObservedFlag(false, {}), Status::zero, false},
        {core::MakeObservedFlag(false, {}), core::MakeObservedFlag(true, {}), Status::valid, true},
        {Figure<bool>(Status::stale, false), core::MakeObservedFlag(true, {}), Status::stale, true},
        {Figure<bool>(Status::unsupported), Figure<bool>(Status::accessDenied),
         Status::accessDenied, std::nullopt},
        {Figure<bool>(Status::unsupported), core::MakeObservedFlag(false, {}), Status::zero, false},
    };
    for (const auto& c : cases) {
        const DeviceSnapshot disk = MergeTwo(
            DeviceKind::disk, [&](DeviceSnapshot& d) { d.diskDetails.systemDisk = c.a; },
            [&](DeviceSnapshot& d) { d.diskDetails.systemDisk = c.b; });
        ExpectFigure(disk.diskDetails.systemDisk, c.status, c.value, "systemDisk");
    }
}

TEST(CombinedDevicesTest, GpuDetailsAndEngines) {
    // Each engine starts with its own member's key, which the merge has to replace with the key of
    // the merged device.
    auto engine = [](const DeviceSnapshot& d, std::string id, std::uint32_t index, std::string name,
                     double busy) {
        core::DeviceEngineRecord e;
        e.device = d.key;
        e.engineId = std::move(id);
        e.engineIndex = index;
        e.displayName = std::move(name);
        e.utilizationPercent = Figure<double>(Status::valid, busy);
        return e;
    };
    const DeviceSnapshot gpu = MergeTwo(
        DeviceKind::gpu,
        [&](DeviceSnapshot& d) {
            // The mean of 1000 and 1001 is 1000.5, which rounds up to 1001.
            d.gpuDetails.currentClockHz = Figure<std::uint64_t>(Status::valid, 1000);
            // A maximum clock is kept only when the members agree. 1.8 and 1.9 GHz differ, so no
            // value is given rather than the larger one.
            d.gpuDetails.maximumClockHz = Figure<std::uint64_t>(Status::valid, 1'800'000'000);
            // The other member reports unsupported. A value known for one member alone is not
            // passed off as common to both, so the problem is reported.
            d.gpuDetails.maximumMemoryClockHz = Figure<std::uint64_t>(Status::valid, 1'800'000'000);
            // The other member is valid but has no reading. Temperature follows the maximum, which
            // ignores that member and stays at 60.
            d.gpuDetails.temperatureCelsius = Figure<double>(Status::valid, 60.0);
            // Neither member has a fan speed. The result is transientError, whereas the disk read
            // rate, also without any value, came out as notApplicable: the two figures follow
            // different rules.
            d.gpuDetails.fanSpeedRpm = Figure<double>(Status::valid);
            d.gpuDetails.driverVersion = Figure<std::string>(Status::valid, "550");
            // Set in one member only, so nothing contradicts it, and still it must not appear on
            // the merged device.
            d.gpuDetails.pciBusAddress = Figure<std::string>(Status::valid, "0000:01:00.0");
            // Four engines become three, as both members have render 0. Its name here is empty, so
            // the second member's "Render" is used, and its load is the maximum of 10 and 40, not
            // their sum.
            d.engines = {engine(d, "render", 0, "", 10), engine(d, "copy", 0, "Copy", 5)};
        },
        [&](DeviceSnapshot& d) {
            d.gpuDetails.currentClockHz = Figure<std::uint64_t>(Status::valid, 1001);
            d.gpuDetails.maximumClockHz = Figure<std::uint64_t>(Status::valid, 1'900'000'000);
            d.gpuDetails.maximumMemoryClockHz = Figure<std::uint64_t>(Status::unsupported);
            d.gpuDetails.temperatureCelsius = Figure<double>(Status::valid);
            d.gpuDetails.fanSpeedRpm = Figure<double>(Status::notApplicable);
            d.gpuDetails.driverVersion = Figure<std::string>(Status::valid, "550");
            d.engines = {engine(d, "render", 0, "Render", 40), engine(d, "render", 1, "R1", 7)};
        });
    const core::GpuDetails& g = gpu.gpuDetails;
    ExpectFigure<std::uint64_t>(g.currentClockHz, Status::valid, 1001, "mean rounds half away");
    ExpectFigure<std::uint64_t>(g.maximumClockHz, Status::notApplicable, {}, "values differ");
    ExpectFigure<std::uint64_t>(g.maximumMemoryClockHz, Status::unsupported, {},
                                "a problem beats a value");
    ExpectFigure<double>(g.temperatureCelsius, Status::valid, 60.0, "problem ignored by maximum");
    ExpectFigure<double>(g.fanSpeedRpm, Status::transientError, {}, "severity 3 beats 1");
    ExpectFigure<std::string>(g.driverVersion, Status::valid, "550", "common text");
    ExpectFigure<std::string>(g.pciBusAddress, Status::notApplicable, {}, "never merged");

    // The engines come out ordered by id and then by index: "copy" is first although both members
    // list a render engine first.
    ASSERT_EQ(gpu.engines.size(), 3u);
    EXPECT_EQ(gpu.engines[0].engineId, "copy");
    EXPECT_EQ(gpu.engines[1].engineId, "render");
    EXPECT_EQ(gpu.engines[1].engineIndex, 0u);
    EXPECT_EQ(gpu.engines[1].displayName, "Render");  // the first non-empty name
    EXPECT_EQ(gpu.engines[1].utilizationPercent.value, 40.0);
    EXPECT_EQ(gpu.engines[2].engineIndex, 1u);
    for (const auto& e : gpu.engines) EXPECT_EQ(e.device, gpu.key);
}

TEST(CombinedDevicesTest, NetworkLinkSpeedsAdd) {
    const DeviceSnapshot net = MergeTwo(
        DeviceKind::network,
        [](DeviceSnapshot& d) {
            d.networkDetails.linkSpeedBitsPerSecond =
                Figure<std::uint64_t>(Status::valid, 1'000'000'000);
            d.networkDetails.interfaceName = Figure<std::string>(Status::valid, "eth0");
        },
        [](DeviceSnapshot& d) {
            d.networkDetails.linkSpeedBitsPerSecond =
                Figure<std::uint64_t>(Status::valid, 100'000'000);
        });
    ExpectFigure<std::uint64_t>(net.networkDetails.linkSpeedBitsPerSecond, Status::valid,
                                1'100'000'000, "link speed");
    // The merged speed is written to both fields, so a reader of either one gets the same 1.1
    // Gbit/s.
    EXPECT_EQ(net.networkDetails.linuxLinkSpeedBitsPerSecond,
              net.networkDetails.linkSpeedBitsPerSecond);
    EXPECT_EQ(net.networkDetails.connectionType.value, "Combined");
    // One member does have a name, "eth0", but it would mislabel the pair, so the field stays
    // unset.
    EXPECT_EQ(net.networkDetails.interfaceName.status, Status::notYetAvailable);
}

TEST(CombinedDevicesTest, MergedDeviceTakesThePlaceOfTheFirstMember) {
    std::vector<DeviceSnapshot> devices;
    // The disks sit at 2 and 5 with other kinds between them. The merged disk must take position 2
    // and the second disk disappear, which moves the energy device from 6 to 5.
    const DeviceKind kinds[] = {DeviceKind::cpu,     DeviceKind::memory, DeviceKind::disk,
                                DeviceKind::network, DeviceKind::gpu,    DeviceKind::disk,
                                DeviceKind::energy};
    for (int i = 0; i < 7; ++i) devices.push_back(Member(kinds[i], "d" + std::to_string(i)));
    CombineDevicesOfKind(devices, DeviceKind::disk, "Disk", "physical disks combined");
    std::vector<std::string> ids;
    for (const auto& d : devices) ids.push_back(d.key.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"d0", "d1", "kavo.combined.Disk", "d3", "d4", "d6"}));
    EXPECT_EQ(devices[2].detail, "2 physical disks combined");

    // A kind with one device is left alone.
    const auto before = ids;
    // The only GPU keeps its own id, and it is still at index 4 because the disk removed earlier
    // stood behind it.
    CombineDevicesOfKind(devices, DeviceKind::gpu, "GPU", "graphics processors combined");
    EXPECT_EQ(devices[4].key.id, "d4");
    EXPECT_EQ(devices.size(), before.size());
}

}  // namespace
}  // namespace kavo::host::linux_client
