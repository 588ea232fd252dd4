/*
 * Checks how two candidates for the same metric compete for one slot and how the winner is stored.
 * The helpers build candidates that are equal in every compared field, so a test can change one
 * field and see which rule decides. The tests begin with the bare comparison, go on to merging
 * whole candidates into one map, and end with the Add functions, which keep metric and reading in
 * two maps under the same key. Throughout, an offered candidate has to beat the held one; a tie
 * changes nothing.
 */
#include "core/telemetry/telemetry_candidates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace kavo::core {
namespace {

// Generation 5 leaves room on both sides, so a case can be older with 4 or newer with 6. Sample
// time 100 and elapsed time 10 are the baselines that the 101 and 9 in the cases are measured
// against.
ValueProvenance Provenance(std::string sourceId, std::uint64_t generation = 5) {
    ValueProvenance provenance;
    provenance.sourceId = std::move(sourceId);
    provenance.generation = generation;
    provenance.sampledAtNs = 100;
    provenance.elapsedNs = 10;
    provenance.quality = ValueQuality::authoritative;
    return provenance;
}

// Status and number are taken as given and not checked against each other, so a test can form
// pairs such as transientError with 1.0.
ObservedValue<double> Value(ObservedValueStatus status, std::optional<double> number,
                            std::string sourceId = "linux.hwmon") {
    ObservedValue<double> value;
    value.status = status;
    value.value = number;
    value.provenance = Provenance(std::move(sourceId));
    return value;
}

// One observed value feeds both the metric's constructor and the reading, so the two halves agree
// on source and provenance. Each half carries its own copy of the ids, so a test that renames one
// has to rename the other.
TelemetryCandidate BaseCandidate() {
    TelemetryCandidate candidate;
    const ObservedValue<double> current = Value(ObservedValueStatus::valid, 50.0);
    candidate.metric = HardwareTelemetryMetric(
        TelemetryMetricKey{"cpu:package:0", "cpu.package.temperature_c"},
        {"Temperature", TelemetryMetricGroup::temperatures, TelemetryUnit::celsius,
         TelemetrySemantics::gauge, "CPU package", 1'000'000'000, true},
        current);
    candidate.reading.deviceId = "cpu:package:0";
    candidate.reading.metricId = "cpu.package.temperature_c";
    candidate.reading.current = current;
    return candidate;
}

// Both sides start out identical, so every rule ties until a setup function changes something.
struct Pair {
    TelemetryCandidate offered = BaseCandidate();
    TelemetryCandidate held = BaseCandidate();
};

// The setup function edits a fresh pair in place; offeredWins is the expected answer when the
// offered side is the first argument.
struct PreferenceCase {
    const char* name;
    std::function<void(Pair&)> setup;
    bool offeredWins;
};

// The cases run from strong rules to weak ones: usable over stale over unusable, vendor source,
// inventory over snapshot figures, generation, sample time, source id, definition, status number,
// value bits, elapsed time, quality. Where a case also sets a weaker field the other way, it pins
// the order of two rules, so reordering the comparison fails here.
TEST(TelemetryCandidatesTest, PreferenceFollowsTieBreakOrder) {
    using Status = ObservedValueStatus;
    const double infinity = std::numeric_limits<double>::infinity();
    const PreferenceCase cases[] = {
        {"valid offered replaces stale held",
         [](Pair& p) { p.held.reading.current.status = Status::stale; }, true},
        {"stale offered does not replace valid held",
         [](Pair& p) { p.offered.reading.current.status = Status::stale; }, false},
        {"stale offered replaces unusable held",
         [](Pair& p) {
             p.offered.reading.current.status = Status::stale;
             p.held.reading.current = Value(Status::transientError, std::nullopt);
         },
         true},
        {"both unusable: lower status keeps infinite valid held",
         [&](Pair& p) {
             // An infinite number makes the held value unusable despite its valid status. Both
             // sides are then unusable and tie on generation, time and source, so the lower status
             // number decides and the held side stays.
             p.held.reading.current.value = infinity;
             p.offered.reading.current = Value(Status::unsupported, std::nullopt);
         },
         false},
        {"both unusable: newer generation decides before status",
         [&](Pair& p) {
             p.held.reading.current.value = infinity;
             p.offered.reading.current = Value(Status::unsupported, std::nullopt);
             // Generation 9 against 5 settles it before the status numbers, which favoured the
             // held side in the previous case, are looked at.
             p.offered.reading.current.provenance.generation = 9;
         },
         true},
        {"vendor wins over native even when older",
         [](Pair& p) {
             p.offered.metric.source = TelemetrySource::officialVendorApi;
             // Generation 1 against 5 and the snapshot flag both speak against the offer, yet it
             // must win, so the vendor rule has to be tested before either of them.
             p.offered.reading.current.provenance.generation = 1;
             p.offered.fromSnapshotFigures = true;
         },
         true},
        {"native loses to held vendor even when newer",
         [](Pair& p) {
             p.held.metric.source = TelemetrySource::officialVendorApi;
             p.offered.reading.current.provenance.generation = 9;
         },
         false},
        {"vendor does not count when values are unusable",
         [](Pair& p) {
             p.offered.metric.source = TelemetrySource::officialVendorApi;
             // With no usable number on either side the vendor rule is skipped, and generation 9
             // on the held side beats the offer's 5.
             p.offered.reading.current = Value(Status::unsupported, std::nullopt);
             p.held.reading.current = Value(Status::unsupported, std::nullopt);
             p.held.reading.current.provenance.generation = 9;
         },
         false},
        {"helper versus native: inventory beats snapshot figures",
         [](Pair& p) {
             // Neither side is a vendor source here, so the snapshot flag decides between the two
             // different sources.
             p.offered.metric.source = TelemetrySource::privilegedHelper;
             p.held.fromSnapshotFigures = true;
         },
         true},
        {"helper versus native: snapshot figures lose to inventory",
         [](Pair& p) {
             p.held.metric.source = TelemetrySource::privilegedHelper;
             p.offered.fromSnapshotFigures = true;
             // The newer generation must not rescue the offer: between helper and native the
             // snapshot flag is compared before the generation.
             p.offered.reading.current.provenance.generation = 9;
         },
         false},
        {"larger generation wins",
         [](Pair& p) { p.offered.reading.current.provenance.generation = 6; }, true},
        {"smaller generation loses",
         [](Pair& p) { p.offered.reading.current.provenance.generation = 4; }, false},
        {"later sample time wins",
         [](Pair& p) { p.offered.reading.current.provenance.sampledAtNs = 101; }, true},
        {"shorter source id that is a prefix wins",
         [](Pair& p) { p.held.metric.sourceId = "linux.hwmon.extra"; }, true},
        {"longer source id loses", [](Pair& p) { p.offered.metric.sourceId = "linux.hwmon.extra"; },
         false},
        {"empty metric source id falls back to the value's",
         [](Pair& p) {
             p.offered.metric.sourceId.clear();
             // The value's own id now takes part in the comparison, and "linux.a" sorts ahead of
             // the held "linux.hwmon" because 'a' comes before 'h'.
             p.offered.reading.current.provenance.sourceId = "linux.a";
         },
         true},
        {"definition that sorts first wins",
         [](Pair& p) { p.held.metric.displayName = "Temperature 2"; }, true},
        {"definition that sorts later loses",
         [](Pair& p) { p.offered.metric.updatePeriodNs = 2'000'000'000; }, false},
        {"lower status number wins",
         [](Pair& p) {
             // Both sides hold 0.0, so the numbers cannot decide and only valid against zero is
             // left to compare.
             p.held.reading.current.status = Status::zero;
             p.held.reading.current.value = 0.0;
             p.offered.reading.current.value = 0.0;
         },
         true},
        {"value without number wins at equal status",
         [](Pair& p) {
             // Both sides are unusable with the same status, which leaves the missing number
             // against 1.0; the missing one sorts first.
             p.offered.reading.current = Value(Status::transientError, std::nullopt);
             p.held.reading.current = Value(Status::transientError, 1.0);
         },
         true},
        {"smaller bit pattern wins", [](Pair& p) { p.offered.reading.current.value = 1.0; }, true},
        {"negative number has the larger bit pattern",
         [](Pair& p) {
             // The bits are compared as an unsigned integer. The sign bit makes -1.0 (0xBFF0...)
             // larger than 1.0 (0x3FF0...), so the numerically smaller offer loses.
             p.offered.reading.current.value = -1.0;
             p.held.reading.current.value = 1.0;
         },
         false},
        {"smaller elapsed time wins",
         [](Pair& p) { p.offered.reading.current.provenance.elapsedNs = 9; }, true},
        {"smaller quality number wins",
         [](Pair& p) { p.held.reading.current.provenance.quality = ValueQuality::fallback; }, true},
        {"identical offer leaves the held one", [](Pair&) {}, false},
    };
    for (const PreferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case keeps one setup from leaking into the next.
        Pair pair;
        c.setup(pair);
        EXPECT_EQ(PreferTelemetryCandidate(pair.offered, pair.held), c.offeredWins);
        // If the offer wins, swapping the arguments must lose, or two candidates could replace
        // each other forever. The reverse is not checked for losing offers, because identical
        // candidates lose in both directions.
        if (c.offeredWins) {
            EXPECT_FALSE(PreferTelemetryCandidate(pair.held, pair.offered)) << "not antisymmetric";
        }
    }
}

// Copies that differ only in device id must be equivalent, meaning neither is less than the other.
// Each later step starts again from b = a, so earlier changes do not influence the result.
TEST(TelemetryCandidatesTest, MetricDefinitionOrderIgnoresKey) {
    HardwareTelemetryMetric a = BaseCandidate().metric;
    HardwareTelemetryMetric b = a;
    b.deviceId = "zzz";
    EXPECT_FALSE(MetricDefinitionLess(a, b));
    EXPECT_FALSE(MetricDefinitionLess(b, a));

    b = a;
    // False sorts before true, so the copy without statistics comes first.
    b.statisticsSupported = false;
    EXPECT_TRUE(MetricDefinitionLess(b, a));
    b = a;
    // Read as a signed char, 0x80 would be negative and sort before the 'C' of "CPU package"; as
    // an unsigned byte it sorts after it.
    b.scope = "\x80";  // bytes compare unsigned
    EXPECT_TRUE(MetricDefinitionLess(a, b));
    b = a;
    b.sourceVersion = "1";
    b.group = TelemetryMetricGroup::general;  // sourceVersion is compared first
    EXPECT_TRUE(MetricDefinitionLess(a, b));
}

// Offers stale, valid, then stale again under one key. The valid one replaces the first and
// survives the third, so the outcome does not depend on which arrived last.
TEST(TelemetryCandidatesTest, MergeKeepsPreferredCandidate) {
    TelemetryCandidateMap candidates;
    TelemetryCandidate stale = BaseCandidate();
    stale.reading.current.status = ObservedValueStatus::stale;
    MergeTelemetryCandidate(candidates, stale);
    ASSERT_EQ(candidates.size(), 1u);

    MergeTelemetryCandidate(candidates, BaseCandidate());
    EXPECT_EQ(candidates.begin()->second.reading.current.status, ObservedValueStatus::valid);

    MergeTelemetryCandidate(candidates, stale);
    EXPECT_EQ(candidates.begin()->second.reading.current.status, ObservedValueStatus::valid);

    TelemetryCandidate other = BaseCandidate();
    // Metric and reading are renamed together so the candidate stays consistent. A new metric id
    // on the same device is a new key and does not compete with the first.
    other.metric.metricId = other.reading.metricId = "cpu.package.power_w";
    MergeTelemetryCandidate(candidates, other);
    EXPECT_EQ(candidates.size(), 2u);
}

// Each Add uses the same device and metric id, so repeated calls compete for a single slot across
// the two maps.
struct Maps {
    TelemetryMetricMap metrics;
    TelemetryReadingMap readings;

    void Add(const ObservedValue<double>& value) {
        AddTelemetryCandidate(metrics, readings, "dev", "m",
                              {"Metric", TelemetryMetricGroup::levels, TelemetryUnit::percent,
                               TelemetrySemantics::gauge, "Scope", 0, true},
                              value);
    }
    // Returns null if nothing was stored, which lets a test tell a skipped value from a stored one
    // without a number.
    const HardwareTelemetryReading* Reading() const {
        const auto it = readings.find(TelemetryMetricKeyView{"dev", "m"});
        return it == readings.end() ? nullptr : &it->second;
    }
};

// A default value counts as never collected and leaves both maps empty. A value whose status was
// set is stored even without a number, so an unsupported figure stays visible.
TEST(TelemetryCandidatesTest, AddSkipsOnlyUntouchedFigures) {
    Maps maps;
    maps.Add(ObservedValue<double>{});
    EXPECT_TRUE(maps.metrics.empty());
    EXPECT_TRUE(maps.readings.empty());

    ObservedValue<double> unsupported;
    unsupported.status = ObservedValueStatus::unsupported;
    maps.Add(unsupported);
    ASSERT_NE(maps.Reading(), nullptr);
    EXPECT_FALSE(maps.Reading()->current.value.has_value());
    // A newly stored reading starts with no statistics: no samples and epoch 0.
    EXPECT_EQ(maps.Reading()->sampleCount, 0u);
    EXPECT_EQ(maps.Reading()->statisticsEpoch, 0u);

    // A collector that tried and has nothing yet still names itself.
    Maps attempted;
    attempted.Add(Value(ObservedValueStatus::notYetAvailable, std::nullopt, "linux.cpu"));
    EXPECT_NE(attempted.Reading(), nullptr);
}

TEST(TelemetryCandidatesTest, AddReplacesHeldFigureOnlyWhenPreferred) {
    Maps maps;
    maps.Add(Value(ObservedValueStatus::valid, 40.0));
    // Stale 30.0 loses to the held valid 40.0, so the reading stays as it was.
    maps.Add(Value(ObservedValueStatus::stale, 30.0));
    EXPECT_EQ(*maps.Reading()->current.value, 40.0);

    ObservedValue<double> newer = Value(ObservedValueStatus::valid, 45.0);
    // Both values are valid, so generation 6 against 5 decides and 45.0 takes the slot.
    newer.provenance.generation = 6;
    maps.Add(newer);
    EXPECT_EQ(*maps.Reading()->current.value, 45.0);

    // A metric held without a reading is overwritten without comparing.
    Maps metricOnly;
    metricOnly.Add(Value(ObservedValueStatus::valid, 40.0));
    // Only the reading goes, leaving its metric behind. The marker name "Old" then shows whether
    // the metric was rewritten. Stale 30.0 would lose to a held 40.0, as above, but with no
    // reading to compare it is stored.
    metricOnly.readings.clear();
    metricOnly.metrics.begin()->second.displayName = "Old";
    metricOnly.Add(Value(ObservedValueStatus::stale, 30.0));
    EXPECT_EQ(metricOnly.metrics.begin()->second.displayName, "Metric");
    EXPECT_EQ(*metricOnly.Reading()->current.value, 30.0);
}

TEST(TelemetryCandidatesTest, MetricTakesProvenanceAndFamilyDefaults) {
    TelemetryMetricMap metrics;
    TelemetryReadingMap readings;
    ObservedValue<std::uint64_t> huge;
    huge.status = ObservedValueStatus::valid;
    // The maximum, 2^64 - 1, has no exact double and rounds up to 2^64, which is why the reading
    // is compared with ldexp(1.0, 64).
    huge.value = std::numeric_limits<std::uint64_t>::max();
    huge.provenance = Provenance("linux.gpu.nvml");
    AddUnsignedTelemetryCandidate(
        metrics, readings, "gpu:card0", "gpu.clock.graphics_hz",
        {"Graphics clock", TelemetryMetricGroup::clocks, TelemetryUnit::hertz,
         TelemetrySemantics::gauge, "GPU", 0, false},
        huge);
    AddTelemetryCandidate(metrics, readings, "gpu:card0", "gpu.power.board_w",
                          {"Board power", TelemetryMetricGroup::powers, TelemetryUnit::watts,
                           TelemetrySemantics::gauge, "GPU board", 250, true},
                          Value(ObservedValueStatus::valid, 80.0));

    const HardwareTelemetryMetric& clock =
        metrics.at(TelemetryMetricKey{"gpu:card0", "gpu.clock.graphics_hz"});
    // The definition passed in names no source, so the source id comes from the value's
    // provenance.
    EXPECT_EQ(clock.sourceId, "linux.gpu.nvml");
    EXPECT_EQ(clock.source, TelemetrySource::officialVendorApi);
    // With no origin given, the metric id is used.
    EXPECT_EQ(clock.origin, "gpu.clock.graphics_hz");
    EXPECT_EQ(clock.updatePeriodNs, 10u);  // the value's interval stands in for a missing period
    EXPECT_FALSE(clock.statisticsSupported);
    EXPECT_EQ(*readings.at(TelemetryMetricKey{"gpu:card0", "gpu.clock.graphics_hz"}).current.value,
              std::ldexp(1.0, 64));

    const HardwareTelemetryMetric& power =
        metrics.at(TelemetryMetricKey{"gpu:card0", "gpu.power.board_w"});
    EXPECT_EQ(power.semantics, TelemetrySemantics::gauge);
    EXPECT_TRUE(power.statisticsSupported);
    // An explicit period of 250 is kept; the value's elapsed time of 10 does not override it.
    EXPECT_EQ(power.updatePeriodNs, 250u);
}

}  // namespace
}  // namespace kavo::core
