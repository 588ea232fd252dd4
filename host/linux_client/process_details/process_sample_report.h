#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text report of "Create process sample": identity, command line, /proc status, memory
// summary and per-thread kernel stacks of one process, collected on the sample worker.
namespace kavo::host::linux_client {

struct ProcessSampleTarget {
    std::uint32_t pid = 0;
    std::uint64_t expectedStartIdentity = 0;
    std::string processName;
    std::string collectedAt;
    std::string processFolder;  // "/proc/<pid>"
};

enum ProcessSampleStatus : std::int32_t {
    kProcessSampleComplete = 0,
    kProcessSampleTargetGone = 1,
    kProcessSampleCancelled = 2,
};

struct ProcessSampleReport {
    std::int32_t status = kProcessSampleTargetGone;
    std::string text;
    std::uint64_t threadCount = 0;
    std::uint64_t listedThreads = 0;
    bool truncated = false;
};

// Whole-file content and whether the file was read completely within the per-file cap.
using SampleFileReader = std::function<std::pair<std::string, bool>(const std::string& path)>;
// The numeric entry names of a folder, in the folder's order.
using SampleThreadLister = std::function<std::vector<std::uint64_t>(const std::string& folder)>;

inline constexpr std::uint64_t kProcessSampleFileCap = 4194304;
inline constexpr std::size_t kProcessSampleReportCap = 4194304;
inline constexpr std::size_t kProcessSampleThreadLimit = 512;

// The start time (field 22) of a /proc/<pid>/stat text; empty when malformed.
std::optional<std::uint64_t> ParseStatStartTime(std::string_view statText);

void AppendReportSection(std::string& report, std::string_view heading, std::string_view body);
// As AppendReportSection, with the body replaced by a note when it would push the report past
// its cap; `truncated` is set then.
void AppendBoundedReportSection(std::string& report, std::string_view heading,
                                std::string_view body, bool& truncated);

ProcessSampleReport BuildProcessSampleReport(const ProcessSampleTarget& target,
                                             const SampleFileReader& readFile,
                                             const SampleThreadLister& listThreads,
                                             std::stop_token stop);

// The readers the sample worker uses: procfs through the bounded reader, and a folder walk.
std::pair<std::string, bool> ReadProcessSampleFile(const std::string& path);
std::vector<std::uint64_t> ListProcessSampleThreads(const std::string& folder);

}  // namespace kavo::host::linux_client
