/*
 * Turns one process's stat line into a ProcessStat, or into a ProcessKey made of the pid and start
 * time. The readers differ in where the bytes come from, a path under a proc root or an already
 * opened ProcessDirectory, and in whether the caller lends a buffer. They all end in the
 * ParseProcessStat that fills a caller's record, and then require the parsed pid to equal the
 * requested one. A line that was read but cannot be parsed, or that names another pid, is reported
 * as kMalformedContentError.
 */
#include "providers/process/process_stat.h"

#include <array>
#include <string>

#include "providers/process/process_directory.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kStatCap = 65536;
// Fields 4 to 24 of the line must be there; 26 and 27 are taken when they are.
constexpr std::size_t kNeededTokens = 21;
// Tokens start at field 4, so 24 of them reach field 27, the last one used; later fields are
// ignored.
constexpr std::size_t kWantedTokens = 24;

// Part of the test for where the name ends: a ')' before a letter not listed here is not taken as
// the end of a non-empty name.
constexpr bool IsStateLetter(char c) noexcept {
    switch (c) {
        case 'D':
        case 'I':
        case 'K':
        case 'P':
        case 'R':
        case 'S':
        case 'T':
        case 'W':
        case 'X':
        case 'Z':
        case 't':
        case 'x':
            return true;
        default:
            return false;
    }
}

// Token index of a stat field, counting the pid as field 1.
constexpr std::size_t Field(std::size_t number) noexcept { return number - 4; }

}  // namespace

// Returns a record only on success, so a partly filled one never reaches the caller.
std::optional<ProcessStat> ParseProcessStat(std::string_view text) {
    ProcessStat stat;
    if (!ParseProcessStat(text, stat)) {
        return std::nullopt;
    }
    return stat;
}

// Fills a record that may be reused from an earlier line. On false it can hold a mix of old and
// new fields and must not be used.
bool ParseProcessStat(std::string_view text, ProcessStat& stat) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        return false;
    }
    std::uint32_t pid = 0;
    if (!ParseTrimmedUInt32(text.substr(0, open), &pid) || pid == 0) {
        return false;
    }
    if (open + 1 >= text.size()) {
        return false;
    }
    std::size_t close = std::string_view::npos;
    // The name may itself contain spaces and parentheses, so the search runs backwards for a ')'
    // followed by a space, a state letter and a space. In "42 (a) b) S 1 ..." the ')' at index 8
    // matches first, which gives the name "a) b"; a forward search would stop at index 5.
    for (std::size_t c = text.size() - 1; c > open; --c) {
        if (text[c] != ')') {
            continue;
        }
        if (c == open + 1) {
            if (c + 3 < text.size()) {
                close = c;
            }
            break;
        }
        if (c + 3 < text.size() && text[c + 1] == ' ' && IsStateLetter(text[c + 2]) &&
            text[c + 3] == ' ') {
            close = c;
            break;
        }
    }
    if (close == std::string_view::npos) {
        return false;
    }

    std::array<std::string_view, kWantedTokens> tokens;
    std::size_t count = 0;
    // The close was accepted only with close + 3 inside the text, so this offset is at most the
    // size and substr cannot throw.
    std::string_view rest = text.substr(close + 4);
    std::string_view word;
    while (count < kWantedTokens && NextWord(rest, word)) {
        tokens[count++] = word;
    }
    if (count < kNeededTokens) {
        return false;
    }

    stat.pid = static_cast<std::int32_t>(pid);
    stat.state = text[close + 2];
    // The chain stops at the first field that fails, leaving the later ones as they were.
    const bool parsed = ParseTrimmedUInt32(tokens[Field(4)], &stat.ppid) &&
                        ParseTrimmedUInt64(tokens[Field(9)], &stat.flags) &&
                        ParseTrimmedUInt64(tokens[Field(10)], &stat.minflt) &&
                        ParseTrimmedUInt64(tokens[Field(12)], &stat.majflt) &&
                        ParseTrimmedUInt64(tokens[Field(14)], &stat.utime) &&
                        ParseTrimmedUInt64(tokens[Field(15)], &stat.stime) &&
                        ParseTrimmedInt64(tokens[Field(18)], &stat.priority) &&
                        ParseTrimmedInt64(tokens[Field(19)], &stat.nice) &&
                        ParseTrimmedUInt64(tokens[Field(20)], &stat.num_threads) &&
                        ParseTrimmedUInt64(tokens[Field(22)], &stat.starttime) &&
                        ParseTrimmedUInt64(tokens[Field(23)], &stat.vsize) &&
                        ParseTrimmedInt64(tokens[Field(24)], &stat.rss);
    // The start time is half of the process key, so a line with zero there is rejected.
    if (!parsed || stat.starttime == 0) {
        return false;
    }
    // Every field is written, as the record may hold another process's line.
    if (count < kWantedTokens || !ParseTrimmedUInt64(tokens[Field(26)], &stat.startcode) ||
        !ParseTrimmedUInt64(tokens[Field(27)], &stat.endcode)) {
        // The two addresses are optional but go together: if either is missing or unreadable, both
        // become zero and the parse still succeeds.
        stat.startcode = stat.endcode = 0;
    }
    // Assigning into the existing string lets a reused record keep its capacity.
    stat.comm.assign(text.substr(open + 1, close - open - 1));
    return true;
}

namespace {

// A template because the owning and the buffered reads return different types; it needs only
// complete, error and contents.
template <typename Read>
std::optional<ProcessStat> ParseRead(const Read& read, std::uint32_t pid, std::int32_t* error) {
    if (!read.complete) {
        if (error != nullptr) {
            *error = read.error;
        }
        return std::nullopt;
    }
    std::optional<ProcessStat> stat = ParseProcessStat(read.contents);
    if (!stat || static_cast<std::uint32_t>(stat->pid) != pid) {
        if (error != nullptr) {
            *error = kMalformedContentError;
        }
        return std::nullopt;
    }
    if (error != nullptr) {
        *error = 0;
    }
    return stat;
}

}  // namespace

std::optional<ProcessStat> ReadProcessStat(const std::filesystem::path& procRoot, std::uint32_t pid,
                                           std::int32_t* error) {
    return ParseRead(ReadBoundedFile(procRoot / std::to_string(pid) / "stat", kStatCap), pid,
                     error);
}

std::optional<ProcessStat> ReadProcessStat(std::uint32_t pid, std::int32_t* error) {
    return ReadProcessStat("/proc", pid, error);
}

std::optional<ProcessStat> ReadProcessStat(const ProcessDirectory& directory, std::int32_t* error) {
    return ParseRead(directory.ReadFile("stat", kStatCap), directory.Pid(), error);
}

std::optional<ProcessStat> ReadProcessStat(const ProcessDirectory& directory,
                                           std::vector<char>& buffer, std::int32_t* error) {
    return ParseRead(directory.ReadFile("stat", kStatCap, buffer), directory.Pid(), error);
}

// For repeated sampling: both the buffer and the record are reused. The record is meaningful only
// when this returns true.
bool ReadProcessStat(const ProcessDirectory& directory, std::vector<char>& buffer,
                     ProcessStat& stat, std::int32_t* error) {
    const BufferedFileRead read = directory.ReadFile("stat", kStatCap, buffer);
    std::int32_t outcome = read.complete ? 0 : read.error;
    if (read.complete && (!ParseProcessStat(read.contents, stat) ||
                          static_cast<std::uint32_t>(stat.pid) != directory.Pid())) {
        outcome = kMalformedContentError;
    }
    if (error != nullptr) {
        *error = outcome;
    }
    return outcome == 0;
}

// A later process given the same pid has a different start time, so the two keys differ.
std::optional<core::ProcessKey> ReadProcessKey(const std::filesystem::path& procRoot,
                                               std::int32_t pid, std::int32_t* error) {
    const std::optional<ProcessStat> stat =
        ReadProcessStat(procRoot, static_cast<std::uint32_t>(pid), error);
    if (!stat) {
        return std::nullopt;
    }
    return core::ProcessKey{static_cast<std::uint32_t>(pid), stat->starttime, std::nullopt};
}

std::optional<core::ProcessKey> ReadProcessKey(std::int32_t pid, std::int32_t* error) {
    return ReadProcessKey("/proc", pid, error);
}

}  // namespace kavo::providers
