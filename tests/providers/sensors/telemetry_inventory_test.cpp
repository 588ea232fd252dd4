/*
 * Exercises the three operations on a telemetry inventory: adding one reading, merging one
 * inventory into another, and combining an older pass with a newer one. The helpers build the
 * input. Add goes through AddTelemetryReading, so status and metric description come from the code
 * under test, while ReadingWith sets status and value by hand to reach states that a plain number
 * cannot produce. Checks by index rely on the order in which readings were added, except for
 * combined devices, which come back in order of their ids.
 */
#include "providers/sensors/telemetry_inventory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// Generation 7 has no meaning of its own; it differs from a default 0, so a reading that shows it
// must have been given this provenance.
core::ValueProvenance Provenance() {
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.test";
    provenance.generation = 7;
    provenance.quality = core::ValueQuality::authoritative;
    return provenance;
}

// Keeps the description fixed so that a test varies just device, metric and value. The braces fill
// the structs by position, so reordering their fields would change what the checks below see.
void Add(HardwareTelemetryInventory& inventory, const std::string& device,
         const std::string& metric, double value) {
    AddTelemetryReading(inventory, device, metric,
                        {"Name", core::TelemetryMetricGroup::powers, core::TelemetryUnit::watts,
                         core::TelemetrySemantics::gauge, "component", 1000, true},
                        {"linux.test", "method"}, value, Provenance());
}

// Allows pairs such as accessDenied with no value, which Add cannot make because it needs a
// double.
core::HardwareTelemetryReading ReadingWith(ObservedValueStatus status,
                                           std::optional<double> value) {
    core::HardwareTelemetryReading reading;
    reading.deviceId = "d";
    reading.metricId = "m";
    reading.current.status = status;
    reading.current.value = value;
    return reading;
}

TEST(AddTelemetryReading, DropsNonFiniteAndMarksZero) {
    HardwareTelemetryInventory inventory;
    // A rejected value must leave both lists untouched; a metric description without its reading
    // would already fail here.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        Add(inventory, "d", "m", bad);
    }
    EXPECT_TRUE(inventory.metrics.empty());
    EXPECT_TRUE(inventory.readings.empty());

    // Negative zero compares equal to 0.0, so it has to get the zero status and not valid.
    Add(inventory, "d", "zero", -0.0);
    Add(inventory, "d", "value", 42.5);
    ASSERT_EQ(inventory.readings.size(), 2U);
    EXPECT_EQ(inventory.readings[0].current.status, ObservedValueStatus::zero);
    // Index 1 is the 42.5 reading, since the three rejected values took no slot and "zero" took
    // index 0.
    const auto& reading = inventory.readings[1];
    EXPECT_EQ(reading.current.status, ObservedValueStatus::valid);
    EXPECT_EQ(reading.current.value, 42.5);
    EXPECT_EQ(reading.current.provenance.generation, 7U);
    // One added sample brings no statistics with it: the aggregates stay empty and the count 0,
    // even though the metric says it supports statistics.
    EXPECT_FALSE(reading.minimum || reading.maximum || reading.average);
    EXPECT_EQ(reading.sampleCount, 0U);
    EXPECT_EQ(reading.statisticsEpoch, 0U);
    const auto& metric = inventory.metrics[1];
    EXPECT_EQ(metric.source, core::TelemetrySource::nativeOs);
    EXPECT_EQ(metric.sourceVersion, "1");
    EXPECT_EQ(metric.origin, "method");
    EXPECT_EQ(metric.scope, "component");
    EXPECT_EQ(metric.updatePeriodNs, 1000U);
    EXPECT_EQ(metric.sourceId, "linux.test");
    EXPECT_EQ(metric.displayName, "Name");
    EXPECT_EQ(metric.unit, core::TelemetryUnit::watts);
    EXPECT_TRUE(metric.statisticsSupported);
}

TEST(MergeTelemetryInventory, MarksOnlyHeldValuesStale) {
    HardwareTelemetryInventory source;
    // The first three readings hold a value and the last three hold none; that split decides which
    // may turn stale.
    source.readings = {ReadingWith(ObservedValueStatus::valid, 1.0),
                       ReadingWith(ObservedValueStatus::zero, 0.0),
                       ReadingWith(ObservedValueStatus::stale, 2.0),
                       ReadingWith(ObservedValueStatus::accessDenied, std::nullopt),
                       ReadingWith(ObservedValueStatus::notYetAvailable, std::nullopt),
                       ReadingWith(ObservedValueStatus::transientError, std::nullopt)};
    HardwareTelemetryInventory plain;
    MergeTelemetryInventory(plain, source, false);
    EXPECT_EQ(plain.readings[0].current.status, ObservedValueStatus::valid);

    HardwareTelemetryInventory stale;
    MergeTelemetryInventory(stale, source, true);
    // Statuses without a value keep their reason, because there is no old number to call stale and
    // the reason would be lost.
    const ObservedValueStatus expected[] = {
        ObservedValueStatus::stale,           ObservedValueStatus::stale,
        ObservedValueStatus::stale,           ObservedValueStatus::accessDenied,
        ObservedValueStatus::notYetAvailable, ObservedValueStatus::transientError};
    ASSERT_EQ(stale.readings.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(stale.readings[i].current.status, expected[i]) << i;
    }
    // Turning stale changes the status and leaves the held number in place.
    EXPECT_EQ(stale.readings[0].current.value, 1.0);
}

TEST(CombineTelemetryInventories, NewerWinsAndVanishedReadingsTurnStale) {
    HardwareTelemetryInventory older;
    // Metric "a" exists in both passes and "b" just in the older one, so "b" is the reading that
    // vanishes.
    Add(older, "dev", "a", 1.0);
    Add(older, "dev", "b", 2.0);
    core::HardwareTelemetryDevice oldDevice;
    oldDevice.id = "cpu:package:0";
    oldDevice.properties = {{"x", "1"}};
    older.devices = {oldDevice};

    HardwareTelemetryInventory newer;
    Add(newer, "dev", "a", 3.0);
    core::HardwareTelemetryDevice newDevice;
    newDevice.id = "cpu:package:0";
    newDevice.properties = {{"y", "2"}};
    newer.devices = {newDevice};
    // The ids are added with 2 before 10, but the result sorts them as text: '1' is less than '2',
    // so "0:10" comes before "0:2", and "cpu:logical" comes before "cpu:package".
    for (const char* id : {"cpu:logical:0:2", "cpu:logical:0:10"}) {
        core::HardwareTelemetryDevice device;
        device.id = id;
        newer.devices.push_back(device);
    }

    const CombinedTelemetryInventory combined = CombineTelemetryInventories(older, newer);
    // The flag reports that "b" was missing from the newer pass, although the combined list still
    // carries it as stale with its old value 2.0.
    EXPECT_TRUE(combined.readingsDropped);
    ASSERT_EQ(combined.inventory.readings.size(), 2U);
    EXPECT_EQ(combined.inventory.readings[0].current.status, ObservedValueStatus::valid);
    EXPECT_EQ(combined.inventory.readings[0].current.value, 3.0);
    EXPECT_EQ(combined.inventory.readings[1].current.status, ObservedValueStatus::stale);
    EXPECT_EQ(combined.inventory.readings[1].current.value, 2.0);
    ASSERT_EQ(combined.inventory.devices.size(), 3U);
    EXPECT_EQ(combined.inventory.devices[0].id, "cpu:logical:0:10");
    EXPECT_EQ(combined.inventory.devices[1].id, "cpu:logical:0:2");
    // The newer device replaces the older one whole; its properties are not merged, so "x" is
    // gone.
    EXPECT_EQ(combined.inventory.devices[2].properties,
              (decltype(newDevice.properties){{"y", "2"}}));

    // An empty newer pass loses both old readings, while an empty older pass has nothing to lose.
    EXPECT_TRUE(CombineTelemetryInventories(older, {}).readingsDropped);
    EXPECT_FALSE(CombineTelemetryInventories({}, newer).readingsDropped);
}

}  // namespace
}  // namespace kavo::providers
