/*
 * Tests that PopoutSkinCatalogLoader builds catalogues off the GUI thread, merges requests made
 * during a build, and delivers on the GUI thread, or not at all once it is destroyed. HeldBuilds
 * serves as the build function and blocks the loader's thread until Release, which lets a test
 * place its requests while a build is known to be running. ProcessEventsUntil then pumps the event
 * loop so that results can arrive.
 */
#include "host/linux_client/popout/skins/popout_skin_catalog_loader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kavo::host::linux_client {
namespace {

// Runs the event loop until `done` holds; the bound only ends a test that has already failed.
bool ProcessEventsUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Builds that wait for the test's word, each catalogue named by its build's number.
class HeldBuilds {
  public:
    PopoutSkinCatalog Build() {
        std::unique_lock lock(mutex_);
        threads_.push_back(std::this_thread::get_id());
        // Taken before the wait, under the lock, so it is the order of starting, counted from 1,
        // whatever starts during the wait.
        const int number = int(threads_.size());
        // The test and the builds wait on one condition variable, so notify_one could wake the
        // wrong waiter.
        changed_.notify_all();
        // `released_` is not reset, so builds that start after Release run straight through.
        changed_.wait(lock, [this] { return released_; });
        PopoutSkinCatalog catalog;
        catalog.problems << QString::number(number);
        return catalog;
    }
    void WaitForBuilds(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return threads_.size() >= count; });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::vector<std::thread::id> Threads() {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::vector<std::thread::id> threads_;
};

TEST(PopoutSkinCatalogLoaderTest, BuildsBesideTheGuiThreadAndHandsOnlyTheLatestBackOnIt) {
    QObject context;
    HeldBuilds builds;
    QStringList delivered;
    std::thread::id deliveredOn;
    PopoutSkinCatalogLoader loader(
        &context,
        [&](PopoutSkinCatalog catalog) {
            delivered << catalog.problems;
            deliveredOn = std::this_thread::get_id();
        },
        [&] { return builds.Build(); });

    loader.Request();
    builds.WaitForBuilds(1);
    // Reloads while the folders are read make one more read, not one each.
    loader.Request();
    loader.Request();
    EXPECT_TRUE(loader.Busy());
    builds.Release();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !loader.Busy() && !delivered.isEmpty(); }));
    // One more pass, so that a stray extra delivery would show up in the list.
    QCoreApplication::processEvents();

    // Build 1 was superseded while it was held, so its catalogue is dropped and only that of build
    // 2 arrives.
    EXPECT_EQ(delivered, QStringList{"2"});
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    const auto threads = builds.Threads();
    ASSERT_EQ(threads.size(), 2u);
    for (const std::thread::id thread : threads) EXPECT_NE(thread, std::this_thread::get_id());

    loader.Request();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !loader.Busy() && delivered.size() == 2; }));
    EXPECT_EQ(delivered.back(), "3");
}

TEST(PopoutSkinCatalogLoaderTest, AGoneLoaderHandsNothingBack) {
    QObject context;
    HeldBuilds builds;
    bool delivered = false;
    {
        PopoutSkinCatalogLoader loader(
            &context, [&](PopoutSkinCatalog) { delivered = true; }, [&] { return builds.Build(); });
        loader.Request();
        builds.WaitForBuilds(1);
        // Let go before the scope ends, so the loader is not destroyed with its build still held.
        // `builds` and `delivered` are declared outside and outlive it.
        builds.Release();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace kavo::host::linux_client
