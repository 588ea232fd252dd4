#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "providers/storage/disk_stats.h"

namespace kavo::host::linux_client {

// Cumulative traffic of one disk since boot.
struct DiskByteCounters {
    std::uint64_t readBytes = 0;
    std::uint64_t writeBytes = 0;

    bool operator==(const DiskByteCounters&) const = default;
};

// One parsed line of /proc/diskstats; the storage collector's record and parser.
using DiskStatsLine = providers::DiskStatRecord;
std::optional<DiskStatsLine> ParseDiskStatsLine(std::string_view line);

// The counters of one disk as the last of its diskstats lines gives them.
struct DiskCounterEntry {
    std::string name;
    DiskByteCounters counters;
};
using DiskCounterList = std::vector<DiskCounterEntry>;

// Reads the counters of a few disks twenty times a second: the file stays open and its text
// lands in a kept buffer, so a reading after the first allocates nothing.
class DiskCounterReader {
  public:
    explicit DiskCounterReader(std::filesystem::path procRoot = "/proc");
    ~DiskCounterReader();
    DiskCounterReader(const DiskCounterReader&) = delete;
    DiskCounterReader& operator=(const DiskCounterReader&) = delete;

    // Replaces `counters` with the wanted disks that diskstats lists, in file order, the later
    // of two lines of one name winning. An unreadable, cut or oversized file gives none.
    void Read(const std::set<std::string>& wanted, DiskCounterList& counters);

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::vector<char> buffer_;
};

// The same once, as a map; nothing is read when nothing is wanted.
std::map<std::string, DiskByteCounters> ReadDiskByteCounters(const std::set<std::string>& wanted);
std::map<std::string, DiskByteCounters> ReadDiskByteCounters(const std::set<std::string>& wanted,
                                                             const std::filesystem::path& procRoot);

// "0 B/sec", "512 B/sec", "1.50 MB/sec", "12.3 GB/sec", "640 KB/sec".
QString FormatDiskRate(double bytesPerSecond);

}  // namespace kavo::host::linux_client
