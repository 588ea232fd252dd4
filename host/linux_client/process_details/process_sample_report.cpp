/*
 * Builds a text report on one process from its procfs folder, reading files and listing threads
 * through functions the caller passes in. BuildProcessSampleReport compares the process start time
 * before collecting and again at the end, and hands out the text only if both checks pass. In
 * between it appends the sections in a fixed order and polls the stop token, so a cancelled run
 * returns without text. The size limits shorten the report and set the truncated flag instead of
 * failing it.
 */
#include "host/linux_client/process_details/process_sample_report.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::string_view kSampleMemoryMapSentence =
    "Not readable: summarizing another user's memory mappings needs ptrace access. Run KAVO as "
    "that user or as root.";
constexpr std::string_view kSampleKernelStackSentence =
    "Not readable: per-thread kernel stacks are root-only on most systems. Run KAVO as root to "
    "capture them.";
constexpr std::string_view kSampleNotIncludedBody =
    "Not included: this report reached its collection limit before this section.";

// The cast matters because std::isspace is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool SampleIsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view SampleTrim(std::string_view text) {
    while (!text.empty() && SampleIsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && SampleIsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A stat file that cannot be read or parsed counts as a mismatch, so callers treat the process as
// gone.
bool ProcessIdentityStillMatches(const ProcessSampleTarget& target,
                                 const SampleFileReader& readFile) {
    const auto [stat, read] = readFile(target.processFolder + "/stat");
    if (!read) return false;
    const auto start = ParseStatStartTime(stat);
    return start && *start == target.expectedStartIdentity;
}

}  // namespace

std::optional<std::uint64_t> ParseStatStartTime(std::string_view statText) {
    // The process name stands in parentheses and may itself hold spaces or ")", so only the last
    // ")" marks its end. In "7 (a) b) S 1" the remaining fields start at "S".
    const std::size_t close = statText.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view rest = statText.substr(close + 1);
    std::string_view token;
    // The first token after the name is field 3, so the twentieth, at index 19, is field 22.
    // Running out of tokens earlier makes the text malformed.
    for (int index = 0; index < 20; ++index) {
        while (!rest.empty() && SampleIsSpace(rest.front())) rest.remove_prefix(1);
        if (rest.empty()) return std::nullopt;
        std::size_t end = 0;
        while (end < rest.size() && !SampleIsSpace(rest[end])) ++end;
        token = rest.substr(0, end);
        rest.remove_prefix(end);
    }
    std::uint64_t value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. With value 1844674407370955161 a digit 5 still
        // fits, giving exactly UINT64_MAX, while a digit 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

void AppendReportSection(std::string& report, std::string_view heading, std::string_view body) {
    report += "\n=== ";
    report += heading;
    report += " ===\n";
    report += body;
    // Ends the body with a line break so that the next heading is set off by a blank line.
    if (body.empty() || body.back() != '\n') report += '\n';
}

void AppendBoundedReportSection(std::string& report, std::string_view heading,
                                std::string_view body, bool& truncated) {
    // The heading and its markers are not in the sum; the extra 256 bytes leave room for them.
    // With 300 bytes already in the report, a body of up to 4193748 bytes is accepted.
    if (report.size() + body.size() + 256 > kProcessSampleReportCap) {
        truncated = true;
        AppendReportSection(report, heading, kSampleNotIncludedBody);
        return;
    }
    AppendReportSection(report, heading, body);
}

ProcessSampleReport BuildProcessSampleReport(const ProcessSampleTarget& target,
                                             const SampleFileReader& readFile,
                                             const SampleThreadLister& listThreads,
                                             std::stop_token stop) {
    ProcessSampleReport result;
    // The result starts out as kProcessSampleTargetGone, so a plain early return reports exactly
    // that.
    if (!ProcessIdentityStillMatches(target, readFile)) return result;

    std::string report = "KAVO process sample\n";
    report += "Process: ";
    if (target.processName.empty()) {
        report += std::to_string(target.pid);
    } else {
        report += target.processName + " (" + std::to_string(target.pid) + ")";
    }
    report += "\nCollected: " + target.collectedAt + "\n";

    const std::string& folder = target.processFolder;
    auto [cmdline, cmdlineRead] = readFile(folder + "/cmdline");
    // Kernel threads have an empty command line; the line is then left out and the report goes on.
    if (cmdlineRead && !cmdline.empty()) {
        // Arguments are separated and ended by NUL bytes: "ls\0-l\0" becomes "ls -l ", and
        // trimming drops the last space.
        std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
        report += "Command line: ";
        report += SampleTrim(cmdline);
        report += '\n';
    }
    if (stop.stop_requested()) {
        result.status = kProcessSampleCancelled;
        return result;
    }

    const std::string statusPath = folder + "/status";
    const auto [status, statusRead] = readFile(statusPath);
    // Unlike the memory summary below, which a sentence can replace, an unreadable status file
    // ends the run as target gone.
    if (!statusRead) return result;
    AppendBoundedReportSection(report, statusPath, status, result.truncated);

    const std::string smapsPath = folder + "/smaps_rollup";
    const auto [smaps, smapsRead] = readFile(smapsPath);
    if (stop.stop_requested()) {
        result.status = kProcessSampleCancelled;
        return result;
    }
    AppendBoundedReportSection(report, smapsPath,
                               smapsRead ? std::string_view(smaps) : kSampleMemoryMapSentence,
                               result.truncated);

    std::vector<std::uint64_t> threads = listThreads(folder + "/task");
    // Directory order is unspecified. Sorting gives a stable listing and means that the limit
    // below keeps the lowest thread ids.
    std::sort(threads.begin(), threads.end());
    // Counted before the list is cut, so the closing note can name the real total.
    result.threadCount = threads.size();
    if (threads.size() > kProcessSampleThreadLimit) {
        result.truncated = true;
        threads.resize(kProcessSampleThreadLimit);
    }

    std::string threadText;
    for (const std::uint64_t tid : threads) {
        if (stop.stop_requested()) {
            result.status = kProcessSampleCancelled;
            return result;
        }
        const std::string taskFolder = folder + "/task/" + std::to_string(tid);
        const auto [stack, stackRead] = readFile(taskFolder + "/stack");
        // A skipped thread is not added to listedThreads, which makes the closing note appear.
        if (!stackRead) continue;
        // The thread text joins the report only after the loop, so both sizes have to be added
        // here. The first stack that does not fit ends the listing, even if a later one would.
        if (threadText.size() + report.size() + stack.size() + 320 > kProcessSampleReportCap) {
            result.truncated = true;
            break;
        }
        const auto [comm, commRead] = readFile(taskFolder + "/comm");
        const std::string_view name = commRead ? SampleTrim(comm) : std::string_view();
        threadText += "Thread " + std::to_string(tid);
        if (!name.empty()) {
            threadText += " (";
            threadText += name;
            threadText += ')';
        }
        threadText += ":\n";
        threadText += stack;
        if (stack.empty() || stack.back() != '\n') threadText += '\n';
        ++result.listedThreads;
    }
    if (threadText.empty()) {
        threadText = kSampleKernelStackSentence;
        threadText += '\n';
    }
    // With 600 threads, 512 kept and 500 of those readable, the note says "500 of 600".
    if (result.listedThreads < result.threadCount) {
        threadText += "(Threads listed: " + std::to_string(result.listedThreads) + " of " +
                      std::to_string(result.threadCount) +
                      ". The rest had unreadable stacks, or the report reached its collection "
                      "limit.)\n";
    }
    // Uses the unbounded append because the loop has already held the stacks within the cap.
    AppendReportSection(report, folder + "/task/*/stack", threadText);

    // Stacks of a process that ended meanwhile, or of a newcomer under its pid, are not its own.
    if (ProcessIdentityStillMatches(target, readFile)) {
        result.status = kProcessSampleComplete;
        result.text = std::move(report);
    }
    return result;
}

std::pair<std::string, bool> ReadProcessSampleFile(const std::string& path) {
    providers::BoundedFileRead read = providers::ReadBoundedFile(path, kProcessSampleFileCap);
    // Partial content is dropped, so a file over the cap counts as unreadable and is not shown cut
    // off.
    if (!read.complete) return {std::string(), false};
    return {std::move(read.contents), true};
}

std::vector<std::uint64_t> ListProcessSampleThreads(const std::string& folder) {
    std::vector<std::uint64_t> ids;
    std::error_code error;
    // The error_code forms keep a folder that vanishes during the walk from throwing; the ids
    // found so far are returned.
    std::filesystem::directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::uint64_t id = 0;
        if (providers::ParseTrimmedUInt64(it->path().filename().native(), &id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace kavo::host::linux_client
