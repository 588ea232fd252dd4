/*
 * Collects the arguments, environment and open descriptors of one process from procfs.
 * ReadProcessDetails compares the start time before and after BuildProcessDetails has filled the
 * record and returns a blank one if either check fails. Each of the three parts has its own
 * status, so a refused environment does not hide readable arguments.
 */
#include "providers/process/process_details.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <utility>

#include "providers/process/process_stat.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// A stat record that cannot be read counts as a different process, so the caller drops the details
// when in doubt.
bool SameProcess(const std::filesystem::path& procRoot, const core::ProcessKey& key) {
    std::int32_t error = 0;
    const std::optional<ProcessStat> stat = ReadProcessStat(procRoot, key.pid, &error);
    return stat && stat->starttime == key.startIdentity;
}

struct DescriptorNumbers {
    std::vector<std::uint32_t> lowest;  // ascending, at most kDescribedDescriptorLimit
    std::uint64_t total = 0;
};

// Every descriptor is counted, but only the lowest numbers are kept, so a huge descriptor
// table costs time and not memory.
std::optional<DescriptorNumbers> ListDescriptorNumbers(DIR* dir) {
    // The top is the largest number kept and the first to give way. With a limit of 3 and the
    // numbers 9, 4, 7, 2, the 2 pushes out the 9: 2, 4 and 7 stay and the total is 4.
    std::priority_queue<std::uint32_t> kept;  // largest on top
    DescriptorNumbers numbers;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        std::uint32_t number = 0;
        if (ParseTrimmedUInt32(entry->d_name, &number)) {
            ++numbers.total;
            if (kept.size() < kDescribedDescriptorLimit) {
                kept.push(number);
            } else if (number < kept.top()) {
                kept.pop();
                kept.push(number);
            }
        }
        errno = 0;
    }
    // errno was cleared before each readdir, so a value here means that the listing broke off, and
    // the partial total is discarded.
    if (errno != 0) {
        return std::nullopt;
    }
    numbers.lowest.resize(kept.size());
    // The heap gives the largest number first, so filling from the back leaves the list ascending.
    for (auto it = numbers.lowest.rbegin(); it != numbers.lowest.rend(); ++it) {
        *it = kept.top();
        kept.pop();
    }
    return numbers;
}

void ReadDescriptors(ProcessDetails& record, const std::filesystem::path& fdDirectory) {
    DIR* dir = ::opendir(fdDirectory.c_str());
    if (dir == nullptr) {
        // Other errors leave the status as the fresh record had it.
        if (IsAccessDeniedError(errno)) {
            record.descriptorsStatus = DetailReadStatus::accessDenied;
        }
        return;
    }
    std::optional<DescriptorNumbers> numbers = ListDescriptorNumbers(dir);
    ::closedir(dir);
    if (!numbers) {
        return;
    }
    record.descriptorsStatus = DetailReadStatus::available;
    // One place more than the numbers kept, for the summary line below.
    record.descriptors.reserve(numbers->lowest.size() + 1);
    for (const std::uint32_t number : numbers->lowest) {
        const LinkTargetRead link = ReadLinkTarget(fdDirectory / std::to_string(number));
        if (!link.target.empty()) {  // closed meanwhile, or unreadable
            record.descriptors.push_back(DescribeDescriptorTarget(link.target));
        }
    }
    // Counts only the numbers beyond the limit. A descriptor whose link could not be read above is
    // neither listed nor included in this figure.
    if (numbers->total > numbers->lowest.size()) {
        ProcessDescriptorEntry summary;
        summary.kind = ProcessDescriptorEntry::other;
        summary.text = "(" + std::to_string(numbers->total - numbers->lowest.size()) +
                       " more open descriptors not shown)";
        record.descriptors.push_back(std::move(summary));
    }
}

}  // namespace

void ReadNulSeparatedList(const std::filesystem::path& file, std::vector<std::string>& list,
                          DetailReadStatus& status) {
    const BoundedFileRead read = ReadBoundedFile(file, kProcessDetailsListCap);
    // An incomplete read is not shown in part: the list is emptied and the status says why.
    if (!read.complete) {
        list.clear();
        status = IsAccessDeniedError(read.error) ? DetailReadStatus::accessDenied
                                                 : DetailReadStatus::unavailable;
        return;
    }
    std::vector<std::string> elements;
    std::string_view rest = read.contents;
    while (!rest.empty()) {
        // The bytes "ls", NUL, "-l", NUL give two elements, as the closing NUL adds no empty one.
        // Two NULs in a row do give an empty element, and a last piece without a NUL is kept.
        const std::size_t end = rest.find('\0');
        elements.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    list = std::move(elements);
    status = DetailReadStatus::available;
}

// Reads by pid number and checks no identity, so the caller must compare the start time on both
// sides of the call. The reset keeps data of an earlier process out of the record.
void BuildProcessDetails(ProcessDetails& record, std::int32_t pid,
                         const std::filesystem::path& procRoot) {
    record = ProcessDetails();
    const std::filesystem::path directory = procRoot / std::to_string(pid);
    ReadNulSeparatedList(directory / "cmdline", record.arguments, record.argumentsStatus);
    ReadNulSeparatedList(directory / "environ", record.environment, record.environmentStatus);
    ReadDescriptors(record, directory / "fd");
}

ProcessDetails ReadProcessDetails(const core::ProcessKey& key,
                                  const std::filesystem::path& procRoot) {
    // The pid is cast to a signed 32-bit number below, where 3000000000 would turn negative.
    if (key.pid == 0 ||
        key.pid > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return {};
    }
    if (!SameProcess(procRoot, key)) {
        return {};
    }
    ProcessDetails record;
    BuildProcessDetails(record, static_cast<std::int32_t>(key.pid), procRoot);
    // The pid may have been taken over while the files were read.
    if (!SameProcess(procRoot, key)) {
        return {};
    }
    return record;
}

}  // namespace kavo::providers
