/*
 * Supplies the folder, the texts and the time parsing for recorded traces, and writes a trace to
 * disk. A save runs in a fixed order: make the folder, find a free name, validate, serialize,
 * check the size, publish. The first step that fails puts its message in the outcome and ends the
 * save, so the file is created only after the checks have passed. The path is set before the trace
 * is validated, so an empty error, not a filled path, tells that a file was written.
 */
#include "host/linux_client/pages/flight_recorder/flight_recordings.h"

#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>

#include "core/flight/flight_trace_files.h"
#include "core/flight/flight_trace_json.h"
#include "core/flight/flight_trace_validation.h"
#include "host/diskscan/civil_date_time.h"
#include "host/linux_client/app/user_folders.h"

namespace kavo::host::linux_client {
namespace {

// Does no bounds check: the caller must know that at + count lies within the text. Signs and
// blanks are refused, so "+5" is not a number here, while "05" gives 5.
std::optional<int> FlightDigits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

QString FlightRecordingsFolder() {
    return UserWritableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/KAVO");
}

QString FormatFlightDuration(double seconds) {
    const double floored = std::floor(seconds);
    // NaN fails the first test and infinity the second, so both read as zero; converting either to
    // an integer would be undefined. 3725.9 becomes 3725 and reads 01:02:05.
    const std::uint64_t whole = floored > 0 && std::isfinite(floored) ? std::uint64_t(floored) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

std::filesystem::path PathFromQString(const QString& text) {
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

std::optional<std::int64_t> ParseRecordedAt(std::string_view text) {
    // "2024-05-01T10:00:00" has 19 characters, so the fixed positions below, up to index 18,
    // exist.
    if (text.size() <= 18) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto year = FlightDigits(text, 0, 4);
    const auto month = FlightDigits(text, 5, 2);
    const auto day = FlightDigits(text, 8, 2);
    const auto hour = FlightDigits(text, 11, 2);
    const auto minute = FlightDigits(text, 14, 2);
    const auto second = FlightDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const diskscan::CivilDateTime civil{*year, *month, *day, *hour, *minute, *second};
    if (!civil.IsValid()) return std::nullopt;
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        // The fraction is checked and skipped, not added: 10:00:00.9 gives the same second as
        // 10:00:00. A dot without a digit after it is refused.
        const std::size_t first = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == first) return std::nullopt;
    }
    std::int64_t offset = 0;
    const std::string_view zone = text.substr(at);
    // The whole rest of the text is compared, so trailing characters after the zone end in the
    // refusal below.
    if (zone == "Z") {
        offset = 0;
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        const auto hours = FlightDigits(zone, 1, 2);
        const auto minutes = FlightDigits(zone, 4, 2);
        if (!hours || !minutes || *hours >= 24 || *minutes > 59) return std::nullopt;
        offset = (*hours * 3600 + *minutes * 60) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // The offset is subtracted because local time runs ahead of UTC by it: 10:00:00+02:00 has the
    // offset 7200 and means 08:00:00 UTC.
    return diskscan::DaysFromCivil(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 +
           *second - offset;
}

FlightSaveOutcome SaveTraceInFolder(const core::FlightTrace& trace,
                                    const std::filesystem::path& folder, std::string_view stem,
                                    UserFiles& files) {
    FlightSaveOutcome outcome;
    // The folders, the look for a free name and the file are the user's files of this run (in
    // an elevated run the user-side helper's, as the user), so a folder the user may not write
    // is refused with its path.
    if (const UserFileOutcome made = files.MakeFolders(folder); !made.ok) {
        outcome.error = QObject::tr("The recording folder could not be created.").toStdString();
        if (!made.message.empty()) *outcome.error += " " + made.message;
        return outcome;
    }
    // The name is free only at the moment of this look; the publication below has to cope with one
    // taken since.
    outcome.path = core::BuildTraceFilePath(folder, stem, [&files](const std::filesystem::path& p) {
        return files.Status(p, true).has_value();
    });
    if (std::optional<std::string> invalid = core::ValidateFlightTrace(trace)) {
        outcome.error = std::move(invalid);
        return outcome;
    }
    const std::string text = core::SerializeFlightTrace(trace);
    if (text.size() > core::kFlightTraceMaxBytes) {
        outcome.error = "The recording is too large to save safely.";
        return outcome;
    }
    // Published under a new name only, never over a recording already there.
    const UserFileOutcome published = files.PublishNewFile(outcome.path, text, 0666);
    if (!published.ok) {
        // EEXIST means that the name was taken after the look above, which gets its own text;
        // other failures pass on the message of `files`.
        outcome.error = published.error == EEXIST
                            ? std::string("A recording already exists at that path.")
                            : published.message;
    }
    return outcome;
}

}  // namespace kavo::host::linux_client
