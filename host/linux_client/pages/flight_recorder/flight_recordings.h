#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/flight/flight_trace.h"
#include "host/linux_client/app/user_files.h"

// Where the Flight Recorder keeps its traces and the texts it shows about them.
namespace kavo::host::linux_client {

// The user's documents folder followed by "/KAVO".
QString FlightRecordingsFolder();

// "HH:MM:SS" with whole hours not wrapped at a day; anything not above 0 reads 00:00:00.
QString FormatFlightDuration(double seconds);

// A path from text through the local 8-bit encoding.
std::filesystem::path PathFromQString(const QString& text);

// The instant of an ISO 8601 recording start ("2024-05-01T10:00:00.5+02:00") in seconds since
// the Unix epoch; none without a zone, with anything after it, or with a date that does not
// exist.
std::optional<std::int64_t> ParseRecordedAt(std::string_view text);

struct FlightSaveOutcome {
    // Empty on success, else the user message.
    std::optional<std::string> error;
    // The trace file written.
    std::filesystem::path path;
};

// Saves `trace` under the first free "KAVO_AI_<stem>" name in `folder`, making the folder and
// every missing one above it first, through `files`: with the user-side helper of an elevated
// run each folder made and the file belong to the desktop user, and nothing is reached through
// a link the user could have placed.
FlightSaveOutcome SaveTraceInFolder(const core::FlightTrace& trace,
                                    const std::filesystem::path& folder, std::string_view stem,
                                    UserFiles& files = UserFilesInUse());

}  // namespace kavo::host::linux_client
