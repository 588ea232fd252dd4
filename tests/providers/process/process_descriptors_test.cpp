/*
 * Checks how open descriptors are counted, how control groups decide a process's application
 * group, how such groups get their name, and how descriptor link targets become text. The fixture
 * tests lay out a scratch directory like procfs, one numbered directory per process, so each test
 * decides what a reading finds. One test reads the live /proc, because there the size of an fd
 * directory comes from the kernel. The counting tests pass one cache through several calls with
 * chosen times: the first call fills it, and the later ones show when a kept count is reused,
 * replaced or given up.
 */
#include "providers/process/process_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using S = core::ObservedValueStatus;

class ProcessTree : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path();
        // An empty root would turn every path built from it into one relative to the working
        // directory. A fatal failure in SetUp keeps gtest from running the test body.
        ASSERT_FALSE(root_.empty());
    }
    test_support::ScratchDir scratch_;

    // Plain files are enough here because the count depends on the entry names, not on what they
    // link to. Calling it again for the same pid only adds entries: 3 and then 1500 leaves 1500,
    // but a smaller second count would remove nothing.
    void OpenDescriptors(int pid, int count) {
        const fs::path fd = root_ / std::to_string(pid) / "fd";
        fs::create_directories(fd);
        for (int i = 0; i < count; ++i) {
            std::ofstream(fd / std::to_string(i)).put('x');
        }
        // An entry whose name is no number must not be counted; if it were, three descriptors
        // would read as 4 and a process with none could not give the status zero.
        std::ofstream(fd / "not-a-descriptor").put('x');
    }
    void WriteCgroup(int pid, const std::string& text) {
        fs::create_directories(root_ / std::to_string(pid));
        std::ofstream(root_ / std::to_string(pid) / "cgroup") << text;
    }
    SampledProcess Record(int pid) {
        SampledProcess record;
        // The cache is keyed by the process key, so the fixed start 777 makes each record for one
        // pid find the same entry.
        record.process.key = core::ProcessKey{static_cast<std::uint32_t>(pid), 777, {}};
        return record;
    }
    core::SampleRequest Request(std::uint64_t generation) {
        core::SampleRequest request;
        // The sequence comes back as the provenance generation, which tells a kept count from one
        // taken for the current request.
        request.sequence = generation;
        request.elapsed = 250'000'000;
        return request;
    }

    fs::path root_;
};

TEST_F(ProcessTree, DescriptorCountsAreReusedForUnderASecond) {
    // Times are in nanoseconds. The readings below come 0.25 s and exactly 1 s after the first;
    // the latter must list again, so the limit for reuse is exclusive.
    constexpr std::uint64_t t0 = 10'000'000'000;
    DescriptorCountCache cache;
    OpenDescriptors(42, 3);

    SampledProcess first = Record(42);
    CountProcessDescriptors(ProcessDirectory(root_, 42), cache, Request(1), t0, first);
    EXPECT_EQ(first.process.linuxFileDescriptorCount.status, S::valid);
    EXPECT_EQ(first.process.linuxFileDescriptorCount.value, 3U);

    OpenDescriptors(42, 1500);  // more entries than one directory read returns
    SampledProcess soon = Record(42);
    CountProcessDescriptors(ProcessDirectory(root_, 42), cache, Request(2), t0 + 250'000'000, soon);
    const auto& stale = soon.process.linuxFileDescriptorCount;
    EXPECT_EQ(stale.status, S::stale) << "the directory is not listed again";
    EXPECT_EQ(stale.value, 3U);
    EXPECT_EQ(stale.provenance.generation, 1U) << "the count keeps its own stamps";
    EXPECT_EQ(stale.provenance.quality, core::ValueQuality::fallback);

    SampledProcess later = Record(42);
    CountProcessDescriptors(ProcessDirectory(root_, 42), cache, Request(3), t0 + 1'000'000'000,
                            later);
    EXPECT_EQ(later.process.linuxFileDescriptorCount.status, S::valid);
    EXPECT_EQ(later.process.linuxFileDescriptorCount.value, 1500U);
}

TEST_F(ProcessTree, FailedListingFallsBackForUnderTwoSeconds) {
    constexpr std::uint64_t t0 = 10'000'000'000;
    DescriptorCountCache cache;
    OpenDescriptors(42, 2);
    SampledProcess first = Record(42);
    CountProcessDescriptors(ProcessDirectory(root_, 42), cache, Request(1), t0, first);
    // Only the tree goes away; the cache still holds the count of 2 taken at t0.
    fs::remove_all(root_ / "42");

    // At 1.5 s the count is too old to be reused without a listing, but since the listing fails it
    // still serves as a stale value.
    SampledProcess recent = Record(42);
    CountProcessDescriptors(ProcessDirectory(root_, 42), cache, Request(2), t0 + 1'500'000'000,
                            recent);
    EXPECT_EQ(recent.process.linuxFileDescriptorCount.status, S::stale);
    EXPECT_EQ(recent.process.linuxFileDescriptorCount.value, 2U);

    // At 2.5 s the kept count is too old even for that, so no value is given and the generation is
    // that of the current request, 3.
    SampledProcess old = Record(42);
    CountProcessDescriptors(ProcessDirectory(root_, 42), cache, Request(3), t0 + 2'500'000'000,
                            old);
    EXPECT_EQ(old.process.linuxFileDescriptorCount.status, S::notYetAvailable);
    EXPECT_FALSE(old.process.linuxFileDescriptorCount.value);
    EXPECT_EQ(old.process.linuxFileDescriptorCount.provenance.generation, 3U);

    // A directory that can be listed but holds no descriptors is a real answer of zero, unlike one
    // that cannot be listed.
    SampledProcess none = Record(43);
    OpenDescriptors(43, 0);
    CountProcessDescriptors(ProcessDirectory(root_, 43), cache, Request(4), t0, none);
    EXPECT_EQ(none.process.linuxFileDescriptorCount.status, S::zero);
}

TEST_F(ProcessTree, RefusedDescriptorDirectory) {
    const std::string why = test_support::WhyPermissionTestCannotRun();
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    // The directories on the way stay open to everyone and only fd is closed to others, so a
    // refusal can come from nothing but the listing itself. With a closed parent the test would
    // pass or fail for another reason.
    OpenDescriptors(42, 2);
    ::chmod(root_.c_str(), 0755);
    ::chmod((root_ / "42").c_str(), 0755);
    ::chmod((root_ / "42" / "fd").c_str(), 0700);
    const fs::path root = root_;
    // The verdict leaves the callback as a number, 0 for success. A run that gives no result
    // becomes -1, so it cannot pass for a success.
    const int status =
        test_support::RunUnprivileged([&] {
            // The cache has to stay empty: a refusal is not a count and must leave nothing for
            // later readings to reuse.
            DescriptorCountCache cache;
            SampledProcess record = Record(42);
            CountProcessDescriptors(ProcessDirectory(root, 42), cache, Request(1), 1, record);
            return record.process.linuxFileDescriptorCount.status == S::accessDenied &&
                           cache.empty()
                       ? 0
                       : 1;
        }).value_or(-1);
    EXPECT_EQ(status, 0);
}

// On a kernel that gives the count as the directory's size, a process listed once is counted
// from that size afterwards, and the count is the one a listing gives.
TEST(DescriptorCountsLive, SizeStandsInForAListingAfterTheFirst) {
    const auto own = static_cast<std::uint32_t>(::getpid());
    const ProcessDirectory directory("/proc", own);
    // Counts independently of the code under test. The iterator holds the directory open while it
    // walks, so that descriptor shows up in its own listing.
    const auto listed = [] {
        std::uint64_t count = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            (void)entry;
            ++count;
        }
        return count - 1;  // the listing's own descriptor
    };
    DescriptorCountCache cache;
    core::SampleRequest request;
    request.sequence = 1;
    SampledProcess first;
    first.process.key = core::ProcessKey{own, 1, {}};
    CountProcessDescriptors(directory, cache, request, 1'000'000'000, first);
    ASSERT_EQ(first.process.linuxFileDescriptorCount.status, S::valid);
    ASSERT_EQ(cache.size(), 1U);
    struct stat status {};
    ASSERT_EQ(::stat("/proc/self/fd", &status), 0);
    // This process has descriptors open, as the valid first count shows, so a size of 0 can only
    // mean that the kernel does not report the count there.
    if (status.st_size == 0) GTEST_SKIP() << "this kernel gives no count as the size";
    EXPECT_TRUE(cache.begin()->second.sizeIsCount);

    std::vector<int> opened;
    // Five more descriptors make the right answer differ from the cached one, so returning the old
    // count would fail.
    for (int i = 0; i < 5; ++i) opened.push_back(::open("/proc/self/stat", O_RDONLY | O_CLOEXEC));
    SampledProcess later;
    later.process.key = first.process.key;
    request.sequence = 2;
    CountProcessDescriptors(directory, cache, request, 2'000'000'000, later);
    // Has to run before the descriptors are closed, or the two counts would describe different
    // sets.
    const std::uint64_t expected = listed();
    for (const int fd : opened) ::close(fd);
    EXPECT_EQ(later.process.linuxFileDescriptorCount.status, S::valid);
    EXPECT_EQ(later.process.linuxFileDescriptorCount.value, expected);
    EXPECT_EQ(cache.begin()->second.count, expected);

    // A kernel thread has no descriptors and the size 0, which counts too.
    std::string name;
    // Pid 2 is kthreadd only in the initial pid namespace. In a container it may be another
    // process or absent; a missing file leaves the name empty and the test ends here.
    std::getline(std::ifstream("/proc/2/comm"), name);
    if (name != "kthreadd") return;
    SampledProcess thread;
    thread.process.key = core::ProcessKey{2, 1, {}};
    CountProcessDescriptors(ProcessDirectory("/proc", 2), cache, request, 2'000'000'000, thread);
    EXPECT_EQ(thread.process.linuxFileDescriptorCount.status, S::zero);
    EXPECT_TRUE(cache.at(thread.process.key).sizeIsCount);
}

TEST_F(ProcessTree, ControlGroupsAndApplicationScopes) {
    struct Case {
        std::string file;
        std::string cgroup;
        std::string groupId;  // empty: background
    };
    const std::string scope = "/user.slice/app.slice/app-example-1234.scope";
    // The rows fix which line wins: the one starting with 0:: first, then name=systemd, then the
    // first usable line. Lines with missing fields or an empty path are skipped, so "5:cpu:" gives
    // way to "/usable". The group id cuts the path after the .scope segment, so processes in
    // "/child/more" share the group of their scope; "x.scopes" and "scope" do not match.
    const std::vector<Case> cases = {
        {"0::" + scope + "\n", scope, "linux-application-scope:" + scope},
        {"0::" + scope + "/child/more", scope + "/child/more", "linux-application-scope:" + scope},
        {"0::/app.slice/.scope\n", "/app.slice/.scope",
         "linux-application-scope:/app.slice/.scope"},
        {"0::/app.slice/x.scopes\n", "/app.slice/x.scopes", ""},
        {"0::/app.slice/scope\n", "/app.slice/scope", ""},
        {"4:cpu:/first\n1:name=systemd:/sd\n2:name=systemd:/sd2\n0::/unified\n", "/unified", ""},
        {"4:cpu:/first\n1:name=systemd:/sd\n", "/sd", ""},
        {"4:cpu:/first\n3:memory:/second", "/first", ""},
        {"\n5\n5:\n5:cpu\n5:cpu:\n6:cpu:/usable", "/usable", ""},
        {"", "", ""},
    };
    int pid = 100;
    for (const Case& c : cases) {
        // A new pid for each row, 101 to 110, keeps one case from reading the file of another.
        WriteCgroup(++pid, c.file);
        EXPECT_EQ(ReadProcessCgroup(root_, pid), c.cgroup) << c.file;
        SampledProcess record = Record(pid);
        const core::ValueProvenance provenance{"linux.procfs", 1, 2, 3,
                                               core::ValueQuality::authoritative};
        ApplyProcessCgroup(ProcessDirectory(root_, pid), provenance, record);
        EXPECT_EQ(record.applicationGroupId, c.groupId) << c.file;
        EXPECT_EQ(record.process.processClass,
                  c.groupId.empty() ? core::ProcessClass::background : core::ProcessClass::apps)
            << c.file;
        // With no usable line the record says that the value is not available yet instead of
        // giving an empty path as a valid one.
        if (c.cgroup.empty()) {
            EXPECT_EQ(record.process.linuxCgroup.status, S::notYetAvailable);
        } else {
            EXPECT_EQ(record.process.linuxCgroup.value, c.cgroup);
        }
    }
    EXPECT_EQ(ReadProcessCgroup(root_, 9999), "");
}

TEST(ApplicationGroups, EarliestStartNamesTheGroup) {
    auto make = [](std::uint32_t pid, std::uint64_t start, const char* name, const char* group) {
        SampledProcess s;
        s.process.key = core::ProcessKey{pid, start, {}};
        s.process.name = name;
        s.process.processClass = core::ProcessClass::apps;
        s.applicationGroupId = group;
        return s;
    };
    // Group g has the starts 20, 10 and 10. Pid 300 wins over 200 by starting earlier, and over
    // 400 by standing earlier in the list.
    std::vector<SampledProcess> list = {make(200, 20, "second", "g"), make(300, 10, "first", "g"),
                                        make(400, 10, "tie", "g"), make(500, 5, "other", "h")};
    // Start 1 is the earliest in g, so this entry would name the group if its class were not
    // looked at. It gets the group's name but must not give its own.
    list.push_back(make(600, 1, "background", "g"));
    list.back().process.processClass = core::ProcessClass::background;
    NameApplicationGroups(list);
    EXPECT_EQ(list[0].applicationGroupName, "first");
    EXPECT_EQ(list[1].applicationGroupName, "first");
    EXPECT_EQ(list[2].applicationGroupName, "first") << "an equal start does not replace";
    EXPECT_EQ(list[3].applicationGroupName, "other");
    EXPECT_EQ(list[4].applicationGroupName, "first") << "members of any class are named";
}

TEST(DescriptorTargets, DescribesSocketsPipesAndPaths) {
    struct Case {
        std::string target;
        std::string text;
        std::uint8_t kind;
    };
    // The inode form needs a closing bracket with something before it; text after the bracket is
    // dropped. Otherwise the target stays as it is, while the kind still follows from the prefix:
    // "pipe:[77" keeps its text and is kind 2. An empty target is kind 3, not a path.
    const std::vector<Case> cases = {
        {"socket:[12345]", "socket (inode 12345)", 1},
        {"socket:[]", "socket:[]", 1},
        {"socket:[", "socket:[", 1},
        {"socket:[9]tail", "socket (inode 9)", 1},
        {"pipe:[77]", "pipe (inode 77)", 2},
        {"pipe:[77", "pipe:[77", 2},
        {"anon_inode:[eventfd]", "anon_inode:[eventfd]", 3},
        {"/dev/null", "/dev/null", 0},
        {"", "", 3},
    };
    for (const Case& c : cases) {
        const ProcessDescriptorEntry entry = DescribeDescriptorTarget(c.target);
        EXPECT_EQ(entry.text, c.text) << c.target;
        EXPECT_EQ(entry.kind, c.kind) << c.target;
    }
}

}  // namespace
}  // namespace kavo::providers
