/*
 * Exercises the platform services object through its interface: resolving a process, acting on it,
 * reading its details and collecting a snapshot. Most tests read a fixture proc tree, where
 * process 4321 has start time 777; one kills a real child. The resolver and the backend are
 * borrowed from the services object, which therefore has to outlive their use.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/process_actions.h"
#include "core/model/system_snapshot.h"
#include "providers/linux_platform_services.h"
#include "providers/os/shutdown_evidence.h"
#include "tests/providers/process/spawned_child.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ActionKind;
using core::ActionOutcome;
using testing::SpawnedChild;

// A process is named by id and start time together, so that a reused id does not match.
core::ProcessKey Key(std::uint32_t pid, std::uint64_t start) {
    core::ProcessKey key;
    key.pid = pid;
    key.startIdentity = start;
    return key;
}

// The sys root is named no-sys and the proc root is a fixture, so neither reads this machine's
// own.
std::unique_ptr<PlatformServices> FixtureServices() {
    LinuxPlatformOptions options;
    options.procRoot = fs::path(KAVO_FIXTURES_DIR) / "actions" / "proc";
    options.sysRoot = fs::path(KAVO_FIXTURES_DIR) / "actions" / "no-sys";
    return CreateLinuxPlatformServices(options);
}

TEST(PlatformServicesActions, ResolverBackendAndDetailsReadTheConfiguredProcRoot) {
    const auto services = FixtureServices();
    const core::ProcessResolution resolution = services->ProcessResolver().Resolve(Key(4321, 777));
    ASSERT_EQ(resolution.status, core::ResolutionStatus::resolved);
    ASSERT_TRUE(resolution.process);
    EXPECT_EQ(resolution.process->Identity(), Key(4321, 777));

    core::ActionRequest request;
    request.kind = ActionKind::signal;
    request.target = Key(4321, 777);
    // One above 64, the last signal number. The real backend is reached, yet nothing is sent to
    // whatever process has id 4321 on this machine.
    request.signal = 65;
    const core::ActionResult result =
        services->ActionBackend().Execute(*resolution.process, request);
    EXPECT_EQ(result.outcome, ActionOutcome::invalidArgument);
    EXPECT_EQ(result.messageKey, "action.signal.invalid");

    const ProcessDetails details = services->ReadProcessDetails(Key(4321, 777));
    // The empty third argument has to survive: dropping empty strings would shift notes.txt to its
    // place.
    EXPECT_EQ(details.arguments, (std::vector<std::string>{"editor", "--line", "", "notes.txt"}));
    // Same id with a start time one higher: the details of another process are not handed out.
    EXPECT_EQ(services->ReadProcessDetails(Key(4321, 778)).argumentsStatus,
              DetailReadStatus::unavailable);
}

TEST(PlatformServicesActions, ExecutorOnThePlatformObjectActsOnAChild) {
    SpawnedChild child(SpawnedChild::Sleep);
    ASSERT_GT(child.pid(), 0);
    const auto services = CreateLinuxPlatformServices();
    // Keeps pointers into the services object, which is declared first and so is destroyed after
    // it.
    const core::ProcessActionExecutor executor(&services->ProcessResolver(),
                                               &services->ActionBackend());
    core::ActionRequest request;
    request.kind = ActionKind::kill;
    request.target = Key(child.upid(), child.StartTime());
    EXPECT_EQ(executor.Execute(request).messageKey, "action.success");
    // Success means that the signal was sent; the exit status proves that it arrived.
    const std::optional<int> status = child.WaitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), SIGKILL);
}

TEST(PlatformServicesActions, EveryPassStartsFromTheDefaultCapabilityRows) {
    const auto services = FixtureServices();
    const CapabilityMap defaults = services->DescribeCapabilities();
    // Adding or removing a default row means changing this count.
    ASSERT_EQ(defaults.size(), 24u);
    const CapabilityReportRow& apps = defaults.at("installedApps");
    EXPECT_EQ(apps.status, core::CapabilityStatus::unsupported);
    EXPECT_EQ(apps.source, kInstalledAppsNotCollectedYet);

    core::SampleRequest request;
    // Comes back below as the generation in the provenance of the boot reason.
    request.sequence = 4;
    request.cadence = 1000000000;
    request.elapsed = 1000000000;
    const auto snapshot = services->SnapshotSource().Collect(request);
    ASSERT_TRUE(snapshot);
    // Rows no stage replaces keep their default text.
    for (const char* id : {"actions.priority", "actions.terminate", "npu.telemetry",
                           "process.grouping", "thermal.sensors"}) {
        // Checked first because at() throws for a missing row, which would hide the row's name.
        ASSERT_EQ(snapshot->collectorStatus.count(id), 1u) << id;
        EXPECT_EQ(snapshot->collectorStatus.at(id), ToCollectorStatus(defaults.at(id))) << id;
    }
    // The previous boot's reason is the one read once for the whole process.
    const ShutdownEvidence& evidence = ProcessShutdownEvidence();
    const auto& reason = snapshot->system.lastBootReason;
    // Which branch runs depends on the machine; the snapshot has to agree with the evidence either
    // way.
    if (evidence.present) {
        EXPECT_EQ(reason.status, core::ObservedValueStatus::valid);
        EXPECT_EQ(reason.value, evidence.text);
        EXPECT_EQ(reason.provenance.sourceId, "linux.boot");
        EXPECT_EQ(reason.provenance.generation, 4u);
    } else {
        EXPECT_EQ(reason.status, core::ObservedValueStatus::notYetAvailable);
    }
}

}  // namespace
}  // namespace kavo::providers
