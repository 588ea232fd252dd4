/*
 * Checks that the validator accepts a coherent telemetry frame and names the first broken rule in
 * a damaged one. It returns an empty string or a single key, so the order of its checks is part of
 * its behaviour and is tested as well. The main table takes a fresh coherent frame for every case,
 * damages it and compares the key. Many cases repair side effects of their own damage, for example
 * by keeping lists sorted, so that an earlier check does not answer first. The last tests cover
 * parent chains, where the order of devices matters.
 */
#include "core/telemetry/telemetry_validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/telemetry/frame_fixture.h"

namespace kavo::core {
namespace {

using testing::AddDevice;
using testing::AddReading;
using testing::RootOnlyFrame;
using testing::SortFrame;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// system ─ cpu:package:0 ─ cpu:core:0, plus memory:system; sorted ids:
// cpu:core:0, cpu:package:0, memory:system, system.
HardwareTelemetryFrame GoodFrame() {
    // The cases below reach entries by position, so the sorted order matters. In both metrics and
    // readings, index 0 is the core temperature, 1 the package utilization and 2 the memory
    // figure. Adding an entry here can shift what those cases damage.
    HardwareTelemetryFrame frame = RootOnlyFrame();
    AddDevice(frame, "cpu:package:0", TelemetryDeviceKind::cpuPackage);
    AddDevice(frame, "cpu:core:0", TelemetryDeviceKind::cpuCore).parentId = "cpu:package:0";
    AddDevice(frame, "memory:system", TelemetryDeviceKind::memory);
    AddReading(frame, "cpu:core:0", "cpu.core.temperature_c", 50.0);
    AddReading(frame, "cpu:package:0", "cpu.package.utilization.busy_pct", 0.0);
    // The reference is used up before SortFrame runs, because sorting moves readings around and it
    // could then refer to a different one.
    HardwareTelemetryReading& used = AddReading(frame, "memory:system", "memory.used_bytes", 4e9);
    used.minimum = 3e9;
    used.average = 3.5e9;
    used.maximum = 4e9;
    // This is the one reading with statistics: 3 samples with 3e9 <= 3.5e9 <= 4e9. The other two
    // have none, which is coherent too.
    used.sampleCount = 3;
    SortFrame(frame);
    return frame;
}

// Returns a reference into the frame, so edits change the frame itself. An unknown id throws; a
// mistyped id would otherwise leave the frame undamaged and confuse the result.
HardwareTelemetryDevice& Device(HardwareTelemetryFrame& frame, const std::string& id) {
    for (auto& device : frame.devices) {
        if (device.id == id) return device;
    }
    throw std::logic_error("no device " + id);
}

// Searches by metric id alone, which is enough because the coherent frame uses each metric id on
// one device only.
HardwareTelemetryReading& Reading(HardwareTelemetryFrame& frame, const std::string& metricId) {
    for (auto& reading : frame.readings) {
        if (reading.metricId == metricId) return reading;
    }
    throw std::logic_error("no reading " + metricId);
}

HardwareTelemetryMetric& Metric(HardwareTelemetryFrame& frame, const std::string& metricId) {
    for (auto& metric : frame.metrics) {
        if (metric.metricId == metricId) return metric;
    }
    throw std::logic_error("no metric " + metricId);
}

// The reading that has statistics, for the cases that damage them.
HardwareTelemetryReading& Memory(HardwareTelemetryFrame& f) {
    return Reading(f, "memory.used_bytes");
}
// A reading without statistics, for cases about the current value or about statistics turning up
// where none belong.
HardwareTelemetryReading& Core(HardwareTelemetryFrame& f) {
    return Reading(f, "cpu.core.temperature_c");
}

// The function damages a coherent frame in place; expected is the complete key the validator must
// return.
struct Case {
    const char* name;
    std::function<void(HardwareTelemetryFrame&)> breakFrame;
    const char* expected;
};

TEST(TelemetryValidationTest, CoherentFramesPass) {
    EXPECT_EQ(ValidateHardwareTelemetry(RootOnlyFrame()), "");
    EXPECT_EQ(ValidateHardwareTelemetry(GoodFrame()), "");

    // A metric without a reading, a device without metrics and the extremes of the statistics
    // order are all coherent.
    HardwareTelemetryFrame frame = GoodFrame();
    // Removes the package utilization reading but leaves its metric, which is allowed: a reading
    // needs a metric, not the other way round.
    frame.readings.erase(frame.readings.begin() + 1);
    // Minimum, average and maximum are now all 4e9, so the order check has to accept equal values.
    Memory(frame).minimum = 4e9;
    Memory(frame).average = 4e9;
    // A current value may come from an earlier generation than the frame, down to 0; only a later
    // one is an error.
    Core(frame).current.provenance.generation = 0;
    EXPECT_EQ(ValidateHardwareTelemetry(frame), "");
}

TEST(TelemetryValidationTest, ReportsTheFirstFailingCheck) {
    // Devices are examined in id order, so cpu:core:0 comes before its parent cpu:package:0. If
    // the package loses its parent or names an unknown one, the fault is met first while walking
    // up from the core. That is why those two cases expect parentCycle and ancestorUnresolved and
    // not the package's own parentMissing or parentUnresolved.
    const std::vector<Case> cases = {
        {"schemaBeforeEverything",
         [](auto& f) {
             // Three faults at once; the schema version must be reported, as nothing else can be
             // relied on if it differs.
             f.schemaVersion = 2;
             f.generation = 0;
             f.devices.clear();
         },
         "hardwareTelemetry.schemaVersion"},
        {"generationBeforeInventory",
         [](auto& f) {
             f.generation = 0;
             f.inventoryGeneration = 0;
         },
         "hardwareTelemetry.generation"},
        {"inventoryGeneration", [](auto& f) { f.inventoryGeneration = 0; },
         "hardwareTelemetry.inventoryGeneration"},
        {"noDevices", [](auto& f) { f.devices.clear(); }, "hardwareTelemetry.devices.empty"},
        {"unsortedBeatsEarlierDuplicate",
         [](auto& f) {
             // Entries 0 and 1 are now duplicates, and 2 and 3 are out of order. The later fault
             // is reported, so the whole list is checked for order before duplicates are
             // considered.
             f.devices[1].id = f.devices[0].id;
             std::swap(f.devices[2], f.devices[3]);
         },
         "hardwareTelemetry.devices.unsorted"},
        {"duplicateId", [](auto& f) { f.devices[1] = f.devices[0]; },
         "hardwareTelemetry.devices.duplicateId"},
        {"rootMissing",
         [](auto& f) {
             // "system" sorts last, so pop_back removes the root. Clearing the parents leaves
             // three parentless devices, and none of them may pass for the root: it is found by
             // its id.
             f.devices.pop_back();
             for (auto& d : f.devices) d.parentId.reset();
         },
         "hardwareTelemetry.root.missing"},
        {"caseMattersForRoot", [](auto& f) { f.devices.back().id = "System"; },
         "hardwareTelemetry.devices.unsorted"},
        {"rootHasParent", [](auto& f) { Device(f, "system").parentId = "cpu:core:0"; },
         "hardwareTelemetry.root.hasParent"},
        {"rootNotSystem",
         [](auto& f) { Device(f, "system").kind = TelemetryDeviceKind::cpuPackage; },
         "hardwareTelemetry.root.notSystem"},
        {"emptyIdSortsFirst",
         [](auto& f) {
             // An empty id sorts before any other, so inserting it at the front keeps the list
             // sorted and lets the emptyId check be reached.
             f.devices.insert(f.devices.begin(),
                              HardwareTelemetryDevice("", TelemetryDeviceKind::gpu, "GPU", ""));
         },
         "hardwareTelemetry.devices.emptyId"},
        {"emptyDisplayName", [](auto& f) { Device(f, "memory:system").displayName.clear(); },
         "hardwareTelemetry.devices.emptyDisplayName"},
        {"parentMissing", [](auto& f) { Device(f, "memory:system").parentId.reset(); },
         "hardwareTelemetry.devices.parentMissing"},
        {"parentSelf", [](auto& f) { Device(f, "memory:system").parentId = "memory:system"; },
         "hardwareTelemetry.devices.parentSelf"},
        {"parentUnresolved", [](auto& f) { Device(f, "memory:system").parentId = "nowhere"; },
         "hardwareTelemetry.devices.parentUnresolved"},
        {"mutualParentsAreACycle",
         [](auto& f) {
             // Both parents exist, so neither is unresolved. Walking up from the core goes to
             // memory and back to the core without reaching the root.
             Device(f, "cpu:core:0").parentId = "memory:system";
             Device(f, "memory:system").parentId = "cpu:core:0";
         },
         "hardwareTelemetry.devices.parentCycle"},
        {"grandparentUnresolvedSeenFromChild",
         [](auto& f) { Device(f, "cpu:package:0").parentId = "nowhere"; },
         "hardwareTelemetry.devices.ancestorUnresolved"},
        {"chainEndsAtParentlessDescendantFirst",
         [](auto& f) { Device(f, "cpu:package:0").parentId.reset(); },
         "hardwareTelemetry.devices.parentCycle"},
        {"metricsUnsorted", [](auto& f) { std::swap(f.metrics[0], f.metrics[2]); },
         "hardwareTelemetry.metrics.unsorted"},
        {"metricsDuplicate", [](auto& f) { f.metrics[1] = f.metrics[0]; },
         "hardwareTelemetry.metrics.duplicateKey"},
        {"readingsUnsorted", [](auto& f) { std::swap(f.readings[0], f.readings[1]); },
         "hardwareTelemetry.readings.unsorted"},
        {"readingsDuplicate", [](auto& f) { f.readings[1] = f.readings[0]; },
         "hardwareTelemetry.readings.duplicateKey"},
        {"metricsBeforeReadings",
         [](auto& f) {
             // Readings are out of order and metrics have a duplicate; the metric fault wins, so
             // all list checks on metrics come before those on readings.
             std::swap(f.readings[0], f.readings[1]);
             f.metrics[1] = f.metrics[0];
         },
         "hardwareTelemetry.metrics.duplicateKey"},
        {"metricEmptyDeviceId",
         [](auto& f) {
             // The metric and its reading are cleared together, so they still match. An empty
             // device id sorts first, so index 0 stays the right place for both.
             f.metrics[0].deviceId.clear();
             f.readings[0].deviceId.clear();
         },
         "hardwareTelemetry.metrics.emptyDeviceId"},
        {"metricEmptyMetricId", [](auto& f) { f.metrics.back().metricId.clear(); },
         "hardwareTelemetry.metrics.emptyMetricId"},
        {"metricEmptyDisplayName",
         [](auto& f) { Metric(f, "memory.used_bytes").displayName.clear(); },
         "hardwareTelemetry.metrics.emptyDisplayName"},
        {"metricDeviceUnresolved",
         [](auto& f) {
             // "zz" sorts after the other device ids, so the last entries stay last. The reading
             // moves along with its metric, which leaves the unknown device as the only fault.
             f.metrics.back().deviceId = "zz";
             f.readings.back().deviceId = "zz";
         },
         "hardwareTelemetry.metrics.deviceUnresolved"},
        {"readingMetricUnresolved", [](auto& f) { f.metrics.erase(f.metrics.begin()); },
         "hardwareTelemetry.readings.metricUnresolved"},
        {"validWithoutValue", [](auto& f) { Core(f).current.value.reset(); },
         "hardwareTelemetry.readings.currentInconsistent"},
        {"notYetAvailableWithValue",
         [](auto& f) { Core(f).current.status = ObservedValueStatus::notYetAvailable; },
         "hardwareTelemetry.readings.currentInconsistent"},
        {"zeroWithNonZero",
         [](auto& f) {
             // The status zero promises the number 0, so 0.5 contradicts it although it is finite.
             Core(f).current.status = ObservedValueStatus::zero;
             Core(f).current.value = 0.5;
         },
         "hardwareTelemetry.readings.currentInconsistent"},
        {"validInfinite", [](auto& f) { Core(f).current.value = kInf; },
         "hardwareTelemetry.readings.currentInconsistent"},
        {"staleNaN",
         [](auto& f) {
             // A stale value is still a number someone may use, so it has to be finite just like a
             // valid one.
             Core(f).current.status = ObservedValueStatus::stale;
             Core(f).current.value = kNaN;
         },
         "hardwareTelemetry.readings.currentInconsistent"},
        {"epochBeforeStatistics",
         [](auto& f) {
             // Both the epoch and the average are missing; the epoch is checked first.
             Memory(f).statisticsEpoch = 0;
             Memory(f).average.reset();
         },
         "hardwareTelemetry.readings.statisticsEpochMissing"},
        {"currentInFuture", [](auto& f) { Core(f).current.provenance.generation = 6; },
         "hardwareTelemetry.readings.currentInFuture"},
        {"statisticsUnsupported",
         [](auto& f) {
             Metric(f, "cpu.core.temperature_c").statisticsSupported = false;
             // The sample count alone breaks the rule, even with no minimum, average or maximum
             // set.
             Core(f).sampleCount = 1;
         },
         "hardwareTelemetry.readings.statisticsUnsupported"},
        {"statisticsUnsupportedWithValues",
         [](auto& f) { Metric(f, "memory.used_bytes").statisticsSupported = false; },
         "hardwareTelemetry.readings.statisticsUnsupported"},
        {"statisticsWithoutSamples", [](auto& f) { Core(f).average = 50.0; },
         "hardwareTelemetry.readings.statisticsWithoutSamples"},
        {"statisticsMissing", [](auto& f) { Memory(f).average.reset(); },
         "hardwareTelemetry.readings.statisticsMissing"},
        {"statisticsNonFinite", [](auto& f) { Memory(f).maximum = kInf; },
         "hardwareTelemetry.readings.statisticsNonFinite"},
        {"averageAboveMaximum",
         [](auto& f) {
             // 1 <= 5 holds but 5 <= 4 does not, so this fails on the upper bound only. The next
             // case breaks the lower one, with a minimum of 3.6e9 above the average of 3.5e9.
             Memory(f).minimum = 1;
             Memory(f).average = 5;
             Memory(f).maximum = 4;
         },
         "hardwareTelemetry.readings.statisticsOutOfOrder"},
        {"minimumAboveAverage", [](auto& f) { Memory(f).minimum = 3.6e9; },
         "hardwareTelemetry.readings.statisticsOutOfOrder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new coherent frame, so damage does not add up.
        HardwareTelemetryFrame frame = GoodFrame();
        c.breakFrame(frame);
        EXPECT_EQ(ValidateHardwareTelemetry(frame), c.expected);
    }
}

TEST(TelemetryValidationTest, AncestorOrderDecidesBetweenUnresolvedKeys) {
    // "a" sorts before its parent "b", whose parent names no device.
    HardwareTelemetryFrame childFirst = RootOnlyFrame();
    // Here "a" is examined first. Its parent "b" exists, and the unknown id turns up one step
    // further on, so the fault belongs to an ancestor.
    AddDevice(childFirst, "a", TelemetryDeviceKind::motherboard).parentId = "b";
    AddDevice(childFirst, "b", TelemetryDeviceKind::motherboard).parentId = "gone";
    SortFrame(childFirst);
    EXPECT_EQ(ValidateHardwareTelemetry(childFirst),
              "hardwareTelemetry.devices.ancestorUnresolved");

    // With the names swapped, the first device examined is the one that names "gone" itself, so
    // the same shape of tree gives the direct parent key.
    HardwareTelemetryFrame parentFirst = RootOnlyFrame();
    AddDevice(parentFirst, "b", TelemetryDeviceKind::motherboard).parentId = "a";
    AddDevice(parentFirst, "a", TelemetryDeviceKind::motherboard).parentId = "gone";
    SortFrame(parentFirst);
    EXPECT_EQ(ValidateHardwareTelemetry(parentFirst), "hardwareTelemetry.devices.parentUnresolved");
}

TEST(TelemetryValidationTest, LongCycleIsRejectedWithinTheBudget) {
    HardwareTelemetryFrame frame = RootOnlyFrame();
    // The devices form a ring: d1000 names d1001 and so on, and the modulo makes d1199 name d1000
    // again. Every parent exists and none leads to the root, so a walk upwards ends only if the
    // validator stops it.
    constexpr int kLength = 200;
    for (int i = 0; i < kLength; ++i) {
        // Starting at 1000 gives all ids four digits, so their text order matches their number
        // order.
        AddDevice(frame, "d" + std::to_string(1000 + i), TelemetryDeviceKind::motherboard)
            .parentId = "d" + std::to_string(1000 + (i + 1) % kLength);
    }
    SortFrame(frame);
    EXPECT_EQ(ValidateHardwareTelemetry(frame), "hardwareTelemetry.devices.parentCycle");
}

}  // namespace
}  // namespace kavo::core
