/*
 * Turns the text of diskstats into byte counters for a chosen set of disks, and a byte rate into
 * display text. Two ways of reading share one size cap and one scanner: the reader object keeps
 * its descriptor and buffer between calls, while the free functions open the file for a single
 * reading and return a map. Both yield nothing when the read is incomplete, so a caller sees no
 * half-filled result. The counters are running totals, so a rate needs two readings and the time
 * between them, which the caller supplies.
 */
#include "host/linux_client/disk_lights/disk_activity.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "providers/procfs/bounded_readers.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::uint64_t kDiskStatsCap = 8 * 1024 * 1024;

// Overwriting in place keeps the position of a name's first line but the numbers of its last:
// lines sda, sdb, sda give sda with the third line's counters, then sdb.
void AddCounters(const DiskStatsLine& line, DiskCounterList& counters) {
    const DiskByteCounters bytes{providers::SectorsToBytes(line.sectorsRead),
                                 providers::SectorsToBytes(line.sectorsWritten)};
    for (DiskCounterEntry& entry : counters) {
        if (entry.name == line.name) {
            entry.counters = bytes;
            return;
        }
    }
    counters.push_back({line.name, bytes});
}

}  // namespace

std::optional<DiskStatsLine> ParseDiskStatsLine(std::string_view line) {
    return providers::ParseDiskStatsLine(line);
}

DiskCounterReader::DiskCounterReader(std::filesystem::path procRoot)
    : path_(std::move(procRoot) / "diskstats") {}

DiskCounterReader::~DiskCounterReader() {
    if (fd_ >= 0) ::close(fd_);
}

void DiskCounterReader::Read(const std::set<std::string>& wanted, DiskCounterList& counters) {
    // Cleared ahead of every early return, so a failed reading leaves an empty list and not the
    // previous counters.
    counters.clear();
    if (wanted.empty()) return;
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    const providers::BufferedFileRead read =
        providers::ReadKeptFileInto(fd_, kDiskStatsCap, providers::PieceEnd::shortPiece, buffer_);
    if (!read.complete) {
        // Opened afresh next time: the file may have been replaced or its device gone.
        ::close(fd_);
        // A negative value makes the next call reopen the file and keeps the destructor from
        // closing the same number twice.
        fd_ = -1;
        return;
    }
    providers::ScanDiskStatsText(read.contents, &wanted, [&counters](const DiskStatsLine& line) {
        AddCounters(line, counters);
    });
}

std::map<std::string, DiskByteCounters> ReadDiskByteCounters(const std::set<std::string>& wanted) {
    return ReadDiskByteCounters(wanted, "/proc");
}

std::map<std::string, DiskByteCounters> ReadDiskByteCounters(
    const std::set<std::string>& wanted, const std::filesystem::path& procRoot) {
    std::map<std::string, DiskByteCounters> result;
    if (wanted.empty()) return result;
    const providers::BoundedFileRead read =
        providers::ReadBoundedFile(procRoot / "diskstats", kDiskStatsCap);
    if (!read.complete) return result;
    providers::ScanDiskStatsText(read.contents, &wanted, [&result](const DiskStatsLine& line) {
        result.insert_or_assign(line.name,
                                DiskByteCounters{providers::SectorsToBytes(line.sectorsRead),
                                                 providers::SectorsToBytes(line.sectorsWritten)});
    });
    return result;
}

QString FormatDiskRate(double bytesPerSecond) {
    static constexpr std::array<const char*, 4> kUnits = {"KB/sec", "MB/sec", "GB/sec", "TB/sec"};
    std::array<char, 64> text{};
    // NaN has to be caught here: it fails every comparison and would otherwise reach the unit
    // loop's branch.
    if (!std::isfinite(bytesPerSecond) || bytesPerSecond <= 0) {
        std::snprintf(text.data(), text.size(), "%.0f %s", 0.0, "B/sec");
    } else if (bytesPerSecond < 1024) {
        std::snprintf(text.data(), text.size(), "%.0f %s", bytesPerSecond, "B/sec");
    } else {
        double value = bytesPerSecond / 1024;
        std::size_t unit = 0;
        while (value >= 1024 && unit + 1 < kUnits.size()) {
            value /= 1024;
            ++unit;
        }
        // Keeps about three significant digits. For 10240 the first division gives 10, the loop
        // does not run, and the text is "10.0 KB/sec". Values beyond the last unit simply grow in
        // TB/sec.
        const char* format = value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.2f %s";
        std::snprintf(text.data(), text.size(), format, value, kUnits[unit]);
    }
    return QString::fromLatin1(text.data());
}

}  // namespace kavo::host::linux_client
