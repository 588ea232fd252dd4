/*
 * Checks how sockets are matched to the processes holding them, over fake procfs trees. A walk
 * reads the descriptor links and records owners by inode for the sockets asked about;
 * AttributeSocketOwners keeps them in a SocketOwnerCache and gives the rows their owner list,
 * first pid and owner text. WalkSocketDescriptors is also tested directly with a DescriptorMemo,
 * which lets a second walk reuse what it knows of processes that have not run. Directory order is
 * not fixed, so expectations rest on pid order or hold whichever process is met first.
 */
#include "host/linux_client/pages/connections/socket_owners.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stop_token>

#include "tests/host/linux_client/pages/connections/fake_socket_proc.h"

namespace kavo::host::linux_client {
namespace {

using test_support::FakeSocketProc;

// The rows are const behind their pointers, so tests look at the owners through the vector again
// after attribution and not through a row kept from before.
std::vector<SharedConnectionRow> Rows(std::initializer_list<std::uint64_t> inodes) {
    std::vector<SharedConnectionRow> rows;
    for (const std::uint64_t inode : inodes) {
        ConnectionRow row;
        row.key = QString::number(inode);
        row.inode = inode;
        rows.push_back(std::make_shared<const ConnectionRow>(row));
    }
    return rows;
}

// Passes true to ask for a fresh walk, and an empty stop token, which can never report a stop.
// Tests of cached answers or of stopping call AttributeSocketOwners themselves.
void Attribute(std::vector<SharedConnectionRow>& rows, SocketOwnerCache& cache,
               const std::filesystem::path& root, const ConnectionLimits& limits = {}) {
    AttributeSocketOwners(rows, {}, cache, true, root, limits);
}

TEST(AttributeSocketOwners, OneProgramInFourProcessesShowsItsNameOnce) {
    const FakeSocketProc proc;
    // Added out of pid order, so the ascending owner list below must come from sorting and not
    // from the order of creation.
    for (const std::uint32_t pid : {903U, 901U, 900U, 902U}) {
        proc.Add({pid, "/usr/sbin/nginx", "nginx", {5000}});
    }
    // Holds a socket that no row names, while row 7000 below names a socket that no process holds.
    proc.Add({904, "/usr/bin/other", "other", {6000}});
    auto rows = Rows({5000, 7000});
    SocketOwnerCache cache;
    Attribute(rows, cache, proc.Root());

    EXPECT_EQ(rows[0]->pid, 900);
    EXPECT_EQ(rows[0]->ownerText, "nginx");
    ASSERT_EQ(rows[0]->owners.size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[0]->owners[i].pid, 900 + static_cast<std::int64_t>(i));
        EXPECT_EQ(rows[0]->owners[i].name, "nginx");
        EXPECT_EQ(rows[0]->owners[i].startTime, (900 + i) * 10);
    }
    EXPECT_EQ(rows[1]->ownerText, "Kernel / unavailable");
    EXPECT_EQ(rows[1]->pid, -1);
    EXPECT_TRUE(rows[1]->owners.empty());
    // Only sockets of the rows are recorded.
    EXPECT_FALSE(cache.owners.contains(6000));
    EXPECT_FALSE(cache.limitReached);
    EXPECT_TRUE(cache.procfsReadable);
}

TEST(AttributeSocketOwners, FiveNamesShowThreeAndHowManyMore) {
    const FakeSocketProc proc;
    const char* names[] = {"e", "d", "c", "b", "a"};
    for (std::uint32_t i = 0; i < 5; ++i) {
        // Pids run down from 20 for "e" to 16 for "a", so pid order is a, b, c, d, e. Three names
        // are shown, the other two become "+2 more", and the row takes the lowest pid, 16.
        proc.Add({20 - i, std::string("/bin/") + names[i], names[i], {42}});
    }
    auto rows = Rows({42});
    SocketOwnerCache cache;
    Attribute(rows, cache, proc.Root());
    EXPECT_EQ(rows[0]->ownerText, "a, b, c +2 more");
    EXPECT_EQ(rows[0]->pid, 16);
}

// Few owners and many are told apart the same way: each name once, in pid order.
TEST(SummarizeSocketOwners, NamesEachProgramOnceWhateverTheNumberOfOwners) {
    // Repeats the whole name list and numbers the owners from 1. Four names in 4 copies make 16
    // owners, yet the summary counts distinct names and says "+1 more".
    const auto owners = [](std::initializer_list<const char*> names, std::size_t copies) {
        std::vector<SocketOwner> list;
        for (std::size_t copy = 0; copy < copies; ++copy) {
            for (const char* name : names) {
                list.push_back({static_cast<std::int64_t>(list.size() + 1), name, 0});
            }
        }
        return list;
    };
    EXPECT_EQ(SummarizeSocketOwners({}), "");
    EXPECT_EQ(SummarizeSocketOwners(owners({"nginx"}, 1)), "nginx");
    // The order is that of first appearance, not the alphabet: "b" has pid 1 and its second copy
    // adds nothing.
    EXPECT_EQ(SummarizeSocketOwners(owners({"b", "a", "b"}, 1)), "b, a");
    EXPECT_EQ(SummarizeSocketOwners(owners({"a", "b", "c", "d"}, 4)), "a, b, c +1 more");
    EXPECT_EQ(SummarizeSocketOwners(owners({"a", "b", "c", "d", "e"}, 40)), "a, b, c +2 more");
    // Names differing in case alone count as two programs.
    EXPECT_EQ(SummarizeSocketOwners(owners({"x", "X"}, 30)), "x, X");
}

TEST(AttributeSocketOwners, NamesFallBackFromTheExecutableToCommToThePid) {
    const FakeSocketProc proc;
    // A real file whose name ends like the kernel's mark. Pid 13 links to it, while the target of
    // pid 12 does not exist.
    proc.Scratch().Write("files/y (deleted)", "still here");
    proc.Add({10, std::nullopt, "worker", {1}});
    // With no exe, comm or stat there is nothing left but the pid for a name, and the start time
    // stays 0.
    proc.Add({11, std::nullopt, std::nullopt, {2}, false});
    proc.Add({12, "/opt/gone/x (deleted)", "xcomm", {3}});
    proc.Add({13, (proc.Scratch() / "files/y (deleted)").string(), "ycomm", {4}});
    // The path "/" has no file name part, so the name comes from comm instead.
    proc.Add({14, "/", "rootcomm", {5}});
    auto rows = Rows({1, 2, 3, 4, 5});
    SocketOwnerCache cache;
    Attribute(rows, cache, proc.Root());
    EXPECT_EQ(rows[0]->ownerText, "worker");
    EXPECT_EQ(rows[1]->ownerText, "PID 11");
    EXPECT_EQ(rows[1]->owners[0].startTime, 0U);
    // The kernel's mark goes when the running file is gone; a file named so keeps its name.
    EXPECT_EQ(rows[2]->ownerText, "x");
    EXPECT_EQ(rows[3]->ownerText, "y (deleted)");
    EXPECT_EQ(rows[4]->ownerText, "rootcomm");
}

TEST(AttributeSocketOwners, EachLimitOfTheWalkIsReported) {
    // Directory order decides which process the walk meets first, so each case says only what
    // holds in either order.
    enum class Found { both, smallProcess, notBoth };
    // In the limits, the second number caps processes, the third the descriptors of one process
    // and the fourth the descriptors of the whole walk. With 2 in all, either process uses up the
    // allowance alone, as they have seven and three, so both sockets can never be found together.
    const struct {
        const char* name;
        ConnectionLimits limits;
        bool reached;
        Found found;
    } cases[] = {
        {"within the limits", {}, false, Found::both},
        {"descriptors of one process", {20000, 262144, 5, 1000000}, true, Found::smallProcess},
        {"descriptors in all", {20000, 262144, 65536, 2}, true, Found::notBoth},
        {"processes", {20000, 1, 65536, 1000000}, true, Found::notBoth},
    };
    for (const auto& c : cases) {
        const FakeSocketProc proc;
        proc.Add({100, "/bin/big", "big", {1, 2, 3, 4, 5}});  // seven descriptors
        proc.Add({200, "/bin/small", "small", {6}});          // three
        auto rows = Rows({1, 6});
        SocketOwnerCache cache;
        Attribute(rows, cache, proc.Root(), c.limits);
        EXPECT_EQ(cache.limitReached, c.reached) << c.name;
        const bool bigFound = !rows[0]->owners.empty();
        const bool smallFound = !rows[1]->owners.empty();
        switch (c.found) {
            case Found::both:
                EXPECT_TRUE(bigFound && smallFound) << c.name;
                break;
            // Three descriptors fit within the limit of five, so the small process is found in any
            // order. Whether the big one's socket is among the five read depends on directory
            // order, so nothing is said of it.
            case Found::smallProcess:
                EXPECT_TRUE(smallFound) << c.name;
                break;
            case Found::notBoth:
                EXPECT_FALSE(bigFound && smallFound) << c.name;
                break;
        }
    }
}

TEST(AttributeSocketOwners, AStoppedWalkKeepsTheCacheAndTheRows) {
    const FakeSocketProc proc;
    proc.Add({300, "/bin/new", "new", {9}});
    SocketOwnerCache cache;
    cache.owners[9] = {{1, "old", 5}};
    std::stop_source stop;
    // Stopped before the walk begins. The cached owner stays and the row's text stays empty; it
    // does not become "Kernel / unavailable", which would be an answer the walk never reached.
    stop.request_stop();
    auto rows = Rows({9});
    AttributeSocketOwners(rows, stop.get_token(), cache, true, proc.Root(), {});
    EXPECT_TRUE(rows[0]->ownerText.isEmpty());
    ASSERT_EQ(cache.owners.at(9).size(), 1U);
    EXPECT_EQ(cache.owners.at(9)[0].name, "old");
}

TEST(AttributeSocketOwners, BetweenWalksTheCacheAnswersAlone) {
    SocketOwnerCache cache;
    // Out of order and with pid 7 twice: the owners are sorted by pid and the first entry of a pid
    // is kept, so "b" stays and "b-again" goes.
    cache.owners[9] = {{7, "b", 70}, {3, "a", 30}, {7, "b-again", 71}};
    auto rows = Rows({9, 0});
    // With false no walk is made. The root does not exist, so procfsReadable staying true shows
    // that it was not looked at.
    AttributeSocketOwners(rows, {}, cache, false, "/nonexistent-proc-root", {});
    ASSERT_EQ(rows[0]->owners.size(), 2U);
    EXPECT_EQ(rows[0]->owners[0].pid, 3);
    EXPECT_EQ(rows[0]->owners[1].name, "b");
    EXPECT_EQ(rows[0]->ownerText, "a, b");
    EXPECT_EQ(rows[1]->ownerText, "Kernel / unavailable");
    EXPECT_TRUE(cache.procfsReadable);
}

TEST(AttributeSocketOwners, UnreadableProcLeavesEveryRowWithoutOwners) {
    SocketOwnerCache cache;
    cache.owners[9] = {{1, "old", 5}};
    auto rows = Rows({9});
    Attribute(rows, cache, "/nonexistent-proc-root");
    EXPECT_FALSE(cache.procfsReadable);
    // Unlike a stopped walk, one that cannot read the root drops the old owners, so the row does
    // not keep a stale name.
    EXPECT_TRUE(cache.owners.empty());
    EXPECT_EQ(rows[0]->ownerText, "Kernel / unavailable");

    // Without rows there is no socket to look for, so the missing root goes unnoticed and the flag
    // keeps its starting value.
    std::vector<SharedConnectionRow> none;
    SocketOwnerCache untouched;
    Attribute(none, untouched, "/nonexistent-proc-root");
    EXPECT_TRUE(untouched.procfsReadable);
}

TEST(AttributeSocketOwners, RowsWithoutAnInodeHaveNoOwner) {
    const FakeSocketProc proc;
    // The link "socket:[0]" would match the row by number, but inode 0 stands for no inode and
    // must not be matched.
    proc.Add({50, "/bin/odd", "odd", {0}});
    auto rows = Rows({0});
    SocketOwnerCache cache;
    Attribute(rows, cache, proc.Root());
    EXPECT_EQ(rows[0]->ownerText, "Kernel / unavailable");
}

// Inode to owner pid as a walk found them; -1 for an inode without owners.
std::map<std::uint64_t, std::int64_t> OwnerPids(const SocketOwnerWalk& walk,
                                                std::initializer_list<std::uint64_t> inodes) {
    std::map<std::uint64_t, std::int64_t> pids;
    for (const std::uint64_t inode : inodes) {
        const auto found = walk.owners.find(inode);
        pids[inode] = found == walk.owners.end() || found->second.empty()
                          ? -1
                          : static_cast<std::int64_t>(found->second.front().pid);
    }
    return pids;
}

// Two walks share one memo, with a change made between them. A process is read again when its CPU
// time has moved, when it has no clock or when another process has taken its pid; otherwise its
// remembered descriptors answer.
TEST(WalkSocketDescriptors, ReadsAgainOnlyTheProcessesThatRanOrAreNew) {
    using Clock = std::map<std::uint32_t, std::uint64_t>;
    const struct {
        const char* name;
        std::function<void(const FakeSocketProc&, Clock&)> change;
        std::map<std::uint64_t, std::int64_t> owners;  // after the change
        std::size_t read;                              // descriptors read by the second walk
        std::uint64_t startTimeOf500;
    } cases[] = {
        {"nothing ran",
         [](const FakeSocketProc&, Clock&) {},
         {{10, 500}, {20, 600}, {30, -1}, {40, -1}},
         0,
         5000},
        {"a process that ran opened a socket",
         [](const FakeSocketProc& proc, Clock& clock) {
             std::filesystem::create_symlink("socket:[30]", proc.Root() / "600" / "fd" / "9");
             // Without this step the process would seem not to have run, and the new link would
             // not call for another read. Its two other descriptors and two sockets make the four
             // read.
             clock[600] += 1;
         },
         {{10, 500}, {20, 600}, {30, 600}, {40, -1}},
         4,
         5000},
        {"a process closed its socket and ended",
         [](const FakeSocketProc& proc, Clock&) { proc.Remove(600); },
         {{10, 500}, {20, -1}, {30, -1}, {40, -1}},
         0,
         5000},
        {"a new process took a pid with the same CPU time",
         [](const FakeSocketProc& proc, Clock&) {
             // Made beside the old one, so its descriptor directory cannot share an inode.
             proc.Add({501, "/bin/c", "c", {40}});
             proc.Remove(500);
             std::filesystem::rename(proc.Root() / "501", proc.Root() / "500");
             // The moved stat file still names pid 501 with start time 5010, so it is rewritten
             // for pid 500 with a start time the old process did not have.
             proc.Scratch().Write(proc.Root() / "500" / "stat",
                                  "500 (c) S 1 500 500 0 -1 4194560 100 0 5 0 250 255 0 0 20 0 1 "
                                  "0 7777 1000000 3 0 0 0\n");
         },
         {{10, -1}, {20, 600}, {30, -1}, {40, 500}},
         3,
         7777},
        {"a process without a clock",
         [](const FakeSocketProc&, Clock& clock) { clock.erase(500); },
         {{10, 500}, {20, 600}, {30, -1}, {40, -1}},
         3,
         5000},
    };
    for (const auto& c : cases) {
        const FakeSocketProc proc;
        proc.Add({500, "/bin/a", "a", {10}});  // three descriptors
        proc.Add({600, "/bin/b", "b", {20}});
        Clock clock{{500, 1000}, {600, 2000}};
        DescriptorMemo memo;
        // Holds the clock by reference, so changes made between the walks are seen by the second;
        // a pid missing from the map has no clock.
        memo.cpuTime = [&clock](std::uint32_t pid) -> std::optional<std::uint64_t> {
            const auto found = clock.find(pid);
            if (found == clock.end()) return std::nullopt;
            return found->second;
        };
        const std::unordered_set<std::uint64_t> inodes{10, 20, 30, 40};
        std::size_t read = 0;
        const auto first = WalkSocketDescriptors(inodes, proc.Root(), {}, {}, &read, &memo);
        ASSERT_TRUE(first) << c.name;
        // Two processes with three descriptors each. The second walk sets the count afresh, so
        // later expectations do not include these six.
        EXPECT_EQ(read, 6U) << c.name;

        c.change(proc, clock);
        const auto second = WalkSocketDescriptors(inodes, proc.Root(), {}, {}, &read, &memo);
        ASSERT_TRUE(second) << c.name;
        EXPECT_EQ(OwnerPids(*second, {10, 20, 30, 40}), c.owners) << c.name;
        EXPECT_EQ(read, c.read) << c.name;
        // Looked up by pid and not by inode, because process 500 owns socket 10 in some cases and
        // 40 once the pid has been taken over.
        const auto owner500 =
            std::find_if(second->owners.begin(), second->owners.end(),
                         [](const auto& item) { return item.second.front().pid == 500; });
        ASSERT_NE(owner500, second->owners.end()) << c.name;
        EXPECT_EQ(owner500->second.front().startTime, c.startTimeOf500) << c.name;
        EXPECT_FALSE(second->limitReached) << c.name;
    }
}

TEST(WalkSocketDescriptors, ReusedProcessesStillCountTowardsTheLimits) {
    const FakeSocketProc proc;
    proc.Add({500, "/bin/a", "a", {10, 11, 12}});  // five descriptors
    DescriptorMemo memo;
    memo.cpuTime = [](std::uint32_t) -> std::optional<std::uint64_t> { return 1; };
    // The third limit allows four descriptors per process and this one has five. The first walk
    // reads four; the second reads none, as the clock stands still, yet must still report the
    // limit.
    const ConnectionLimits limits{20000, 262144, 4, 1000000};
    std::size_t read = 0;
    for (const std::size_t expectRead : {4U, 0U}) {
        const auto walk =
            WalkSocketDescriptors({10, 11, 12}, proc.Root(), limits, {}, &read, &memo);
        ASSERT_TRUE(walk);
        EXPECT_TRUE(walk->limitReached);
        EXPECT_EQ(read, expectRead);
    }
}

TEST(AttributeSocketOwners, AFakeTreeIsReadWholeOnEveryWalk) {
    // Outside this process's own procfs the CPU clocks name other processes, so nothing is
    // taken from the last walk.
    const FakeSocketProc proc;
    proc.Add({static_cast<std::uint32_t>(::getpid()), "/bin/a", "a", {10}});
    auto rows = Rows({10, 30});
    SocketOwnerCache cache;
    Attribute(rows, cache, proc.Root());
    std::filesystem::create_symlink("socket:[30]",
                                    proc.Root() / std::to_string(::getpid()) / "fd" / "9");
    // Fresh rows, so an owner found for socket 30 can come from the second call alone.
    rows = Rows({10, 30});
    Attribute(rows, cache, proc.Root());
    EXPECT_EQ(rows[1]->pid, ::getpid());
}

}  // namespace
}  // namespace kavo::host::linux_client
