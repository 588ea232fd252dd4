// Arbitrary bytes through the four data-message readers. A decoded payload must encode again
// and read back as what the writer sends: the performance writer rounds its figures and the
// detail reader cleans its titles, so those are applied to the expectation first.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/remote/display_text.h"
#include "core/remote/payload_readers.h"
#include "core/remote/payloads.h"

namespace {

using namespace kavo::core::remote;

// Aborts directly instead of using assert, so the checks also hold in builds that define NDEBUG.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Takes its argument by value, so the decoded payload stays as it was. A field not rounded here
// must survive the round trip unchanged; if the writer starts rounding another figure, this
// function has to follow or the comparison fails.
PerformancePayload AsWritten(PerformancePayload p) {
    // Keeps three decimals: 12.34567 becomes 12345.67, then 12346, then 12.346. A finite timestamp
    // above about 1.8e305 turns infinite in the multiplication.
    p.timestamp = std::round(p.timestamp * 1000.0) / 1000.0;
    for (DeviceFigures& d : p.devices) {
        d.utilizationPercent = RoundToTenth(d.utilizationPercent);
        d.activityPercent = RoundToTenth(d.activityPercent);
        d.usedBytes = RoundToWhole(d.usedBytes);
        d.readBytesPerSecond = RoundToWhole(d.readBytesPerSecond);
        d.writeBytesPerSecond = RoundToWhole(d.writeBytesPerSecond);
    }
    for (ProcessFigures& process : p.processes) {
        process.cpuPercent = RoundToTenth(process.cpuPercent);
        process.gpuPercent = RoundToTenth(process.gpuPercent);
        process.memoryBytes = RoundToWhole(process.memoryBytes);
    }
    // The loop variable is a reference, so each entry is replaced in place.
    for (std::optional<double>& value : p.systemSeries) value = RoundToTenth(value);
    p.cpuFrequencyHz = RoundToWhole(p.cpuFrequencyHz);
    p.thermalReading = RoundToTenth(p.thermalReading);
    p.memoryAvailableBytes = RoundToWhole(p.memoryAvailableBytes);
    p.memoryCachedBytes = RoundToWhole(p.memoryCachedBytes);
    p.swapUsedBytes = RoundToWhole(p.swapUsedBytes);
    p.powerReading = RoundToTenth(p.powerReading);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto content = DecodeContentMessage(text)) {
        const auto encoded = EncodeContentMessage(*content);
        // Whatever the reader accepts, the writer must be able to send; a refusal counts as a
        // failure here, unlike for the performance message below.
        Require(encoded.has_value());
        const auto again = DecodeContentMessage(*encoded);
        Require(again.has_value() && *again == *content);
    }

    if (const auto performance = DecodePerformanceMessage(text)) {
        // A figure that overflows when scaled for rounding makes the message unsendable.
        if (const auto encoded = EncodePerformanceMessage(*performance)) {
            const auto again = DecodePerformanceMessage(*encoded);
            // Compared with the rounded copy, because the decoded original may carry more digits
            // than the writer sends.
            Require(again.has_value() && *again == AsWritten(*performance));
        }
    }

    if (const auto detail = DecodeDeviceDetailMessage(text)) {
        const auto encoded = EncodeDeviceDetailMessage(*detail);
        Require(encoded.has_value());
        const auto again = DecodeDeviceDetailMessage(*encoded);
        // Only the three titles are adjusted in this copy; everything else must come back equal. A
        // title the cleaner refuses is expected to read back as an empty string, not to fail the
        // whole message.
        DeviceDetailPayload expected = *detail;
        for (std::string* title : {&expected.title, &expected.subtitle, &expected.graphTitle}) {
            *title = NormalizeDisplayText(*title).value_or(std::string{});
        }
        Require(again.has_value() && *again == expected);
    }

    if (const auto series = DecodeDeviceSeriesMessage(text)) {
        const auto encoded = EncodeDeviceSeriesMessage(*series);
        Require(encoded.has_value());
        const auto again = DecodeDeviceSeriesMessage(*encoded);
        // No rounding or cleaning is allowed for here, so the series must come back exactly as
        // first decoded.
        Require(again.has_value() && *again == *series);
    }
    return 0;
}
