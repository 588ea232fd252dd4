/*
 * Runs the real platform services on the machine that executes the test, without prepared files.
 * The first test lets the engine collect on its own and receives snapshots through a callback; the
 * second calls Collect directly. Both judge a snapshot by ValidateSnapshot, where an empty string
 * means that nothing was found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/engine/sampling_engine.h"
#include "core/model/system_snapshot.h"
#include "core/validation/snapshot_validation.h"
#include "providers/linux_platform_services.h"

namespace kavo::providers {
namespace {

// The sampling engine driving the real platform services publishes snapshots of this machine
// that pass validation.
TEST(SamplingEngineOnLinux, PublishesValidatedSnapshotsOfThisMachine) {
    // Guards the snapshot list and the diagnostics, which the callbacks write. These locals are
    // declared before the engine and so are destroyed after it.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::shared_ptr<const core::SystemSnapshot>> received;
    core::SamplingDiagnostics lastDiagnostics;

    // The engine gets only a raw pointer to the snapshot source, so the services must outlive it;
    // the declaration order ensures that.
    auto services = CreateLinuxPlatformServices();
    core::SamplingEngine engine(
        &services->SnapshotSource(),
        [&](std::shared_ptr<const core::SystemSnapshot> snapshot) {
            std::lock_guard lock(mutex);
            received.push_back(std::move(snapshot));
            arrived.notify_all();
        },
        core::UpdateSpeed::high,
        [&](core::SamplingDiagnostics diagnostics) {
            std::lock_guard lock(mutex);
            lastDiagnostics = diagnostics;
        });
    engine.Start();
    {
        std::unique_lock lock(mutex);
        // The predicate also covers snapshots that arrived before the wait began. On a timeout the
        // test goes on, and the size check below fails with the diagnostics in its message.
        arrived.wait_for(lock, std::chrono::seconds(20), [&] { return received.size() >= 3; });
    }
    // The mutex is free at this point, so a callback still in progress can take it and finish
    // while the engine stops.
    engine.Stop();

    std::lock_guard lock(mutex);
    ASSERT_GE(received.size(), 3U) << "collect failures " << lastDiagnostics.collectFailures
                                   << ", last issue " << lastDiagnostics.lastFailureKey;
    // Starting from 0 also requires the first published generation to be at least 1.
    std::uint64_t previousGeneration = 0;
    for (const auto& snapshot : received) {
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(core::ValidateSnapshot(*snapshot), "");
        EXPECT_GT(snapshot->generation, previousGeneration);
        previousGeneration = snapshot->generation;
        bool self = false;
        for (const auto& process : snapshot->processes) {
            // The test's own process surely exists while it samples, which makes it a dependable
            // entry to look for.
            self = self || process.key.pid == static_cast<std::uint32_t>(::getpid());
        }
        EXPECT_TRUE(self) << "generation " << snapshot->generation;
    }
    const auto& last = *received.back();
    // A CPU share needs an earlier sample to compare with, so only the newest snapshot is
    // examined, and one process with a figure is enough.
    bool someCpuFigure = false;
    for (const auto& process : last.processes) {
        someCpuFigure = someCpuFigure || process.cpuPercent.value.has_value();
    }
    EXPECT_TRUE(someCpuFigure) << "later samples carry per-process CPU shares";
}

// The pass itself produces coherent snapshots, before any repair by the engine.
TEST(SamplingEngineOnLinux, RawPassesNeedNoRepair) {
    // One object serves all three passes, so the later ones can build on what an earlier pass left
    // behind.
    LinuxPlatformServices services;
    for (std::uint64_t generation = 1; generation <= 3; ++generation) {
        core::SampleRequest request;
        request.sequence = generation;
        request.cadence = 250'000'000;
        request.elapsed = 250'000'000;
        const auto snapshot = services.Collect(request);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(core::ValidateSnapshot(*snapshot), "") << "generation " << generation;
    }
}

}  // namespace
}  // namespace kavo::providers
