/*
 * Checks how a process's processor affinity is read and changed, using a child with four threads
 * because Linux keeps a mask for each thread. The masks are read back from /proc, apart from the
 * code under test, to show that the threads agree or that nothing was written. Changes go through
 * the window's menu in the first test and straight through ApplyProcessAffinity in the later ones,
 * where the caller's "still the same process" answer can be steered. Tests that need a processor
 * to drop and another to keep are skipped when fewer than two are usable.
 */
#include <sched.h>

#include <fstream>

#include "host/linux_client/pages/processes/process_affinity.h"
#include "tests/host/linux_client/pages/processes/processes_test_support.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using testing::ChildProcess;
using testing::WaitFor;

// The Cpus_allowed_list line of every thread of `pid`.
std::vector<std::string> ThreadCpuLists(pid_t pid) {
    std::vector<std::string> lists;
    for (const auto tid : ListProcessThreadIds(pid)) {
        // A thread that ends after the listing has no file to open and adds no line, so the result
        // can be shorter than the thread list.
        std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) +
                         "/status");
        for (std::string line; std::getline(in, line);) {
            // Matches only at the start of the line; the label is 18 characters long, so
            // "Cpus_allowed_list:", a tab and "0-3" leave "0-3" after trimming.
            if (line.rfind("Cpus_allowed_list:", 0) == 0)
                lists.push_back(QString::fromStdString(line.substr(18)).trimmed().toStdString());
        }
    }
    return lists;
}

// The processors this test may itself run on, in ascending order and below 64. A test confined to
// processors 2 and 3 gets {2, 3}; a failed query gives an empty list, which the callers treat as a
// reason to skip.
std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int cpu = 0; cpu < std::min(ConfiguredProcessorCount(), 64); ++cpu) {
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    }
    return cpus;
}

// A child with four threads, all waiting.
std::unique_ptr<ChildProcess> ThreadedChild() {
    auto child = std::make_unique<ChildProcess>(std::vector<std::string>{
        "/usr/bin/python3", "-c",
        "import threading, time\n"
        "for _ in range(3): threading.Thread(target=time.sleep, args=(300,), daemon=True).start()\n"
        "time.sleep(300)\n"});
    // The three threads start one after another beside the main one, so the child is handed over
    // only after waiting for the count to reach four.
    WaitFor([&] { return ListProcessThreadIds(child->pid()).size() == 4; });
    return child;
}

class ProcessAffinityLiveTest : public testing::ProcessesWindowTest {};

TEST_F(ProcessAffinityLiveTest, TogglingACpuWritesEveryThreadAndTheLastOneStays) {
    const auto cpus = AllowedCpus();
    if (cpus.size() < 2) GTEST_SKIP() << "needs two processors this test may use";
    auto child = ThreadedChild();
    ASSERT_EQ(ListProcessThreadIds(child->pid()).size(), 4u);
    auto& window = Open();
    const auto key = WaitForRow(child->pid());
    ASSERT_TRUE(key);

    const int dropped = cpus.front();
    const auto before = ReadProcessAffinity(child->pid());
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->allThreadsAgree);
    // The processor is in the mask, so toggling takes it out. The call reports its result before
    // returning, which is why the status is read without polling.
    window.Processes()->Menu().SetAffinity(*key, dropped);
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Set affinity succeeded"));
    const auto after = ReadProcessAffinity(child->pid());
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->processors[std::size_t(dropped)].second);
    const auto lists = ThreadCpuLists(child->pid());
    ASSERT_EQ(lists.size(), 4u);
    for (const auto& list : lists) EXPECT_EQ(list, lists.front());

    // Down to one processor: the last one is refused and nothing is written.
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(cpus.back(), &only);
    // Sets the masks directly, thread by thread, so that the menu finds a process with a single
    // processor left.
    for (const auto tid : ListProcessThreadIds(child->pid()))
        ASSERT_EQ(::sched_setaffinity(tid, sizeof only, &only), 0);
    window.Processes()->Menu().SetAffinity(*key, cpus.back());
    EXPECT_EQ(window.StatusMessage(),
              QStringLiteral("At least one processor must remain selected"));
    // One processor is listed as a bare number, so an untouched mask for processor 3 reads "3".
    EXPECT_EQ(ThreadCpuLists(child->pid()).front(), std::to_string(cpus.back()));

    window.Processes()->Menu().SetAffinity(*key, std::nullopt);
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Set affinity succeeded"));
    EXPECT_EQ(ReadCombinedThreadAffinity(child->pid(), ConfiguredProcessorCount())->threadCount, 4);

    // Same pid but another start identity: the key stands for a different process, so the call
    // must report an exit although the child is still running.
    window.Processes()->Menu().SetAffinity({key->pid, key->startIdentity + 1, std::nullopt},
                                           std::nullopt);
    EXPECT_EQ(window.StatusMessage(),
              QStringLiteral("Set affinity failed: the process has exited"));
}

// The process stops being the chosen one between listing its threads and writing them.
TEST(ProcessAffinityTest, ReusedPidNeverReceivesTheMask) {
    const auto cpus = AllowedCpus();
    if (cpus.size() < 2) GTEST_SKIP() << "needs two processors this test may use";
    auto child = ThreadedChild();
    const auto before = ThreadCpuLists(child->pid());
    int asked = 0;
    // The callback says yes once and no from then on. With nothing applied, the second question
    // must have come before the first thread was written.
    const auto report = ApplyProcessAffinity(child->pid(), ConfiguredProcessorCount(), cpus.front(),
                                             [&asked] { return ++asked == 1; });
    EXPECT_EQ(report.outcome, AffinityOutcome::exited);
    EXPECT_EQ(report.applied, 0);
    EXPECT_EQ(ThreadCpuLists(child->pid()), before);
}

TEST(ProcessAffinityTest, UnprivilegedCallerIsDenied) {
    if (const auto why = test_support::WhyPermissionTestCannotRun(); !why.empty())
        GTEST_SKIP() << why;
    const auto cpus = AllowedCpus();
    if (cpus.size() < 2) GTEST_SKIP() << "needs two processors this test may use";
    auto child = ThreadedChild();
    const pid_t pid = child->pid();
    const auto outcome = test_support::RunUnprivileged([pid] {
        // The callback always agrees, so a refusal by the system cannot be mistaken for a process
        // that has exited.
        const auto report = ApplyProcessAffinity(pid, ConfiguredProcessorCount(), std::nullopt,
                                                 [] { return true; });
        return static_cast<int>(report.outcome);
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, static_cast<int>(AffinityOutcome::denied));
}

TEST(ProcessAffinityTest, ReadingForTheMenu) {
    // No processors gives no result at all, while 65 gives a result with an empty list; 4 gives
    // four entries, whatever the machine has.
    EXPECT_FALSE(ReadProcessAffinity(::getpid(), 0));
    const auto large = ReadProcessAffinity(::getpid(), 65);
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->processors.empty());
    const auto own = ReadProcessAffinity(::getpid(), 4);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->processors.size(), 4u);
    // This number lies above the highest pid Linux hands out, so no process can have it.
    EXPECT_FALSE(ReadProcessAffinity(0x7ffffff0, 4));
}

}  // namespace
}  // namespace kavo::host::linux_client
