/*
 * Exercises the flight trace recorder from Start to Stop or Reset. A recording begins with a
 * header built from a snapshot; AddSample then turns further snapshots into samples timed from the
 * first stamp, and Stop hands back the finished trace and leaves the recorder empty. AddSample
 * returns false both for a stamp it does not take and for a limit, so limitReached is what tells
 * the two apart. The running byte and value counts are compared with what the serializer and the
 * JSON writer give for the same trace, because those counts decide when a wide recording must end.
 */
#include "core/flight/flight_trace_recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "core/flight/flight_trace_files.h"
#include "core/flight/flight_trace_json.h"
#include "core/flight/flight_trace_sampling.h"
#include "core/json/json_writer.h"
#include "tests/core/flight/flight_trace_fixture.h"
#include "tests/support/scratch_dir.h"

namespace kavo::core {
namespace {

using flight_test::MachineSnapshot;

constexpr std::int64_t kSecond = 1'000'000'000;
// Stamps are in nanoseconds. The start is not zero because a stamp of 0 counts as no stamp, and it
// leaves room for stamps just before it.
constexpr std::int64_t kStart = 5 * kSecond;

FlightTraceHeader HeaderFor(const SystemSnapshot& snapshot) {
    return BuildFlightTraceHeader(snapshot, "linux");
}

// Writes the trace as compact JSON and returns the writer's own tally, an independent figure to
// hold against the recorder's documentValues.
std::uint64_t ValueCountOf(const FlightTrace& trace) {
    JsonWriter writer(JsonWriterStyle::compact, false);
    WriteFlightTraceJson(writer, trace.version, trace.recordedAt, trace.header, trace.samples);
    writer.Finish();
    return writer.ValueCount();
}

TEST(FlightTraceRecorderTest, StartRefusesAnInvalidHeaderAndASecondRecording) {
    FlightTraceRecorder recorder;
    FlightTraceHeader header = HeaderFor(MachineSnapshot(kStart));
    // One label fewer than performanceCoreCount makes the header invalid. Clearing the list would
    // not do: a header without labels is accepted, as the budget test below shows.
    header.performanceCoreLabels.pop_back();
    std::string error;
    EXPECT_FALSE(recorder.Start(header, "2024-01-01T09:30:00Z", &error));
    EXPECT_EQ(error, "The trace core labels do not match its core counts.");
    EXPECT_FALSE(recorder.recording());

    ASSERT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "start", &error));
    ASSERT_TRUE(recorder.AddSample(MachineSnapshot(kStart)));
    // A refused second Start must leave the running recording as it was, so the sample taken
    // before it is still there.
    EXPECT_FALSE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "again", &error));
    EXPECT_EQ(error, "A trace is already being recorded.");
    EXPECT_TRUE(recorder.recording());
    EXPECT_EQ(recorder.samples().size(), 1u);
}

TEST(FlightTraceRecorderTest, StopRightAfterStartCapturedNoSamples) {
    FlightTraceRecorder recorder;
    ASSERT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "start"));
    std::string message;
    // Stop ends the recording even when it has no trace to give, which is why the second Stop and
    // the AddSample below are refused too.
    EXPECT_EQ(recorder.Stop(&message), std::nullopt);
    EXPECT_EQ(message, "The recording captured no samples.");
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(recorder.Stop(), std::nullopt);  // idle: nothing to stop
    EXPECT_FALSE(recorder.AddSample(MachineSnapshot(kStart)));
}

TEST(FlightTraceRecorderTest, TimesSamplesFromTheFirstStampAndIgnoresOlderOnes) {
    FlightTraceRecorder recorder;
    ASSERT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "start"));
    EXPECT_FALSE(recorder.AddSample(MachineSnapshot(0)));  // no stamp
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart)));
    EXPECT_FALSE(recorder.AddSample(MachineSnapshot(kStart - 1)));
    // A quarter of a second is 250,000,000 ns, giving t = 0.25. That is exact in binary, so the
    // times can be compared with plain equality.
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart + kSecond / 4)));
    EXPECT_FALSE(recorder.limitReached());
    EXPECT_EQ(recorder.firstSampledAt(), static_cast<std::uint64_t>(kStart));
    ASSERT_EQ(recorder.samples().size(), 2u);
    EXPECT_EQ(recorder.samples()[0].t, 0);
    EXPECT_EQ(recorder.samples()[1].t, 0.25);
    EXPECT_EQ(LastSampleTime(recorder.samples()), 0.25);
    EXPECT_EQ(LastSampleTime({}), 0);

    // The text given to Start comes back unchanged as recordedAt; "start" is no date, so the
    // recorder does not parse it. Stop also clears the samples, the byte count and the limit,
    // which lets the same object record again.
    const std::optional<FlightTrace> trace = recorder.Stop();
    ASSERT_TRUE(trace.has_value());
    EXPECT_EQ(trace->recordedAt, "start");
    EXPECT_EQ(trace->samples.size(), 2u);
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(recorder.limitReached());
    EXPECT_TRUE(recorder.samples().empty());
    EXPECT_EQ(recorder.documentBytes(), 0u);
    EXPECT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "next"));
}

// The recorder keeps equal stamps; the saver's validation then refuses the trace. The window
// never hands it an equal or older stamp.
TEST(FlightTraceRecorderTest, EqualStampsGiveEqualTimesThatTheSaverRefuses) {
    FlightTraceRecorder recorder;
    ASSERT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "start"));
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart)));
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart + kSecond)));
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart + kSecond)));
    EXPECT_EQ(recorder.samples()[1].t, recorder.samples()[2].t);
    const std::optional<FlightTrace> trace = recorder.Stop();
    ASSERT_TRUE(trace.has_value());
    test_support::ScratchDir dir;
    // SaveFlightTrace returns a message on failure and nullopt on success. Here samples 1 and 2
    // both have t = 1, and the refusal must leave no file behind.
    EXPECT_EQ(SaveFlightTrace(*trace, dir / "equal.kavotrace"),
              "The trace timestamps are invalid or out of order.");
    EXPECT_FALSE(std::filesystem::exists(dir / "equal.kavotrace"));
}

TEST(FlightTraceRecorderTest, SevenDaysAndOneSecondSetsTheLimit) {
    FlightTraceRecorder recorder;
    ASSERT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "start"));
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart)));
    // Seven days are 7 * 86,400 = 604,800 seconds, and that last second still belongs to the
    // recording. The next one is refused and sets the limit.
    EXPECT_TRUE(recorder.AddSample(MachineSnapshot(kStart + 604'800 * kSecond)));
    EXPECT_FALSE(recorder.AddSample(MachineSnapshot(kStart + 604'801 * kSecond)));
    EXPECT_TRUE(recorder.limitReached());
    EXPECT_FALSE(recorder.AddSample(MachineSnapshot(kStart + 2 * kSecond)));
    EXPECT_EQ(recorder.samples().size(), 2u);
    const std::optional<FlightTrace> trace = recorder.Stop();
    ASSERT_TRUE(trace.has_value());
    EXPECT_EQ(trace->samples.back().t, 604'800);
    EXPECT_FALSE(recorder.limitReached());
}

// The 21,600th sample is taken and the next sets the limit; all along the recorder's counts
// are those of the document the saver writes.
TEST(FlightTraceRecorderTest, CountsTheSavedDocumentExactlyUpToTheSampleLimit) {
    FlightTraceRecorder recorder;
    const SystemSnapshot first = MachineSnapshot(kStart, 4, 2, 3);
    ASSERT_TRUE(recorder.Start(HeaderFor(first), "2024-01-01T09:30:00Z"));
    // The fixed seed repeats the same levels on each run with a given library, so a miscount can
    // be reproduced. Varied levels give numbers of different text length, which the byte count has
    // to follow.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> level(0, 100);
    // Snapshots differ only in their level, so a few kinds stand for many samples.
    std::vector<SystemSnapshot> kinds;
    for (int i = 0; i < 16; ++i) kinds.push_back(MachineSnapshot(kStart, 4, 2, 3, level(random)));
    for (std::int64_t i = 0; i < 21'600; ++i) {
        SystemSnapshot& snapshot = kinds[static_cast<std::size_t>(i) % kinds.size()];
        // Every stamp carries the same extra nanosecond, so it cancels out and sample i has t = i
        // / 4. The last one is at 5,399.75 seconds, far from seven days, so the number of samples
        // is the limit that is reached.
        snapshot.sampledAt = kStart + i * (kSecond / 4) + 1;
        ASSERT_TRUE(recorder.AddSample(snapshot)) << "sample " << i;
        // The first sample has no comma before it in the array and the second does, so both are
        // checked. Serializing after every sample would make the run far slower.
        if (i == 0 || i == 1 || i == 999) {
            // The date text must be the one given to Start, since its length is part of the byte
            // count.
            FlightTrace partial{kFlightTraceVersion, "2024-01-01T09:30:00Z", HeaderFor(first),
                                recorder.samples()};
            EXPECT_EQ(SerializeFlightTrace(partial).size(), recorder.documentBytes());
            EXPECT_EQ(ValueCountOf(partial), recorder.documentValues());
        }
    }
    // Read these before Stop, which sets the byte count back to zero.
    const std::uint64_t bytes = recorder.documentBytes();
    const std::uint64_t values = recorder.documentValues();
    SystemSnapshot next = kinds[0];
    next.sampledAt = kStart + 21'600 * (kSecond / 4) + 1;
    EXPECT_FALSE(recorder.AddSample(next));
    EXPECT_TRUE(recorder.limitReached());
    EXPECT_EQ(recorder.samples().size(), 21'600u);

    const std::optional<FlightTrace> trace = recorder.Stop();
    ASSERT_TRUE(trace.has_value());
    EXPECT_EQ(SerializeFlightTrace(*trace).size(), bytes);
    EXPECT_EQ(ValueCountOf(*trace), values);
}

// Headers wide enough that a budget is reached before 21,600 samples: nulls make many short
// values (the value budget), seventeen-digit readings make long ones (the byte budget). Either
// way what was kept still saves and loads.
TEST(FlightTraceRecorderTest, ValueAndByteBudgetsStopBeforeTheReaderWould) {
    for (const bool longValues : {false, true}) {
        SCOPED_TRACE(longValues ? "bytes" : "values");
        // Cores above 100 percent are recorded as null.
        SystemSnapshot snapshot = MachineSnapshot(kStart, 96, 0, 8, 133.33333333333334);
        if (longValues) {
            int i = 0;
            for (auto& core : snapshot.system.logicalProcessors) {
                // The divisors run from 3 to 98, so the readings go from 33.33... down to about
                // 1.02 and stay within 0 to 100. A few, such as 100 / 4 = 25, are short, but most
                // need many digits.
                core.utilizationPercent = flight_test::Percent(100.0 / (3 + i++));
            }
        }
        // Without labels the cores are taken by position, which keeps this long run quick.
        FlightTraceHeader header = HeaderFor(snapshot);
        header.performanceCoreLabels.clear();
        FlightTraceRecorder recorder;
        ASSERT_TRUE(recorder.Start(header, "start"));
        // Stamps rise by a second after each sample taken, so the loop ends at a limit and not at
        // an old stamp. Fewer than 21,600 seconds is also well short of seven days, which leaves
        // the budgets as the cause.
        std::int64_t i = 0;
        while (recorder.AddSample(snapshot)) snapshot.sampledAt = kStart + ++i * kSecond;
        EXPECT_TRUE(recorder.limitReached());
        EXPECT_LT(recorder.samples().size(), 21'600u);
        EXPECT_LE(recorder.documentBytes(), kFlightTraceMaxBytes);
        EXPECT_LE(recorder.documentValues(), kFlightTraceMaxValues);
        // The next sample (at most 16 KiB and 500 values here) would not have fitted.
        if (longValues) {
            EXPECT_GT(recorder.documentBytes(), kFlightTraceMaxBytes - 16'384);
        } else {
            EXPECT_GT(recorder.documentValues(), kFlightTraceMaxValues - 500);
        }

        const std::optional<FlightTrace> trace = recorder.Stop();
        ASSERT_TRUE(trace.has_value());
        test_support::ScratchDir dir;
        const std::filesystem::path target = dir / "big.kavotrace";
        ASSERT_EQ(SaveFlightTrace(*trace, target), std::nullopt);
        const FlightTraceLoadResult loaded = LoadFlightTraceFile(target);
        ASSERT_EQ(loaded.status, FlightTraceLoadStatus::ok) << loaded.message;
        // Equality after loading needs enough digits in the file to restore each double; seventeen
        // significant digits are enough for that.
        EXPECT_TRUE(*loaded.trace == *trace);
    }
}

TEST(FlightTraceRecorderTest, ResetDiscardsEverything) {
    FlightTraceRecorder recorder;
    ASSERT_TRUE(recorder.Start(HeaderFor(MachineSnapshot(kStart)), "start"));
    ASSERT_TRUE(recorder.AddSample(MachineSnapshot(kStart)));
    // Unlike Stop, Reset gives no trace back. The first stamp returns to 0 as well, so a later
    // recording is not timed from the discarded one.
    recorder.Reset();
    EXPECT_FALSE(recorder.recording());
    EXPECT_TRUE(recorder.samples().empty());
    EXPECT_EQ(recorder.firstSampledAt(), 0u);
    EXPECT_EQ(recorder.documentValues(), 0u);
    EXPECT_EQ(recorder.Stop(), std::nullopt);
}

}  // namespace
}  // namespace kavo::core
