/*
 * Reads SCSI log pages through SG_IO and turns them into SMART rows. ReadScsiLogPages asks for the
 * list of supported pages, fetches those SelectScsiLogPages picks, and passes each matching answer
 * to DecodeScsiLogPage, which fills one shared ScsiSmartLogData. BuildScsiSmartRows later makes
 * rows from the fields that are present. The page order matters, because several pages can supply
 * the temperature and later ones only fill a gap. All pages pass through one buffer, so parsed
 * pages, which are views into it, must not be kept beyond the next command.
 */
#include "providers/smart/scsi_log_pages.h"

#include <scsi/sg.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kavo::providers {
namespace {

using core::TelemetryMetricGroup;
using core::TelemetrySemantics;
using core::TelemetryUnit;

constexpr std::uint8_t kLogSense = 0x4D;
// Sits in the top two bits of CDB byte 2, above the six-bit page code, and selects the cumulative
// values.
constexpr std::uint8_t kPageControlCumulative = 0x40;

// Bytes 7 and 8 carry the allocation length, high byte first. They announce the full
// kScsiLogBufferBytes, so the command must be issued with a buffer of that size. The page must fit
// in six bits, or it would alter the page control.
std::array<std::uint8_t, 10> LogSenseCdb(std::uint8_t page, std::uint8_t subpage) {
    return {kLogSense,
            0x00,
            static_cast<std::uint8_t>(kPageControlCumulative | page),
            subpage,
            0x00,
            0x00,
            0x00,
            static_cast<std::uint8_t>(kScsiLogBufferBytes >> 8),
            static_cast<std::uint8_t>(kScsiLogBufferBytes & 0xFF),
            0x00};
}

// A signed temperature byte of the environmental page: -40 to 127 °C, else not reported.
std::optional<double> EnvironmentalCelsius(std::uint8_t byte) {
    // The cast makes the byte signed: 0xF6 is -10 and is kept, 0x80 is -128 and is dropped. The
    // upper limit of 127 comes from the type itself.
    const auto value = static_cast<std::int8_t>(byte);
    if (value < -40) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

// Here the byte is unsigned, unlike on the environmental page, so 0 and 0xFF both count as not
// reported.
std::optional<double> ClassicCelsius(std::uint8_t byte) {
    if (byte < 1 || byte > 150) {
        return std::nullopt;
    }
    return static_cast<double>(byte);
}

// For counters that need no scaling; an absent counter adds no row, while a counter of 0 does.
void AppendScsiCounterRow(std::vector<SmartRow>& rows, const std::optional<std::uint64_t>& counter,
                          const char* metricId, const char* displayName, TelemetryUnit unit) {
    if (!counter) {
        return;
    }
    rows.push_back(SmartRow{metricId, displayName, TelemetryMetricGroup::smart, unit,
                            TelemetrySemantics::monotonicCounter, static_cast<double>(*counter),
                            false});
}

// Page code 0x0D has two layouts, told apart by subpage, so the parser is tried with each; a
// response matching neither leaves the record as it was.
void DecodeTemperaturePage(ScsiSmartLogData& record, std::span<const std::uint8_t> response) {
    if (const auto classic = ParseScsiLogPage(response, 0x0D, 0x00)) {
        const ScsiLogParameter* parameter = FindLogParameter(*classic, 0x0000);
        // The reading is in the second data byte, so at least two bytes are needed.
        if (parameter != nullptr && parameter->length >= 2) {
            if (const auto celsius = ClassicCelsius(parameter->data[1])) {
                record.temperature = celsius;
            }
        }
        // Once the answer is known to be subpage 0 it cannot be the environmental one, even if it
        // held no usable temperature.
        return;
    }
    const auto environmental = ParseScsiLogPage(response, 0x0D, 0x01);
    if (!environmental) {
        return;
    }
    const ScsiLogParameter* parameter = FindLogParameter(*environmental, 0x0000);
    std::optional<double> current, maximum, minimum;
    // One length check covers the three bytes read below, at indexes 1 to 3. Each is then judged
    // on its own, so one unusable value does not discard the others.
    if (parameter != nullptr && parameter->length >= 4) {
        current = EnvironmentalCelsius(parameter->data[1]);
        maximum = EnvironmentalCelsius(parameter->data[2]);
        minimum = EnvironmentalCelsius(parameter->data[3]);
    }
    record.lifetimeMaximumTemperature = maximum;
    record.lifetimeMinimumTemperature = minimum;
    // Subpage 0 is requested first, and its temperature wins; this one only fills the gap.
    if (!record.temperature) {
        record.temperature = current;
    }
}

}  // namespace

// Tests whether values are there, not whether they are nonzero, so a drive reporting only 0 errors
// still counts as present. thresholdExceeded is left out because it means something only when
// informationalExceptionsSeen is set.
bool ScsiSmartLogData::Present() const {
    return temperature || lifetimeMaximumTemperature || lifetimeMinimumTemperature ||
           specifiedStartStopCycles || accumulatedStartStopCycles || specifiedLoadUnloadCycles ||
           accumulatedLoadUnloadCycles || bytesRead || bytesWritten || uncorrectedReadErrors ||
           uncorrectedWriteErrors || nonMediumErrors || powerOnMinutes ||
           informationalExceptionsSeen;
}

// Runs one command that reads from the device. The buffer must have room for bufferLength bytes
// and is cleared first, so bytes the device does not send read as 0 instead of as the previous
// page.
ScsiCommandResult ScsiCommandIn(SmartDeviceIo& io, int fd, std::span<const std::uint8_t> cdb,
                                std::uint8_t* buffer, std::size_t bufferLength) {
    // 16 is the size of the local command array, so this check also protects the copy below.
    // Rejected arguments leave the buffer untouched.
    if (cdb.empty() || cdb.size() > 16 || bufferLength > kScsiLogBufferBytes) {
        return {};
    }
    std::array<std::uint8_t, 16> command{};
    std::copy(cdb.begin(), cdb.end(), command.begin());
    std::array<std::uint8_t, 32> sense{};
    std::memset(buffer, 0, bufferLength);
    sg_io_hdr_t header{};
    header.interface_id = 'S';
    header.dxfer_direction = SG_DXFER_FROM_DEV;
    header.cmd_len = static_cast<unsigned char>(cdb.size());
    header.mx_sb_len = static_cast<unsigned char>(sense.size());
    header.dxfer_len = static_cast<unsigned int>(bufferLength);
    header.dxferp = buffer;
    header.cmdp = command.data();
    header.sbp = sense.data();
    // In milliseconds, so a command gets 3 s.
    header.timeout = 3000;
    // An ioctl result of 0 only means that the request was carried through; transport errors show
    // up in host_status and driver_status. The mask leaves out bit 0x08, which merely says that
    // sense data is present and would otherwise turn a check condition into a failure.
    if (io.Ioctl(fd, SG_IO, &header) != 0 || header.host_status != 0 ||
        (header.driver_status & 0x07) != 0) {
        return {};
    }
    // Kept apart from other errors because the device did answer: ReadScsiLogPages skips just this
    // page, whereas a failed outcome ends its loop.
    if (header.status == 0x02) {
        return {ScsiCommandOutcome::checkCondition, 0};
    }
    if (header.status != 0) {
        return {};
    }
    // resid is the number of bytes not transferred: with a length of 1,000 and a resid of 900, 100
    // bytes were received. A resid of 0 or less leaves the full length, and one as large as the
    // buffer gives 0.
    std::size_t received = bufferLength;
    if (header.resid >= static_cast<int>(bufferLength)) {
        received = 0;
    } else if (header.resid > 0) {
        received = bufferLength - static_cast<std::size_t>(header.resid);
    }
    return {ScsiCommandOutcome::good, received};
}

// The result follows the order of kKnown and not that of the device, and a code the device lists
// twice is still requested once. 0x0D comes before 0x2F so that the temperature page takes
// precedence.
std::vector<std::pair<std::uint8_t, std::uint8_t>> SelectScsiLogPages(
    std::span<const std::uint8_t> supportedPageCodes) {
    constexpr std::uint8_t kKnown[] = {0x0D, 0x0E, 0x02, 0x03, 0x06, 0x15, 0x2F};
    std::vector<std::pair<std::uint8_t, std::uint8_t>> pages;
    for (const std::uint8_t code : kKnown) {
        if (std::find(supportedPageCodes.begin(), supportedPageCodes.end(), code) ==
            supportedPageCodes.end()) {
            continue;
        }
        pages.emplace_back(code, 0x00);
        // Subpage 1 is requested without having been listed as such; a device that answers with a
        // check condition simply has it skipped.
        if (code == 0x0D) {
            pages.emplace_back(0x0D, 0x01);
        }
    }
    return pages;
}

// The parameters of the result are views into response, so the page must not be used after those
// bytes are overwritten or freed.
std::optional<ScsiLogPage> ParseScsiLogPage(std::span<const std::uint8_t> response,
                                            std::uint8_t expectedPage,
                                            std::uint8_t expectedSubpage) {
    if (response.size() < 4) {
        return std::nullopt;
    }
    ScsiLogPage page;
    // Byte 0 holds the page code in its low six bits and, in bit 6, the flag that says byte 1 is a
    // subpage code.
    page.pageCode = response[0] & 0x3F;
    page.spf = (response[0] & 0x40) != 0;
    page.subpageCode = response[1];
    page.pageLength = static_cast<std::uint16_t>((response[2] << 8) | response[3]);
    // Without the flag, byte 1 is ignored and the page can only match subpage 0; with it, byte 1
    // must equal the expected subpage.
    if (page.pageCode != expectedPage ||
        (page.spf ? page.subpageCode != expectedSubpage : expectedSubpage != 0)) {
        return std::nullopt;
    }
    // The device's stated length may exceed what arrived, so the smaller of the two bounds the
    // parsing.
    const std::size_t usable = std::min<std::size_t>(page.pageLength, response.size() - 4);
    const std::span<const std::uint8_t> body = response.subspan(4, usable);
    std::size_t at = 0;
    // A parameter header takes 4 bytes; a shorter rest is ignored. at never passes body.size(), so
    // the unsigned subtraction cannot wrap.
    while (body.size() - at > 3) {
        ScsiLogParameter parameter;
        parameter.code = static_cast<std::uint16_t>((body[at] << 8) | body[at + 1]);
        parameter.control = body[at + 2];
        parameter.length = body[at + 3];
        // A parameter cut off by the end is dropped whole and ends the loop. In a body of 10
        // bytes, a first parameter of length 8 would need 12, so none is stored.
        if (at + 4 + parameter.length > body.size()) {
            break;
        }
        parameter.data = body.subspan(at + 4, parameter.length);
        page.parameters.push_back(parameter);
        at += 4 + parameter.length;
    }
    return page;
}

const ScsiLogParameter* FindLogParameter(const ScsiLogPage& page, std::uint16_t code) {
    for (const ScsiLogParameter& parameter : page.parameters) {
        if (parameter.code == code) {
            return &parameter;
        }
    }
    return nullptr;
}

// Reads the data as one big-endian number: 01 00 gives 256. Empty data and data above 8 bytes,
// which a 64-bit value could not hold, give none instead of a wrong number.
std::optional<std::uint64_t> LogParameterValue(const ScsiLogPage& page, std::uint16_t code) {
    const ScsiLogParameter* parameter = FindLogParameter(page, code);
    if (parameter == nullptr || parameter->length < 1 || parameter->length > 8) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const std::uint8_t byte : parameter->data) {
        value = (value << 8) | byte;
    }
    return value;
}

// Overwrites the fields belonging to the page it finds, so a counter missing from that page
// becomes none even if it was set before. Unknown pages change nothing.
void DecodeScsiLogPage(ScsiSmartLogData& record, std::span<const std::uint8_t> response) {
    if (response.size() < 4) {
        return;
    }
    const std::uint8_t code = response[0] & 0x3F;
    if (code == 0x0D) {
        DecodeTemperaturePage(record, response);
        return;
    }
    const auto page = ParseScsiLogPage(response, code, 0x00);
    if (!page) {
        return;
    }
    switch (code) {
        // Pages 0x02 and 0x03 use the same parameter codes, one for writes and the other for
        // reads: 5 is the byte total, 6 the uncorrected errors.
        case 0x02:
            record.bytesWritten = LogParameterValue(*page, 0x0005);
            record.uncorrectedWriteErrors = LogParameterValue(*page, 0x0006);
            break;
        case 0x03:
            record.bytesRead = LogParameterValue(*page, 0x0005);
            record.uncorrectedReadErrors = LogParameterValue(*page, 0x0006);
            break;
        case 0x06:
            record.nonMediumErrors = LogParameterValue(*page, 0x0000);
            break;
        // Each cycle type comes as a pair, first the specified figure and then the accumulated
        // count; the rows built later treat the two differently.
        case 0x0E:
            record.specifiedStartStopCycles = LogParameterValue(*page, 0x0003);
            record.accumulatedStartStopCycles = LogParameterValue(*page, 0x0004);
            record.specifiedLoadUnloadCycles = LogParameterValue(*page, 0x0005);
            record.accumulatedLoadUnloadCycles = LogParameterValue(*page, 0x0006);
            break;
        case 0x15: {
            const ScsiLogParameter* parameter = FindLogParameter(*page, 0x0000);
            record.powerOnMinutes.reset();
            // Only the first four bytes are the power-on minutes and more data may follow, so
            // LogParameterValue, which takes in the whole parameter, does not fit here. Bytes 00
            // 00 0E 10 give 3,600 minutes.
            if (parameter != nullptr && parameter->length >= 4) {
                const auto& d = parameter->data;
                record.powerOnMinutes = (std::uint64_t{d[0]} << 24) | (std::uint64_t{d[1]} << 16) |
                                        (std::uint64_t{d[2]} << 8) | std::uint64_t{d[3]};
            }
            break;
        }
        case 0x2F: {
            const ScsiLogParameter* parameter = FindLogParameter(*page, 0x0000);
            if (parameter == nullptr || parameter->length < 2) {
                break;
            }
            // Set as soon as the parameter is usable, whatever it says, so that a healthy drive
            // gets a row of 0 instead of no row.
            record.informationalExceptionsSeen = true;
            // A nonzero first byte means that the drive is reporting an exception condition.
            record.thresholdExceeded = parameter->data[0] != 0;
            // Last choice for the temperature, used when page 0x0D gave none; it needs a third
            // data byte, which the check above does not guarantee.
            if (!record.temperature && parameter->length >= 3) {
                record.temperature = ClassicCelsius(parameter->data[2]);
            }
            break;
        }
        default:
            break;
    }
}

// Returns none when the page list cannot be read or no page gave a usable value. The descriptor
// stays open and remains the caller's.
std::optional<ScsiSmartLogData> ReadScsiLogPages(SmartDeviceIo& io, int fd) {
    std::array<std::uint8_t, kScsiLogBufferBytes> buffer;
    const auto list = LogSenseCdb(0x00, 0x00);
    const ScsiCommandResult supported = ScsiCommandIn(io, fd, list, buffer.data(), buffer.size());
    // The answer must be page 0 without a subpage; otherwise its bytes would be taken for page
    // codes. The test for 4 bytes also keeps the subtraction below from wrapping.
    if (supported.outcome != ScsiCommandOutcome::good || supported.received < 4 ||
        (buffer[0] & 0x3F) != 0x00 || (buffer[0] & 0x40) != 0) {
        return std::nullopt;
    }
    const std::size_t pageLength = static_cast<std::size_t>((buffer[2] << 8) | buffer[3]);
    // Limited to what was received, so count is at most the buffer size less 4 and codes cannot
    // overflow.
    const std::size_t count = std::min(pageLength, supported.received - 4);
    std::array<std::uint8_t, kScsiLogBufferBytes> codes;
    for (std::size_t i = 0; i < count; ++i) {
        codes[i] = buffer[4 + i] & 0x3F;
    }
    const auto pages = SelectScsiLogPages(std::span(codes.data(), count));

    ScsiSmartLogData record;
    for (const auto& [page, subpage] : pages) {
        const ScsiCommandResult read =
            ScsiCommandIn(io, fd, LogSenseCdb(page, subpage), buffer.data(), buffer.size());
        // After a failed command the remaining pages are not tried, but what was decoded before it
        // is kept.
        if (read.outcome == ScsiCommandOutcome::failed) {
            break;
        }
        if (read.outcome == ScsiCommandOutcome::checkCondition || read.received < 4) {
            continue;
        }
        // An answer for another page or subpage than requested is ignored, so it cannot be stored
        // in the wrong fields. Without the flag, the answer counts as subpage 0.
        const std::uint8_t answeredSubpage = (buffer[0] & 0x40) != 0 ? buffer[1] : 0;
        if ((buffer[0] & 0x3F) == page && answeredSubpage == subpage) {
            // Only the received bytes are passed on, so the cleared rest of the buffer is not
            // parsed as parameters.
            DecodeScsiLogPage(record, std::span(buffer.data(), read.received));
        }
    }
    if (!record.Present()) {
        return std::nullopt;
    }
    return record;
}

// Adds a row only for a value the drive reported; an empty record gives an empty list.
std::vector<SmartRow> BuildScsiSmartRows(const ScsiSmartLogData& record) {
    using enum TelemetryUnit;
    std::vector<SmartRow> rows;
    if (record.informationalExceptionsSeen) {
        rows.push_back(SmartRow{"storage.health.smart_threshold_exceeded",
                                "SMART Threshold Exceeded", TelemetryMetricGroup::smart, count,
                                TelemetrySemantics::gauge, record.thresholdExceeded ? 1.0 : 0.0,
                                false});
    }
    const auto temperature = [&rows](const std::optional<double>& value, const char* id,
                                     const char* name, bool keep) {
        if (value) {
            rows.push_back(SmartRow{id, name, TelemetryMetricGroup::temperatures, celsius,
                                    TelemetrySemantics::gauge, *value, keep});
        }
    };
    // The scale turns the drive's unit into that of the row, and the semantics are passed in
    // because this lambda serves both growing counts and fixed figures.
    const auto counter = [&rows](const std::optional<std::uint64_t>& value, const char* id,
                                 const char* name, TelemetryUnit unit, TelemetrySemantics semantics,
                                 double scale) {
        if (value) {
            rows.push_back(SmartRow{id, name, TelemetryMetricGroup::smart, unit, semantics,
                                    static_cast<double>(*value) * scale, false});
        }
    };
    constexpr auto kCounter = TelemetrySemantics::monotonicCounter;
    // The specified cycle figures are ratings that do not grow with use, so they must not be
    // marked as counters.
    constexpr auto kStatic = TelemetrySemantics::staticProperty;
    temperature(record.temperature, "storage.temperature.composite_c", "Drive Temperature", true);
    temperature(record.lifetimeMaximumTemperature, "storage.temperature.maximum.celsius",
                "Maximum Temperature", false);
    temperature(record.lifetimeMinimumTemperature, "storage.temperature.minimum.celsius",
                "Minimum Temperature", false);
    // The record holds minutes: 3,600 of them become 216,000 s.
    counter(record.powerOnMinutes, "storage.smart.power_on_seconds", "Power-on Time", seconds,
            kCounter, 60.0);
    counter(record.accumulatedStartStopCycles, "storage.smart.start_stop_cycles",
            "Start-Stop Cycles", count, kCounter, 1.0);
    counter(record.specifiedStartStopCycles, "storage.smart.start_stop_cycles_specified",
            "Specified Start-Stop Cycles", count, kStatic, 1.0);
    counter(record.accumulatedLoadUnloadCycles, "storage.smart.load_unload_cycles",
            "Load-Unload Cycles", count, kCounter, 1.0);
    counter(record.specifiedLoadUnloadCycles, "storage.smart.load_unload_cycles_specified",
            "Specified Load-Unload Cycles", count, kStatic, 1.0);
    counter(record.bytesRead, "storage.smart.data_read_bytes", "Data Read", bytes, kCounter, 1.0);
    counter(record.bytesWritten, "storage.smart.data_written_bytes", "Data Written", bytes,
            kCounter, 1.0);
    AppendScsiCounterRow(rows, record.uncorrectedReadErrors,
                         "storage.smart.read_errors_uncorrected", "Uncorrected Read Errors", count);
    AppendScsiCounterRow(rows, record.uncorrectedWriteErrors,
                         "storage.smart.write_errors_uncorrected", "Uncorrected Write Errors",
                         count);
    AppendScsiCounterRow(rows, record.nonMediumErrors, "storage.smart.non_medium_errors",
                         "Non-Medium Errors", count);
    return rows;
}

}  // namespace kavo::providers
