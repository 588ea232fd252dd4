/*
 * Fills the operating system fields of a system record: load averages, distribution, kernel
 * release and version. CollectOsRelease is the entry point. It reads the load averages on each
 * call but takes the distribution name and kernel release from the caller's cache once they are
 * known. Failed reads of those two are not cached, so a later call tries again.
 */
#include "providers/os/os_facts.h"

#include <sys/utsname.h>

#include <charconv>
#include <cmath>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

// Locale-independent on purpose: the GUI may switch the process to a decimal comma.
std::optional<double> ParseAverage(std::string_view word) {
    double value = 0.0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // The whole word must be a number: "0.5x" stops before `last` and is refused. from_chars also
    // accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || ptr != last || !std::isfinite(value) || value < 0.0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::string> ReadKernelRelease() {
    utsname names{};
    if (uname(&names) != 0) return std::nullopt;
    return std::string(names.release);
}

std::optional<LoadAverage> ParseLoadAverage(std::string_view text) {
    const auto words = SplitWhitespace(text);
    // "0.52 0.48 0.40 2/1310 90211" gives the three averages, 2 runnable tasks and 1310 in total;
    // words after the fourth are ignored.
    if (words.size() < 4) return std::nullopt;
    const auto one = ParseAverage(words[0]);
    const auto five = ParseAverage(words[1]);
    const auto fifteen = ParseAverage(words[2]);
    if (!one || !five || !fifteen) return std::nullopt;
    LoadAverage load{*one, *five, *fifteen, std::nullopt, std::nullopt};
    const std::string_view tasks = words[3];
    if (const auto slash = tasks.find('/'); slash != std::string_view::npos) {
        std::uint64_t runnable = 0;
        std::uint64_t total = 0;
        // Both halves must parse before either is stored, so the counts appear as a pair or not at
        // all, and a bad pair does not cost the averages.
        if (ParseTrimmedUInt64(tasks.substr(0, slash), &runnable) &&
            ParseTrimmedUInt64(tasks.substr(slash + 1), &total)) {
            load.runnableTasks = runnable;
            load.totalTasks = total;
        }
    }
    return load;
}

void CollectLoadAverage(core::SystemRecord& record, const core::ValueProvenance& provenance,
                        const std::filesystem::path& procRoot) {
    BoundedFileRead read = ReadBoundedFile(procRoot / "loadavg", kLoadAverageCap);
    // On an incomplete read or text that does not parse, the load fields of the record are left as
    // the caller passed them.
    if (!read.complete) return;
    const auto load = ParseLoadAverage(read.contents);
    if (!load) return;
    record.linuxLoadAverageOne = core::MakeObservedDouble(provenance, load->one);
    record.linuxLoadAverageFive = core::MakeObservedDouble(provenance, load->five);
    record.linuxLoadAverageFifteen = core::MakeObservedDouble(provenance, load->fifteen);
    if (load->runnableTasks && load->totalTasks) {
        record.linuxRunnableTaskCount = MakeObservedInteger(provenance, *load->runnableTasks);
        record.linuxTotalTaskCount = MakeObservedInteger(provenance, *load->totalTasks);
    }
}

void CollectOsRelease(core::SystemRecord& record, const core::SampleRequest& request,
                      std::uint64_t sampledAt, OsFactsCache& cache, const OsFactsSources& sources) {
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.system.metadata", request, sampledAt);
    CollectLoadAverage(record, provenance, sources.procRoot);

    if (!cache.distributionName) {
        BoundedFileRead read = ReadBoundedFile(sources.osReleasePath, kOsReleaseCap);
        if (read.complete) {
            OsReleaseFacts facts = ParseOsRelease(read.contents);
            // The version is stored even when the name turns out empty. Only a stored name ends
            // the reading, so in that case the file is read and the version replaced on the next
            // call.
            cache.osVersion = std::move(facts.version);
            if (!facts.name.empty()) cache.distributionName = std::move(facts.name);
        }
    }
    // The text is copied, since the cache must keep its own for the following calls.
    record.linuxDistribution =
        cache.distributionName
            ? MakeObservedText(std::string(*cache.distributionName), provenance)
            : MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance);

    // With no source, or one that returns nothing, the cache stays unset and the release is
    // reported as a transient error.
    if (!cache.kernelRelease && sources.kernelRelease != nullptr) {
        cache.kernelRelease = sources.kernelRelease();
    }
    record.linuxKernelRelease =
        cache.kernelRelease
            ? MakeObservedText(std::string(*cache.kernelRelease), provenance)
            : MakeUnavailableValue<std::string>(ObservedValueStatus::transientError, provenance);

    // Copies status and provenance along with the text, so both Linux fields must be final by this
    // point.
    record.operatingSystemName = record.linuxDistribution;
    record.operatingSystemBuild = record.linuxKernelRelease;

    // An unset version and an empty one differ: the first is reported as not yet available, the
    // second as unsupported because the stored facts hold no version text.
    if (!cache.osVersion) {
        record.operatingSystemVersion =
            MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance);
    } else if (cache.osVersion->empty()) {
        record.operatingSystemVersion =
            MakeUnavailableValue<std::string>(ObservedValueStatus::unsupported, provenance);
    } else {
        record.operatingSystemVersion = MakeObservedText(std::string(*cache.osVersion), provenance);
    }
}

}  // namespace kavo::providers
