/*
 * Checks that results posted to a mailbox, from worker threads or from the test's own, reach its
 * callback only while the Qt event loop runs. Posting just queues a result, so the tests post,
 * join any threads, and then call processEvents to let the callback run. The later tests cover a
 * callback that re-enters the mailbox and a mailbox destroyed with a result still queued.
 */
#include "host/linux_client/page_kit/result_mailbox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kavo::host::linux_client {
namespace {

struct Report {
    int thread = 0;
    int index = 0;
    std::string text;
};

TEST(ResultMailboxTest, ResultsFromManyThreadsArriveWholeInOrderAndOnlyFromTheLoop) {
    std::vector<Report> received;
    ResultMailbox<Report> mailbox([&](Report report) { received.push_back(std::move(report)); });
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&mailbox, t] {
            for (int i = 0; i < kEach; ++i)
                mailbox.Post({t, i, std::string(64, char('a' + t)) + std::to_string(i)});
        });
    }
    for (std::thread& worker : workers) worker.join();
    // All workers have finished, yet nothing may have arrived: 4 threads with 200 posts each leave
    // 800 waiting.
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(mailbox.Waiting(), std::size_t(kThreads * kEach));

    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), std::size_t(kThreads * kEach));
    // Results of different threads may interleave, so order is checked per thread, with one
    // expected index for each.
    std::vector<int> next(kThreads, 0);
    for (const Report& report : received) {
        EXPECT_EQ(report.index, next[report.thread]++);
        EXPECT_EQ(report.text,
                  std::string(64, char('a' + report.thread)) + std::to_string(report.index));
    }
    EXPECT_EQ(mailbox.Waiting(), 0u);
}

// A delivery that posts again, or spins the event loop (a message box does), must neither see
// the newer result first nor stop the mailbox from taking more.
TEST(ResultMailboxTest, APostDuringADeliveryWaitsItsTurnAndTheMailboxKeepsWorking) {
    std::vector<int> received;
    // Declared empty first so that the callback can capture it and post to it.
    std::unique_ptr<ResultMailbox<int>> mailbox;
    mailbox = std::make_unique<ResultMailbox<int>>([&](int value) {
        received.push_back(value);
        if (value == 1) {
            // 2 is still queued here, so 3 must come after it even though the loop is spun inside
            // the delivery of 1.
            mailbox->Post(3);
            QCoreApplication::processEvents();
        }
    });
    mailbox->Post(1);
    mailbox->Post(2);
    EXPECT_TRUE(received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(received, (std::vector<int>{1, 2, 3}));

    std::thread([&] { mailbox->Post(4); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ResultMailboxTest, ResultsStillWaitingWhenTheMailboxGoesAreDropped) {
    int delivered = 0;
    auto mailbox = std::make_unique<ResultMailbox<int>>([&](int) { ++delivered; });
    std::thread([&] { mailbox->Post(1); }).join();
    // The join above guarantees that the result was posted before the mailbox goes.
    mailbox.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
