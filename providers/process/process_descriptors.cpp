/*
 * Fills in the descriptor count, control group and application group of sampled processes, and
 * words the link target of a single descriptor. CountProcessDescriptors goes from the cheapest
 * source to the dearest: a young cached count, the size of the "fd" directory, then a full
 * listing, whose result decides whether the size may be used next time. ApplyProcessCgroup works
 * on one process and sets the class and group id that NameApplicationGroups needs, so the naming
 * has to run after it, over the whole set of samples.
 */
#include "providers/process/process_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// Both limits are one nanosecond short of a full second count because UsableEntry accepts an age
// equal to the limit: 999999999 ns is still reused here, 1000000000 ns is not.
constexpr std::uint64_t kFreshCountNs = 999'999'999;
constexpr std::uint64_t kFallbackCountNs = 1'999'999'999;
constexpr std::uint64_t kMostDescriptorsCounted = 131072;
constexpr std::uint64_t kCgroupCap = 65536;
constexpr std::string_view kScopeMarker = "/app.slice/";
constexpr std::string_view kScopeSuffix = ".scope";
constexpr std::string_view kGroupPrefix = "linux-application-scope:";

// The count means something only while error is 0. sizeIsCount is set after a complete listing and
// lets later passes skip the listing.
struct DescriptorListing {
    std::uint64_t count = 0;
    std::int32_t error = 0;
    bool sizeIsCount = false;
};

// Whether the kernel gives open-descriptor counts as the size of procfs "fd" directories,
// which it does from Linux 6.2 on.
bool KernelGivesSizeCounts() {
    // Worked out once and kept, as the release of the running kernel does not change. Initialising
    // a local static is thread-safe in C++.
    static const bool gives = [] {
        struct utsname name {};
        unsigned major = 0, minor = 0;
        // The parts are compared as numbers, so 6.10 passes with minor 10, whereas a comparison as
        // text would place it before 6.2. A release that does not parse counts as an old kernel.
        return ::uname(&name) == 0 && std::sscanf(name.release, "%u.%u", &major, &minor) == 2 &&
               (major > 6 || (major == 6 && minor >= 2));
    }();
    return gives;
}

// Whether the size of the listed directory `fd`, holding `count` descriptors, is that count.
// A process without a descriptor table (a kernel thread) has the size 0 as well.
bool SizeAgrees(int fd, std::uint64_t count) {
    if (!KernelGivesSizeCounts()) return false;
    struct statfs filesystem {};
    struct stat status {};
    // The file system type matters because the size of an ordinary directory, for instance in a
    // tree used in place of /proc, is not a number of entries.
    if (::fstatfs(fd, &filesystem) != 0 || filesystem.f_type != PROC_SUPER_MAGIC ||
        ::fstat(fd, &status) != 0)
        return false;
    // If 12 descriptors were listed and one more was opened before fstat, the size is 13 and the
    // answer is false. That only costs another listing later.
    return status.st_size >= 0 && std::uint64_t(status.st_size) == count;
}

DescriptorListing ListDescriptors(const ProcessDirectory& process) {
    DescriptorListing listing;
    if (process.Fd() < 0) {
        listing.error = process.OpenError();
        return listing;
    }
    errno = 0;
    const int fd = ::openat(process.Fd(), "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // An error of 0 means success to the caller, so a failure that left errno at 0 still needs
        // a non-zero code.
        listing.error = errno != 0 ? errno : kReadFailedError;
        return listing;
    }
    // Read straight into a buffer on the stack: a directory stream would allocate a large
    // buffer for every process on every count.
    alignas(dirent64) char entries[8192];
    // Each call returns as many whole records as fit the buffer, and 0 marks the end of the
    // directory. A call interrupted by a signal is simply repeated.
    for (;;) {
        const ssize_t got = ::getdents64(fd, entries, sizeof entries);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            listing.error = errno != 0 ? errno : kReadFailedError;
            break;
        }
        if (got == 0) {
            break;
        }
        bool full = false;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            // Records differ in length and d_reclen leads to the next one, so a length of 0 would
            // keep the loop on the same record for ever.
            if (entry->d_reclen == 0) {
                break;
            }
            // Moved on before the name is tested, so that skipping "." and ".." with continue
            // still reaches the next record.
            at += entry->d_reclen;
            std::uint32_t number = 0;
            if (!ParseTrimmedUInt32(entry->d_name, &number)) {
                continue;
            }
            // Exactly 131072 descriptors still count as a full listing. One more sets the error,
            // and the caller then drops the partial count.
            if (listing.count == kMostDescriptorsCounted) {
                listing.error = kOverCapError;
                full = true;
                break;
            }
            ++listing.count;
        }
        if (full) {
            break;
        }
    }
    // Needs the directory still open, and a complete count: after an error the number would say
    // nothing about the size.
    if (listing.error == 0) listing.sizeIsCount = SizeAgrees(fd, listing.count);
    ::close(fd);
    return listing;
}

// The count the kernel gives as the size of the process's "fd" directory, one look-up instead
// of a listing; empty when it cannot be had.
std::optional<std::uint64_t> CountFromSize(const ProcessDirectory& process) {
    // Cannot tell by itself whether the size is a count, so it may be called only for a process
    // whose cache entry has sizeIsCount set.
    struct stat status {};
    if (process.Fd() < 0 || ::fstatat(process.Fd(), "fd", &status, 0) != 0 ||
        !S_ISDIR(status.st_mode) || status.st_size < 0)
        return std::nullopt;
    return std::uint64_t(status.st_size);
}

// A cached count of at most `maxAgeNs`, taken no later than now.
const DescriptorCountCacheEntry* UsableEntry(const DescriptorCountCache& cache,
                                             const core::ProcessKey& key, std::uint64_t now,
                                             std::uint64_t maxAgeNs) {
    // The returned pointer leads into the cache, so it must be used before the cache is changed.
    const auto found = cache.find(key);
    if (found == cache.end()) {
        return nullptr;
    }
    const auto countedAt = static_cast<std::uint64_t>(found->second.provenance.sampledAtNs);
    // The order of the tests guards the unsigned subtraction: a time later than now would wrap to
    // a huge age, and a negative time is already huge after the cast. Counted at 5.0 s and asked
    // for at 5.4 s, the age is 0.4 s.
    if (found->second.provenance.sampledAtNs < 0 || countedAt > now || now - countedAt > maxAgeNs) {
        return nullptr;
    }
    return &found->second;
}

// Keeps the time of the original count and lowers only the quality. The cache entry is left alone,
// so its age goes on growing and a reused count cannot renew itself.
void ReportStale(const DescriptorCountCacheEntry& entry, SampledProcess& record) {
    auto& figure = record.process.linuxFileDescriptorCount;
    figure.status = core::ObservedValueStatus::stale;
    figure.value = entry.count;
    figure.provenance = entry.provenance;
    figure.provenance.quality = core::ValueQuality::fallback;
}

}  // namespace

// Each source either fills the record and returns or falls through to the next one. A failed size
// look-up therefore ends in a listing, and only a failed listing without a recent entry makes the
// figure unavailable.
void CountProcessDescriptors(const ProcessDirectory& directory, DescriptorCountCache& cache,
                             const core::SampleRequest& request, std::uint64_t observationTime,
                             SampledProcess& record) {
    const core::ProcessKey& key = record.process.key;
    if (const auto* fresh = UsableEntry(cache, key, observationTime, kFreshCountNs)) {
        ReportStale(*fresh, record);
        return;
    }
    core::ValueProvenance provenance{"linux.procfs.fd", request.sequence,
                                     static_cast<std::int64_t>(observationTime), request.elapsed,
                                     core::ValueQuality::authoritative};
    // A process listed once whose directory's size was its count is counted from the size.
    if (const auto known = cache.find(key); known != cache.end() && known->second.sizeIsCount) {
        if (const auto count = CountFromSize(directory)) {
            // The record is filled before the provenance is moved into the cache; the other way
            // round it would receive a moved-from value. The entry keeps its sizeIsCount flag.
            record.process.linuxFileDescriptorCount =
                MakeObservedInteger<std::uint64_t>(provenance, *count);
            known->second.count = *count;
            known->second.provenance = std::move(provenance);
            return;
        }
    }
    const DescriptorListing listing = ListDescriptors(directory);
    if (listing.error == 0) {
        record.process.linuxFileDescriptorCount =
            MakeObservedInteger<std::uint64_t>(provenance, listing.count);
        cache.insert_or_assign(key, DescriptorCountCacheEntry{listing.count, std::move(provenance),
                                                              listing.sizeIsCount});
        return;
    }
    // An entry that passes here is between one and two seconds old, since a younger one would have
    // returned at the top. At 1.5 s it is refused there and accepted here.
    if (const auto* recent = UsableEntry(cache, key, observationTime, kFallbackCountNs)) {
        ReportStale(*recent, record);
        return;
    }
    record.process.linuxFileDescriptorCount =
        MakeUnavailableValue<std::uint64_t>(StatusForReadError(listing.error), provenance);
}

std::string ReadProcessCgroup(const std::filesystem::path& procRoot, std::int32_t pid) {
    return ReadProcessCgroup(ProcessDirectory(procRoot, static_cast<std::uint32_t>(pid)));
}

std::string ReadProcessCgroup(const ProcessDirectory& directory) {
    std::vector<char> buffer;
    const BufferedFileRead read = directory.ReadFile("cgroup", kCgroupCap, buffer);
    // Copied into a string because the selected path is a view into text that does not outlive
    // this function. An incomplete read gives nothing, as the text could break off inside a path.
    return read.complete ? std::string(SelectCgroupPath(read.contents)) : std::string();
}

// Lines have the form id:controllers:path. From "12:cpu:/a" and "1:name=systemd:/b" the result is
// /b; with "0::/c" added anywhere it is /c. Lines without two colons or without a path are
// skipped, and if none is left the view is empty.
std::string_view SelectCgroupPath(std::string_view text) {
    std::string_view firstPath;
    std::string_view systemdPath;
    bool haveFirst = false;
    bool haveSystemd = false;
    std::string_view rest = text;
    std::string_view line;
    while (NextLine(rest, line)) {
        const std::size_t first = line.find(':');
        if (first == std::string_view::npos || first + 1 >= line.size()) {
            continue;
        }
        const std::size_t second = line.find(':', first + 1);
        if (second == std::string_view::npos || second + 1 >= line.size()) {
            continue;
        }
        // Takes everything after the second colon, so a path that contains colons itself stays
        // whole.
        const std::string_view path = line.substr(second + 1);
        if (line.substr(0, second + 1) == "0::") {
            return path;
        }
        if (!haveFirst) {
            firstPath = path;
            haveFirst = true;
        }
        if (line.substr(first + 1, second - first - 1).find("name=systemd") !=
            std::string_view::npos) {
            systemdPath = path;
            haveSystemd = true;
        }
    }
    return haveSystemd ? systemdPath : firstPath;
}

void ApplyProcessCgroup(const ProcessDirectory& directory,
                        const core::ValueProvenance& procfsProvenance, SampledProcess& record) {
    std::vector<char> buffer;
    ApplyProcessCgroup(directory, procfsProvenance, buffer, record);
}

// The chosen path is a view into the text just read, so the buffer must not be reused until the
// path has been copied into the record.
bool ApplyProcessCgroup(const ProcessDirectory& directory,
                        const core::ValueProvenance& procfsProvenance, std::vector<char>& buffer,
                        SampledProcess& record) {
    const BufferedFileRead read = directory.ReadFile("cgroup", kCgroupCap, buffer);
    const std::string_view cgroup = read.complete ? SelectCgroupPath(read.contents) : "";
    // A file that was read in full but names no path still returns true; only the figure is marked
    // as not yet available.
    if (cgroup.empty()) {
        SetUnavailableValue(record.process.linuxCgroup, core::ObservedValueStatus::notYetAvailable,
                            procfsProvenance);
        return read.complete;
    }
    // In "/user.slice/app.slice/app-x.scope/sub" the unit is "app-x.scope", and the group id is
    // the prefix plus the path up to the end of that unit. Processes in subgroups thus share one
    // id, while equally named scopes under different parents stay apart.
    const std::size_t marker = cgroup.find(kScopeMarker);
    if (marker != std::string::npos) {
        const std::size_t unitStart = marker + kScopeMarker.size();
        std::size_t unitEnd = cgroup.find('/', unitStart);
        if (unitEnd == std::string::npos) {
            unitEnd = cgroup.size();
        }
        const std::string_view unit =
            std::string_view(cgroup).substr(unitStart, unitEnd - unitStart);
        // Other units in the slice, such as one ending in ".service", leave the class and group id
        // as they were.
        if (unit.size() >= kScopeSuffix.size() && unit.ends_with(kScopeSuffix)) {
            record.process.processClass = core::ProcessClass::apps;
            record.applicationGroupId.assign(kGroupPrefix);
            record.applicationGroupId.append(cgroup.substr(0, unitEnd));
        }
    }
    // Written into the text the record kept from an earlier pass, if any.
    core::ObservedValue<std::string>& figure = record.process.linuxCgroup;
    if (figure.value) {
        figure.value->assign(cgroup);
    } else {
        figure.value.emplace(cgroup);
    }
    figure.status = core::ObservedValueStatus::valid;
    figure.provenance = procfsProvenance;
    return true;
}

// The map keys are views of the samples' own group ids and the values point into the vector, so
// neither the vector's size nor those ids may change while the map is in use. The second pass
// writes just the group name.
void NameApplicationGroups(std::vector<SampledProcess>& samples) {
    std::map<std::string_view, const core::ProcessSnapshot*> representatives;
    for (const SampledProcess& sample : samples) {
        const core::ProcessSnapshot& process = sample.process;
        if (process.processClass != core::ProcessClass::apps || sample.applicationGroupId.empty()) {
            continue;
        }
        const auto [it, inserted] =
            representatives.try_emplace(sample.applicationGroupId, &process);
        // With start times 300, 120 and 450 the process started at 120 gives the name. On a tie
        // the one that comes first in the vector stays.
        if (!inserted && process.key.startIdentity < it->second->key.startIdentity) {
            it->second = &process;
        }
    }
    if (representatives.empty()) {
        return;
    }
    for (SampledProcess& sample : samples) {
        // Empty ids were never put in the map, so processes outside an application scope keep
        // their group name untouched.
        const auto found = representatives.find(sample.applicationGroupId);
        if (found != representatives.end()) {
            sample.applicationGroupName = found->second->name;
        }
    }
}

// "socket:[4242]" becomes "socket (inode 4242)", "/dev/null" stays as it is with kind path, and
// "anon_inode:[eventpoll]" stays as it is with kind other.
ProcessDescriptorEntry DescribeDescriptorTarget(const std::string& target) {
    struct Prefix {
        std::string_view prefix;
        std::string_view label;
        std::uint8_t kind;
    };
    static constexpr Prefix kPrefixes[] = {
        {"socket:[", "socket (inode ", ProcessDescriptorEntry::socket},
        {"pipe:[", "pipe (inode ", ProcessDescriptorEntry::pipe},
    };
    if (!target.empty() && target.front() == '/') {
        return {target, ProcessDescriptorEntry::path};
    }
    const std::string_view view = target;
    for (const Prefix& p : kPrefixes) {
        if (!view.starts_with(p.prefix)) {
            continue;
        }
        // At least one character must stand between the brackets. "pipe:[]" therefore keeps its
        // raw text but still gets the kind pipe.
        const std::size_t close = view.find(']', p.prefix.size());
        if (view.size() > p.prefix.size() && close != std::string_view::npos &&
            close > p.prefix.size()) {
            std::string text(p.label);
            text.append(view.substr(p.prefix.size(), close - p.prefix.size()));
            text.push_back(')');
            return {std::move(text), p.kind};
        }
        return {target, p.kind};
    }
    return {target, ProcessDescriptorEntry::other};
}

}  // namespace kavo::providers
