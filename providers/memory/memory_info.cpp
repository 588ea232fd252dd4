#include "providers/memory/memory_info.h"

#include <limits>
#include <system_error>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

constexpr std::uint64_t kZswapSwitchCap = 64;
constexpr std::uint64_t kZramStatCap = 4096;
constexpr std::int32_t kMalformed = 71;
// Far more block devices than any machine has; the listing stops there.
constexpr std::size_t kMaxBlockEntries = 4096;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > kSaturated - b ? kSaturated : a + b;
}

std::uint64_t ValueOrZero(const MeminfoTable& table, std::string_view key) {
    return MeminfoValue(table, key).value_or(0);
}

enum class ZswapState { unknown, enabled, disabled };

ZswapState ReadZswapState(const std::filesystem::path& sysRoot) {
    BoundedFileRead read =
        ReadBoundedFile(sysRoot / "module/zswap/parameters/enabled", kZswapSwitchCap);
    if (!read.complete) return ZswapState::unknown;
    const std::string_view text = TrimAsciiWhitespace(read.contents);
    if (text == "Y" || text == "1") return ZswapState::enabled;
    if (text == "N" || text == "0") return ZswapState::disabled;
    return ZswapState::unknown;
}

core::ObservedValue<std::uint64_t> CompressedMemory(const MeminfoTable& table,
                                                    const std::filesystem::path& sysRoot,
                                                    const core::ValueProvenance& memory,
                                                    const core::ValueProvenance& meminfo) {
    const std::optional<std::uint64_t> zswap = MeminfoValue(table, "Zswap");
    const ZswapState state = zswap ? ReadZswapState(sysRoot) : ZswapState::unknown;
    const ZramUsage zram = SumZramMemoryUsed(sysRoot);

    const bool noZswap = !zswap || (*zswap == 0 && state == ZswapState::disabled);
    if (noZswap) {
        if (!zram.present)
            return MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, memory);
        return MakeObservedInteger(meminfo, zram.bytes);
    }
    if (*zswap == 0) return MakeObservedInteger(meminfo, zram.present ? zram.bytes : 0);
    return MakeObservedInteger(
        meminfo, SaturatingAdd(KibibytesToBytes(*zswap), zram.present ? zram.bytes : 0));
}

// The avg10 figure of the "some" line, when it is a plain decimal between 0 and 100.
std::optional<double> ParseSomeAvg10(std::string_view text) {
    const auto some = text.find("some ");
    if (some == std::string_view::npos) return std::nullopt;
    const auto label = text.find("avg10=", some + 5);
    if (label == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(label + 6);
    number = number.substr(0, number.find_first_of(" \n"));
    double percent = 0.0;
    if (!ParseDecimalText(number, &percent) || percent < 0.0 || percent > 100.0) {
        return std::nullopt;
    }
    return percent;
}

}  // namespace

std::uint64_t KibibytesToBytes(std::uint64_t kibibytes) noexcept {
    return kibibytes >= (std::uint64_t{1} << 54) ? kSaturated : kibibytes * 1024;
}

MeminfoTable ParseMeminfo(std::string_view text) {
    MeminfoTable table;
    ForEachKeyedLine(text, ':', [&table](std::string_view key, std::string_view value) {
        const auto words = SplitWhitespace(value);
        std::uint64_t number = 0;
        if (words.empty() || !ParseTrimmedUInt64(words.front(), &number)) return;
        table.insert_or_assign(std::string(key), number);
    });
    return table;
}

std::optional<std::uint64_t> MeminfoValue(const MeminfoTable& table, std::string_view key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

core::ObservedValue<std::uint64_t> MeminfoReading(const MeminfoTable& table, std::string_view key,
                                                  const core::ValueProvenance& provenance,
                                                  ObservedValueStatus missingStatus) {
    const auto kibibytes = MeminfoValue(table, key);
    if (!kibibytes) return MakeUnavailableValue<std::uint64_t>(missingStatus, provenance);
    return MakeObservedInteger(provenance, KibibytesToBytes(*kibibytes));
}

void MarkMemoryReadingFailed(core::SystemRecord& record, const core::ValueProvenance& provenance) {
    record.physicalMemoryTotalBytes =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::transientError, provenance);
    record.physicalMemoryAvailableBytes =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::transientError, provenance);
    record.physicalMemoryInUseBytes =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::transientError, provenance);
}

ZramUsage SumZramMemoryUsed(const std::filesystem::path& sysRoot) {
    ZramUsage usage;
    std::error_code error;
    std::filesystem::directory_iterator it(sysRoot / "block", error);
    if (error) return usage;
    std::size_t examined = 0;
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (++examined > kMaxBlockEntries) break;
        const std::string name = it->path().filename().string();
        if (name.size() < 4 || name.compare(0, 4, "zram") != 0) continue;
        BoundedFileRead read = ReadBoundedFile(it->path() / "mm_stat", kZramStatCap);
        if (!read.complete) continue;
        const auto words = SplitWhitespace(read.contents);
        std::uint64_t used = 0;
        if (words.size() < 3 || !ParseTrimmedUInt64(words[2], &used)) continue;
        usage.bytes = SaturatingAdd(usage.bytes, used);
        usage.present = true;
    }
    return usage;
}

void CollectMemoryPressure(core::SystemRecord& record, const core::SampleRequest& request,
                           std::uint64_t sampledAt, const std::filesystem::path& procRoot) {
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.psi.memory", request, sampledAt);
    BoundedFileRead read = ReadBoundedFile(procRoot / "pressure/memory", kPressureCap);
    if (!read.complete) {
        record.linuxMemoryPsiSomeAvg10Percent =
            MakeUnavailableValue<double>(StatusForSystemReadError(read.error), provenance);
        return;
    }
    const auto avg10 = ParseSomeAvg10(read.contents);
    record.linuxMemoryPsiSomeAvg10Percent =
        avg10 ? core::MakeObservedDouble(provenance, *avg10)
              : MakeUnavailableValue<double>(ObservedValueStatus::notYetAvailable, provenance);
}

void CollectSwapPageCounts(core::SystemRecord& record, const core::ValueProvenance& provenance,
                           const std::filesystem::path& procRoot) {
    std::optional<std::uint64_t> pageIns;
    std::optional<std::uint64_t> pageOuts;
    BoundedFileRead read = ReadBoundedFile(procRoot / "vmstat", kVmstatCap);
    if (read.complete) {
        std::string_view rest = read.contents;
        std::string_view line;
        while (!(pageIns && pageOuts) && NextLine(rest, line)) {
            line = TrimAsciiWhitespace(line);
            const auto separator = line.find_first_of(" \t");
            if (separator == std::string_view::npos) continue;
            const std::string_view name = line.substr(0, separator);
            std::optional<std::uint64_t>* slot = name == "pswpin"    ? &pageIns
                                                 : name == "pswpout" ? &pageOuts
                                                                     : nullptr;
            if (slot != nullptr) {
                std::uint64_t count = 0;
                if (ParseFirstWordUInt64(line.substr(separator + 1), &count)) *slot = count;
            }
        }
    }
    record.pageIns = pageIns ? MakeObservedInteger(provenance, *pageIns)
                             : MakeUnavailableValue<std::uint64_t>(
                                   ObservedValueStatus::notYetAvailable, provenance);
    record.pageOuts = pageOuts ? MakeObservedInteger(provenance, *pageOuts)
                               : MakeUnavailableValue<std::uint64_t>(
                                     ObservedValueStatus::notYetAvailable, provenance);
}

bool CollectMemoryInfo(core::SystemRecord& record, const core::SampleRequest& request,
                       std::uint64_t sampledAt, std::int32_t& error, const MemorySources& sources) {
    const core::ValueProvenance memory = MakeSampleProvenance("linux.memory", request, sampledAt);
    const core::ValueProvenance meminfo =
        MakeSampleProvenance("linux.procfs.meminfo", request, sampledAt);

    BoundedFileRead read = ReadBoundedFile(sources.procRoot / "meminfo", kMeminfoCap);
    if (!read.complete) {
        error = read.error;
        MarkMemoryReadingFailed(record, memory);
        return false;
    }
    const MeminfoTable table = ParseMeminfo(read.contents);
    const auto total = MeminfoValue(table, "MemTotal");
    const auto available = MeminfoValue(table, "MemAvailable");
    if (!total || !available || *total < *available) {
        error = kMalformed;
        MarkMemoryReadingFailed(record, memory);
        return false;
    }

    const std::uint64_t totalBytes = KibibytesToBytes(*total);
    const std::uint64_t availableBytes = KibibytesToBytes(*available);
    record.physicalMemoryTotalBytes = MakeObservedInteger(memory, totalBytes);
    record.physicalMemoryAvailableBytes = MakeObservedInteger(memory, availableBytes);
    record.physicalMemoryInUseBytes = MakeObservedInteger(memory, totalBytes - availableBytes);
    record.applicationMemoryBytes = MakeObservedInteger(
        meminfo, KibibytesToBytes(
                     SaturatingAdd(ValueOrZero(table, "Shmem"), ValueOrZero(table, "AnonPages"))));
    record.wiredMemoryBytes =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, memory);
    record.compressedMemoryBytes = CompressedMemory(table, sources.sysRoot, memory, meminfo);
    record.cachedMemoryBytes = MakeObservedInteger(
        meminfo, KibibytesToBytes(SaturatingAdd(SaturatingAdd(ValueOrZero(table, "Buffers"),
                                                              ValueOrZero(table, "SReclaimable")),
                                                ValueOrZero(table, "Cached"))));
    record.memoryPressureLevel =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, memory);
    record.memoryPressurePercent =
        MakeUnavailableValue<double>(ObservedValueStatus::unsupported, memory);

    const std::uint64_t swapTotal = ValueOrZero(table, "SwapTotal");
    const std::uint64_t swapFree = std::min(ValueOrZero(table, "SwapFree"), swapTotal);
    record.swapTotalBytes = MakeObservedInteger(meminfo, KibibytesToBytes(swapTotal));
    record.swapUsedBytes = MakeObservedInteger(meminfo, KibibytesToBytes(swapTotal - swapFree));

    record.memoryDetails.committedBytes =
        MeminfoReading(table, "Committed_AS", meminfo, ObservedValueStatus::notYetAvailable);
    record.memoryDetails.commitLimitBytes =
        MeminfoReading(table, "CommitLimit", meminfo, ObservedValueStatus::notYetAvailable);
    record.linuxBufferMemoryBytes =
        MeminfoReading(table, "Buffers", meminfo, ObservedValueStatus::notYetAvailable);
    record.linuxSharedMemoryBytes =
        MeminfoReading(table, "Shmem", meminfo, ObservedValueStatus::notYetAvailable);
    const auto slab = MeminfoValue(table, "Slab");
    record.linuxSlabMemoryBytes = MakeObservedInteger(
        meminfo, KibibytesToBytes(slab ? *slab
                                       : SaturatingAdd(ValueOrZero(table, "SUnreclaim"),
                                                       ValueOrZero(table, "SReclaimable"))));

    CollectMemoryPressure(record, request, sampledAt, sources.procRoot);
    CollectSwapPageCounts(record, meminfo, sources.procRoot);
    error = 0;
    return true;
}

}  // namespace kavo::providers
