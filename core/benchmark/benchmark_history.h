#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The benchmark history: the last runs of each benchmark category with their two measured
// values and the user's note, the edits that keep it ordered and bounded, and its file text.
namespace kavo::core {

// 0 CPU, 1 GPU, 2 Disk, 3 Internet. Any other index addresses the CPU list, so a stray
// category can never reach past the four lists.
using BenchmarkCategory = std::uint64_t;

inline constexpr BenchmarkCategory kBenchmarkCpu = 0;
inline constexpr BenchmarkCategory kBenchmarkGpu = 1;
inline constexpr BenchmarkCategory kBenchmarkDisk = 2;
inline constexpr BenchmarkCategory kBenchmarkInternet = 3;
inline constexpr std::size_t kBenchmarkCategoryCount = 4;

inline constexpr std::size_t kBenchmarkRunsKept = 100;
inline constexpr std::size_t kBenchmarkNoteCodePoints = 1024;
// The file is read into one buffer and never grows past this when written.
inline constexpr std::size_t kBenchmarkHistoryMaxBytes = 2097152;
// 9999-12-31T23:59:59Z, the last second a four-digit year can show.
inline constexpr std::int64_t kBenchmarkLatestRecordedAt = 253402300799;

// The file's member name of a category: "CPU", "GPU", "Disk" or "Internet".
std::string_view BenchmarkCategoryKey(BenchmarkCategory category);

struct BenchmarkHistoryEntry {
    std::int64_t recordedAt = 0;  // whole seconds since the epoch, UTC
    double left = 0;
    double right = 0;
    std::string note;  // UTF-8, at most 1024 code points

    friend bool operator==(const BenchmarkHistoryEntry&, const BenchmarkHistoryEntry&) = default;
};

using BenchmarkRunList = std::vector<BenchmarkHistoryEntry>;

// Four lists, newest run first, at most 100 runs each.
struct BenchmarkHistory {
    std::array<BenchmarkRunList, kBenchmarkCategoryCount> lists;

    const BenchmarkRunList& Runs(BenchmarkCategory category) const;
    BenchmarkRunList& Runs(BenchmarkCategory category);

    friend bool operator==(const BenchmarkHistory&, const BenchmarkHistory&) = default;
};

// What the file text holds that can be used; anything else is dropped, never an error. A text
// over 2 MiB or beyond the default JSON limits gives empty lists.
BenchmarkHistory ParseBenchmarkHistory(std::string_view text);

// The compact file text. Throws std::invalid_argument for a value that is not finite.
std::string SerializeBenchmarkHistory(const BenchmarkHistory& history);

// Adds a run before every run of the same second or older and drops what falls past 100.
void InsertBenchmarkRun(BenchmarkHistory& history, BenchmarkCategory category,
                        BenchmarkHistoryEntry entry);
// Index 0 is the newest run; an index past the end changes nothing.
void SetBenchmarkRunNote(BenchmarkHistory& history, BenchmarkCategory category, std::size_t index,
                         std::string note);
void EraseBenchmarkRun(BenchmarkHistory& history, BenchmarkCategory category, std::size_t index);
void ClearBenchmarkRuns(BenchmarkHistory& history, BenchmarkCategory category);

// Newest first (runs of one second keep their order), then only the 100 newest.
void OrderBenchmarkRuns(BenchmarkRunList& runs);

// Cuts the note after its 1024th code point, never inside a multi-byte sequence.
void TruncateBenchmarkNote(std::string& note);

// The text in double quotes with each inner double quote doubled; always quoted, so commas
// and line breaks stay inside one field.
std::string QuoteCsvField(std::string_view text);

}  // namespace kavo::core
