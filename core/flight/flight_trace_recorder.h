#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flight/flight_trace.h"
#include "core/model/system_snapshot.h"

namespace kavo::core {

// Accumulates one trace while the user records. It stops taking samples before the trace could
// become one the format refuses to save or read back: it keeps the exact byte and JSON value
// count of the document the saver will write, from one small serialisation per sample.
// No lock: its owner calls it from the interface thread only.
class FlightTraceRecorder {
  public:
    // False, with the reason in `error` when given, while recording or for an invalid header;
    // the recorder is then left as it was.
    bool Start(FlightTraceHeader header, std::string recordedAt, std::string* error = nullptr);

    // True exactly when the snapshot became a sample. A snapshot without a stamp or older
    // than the first is ignored; one over a budget sets limitReached instead.
    bool AddSample(const SystemSnapshot& snapshot);

    // The finished trace, or none (with the reason in `message` when it captured no samples).
    // The recorder is idle and empty afterwards.
    std::optional<FlightTrace> Stop(std::string* message = nullptr);

    void Reset();

    bool recording() const noexcept { return recording_; }
    bool limitReached() const noexcept { return limitReached_; }
    const std::vector<FlightTraceSample>& samples() const noexcept { return samples_; }
    std::uint64_t firstSampledAt() const noexcept { return firstSampledAt_; }
    std::uint64_t documentBytes() const noexcept { return documentBytes_; }
    std::uint64_t documentValues() const noexcept { return documentValues_; }

  private:
    bool recording_ = false;
    bool limitReached_ = false;
    std::uint64_t firstSampledAt_ = 0;
    std::uint64_t documentBytes_ = 0;
    std::uint64_t documentValues_ = 0;
    std::string recordedAt_;
    FlightTraceHeader header_;
    std::vector<FlightTraceSample> samples_;
};

// The t of the last sample, 0 for none: the duration the page shows.
double LastSampleTime(const std::vector<FlightTraceSample>& samples) noexcept;

}  // namespace kavo::core
