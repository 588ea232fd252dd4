#include "core/flight/flight_trace_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <utility>

#include "core/flight/flight_trace_json.h"
#include "core/flight/flight_trace_validation.h"
#include "core/io/write_all.h"

namespace kavo::core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTraceExistsMessage = "A recording already exists at that path.";
constexpr std::string_view kTraceNotPublishedMessage = "The recording could not be published.";
constexpr std::string_view kTraceChangedMessage =
    "The selected trace changed while it was being read.";

// True when nothing exists at `path` and the query said so; a failed query counts as taken.
bool TraceNameIsFree(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

fs::path TraceTemporaryPath(const fs::path& target, const FlightTraceFileSeams& seams) {
    const std::int64_t count = seams.steadyClockNs
                                   ? seams.steadyClockNs()
                                   : std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count();
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(count) + ".tmp");
}

// Reads until `buffer` is full or the file ends; the count read, or -1 on a read error.
ssize_t ReadTraceBytes(int fd, char* buffer, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        const ssize_t n = ::read(fd, buffer + total, size - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(total);
}

}  // namespace

fs::path BuildTraceFilePath(const fs::path& directory, std::string_view stem) {
    return BuildTraceFilePath(directory, stem, [](const fs::path& candidate) {
        // A name that cannot be queried is offered too: the save then reports why it fails,
        // where skipping such names would never end.
        std::error_code error;
        return fs::status(candidate, error).type() != fs::file_type::not_found && !error;
    });
}

fs::path BuildTraceFilePath(const fs::path& directory, std::string_view stem,
                            const std::function<bool(const fs::path&)>& taken) {
    const std::string base = "KAVO_AI_" + std::string(stem);
    fs::path candidate = directory / (base + ".kavotrace");
    for (std::uint64_t n = 2; taken(candidate); ++n)
        candidate = directory / (base + "-" + std::to_string(n) + ".kavotrace");
    return candidate;
}

std::optional<std::string> SaveFlightTrace(const FlightTrace& trace, const fs::path& target,
                                           const FlightTraceFileSeams& seams) {
    if (std::optional<std::string> message = ValidateFlightTrace(trace)) return message;
    const std::string text = SerializeFlightTrace(trace);
    if (text.size() > kFlightTraceMaxBytes) return "The recording is too large to save safely.";
    if (!TraceNameIsFree(target)) return std::string(kTraceExistsMessage);

    // Exclusive and without following links: a file or link planted under the temporary name
    // is never opened, and when elevated nothing is written where such a link points.
    const fs::path temporary = TraceTemporaryPath(target, seams);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return "The recording could not be created.";
    const bool written = WriteAll(fd, text).complete;
    // A failed close can be the write's own failure reported late; such a file is not kept.
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return "The recording could not be written.";
    }

    // Linking fails when the target exists, so the name test and the publication are one step.
    const int linked = seams.link ? seams.link(temporary.c_str(), target.c_str())
                                  : ::link(temporary.c_str(), target.c_str());
    if (linked == 0) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    // Without hard links the target is claimed exclusively and the temporary renamed onto it.
    const int placeholder = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (placeholder < 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(error == EEXIST ? kTraceExistsMessage : kTraceNotPublishedMessage);
    }
    ::close(placeholder);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(target.c_str());
        ::unlink(temporary.c_str());
        return std::string(kTraceNotPublishedMessage);
    }
    return std::nullopt;
}

FlightTraceLoadResult LoadFlightTraceFile(const fs::path& path, const FlightTraceFileSeams& seams) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || status.type() != fs::file_type::regular) {
        return TraceRefusal(FlightTraceLoadStatus::notRegularFile,
                            "The selected trace is not a regular file.");
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return TraceRefusal(FlightTraceLoadStatus::readFailed,
                            "The selected trace could not be read.");
    }
    if (size > kFlightTraceMaxBytes) {
        return TraceRefusal(FlightTraceLoadStatus::tooLarge, "The selected trace is too large.");
    }
    if (seams.afterSizeQuery) seams.afterSizeQuery();

    // No link is followed and a FIFO put in the file's place cannot stall the caller: the
    // check above holds for what is opened here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return TraceRefusal(FlightTraceLoadStatus::readFailed,
                            "The selected trace could not be opened.");
    }
    std::string buffer(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ReadTraceBytes(fd, buffer.data(), buffer.size());
    char extra = 0;
    const ssize_t beyond = got == static_cast<ssize_t>(size) ? ReadTraceBytes(fd, &extra, 1) : 0;
    ::close(fd);
    if (got < 0 || beyond < 0) {
        return TraceRefusal(FlightTraceLoadStatus::readFailed,
                            "The selected trace could not be read.");
    }
    if (got != static_cast<ssize_t>(size) || beyond != 0) {
        return TraceRefusal(FlightTraceLoadStatus::readFailed, std::string(kTraceChangedMessage));
    }
    return ParseFlightTrace(buffer.data(), buffer.size());
}

}  // namespace kavo::core
