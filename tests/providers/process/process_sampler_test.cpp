/*
 * Tests process sampling from a single record up to repeated passes that reuse records and open
 * handles. A fixed procfs tree gives exact figures, scratch trees act out pid reuse and exec, and
 * live children show what the kernel itself reports. EnumerateProcesses fills a sample vector,
 * while the descriptor and user caches and the sampling buffers belong to the caller and carry
 * state from one pass to the next. The remaining tests cover tick conversion, the user name cache,
 * the limit on held descriptors, the system calls made, and denied access.
 */
#include "providers/process/process_sampler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "providers/process/process_descriptors.h"
#include "providers/procfs/bounded_readers.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;
using S = core::ObservedValueStatus;

// One process read on its own; empty when it cannot be read or changed identity while it was.
std::optional<SampledProcess> SampleProcess(const fs::path& procRoot, std::int32_t pid,
                                            std::int64_t clockTicksPerSecond,
                                            std::int64_t pageSizeBytes, UserNameCache& users,
                                            DescriptorCountCache& descriptors,
                                            const core::SampleRequest& request,
                                            std::uint64_t observationTime) {
    // New buffers on every call, so no handle or spare record from an earlier call can influence
    // this one.
    ProcessSamplingBuffers buffers;
    std::optional<SampledProcess> record(std::in_place);
    if (!SampleProcessInto(procRoot, pid, clockTicksPerSecond, pageSizeBytes, users, descriptors,
                           request, observationTime, buffers, *record)) {
        // The record is filled in place, so on failure it is dropped rather than returned with
        // whatever was written before the read failed.
        record.reset();
    }
    return record;
}

const fs::path kBasic = fs::path(KAVO_FIXTURES_DIR) / "procfs" / "basic";
const std::string kScope =
    "/user.slice/user-1000.slice/user@1000.service/app.slice/app-example-1234.scope";

// One second of cadence and elapsed time. The sequence number comes back as provenance.generation,
// which is why the figures test expects 4.
core::SampleRequest Request(std::uint64_t generation = 4) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = 1'000'000'000;
    request.elapsed = 1'000'000'000;
    return request;
}

// Gives each test its own caches and sample table. The caches survive from one Enumerate call to
// the next within a test, while the samples are replaced.
class ProcessSampling : public ::testing::Test {
  protected:
    ProcessEnumerationResult Enumerate(const fs::path& root,
                                       const core::SampleRequest& request = Request()) {
        samples_.clear();
        // The arguments turn up in the expected values: 100 ticks per second for CPU times,
        // 4096-byte pages for the resident size taken from stat, and 5 s as the observation time.
        // No buffers are passed, so this form serves as the baseline without reuse.
        return EnumerateProcesses(root, samples_, 100, 4096, descriptors_, users_, request,
                                  5'000'000'000);
    }
    // The reference points into samples_ and is good only until the next Enumerate call clears it.
    const SampledProcess& Pid(std::uint32_t pid) {
        const auto found = std::find_if(samples_.begin(), samples_.end(),
                                        [&](const auto& s) { return s.process.key.pid == pid; });
        EXPECT_NE(found, samples_.end()) << "pid " << pid;
        return *found;
    }

    std::vector<SampledProcess> samples_;
    DescriptorCountCache descriptors_;
    UserNameCache users_;
};

TEST_F(ProcessSampling, ListsReadableProcessesInPidOrder) {
    const ProcessEnumerationResult result = Enumerate(kBasic);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(result.message, "procfs process table refreshed");
    std::vector<std::uint32_t> pids;
    for (const SampledProcess& sample : samples_) {
        pids.push_back(sample.process.key.pid);
    }
    // 600 names another pid in its stat line; "self" and "meminfo" are not processes.
    EXPECT_EQ(pids, (std::vector<std::uint32_t>{1, 2, 200, 300, 400, 500, 700}));
}

TEST_F(ProcessSampling, OrdinaryProcessFigures) {
    ASSERT_TRUE(Enumerate(kBasic).ok);
    const SampledProcess& init = Pid(1);
    const core::ProcessSnapshot& p = init.process;
    // The start identity is the raw tick count from the stat line, not converted to nanoseconds.
    EXPECT_EQ(p.key.startIdentity, 5U);
    EXPECT_FALSE(p.key.extraIdentity);
    EXPECT_EQ(p.parentPid, 0U);
    EXPECT_EQ(p.name, "systemd");
    EXPECT_EQ(p.executablePath.text, "/usr/lib/systemd/systemd");
    EXPECT_EQ(p.executablePath.status, S::valid);
    EXPECT_EQ(p.userName.text, "root");
    EXPECT_EQ(p.userName.status, S::valid);
    EXPECT_EQ(p.state, core::ProcessState::sleeping);
    EXPECT_FALSE(p.kernelThread);
    EXPECT_EQ(p.processClass, core::ProcessClass::background);
    EXPECT_EQ(p.architecture, core::ProcessArchitecture::unknown);
    EXPECT_EQ(p.architectureStatus, S::unsupported);

    // 250 and 255 ticks at 100 per second.
    EXPECT_EQ(init.cpuUserNs, 2'500'000'000U);
    EXPECT_EQ(init.cpuKernelNs, 2'550'000'000U);
    // User and kernel time added: 2.5 s + 2.55 s = 5.05 s.
    EXPECT_EQ(p.cpuTimeNs.value, 5'050'000'000U);
    EXPECT_EQ(p.cpuTimeNs.provenance.sourceId, "linux.process");
    EXPECT_EQ(p.cpuTimeNs.provenance.generation, 4U);
    EXPECT_EQ(p.cpuTimeNs.provenance.sampledAtNs, 5'000'000'000);
    EXPECT_EQ(p.cpuTimeNs.provenance.elapsedNs, 1'000'000'000);
    EXPECT_EQ(p.pageFaultCount.value, 105U);
    // A measured nought has its own status, distinct from valid and from a figure that could not
    // be read. The base priority below is nice plus 20, so 0 gives 20 here and -5 gives 15 for pid
    // 500.
    EXPECT_EQ(p.priority.status, S::zero) << "nice 0";
    EXPECT_EQ(p.basePriority.value, 20);
    EXPECT_EQ(p.linuxNiceValue.provenance.sourceId, "linux.procfs");

    // Sizes from the status file are in units of 1024 bytes, unlike the page counts of the stat
    // line.
    EXPECT_EQ(p.residentMemoryBytes.value, 1234U * 1024);
    EXPECT_EQ(p.residentMemoryBytes.provenance.sourceId, "linux.process");
    EXPECT_EQ(p.peakResidentMemoryBytes.value, 5000U * 1024);
    EXPECT_EQ(p.linuxSharedMemoryBytes.value, 234U * 1024);
    EXPECT_EQ(p.linuxSwapMemoryBytes.status, S::zero);
    EXPECT_EQ(p.privateMemoryBytes.status, S::unsupported);
    EXPECT_EQ(p.handleCount.status, S::unsupported);
    EXPECT_EQ(p.linuxFileDescriptorCount.value, 3U);
    EXPECT_EQ(p.linuxFileDescriptorCount.provenance.sourceId, "linux.procfs.fd");

    // The raw disk counters stay beside the snapshot in the sample; the snapshot itself carries
    // the operation and byte totals.
    EXPECT_TRUE(init.diskCountersRead);
    EXPECT_EQ(init.diskReadBytes, 4096U);
    EXPECT_EQ(init.diskWriteBytes, 8192U);
    EXPECT_EQ(p.ioReadOperations.value, 3U);
    EXPECT_EQ(p.ioWriteBytes.value, 8192U);
    EXPECT_EQ(p.ioOtherBytes.status, S::unsupported);
    EXPECT_EQ(p.linuxCgroup.value, "/init.scope");
    EXPECT_EQ(p.networkBytesPerSecond.status, S::unsupported);
    EXPECT_EQ(p.networkBytesPerSecond.provenance.sourceId, "linux.process.network");
    EXPECT_EQ(p.gpuPercent.provenance.sourceId, "linux.gpu");
    EXPECT_EQ(p.cpuPercent.status, S::notYetAvailable) << "rates are the table's job";
}

TEST_F(ProcessSampling, KernelThreadFallsBackToStatFigures) {
    ASSERT_TRUE(Enumerate(kBasic).ok);
    const core::ProcessSnapshot& k = Pid(2).process;
    EXPECT_TRUE(k.kernelThread);
    EXPECT_EQ(k.name, "kthreadd");
    EXPECT_EQ(k.executablePath.status, S::notYetAvailable);
    EXPECT_TRUE(k.executablePath.text.empty());
    // Without a resident size in the status file, the page count of the stat line is used and
    // marked as such by source and quality. Peak, swap and shared sizes have no such substitute
    // and stay not yet available.
    EXPECT_EQ(k.residentMemoryBytes.status, S::zero);
    EXPECT_EQ(k.residentMemoryBytes.value, 0U);
    EXPECT_EQ(k.residentMemoryBytes.provenance.sourceId, "linux.procfs.stat-rss");
    EXPECT_EQ(k.residentMemoryBytes.provenance.quality, core::ValueQuality::fallback);
    EXPECT_EQ(k.peakResidentMemoryBytes.status, S::notYetAvailable);
    EXPECT_EQ(k.linuxSwapMemoryBytes.status, S::notYetAvailable);
    EXPECT_EQ(k.linuxSharedMemoryBytes.status, S::notYetAvailable);
    // Zero descriptors is a figure that was read, so it must not look like the missing ones above.
    EXPECT_EQ(k.linuxFileDescriptorCount.status, S::zero);
}

TEST_F(ProcessSampling, ApplicationScopesShareTheOldestProcessName) {
    ASSERT_TRUE(Enumerate(kBasic).ok);
    for (const std::uint32_t pid : {200U, 300U, 400U}) {
        const SampledProcess& s = Pid(pid);
        EXPECT_EQ(s.process.processClass, core::ProcessClass::apps) << pid;
        // The group id is cut at the scope, so pid 200 in the /sub cgroup below it joins the
        // others while its own cgroup value keeps the full path.
        EXPECT_EQ(s.applicationGroupId, "linux-application-scope:" + kScope) << pid;
        EXPECT_EQ(s.applicationGroupName, "editor-main") << pid;
    }
    EXPECT_EQ(Pid(200).process.linuxCgroup.value, kScope + "/sub");
    EXPECT_EQ(Pid(400).process.executablePath.text, "/opt/editor/bin/worker")
        << "the kernel's deletion mark is dropped";
    // The name follows the cleaned path; taken from the raw link it would end in the deletion
    // mark.
    EXPECT_EQ(Pid(400).process.name, "worker");
    EXPECT_TRUE(Pid(1).applicationGroupName.empty());
}

TEST_F(ProcessSampling, HostileNamesUnknownUsersAndBrokenFiles) {
    ASSERT_TRUE(Enumerate(kBasic).ok);
    const SampledProcess& odd = Pid(500);
    // The name itself contains a closing bracket followed by what looks like a state. A parser
    // that stopped at the first bracket would take the wrong fields from there on, so the parent
    // pid is checked too.
    EXPECT_EQ(odd.process.name, "a) S b");
    EXPECT_EQ(odd.process.parentPid, 1U);
    EXPECT_EQ(odd.process.userName.text, "4000000") << "a uid without a password entry";
    EXPECT_EQ(odd.process.priority.value, -5);
    EXPECT_EQ(odd.process.basePriority.value, 15);
    EXPECT_FALSE(odd.diskCountersRead);
    EXPECT_EQ(odd.diskCountersStatus, S::transientError) << "io file without write_bytes";
    // One missing field discredits the whole io file: the read bytes report the error as well,
    // instead of a partial set of counters.
    EXPECT_EQ(odd.process.ioReadBytes.status, S::transientError);
    EXPECT_EQ(odd.process.linuxCgroup.value, "/user.slice/x.scope") << "the systemd hierarchy";
    EXPECT_EQ(odd.process.processClass, core::ProcessClass::background);

    const SampledProcess& bare = Pid(700);
    EXPECT_EQ(bare.process.userName.status, S::notYetAvailable) << "status file missing";
    EXPECT_EQ(bare.process.peakResidentMemoryBytes.status, S::notYetAvailable);
    // Three pages of 4096 bytes, 12288 in all, from the stat line because there is no status file
    // to give a size.
    EXPECT_EQ(bare.process.residentMemoryBytes.value, 3U * 4096);
    EXPECT_EQ(bare.process.linuxCgroup.value, "/first");
    EXPECT_EQ(bare.process.name, "nostatus");
}

TEST_F(ProcessSampling, TableLevelFailures) {
    const test_support::ScratchDir scratch;
    const fs::path empty = scratch.path();
    ASSERT_FALSE(empty.empty());
    fs::create_directories(empty / "42");  // a process directory without a stat file
    const ProcessEnumerationResult none = Enumerate(empty);
    EXPECT_FALSE(none.ok);
    // EAGAIN: the listing itself worked, but not one entry could be read as a process. An empty
    // table therefore counts as a failure, not as a system without processes.
    EXPECT_EQ(none.error, 11);
    EXPECT_EQ(none.message, "No stable readable processes were observed");
    // Now the root is gone too, so listing it fails with ENOENT, and the message differs from the
    // case above.
    fs::remove_all(empty);

    const ProcessEnumerationResult missing = Enumerate(empty);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.cancelled);
    EXPECT_EQ(missing.error, 2);
    EXPECT_EQ(missing.message, "procfs process directory enumeration failed");

    std::stop_source stop;
    core::SampleRequest stopped = Request();
    stopped.stopToken = stop.get_token();
    // The stop comes before the pass starts, so the result must be cancelled, not merely failed,
    // and no sample may be added.
    stop.request_stop();
    const ProcessEnumerationResult cancelled = Enumerate(kBasic, stopped);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(cancelled.message, "Process enumeration cancelled");
    EXPECT_TRUE(samples_.empty());
}

// Every figure sampling fills, for telling two records apart.
void ExpectSameRecord(const core::ProcessSnapshot& a, const core::ProcessSnapshot& b) {
    // Adds the pid to every failure reported below, since the caller compares whole tables in a
    // loop.
    SCOPED_TRACE("pid " + std::to_string(a.key.pid));
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.key.extraIdentity, b.key.extraIdentity);
    // Only presence is compared. That is enough to catch a parent left over in a refilled record
    // when the new record has none.
    EXPECT_EQ(a.parent.has_value(), b.parent.has_value());
    EXPECT_EQ(a.parentPid, b.parentPid);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.executablePath, b.executablePath);
    EXPECT_EQ(a.userName, b.userName);
    EXPECT_EQ(a.processClass, b.processClass);
    EXPECT_EQ(a.detailText, b.detailText);
    EXPECT_EQ(a.searchText, b.searchText);
    EXPECT_EQ(a.sessionId, b.sessionId);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.architecture, b.architecture);
    EXPECT_EQ(a.architectureStatus, b.architectureStatus);
    EXPECT_EQ(a.threadCount, b.threadCount);
    EXPECT_EQ(a.kernelThread, b.kernelThread);
    using P = core::ProcessSnapshot;
    // A braced list needs members of one type, hence three loops. A figure added to the snapshot
    // has to go into the list of its type, or a leftover value in it would pass unnoticed.
    for (auto member :
         {&P::cpuTimeNs, &P::userCpuTimeNs, &P::kernelCpuTimeNs, &P::residentMemoryBytes,
          &P::peakResidentMemoryBytes, &P::privateMemoryBytes, &P::commitMemoryBytes,
          &P::pageFaultCount, &P::handleCount, &P::ioReadOperations, &P::ioWriteOperations,
          &P::ioOtherOperations, &P::ioReadBytes, &P::ioWriteBytes, &P::ioOtherBytes,
          &P::linuxVirtualMemoryBytes, &P::linuxSharedMemoryBytes, &P::linuxSwapMemoryBytes,
          &P::linuxFileDescriptorCount}) {
        EXPECT_EQ(a.*member, b.*member);
    }
    for (auto member : {&P::cpuPercent, &P::diskReadBytesPerSecond, &P::diskWriteBytesPerSecond,
                        &P::networkBytesPerSecond, &P::gpuPercent, &P::npuPercent}) {
        EXPECT_EQ(a.*member, b.*member);
    }
    for (auto member : {&P::priority, &P::basePriority, &P::linuxNiceValue}) {
        EXPECT_EQ(a.*member, b.*member);
    }
    EXPECT_EQ(a.linuxCgroup, b.linuxCgroup);
}

// Records refilled from an earlier table carry nothing over: a pass gives the same samples
// whether its records are new or were another process's, with every figure set.
TEST_F(ProcessSampling, RefilledRecordsGiveTheSameSamplesAsNewOnes) {
    ASSERT_TRUE(Enumerate(kBasic).ok);
    ProcessSamplingBuffers buffers;
    // In reverse, so that each pid gets another process's record; one spare more than needed.
    for (auto it = samples_.rbegin(); it != samples_.rend(); ++it) {
        core::ProcessSnapshot spare = it->process;
        // The values from here on are planted: a parent, texts, a session and a rate that the
        // fixture pass would not produce. Any that sampling fails to overwrite or clear shows up
        // as a difference from the new record.
        spare.parent = core::ProcessKey{9, 9, 9};
        spare.detailText = spare.searchText = "left over from an earlier table";
        spare.sessionId = 7;
        spare.cpuPercent = core::ObservedValue<double>{S::valid, 1.5, {}};
        // Paths this long need heap storage, so the refill has to replace the content of an
        // allocated buffer and not just an inline one.
        spare.executablePath = {"/usr/lib/a/path/long/enough/to/sit/on/the/heap", S::valid};
        spare.linuxCgroup.value = "/a/cgroup/path/long/enough/to/sit/on/the/heap";
        spare.linuxCgroup.status = S::valid;
        buffers.spareRecords.push_back(std::move(spare));
    }
    buffers.spareRecords.push_back(buffers.spareRecords.front());
    std::vector<SampledProcess> refilled;
    // A separate cache, so that descriptor counts remembered from the first pass cannot answer for
    // this one.
    DescriptorCountCache descriptors;
    ASSERT_TRUE(EnumerateProcesses(kBasic, refilled, 100, 4096, descriptors, users_, Request(),
                                   5'000'000'000, buffers)
                    .ok);
    ASSERT_EQ(refilled.size(), samples_.size());
    // The fixture has seven processes and there are eight spares, so the index must stop at seven:
    // one spare for each sample and the last left untouched.
    EXPECT_EQ(buffers.nextSpare, samples_.size());
    for (std::size_t i = 0; i < refilled.size(); ++i) {
        ExpectSameRecord(refilled[i].process, samples_[i].process);
        EXPECT_EQ(refilled[i].applicationGroupId, samples_[i].applicationGroupId);
        EXPECT_EQ(refilled[i].applicationGroupName, samples_[i].applicationGroupName);
    }
}

TEST(ClockTicks, ConvertsRemaindersExactly) {
    // Whole seconds and the remainder can be converted apart: 255 ticks at 100 per second are 2 s
    // plus 55 ticks of 10 ms, 2.55 s in all. One tick at 3 per second is rounded down.
    EXPECT_EQ(ClockTicksToNs(250, 100), 2'500'000'000U);
    EXPECT_EQ(ClockTicksToNs(255, 100), 2'550'000'000U);
    EXPECT_EQ(ClockTicksToNs(1, 3), 333'333'333U);
    EXPECT_EQ(ClockTicksToNs(UINT64_MAX, 100), UINT64_MAX) << "saturates";
    // At a rate of 1,000,000,000 a tick is one nanosecond, so the largest input is also the exact
    // result. Multiplying before dividing would overflow on the way.
    EXPECT_EQ(ClockTicksToNs(UINT64_MAX, 1'000'000'000), UINT64_MAX);
}

TEST(UserNames, CacheServesRepeatsAndDropsTheLeastRecentlyUsed) {
    UserNameCache cache;
    // Fills the cache to its limit of 4096, with generations from 10 upwards, so the two entries
    // set to 1 below are older than the rest.
    for (std::uint32_t i = 0; i < 4096; ++i) {
        cache.emplace(3'000'000 + i, UserNameCacheEntry{"u" + std::to_string(i), 10 + i});
    }
    cache[3'000'005].generation = 1;  // the oldest
    cache[3'000'002].generation = 1;  // as old, lower uid: dropped first
    EXPECT_EQ(UserNameForUid(3'000'007, cache, Request(99)), "u7") << "served from the cache";
    // A hit renews the generation, which protects the entry from being the next one dropped.
    EXPECT_EQ(cache[3'000'007].generation, 99U);

    // Uid 0 is not cached yet, so adding it pushes one entry out and the size stays at 4096.
    EXPECT_EQ(UserNameForUid(0, cache, Request(100)), "root");
    EXPECT_EQ(cache.size(), 4096U);
    EXPECT_FALSE(cache.contains(3'000'002));
    EXPECT_TRUE(cache.contains(3'000'005));

    std::stop_source stop;
    core::SampleRequest stopped = Request(101);
    stopped.stopToken = stop.get_token();
    stop.request_stop();
    EXPECT_EQ(UserNameForUid(4'100'000, cache, stopped), "4100000");
    EXPECT_FALSE(cache.contains(4'100'000)) << "no lookup and nothing cached after a stop";
}

// F_GETFD changes nothing and fails when the number is not open. Ask before opening anything else,
// since the kernel gives out the lowest free number again and a closed descriptor could then seem
// open.
bool DescriptorOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// A process directory with a stat line only, for pid and start time.
void WriteProcess(const fs::path& root, std::uint32_t pid, const std::string& name,
                  std::uint64_t start) {
    const fs::path dir = root / std::to_string(pid);
    fs::create_directories(dir);
    // The start time is field 22 of the line. Writing to an existing file truncates it and keeps
    // its inode, so a descriptor opened earlier sees the new content; after remove_all the same
    // call creates a different file.
    std::ofstream(dir / "stat") << pid << " (" << name << ") S 1 " << pid << ' ' << pid
                                << " 0 -1 4194560 100 0 5 0 250 255 0 0 20 0 1 0 " << start
                                << " 1000000 300 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                                   "0 0 0 0 0 0\n";
}

std::size_t OpenDescriptorCount() {
    std::size_t count = 0;
    // The iterator's own descriptor is counted too. It is there in every count, so it cancels out
    // when two counts are compared.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Handles kept from one pass to the next: a pid that was reused in between is read afresh, the
// kept files are read again from their start, and handles of processes that ended are closed,
// not leaked.
TEST(HeldProcessDirectories, PidReusedBetweenPassesIsReadAsTheNewProcess) {
    const test_support::ScratchDir scratch;
    const fs::path root = scratch.path();
    ASSERT_FALSE(root.empty());
    WriteProcess(root, 10, "ends", 100);
    WriteProcess(root, 20, "first", 200);
    ProcessSamplingBuffers buffers;
    std::vector<SampledProcess> samples;
    DescriptorCountCache descriptors;
    UserNameCache users;
    // The buffers live outside the lambda, so each pass finds the handles that the previous one
    // kept.
    const auto pass = [&] {
        samples.clear();
        return EnumerateProcesses(root, samples, 100, 4096, descriptors, users, Request(),
                                  5'000'000'000, buffers);
    };
    using Seen = std::vector<std::pair<std::string, std::uint64_t>>;
    const auto listed = [&] {
        Seen seen;
        for (const SampledProcess& s : samples) {
            seen.emplace_back(s.process.name, s.process.key.startIdentity);
        }
        return seen;
    };
    const std::size_t before = OpenDescriptorCount();
    ASSERT_TRUE(pass().ok);
    EXPECT_EQ(buffers.directories.Size(), 2U);
    EXPECT_EQ(buffers.directories.Descriptors(), 4U) << "directory and stat file of each";

    fs::remove_all(root / "10");
    // Removing and recreating the directory stands for a reused pid: the handle kept for pid 20
    // still refers to the old directory, where the stat file no longer exists by name.
    fs::remove_all(root / "20");
    WriteProcess(root, 20, "newcomer", 900);
    WriteProcess(root, 30, "started", 950);
    ASSERT_TRUE(pass().ok);
    EXPECT_EQ(listed(), (Seen{{"newcomer", 900}, {"started", 950}}));
    // The same files, changed in place, are read again through the kept descriptors.
    WriteProcess(root, 30, "renamed", 950);
    ASSERT_TRUE(pass().ok);
    EXPECT_EQ(listed(), (Seen{{"newcomer", 900}, {"renamed", 950}}));
    EXPECT_EQ(buffers.directories.Size(), 2U);
    // Compared with the count before the first pass, only the held descriptors may have been
    // added. Handles of pid 10 and of the former pid 20 would show up here if they had stayed
    // open.
    EXPECT_EQ(OpenDescriptorCount(), before + buffers.directories.Descriptors());
}

// A process that lives on runs the program it ran at the last pass until it execs, which gives
// it a new code segment and a new name; only then is its executable link read again. One whose
// code segment the stat line does not show is read on every pass.
TEST(HeldProcessDirectories, ExecutableIsReadAgainOnlyAfterAnExec) {
    const test_support::ScratchDir scratch;
    const fs::path root = scratch.path();
    ASSERT_FALSE(root.empty());
    const auto write = [&](std::uint32_t pid, const std::string& comm, std::uint64_t startcode,
                           const std::string& target, std::uint64_t flags = 4194560) {
        // The start time is fixed at 777, so every rewrite looks like the same process living on.
        // A startcode of 0 is written with an end of 0 as well, which is how the line looks when
        // the addresses are hidden.
        const fs::path dir = root / std::to_string(pid);
        fs::create_directories(dir);
        std::ofstream(dir / "stat")
            << pid << " (" << comm << ") S 1 " << pid << ' ' << pid << " 0 -1 " << flags
            << " 100 0 5 0 250 255 0 0 20 0 1 0 777"
            << " 1000000 300 0 " << startcode << ' ' << (startcode == 0 ? 0 : startcode + 4096)
            << " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
        // create_symlink fails if the name exists, so the old link goes first. An empty target
        // leaves the process without a link.
        fs::remove(dir / "exe");
        if (!target.empty()) fs::create_symlink(target, dir / "exe");
    };
    ProcessSamplingBuffers buffers;
    std::vector<SampledProcess> samples;
    DescriptorCountCache descriptors;
    UserNameCache users;
    const auto pass = [&] {
        samples.clear();
        EXPECT_TRUE(EnumerateProcesses(root, samples, 100, 4096, descriptors, users, Request(),
                                       5'000'000'000, buffers)
                        .ok);
        // Path and name are joined by a space, so a process without a path shows up with a leading
        // space.
        std::map<std::uint32_t, std::string> shown;
        for (const SampledProcess& s : samples)
            shown[s.process.key.pid] = s.process.executablePath.text + " " + s.process.name;
        return shown;
    };
    using Shown = std::map<std::uint32_t, std::string>;
    // Pid 10 shows its code segment and pid 20 does not, so only pid 10 can have its executable
    // remembered.
    write(10, "editor", 0x400000, "/usr/bin/editor");
    write(20, "hidden", 0, "/usr/bin/hidden");
    EXPECT_EQ(pass(), (Shown{{10, "/usr/bin/editor editor"}, {20, "/usr/bin/hidden hidden"}}));

    // The links change under processes that did not exec: a kept process is not read again.
    write(10, "editor", 0x400000, "/opt/other/editor-2");
    write(20, "hidden", 0, "/opt/other/hidden-2");
    EXPECT_EQ(pass(),
              (Shown{{10, "/usr/bin/editor editor"}, {20, "/opt/other/hidden-2 hidden-2"}}));

    // Each row changes only what its name says compared with the state before it: first 0x400000
    // becomes 0x500000 under the same comm, then the comm changes at the same address, then both.
    // This shows that either sign alone is enough. The second row also shows the name coming from
    // the link, python3.11, and not from the comm.
    const struct {
        const char* name;
        const char* comm;
        std::uint64_t startcode;
        const char* shown;
    } execs[] = {
        {"new code segment", "editor", 0x500000, "/usr/lib/a/editor editor"},
        {"new name", "python3", 0x500000, "/usr/lib/b/python3.11 python3.11"},
        {"both", "sh", 0x600000, "/usr/lib/c/dash dash"},
    };
    for (const auto& exec : execs) {
        const std::string shown = exec.shown;
        // The link target is the part of the expected text before the space, so the path is
        // written only once.
        write(10, exec.comm, exec.startcode, shown.substr(0, shown.find(' ')));
        EXPECT_EQ(pass()[10], shown) << exec.name;
    }

    // A kernel worker renames itself after the work it runs, but never runs a program: its
    // name follows its comm, and its absent link is not looked up again.
    constexpr std::uint64_t kKernelThreadFlags = 69238880;
    write(30, "kworker/1:0-events", 0, "", kKernelThreadFlags);
    EXPECT_EQ(pass()[30], " kworker/1:0-events");
    // This time there is a link to find. The path has to stay empty all the same, which shows that
    // it was not looked up.
    write(30, "kworker/1:0-mm_percpu_wq", 0, "/usr/bin/not-read", kKernelThreadFlags);
    EXPECT_EQ(pass()[30], " kworker/1:0-mm_percpu_wq");
}

TEST(HeldProcessDirectories, LimitListingAndCancelledPasses) {
    // Two real descriptors for each process, so that fcntl can tell whether they were closed. Keep
    // takes over closing them; the copies left in the test only remember the numbers.
    const auto open = [](std::uint32_t pid) {
        ProcessHandles handles;
        handles.pid = pid;
        handles.directory = ::open("/", O_PATH | O_CLOEXEC);
        handles.files[0] = ::open("/", O_PATH | O_CLOEXEC);
        return handles;
    };
    // The limit counts descriptors, not processes: the first process uses two of three, and the
    // second would make four.
    HeldProcessDirectories held(3);
    held.BeginPass();
    const ProcessHandles first = open(4);
    const ProcessHandles second = open(9);
    held.Keep(first);
    held.Keep(second);
    held.EndPass(true);
    EXPECT_EQ(held.Size(), 1U);
    EXPECT_EQ(held.Descriptors(), 2U);
    EXPECT_FALSE(DescriptorOpen(second.directory)) << "over the limit: closed, not held";
    EXPECT_FALSE(DescriptorOpen(second.files[0]));

    held.BeginPass();
    // Ended as incomplete, the pass says nothing about pid 4, which was never asked for. Ending it
    // with true would mean that its process is gone.
    held.EndPass(false);
    EXPECT_EQ(held.Size(), 1U) << "a cancelled pass keeps what it did not reach";
    EXPECT_TRUE(DescriptorOpen(first.directory));

    held.BeginPass();
    // Pids have to be asked for in ascending order, because asking for 9 gives up every held pid
    // below it. Pid 9 itself was closed over the limit earlier, so there is nothing to return.
    EXPECT_EQ(held.Take(9).directory, -1);
    EXPECT_FALSE(DescriptorOpen(first.directory)) << "pid 4 was passed over: its process is gone";
    EXPECT_FALSE(DescriptorOpen(first.files[0]));
    held.EndPass(true);
    EXPECT_EQ(held.Size(), 0U);
    EXPECT_EQ(held.Descriptors(), 0U);

    const ProcessHandles third = open(3);
    {
        HeldProcessDirectories scoped(8);
        scoped.BeginPass();
        scoped.Keep(third);
        scoped.EndPass(true);
        scoped.BeginPass();
        // Take hands back the very descriptors that were kept, and the taker has to pass them to
        // Keep again for the owner to go on closing them. The scope then ends without EndPass.
        EXPECT_EQ(scoped.Take(3).files[0], third.files[0]);
        scoped.Keep(third);
    }
    EXPECT_FALSE(DescriptorOpen(third.directory)) << "closed with its owner, even mid-pass";
}

// Runs a copy of /bin/sleep under `name` in `dir`; the caller ends it.
pid_t RunSleepCopy(const fs::path& dir, const std::string& name) {
    // The copy has a path and file name of the test's choosing, which the kernel then reports in
    // the exe link.
    const fs::path binary = dir / name;
    fs::copy_file("/bin/sleep", binary);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(binary.c_str(), name.c_str(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until the child runs the copy rather than the test program.
    for (int i = 0; i < 500; ++i) {
        // Compared by prefix, since only the directory matters here. With 500 tries 2 ms apart the
        // wait ends after about a second at the latest.
        const LinkTargetRead exe = ReadLinkTarget("/proc/" + std::to_string(child) + "/exe");
        if (exe.target.starts_with(dir.native())) break;
        ::usleep(2000);
    }
    return child;
}

TEST(ProcessSamplingLive, DeletionMarkIsDroppedOnlyWhenTheKernelAddedIt) {
    const test_support::ScratchDir scratch;
    const fs::path dir = scratch.path();
    ASSERT_FALSE(dir.empty());
    // The two links end alike. This file is really called "tool (deleted)" and still exists, while
    // the kernel adds the same words to the link of the other once it is removed, so the text
    // alone cannot tell them apart.
    const pid_t named = RunSleepCopy(dir, "tool (deleted)");
    const pid_t removed = RunSleepCopy(dir, "gone");
    fs::remove(dir / "gone");

    UserNameCache users;
    DescriptorCountCache descriptors;
    auto sample = [&](pid_t pid) {
        return SampleProcess("/proc", pid, 100, 4096, users, descriptors, Request(), 1);
    };
    // Both samples are taken while the children run, and the checks wait until the children are
    // reaped and the directory removed, so a failing ASSERT leaves nothing behind.
    const auto keeps = sample(named);
    const auto drops = sample(removed);
    ::kill(named, SIGKILL);
    ::kill(removed, SIGKILL);
    ::waitpid(named, nullptr, 0);
    ::waitpid(removed, nullptr, 0);
    fs::remove_all(dir);

    ASSERT_TRUE(keeps);
    EXPECT_EQ(keeps->process.executablePath.text, (dir / "tool (deleted)").native());
    EXPECT_EQ(keeps->process.name, "tool (deleted)");
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->process.executablePath.text, (dir / "gone").native());
    EXPECT_EQ(drops->process.name, "gone");
}

// The system calls one thread of this process makes while it runs `body`, as strace records
// them; empty when strace is missing or cannot attach here.
std::string RecordSystemCalls(const std::function<void()>& body) {
    char pattern[] = "/tmp/kavo-strace-XXXXXX";
    // Only the unique name is needed; strace opens the file itself.
    const int logFd = ::mkstemp(pattern);
    if (logFd < 0 || ::access("/usr/bin/strace", X_OK) != 0) {
        return {};
    }
    ::close(logFd);
    const fs::path log = pattern;
    std::atomic<pid_t> tid{0};
    std::atomic<bool> traced{false};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        // strace is attached to this one thread by its id, which keeps the calls of the main
        // thread out of the log.
        tid = static_cast<pid_t>(::syscall(SYS_gettid));
        const std::string status = "/proc/self/task/" + std::to_string(tid.load()) + "/status";
        for (int i = 0; i < 1000 && !traced; ++i) {
            const BoundedFileRead read = ReadBoundedFile(status, 65536);
            // The line has to be present and its value other than 0. Testing only for a missing
            // zero would take a failed, empty read for an attached tracer. The loop gives up after
            // 1000 tries of 5 ms, about five seconds.
            traced = read.contents.find("TracerPid:\t0\n") == std::string::npos &&
                     read.contents.find("TracerPid:") != std::string::npos;
            if (!traced) ::usleep(5000);
        }
        // Without a tracer the body is not run at all, so the caller must allow for its results
        // being unset.
        if (traced) body();
        finished = true;
    });
    while (tid == 0) ::usleep(1000);
    const std::string target = std::to_string(tid.load());
    const pid_t tracer = ::fork();
    if (tracer == 0) {
        // Hides strace's own messages from the test output. The string limit of 4096 passed below
        // matters to the caller: strace cuts strings to 32 characters by default, and a path cut
        // short would be missed in the search.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::execl("/usr/bin/strace", "strace", "-qq", "-s", "4096", "-o", log.c_str(), "-p",
                target.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The order matters: the body ends before strace is told to detach, and strace has exited
    // before the log is read, so the record is complete.
    worker.join();
    ::kill(tracer, SIGINT);  // strace detaches and ends
    ::waitpid(tracer, nullptr, 0);
    const BoundedFileRead read = ReadBoundedFile(log, 16 << 20);
    fs::remove(log);
    return traced ? read.contents : std::string();
}

TEST(ProcessSamplingLive, DeletionMarkLooksUpNoPathTheProcessChose) {
    char pattern[] = "/tmp/kavo-exe-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const pid_t named = RunSleepCopy(dir, "tool (deleted)");
    UserNameCache users;
    DescriptorCountCache descriptors;
    std::optional<SampledProcess> sample;
    // Only the sampling runs under the tracer. Starting the child and cleaning up use the
    // directory's path themselves and would fail the search below.
    const std::string calls = RecordSystemCalls([&] {
        sample = SampleProcess("/proc", named, 100, 4096, users, descriptors, Request(), 1);
    });
    ::kill(named, SIGKILL);
    ::waitpid(named, nullptr, 0);
    fs::remove_all(dir);
    // Skipped only after the child and the directory are gone. The sample is unset in this case,
    // so this has to come before it is checked.
    if (calls.empty()) {
        GTEST_SKIP() << "strace cannot record this process's system calls here";
    }
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->process.executablePath.text, (dir / "tool (deleted)").native());

    // Only the link read itself may carry the target text, as its result.
    std::istringstream lines(calls);
    bool askedTheLinkItself = false;
    for (std::string line; std::getline(lines, line);) {
        // A call that passes the directory's path to the kernel would use text the process picked
        // for itself. readlinkat is exempt because strace prints the buffer it returned.
        if (line.find(dir.native()) != std::string::npos) {
            EXPECT_TRUE(line.starts_with("readlinkat(")) << line;
        }
        // Shows that the deletion check was made at all, by a statx on the name "exe". Without
        // this, a sampler that skipped the check would also pass the loop.
        askedTheLinkItself |= line.starts_with("statx(") &&
                              line.find("\"exe\", AT_STATX_DONT_SYNC") != std::string::npos;
    }
    EXPECT_TRUE(askedTheLinkItself) << calls;
}

TEST(ProcessSamplingLive, ForeignProcessAsUnprivilegedUser) {
    const std::string why = test_support::WhyPermissionTestCannotRun();
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    const auto target = static_cast<std::int32_t>(::getpid());  // root-owned test process
    // The child can report only an exit status, so each check has its own number from 10 to 17,
    // and the first to fail is the one shown. No status at all becomes -1.
    const int status =
        test_support::RunUnprivileged([target] {
            // Created inside the child, so that nothing read with root's rights can answer from a
            // cache.
            UserNameCache users;
            DescriptorCountCache descriptors;
            const auto sample = SampleProcess("/proc", target, 100, 4096, users, descriptors,
                                              Request(), 1'000'000'000);
            // The sample as a whole must succeed: refused files mark their own figures as denied
            // and leave the rest of the record usable.
            if (!sample) return 10;
            const core::ProcessSnapshot& p = sample->process;
            if (p.executablePath.status != S::accessDenied) return 11;
            if (!p.executablePath.text.empty()) return 12;
            if (p.name.empty()) return 13;  // from the stat name
            if (sample->diskCountersRead || sample->diskCountersStatus != S::accessDenied)
                return 14;
            if (p.ioReadBytes.status != S::accessDenied) return 15;
            if (p.linuxFileDescriptorCount.status != S::accessDenied) return 16;
            // The owner's name is still expected, so the refusals above must not spread to figures
            // any user may read.
            if (p.userName.text != "root") return 17;
            return 0;
        }).value_or(-1);
    EXPECT_EQ(status, 0) << "the child's check that failed";
}

}  // namespace
}  // namespace kavo::providers
