/*
 * Declares the steps that turn a SCSI or SAS disk's log pages into telemetry rows. Commands go
 * through the SmartDeviceIo passed in, on a descriptor the caller has already opened. Raw
 * responses are split into pages and parameters, decoded into one ScsiSmartLogData record, and
 * that record is what BuildScsiSmartRows works from.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "providers/smart/smart_device_access.h"

// SCSI and SAS disk health from the disk's own log pages, read with LOG SENSE over SG_IO.
namespace kavo::providers {

// An empty optional keeps "the disk gave no value" apart from a real zero. The two flags cannot
// make that distinction, since false is also their starting value.
struct ScsiSmartLogData {
    std::optional<double> temperature;
    std::optional<double> lifetimeMaximumTemperature;
    std::optional<double> lifetimeMinimumTemperature;
    std::optional<std::uint64_t> specifiedStartStopCycles;
    std::optional<std::uint64_t> accumulatedStartStopCycles;
    std::optional<std::uint64_t> specifiedLoadUnloadCycles;
    std::optional<std::uint64_t> accumulatedLoadUnloadCycles;
    std::optional<std::uint64_t> bytesRead;
    std::optional<std::uint64_t> bytesWritten;
    std::optional<std::uint64_t> uncorrectedReadErrors;
    std::optional<std::uint64_t> uncorrectedWriteErrors;
    std::optional<std::uint64_t> nonMediumErrors;
    std::optional<std::uint64_t> powerOnMinutes;
    bool thresholdExceeded = false;
    bool informationalExceptionsSeen = false;

    // Whether anything at all was decoded.
    bool Present() const;
};

struct ScsiLogParameter {
    std::uint16_t code = 0;
    std::uint8_t control = 0;
    // A view, not a copy: the bytes belong to the buffer it was made from, so a parameter or a
    // page holding it must not be used after that buffer is gone or refilled.
    std::span<const std::uint8_t> data;
    std::uint8_t length = 0;
};

struct ScsiLogPage {
    std::uint8_t pageCode = 0;
    bool spf = false;
    std::uint8_t subpageCode = 0;
    std::uint16_t pageLength = 0;
    std::vector<ScsiLogParameter> parameters;
};

// A check condition is a status the device itself returned, with sense data behind it, so it is
// kept apart from failed.
enum class ScsiCommandOutcome : std::int32_t { good = 0, checkCondition = 1, failed = 2 };

struct ScsiCommandResult {
    // Starts as failed, so a result nobody filled in never reads as success.
    ScsiCommandOutcome outcome = ScsiCommandOutcome::failed;
    std::size_t received = 0;
};

// One row a disk will get.
struct SmartRow {
    std::string metricId;
    std::string displayName;
    core::TelemetryMetricGroup group = core::TelemetryMetricGroup::smart;
    core::TelemetryUnit unit = core::TelemetryUnit::count;
    core::TelemetrySemantics semantics = core::TelemetrySemantics::gauge;
    // A double holds whole numbers exactly up to 2^53, so a byte counter above
    // 9,007,199,254,740,992 (about 9 PB) may be rounded here.
    double value = 0.0;
    bool keepStatistics = false;
};

// A page's 16-bit length can announce up to 65535 bytes, more than this holds, so a response may
// end before the page it describes.
inline constexpr std::size_t kScsiLogBufferBytes = 4096;

// A data-in command with a 3 s limit; the buffer is zeroed first.
ScsiCommandResult ScsiCommandIn(SmartDeviceIo& io, int fd, std::span<const std::uint8_t> cdb,
                                std::uint8_t* buffer, std::size_t bufferLength);

std::optional<ScsiSmartLogData> ReadScsiLogPages(SmartDeviceIo& io, int fd);

std::vector<std::pair<std::uint8_t, std::uint8_t>> SelectScsiLogPages(
    std::span<const std::uint8_t> supportedPageCodes);

std::optional<ScsiLogPage> ParseScsiLogPage(std::span<const std::uint8_t> response,
                                            std::uint8_t expectedPage,
                                            std::uint8_t expectedSubpage);

const ScsiLogParameter* FindLogParameter(const ScsiLogPage& page, std::uint16_t code);

// The parameter's bytes big-endian, when it exists and holds 1 to 8 bytes.
std::optional<std::uint64_t> LogParameterValue(const ScsiLogPage& page, std::uint16_t code);

// Takes the record by reference and returns nothing, so several pages can be decoded into the same
// record in turn.
void DecodeScsiLogPage(ScsiSmartLogData& record, std::span<const std::uint8_t> response);

std::vector<SmartRow> BuildScsiSmartRows(const ScsiSmartLogData& record);

}  // namespace kavo::providers
