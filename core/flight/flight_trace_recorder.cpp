/*
 * Turns live snapshots into a trace while counting what the saved document will weigh. Start
 * serialises the document with no samples to get the base byte and value counts. AddSample then
 * builds one sample, serialises it alone and adds its cost only when the budgets allow. Stop moves
 * the result out and empties the recorder. The sums stay exact only while both places use the same
 * writer settings.
 */
#include "core/flight/flight_trace_recorder.h"

#include <utility>

#include "core/flight/flight_trace_json.h"
#include "core/flight/flight_trace_sampling.h"
#include "core/flight/flight_trace_validation.h"
#include "core/json/json_writer.h"

namespace kavo::core {

bool FlightTraceRecorder::Start(FlightTraceHeader header, std::string recordedAt,
                                std::string* error) {
    if (recording_) {
        if (error != nullptr) *error = "A trace is already being recorded.";
        return false;
    }
    if (std::optional<std::string> message = ValidateFlightTraceHeader(header)) {
        if (error != nullptr) *error = std::move(*message);
        return false;
    }
    // The base count below is written with samples_, so old samples must be gone first; both
    // refusals come earlier, so they change nothing.
    Reset();
    header_ = std::move(header);
    recordedAt_ = std::move(recordedAt);

    JsonWriter writer(JsonWriterStyle::compact, false);
    WriteFlightTraceJson(writer, kFlightTraceVersion, recordedAt_, header_, samples_);
    documentBytes_ = writer.Finish().size();
    documentValues_ = writer.ValueCount();
    recording_ = true;
    return true;
}

bool FlightTraceRecorder::AddSample(const SystemSnapshot& snapshot) {
    if (!recording_ || limitReached_) return false;
    const auto stamp = static_cast<std::uint64_t>(snapshot.sampledAt);
    if (stamp == 0) return false;
    // Zero also marks "no first stamp yet" here, which is why a zero stamp is turned away above.
    if (firstSampledAt_ == 0) firstSampledAt_ = stamp;
    if (stamp < firstSampledAt_) return false;

    // Nanoseconds to seconds: 2,500,000,000 after the first stamp gives 2.5. The check above keeps
    // the unsigned subtraction from wrapping.
    const double t = static_cast<double>(stamp - firstSampledAt_) / 1'000'000'000.0;
    if (t > kFlightTraceMaxSeconds) {
        limitReached_ = true;
        return false;
    }
    FlightTraceSample sample = BuildFlightTraceSample(snapshot, header_, t);

    JsonWriter writer(JsonWriterStyle::compact, false);
    WriteFlightTraceSampleJson(writer, sample);
    std::uint64_t bytes = writer.Finish().size();
    const std::uint64_t values = writer.ValueCount();
    if (!samples_.empty()) {
        if (samples_.size() >= kFlightTraceMaxSamples) {
            limitReached_ = true;
            return false;
        }
        ++bytes;  // the comma before it
    }
    // Each budget is compared as what is left, so no sum can overflow: with 100 bytes left, 100
    // fit and 101 do not.
    if (documentBytes_ > kFlightTraceMaxBytes || kFlightTraceMaxBytes - documentBytes_ < bytes ||
        documentValues_ > kFlightTraceMaxValues ||
        kFlightTraceMaxValues - documentValues_ < values) {
        // This stays set until Reset, so a smaller sample later is refused too; those already
        // taken remain for Stop.
        limitReached_ = true;
        return false;
    }
    documentBytes_ += bytes;
    documentValues_ += values;
    samples_.push_back(std::move(sample));
    return true;
}

std::optional<FlightTrace> FlightTraceRecorder::Stop(std::string* message) {
    if (!recording_) return std::nullopt;
    recording_ = false;
    if (samples_.empty()) {
        if (message != nullptr) *message = "The recording captured no samples.";
        Reset();
        return std::nullopt;
    }
    FlightTrace trace;
    trace.version = kFlightTraceVersion;
    trace.recordedAt = std::move(recordedAt_);
    trace.header = std::move(header_);
    trace.samples = std::move(samples_);
    Reset();
    return trace;
}

void FlightTraceRecorder::Reset() {
    recording_ = false;
    limitReached_ = false;
    firstSampledAt_ = 0;
    documentBytes_ = 0;
    documentValues_ = 0;
    recordedAt_.clear();
    header_ = FlightTraceHeader{};
    samples_.clear();
    samples_.shrink_to_fit();
}

double LastSampleTime(const std::vector<FlightTraceSample>& samples) noexcept {
    return samples.empty() ? 0.0 : samples.back().t;
}

}  // namespace kavo::core
