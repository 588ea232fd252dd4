/*
 * Turns /proc/stat into load percentages for the machine and its logical processors. The counters
 * there are running totals, so a load is the change between two passes: CollectProcessorTimes
 * parses the current text, compares it with the baseline of the previous good pass, then stores
 * the new counters as the next baseline. The caller must therefore hand in the same baseline each
 * time, and not from two threads at once, as nothing here locks it. The first pass, and the first
 * one after a failure, deliver processor counts but no percentages.
 */
#include "providers/cpu/cpu_times.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "providers/cpu/hybrid_cores.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

// Keeps every accepted number within 16 bits, which the cast to std::uint16_t in
// CollectProcessorTimes relies on.
constexpr std::uint32_t kLargestProcessorNumber = 65535;

// Compares each term with the room left before adding it, so the sum stops at kSaturated instead
// of wrapping to a small number that would look like a counter running backwards.
std::uint64_t SaturatingSum(std::initializer_list<std::uint64_t> terms) {
    std::uint64_t sum = 0;
    for (std::uint64_t term : terms) {
        if (term > kSaturated - sum) return kSaturated;
        sum += term;
    }
    return sum;
}

struct CounterSums {
    std::uint64_t total = 0;
    std::uint64_t busy = 0;
    std::uint64_t kernel = 0;
};

// Idle and iowait count only towards the total, and the kernel terms are a subset of the busy
// ones. With user 100, system 50, idle 800, iowait 40, irq 5, softirq 5 and the rest 0, the total
// is 1000, busy 160 and kernel 60.
CounterSums SumCounters(const CpuTimeCounters& c) {
    return {
        SaturatingSum({c.user, c.nice, c.system, c.idle, c.iowait, c.irq, c.softirq, c.steal}),
        SaturatingSum({c.user, c.nice, c.system, c.irq, c.softirq, c.steal}),
        SaturatingSum({c.system, c.irq, c.softirq}),
    };
}

// Accepts "cpu" and "cpu12" but not "cpufreq". The bare name passes because all_of is true for an
// empty range, and a name shorter than three characters is turned away before begin() + 3 is
// formed.
bool IsCpuName(std::string_view name) {
    if (name.substr(0, 3) != "cpu") return false;
    return std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Parses into a local set and copies it to `counters` only after the last check, which is what
// keeps a bad line from leaving half its columns behind.
int ParseProcStatCpuCounters(std::string_view line, ProcStatCpuCounters& counters) {
    CpuTimeCounters parsed;
    std::array<std::uint64_t*, 8> fields{&parsed.user,    &parsed.nice,   &parsed.system,
                                         &parsed.idle,    &parsed.iowait, &parsed.irq,
                                         &parsed.softirq, &parsed.steal};
    // The name and the columns read; later columns are not looked at.
    std::array<std::string_view, 1 + fields.size()> tokens;
    const std::size_t found = SplitLeadingWords(line, tokens);
    // Five words are the name and the first four columns. Columns missing after that keep their
    // zero: "cpu0 10 0 5 85" fills user to idle and leaves iowait to steal at 0.
    if (found < 5 || !IsCpuName(tokens[0])) return kCpuLineMalformed;
    const std::size_t columns = found - 1;
    for (std::size_t i = 0; i < columns; ++i) {
        if (!ParseTrimmedUInt64(tokens[i + 1], fields[i])) return kCpuLineMalformed;
    }

    if (tokens[0].size() == 3) {
        counters.aggregate = parsed;
        counters.aggregatePresent = true;
        return 0;
    }
    std::uint32_t number = 0;
    if (!ParseTrimmedUInt32(tokens[0].substr(3), &number) || number > kLargestProcessorNumber ||
        counters.perProcessor.size() >= kMaxProcessorLines) {
        return kCpuNumberOutOfRange;
    }
    // A second line with the same number replaces the first.
    counters.perProcessor[number] = parsed;
    return 0;
}

int ParseProcStatText(std::string_view text, ProcStatCpuCounters& counters) {
    std::string_view rest = text;
    std::string_view line;
    while (NextLine(rest, line)) {
        // The prefix alone sends a line to the parser, so one such as "cpux 1 2 3 4" fails the
        // whole text rather than being skipped. Other lines are passed over until the aggregate
        // has been seen.
        if (line.substr(0, 3) == "cpu") {
            if (int error = ParseProcStatCpuCounters(line, counters); error != 0) return error;
        } else if (counters.aggregatePresent) {
            // The processor lines come first; whatever follows them is not ours.
            break;
        }
    }
    if (!counters.aggregatePresent || counters.perProcessor.empty()) return kCpuLineMalformed;
    return 0;
}

CpuTimesUsage ComputeCpuTimesUsage(const CpuTimeCounters& previous, bool previousPresent,
                                   const CpuTimeCounters& current,
                                   const core::ValueProvenance& provenance) {
    const auto unavailable = [&provenance] {
        core::ObservedValue<double> value;
        value.status = core::ObservedValueStatus::notYetAvailable;
        value.provenance = provenance;
        return CpuTimesUsage{value, value};
    };
    if (!previousPresent) return unavailable();
    const CounterSums before = SumCounters(previous);
    const CounterSums now = SumCounters(current);
    // The total must have grown, since an equal one would make the divisor zero. A busy or kernel
    // sum that shrank would wrap in the unsigned subtraction below and show up as a huge load.
    if (now.total <= before.total || now.busy < before.busy || now.kernel < before.kernel) {
        return unavailable();
    }
    const long double totalDelta = static_cast<long double>(now.total - before.total);
    // If total goes from 1000 to 1200, busy from 160 to 210 and kernel from 60 to 80, the shares
    // are 50 * 100 / 200 = 25 percent and 20 * 100 / 200 = 10 percent.
    long double busy = static_cast<long double>(now.busy - before.busy) * 100.0L / totalDelta;
    long double kernel = static_cast<long double>(now.kernel - before.kernel) * 100.0L / totalDelta;
    double utilization = std::clamp(static_cast<double>(busy), 0.0, 100.0);
    double kernelShare = std::max(static_cast<double>(kernel), 0.0);
    // The cap keeps the kernel share from exceeding the utilization it is part of.
    kernelShare = std::min(kernelShare, utilization);
    return {core::MakeObservedDouble(provenance, utilization),
            core::MakeObservedDouble(provenance, kernelShare)};
}

ProcessorTimesOutcome CollectProcessorTimes(CpuTimesBaseline& baseline, core::SystemRecord& record,
                                            const core::ValueProvenance& provenance,
                                            const std::filesystem::path& procRoot,
                                            const std::filesystem::path& sysRoot) {
    ProcessorTimesOutcome outcome;
    ProcStatCpuCounters counters;
    const BufferedFileRead read = baseline.procStat.Read(procRoot, "stat", kProcStatCap,
                                                         PieceEnd::shortPiece, baseline.buffer);
    outcome.error = read.complete ? ParseProcStatText(read.contents, counters) : read.error;
    record.logicalProcessors.clear();

    if (outcome.error != 0) {
        // Without the reset, the next good pass would measure across the gap. Now it reports
        // notYetAvailable and starts a fresh baseline; the kept file and buffer are not touched by
        // it.
        baseline.Reset();
        // The count still gets a value when /proc/stat fails. sysconf returns -1 on error, which
        // becomes 1 here, so the count is never 0 on this path.
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        record.logicalProcessorCount = online < 1
                                           ? 1u
                                           : static_cast<std::uint32_t>(std::min<unsigned long>(
                                                 static_cast<unsigned long>(online),
                                                 std::numeric_limits<std::uint32_t>::max()));
        record.cpuPercent =
            MakeUnavailableValue<double>(core::ObservedValueStatus::transientError, provenance);
        record.cpuKernelPercent = record.cpuPercent;
        return outcome;
    }

    outcome.read = true;
    outcome.processorNumbers.reserve(counters.perProcessor.size());
    // The map iterates in key order, which gives the ascending list that the classifier and the
    // outcome promise.
    for (const auto& entry : counters.perProcessor) outcome.processorNumbers.push_back(entry.first);
    const auto classes = ClassifyHybridCores(outcome.processorNumbers, sysRoot);

    record.logicalProcessorCount = static_cast<std::uint32_t>(counters.perProcessor.size());
    record.logicalProcessors.reserve(counters.perProcessor.size());
    auto previous = baseline.previousProcessorCpuTimes.begin();
    const auto previousEnd = baseline.previousProcessorCpuTimes.end();
    for (const auto& [number, current] : counters.perProcessor) {
        // Both maps are ordered, so one forward walk finds each previous entry.
        while (previous != previousEnd && previous->first < number) ++previous;
        // With previous numbers 0, 1, 3 and current ones 0, 2, 3, the walk for 2 stops at 3 and
        // finds no match, so processor 2 has no load yet; 3 then matches the entry the walk is
        // standing on.
        const bool known = previous != previousEnd && previous->first == number;
        CpuTimesUsage usage = ComputeCpuTimesUsage(known ? previous->second : CpuTimeCounters{},
                                                   known, current, provenance);
        core::LogicalProcessorSnapshot processor;
        processor.group = 0;
        processor.number = static_cast<std::uint16_t>(number);
        // A processor the classifier left out keeps the default class of the snapshot.
        if (auto it = classes.find(number); it != classes.end()) {
            processor.processorClass = static_cast<core::LogicalProcessorClass>(it->second);
        }
        processor.utilizationPercent = std::move(usage.utilizationPercent);
        processor.kernelPercent = std::move(usage.kernelPercent);
        record.logicalProcessors.push_back(std::move(processor));
    }

    CpuTimesUsage total =
        ComputeCpuTimesUsage(baseline.previousCpuTimes, baseline.previousCpuTimesPresent,
                             counters.aggregate, provenance);
    record.cpuPercent = std::move(total.utilizationPercent);
    record.cpuKernelPercent = std::move(total.kernelPercent);

    // This has to follow the loop and the total: the move replaces the map that `previous` walks
    // through and gives away the current counters.
    baseline.previousProcessorCpuTimes = std::move(counters.perProcessor);
    baseline.previousCpuTimes = counters.aggregate;
    baseline.previousCpuTimesPresent = true;
    return outcome;
}

}  // namespace kavo::providers
