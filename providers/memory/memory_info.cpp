/*
 * Fills a system record's memory figures from procfs text and from the zswap and zram entries in
 * sysfs. The collecting call reads meminfo first, because a failure there ends the sample with
 * just the three physical figures marked; pressure and vmstat come last, and their failures touch
 * nothing but their own fields. Meminfo text becomes numbers before the next read, since the reads
 * of a sample share one buffer in MemoryReadState. Missing input is stored as a status where
 * absence matters and counted as zero inside sums. Arithmetic on kibibytes and bytes saturates
 * instead of wrapping.
 */
#include "providers/memory/memory_info.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

constexpr std::uint64_t kZswapSwitchCap = 64;
constexpr std::uint64_t kZramStatCap = 4096;
// Handed out through `error` when meminfo was read completely but its totals are missing or
// contradictory, a case in which there is no read error to pass on.
constexpr std::int32_t kMalformed = 71;
// Far more block devices than any machine has; the listing stops there.
constexpr std::size_t kMaxBlockEntries = 4096;

// Compares before adding, so the sum itself cannot wrap. With b = 2 the limit for a is kSaturated
// - 2; one more than that returns kSaturated.
std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > kSaturated - b ? kSaturated : a + b;
}

std::optional<std::uint64_t> Lookup(const MeminfoFigures& figures, std::string_view key) {
    return figures.Value(key);
}

// For sums in which an absent key should simply add nothing. The result no longer tells absent
// from zero, so figures that must show the difference go through SetMeminfoReading.
template <typename Table>
std::uint64_t ValueOrZero(const Table& table, std::string_view key) {
    return Lookup(table, key).value_or(0);
}

// `unknown` covers both a switch that could not be read and one whose text is none of the four
// accepted spellings. It must stay apart from `disabled`, which alone lets a zero Zswap figure
// count as no zswap.
enum class ZswapState { unknown, enabled, disabled };

ZswapState ReadZswapState(const std::filesystem::path& sysRoot, MemoryReadState& state) {
    const BufferedFileRead read =
        state.zswapSwitch.Read(sysRoot, "module/zswap/parameters/enabled", kZswapSwitchCap,
                               PieceEnd::shortPiece, state.buffer);
    if (!read.complete) return ZswapState::unknown;
    const std::string_view text = TrimAsciiWhitespace(read.contents);
    if (text == "Y" || text == "1") return ZswapState::enabled;
    if (text == "N" || text == "0") return ZswapState::disabled;
    return ZswapState::unknown;
}

// The avg10 figure of the "some" line, when it is a plain decimal between 0 and 100.
std::optional<double> ParseSomeAvg10(std::string_view text) {
    // For "some avg10=1.25 avg60=0.80" the label is found at 5, the number starts at 11 and the
    // cut at the next space leaves "1.25". The offsets 5 and 6 are the lengths of "some " and
    // "avg10=". If no space or newline follows, the rest of the text is taken.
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

// Adds the zswap pool and the zram devices into one figure, and reports `unsupported` when neither
// exists. Units differ: Zswap is in kibibytes and zram in bytes. Zswap 2048 with 1048576 zram
// bytes gives 2097152 + 1048576 = 3145728.
void SetCompressedMemory(core::ObservedValue<std::uint64_t>& figure, const MeminfoFigures& table,
                         const std::filesystem::path& sysRoot, const core::ValueProvenance& memory,
                         const core::ValueProvenance& meminfo, MemoryReadState& kept) {
    const std::optional<std::uint64_t> zswap = table.Value("Zswap");
    // The switch is read just when meminfo has a Zswap key. Reusing the shared buffer here does no
    // harm to `table`, which holds parsed numbers and no text.
    const ZswapState state = zswap ? ReadZswapState(sysRoot, kept) : ZswapState::unknown;
    const ZramUsage zram = SumZramMemoryUsed(sysRoot, kept);

    // A zero pool is treated as missing only when the switch clearly says disabled. With zswap
    // enabled or its state unknown, zero remains a real reading.
    const bool noZswap = !zswap || (*zswap == 0 && state == ZswapState::disabled);
    if (noZswap) {
        if (!zram.present) {
            SetUnavailableValue(figure, ObservedValueStatus::unsupported, memory);
            return;
        }
        SetObservedInteger(figure, meminfo, zram.bytes);
        return;
    }
    // Zswap exists here but holds nothing, so without zram the figure is an observed zero and not
    // `unsupported`.
    if (*zswap == 0) {
        SetObservedInteger(figure, meminfo, zram.present ? zram.bytes : std::uint64_t{0});
        return;
    }
    SetObservedInteger(figure, meminfo,
                       SaturatingAdd(KibibytesToBytes(*zswap), zram.present ? zram.bytes : 0));
}

// Writes into the existing field and leaves the meaning of an absent key to the caller through
// `missingStatus`. A key that is present with the value 0 is still an observed reading.
template <typename Table>
void SetMeminfoReading(core::ObservedValue<std::uint64_t>& figure, const Table& table,
                       std::string_view key, const core::ValueProvenance& provenance,
                       ObservedValueStatus missingStatus) {
    const auto kibibytes = Lookup(table, key);
    if (!kibibytes) {
        SetUnavailableValue(figure, missingStatus, provenance);
        return;
    }
    SetObservedInteger(figure, provenance, KibibytesToBytes(*kibibytes));
}

// Marks just the three figures that depend on MemTotal and MemAvailable. The other memory fields
// keep whatever the record held before, so callers must heed the false return of
// CollectMemoryInfo.
void SetMemoryReadingFailed(core::SystemRecord& record, const core::ValueProvenance& provenance) {
    SetUnavailableValue(record.physicalMemoryTotalBytes, ObservedValueStatus::transientError,
                        provenance);
    SetUnavailableValue(record.physicalMemoryAvailableBytes, ObservedValueStatus::transientError,
                        provenance);
    SetUnavailableValue(record.physicalMemoryInUseBytes, ObservedValueStatus::transientError,
                        provenance);
}

// Separates two failures: an unreadable file gets a status derived from its error number, while a
// file that was read but has no usable avg10 becomes `notYetAvailable`.
void SetMemoryPressure(core::SystemRecord& record, const core::ValueProvenance& provenance,
                       const BufferedFileRead& read) {
    auto& figure = record.linuxMemoryPsiSomeAvg10Percent;
    if (!read.complete) {
        SetUnavailableValue(figure, StatusForSystemReadError(read.error), provenance);
        return;
    }
    const auto avg10 = ParseSomeAvg10(read.contents);
    if (!avg10) {
        SetUnavailableValue(figure, ObservedValueStatus::notYetAvailable, provenance);
        return;
    }
    // Zero has a status of its own, so status and value have to be set together.
    figure.status = *avg10 == 0.0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    figure.value = *avg10;
    figure.provenance = provenance;
}

// Looks for two counters in vmstat and stores them as page counts, without conversion to bytes.
// The error number of a failed read is not used: both fields then become `notYetAvailable`.
void SetSwapPageCounts(core::SystemRecord& record, const core::ValueProvenance& provenance,
                       const BufferedFileRead& read) {
    std::optional<std::uint64_t> pageIns;
    std::optional<std::uint64_t> pageOuts;
    if (read.complete) {
        std::string_view rest = read.contents;
        std::string_view line;
        // Stops as soon as both counters are known, which spares walking the rest of a long file.
        // The test comes before NextLine so that no further line is taken.
        while (!(pageIns && pageOuts) && NextLine(rest, line)) {
            line = TrimAsciiWhitespace(line);
            const auto separator = line.find_first_of(" \t");
            if (separator == std::string_view::npos) continue;
            const std::string_view name = line.substr(0, separator);
            // The whole first word must match, so a longer name that merely begins with "pswpin"
            // is passed over.
            std::optional<std::uint64_t>* slot = name == "pswpin"    ? &pageIns
                                                 : name == "pswpout" ? &pageOuts
                                                                     : nullptr;
            if (slot != nullptr) {
                std::uint64_t count = 0;
                // A number that does not parse leaves the slot as it was, so a bad line cannot
                // turn into a count of zero.
                if (ParseFirstWordUInt64(line.substr(separator + 1), &count)) *slot = count;
            }
        }
    }
    // The pairs hold pointers to the record's fields, so writing through the copied pair still
    // reaches the record. Each counter is judged alone: with just pswpin found, pageIns is
    // observed and pageOuts is `notYetAvailable`.
    for (auto [figure, count] :
         {std::pair{&record.pageIns, pageIns}, std::pair{&record.pageOuts, pageOuts}}) {
        if (count) {
            SetObservedInteger(*figure, provenance, *count);
        } else {
            SetUnavailableValue(*figure, ObservedValueStatus::notYetAvailable, provenance);
        }
    }
}

// Lets the one-shot collectors share the setters used with kept files. Pass the result on within
// the same expression, as both callers do: the temporary read then lives until the setter has
// finished with the contents.
BufferedFileRead Buffered(const BoundedFileRead& read) {
    return BufferedFileRead{read.contents, read.complete, read.error};
}

}  // namespace

std::uint64_t KibibytesToBytes(std::uint64_t kibibytes) noexcept {
    // 2^54 KiB is exactly 2^64 bytes, the first product that does not fit. The largest input
    // converted exactly is 2^54 - 1, giving 2^64 - 1024.
    return kibibytes >= (std::uint64_t{1} << 54) ? kSaturated : kibibytes * 1024;
}

MeminfoTable ParseMeminfo(std::string_view text) {
    MeminfoTable table;
    ForEachMeminfoNumber(text, [&table](std::string_view key, std::uint64_t number) {
        // Assigning instead of inserting is what makes a repeated key keep its later number.
        table.insert_or_assign(std::string(key), number);
    });
    return table;
}

void MeminfoFigures::Parse(std::string_view text) {
    // The object is reused from sample to sample. Without this reset, a key missing from the new
    // text would still answer with the previous sample's number.
    for (auto& value : values_) value.reset();
    ForEachMeminfoNumber(text, [this](std::string_view key, std::uint64_t number) {
        // Keys outside kKeys are dropped here, and Value answers nullopt for them just as for a
        // key missing from the text. A new figure therefore needs its key added to kKeys first, or
        // it will look permanently absent.
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            if (kKeys[i] == key) {
                values_[i] = number;
                return;
            }
        }
    });
}

std::optional<std::uint64_t> MeminfoFigures::Value(std::string_view key) const {
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (kKeys[i] == key) return values_[i];
    }
    return std::nullopt;
}

std::optional<std::uint64_t> MeminfoValue(const MeminfoTable& table, std::string_view key) {
    // The map's transparent comparator lets find take the string_view directly, without building a
    // std::string.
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

// One-shot form with a state of its own, so nothing is kept for the next call.
ZramUsage SumZramMemoryUsed(const std::filesystem::path& sysRoot) {
    MemoryReadState state;
    return SumZramMemoryUsed(sysRoot, state);
}

// Sums the zram devices while keeping their stat files for the next sample. Kept devices are first
// marked unlisted, those met in the directory are marked again, and the unmarked ones are erased
// at the end. A device whose figures cannot be read adds nothing and does not stop the others.
ZramUsage SumZramMemoryUsed(const std::filesystem::path& sysRoot, MemoryReadState& state) {
    ZramUsage usage;
    for (auto& device : state.zram) device.listed = false;
    std::size_t examined = 0;
    state.path.assign(sysRoot.native()).append("/block");
    state.blockDirectory.ForEachEntry(state.path, [&](const char* entry) {
        // Counts entries of every name, not just zram ones. Entries beyond the cap are skipped, so
        // a kept device among them stays unlisted and is erased below.
        if (++examined > kMaxBlockEntries) return;
        const std::string_view name(entry);
        if (name.size() < 4 || name.compare(0, 4, "zram") != 0) return;
        auto device = std::find_if(state.zram.begin(), state.zram.end(),
                                   [&](const auto& kept) { return kept.name == name; });
        if (device == state.zram.end()) {
            // Inserting may move the vector's elements, so the iterator returned by insert
            // replaces the old one.
            device = state.zram.insert(state.zram.end(), {std::string(name), KeptFd(), false});
        }
        // Set before the read, so a device that is present but fails to read this time keeps its
        // entry.
        device->listed = true;
        state.path.assign(sysRoot.native()).append("/block/").append(name).append("/mm_stat");
        const BufferedFileRead read = ReadKeptOrReopen(
            device->file, state.path.c_str(), kZramStatCap, PieceEnd::shortPiece, state.buffer);
        if (!read.complete) return;
        std::string_view words[3];
        std::uint64_t used = 0;
        // The third word of mm_stat is the memory the device uses in total, already in bytes. For
        // "4096 1200 12288" the sum grows by 12288.
        if (SplitLeadingWords(read.contents, words) < 3 || !ParseTrimmedUInt64(words[2], &used)) {
            return;
        }
        usage.bytes = SaturatingAdd(usage.bytes, used);
        // Reached only after a figure was parsed, so `present` with 0 bytes is a real zero, while
        // devices that all failed to read look the same as having none.
        usage.present = true;
    });
    // A device that went away takes its file with it, so that one made again is opened anew.
    std::erase_if(state.zram, [](const auto& device) { return !device.listed; });
    return usage;
}

// Stand-alone reading of the pressure figure that keeps no file open. It ends in the same setter
// as CollectMemoryInfo, so the status rules are identical.
void CollectMemoryPressure(core::SystemRecord& record, const core::SampleRequest& request,
                           std::uint64_t sampledAt, const std::filesystem::path& procRoot) {
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.psi.memory", request, sampledAt);
    SetMemoryPressure(record, provenance,
                      Buffered(ReadBoundedFile(procRoot / "pressure/memory", kPressureCap)));
}

void CollectSwapPageCounts(core::SystemRecord& record, const core::ValueProvenance& provenance,
                           const std::filesystem::path& procRoot) {
    SetSwapPageCounts(record, provenance,
                      Buffered(ReadBoundedFile(procRoot / "vmstat", kVmstatCap)));
}

bool CollectMemoryInfo(core::SystemRecord& record, const core::SampleRequest& request,
                       std::uint64_t sampledAt, std::int32_t& error, const MemorySources& sources) {
    MemoryReadState state;
    return CollectMemoryInfo(record, request, sampledAt, error, sources, state);
}

// Works in a fixed order: meminfo is read, checked and turned into figures, then pressure and
// vmstat follow. The state may be passed again for the next sample, but its buffer, path and
// figures are overwritten, so two calls must not share one at the same time.
bool CollectMemoryInfo(core::SystemRecord& record, const core::SampleRequest& request,
                       std::uint64_t sampledAt, std::int32_t& error, const MemorySources& sources,
                       MemoryReadState& state) {
    core::ValueProvenance& memory = state.memoryProvenance;
    core::ValueProvenance& meminfo = state.meminfoProvenance;
    // Two provenances are stamped because the physical and unsupported figures name the general
    // memory source, while the figures derived from single meminfo keys name the meminfo file.
    StampSampleProvenance(memory, "linux.memory", request, sampledAt);
    StampSampleProvenance(meminfo, "linux.procfs.meminfo", request, sampledAt);

    const BufferedFileRead read = state.meminfo.Read(sources.procRoot, "meminfo", kMeminfoCap,
                                                     PieceEnd::shortPiece, state.buffer);
    if (!read.complete) {
        error = read.error;
        SetMemoryReadingFailed(record, memory);
        return false;
    }
    MeminfoFigures& table = state.figures;
    table.Parse(read.contents);
    const auto total = table.Value("MemTotal");
    const auto available = table.Value("MemAvailable");
    // Refusing an available figure above the total keeps the in-use subtraction below from
    // wrapping to a huge number.
    if (!total || !available || *total < *available) {
        error = kMalformed;
        SetMemoryReadingFailed(record, memory);
        return false;
    }

    const std::uint64_t totalBytes = KibibytesToBytes(*total);
    const std::uint64_t availableBytes = KibibytesToBytes(*available);
    SetObservedInteger(record.physicalMemoryTotalBytes, memory, totalBytes);
    SetObservedInteger(record.physicalMemoryAvailableBytes, memory, availableBytes);
    // Conversion keeps the order of the two values even when it saturates, so this cannot go below
    // zero. A total of 16000000 KiB with 10000000 available gives 6000000 KiB, or 6144000000
    // bytes.
    SetObservedInteger(record.physicalMemoryInUseBytes, memory, totalBytes - availableBytes);
    // Added while still in kibibytes and converted once; both steps saturate. A missing key counts
    // as zero.
    SetObservedInteger(record.applicationMemoryBytes, meminfo,
                       KibibytesToBytes(SaturatingAdd(ValueOrZero(table, "Shmem"),
                                                      ValueOrZero(table, "AnonPages"))));
    SetUnavailableValue(record.wiredMemoryBytes, ObservedValueStatus::unsupported, memory);
    SetCompressedMemory(record.compressedMemoryBytes, table, sources.sysRoot, memory, meminfo,
                        state);
    SetObservedInteger(
        record.cachedMemoryBytes, meminfo,
        KibibytesToBytes(SaturatingAdd(
            SaturatingAdd(ValueOrZero(table, "Buffers"), ValueOrZero(table, "SReclaimable")),
            ValueOrZero(table, "Cached"))));
    SetUnavailableValue(record.memoryPressureLevel, ObservedValueStatus::unsupported, memory);
    SetUnavailableValue(record.memoryPressurePercent, ObservedValueStatus::unsupported, memory);

    const std::uint64_t swapTotal = ValueOrZero(table, "SwapTotal");
    // Free swap is capped at the total so that used swap cannot wrap: total 1000 and free 1200
    // give 0 used. If SwapFree is missing, the whole total counts as used.
    const std::uint64_t swapFree = std::min(ValueOrZero(table, "SwapFree"), swapTotal);
    SetObservedInteger(record.swapTotalBytes, meminfo, KibibytesToBytes(swapTotal));
    SetObservedInteger(record.swapUsedBytes, meminfo, KibibytesToBytes(swapTotal - swapFree));

    // From here an absent key is reported as such. Buffers and Shmem were counted as zero in the
    // sums above, yet their own fields must show that they are missing.
    SetMeminfoReading(record.memoryDetails.committedBytes, table, "Committed_AS", meminfo,
                      ObservedValueStatus::notYetAvailable);
    SetMeminfoReading(record.memoryDetails.commitLimitBytes, table, "CommitLimit", meminfo,
                      ObservedValueStatus::notYetAvailable);
    SetMeminfoReading(record.linuxBufferMemoryBytes, table, "Buffers", meminfo,
                      ObservedValueStatus::notYetAvailable);
    SetMeminfoReading(record.linuxSharedMemoryBytes, table, "Shmem", meminfo,
                      ObservedValueStatus::notYetAvailable);
    const auto slab = table.Value("Slab");
    // Slab is preferred when present; otherwise its two parts are added, so 300 and 500 KiB give
    // 800. If those are missing too, the field holds an observed zero.
    SetObservedInteger(record.linuxSlabMemoryBytes, meminfo,
                       KibibytesToBytes(slab ? *slab
                                             : SaturatingAdd(ValueOrZero(table, "SUnreclaim"),
                                                             ValueOrZero(table, "SReclaimable"))));

    // Pressure and swap counters are extras: a failed read sets the status of their own fields,
    // and the call still returns true with `error` at 0.
    StampSampleProvenance(state.pressureProvenance, "linux.psi.memory", request, sampledAt);
    SetMemoryPressure(record, state.pressureProvenance,
                      state.pressure.Read(sources.procRoot, "pressure/memory", kPressureCap,
                                          PieceEnd::shortPiece, state.buffer));
    SetSwapPageCounts(record, meminfo,
                      state.vmstat.Read(sources.procRoot, "vmstat", kVmstatCap,
                                        PieceEnd::shortPiece, state.buffer));
    error = 0;
    return true;
}

}  // namespace kavo::providers
