/*
 * Reads disk counters from text in the diskstats layout and turns two records of one disk into
 * rates, a busy share, a response time and totals. One scan serves both uses: with a set of wanted
 * names it rules lines out by name before splitting them, and without one it feeds the map that
 * holds every disk. Sector counts pass through one saturating conversion, so rates and totals use
 * the same bytes. Figures that need an earlier record stay unavailable until there is one.
 */
#include "providers/storage/disk_stats.h"

#include <array>
#include <limits>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kDiskStatsCap = 8 * 1024 * 1024;
constexpr std::size_t kKeptFields = 14;  // older kernels stop here; newer ones add more
// 2^55 sectors times 512 is 2^64, the first product that no longer fits, so from this count on
// SectorsToBytes returns the maximum.
constexpr std::uint64_t kLargestSectorCount = std::uint64_t{1} << 55;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) noexcept {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

// Splits `line` and tells whether it has the fields of a diskstats line.
bool SplitLine(std::string_view line, std::array<std::string_view, kKeptFields>& f) {
    return SplitLeadingWords(line, f) == kKeptFields;
}

// Takes the fields by position and skips 4, 8, 11 and 13. On failure `record` may hold some new
// numbers beside an old name, so it may be used only when this returns true.
bool ParseFields(const std::array<std::string_view, kKeptFields>& f, DiskStatRecord& record) {
    const bool parsed = ParseTrimmedUInt32(f[0], &record.major) &&
                        ParseTrimmedUInt32(f[1], &record.minor) &&
                        ParseTrimmedUInt64(f[3], &record.readsCompleted) &&
                        ParseTrimmedUInt64(f[5], &record.sectorsRead) &&
                        ParseTrimmedUInt64(f[6], &record.readTimeMs) &&
                        ParseTrimmedUInt64(f[7], &record.writesCompleted) &&
                        ParseTrimmedUInt64(f[9], &record.sectorsWritten) &&
                        ParseTrimmedUInt64(f[10], &record.writeTimeMs) &&
                        ParseTrimmedUInt64(f[12], &record.ioTimeMs);
    if (parsed) record.name.assign(f[2]);
    return parsed;
}

// The wanted names as a flat list, so testing a line's name walks no tree: a poll wants a few
// disks and tests every line of the file.
class WantedNames {
  public:
    // The views point into the caller's set, which must outlive this object unchanged. More than
    // 16 names leave the list empty.
    explicit WantedNames(const std::set<std::string>& wanted) : set_(wanted) {
        if (wanted.size() > flat_.size()) return;
        for (const std::string& name : wanted) flat_[count_++] = name;
    }
    bool Contains(std::string_view name) const {
        // A count of 0 beside a non-empty set means the names did not fit, so the set itself is
        // searched at the cost of a temporary string.
        if (count_ == 0 && !set_.empty()) return set_.contains(std::string(name));
        for (std::size_t i = 0; i < count_; ++i)
            if (flat_[i] == name) return true;
        return false;
    }

  private:
    const std::set<std::string>& set_;
    std::array<std::string_view, 16> flat_{};
    std::size_t count_ = 0;
};

// The range from '\t' to '\r' covers tab, newline, vertical tab, form feed and carriage return.
constexpr bool IsBlank(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The third word of a line, the device name; empty when the line has fewer words.
std::string_view DeviceNameOf(std::string_view line) noexcept {
    std::size_t i = 0;
    for (int word = 0; word < 2; ++word) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
    }
    while (i < line.size() && IsBlank(line[i])) ++i;
    // In "8 0 sda 100" the loop has passed "8" and "0", so the name is "sda". With fewer words `i`
    // is already at the end and the length is 0.
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    return line.substr(start, i - start);
}

}  // namespace

std::uint64_t SectorsToBytes(std::uint64_t sectors) noexcept {
    return sectors >= kLargestSectorCount ? std::numeric_limits<std::uint64_t>::max()
                                          : sectors * 512;
}

std::optional<DiskStatRecord> ParseDiskStatsLine(std::string_view line) {
    std::array<std::string_view, kKeptFields> f;
    DiskStatRecord record;
    if (!SplitLine(line, f) || !ParseFields(f, record)) return std::nullopt;
    return record;
}

// A null `wanted` visits every well-formed line, an empty set visits none. Malformed lines are
// skipped without an error. One record is reused for all lines, so a visitor must copy what it
// wants to keep.
void ScanDiskStatsText(std::string_view text, const std::set<std::string>* wanted,
                       const std::function<void(const DiskStatRecord&)>& visit) {
    if (wanted && wanted->empty()) return;
    const std::optional<WantedNames> names =
        wanted ? std::optional<WantedNames>(std::in_place, *wanted) : std::nullopt;
    DiskStatRecord record;
    std::array<std::string_view, kKeptFields> f;
    std::string_view rest = text, line;
    while (NextLine(rest, line)) {
        if (line.empty()) continue;
        // Most lines name a partition or another disk: their name alone rules them out.
        if (names && !names->Contains(DeviceNameOf(line))) continue;
        if (SplitLine(line, f) && ParseFields(f, record)) visit(record);
    }
}

// A name given twice keeps its last line. Text without one usable line sets an error, so an empty
// result is not mistaken for a machine without disks.
DiskStatsMap ParseDiskStatsText(std::string_view text, std::int32_t& error) {
    DiskStatsMap records;
    ScanDiskStatsText(text, nullptr, [&records](const DiskStatRecord& record) {
        records.insert_or_assign(record.name, record);
    });
    error = records.empty() ? kMalformedContentError : 0;
    return records;
}

DiskStatsMap ParseDiskStats(const std::filesystem::path& procRoot, std::int32_t& error) {
    const BoundedFileRead read = ReadBoundedFile(procRoot / "diskstats", kDiskStatsCap);
    if (!read.complete) {
        error = read.error;
        return {};
    }
    return ParseDiskStatsText(read.contents, error);
}

// Active time and response time start as notYetAvailable and are replaced only when there is a
// previous record, an interval above 0 and counters that did not go backwards. Both records must
// belong to the same disk.
BlockDeviceRateFigures ComputeBlockDeviceRates(const std::optional<DiskStatRecord>& previous,
                                               const DiskStatRecord& current,
                                               std::uint64_t intervalNs,
                                               const core::ValueProvenance& provenance) {
    using core::ObservedValueStatus;
    BlockDeviceRateFigures figures;
    const std::uint64_t readBytes = SectorsToBytes(current.sectorsRead);
    const std::uint64_t writtenBytes = SectorsToBytes(current.sectorsWritten);
    std::optional<std::uint64_t> previousRead;
    std::optional<std::uint64_t> previousWritten;
    if (previous) {
        previousRead = SectorsToBytes(previous->sectorsRead);
        previousWritten = SectorsToBytes(previous->sectorsWritten);
    }
    figures.readBytesPerSecond =
        CounterRatePerSecond(previousRead, readBytes, intervalNs, provenance);
    figures.writeBytesPerSecond =
        CounterRatePerSecond(previousWritten, writtenBytes, intervalNs, provenance);
    figures.activeTimePercent =
        MakeUnavailableValue<double>(ObservedValueStatus::notYetAvailable, provenance);
    figures.averageResponseTimeMs = figures.activeTimePercent;

    if (previous && intervalNs != 0 && current.ioTimeMs >= previous->ioTimeMs) {
        const long double busyMs = static_cast<long double>(current.ioTimeMs - previous->ioTimeMs);
        const long double intervalMs = static_cast<long double>(intervalNs) / 1'000'000.0L;
        // 500 ms busy in 2000000000 ns is 500 of 2000 ms, so 25 percent. The bounds below turn 505
        // ms busy in 500 ms into 100.
        double percent = static_cast<double>(busyMs * 100.0L / intervalMs);
        if (percent < 0) percent = 0;
        if (percent > 100) percent = 100;
        figures.activeTimePercent = core::MakeObservedDouble(provenance, percent);

        // Tested apart from the busy time, so one of these counters going backwards withholds the
        // response time but not the active time. It also keeps the subtractions below from
        // wrapping.
        const bool monotonic = current.readsCompleted >= previous->readsCompleted &&
                               current.writesCompleted >= previous->writesCompleted &&
                               current.readTimeMs >= previous->readTimeMs &&
                               current.writeTimeMs >= previous->writeTimeMs;
        if (monotonic) {
            const std::uint64_t operations =
                SaturatingAdd(current.readsCompleted - previous->readsCompleted,
                              current.writesCompleted - previous->writesCompleted);
            const std::uint64_t busy = SaturatingAdd(current.readTimeMs - previous->readTimeMs,
                                                     current.writeTimeMs - previous->writeTimeMs);
            // 40 operations that took 200 ms together average 5 ms. An idle interval gives an
            // observed 0 and avoids dividing by zero.
            figures.averageResponseTimeMs =
                operations == 0
                    ? core::MakeObservedDouble(provenance, 0.0)
                    : core::MakeObservedDouble(
                          provenance, static_cast<double>(busy) / static_cast<double>(operations));
        }
    }
    // Totals need no previous record, so they are reported from a disk's first pass.
    figures.totalReadBytes = MakeObservedInteger(provenance, readBytes);
    figures.totalWrittenBytes = MakeObservedInteger(provenance, writtenBytes);
    return figures;
}

}  // namespace kavo::providers
