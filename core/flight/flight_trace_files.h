#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/flight/flight_trace.h"

// Trace files: saving never replaces anything and a reader never sees half a trace; loading
// takes only a regular file of at most 32 MiB and notices one that changes while it is read.
// Every call runs on the caller's thread and reports failures as user messages.

namespace kavo::core {

// Steps a test cannot provoke otherwise; empty members use the real call.
struct FlightTraceFileSeams {
    // The hard link that publishes a saved trace; 0, or -1 with errno set, as link(2).
    std::function<int(const char* from, const char* to)> link;
    // The steady-clock count, in nanoseconds, that makes the temporary file's name.
    std::function<std::int64_t()> steadyClockNs;
    // Runs after a loaded file's size is known and before it is opened and read.
    std::function<void()> afterSizeQuery;
};

// "KAVO_AI_<stem>.kavotrace" in `directory`, or the first free "KAVO_AI_<stem>-<n>.kavotrace"
// from n = 2. Only a hint: the name may be taken before the save.
std::filesystem::path BuildTraceFilePath(const std::filesystem::path& directory,
                                         std::string_view stem);
// The same with `taken` telling whether something is at a path (following links); a name it
// cannot tell should count as free.
std::filesystem::path BuildTraceFilePath(
    const std::filesystem::path& directory, std::string_view stem,
    const std::function<bool(const std::filesystem::path&)>& taken);

// None on success, else the user message. Writes a hidden temporary sibling and publishes it
// under `target` only while that name is still free; a failure leaves no temporary file and
// never touches an existing file. The file is not flushed to disk.
std::optional<std::string> SaveFlightTrace(const FlightTrace& trace,
                                           const std::filesystem::path& target,
                                           const FlightTraceFileSeams& seams = {});

FlightTraceLoadResult LoadFlightTraceFile(const std::filesystem::path& path,
                                          const FlightTraceFileSeams& seams = {});

}  // namespace kavo::core
