/*
 * Drives the window's process action queue against scripted platform services, without touching
 * real processes. A test queues a batch, a worker resolves and executes its requests, and the
 * outcome comes back as a status message once the window's events run. The test thread and the
 * services meet in one Shared block, where a gate can hold the worker inside Resolve and a list
 * records which pids were executed. Tests that need a full or waiting queue close the gate first
 * and wait until the worker stands at it.
 */
#include <condition_variable>
#include <mutex>

#include "tests/host/linux_client/pages/processes/processes_test_support.h"

namespace kavo::host::linux_client {
namespace {

using testing::WaitFor;

// Hands back the key it was resolved from, which is how Execute learns the pid to look up in the
// script.
class SameProcess final : public core::ResolvedProcess {
  public:
    explicit SameProcess(core::ProcessKey key) : key_(key) {}
    core::ProcessKey Identity() const override { return key_; }

  private:
    core::ProcessKey key_;
};

// Platform services whose actions are scripted per pid: a result, an exception, or a wait at
// a gate the test opens. Counts every collection so immediate samples can be seen.
class ScriptedServices final : public providers::PlatformServices,
                               public core::ISnapshotSource,
                               public core::IProcessResolver,
                               public core::IActionBackend {
  public:
    // Lives in the fixture, apart from the services, so a test can read it without reaching the
    // object the window was given. The mutex guards every field except collects, which is atomic
    // and is read without the lock.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool gateOpen = true;
        // Number of calls now inside the gate wait; a test sees 1 here once the worker has taken a
        // batch and is held.
        int waiting = 0;
        // Pids in the order they were executed, including those scripted to fail but not those
        // that threw in Resolve.
        std::vector<std::uint32_t> executed;
        std::map<std::uint32_t, std::string> failures;  // pid -> message key
        std::set<std::uint32_t> throwing;
        std::atomic<int> collects{0};
    };
    explicit ScriptedServices(Shared* shared) : shared_(shared) {}

    // One object plays all the platform roles, so each accessor returns itself.
    core::ISnapshotSource& SnapshotSource() override { return *this; }
    core::IProcessResolver& ProcessResolver() override { return *this; }
    core::IActionBackend& ActionBackend() override { return *this; }
    providers::CapabilityMap DescribeCapabilities() const override { return {}; }
    providers::ProcessDetails ReadProcessDetails(const core::ProcessKey&) const override {
        return {};
    }
    void RequestInstalledAppsRefresh() override {}
    std::shared_ptr<core::SystemSnapshot> Collect(const core::SampleRequest&) override {
        shared_->collects.fetch_add(1);
        return nullptr;
    }
    void ResetBaselines() override {}

    // Announces itself before waiting, so a test can tell that the worker has arrived. The wait
    // releases the mutex, which lets SetGate take it and open the gate. A scripted exception is
    // thrown after the gate, so that pid does not get as far as Execute.
    core::ProcessResolution Resolve(const core::ProcessKey& key) override {
        std::unique_lock lock(shared_->mutex);
        ++shared_->waiting;
        shared_->changed.notify_all();
        shared_->changed.wait(lock, [this] { return shared_->gateOpen; });
        --shared_->waiting;
        if (shared_->throwing.contains(key.pid)) throw std::runtime_error("scripted");
        return {core::ResolutionStatus::resolved, std::make_shared<SameProcess>(key), 0};
    }
    core::ActionResult Execute(const core::ResolvedProcess& process,
                               const core::ActionRequest&) override {
        std::lock_guard lock(shared_->mutex);
        const auto pid = process.Identity().pid;
        // Recorded before the script is consulted, so a failing request still counts as executed.
        shared_->executed.push_back(pid);
        core::ActionResult result;
        if (const auto it = shared_->failures.find(pid); it != shared_->failures.end()) {
            // All scripted failures share this outcome; the message key is what tells them apart.
            result.outcome = core::ActionOutcome::accessDenied;
            result.messageKey = it->second;
        }
        return result;
    }

  private:
    Shared* shared_;
};

class ProcessActionQueueTest : public testing::ProcessesWindowTest {
  protected:
    void SetUp() override {
        ProcessesWindowTest::SetUp();
        // Set before a test calls Open(), so that the window gets these services. Each call makes
        // a new object over the same shared state.
        seams_.createPlatformServices = [this] {
            return std::make_unique<ScriptedServices>(&shared_);
        };
    }
    static std::vector<core::ActionRequest> Terminate(std::initializer_list<std::uint32_t> pids) {
        std::vector<core::ActionRequest> requests;
        for (const auto pid : pids)
            requests.push_back({core::ActionKind::terminate, {pid, 1, std::nullopt}, {}, {}});
        return requests;
    }
    // The flag changes under the mutex, so a waiter cannot check it, miss the notification and
    // then sleep on.
    void SetGate(bool open) {
        std::lock_guard lock(shared_.mutex);
        shared_.gateOpen = open;
        shared_.changed.notify_all();
    }
    ScriptedServices::Shared shared_;
};

TEST_F(ProcessActionQueueTest, NinthWaitingBatchIsRefusedUntilOneIsTaken) {
    auto& window = Open();
    SetGate(false);
    window.QueueProcessAction(Terminate({100}), QStringLiteral("Terminate"));
    {
        std::unique_lock lock(shared_.mutex);
        // Wait until the first batch has left the queue and stands at the gate. Without this it
        // might still take a waiting place, and the eighth batch below would be refused. The time
        // limit turns a stuck worker into a failure instead of a hang.
        ASSERT_TRUE(shared_.changed.wait_for(lock, std::chrono::seconds(5),
                                             [this] { return shared_.waiting == 1; }));
    }
    // Pids 200 to 207 fill the eight waiting places while pid 100 is held.
    for (std::uint32_t i = 0; i < 8; ++i) {
        window.QueueProcessAction(Terminate({200 + i}), QStringLiteral("Suspend"));
        EXPECT_EQ(window.StatusMessage(), QStringLiteral("Suspend…"));
    }
    window.QueueProcessAction(Terminate({300}), QStringLiteral("Resume"));
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Process action queue is busy"));

    // An empty batch changes nothing, so the earlier message stays.
    window.QueueProcessAction({}, QStringLiteral("Nothing"));
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Process action queue is busy"));

    SetGate(true);
    EXPECT_TRUE(WaitFor([&] {
        std::lock_guard lock(shared_.mutex);
        // One held batch plus eight waiting ones makes nine; the refused pid 300 is not among
        // them.
        return shared_.executed.size() == 9;
    }));
    window.QueueProcessAction(Terminate({301}), QStringLiteral("Resume"));
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Resume…"));
}

TEST_F(ProcessActionQueueTest, BatchReportsItsFirstFailureAfterRunningEveryRequest) {
    // Two failures with different keys, so the message shows which of them was reported.
    shared_.failures = {{2, "action.targetChanged"}, {3, "action.signal.failed"}};
    auto& window = Open();
    window.QueueProcessAction(Terminate({1, 2, 3}), QStringLiteral("Force terminate"));
    EXPECT_TRUE(WaitFor([&] {
        return window.StatusMessage() ==
               QStringLiteral("Force terminate failed: action.targetChanged");
    })) << window.StatusMessage().toStdString();
    std::lock_guard lock(shared_.mutex);
    // Pid 3 ran although pid 2 had failed before it: a failed result does not end the batch.
    EXPECT_EQ(shared_.executed, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(ProcessActionQueueTest, ExceptionStopsTheBatchAndTheWorkerCarriesOn) {
    // Pid 2 throws while being resolved, so pid 1 has already run and pid 3 is dropped with the
    // rest of the batch.
    shared_.throwing = {2};
    auto& window = Open();
    window.QueueProcessAction(Terminate({1, 2, 3}), QStringLiteral("Terminate"));
    EXPECT_TRUE(WaitFor([&] {
        return window.StatusMessage() ==
               QStringLiteral("Terminate failed: action.worker.exception");
    })) << window.StatusMessage().toStdString();
    // A second batch shows that the worker thread outlived the exception.
    window.QueueProcessAction(Terminate({4}), QStringLiteral("Suspend"));
    EXPECT_TRUE(
        WaitFor([&] { return window.StatusMessage() == QStringLiteral("Suspend succeeded"); }));
    std::lock_guard lock(shared_.mutex);
    EXPECT_EQ(shared_.executed, (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(ProcessActionQueueTest, EveryResultAsksOneSample) {
    shared_.failures = {{9, "action.accessDenied"}};
    auto& window = Open();
    // Let the first sample happen before counting, or it could be mistaken for one asked for by an
    // action.
    ASSERT_TRUE(WaitFor([&] { return shared_.collects.load() >= 1; }));
    const int before = shared_.collects.load();
    window.QueueProcessAction(Terminate({1, 2}), QStringLiteral("Terminate"));
    ASSERT_TRUE(
        WaitFor([&] { return window.StatusMessage() == QStringLiteral("Terminate succeeded"); }));
    // Two requests in one batch add one sample, not two: the sample belongs to the batch's result.
    EXPECT_TRUE(WaitFor([&] { return shared_.collects.load() == before + 1; }));
    window.QueueProcessAction(Terminate({9}), QStringLiteral("Terminate"));
    ASSERT_TRUE(WaitFor([&] { return window.StatusMessage().contains(u"failed"); }));
    // A failed batch asks for a sample just as a successful one does.
    EXPECT_TRUE(WaitFor([&] { return shared_.collects.load() == before + 2; }));
}

TEST_F(ProcessActionQueueTest, NoResultIsShownAfterShutdownBegan) {
    auto& window = Open();
    window.QueueProcessAction(Terminate({1}), QStringLiteral("Terminate"));
    // Events are not drained, so the result waits in the queue while shutdown begins.
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            {
                // The lock is dropped before sleeping, because Execute needs it to record the pid.
                std::lock_guard lock(shared_.mutex);
                if (!shared_.executed.empty()) break;
            }
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    window.ShutDown();
    // Gives a result that was already posted its chance to arrive; the status must still show the
    // text set when the batch was queued.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Terminate…"));
}

TEST_F(ProcessActionQueueTest, StopAbandonsWaitingBatches) {
    auto& window = Open();
    SetGate(false);
    window.QueueProcessAction(Terminate({1}), QStringLiteral("Terminate"));
    window.QueueProcessAction(Terminate({2}), QStringLiteral("Terminate"));
    {
        std::unique_lock lock(shared_.mutex);
        // Pid 1 must already be with the worker, so that just the second batch is waiting when
        // shutdown starts.
        ASSERT_TRUE(shared_.changed.wait_for(lock, std::chrono::seconds(5),
                                             [this] { return shared_.waiting == 1; }));
    }
    // The gate has to be opened from another thread because this one is busy in ShutDown. The
    // delay gives shutdown time to begin first, so the worker comes free with a stop already asked
    // for.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SetGate(true);
    });
    window.ShutDown();
    // A std::thread must be joined before it is destroyed, or the program is terminated.
    opener.join();
    std::lock_guard lock(shared_.mutex);
    // The batch already taken runs to its end, while the waiting one is dropped.
    EXPECT_EQ(shared_.executed, (std::vector<std::uint32_t>{1}));
}

}  // namespace
}  // namespace kavo::host::linux_client
