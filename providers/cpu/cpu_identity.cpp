/*
 * Works out what the processor is (model, topology, caches, base clock, virtualization) from sysfs
 * and cpuinfo, and separately sums the current clocks. ReadCpuIdentity collects the results of the
 * single readers in one ProcCpuInfo and fills the gaps from the previous record when the processor
 * list is unchanged. CpuIdentityDue tells from that record's validity, list and expiry time when
 * to read again. Identity figures that cannot be read stay empty rather than zero, and sums stop
 * at kSaturated instead of wrapping.
 */
#include "providers/cpu/cpu_identity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <system_error>
#include <tuple>

#include "providers/cpu/cpu_attribute_files.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

// A processor has a handful of cache descriptions; the cap only guards against a broken tree.
constexpr std::size_t kMaxCacheEntries = 256;

std::filesystem::path ProcessorDirectory(const std::filesystem::path& cpuDirectory,
                                         std::uint32_t number) {
    return cpuDirectory / ("cpu" + std::to_string(number));
}

// Scans the whole text once per key, so the order of the keys is the order of preference: a "model
// name" line wins over a "Hardware" line that stands before it. Keys match by exact case, which
// keeps the numeric "model" line of x86 from being taken for "Model".
std::string FindModelName(std::string_view text) {
    for (std::string_view key : {"model name", "Hardware", "Model", "Processor"}) {
        std::string_view found;
        ForEachKeyedLine(text, ':', [&](std::string_view lineKey, std::string_view value) {
            if (found.empty() && lineKey == key && !value.empty()) found = value;
        });
        if (!found.empty()) return std::string(found);
    }
    return {};
}

// Turns a size with an optional binary suffix into bytes: "512K" gives 512 * 1024 = 524288, and a
// bare number is taken as bytes. Empty text or a suffix alone gives none.
std::optional<std::uint64_t> ParseCacheSize(std::string_view text) {
    text = TrimAsciiWhitespace(text);
    if (text.empty()) return std::nullopt;
    std::uint64_t multiplier = 1;
    switch (text.back()) {
        case 'K':
        case 'k':
            multiplier = 1024;
            break;
        case 'M':
        case 'm':
            multiplier = 1048576;
            break;
        case 'G':
        case 'g':
            multiplier = 1073741824;
            break;
        default:
            break;
    }
    // Only a recognised suffix is cut off; any other last character stays for ParseTrimmedUInt64
    // to judge.
    if (multiplier != 1) text.remove_suffix(1);
    std::uint64_t count = 0;
    if (text.empty() || !ParseTrimmedUInt64(text, &count)) return std::nullopt;
    // Dividing the limit finds an overflow before the multiplication below could wrap.
    if (count != 0 && count > kSaturated / multiplier) return kSaturated;
    return count * multiplier;
}

// A value from the fresh read always wins; the older one only fills a gap.
template <typename T>
void FillIfAbsent(std::optional<T>& target, const std::optional<T>& source) {
    if (!target) target = source;
}

}  // namespace

CpuInfoTextFacts ParseCpuInfoText(std::string_view text) {
    CpuInfoTextFacts facts;
    facts.modelName = FindModelName(text);

    long double megahertzSum = 0.0L;
    std::uint64_t megahertzCount = 0;
    bool hardwareVirtualization = false;
    ForEachKeyedLine(text, ':', [&](std::string_view key, std::string_view value) {
        if (key == "cpu MHz") {
            double megahertz = 0.0;
            if (ParseDecimalText(value, &megahertz) && megahertz > 0.0) {
                // Only lines with a positive clock enter the sum and the count, so a zero or
                // unreadable line does not pull the average down.
                megahertzSum += megahertz;
                ++megahertzCount;
            }
        } else if (key == "flags") {
            // Flags are words of the line; the last one has no blank after it.
            for (std::string_view flag : SplitWhitespace(value)) {
                // "vmx" is Intel's flag and "svm" AMD's; "hypervisor" is what a guest sees.
                if (flag == "vmx" || flag == "svm") hardwareVirtualization = true;
                if (flag == "hypervisor") facts.virtualMachine = true;
            }
        }
    });
    if (megahertzCount > 0) {
        // Averages in hertz, and adding 0.5 before floor rounds to the nearest: 2400 and 2600 MHz
        // sum to 5000, which gives 2500000000.
        const long double hz =
            std::floor(megahertzSum * 1000000.0L / static_cast<long double>(megahertzCount) + 0.5L);
        // The bound is 2 to the 64th; converting anything from there up to std::uint64_t would be
        // undefined.
        if (hz < 18446744073709551616.0L) facts.reportedAverageHz = static_cast<std::uint64_t>(hz);
    }
    facts.virtualization =
        hardwareVirtualization ? kVirtualizationSupported : kVirtualizationNotReported;
    return facts;
}

// Counts distinct packages and distinct (package, core) pairs. One missing or unusable id clears
// `complete` but does not stop the loop, so the result may be partial and ReadCpuIdentity has to
// look at the flag.
CpuTopology ReadCpuTopology(const std::vector<std::uint32_t>& processorNumbers,
                            const std::filesystem::path& cpuDirectory) {
    CpuTopology topology;
    // An empty processor list counts as incomplete, since it says nothing about the machine.
    topology.complete = !processorNumbers.empty();
    std::set<std::string> packages;
    std::set<std::pair<std::string, std::string>> cores;
    for (std::uint32_t n : processorNumbers) {
        const auto directory = ProcessorDirectory(cpuDirectory, n) / "topology";
        std::string package = ReadTrimmedTextFile(directory / "physical_package_id");
        std::string core = ReadTrimmedTextFile(directory / "core_id");
        if (package.empty()) {
            topology.complete = false;
            continue;
        }
        std::int64_t packageId = 0;
        // An id that is not a number from 0 up, such as -1, gets no entry in packageOfProcessor,
        // yet its text still counts as a package below.
        if (ParseTrimmedInt64(package, &packageId) && packageId >= 0) {
            topology.packageOfProcessor[n] = packageId;
        } else {
            topology.complete = false;
        }
        packages.insert(package);
        if (core.empty()) {
            topology.complete = false;
            continue;
        }
        // Core ids may repeat from one package to the next, so the package is part of the key:
        // core 0 in two packages makes two cores. This copy has to precede the moves on the next
        // line.
        cores.emplace(package, core);
        topology.coreOfProcessor[n] = {std::move(package), std::move(core)};
    }
    if (!packages.empty()) topology.socketCount = packages.size();
    if (!cores.empty()) topology.physicalCoreCount = cores.size();
    return topology;
}

// Adds up each level over all distinct caches. With four processors whose 32K level-1 data caches
// are shared in pairs, the maps differ between the pairs only, so two caches count and the sum is
// 65536 bytes.
CpuCacheTotals ReadCpuCacheTotals(const std::vector<std::uint32_t>& processorNumbers,
                                  const std::filesystem::path& cpuDirectory) {
    struct Level {
        bool seen = false;
        bool incomplete = false;
        std::uint64_t total = 0;
    };
    std::array<Level, 3> levels;
    // The type is part of the key because level 1 usually has a data and an instruction cache with
    // the same sharing map; without it one of them would be lost.
    std::set<std::tuple<std::uint64_t, std::string, std::string>> counted;

    for (std::uint32_t n : processorNumbers) {
        std::error_code error;
        // With the error_code form a missing cache directory sets `error` and skips the loop
        // instead of throwing.
        std::filesystem::directory_iterator it(ProcessorDirectory(cpuDirectory, n) / "cache",
                                               error);
        std::size_t examined = 0;
        for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
            if (++examined > kMaxCacheEntries) break;
            const std::string name = it->path().filename().string();
            if (name.rfind("index", 0) != 0) continue;
            const auto level = ReadUnsignedFile(it->path() / "level");
            // Other levels are left out, which also keeps the index into `levels` within its three
            // slots.
            if (!level || *level < 1 || *level > 3) continue;
            Level& slot = levels[*level - 1];
            slot.seen = true;
            std::string type = ReadTrimmedTextFile(it->path() / "type");
            std::string sharedMap = ReadTrimmedTextFile(it->path() / "shared_cpu_map");
            const auto size = ParseCacheSize(ReadTrimmedTextFile(it->path() / "size"));
            if (sharedMap.empty() || !size) {
                // One cache without a size or sharing map voids the total of its whole level,
                // since a partial sum would pass for the full figure.
                slot.incomplete = true;
                continue;
            }
            // A cache that several processors share appears under each of them.
            if (counted.emplace(*level, std::move(type), std::move(sharedMap)).second) {
                slot.total = *size > kSaturated - slot.total ? kSaturated : slot.total + *size;
            }
        }
    }

    const auto totalOf = [](const Level& level) -> std::optional<std::uint64_t> {
        if (!level.seen || level.incomplete || level.total == 0) return std::nullopt;
        return level.total;
    };
    return {totalOf(levels[0]), totalOf(levels[1]), totalOf(levels[2])};
}

// Uses a temporary set of files, so nothing stays open for the next call.
CurrentFrequencySum ReadCpuCurrentFrequencies(
    const std::vector<std::uint32_t>& processorNumbers, const std::filesystem::path& cpuDirectory,
    std::map<std::uint32_t, std::uint64_t>* perProcessor) {
    CpuAttributeFiles files;
    return ReadCpuCurrentFrequencies(processorNumbers, cpuDirectory, files, perProcessor);
}

// Walks the processor list and the map side by side, `held` marking the first entry not yet dealt
// with. With entries 0, 1, 3 and readable processors 0, 2, 3, it updates 0, erases 1, inserts 2
// and updates 3.
CurrentFrequencySum ReadCpuCurrentFrequencies(
    const std::vector<std::uint32_t>& processorNumbers, const std::filesystem::path& cpuDirectory,
    CpuAttributeFiles& files, std::map<std::uint32_t, std::uint64_t>* perProcessor) {
    files.Track(cpuDirectory, processorNumbers);
    // The walk needs strictly rising numbers; greater_equal also catches duplicates. Any other
    // list starts from an emptied map and inserts each entry afresh.
    const bool ascending = std::adjacent_find(processorNumbers.begin(), processorNumbers.end(),
                                              std::greater_equal<>()) == processorNumbers.end();
    // Must come before `held` is taken, as clearing would invalidate it.
    if (perProcessor != nullptr && !ascending) perProcessor->clear();
    // The map is brought to this sample's clocks in place, so that a steady processor set
    // keeps its entries instead of making them again.
    auto held = perProcessor != nullptr ? perProcessor->begin()
                                        : std::map<std::uint32_t, std::uint64_t>::iterator();
    CurrentFrequencySum sum;
    for (std::uint32_t n : processorNumbers) {
        const auto khz = files.ReadUnsigned(n, CpuAttribute::currentFrequency);
        // An unreadable processor is in neither the sum nor the count, and its old entry is erased
        // by a later step of the walk or by the final erase.
        if (!khz) continue;
        sum.sumKhz = *khz > kSaturated - sum.sumKhz ? kSaturated : sum.sumKhz + *khz;
        ++sum.count;
        if (perProcessor == nullptr) continue;
        while (held != perProcessor->end() && held->first < n) held = perProcessor->erase(held);
        if (held != perProcessor->end() && held->first == n) {
            held->second = *khz;
            ++held;
        } else {
            // `held` is the first entry above n, just where the new one belongs, and it stays
            // valid because inserting into a std::map moves nothing.
            perProcessor->emplace_hint(held, n, *khz);
        }
    }
    // What is left lies above the last processor read and belongs to an earlier sample.
    if (perProcessor != nullptr) perProcessor->erase(held, perProcessor->end());
    return sum;
}

ProcCpuInfo ReadCpuIdentity(const std::vector<std::uint32_t>& processorNumbers,
                            const std::filesystem::path& cpuDirectory,
                            const std::filesystem::path& procRoot, const ProcCpuInfo& previous,
                            std::int64_t nowNs) {
    ProcCpuInfo info;
    info.processorNumbers = processorNumbers;

    CpuTopology topology = ReadCpuTopology(processorNumbers, cpuDirectory);
    info.packageOfProcessor = std::move(topology.packageOfProcessor);
    info.coreOfProcessor = std::move(topology.coreOfProcessor);
    info.physicalCoreCount = topology.physicalCoreCount;
    info.socketCount = topology.socketCount;

    // Processor 0 stands for all of them in the base clock and the driver name.
    const auto cpufreq0 = cpuDirectory / "cpu0/cpufreq";
    info.baseFrequencyKhz = ReadUnsignedFile(cpufreq0 / "base_frequency");
    // Not every cpufreq driver offers base_frequency; the maximum clock then takes its place.
    if (!info.baseFrequencyKhz)
        info.baseFrequencyKhz = ReadUnsignedFile(cpufreq0 / "cpuinfo_max_freq");

    CpuCacheTotals caches = ReadCpuCacheTotals(processorNumbers, cpuDirectory);
    info.l1CacheBytes = caches.l1CacheBytes;
    info.l2CacheBytes = caches.l2CacheBytes;
    info.l3CacheBytes = caches.l3CacheBytes;

    info.frequencyDriver = ReadTrimmedTextFile(cpufreq0 / "scaling_driver");

    BoundedFileRead cpuinfo = ReadBoundedFile(procRoot / "cpuinfo", kCpuInfoCap);
    // A text that was cut off or failed to read is not parsed at all, which leaves its facts empty
    // for `previous` to fill.
    if (cpuinfo.complete) {
        CpuInfoTextFacts facts = ParseCpuInfoText(cpuinfo.contents);
        info.modelName = std::move(facts.modelName);
        info.reportedAverageHz = facts.reportedAverageHz;
        info.virtualization = std::move(facts.virtualization);
        info.virtualMachine = facts.virtualMachine;
    }

    // A changed processor list makes the older facts unusable, so gaps then stay gaps.
    if (previous.valid && previous.processorNumbers == processorNumbers) {
        FillIfAbsent(info.baseFrequencyKhz, previous.baseFrequencyKhz);
        FillIfAbsent(info.reportedAverageHz, previous.reportedAverageHz);
        FillIfAbsent(info.l1CacheBytes, previous.l1CacheBytes);
        FillIfAbsent(info.l2CacheBytes, previous.l2CacheBytes);
        FillIfAbsent(info.l3CacheBytes, previous.l3CacheBytes);
        FillIfAbsent(info.virtualization, previous.virtualization);
        FillIfAbsent(info.virtualMachine, previous.virtualMachine);
        if (info.frequencyDriver.empty()) info.frequencyDriver = previous.frequencyDriver;
        if (info.modelName.empty()) info.modelName = previous.modelName;
        // Counts and maps are taken over together, replacing even what this read did find, so that
        // they all describe the same reading.
        if (!topology.complete) {
            info.physicalCoreCount = previous.physicalCoreCount;
            info.socketCount = previous.socketCount;
            info.packageOfProcessor = previous.packageOfProcessor;
            info.coreOfProcessor = previous.coreOfProcessor;
        } else {
            FillIfAbsent(info.physicalCoreCount, previous.physicalCoreCount);
            FillIfAbsent(info.socketCount, previous.socketCount);
            if (info.packageOfProcessor.empty())
                info.packageOfProcessor = previous.packageOfProcessor;
            if (info.coreOfProcessor.empty()) info.coreOfProcessor = previous.coreOfProcessor;
        }
    }

    // Set even if every read failed, so a bare result also waits out its lifetime before
    // CpuIdentityDue asks again, unless the processor list changes.
    info.valid = true;
    // Subtracting from the maximum first avoids signed overflow; a time too close to it gets the
    // maximum as its expiry.
    info.expiresAt = nowNs > std::numeric_limits<std::int64_t>::max() - kCpuIdentityLifetimeNs
                         ? std::numeric_limits<std::int64_t>::max()
                         : nowNs + kCpuIdentityLifetimeNs;
    return info;
}

// A record is due at the very moment it expires: read at 5 s, it serves until just before 65 s.
// The processor list is compared in order, as in ReadCpuIdentity.
bool CpuIdentityDue(const ProcCpuInfo& cache, const std::vector<std::uint32_t>& processorNumbers,
                    std::int64_t nowNs) noexcept {
    return !cache.valid || cache.processorNumbers != processorNumbers || cache.expiresAt <= nowNs;
}

}  // namespace kavo::providers
