#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/process_snapshot.h"

namespace kavo::providers {

// The fields of one /proc/<pid>/stat line that the collectors use.
struct ProcessStat {
    std::int32_t pid = 0;
    std::string comm;
    char state = '\0';
    std::uint32_t ppid = 0;
    std::uint64_t flags = 0;
    std::uint64_t minflt = 0;
    std::uint64_t majflt = 0;
    std::uint64_t utime = 0;
    std::uint64_t stime = 0;
    std::int64_t priority = 0;
    std::int64_t nice = 0;
    std::uint64_t num_threads = 0;
    std::uint64_t starttime = 0;  // clock ticks after boot; never 0 in a parsed record
    std::uint64_t vsize = 0;
    std::int64_t rss = 0;  // pages
    // Bounds of the program's code; 0 when the line does not show them (no access to the
    // process, or a process without memory).
    std::uint64_t startcode = 0;
    std::uint64_t endcode = 0;
};

// Empty when the line is malformed. The name may hold blanks and parentheses: it ends at the
// last ')' that is followed by a blank, a state letter and a blank.
std::optional<ProcessStat> ParseProcessStat(std::string_view text);
// The same into `stat`, whose name keeps its room; false (and `stat` unspecified) when the
// line is malformed.
bool ParseProcessStat(std::string_view text, ProcessStat& stat);

// Reads <procRoot>/<pid>/stat. `error` (optional) receives 0, the read's error number, or 71
// when the text is malformed or names another process.
std::optional<ProcessStat> ReadProcessStat(const std::filesystem::path& procRoot, std::uint32_t pid,
                                           std::int32_t* error);
std::optional<ProcessStat> ReadProcessStat(std::uint32_t pid, std::int32_t* error);

class ProcessDirectory;
// The stat line of the process that `directory` holds open.
std::optional<ProcessStat> ReadProcessStat(const ProcessDirectory& directory, std::int32_t* error);
// The same through a read buffer the caller reuses.
std::optional<ProcessStat> ReadProcessStat(const ProcessDirectory& directory,
                                           std::vector<char>& buffer, std::int32_t* error);
// The same into a record the caller reuses; false when there is none.
bool ReadProcessStat(const ProcessDirectory& directory, std::vector<char>& buffer,
                     ProcessStat& stat, std::int32_t* error);

// The process's identity: its pid and stat start time. Errors as for ReadProcessStat.
std::optional<core::ProcessKey> ReadProcessKey(const std::filesystem::path& procRoot,
                                               std::int32_t pid, std::int32_t* error);
std::optional<core::ProcessKey> ReadProcessKey(std::int32_t pid, std::int32_t* error);

}  // namespace kavo::providers
