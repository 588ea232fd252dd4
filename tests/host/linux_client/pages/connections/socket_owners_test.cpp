#include "host/linux_client/pages/connections/socket_owners.h"

#include <gtest/gtest.h>

#include <stop_token>

#include "tests/host/linux_client/pages/connections/fake_socket_proc.h"

namespace kavo::host::linux_client {
namespace {

using test_support::FakeSocketProc;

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

void Attribute(std::vector<SharedConnectionRow>& rows, SocketOwnerCache& cache,
               const std::filesystem::path& root, const ConnectionLimits& limits = {}) {
    AttributeSocketOwners(rows, {}, cache, true, root, limits);
}

TEST(AttributeSocketOwners, OneProgramInFourProcessesShowsItsNameOnce) {
    const FakeSocketProc proc;
    for (const std::uint32_t pid : {903U, 901U, 900U, 902U}) {
        proc.Add({pid, "/usr/sbin/nginx", "nginx", {5000}});
    }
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
    EXPECT_EQ(SummarizeSocketOwners(owners({"b", "a", "b"}, 1)), "b, a");
    EXPECT_EQ(SummarizeSocketOwners(owners({"a", "b", "c", "d"}, 4)), "a, b, c +1 more");
    EXPECT_EQ(SummarizeSocketOwners(owners({"a", "b", "c", "d", "e"}, 40)), "a, b, c +2 more");
    EXPECT_EQ(SummarizeSocketOwners(owners({"x", "X"}, 30)), "x, X");
}

TEST(AttributeSocketOwners, NamesFallBackFromTheExecutableToCommToThePid) {
    const FakeSocketProc proc;
    proc.Scratch().Write("files/y (deleted)", "still here");
    proc.Add({10, std::nullopt, "worker", {1}});
    proc.Add({11, std::nullopt, std::nullopt, {2}, false});
    proc.Add({12, "/opt/gone/x (deleted)", "xcomm", {3}});
    proc.Add({13, (proc.Scratch() / "files/y (deleted)").string(), "ycomm", {4}});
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
    stop.request_stop();
    auto rows = Rows({9});
    AttributeSocketOwners(rows, stop.get_token(), cache, true, proc.Root(), {});
    EXPECT_TRUE(rows[0]->ownerText.isEmpty());
    ASSERT_EQ(cache.owners.at(9).size(), 1U);
    EXPECT_EQ(cache.owners.at(9)[0].name, "old");
}

TEST(AttributeSocketOwners, BetweenWalksTheCacheAnswersAlone) {
    SocketOwnerCache cache;
    cache.owners[9] = {{7, "b", 70}, {3, "a", 30}, {7, "b-again", 71}};
    auto rows = Rows({9, 0});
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
    EXPECT_TRUE(cache.owners.empty());
    EXPECT_EQ(rows[0]->ownerText, "Kernel / unavailable");

    std::vector<SharedConnectionRow> none;
    SocketOwnerCache untouched;
    Attribute(none, untouched, "/nonexistent-proc-root");
    EXPECT_TRUE(untouched.procfsReadable);
}

TEST(AttributeSocketOwners, RowsWithoutAnInodeHaveNoOwner) {
    const FakeSocketProc proc;
    proc.Add({50, "/bin/odd", "odd", {0}});
    auto rows = Rows({0});
    SocketOwnerCache cache;
    Attribute(rows, cache, proc.Root());
    EXPECT_EQ(rows[0]->ownerText, "Kernel / unavailable");
}

}  // namespace
}  // namespace kavo::host::linux_client
