/*
 * Tests the building of a sample report without a live process: a map of paths stands in for
 * /proc, and a list of thread ids for the task folder. The builder gets both as functions and must
 * check the start time in the stat file against its target, so the target and the fake stat line
 * have to agree. The reader and the thread lister that work on real files are tested at the end.
 */
#include "host/linux_client/process_details/process_sample_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

// Fields 4 to 21 hold their own numbers, so a parser that is off by one returns 21 or 23 instead
// of the start time.
std::string StatLine(const std::string& comm, std::uint64_t start) {
    // pid (comm) state, then fields 4..21, then the start time as field 22.
    std::string line = "4242 (" + comm + ") S";
    for (int field = 4; field <= 21; ++field) line += " " + std::to_string(field);
    return line + " " + std::to_string(start) + " 23 24\n";
}

TEST(ParseStatStartTime, ReadsFieldTwentyTwoAfterTheLastParenthesis) {
    struct Case {
        std::string text;
        std::optional<std::uint64_t> expected;
    };
    // Ends one field short of the start time, so each case can append its own last token.
    const std::string twentyOne = "1 (a) S 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21";
    // The name may contain ") (", so fields are counted from the last parenthesis: the state is
    // the first token after it and the start time the twentieth. The largest 64-bit value is
    // accepted and one more is refused. The last case has enough fields but no parentheses, so
    // there is no place to count from.
    const Case cases[] = {
        {StatLine("sleep", 987654), 987654},
        {StatLine("a) (b", 77), 77},  // a name holding parentheses and blanks
        {twentyOne + " 18446744073709551615", UINT64_MAX},
        {twentyOne + " 18446744073709551616", std::nullopt},  // overflow
        {twentyOne + " 12x", std::nullopt},
        {twentyOne, std::nullopt},  // fewer than 20 tokens after ")"
        {"1 a S 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseStatStartTime(c.text), c.expected) << c.text;
}

// A /proc/<pid> folder in memory; files missing from the map are unreadable.
struct FakeProcess {
    std::map<std::string, std::string> files;
    std::vector<std::uint64_t> threads;
    // Stat text served from the n-th read on (0-based), to end the process mid-collection.
    std::optional<std::pair<int, std::string>> statAfter;
    int statReads = 0;

    // The function refers to this object, which must outlive it; later changes to the files are
    // seen by readers already made.
    SampleFileReader Reader() {
        return [this](const std::string& path) -> std::pair<std::string, bool> {
            // The count rises only for the stat file and only when a replacement is set, because
            // the conditions are tested from left to right. With 1 as the index, the first read
            // still gets the original text and the second gets the replacement.
            if (path == "/proc/4242/stat" && statAfter && statReads++ >= statAfter->first)
                return {statAfter->second, true};
            const auto it = files.find(path);
            if (it == files.end()) return {std::string(), false};
            return {it->second, true};
        };
    }
    SampleThreadLister Lister() {
        return [this](const std::string& folder) {
            return folder == "/proc/4242/task" ? threads : std::vector<std::uint64_t>{};
        };
    }
};

// Pid 4242 and start time 555 must match the stat file in LiveProcess, or the builder takes the
// process for another one.
ProcessSampleTarget Target(std::string name = "worker") {
    return {4242, 555, std::move(name), "2026-12-14T03:00:00", "/proc/4242"};
}

FakeProcess LiveProcess() {
    FakeProcess p;
    p.files["/proc/4242/stat"] = StatLine("worker", 555);
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 15 characters and a zero, then 6 and a zero, make 23.
    p.files["/proc/4242/cmdline"] = std::string("/usr/bin/worker\0--fast\0", 23);
    p.files["/proc/4242/status"] = "Name:\tworker\nState:\tS (sleeping)\n";
    p.files["/proc/4242/smaps_rollup"] = "Rss:  1024 kB\n";
    p.files["/proc/4242/task/4242/stack"] = "[<0>] do_wait+0x1/0x2\n";
    p.files["/proc/4242/task/4242/comm"] = "worker\n";
    // This thread has no comm file and its stack lacks a final newline, so the report has to leave
    // out the name and add the line break.
    p.files["/proc/4242/task/4250/stack"] = "[<0>] futex_wait+0x3/0x4";
    // Listed in descending order, so the expected text also proves that threads are sorted.
    p.threads = {4250, 4242};
    return p;
}

TEST(BuildProcessSampleReport, WritesEverySectionInOrder) {
    FakeProcess p = LiveProcess();
    const ProcessSampleReport report =
        BuildProcessSampleReport(Target(), p.Reader(), p.Lister(), {});
    ASSERT_EQ(report.status, kProcessSampleComplete);
    // The zero bytes between arguments become blanks and the last one is dropped. Comparing the
    // whole text pins every heading and blank line.
    EXPECT_EQ(report.text,
              "KAVO process sample\n"
              "Process: worker (4242)\n"
              "Collected: 2026-12-14T03:00:00\n"
              "Command line: /usr/bin/worker --fast\n"
              "\n=== /proc/4242/status ===\n"
              "Name:\tworker\nState:\tS (sleeping)\n"
              "\n=== /proc/4242/smaps_rollup ===\n"
              "Rss:  1024 kB\n"
              "\n=== /proc/4242/task/*/stack ===\n"
              "Thread 4242 (worker):\n[<0>] do_wait+0x1/0x2\n"
              "Thread 4250:\n[<0>] futex_wait+0x3/0x4\n");
    EXPECT_EQ(report.threadCount, 2u);
    EXPECT_EQ(report.listedThreads, 2u);
    EXPECT_FALSE(report.truncated);
}

TEST(BuildProcessSampleReport, UnreadablePartsGiveTheirSentences) {
    FakeProcess p = LiveProcess();
    p.files.erase("/proc/4242/smaps_rollup");
    p.files.erase("/proc/4242/task/4242/stack");
    p.files.erase("/proc/4242/task/4250/stack");
    // Two empty arguments: the file can be read, so the line stays, with nothing after its
    // caption.
    p.files["/proc/4242/cmdline"] = std::string("\0\0", 2);
    const ProcessSampleReport report =
        BuildProcessSampleReport(Target(""), p.Reader(), p.Lister(), {});
    ASSERT_EQ(report.status, kProcessSampleComplete);
    const std::string& text = report.text;
    // An empty name leaves the bare pid, without parentheses.
    EXPECT_NE(text.find("Process: 4242\n"), std::string::npos);
    EXPECT_NE(text.find("Command line: \n"), std::string::npos);
    EXPECT_NE(text.find("=== /proc/4242/smaps_rollup ===\nNot readable: summarizing another "
                        "user's memory mappings needs ptrace access. Run KAVO as that user or "
                        "as root.\n"),
              std::string::npos);
    // Both threads were found but neither stack could be read, so the section gives the reason and
    // then the count, 0 of 2.
    EXPECT_NE(text.find("=== /proc/4242/task/*/stack ===\nNot readable: per-thread kernel stacks "
                        "are root-only on most systems. Run KAVO as root to capture them.\n"
                        "(Threads listed: 0 of 2. The rest had unreadable stacks, or the report "
                        "reached its collection limit.)\n"),
              std::string::npos);

    p.files.erase("/proc/4242/cmdline");  // a kernel thread has no command line line
    EXPECT_EQ(
        BuildProcessSampleReport(Target(), p.Reader(), p.Lister(), {}).text.find("Command line:"),
        std::string::npos);
}

TEST(BuildProcessSampleReport, ExaminesOnlyTheLowestThreadIds) {
    FakeProcess p = LiveProcess();
    p.threads.clear();
    // Ids run from 600 down to 1, so taking the first 512 as listed would keep 89 to 600 and fail
    // the checks below.
    for (std::uint64_t tid = 600; tid >= 1; --tid) {
        p.threads.push_back(tid);
        p.files["/proc/4242/task/" + std::to_string(tid) + "/stack"] = "s\n";
    }
    const ProcessSampleReport report =
        BuildProcessSampleReport(Target(), p.Reader(), p.Lister(), {});
    ASSERT_EQ(report.status, kProcessSampleComplete);
    EXPECT_EQ(report.threadCount, 600u);
    EXPECT_EQ(report.listedThreads, 512u);
    EXPECT_TRUE(report.truncated);
    // The two checks sit on either side of the limit: 512 is the last thread included, 513 the
    // first left out.
    EXPECT_NE(report.text.find("Thread 512:\n"), std::string::npos);
    EXPECT_EQ(report.text.find("Thread 513:\n"), std::string::npos);
    EXPECT_NE(report.text.find("(Threads listed: 512 of 600."), std::string::npos);
}

TEST(BuildProcessSampleReport, SectionsPastTheReportCapAreLeftOut) {
    FakeProcess p = LiveProcess();
    // Leaves less than 400 bytes for everything else, so the 1000-byte section cannot fit and a
    // notice takes its place. The report still counts as complete, only truncated.
    p.files["/proc/4242/status"] = std::string(kProcessSampleReportCap - 400, 's');
    p.files["/proc/4242/smaps_rollup"] = std::string(1000, 'm');
    const ProcessSampleReport report =
        BuildProcessSampleReport(Target(), p.Reader(), p.Lister(), {});
    ASSERT_EQ(report.status, kProcessSampleComplete);
    EXPECT_TRUE(report.truncated);
    EXPECT_NE(report.text.find("=== /proc/4242/smaps_rollup ===\nNot included: this report "
                               "reached its collection limit before this section.\n"),
              std::string::npos);
    // The stacks do not fit either, so the thread-count line says so.
    EXPECT_NE(report.text.find("(Threads listed: 0 of 2."), std::string::npos);
}

TEST(BuildProcessSampleReport, AProcessGoneOrReplacedGivesNoReport) {
    struct Case {
        const char* what;
        std::function<void(FakeProcess&)> change;
    };
    // An unreadable status file counts as a lost process, unlike smaps_rollup or the stacks, which
    // only get a sentence. A start time of 556 instead of 555 is enough to reject the pid.
    const Case cases[] = {
        {"gone before", [](FakeProcess& p) { p.files.erase("/proc/4242/stat"); }},
        {"pid reused before",
         [](FakeProcess& p) { p.files["/proc/4242/stat"] = StatLine("other", 556); }},
        {"status unreadable", [](FakeProcess& p) { p.files.erase("/proc/4242/status"); }},
        {"replaced after the stacks",
         [](FakeProcess& p) {
             // The first check reads the matching stat line and passes; the next one sees start
             // time 999, so a report already collected is thrown away.
             p.statAfter = {{1, StatLine("other", 999)}};
         }},
    };
    for (const Case& c : cases) {
        FakeProcess p = LiveProcess();
        c.change(p);
        const ProcessSampleReport report =
            BuildProcessSampleReport(Target(), p.Reader(), p.Lister(), {});
        EXPECT_EQ(report.status, kProcessSampleTargetGone) << c.what;
        // No partial text may remain, or a caller could save data of two different processes as
        // one report.
        EXPECT_TRUE(report.text.empty()) << c.what;
    }
}

TEST(BuildProcessSampleReport, AStopRequestCancels) {
    FakeProcess p = LiveProcess();
    std::stop_source stop;
    // Stopped before the build begins, so a complete process still gives the cancelled status.
    stop.request_stop();
    EXPECT_EQ(BuildProcessSampleReport(Target(), p.Reader(), p.Lister(), stop.get_token()).status,
              kProcessSampleCancelled);
}

TEST(ReadProcessSampleFile, AFileOverFourMebibytesIsUnreadable) {
    test_support::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const auto exact = scratch.path() / "exact";
    const auto over = scratch.path() / "over";
    // The limit itself is allowed and one byte more is not. A file over it comes back empty and
    // unreadable, not cut to size, so the report cannot show part of it as whole.
    scratch.Write("exact", std::string(kProcessSampleFileCap, 'x'));
    scratch.Write("over", std::string(kProcessSampleFileCap + 1, 'x'));
    EXPECT_TRUE(ReadProcessSampleFile(exact.string()).second);
    const auto [content, read] = ReadProcessSampleFile(over.string());
    EXPECT_FALSE(read);
    EXPECT_TRUE(content.empty());
    // A missing file is reported through the flag too, not by an exception.
    EXPECT_FALSE(ReadProcessSampleFile((scratch.path() / "missing").string()).second);
}

TEST(ListProcessSampleThreads, GivesTheNumericEntriesOfTheOwnTaskFolder) {
    const auto ids = ListProcessSampleThreads("/proc/self/task");
    ASSERT_FALSE(ids.empty());
    // On Linux the main thread's id equals the process id, so the test's own pid must be among the
    // entries.
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::uint64_t(::getpid())), ids.end());
    // A folder that cannot be listed gives no ids, which a caller cannot tell from a folder
    // without threads.
    EXPECT_TRUE(ListProcessSampleThreads("/proc/self/task/none").empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
