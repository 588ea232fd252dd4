/*
 * Follows load figures from a system snapshot to the four channels: CPU, memory, GPU and disk, in
 * that order, as percentages with -1 for no value. The reduction is tested alone first, then a
 * session that samples fake services through its engine, and last a session whose services yield
 * nothing, so that the test stores the snapshots and sets the clock itself. Storing and reading
 * share a mutex; a read that finds it taken must return the previous copy instead of waiting.
 * Times are in nanoseconds, and a figure expires five seconds after it was stored.
 */
#include "host/screensaver/telemetry_session.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <thread>

namespace kavo::host::screensaver {

// Holds the session's lock as the sampling thread does while it stores.
struct TelemetrySessionTestAccess {
    static std::mutex& Mutex(TelemetrySession& session) { return session.mutex_; }
    // The caller must already hold Mutex(). Locking here as well would lock a std::mutex twice on
    // one thread, which is undefined.
    static void StoreUnderHeldLock(TelemetrySession& session, const ChannelValues& values,
                                   std::int64_t time) {
        session.latestValues_ = values;
        session.latestTime_ = time;
    }
};

namespace {

using core::DeviceKind;
using core::DeviceSnapshot;
using core::ObservedValue;
using core::ObservedValueStatus;
using core::SystemSnapshot;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint64_t kGiB = 1ull << 30;
// The result when no channel has a value. It is -1 and not 0, because an idle device really does
// report 0.
const ChannelValues kNone{-1, -1, -1, -1};

// Status and value are set independently, so a case can pair a plausible number with a status that
// rules it out, such as 40 with stale.
template <typename T>
ObservedValue<T> Figure(T value, ObservedValueStatus status = ObservedValueStatus::valid) {
    ObservedValue<T> figure;
    figure.status = status;
    figure.value = value;
    return figure;
}

DeviceSnapshot Device(DeviceKind kind, const char* id, ObservedValue<double> utilization) {
    DeviceSnapshot device;
    device.key.kind = kind;
    device.key.id = id;
    device.utilizationPercent = utilization;
    return device;
}

// A figure counts only if its status is valid or zero and its value is present, not NaN and not
// negative; anything above 100 is cut to 100.
TEST(TelemetrySnapshotReduction, EachChannelFromItsOwnFigures) {
    struct Case {
        const char* name;
        std::function<void(SystemSnapshot&)> fill;
        ChannelValues expected;
    };
    const Case cases[] = {
        {"empty snapshot", [](SystemSnapshot&) {}, kNone},
        {"memory 12 of 16 GiB",
         [](SystemSnapshot& s) {
             // 12 / 16 × 100 = 75.
             s.system.physicalMemoryInUseBytes = Figure<std::uint64_t>(12 * kGiB);
             s.system.physicalMemoryTotalBytes = Figure<std::uint64_t>(16 * kGiB);
         },
         {-1, 75, -1, -1}},
        {"memory total of 0",
         [](SystemSnapshot& s) {
             // Both figures are usable zeros, but a total of 0 allows no percentage, so the
             // channel stays at -1 instead of dividing by zero.
             s.system.physicalMemoryInUseBytes =
                 Figure<std::uint64_t>(0, ObservedValueStatus::zero);
             s.system.physicalMemoryTotalBytes =
                 Figure<std::uint64_t>(0, ObservedValueStatus::zero);
         },
         kNone},
        {"memory in use above total is capped",
         [](SystemSnapshot& s) {
             // 20 / 16 would be 125 %.
             s.system.physicalMemoryInUseBytes = Figure<std::uint64_t>(20 * kGiB);
             s.system.physicalMemoryTotalBytes = Figure<std::uint64_t>(16 * kGiB);
         },
         {-1, 100, -1, -1}},
        {"cpu zero is a value",
         [](SystemSnapshot& s) { s.system.cpuPercent = Figure(0.0, ObservedValueStatus::zero); },
         {0, -1, -1, -1}},
        {"stale cpu is no value",
         [](SystemSnapshot& s) { s.system.cpuPercent = Figure(40.0, ObservedValueStatus::stale); },
         kNone},
        {"cpu status without its value",
         [](SystemSnapshot& s) { s.system.cpuPercent.status = ObservedValueStatus::valid; }, kNone},
        {"negative cpu", [](SystemSnapshot& s) { s.system.cpuPercent = Figure(-3.0); }, kNone},
        {"NaN cpu", [](SystemSnapshot& s) { s.system.cpuPercent = Figure(kNaN); }, kNone},
        {"cpu above 100 is capped",
         [](SystemSnapshot& s) { s.system.cpuPercent = Figure(180.0); },
         {100, -1, -1, -1}},
        {"the busiest of two GPUs",
         [](SystemSnapshot& s) {
             // The highest figure wins, 70; a mean would give 50.
             s.devices = {Device(DeviceKind::gpu, "a", Figure(30.0)),
                          Device(DeviceKind::gpu, "b", Figure(70.0))};
         },
         {-1, -1, 70, -1}},
        {"a GPU at 100 and a disk at 150",
         [](SystemSnapshot& s) {
             // Each kind has its own channel, and only the disk's 150 needs cutting to 100.
             s.devices = {Device(DeviceKind::gpu, "a", Figure(100.0)),
                          Device(DeviceKind::disk, "sda", Figure(150.0))};
         },
         {-1, -1, 100, 100}},
        {"unusable devices and other kinds are ignored",
         [](SystemSnapshot& s) {
             // Only sdb is left, and its 0 makes the disk channel 0 rather than -1. The device of
             // kind cpu leaves the CPU channel empty, as that is filled from the system figures.
             s.devices = {
                 Device(DeviceKind::gpu, "a", Figure(kNaN)),
                 Device(DeviceKind::gpu, "b", Figure(50.0, ObservedValueStatus::accessDenied)),
                 Device(DeviceKind::disk, "sda", Figure(-1.0)),
                 Device(DeviceKind::network, "eth0", Figure(90.0)),
                 Device(DeviceKind::cpu, "cpu", Figure(90.0)),
                 Device(DeviceKind::disk, "sdb", Figure(0.0, ObservedValueStatus::zero))};
         },
         {-1, -1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemSnapshot snapshot;
        c.fill(snapshot);
        EXPECT_EQ(ReduceSnapshotToChannels(snapshot), c.expected);
    }
}

// Platform services whose snapshots carry fixed load figures, counted per collection; quiet
// services collect nothing, so that only the test stores figures.
class FakeServices final : public providers::PlatformServices,
                           public core::ISnapshotSource,
                           public core::IProcessResolver,
                           public core::IActionBackend {
  public:
    // The counter belongs to the test and is held by reference, so it must outlive the session.
    // That also lets a test read it after the services are gone. It is atomic because collection
    // runs on another thread.
    FakeServices(std::atomic<int>& collections, bool quiet = false)
        : collections_(collections), quiet_(quiet) {}
    core::ISnapshotSource& SnapshotSource() override { return *this; }
    core::IProcessResolver& ProcessResolver() override { return *this; }
    core::IActionBackend& ActionBackend() override { return *this; }
    providers::CapabilityMap DescribeCapabilities() const override { return {}; }
    providers::ProcessDetails ReadProcessDetails(const core::ProcessKey&) const override {
        return {};
    }
    void RequestInstalledAppsRefresh() override {}

    std::shared_ptr<SystemSnapshot> Collect(const core::SampleRequest& request) override {
        // Counted before the quiet check, so quiet services count their calls too.
        ++collections_;
        if (quiet_) return nullptr;
        auto snapshot = std::make_shared<SystemSnapshot>();
        snapshot->generation = request.sequence;
        // Taken from the session's own steady clock, the one the lifetime test reads by.
        snapshot->sampledAt = TelemetrySession::SteadyNow();
        snapshot->cadenceNs = request.cadence;
        snapshot->elapsedNs = request.elapsed;
        // Only CPU and GPU figures are filled in, so the memory and disk channels must read -1.
        snapshot->system.cpuPercent = Figure(42.0);
        snapshot->devices = {Device(DeviceKind::gpu, "card0", Figure(70.0))};
        return snapshot;
    }
    void ResetBaselines() override {}
    core::ProcessResolution Resolve(const core::ProcessKey&) override { return {}; }
    core::ActionResult Execute(const core::ResolvedProcess&, const core::ActionRequest&) override {
        return {};
    }

  private:
    std::atomic<int>& collections_;
    bool quiet_ = false;
};

struct SessionFixture : ::testing::Test {
    // Both atomics stand before the session because members are destroyed in reverse order: the
    // session, which uses them, goes first.
    std::atomic<int> collections{0};
    std::atomic<std::int64_t> clock{1'000'000'000'000};
    // Quiet services keep the engine from overwriting what a test has stored, and the replaced
    // clock lets minutes pass without waiting.
    TelemetrySession session{std::make_unique<FakeServices>(collections, true),
                             [this] { return clock.load(); }};

    SystemSnapshot WithCpu(double cpu) {
        SystemSnapshot snapshot;
        snapshot.system.cpuPercent = Figure(cpu);
        return snapshot;
    }
    // Hands the snapshot to the session on the test's own thread. Its sampling time is left unset,
    // so its age in these tests comes from the fixture's clock.
    void Store(double cpu) {
        session.ConsumeSnapshot(std::make_shared<const SystemSnapshot>(WithCpu(cpu)));
    }
};

TEST(TelemetrySessionLifetime, SamplesThroughTheEngine) {
    std::atomic<int> collections{0};
    TelemetrySession session(std::make_unique<FakeServices>(collections));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ChannelValues read = kNone;
    // CPU and GPU figures arrive in the same snapshot, so waiting for the first channel is enough.
    while (read[0] < 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        read = session.ReadChannels(TelemetrySession::SteadyNow());
    }
    EXPECT_EQ(read, (ChannelValues{42, -1, 70, -1}));
}

TEST(TelemetrySessionLifetime, NoCollectionAfterDestruction) {
    std::atomic<int> collections{0};
    {
        TelemetrySession session(std::make_unique<FakeServices>(collections));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // At least one collection must have happened, or the check after destruction would prove
        // nothing.
        while (collections == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Read once the block has destroyed the session; a thread still sampling would raise the count
    // during the pause below.
    const int afterStop = collections;
    EXPECT_GE(afterStop, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(collections, afterStop);
}

TEST_F(SessionFixture, FiguresGoStaleAfterFiveSeconds) {
    // With the clock at 1000 seconds and nothing stored, the channels must be empty rather than 0.
    EXPECT_EQ(session.ReadChannels(clock.load()), kNone) << "nothing read before a sample";
    clock = 2'000'000'000'000;
    Store(33);
    const std::int64_t stored = clock.load();
    struct Case {
        std::int64_t after;
        bool fresh;
    };
    // The limit itself is already stale: an age of 4,999,999,999 ns still shows 33, one of
    // 5,000,000,000 ns shows -1. The later time is passed to the read; the clock stays where it
    // was.
    for (const Case& c : {Case{0, true}, Case{4'900'000'000, true}, Case{4'999'999'999, true},
                          Case{5'000'000'000, false}, Case{60'000'000'000, false}}) {
        SCOPED_TRACE(c.after);
        const ChannelValues read = session.ReadChannels(stored + c.after);
        EXPECT_EQ(read[0], c.fresh ? 33 : -1);
        EXPECT_EQ(read[1], -1);
    }
    // A new sample lights the channels again.
    clock = stored + 10'000'000'000;
    Store(12);
    EXPECT_EQ(session.ReadChannels(clock.load())[0], 12);
}

TEST_F(SessionFixture, ReadWhileTheSamplingThreadHoldsTheLockKeepsThePreviousCopy) {
    Store(25);
    // This read is needed for more than its check: it gives the reader the copy of 25 that it
    // falls back on below.
    ASSERT_EQ(session.ReadChannels(clock.load())[0], 25);
    ChannelValues duringStore{};
    {
        std::lock_guard held(TelemetrySessionTestAccess::Mutex(session));
        // The new 90s are in place but the lock is still held, so a read that ignored the lock
        // would return 90 and not 25.
        TelemetrySessionTestAccess::StoreUnderHeldLock(session, {90, 90, 90, 90}, clock.load());
        // Run on another thread so that a read that waited would show as a time-out here,
        // not as a hung test.
        auto read = std::async(std::launch::async,
                               [&] { return session.ReadChannels(clock.load() + 1'000'000'000); });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(2)), std::future_status::ready)
            << "the render loop waited for the sampling thread";
        duringStore = read.get();
        // The previous copy still goes stale by the same rule.
        auto late = std::async(std::launch::async,
                               [&] { return session.ReadChannels(clock.load() + 6'000'000'000); });
        ASSERT_EQ(late.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        // Six seconds after the store, the kept copy is past the limit as well.
        EXPECT_EQ(late.get(), kNone);
    }
    EXPECT_EQ(duringStore[0], 25);
    // With the lock free again, the next read picks up the values stored meanwhile.
    EXPECT_EQ(session.ReadChannels(clock.load())[0], 90);
}

}  // namespace
}  // namespace kavo::host::screensaver
