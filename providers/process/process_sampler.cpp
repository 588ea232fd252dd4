/*
 * Builds one record per live process from procfs and appends it to the caller's list.
 * EnumerateProcesses lists and sorts the pids, then runs SampleThroughDirectory on each, over
 * handles kept from the last pass or, failing that, a directory opened afresh; SampleProcessInto
 * does the same for a single pid. ProcessSamplingBuffers carries what the steps share: file
 * buffer, parsed stat, spare records, provenances and held directories. A figure missing from the
 * later files gets a status instead of a value; only a failed stat read or a vanished process
 * drops the record.
 */
#include "providers/process/process_sampler.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <string_view>

#include "providers/process/process_descriptors.h"
#include "providers/process/process_record_pool.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

using core::ObservedValueStatus;
using core::ValueProvenance;

constexpr std::size_t kMostProcesses = 131072;
constexpr std::uint64_t kStatusCap = 262144;
constexpr std::uint64_t kIoCap = 65536;
constexpr std::size_t kMostCachedUsers = 4096;
constexpr std::uint64_t kKernelThreadFlag = 0x00200000;            // PF_KTHREAD
// The last value that can be multiplied by 1024 without wrapping: it gives 2^64 - 1024, while one
// more would give 0.
constexpr std::uint64_t kLargestKilobytes = 18014398509481983ULL;  // 2^54 - 1
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
constexpr std::string_view kDeletedMark = " (deleted)";

// Saturates: a sum past 64 bits becomes kNoLimit rather than a small wrapped number.
std::uint64_t AddOrNoLimit(std::uint64_t a, std::uint64_t b) noexcept {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kNoLimit : sum;
}

std::uint64_t KilobytesToBytes(std::uint64_t kilobytes) noexcept {
    return kilobytes > kLargestKilobytes ? kNoLimit : kilobytes * 1024;
}

std::int32_t ClampToInt32(std::int64_t value) noexcept {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Uninterruptible waits (D) and idle kernel threads (I) count as sleeping; a letter not listed,
// such as X for a dead task, gives unknown.
core::ProcessState StateFromLetter(char letter) noexcept {
    switch (letter) {
        case 'R':
            return core::ProcessState::running;
        case 'S':
        case 'D':
        case 'I':
        case 'W':
            return core::ProcessState::sleeping;
        case 'T':
        case 't':
            return core::ProcessState::stopped;
        case 'Z':
            return core::ProcessState::zombie;
        default:
            return core::ProcessState::unknown;
    }
}

// A value that does not parse becomes nullopt, which looks the same as a missing key to whoever
// reads the figures. Of the four columns of `Uid` this takes the first, the real uid.
std::optional<std::uint64_t> FirstWord(std::string_view value) noexcept {
    std::uint64_t number = 0;
    return ParseFirstWordUInt64(value, &number) ? std::optional<std::uint64_t>(number)
                                                : std::nullopt;
}

// Scans for the given keys and stops once each has been seen: the kernel writes every key
// once, and the memory keys come well before the long signal and capability lines. Most lines
// of a status file start with a byte no key starts with; those are passed over with one search
// for their end.
template <std::size_t N>
void ReadKeyedFigures(std::string_view text, const std::array<std::string_view, N>& keys,
                      std::array<std::optional<std::uint64_t>, N>& figures) {
    // Indexed by a line's first byte. For the status keys it lets through lines starting with U, V
    // or R, so `Umask` is still compared in full while `SigCgt` is passed over.
    std::array<bool, 256> candidate{};
    for (const std::string_view key : keys) {
        if (!key.empty()) {
            candidate[static_cast<unsigned char>(key.front())] = true;
        }
    }
    // Keys are trimmed before they are compared, so a line with leading white space may still hold
    // one and must not be passed over.
    for (const char space : {' ', '\t', '\v', '\f', '\r'}) {
        candidate[static_cast<unsigned char>(space)] = true;
    }
    // One bit per key: six status keys give 63, four io keys give 15, and the scan ends at 0. The
    // shift needs N below 32.
    std::uint32_t unseen = (1U << N) - 1;
    std::string_view line;
    while (unseen != 0 && NextLine(text, line)) {
        if (line.empty() || !candidate[static_cast<unsigned char>(line.front())]) {
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = TrimAsciiWhitespace(line.substr(0, colon));
        for (std::size_t i = 0; i < N; ++i) {
            if (key == keys[i]) {
                // The bit is cleared even when the value does not parse, so a malformed figure
                // stays empty without forcing a scan to the end of the text. While other keys are
                // still unseen, a repeated key overwrites the earlier figure.
                figures[i] = FirstWord(line.substr(colon + 1));
                unseen &= ~(1U << i);
                break;
            }
        }
    }
}

// The values index both kStatusKeyNames and StatusFigures, so enumerators and names must stay in
// the same order; kStatusKeys comes last and is the count.
enum StatusKey : std::size_t { uid, vmRss, vmHwm, rssFile, rssShmem, vmSwap, kStatusKeys };
constexpr std::array<std::string_view, kStatusKeys> kStatusKeyNames = {
    "Uid", "VmRSS", "VmHWM", "RssFile", "RssShmem", "VmSwap"};
using StatusFigures = std::array<std::optional<std::uint64_t>, kStatusKeys>;

// Paired by position with kIoKeyNames in the same way. ReadProcessIoCounters fails unless each of
// these is found, so a key added here becomes a required one.
enum IoKey : std::size_t { syscr, syscw, readBytes, writeBytes, kIoKeys };
constexpr std::array<std::string_view, kIoKeys> kIoKeyNames = {"syscr", "syscw", "read_bytes",
                                                               "write_bytes"};

void SetKilobytes(core::ObservedValue<std::uint64_t>& figure,
                  const std::optional<std::uint64_t>& kilobytes, ObservedValueStatus missing,
                  const ValueProvenance& provenance) {
    if (kilobytes) {
        SetObservedInteger<std::uint64_t>(figure, provenance, KilobytesToBytes(*kilobytes));
    } else {
        SetUnavailableValue(figure, missing, provenance);
    }
}

bool StopRequested(const core::SampleRequest& request) noexcept {
    return request.stopToken.stop_requested();
}

ProcessEnumerationResult Outcome(bool ok, bool cancelled, std::int32_t error, const char* message) {
    return ProcessEnumerationResult{ok, cancelled, error, message};
}

bool SampleThroughDirectory(const ProcessDirectory& directory, std::int64_t clockTicksPerSecond,
                            std::int64_t pageSizeBytes, UserNameCache& userNameCache,
                            DescriptorCountCache& descriptorCountCache,
                            const core::SampleRequest& request, std::uint64_t observationTime,
                            const PassProvenances& provenances, ProcessSamplingBuffers& buffers,
                            SampledProcess& record);

// The executable as ReadProcessExecutable gives it, read once per program image: while the
// process keeps its code segment and its name it runs what it ran at the last read. A process
// whose code segment is not shown (no access to it, or no memory) is read every time; a kernel
// thread never runs a file, whatever its name says (a kernel worker renames itself after the
// work it runs), so its absent link is read once for as long as the handle holds the thread.
void ReadExecutableOnce(const ProcessDirectory& directory, const ProcessStat& stat,
                        SampledProcess& record) {
    // This memory lives in the directory object and travels with its handles through Release and
    // Keep, so it is dropped along with them when the process is gone.
    KnownExecutable& known = directory.Executable();
    const bool kernelThread = (stat.flags & kKernelThreadFlag) != 0;
    const bool identified = kernelThread || stat.startcode != 0 || stat.endcode != 0;
    core::ObservedText& path = record.process.executablePath;
    if (known.known && identified && known.kernelThread == kernelThread &&
        known.startcode == stat.startcode && known.endcode == stat.endcode &&
        (kernelThread || known.comm == stat.comm)) {
        path.text = known.path;
        path.status = known.status;
        if (!known.name.empty()) record.process.name = known.name;
        return;
    }
    ReadProcessExecutable(directory, record);
    // For a process that cannot be identified this clears the flag, so figures stored earlier are
    // not matched on a later pass.
    known.known = identified;
    if (!identified) return;
    known.kernelThread = kernelThread;
    known.startcode = stat.startcode;
    known.endcode = stat.endcode;
    known.comm = stat.comm;
    known.path = path.text;
    known.status = path.status;
    // The record's name is the comm unless the link gave the file's name.
    known.name = record.process.name != stat.comm ? record.process.name : std::string();
}

// A record for the next process, made from the next spare one when there is one. Spares are
// taken in table order, which is pid order as here, so a process that lives on mostly gets
// its own record back, with room for its own strings.
SampledProcess& NewRecord(std::vector<SampledProcess>& samples, ProcessSamplingBuffers& buffers) {
    if (buffers.nextSpare < buffers.spareRecords.size()) {
        core::ProcessSnapshot& spare = buffers.spareRecords[buffers.nextSpare++];
        // A spare given back by DropRecord may be half filled from a failed attempt, so the
        // clearing happens when it is taken, not when it is returned.
        ClearKeepingCapacity(spare);
        // The spare's strings and lists are moved into the record, never copied.
        SampledProcess& record = samples.emplace_back();
        record.process = std::move(spare);
        return record;
    }
    return samples.emplace_back();
}

// Takes the last record off the list, giving a spare it was made from back.
void DropRecord(std::vector<SampledProcess>& samples, ProcessSamplingBuffers& buffers) {
    // Spares go back like a stack. With three spares all taken, a fourth record is a fresh one;
    // dropping it puts it in slot 2, whose own record has already moved into the list, and the
    // next NewRecord takes it from there. With no spare taken, the record is simply destroyed.
    if (buffers.nextSpare > 0) {
        buffers.spareRecords[--buffers.nextSpare] = std::move(samples.back().process);
    }
    samples.pop_back();
}

}  // namespace

// Whole seconds and the remainder are converted apart: 150 ticks at 100 per second give 1 second
// plus 50 * 1000000000 / 100, together 1500000000 ns. The 128-bit steps hold any 64-bit tick
// count, and a result past 64 bits stops at kNoLimit. A rate of 0 or less counts as 100, which
// also rules out a division by zero.
std::uint64_t ClockTicksToNs(std::uint64_t ticks, std::int64_t clockTicksPerSecond) noexcept {
    const auto hz =
        static_cast<unsigned __int128>(clockTicksPerSecond > 0 ? clockTicksPerSecond : 100);
    const unsigned __int128 ns = static_cast<unsigned __int128>(ticks) / hz * 1'000'000'000U +
                                 static_cast<unsigned __int128>(ticks) % hz * 1'000'000'000U / hz;
    return ns > kNoLimit ? kNoLimit : static_cast<std::uint64_t>(ns);
}

// The source ids are set once here and Stamp changes just the other fields, so later passes reuse
// the same strings.
PassProvenances::PassProvenances()
    : process{"linux.process"},
      procfs{"linux.procfs"},
      statRss{"linux.procfs.stat-rss"},
      network{"linux.process.network"},
      gpu{"linux.gpu"},
      npu{"linux.npu"} {}

void PassProvenances::Stamp(const core::SampleRequest& request, std::uint64_t observationTime) {
    const ValueProvenance stamps = MakeSampleProvenance({}, request, observationTime);
    for (ValueProvenance* provenance : {&process, &procfs, &statRss, &network, &gpu, &npu}) {
        provenance->generation = stamps.generation;
        provenance->sampledAtNs = stamps.sampledAtNs;
        provenance->elapsedNs = stamps.elapsedNs;
        provenance->quality = core::ValueQuality::authoritative;
    }
    // Must follow the loop, which marks all six authoritative: the resident size worked out from
    // the stat page count is used only when VmRSS is missing.
    statRss.quality = core::ValueQuality::fallback;
}

// The buffers live for this one call, so no handles, spares or capacity carry over and each
// process is opened afresh.
ProcessEnumerationResult EnumerateProcesses(
    const std::filesystem::path& procRoot, std::vector<SampledProcess>& samples,
    std::int64_t clockTicksPerSecond, std::int64_t pageSizeBytes,
    DescriptorCountCache& descriptorCountCache, UserNameCache& userNameCache,
    const core::SampleRequest& request, std::uint64_t observationTime) {
    ProcessSamplingBuffers buffers;
    return EnumerateProcesses(procRoot, samples, clockTicksPerSecond, pageSizeBytes,
                              descriptorCountCache, userNameCache, request, observationTime,
                              buffers);
}

// Appends to `samples` without clearing it. The early returns during the listing come before
// BeginPass and leave the held handles as they were; a stop during sampling leaves the records
// made so far in `samples`, with the outcome marked cancelled.
ProcessEnumerationResult EnumerateProcesses(
    const std::filesystem::path& procRoot, std::vector<SampledProcess>& samples,
    std::int64_t clockTicksPerSecond, std::int64_t pageSizeBytes,
    DescriptorCountCache& descriptorCountCache, UserNameCache& userNameCache,
    const core::SampleRequest& request, std::uint64_t observationTime,
    ProcessSamplingBuffers& buffers) {
    std::vector<std::int32_t>& pids = buffers.pids;
    pids.clear();
    // Held open past the listing: each process directory is looked up under it.
    errno = 0;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(procRoot.c_str()), ::closedir);
    // When access is refused, `dir` stays null and the pid list empty, so neither loop below runs
    // and dirfd is not called on null. The pass still ends as a finished one, which closes the
    // handles held until then.
    if (!dir && errno != EACCES) {
        return Outcome(false, false, errno != 0 ? errno : kReadFailedError,
                       "procfs process directory enumeration failed");
    }
    while (dir) {
        // readdir returns null both at the end and on failure, and only errno tells the two apart,
        // so it is cleared before each call.
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) {
            // A refused permission ends the listing like its end does.
            if (errno != 0 && errno != EACCES) {
                return Outcome(false, false, errno, "procfs process directory iteration failed");
            }
            break;
        }
        if (StopRequested(request)) {
            return Outcome(false, true, 0, "Process enumeration cancelled");
        }
        std::uint32_t pid = 0;
        // Entries that are not process numbers, such as `self` or `meminfo`, fail to parse and are
        // skipped, as is 0.
        if (!ParseTrimmedUInt32(entry->d_name, &pid) || pid == 0) {
            continue;
        }
        if (pids.size() >= kMostProcesses) {
            return Outcome(false, false, kOverCapError,
                           "procfs process count exceeded safety limit");
        }
        pids.push_back(static_cast<std::int32_t>(pid));
    }
    // Compared as unsigned, so a number above 2147483647, negative once cast, still sorts last, in
    // the order the held handles use.
    const auto ascending = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
    };
    // procfs lists processes in pid order already.
    if (!std::is_sorted(pids.begin(), pids.end(), ascending)) {
        // Take closes the handles of smaller pids as it moves on, so pids out of order would lose
        // theirs and have to be opened again.
        std::sort(pids.begin(), pids.end(), ascending);
    }
    // With room to spare: the list is kept between passes and should rarely need to grow, as
    // each growth faults in every page of a new block. Room not used is never touched.
    if (samples.capacity() < samples.size() + pids.size()) {
        // An empty list and 400 pids reserve room for 600, so no record is moved by growth during
        // the loop.
        samples.reserve(samples.size() + pids.size() + pids.size() / 2);
    }
    buffers.provenances.Stamp(request, observationTime);
    const PassProvenances& provenances = buffers.provenances;
    HeldProcessDirectories& held = buffers.directories;
    held.BeginPass();
    for (const std::int32_t pid : pids) {
        if (StopRequested(request)) {
            // The pass has to be ended before returning: the next BeginPass clears the kept list
            // without closing it, which would leak the handles kept so far.
            held.EndPass(false);
            return Outcome(false, true, 0, "Process collection cancelled");
        }
        const auto id = static_cast<std::uint32_t>(pid);
        // Built where it will stay; a process that cannot be kept gives its slot back.
        SampledProcess* record = &NewRecord(samples, buffers);
        bool kept = false;
        // The ProcessDirectory takes ownership of the handles at once, so they are closed at the
        // end of this block unless Release passes them back to Keep.
        if (ProcessHandles handles = held.Take(id); handles.directory >= 0) {
            ProcessDirectory directory(std::move(handles));
            kept = SampleThroughDirectory(directory, clockTicksPerSecond, pageSizeBytes,
                                          userNameCache, descriptorCountCache, request,
                                          observationTime, provenances, buffers, *record);
            if (kept) {
                held.Keep(directory.Release());
            } else {
                // The process the handles were opened for is gone; the pid may name a new one.
                DropRecord(samples, buffers);
                // The drop left `record` pointing at a removed element. When spares are in use,
                // the same one comes back here, cleared of what the failed attempt wrote.
                record = &NewRecord(samples, buffers);
            }
        }
        if (!kept) {
            // Reached for a pid without kept handles and, as a second try, for one whose kept
            // handles failed. The listing is open here, because pids are gathered only from it.
            ProcessDirectory directory(::dirfd(dir.get()), id);
            kept = SampleThroughDirectory(directory, clockTicksPerSecond, pageSizeBytes,
                                          userNameCache, descriptorCountCache, request,
                                          observationTime, provenances, buffers, *record);
            if (kept) {
                held.Keep(directory.Release());
            }
        }
        if (!kept) {
            DropRecord(samples, buffers);
        }
    }
    held.EndPass(true);
    NameApplicationGroups(samples);
    if (samples.empty()) {
        return Outcome(false, false, 11, "No stable readable processes were observed");
    }
    return Outcome(true, false, 0, "procfs process table refreshed");
}

// Opens the directory by path and closes it on return, so no handles stay behind and nothing known
// of the executable is reused from an earlier call.
bool SampleProcessInto(const std::filesystem::path& procRoot, std::int32_t pid,
                       std::int64_t clockTicksPerSecond, std::int64_t pageSizeBytes,
                       UserNameCache& userNameCache, DescriptorCountCache& descriptorCountCache,
                       const core::SampleRequest& request, std::uint64_t observationTime,
                       ProcessSamplingBuffers& buffers, SampledProcess& record) {
    const ProcessDirectory directory(procRoot, static_cast<std::uint32_t>(pid));
    buffers.provenances.Stamp(request, observationTime);
    return SampleThroughDirectory(directory, clockTicksPerSecond, pageSizeBytes, userNameCache,
                                  descriptorCountCache, request, observationTime,
                                  buffers.provenances, buffers, record);
}

namespace {

// The order of steps matters. FillProcessFromStat sets the name that ReadExecutableOnce may
// replace, and the stat, status, io and cgroup files share buffers.file, so what is needed from
// one must be taken out before the next is read. On false the record may be partly filled;
// EnumerateProcesses then drops it.
bool SampleThroughDirectory(const ProcessDirectory& directory, std::int64_t clockTicksPerSecond,
                            std::int64_t pageSizeBytes, UserNameCache& userNameCache,
                            DescriptorCountCache& descriptorCountCache,
                            const core::SampleRequest& request, std::uint64_t observationTime,
                            const PassProvenances& provenances, ProcessSamplingBuffers& buffers,
                            SampledProcess& record) {
    const auto pid = static_cast<std::int32_t>(directory.Pid());
    if (!ReadProcessStat(directory, buffers.file, buffers.stat, nullptr)) {
        return false;
    }
    const ProcessStat* const stat = &buffers.stat;
    core::ProcessSnapshot& process = record.process;
    process.processClass = core::ProcessClass::background;
    process.state = core::ProcessState::unknown;
    process.architecture = core::ProcessArchitecture::unknown;

    const ValueProvenance& processProvenance = provenances.process;
    const ValueProvenance& procfsProvenance = provenances.procfs;
    FillProcessFromStat(*stat, pid, clockTicksPerSecond, processProvenance, procfsProvenance,
                        record);

    StatusFigures figures;
    const BufferedFileRead status = directory.ReadFile("status", kStatusCap, buffers.file);
    if (status.complete) {
        ReadKeyedFigures(status.contents, kStatusKeyNames, figures);
    }
    // A uid beyond 32 bits is treated like an absent one rather than cut down to the number of
    // some other user.
    const std::optional<std::uint64_t>& uidFigure = figures[StatusKey::uid];
    if (!status.complete) {
        process.userName.status = StatusForReadError(status.error);
    } else if (uidFigure && *uidFigure <= std::numeric_limits<std::uint32_t>::max()) {
        process.userName.text =
            UserNameForUid(static_cast<std::uint32_t>(*uidFigure), userNameCache, request);
        process.userName.status = ObservedValueStatus::valid;
    } else {
        process.userName.status = ObservedValueStatus::notYetAvailable;
    }

    ReadExecutableOnce(directory, *stat, record);

    // Tells two empty cases apart: the file was read but lacks the key, as for kernel threads,
    // which have no address space and so no memory lines, or the file itself could not be read.
    const ObservedValueStatus missing =
        status.complete ? ObservedValueStatus::notYetAvailable : StatusForReadError(status.error);
    if (const auto& vmRss = figures[StatusKey::vmRss]) {
        SetObservedInteger<std::uint64_t>(process.residentMemoryBytes, processProvenance,
                                          KilobytesToBytes(*vmRss));
    } else {
        std::uint64_t bytes = 0;
        // The multiplication comes last in the test and writes `bytes` even when it reports no
        // overflow: 250 pages of 4096 bytes leave 1024000 with the branch not taken. A page count
        // or page size of 0 or less skips it and leaves 0.
        if (stat->rss > 0 && pageSizeBytes > 0 &&
            __builtin_mul_overflow(static_cast<std::uint64_t>(stat->rss),
                                   static_cast<std::uint64_t>(pageSizeBytes), &bytes)) {
            bytes = kNoLimit;
        }
        SetObservedInteger<std::uint64_t>(process.residentMemoryBytes, provenances.statRss, bytes);
    }
    SetKilobytes(process.peakResidentMemoryBytes, figures[StatusKey::vmHwm], missing,
                 processProvenance);
    SetUnavailableValue(process.privateMemoryBytes, ObservedValueStatus::unsupported,
                        processProvenance);
    SetUnavailableValue(process.commitMemoryBytes, ObservedValueStatus::unsupported,
                        processProvenance);
    const auto& rssFile = figures[StatusKey::rssFile];
    const auto& rssShmem = figures[StatusKey::rssShmem];
    // Either key is enough, and the other then counts as 0: RssFile at 2048 with no RssShmem gives
    // 2097152 bytes.
    if (rssFile || rssShmem) {
        const std::uint64_t shared = AddOrNoLimit(KilobytesToBytes(rssFile.value_or(0)),
                                                  KilobytesToBytes(rssShmem.value_or(0)));
        SetObservedInteger<std::uint64_t>(process.linuxSharedMemoryBytes, procfsProvenance, shared);
    } else {
        SetUnavailableValue(process.linuxSharedMemoryBytes, missing, procfsProvenance);
    }
    SetKilobytes(process.linuxSwapMemoryBytes, figures[StatusKey::vmSwap], missing,
                 procfsProvenance);
    SetUnavailableValue(process.handleCount, ObservedValueStatus::unsupported, processProvenance);

    CountProcessDescriptors(directory, descriptorCountCache, request, observationTime, record);
    ApplyProcessIoCounters(directory, processProvenance, buffers.file, record);

    SetUnavailableValue(process.networkBytesPerSecond, ObservedValueStatus::unsupported,
                        provenances.network);
    SetUnavailableValue(process.gpuPercent, ObservedValueStatus::unsupported, provenances.gpu);
    SetUnavailableValue(process.npuPercent, ObservedValueStatus::unsupported, provenances.npu);

    const bool cgroupRead = ApplyProcessCgroup(directory, procfsProvenance, buffers.file, record);

    // Every file came through the one directory handle, so a pid reused meanwhile cannot mix
    // two processes in this record. A read through the handle fails once the process is
    // reaped, so the last file read proves it was still there; only when that read failed
    // is the handle asked again.
    return cgroupRead || directory.StillPresent();
}

}  // namespace

void FillProcessFromStat(const ProcessStat& stat, std::int32_t pid,
                         std::int64_t clockTicksPerSecond,
                         const core::ValueProvenance& processProvenance,
                         const core::ValueProvenance& procfsProvenance, SampledProcess& record) {
    core::ProcessSnapshot& process = record.process;
    process.key.pid = static_cast<std::uint32_t>(pid);
    // Together with the pid this makes the key, so a later process that is given the same pid is
    // not taken for the earlier one.
    process.key.startIdentity = stat.starttime;
    process.key.extraIdentity.reset();
    process.parentPid = stat.ppid;
    if (stat.comm.empty()) {
        process.name = std::to_string(pid);
    } else {
        process.name = stat.comm;  // into the room the record kept
    }
    process.state = StateFromLetter(stat.state);
    process.processClass = core::ProcessClass::background;
    process.kernelThread = (stat.flags & kKernelThreadFlag) != 0;
    // Held at the top of the field's range; a plain cast would turn 4294967297 threads into 1.
    process.threadCount = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(stat.num_threads, std::numeric_limits<std::uint32_t>::max()));
    process.architecture = core::ProcessArchitecture::unknown;
    process.architectureStatus = ObservedValueStatus::unsupported;

    // Both parts are converted before they are added, so the total equals the sum of the two
    // figures shown beside it unless it reaches kNoLimit.
    record.cpuUserNs = ClockTicksToNs(stat.utime, clockTicksPerSecond);
    record.cpuKernelNs = ClockTicksToNs(stat.stime, clockTicksPerSecond);
    SetObservedInteger<std::uint64_t>(process.cpuTimeNs, processProvenance,
                                      AddOrNoLimit(record.cpuUserNs, record.cpuKernelNs));
    SetObservedInteger<std::uint64_t>(process.userCpuTimeNs, processProvenance, record.cpuUserNs);
    SetObservedInteger<std::uint64_t>(process.kernelCpuTimeNs, processProvenance,
                                      record.cpuKernelNs);
    SetObservedInteger<std::uint64_t>(process.linuxVirtualMemoryBytes, procfsProvenance,
                                      stat.vsize);
    SetObservedInteger<std::uint64_t>(process.pageFaultCount, processProvenance,
                                      AddOrNoLimit(stat.minflt, stat.majflt));
    SetObservedInteger<std::int32_t>(process.priority, processProvenance, ClampToInt32(stat.nice));
    SetObservedInteger<std::int32_t>(process.basePriority, processProvenance,
                                     ClampToInt32(stat.priority));
    SetObservedInteger<std::int32_t>(process.linuxNiceValue, procfsProvenance,
                                     ClampToInt32(stat.nice));
}

// Looks in the cache first, then asks the system, and falls back to the number as text. A hit
// refreshes the entry's generation, which is what eviction goes by. A lookup that finds no name is
// cached under the number too, so it is not repeated while the entry stays.
std::string UserNameForUid(std::uint32_t uid, UserNameCache& cache,
                           const core::SampleRequest& request) {
    if (const auto found = cache.find(uid); found != cache.end()) {
        found->second.generation = request.sequence;
        return found->second.name;
    }
    std::string name = std::to_string(uid);
    // The lookup may go out to a name service and block, so it is not started once a stop is
    // requested. The bare number is returned without being cached, which leaves a later pass to
    // find the name.
    if (StopRequested(request)) {
        return name;
    }
    // sysconf gives -1 when the system names no size; that and anything outside 1 KiB to 1 MiB
    // becomes 16 KiB. An entry too large for the buffer makes getpwuid_r fail, and the number
    // stands.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size < 1024 || size > 1048576) {
        size = 16384;
    }
    const auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.get(), static_cast<std::size_t>(size), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr && found->pw_name[0] != '\0') {
        name = found->pw_name;
    }
    if (cache.size() >= kMostCachedUsers) {
        // Least recently used; among equals the lowest uid, which map order visits first.
        auto oldest = cache.begin();
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            if (it->second.generation < oldest->second.generation) {
                oldest = it;
            }
        }
        cache.erase(oldest);
    }
    cache.insert_or_assign(uid, UserNameCacheEntry{name, request.sequence});
    return name;
}

// Sets the path and, when the link has a last part, replaces the name taken from the stat. The
// kernel cuts a process's comm at 15 characters, while the link shows the whole file name. When
// the link cannot be read, as for a kernel thread, the name stays and the path gets the status of
// the error.
void ReadProcessExecutable(const ProcessDirectory& directory, SampledProcess& record) {
    LinkTargetRead read = directory.ReadLink("exe");
    core::ObservedText& path = record.process.executablePath;
    if (read.error != 0) {
        path.text.clear();
        path.status = StatusForReadError(read.error);
        return;
    }
    std::string& target = read.target;
    // The kernel marks the name of a removed file; a file may also be named that way itself.
    if (target.size() > 9 && std::string_view(target).ends_with(kDeletedMark) &&
        RunningFileRemoved(directory)) {
        // The mark is ten characters long: `/usr/bin/foo (deleted)` goes from 22 to 12, and the
        // name taken below becomes `foo`. Testing the ending first means the link count is asked
        // for only when the mark is there.
        target.resize(target.size() - kDeletedMark.size());
    }
    if (target.empty()) {
        return;
    }
    const std::size_t slash = target.rfind('/');
    const std::string_view last = slash == std::string::npos
                                      ? std::string_view(target)
                                      : std::string_view(target).substr(slash + 1);
    if (!last.empty()) {
        record.process.name.assign(last);
    }
    path.text = std::move(target);
    path.status = ObservedValueStatus::valid;
}

std::optional<ProcessIoCounters> ReadProcessIoCounters(const ProcessDirectory& directory,
                                                       std::uint32_t* error) {
    std::vector<char> buffer;
    return ReadProcessIoCounters(directory, buffer, error);
}

// All or nothing: the four counters come back together or not at all. `error` may be null;
// otherwise it gets 0 on success, the error of the read, or kMalformedContentError when a key is
// absent or its value does not parse.
std::optional<ProcessIoCounters> ReadProcessIoCounters(const ProcessDirectory& directory,
                                                       std::vector<char>& buffer,
                                                       std::uint32_t* error) {
    const BufferedFileRead read = directory.ReadFile("io", kIoCap, buffer);
    if (!read.complete) {
        if (error != nullptr) {
            *error = static_cast<std::uint32_t>(read.error);
        }
        return std::nullopt;
    }
    std::array<std::optional<std::uint64_t>, kIoKeys> figures;
    ReadKeyedFigures(read.contents, kIoKeyNames, figures);
    if (!std::all_of(figures.begin(), figures.end(), [](const auto& f) { return f.has_value(); })) {
        if (error != nullptr) {
            *error = kMalformedContentError;
        }
        return std::nullopt;
    }
    if (error != nullptr) {
        *error = 0;
    }
    return ProcessIoCounters{*figures[IoKey::syscr], *figures[IoKey::syscw],
                             *figures[IoKey::readBytes], *figures[IoKey::writeBytes]};
}

void ApplyProcessIoCounters(const ProcessDirectory& directory,
                            const core::ValueProvenance& processProvenance,
                            SampledProcess& record) {
    std::vector<char> buffer;
    ApplyProcessIoCounters(directory, processProvenance, buffer, record);
}

// The byte counters go to two places: raw into the record's disk fields and as observed figures
// into the snapshot. On failure diskReadBytes and diskWriteBytes are left as they were, so
// diskCountersRead has to be checked before they are used.
void ApplyProcessIoCounters(const ProcessDirectory& directory,
                            const core::ValueProvenance& processProvenance,
                            std::vector<char>& buffer, SampledProcess& record) {
    core::ProcessSnapshot& process = record.process;
    std::uint32_t error = 0;
    const std::optional<ProcessIoCounters> counters =
        ReadProcessIoCounters(directory, buffer, &error);
    if (counters) {
        record.diskCountersRead = true;
        record.diskCountersStatus = ObservedValueStatus::valid;
        record.diskReadBytes = counters->read_bytes;
        record.diskWriteBytes = counters->write_bytes;
        // The operation counts are read and write system calls, while the byte counts are storage
        // traffic, so they need not move together: a read served from the page cache raises syscr
        // alone.
        SetObservedInteger(process.ioReadOperations, processProvenance, counters->syscr);
        SetObservedInteger(process.ioWriteOperations, processProvenance, counters->syscw);
        SetObservedInteger(process.ioReadBytes, processProvenance, counters->read_bytes);
        SetObservedInteger(process.ioWriteBytes, processProvenance, counters->write_bytes);
    } else {
        // An ordinary user is refused this file for other users' processes, so this branch is a
        // usual one; the same status then goes to all four figures.
        const ObservedValueStatus status = StatusForReadError(static_cast<std::int32_t>(error));
        record.diskCountersRead = false;
        record.diskCountersStatus = status;
        for (auto* figure : {&process.ioReadOperations, &process.ioWriteOperations,
                             &process.ioReadBytes, &process.ioWriteBytes}) {
            SetUnavailableValue(*figure, status, processProvenance);
        }
    }
    SetUnavailableValue(process.ioOtherOperations, ObservedValueStatus::unsupported,
                        processProvenance);
    SetUnavailableValue(process.ioOtherBytes, ObservedValueStatus::unsupported, processProvenance);
}

}  // namespace kavo::providers
