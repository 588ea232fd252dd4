/*
 * Checks the mailbox that carries one background read's result at a time back to its taker, then a
 * few account and service helpers. A read is started on a shared mailbox, runs in the background,
 * leaves its result there and frees the mailbox, after which the result can be taken once. The
 * tests hold a reader at a gate, a shared future, so that the order of starting, closing and
 * delivering is fixed and does not depend on timing. The account checks look up root on the
 * machine that runs them.
 */
#include "providers/background_reads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kavo::providers {
namespace {

// Waits until `done` holds; false after five seconds.
template <typename Predicate>
bool BackgroundEventually(Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the clock, so one that already holds returns at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

using IntMailbox = SingleFlightMailbox<int>;

TEST(SingleFlightMailbox, OneReadAtATimeAndOnlyTheNewestResultWaits) {
    auto mailbox = std::make_shared<IntMailbox>();
    std::promise<void> release;
    // Keeps the first read in flight until release. Without it that read could finish early, and
    // the second start would succeed instead of reporting busy.
    std::shared_future<void> gate = release.get_future().share();
    EXPECT_EQ(StartSingleFlightRead(mailbox,
                                    [gate](const std::function<bool()>&) {
                                        gate.wait();
                                        return 1;
                                    }),
              BackgroundStart::started);
    EXPECT_EQ(StartSingleFlightRead(mailbox, [](const std::function<bool()>&) { return 9; }),
              BackgroundStart::busy);
    EXPECT_FALSE(TakeFinishedRead(*mailbox)) << "nothing before the read delivers";
    release.set_value();
    // The first result, 1, is left untaken on purpose, so the next read has something to replace.
    ASSERT_TRUE(BackgroundEventually([&] { return !MailboxInFlight(*mailbox); }));

    // A second result delivered before the pass took the first replaces it.
    ASSERT_EQ(StartSingleFlightRead(mailbox, [](const std::function<bool()>&) { return 2; }),
              BackgroundStart::started);
    ASSERT_TRUE(BackgroundEventually([&] { return !MailboxInFlight(*mailbox); }));
    // Gives 2, not 1, and not the 9 of the refused read. Taking empties the mailbox, so the second
    // take finds nothing.
    EXPECT_EQ(TakeFinishedRead(*mailbox), 2);
    EXPECT_FALSE(TakeFinishedRead(*mailbox));

    // A read that throws delivers nothing and leaves the mailbox free for the next one.
    ASSERT_EQ(StartSingleFlightRead(mailbox,
                                    [](const std::function<bool()>&) -> int {
                                        throw std::runtime_error("read failed");
                                    }),
              BackgroundStart::started);
    ASSERT_TRUE(BackgroundEventually([&] { return !MailboxInFlight(*mailbox); }));
    EXPECT_FALSE(TakeFinishedRead(*mailbox));
}

TEST(SingleFlightMailbox, ClosedMailboxDropsLateResultsAndStopsTheKeepGoingTest) {
    // Tells when the last owner of the mailbox is gone without keeping it alive.
    std::weak_ptr<IntMailbox> watch;
    std::atomic<bool> sawClosed{false};
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    {
        // This owner ends with the inner block, and from then on the held reader alone keeps the
        // mailbox alive.
        auto mailbox = std::make_shared<IntMailbox>();
        watch = mailbox;
        ASSERT_EQ(StartSingleFlightRead(mailbox,
                                        [gate, &sawClosed](const std::function<bool()>& keepGoing) {
                                            gate.wait();
                                            // The gate opens after CloseMailbox has run, so
                                            // keepGoing must say no here. The 5 returned next has
                                            // no taker.
                                            sawClosed = !keepGoing();
                                            return 5;
                                        }),
                  BackgroundStart::started);
        mailbox->result = 4;  // an untaken result from before
        CloseMailbox(*mailbox);
        EXPECT_FALSE(mailbox->result) << "closing destroys a waiting result";
        EXPECT_EQ(StartSingleFlightRead(mailbox, [](const std::function<bool()>&) { return 6; }),
                  BackgroundStart::busy);
    }
    EXPECT_FALSE(watch.expired()) << "the running reader co-owns the mailbox";
    release.set_value();
    // The reader lets go of the mailbox after its function has returned, so once the pointer has
    // expired sawClosed is set and no longer written to.
    ASSERT_TRUE(BackgroundEventually([&] { return watch.expired(); }));
    EXPECT_TRUE(sawClosed);
}

TEST(SessionAccounts, FullNameBufferSizeAndLookups) {
    // The full name is the text before the first comma, and may be empty. A null field gives an
    // empty name as well.
    const std::vector<std::pair<const char*, std::string>> gecos = {
        {"Ann Smith,Room 4,555-0101,", "Ann Smith"},
        {"Ann Smith", "Ann Smith"},
        {",Room 4", ""},
        {"", ""},
    };
    for (const auto& [field, name] : gecos) EXPECT_EQ(GecosFullName(field), name) << field;
    EXPECT_EQ(GecosFullName(nullptr), "");

    // Suggestions from 1024 to 1048576, both ends included, are used as they are; anything outside
    // falls back to 16384.
    const std::vector<std::pair<long, std::size_t>> sizes = {
        {-1, 16384}, {0, 16384}, {1023, 16384}, {1024, 1024}, {1048576, 1048576}, {1048577, 16384},
    };
    for (const auto& [suggested, size] : sizes) {
        EXPECT_EQ(LookupBufferSize(suggested), size) << suggested;
    }

    // Three names give two entries, because the repeated root is merged. The unknown user keeps
    // its key with an empty value, which tells "looked up and not found" from "not asked".
    const SessionAccountLookup found =
        ResolveSessionAccounts({"root", "kavo-no-such-user-7f3a", "root"});
    ASSERT_EQ(found.size(), 2U);
    ASSERT_TRUE(found.at("root"));
    EXPECT_EQ(found.at("root")->userId, 0U);
    EXPECT_FALSE(found.at("root")->homeDirectory.empty());
    EXPECT_FALSE(found.at("kavo-no-such-user-7f3a")) << "an unknown user is an empty value";
}

TEST(InitServiceReads, ManagersWithoutAReadOnlyListFail) {
    // The failure comes back as a value with a message, and still names the manager it was asked
    // about.
    const InitServiceInventory inventory =
        CollectInitServices(LinuxServiceManager::unrecognised, "/nonexistent", [] { return true; });
    EXPECT_TRUE(inventory.failed);
    EXPECT_EQ(inventory.manager, LinuxServiceManager::unrecognised);
    EXPECT_EQ(inventory.message, "no read-only service list for this service manager");
    EXPECT_STREQ(ServiceManagerName(LinuxServiceManager::sysVinit), "SysVinit");
    // The cast makes a number without a name of its own, which must yield the fallback text.
    EXPECT_STREQ(ServiceManagerName(static_cast<LinuxServiceManager>(9)),
                 "an unrecognized service manager");
}

}  // namespace
}  // namespace kavo::providers
