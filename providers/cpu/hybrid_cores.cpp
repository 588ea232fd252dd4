/*
 * Sorts logical processors into performance and efficiency classes from files below the sysfs
 * root. ClassifyHybridCores first reads two CPU lists, one for each class; if either comes back
 * empty, it compares the capacity values of the processors instead. The answer goes into one cache
 * shared by the process, and the mutex is held through the file reads, so concurrent callers wait
 * for the first one and then reuse its result if they ask for the same processors and root.
 */
#include "providers/cpu/hybrid_cores.h"

#include <charconv>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

constexpr std::uint64_t kSmallFileCap = 65536;
// Limits one range element to 65,536 numbers, so a short text such as "0-4294967295" cannot fill
// the set with billions of entries.
constexpr std::uint64_t kLargestRangeSpan = 65535;

// Holds a single result together with the inputs it belongs to. Callers that alternate between two
// roots or lists would replace it each time. The mutex guards all the other fields.
struct HybridCoreCache {
    std::mutex mutex;
    bool filled = false;
    std::filesystem::path sysRoot;
    std::vector<std::uint32_t> processorNumbers;
    std::map<std::uint32_t, std::int32_t> classes;
};

HybridCoreCache& SharedCache() {
    static HybridCoreCache cache;
    return cache;
}

// "8" adds one number and "0-3" adds four, while "3-0" is rejected. All checks come before the
// first insert, so a failed element adds nothing to `out`.
bool ParseRangeElement(std::string_view element, std::set<std::uint32_t>& out) {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    const auto hyphen = element.find('-');
    if (hyphen == std::string_view::npos) {
        if (!ParseTrimmedUInt64(element, &start)) return false;
        end = start;
    } else if (!ParseTrimmedUInt64(element.substr(0, hyphen), &start) ||
               !ParseTrimmedUInt64(element.substr(hyphen + 1), &end)) {
        return false;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    if (start > kMax || end > kMax || end < start || end - start > kLargestRangeSpan) return false;
    // The counter is 64 bits wide because a 32-bit one would wrap at 4294967295 and never pass
    // `end`.
    for (std::uint64_t n = start; n <= end; ++n) out.insert(static_cast<std::uint32_t>(n));
    return true;
}

// Capacity files hold one decimal, possibly after leading white space; anything after the
// digits is ignored.
std::optional<std::uint32_t> ReadCapacity(const std::filesystem::path& path) {
    BoundedFileRead read = ReadBoundedFile(path, kSmallFileCap);
    if (!read.complete) return std::nullopt;
    std::string_view text = read.contents;
    std::size_t i = 0;
    while (i < text.size() && IsAsciiWhitespace(text[i])) ++i;
    std::uint64_t value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // Tests for the end before looking at the character, which covers a file that is empty or
    // holds only white space.
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr == first || value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Only the two extremes get a definite class. Capacities 1024, 800 and 400 give performance,
// unknown and efficiency.
std::map<std::uint32_t, std::int32_t> ClassifyByCapacity(
    const std::vector<std::uint32_t>& processorNumbers, const std::filesystem::path& sysRoot) {
    std::map<std::uint32_t, std::uint32_t> capacities;
    const std::filesystem::path cpuDirectory = sysRoot / "devices/system/cpu";
    for (std::uint32_t n : processorNumbers) {
        auto capacity = ReadCapacity(cpuDirectory / ("cpu" + std::to_string(n)) / "cpu_capacity");
        // A partial picture would mislabel cores, so one bad file voids the whole method.
        if (!capacity) return {};
        capacities[n] = *capacity;
    }
    std::set<std::uint32_t> distinct;
    for (const auto& [n, capacity] : capacities) distinct.insert(capacity);
    // Equal capacities mean there is nothing to tell apart, so no processor gets an entry. The
    // test also covers an empty processor list, for which the begin and rbegin below would be
    // invalid.
    if (distinct.size() < 2) return {};
    const std::uint32_t smallest = *distinct.begin();
    const std::uint32_t largest = *distinct.rbegin();
    std::map<std::uint32_t, std::int32_t> classes;
    for (const auto& [n, capacity] : capacities) {
        if (capacity == largest) {
            classes[n] = kProcessorClassPerformance;
        } else if (capacity == smallest) {
            classes[n] = kProcessorClassEfficiency;
        } else {
            classes[n] = kProcessorClassUnknown;
        }
    }
    return classes;
}

}  // namespace

const char* ProcessorClassText(std::int32_t processorClass) noexcept {
    switch (processorClass) {
        case kProcessorClassPerformance:
            return "performance";
        case kProcessorClassEfficiency:
            return "efficiency";
        default:
            return "unknown";
    }
}

// Only the first line counts, and one bad element discards the numbers gathered so far: "0-3,8"
// gives 0, 1, 2, 3 and 8, while "0-3,x" gives an empty set.
std::set<std::uint32_t> ReadCpuListFile(const std::filesystem::path& path) {
    BoundedFileRead read = ReadBoundedFile(path, kSmallFileCap);
    if (!read.complete) return {};
    std::string_view line = read.contents;
    if (auto feed = line.find('\n'); feed != std::string_view::npos) line = line.substr(0, feed);

    std::set<std::uint32_t> numbers;
    std::size_t pos = 0;
    while (true) {
        const auto comma = line.find(',', pos);
        const std::string_view element = line.substr(
            pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        // The test for an empty element rejects an empty line and a doubled comma as in "0,,2".
        if (element.empty() || !ParseRangeElement(element, numbers)) return {};
        // A comma as the very last character closes the list.
        if (comma == std::string_view::npos || comma + 1 == line.size()) break;
        pos = comma + 1;
    }
    return numbers;
}

std::map<std::uint32_t, std::int32_t> ClassifyHybridCores(
    const std::vector<std::uint32_t>& processorNumbers, const std::filesystem::path& sysRoot) {
    HybridCoreCache& cache = SharedCache();
    std::lock_guard lock(cache.mutex);
    // The vectors are compared in order, so the same processors listed differently count as a new
    // request.
    if (cache.filled && cache.sysRoot == sysRoot && cache.processorNumbers == processorNumbers) {
        return cache.classes;
    }

    const std::filesystem::path pmuDirectory = sysRoot / "bus/event_source/devices";
    const auto performance = ReadCpuListFile(pmuDirectory / "cpu_core/cpus");
    const auto efficiency = ReadCpuListFile(pmuDirectory / "cpu_atom/cpus");

    std::map<std::uint32_t, std::int32_t> classes;
    // Both lists are needed, because one alone does not show a mix of cores. A number found in
    // both counts as performance, and one found in neither gets no entry.
    if (!performance.empty() && !efficiency.empty()) {
        for (std::uint32_t n : processorNumbers) {
            if (performance.count(n) != 0) {
                classes[n] = kProcessorClassPerformance;
            } else if (efficiency.count(n) != 0) {
                classes[n] = kProcessorClassEfficiency;
            }
        }
    } else {
        classes = ClassifyByCapacity(processorNumbers, sysRoot);
    }

    // An empty result is kept too, so a machine without hybrid cores does not have its files read
    // again on every sample.
    cache.sysRoot = sysRoot;
    cache.processorNumbers = processorNumbers;
    cache.classes = classes;
    cache.filled = true;
    return classes;
}

}  // namespace kavo::providers
