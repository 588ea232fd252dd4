/*
 * Checks which key ValidateSnapshot returns for a damaged snapshot, and that it returns an empty
 * string for a coherent one. The table tests hand rows to ExpectKeys, which damages a fresh
 * fixture snapshot per row and compares the result. One table covers single problems; another
 * combines two problems in a snapshot to pin down the order of the checks, since only the first
 * problem found is returned. The remaining tests cover accepted snapshots, limit values and long
 * parent chains. Inventory lists are edited through Own and the telemetry frame through SetFrame.
 */
#include "core/validation/snapshot_validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "tests/core/validation/snapshot_fixture.h"

namespace kavo::core {
namespace {

using testing::CoherentSnapshot;
using testing::Device;
using testing::Key;
using testing::kGeneration;
using testing::kSampledAt;
using testing::Own;
using testing::Percent;
using testing::Process;

// NaN compares false with every number, so a plain test for below 0 or above 100 would let it
// through; validation has to look for finite values explicitly.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One table row: the name appears in the failure trace, breakIt edits the snapshot in place, and
// expected is the exact key that validation must return.
struct Case {
    const char* name;
    std::function<void(SystemSnapshot&)> breakIt;
    const char* expected;
};

// Rows do not affect one another, because the snapshot is built anew inside the loop. EXPECT_EQ
// does not stop at a mismatch, so one run shows all failing rows, told apart by the traced name.
void ExpectKeys(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemSnapshot snapshot = CoherentSnapshot();
        c.breakIt(snapshot);
        EXPECT_EQ(ValidateSnapshot(snapshot), c.expected);
    }
}

// Pairs a status with a value freely, so that contradictions can be built, such as unsupported
// with 7 or stale with no value. Starting from Percent(0) keeps the fixture's provenance, so the
// generation check stays satisfied and only the pairing is at issue.
ObservedValue<double> WithStatus(ObservedValueStatus status, std::optional<double> value) {
    ObservedValue<double> v = Percent(0);
    v.status = status;
    v.value = value;
    return v;
}

// The fixture's frame is const, so the change is made on a copy that then replaces it in the
// snapshot. The snapshot must have a frame, since the pointer is dereferenced without a check.
void SetFrame(SystemSnapshot& s, const std::function<void(HardwareTelemetryFrame&)>& change) {
    auto frame = std::make_shared<HardwareTelemetryFrame>(*s.hardwareTelemetry);
    change(*frame);
    s.hardwareTelemetry = frame;
}

TEST(SnapshotValidationTest, CoherentSnapshotsPass) {
    EXPECT_EQ(ValidateSnapshot(CoherentSnapshot()), "");

    SystemSnapshot fresh;
    // The generation must be set, because 0 is rejected; the rest of a default snapshot, with its
    // lists empty, is accepted.
    fresh.generation = 1;
    EXPECT_EQ(ValidateSnapshot(fresh), "");

    SystemSnapshot withoutFrame = CoherentSnapshot();
    withoutFrame.hardwareTelemetry.reset();
    EXPECT_EQ(ValidateSnapshot(withoutFrame), "");

    SystemSnapshot nullLists = CoherentSnapshot();
    // A null shared list counts as having no entries, so validation must test the pointer before
    // it walks one of these inventories.
    nullLists.services.reset();
    nullLists.startupItems.reset();
    nullLists.appHistory.reset();
    nullLists.installedApps.reset();
    EXPECT_EQ(ValidateSnapshot(nullLists), "");
}

TEST(SnapshotValidationTest, ReportsOneKeyPerProblem) {
    using S = ObservedValueStatus;
    // Most rows change one thing, so the expected key names the only problem. Where a field is set
    // together with its status or generation, the extra assignment keeps another rule from being
    // broken first or makes the contradiction complete. The frameKeyPassedThrough row expects a
    // key about the frame's own content, while the two rows after it compare the frame with the
    // snapshot.
    ExpectKeys({
        {"schema", [](auto& s) { s.schemaVersion = 2; }, "snapshot.schemaVersion"},
        {"generation", [](auto& s) { s.generation = 0; }, "snapshot.generation"},
        {"frameKeyPassedThrough",
         [](auto& s) { SetFrame(s, [](auto& f) { f.inventoryGeneration = 0; }); },
         "hardwareTelemetry.inventoryGeneration"},
        {"frameGeneration",
         [](auto& s) { SetFrame(s, [](auto& f) { f.generation = kGeneration + 1; }); },
         "hardwareTelemetry.generationMismatch"},
        {"frameSampledAt", [](auto& s) { SetFrame(s, [](auto& f) { f.sampledAt += 1; }); },
         "hardwareTelemetry.sampledAtMismatch"},
        {"processDuplicateIgnoresExtraIdentity",
         [](auto& s) {
             // Pid 4 with start identity 100 is already in the list. Changing extraIdentity does
             // not make the key distinct, because duplicates are judged without it.
             s.processes.push_back(Process(4));
             s.processes.back().key.extraIdentity = 77;
         },
         "processes.duplicateKey"},
        {"sessionDuplicate", [](auto& s) { s.sessions.push_back(s.sessions[0]); },
         "sessions.duplicateKey"},
        {"serviceDuplicate", [](auto& s) { Own(s.services).push_back(s.services->front()); },
         "services.duplicateKey"},
        {"startupDuplicate",
         [](auto& s) { Own(s.startupItems).push_back(s.startupItems->front()); },
         "startupItems.duplicateKey"},
        {"appHistoryDuplicate", [](auto& s) { Own(s.appHistory).push_back(s.appHistory->front()); },
         "appHistory.duplicateKey"},
        {"installedDuplicate",
         [](auto& s) { Own(s.installedApps).push_back(s.installedApps->front()); },
         "installedApps.duplicateKey"},
        {"deviceDuplicate", [](auto& s) { s.devices.push_back(s.devices[0]); },
         "devices.duplicateKey"},
        {"emptyProviderIdsRepeat",
         [](auto& s) {
             // Growing the list to two adds a default record whose id is empty, and clearing the
             // first id makes the two equal. The duplicate is reported ahead of the empty id; the
             // next row, with a single empty id, gets providerHealth.emptyId instead.
             s.providerHealth.resize(2);
             s.providerHealth[0].id.clear();
         },
         "providerHealth.duplicateKey"},
        {"emptyProviderId", [](auto& s) { s.providerHealth[0].id.clear(); },
         "providerHealth.emptyId"},
        {"providerSuccessInFuture",
         [](auto& s) { s.providerHealth[0].lastSuccessGeneration = kGeneration + 1; },
         "providerHealth.successInFuture"},
        {"systemPercentAbove100", [](auto& s) { s.system.cpuPercent = Percent(100.0000001); },
         "system.cpuPercent"},
        {"systemFigureFromLaterGeneration",
         [](auto& s) {
             // A status that carries no value still has its provenance checked: generation 6 is
             // later than the snapshot's 5 and is reported.
             s.system.cpuDetails.l2CacheBytes.status = S::notApplicable;
             s.system.cpuDetails.l2CacheBytes.provenance.generation = kGeneration + 1;
         },
         "system.cpuDetails.l2CacheBytes"},
        {"systemUnsupportedWithValue",
         [](auto& s) { s.system.linuxLoadAverageOne = WithStatus(S::unsupported, 7); },
         "system.linuxLoadAverageOne"},
        {"systemPsiNaN",
         [](auto& s) {
             // The status is set to valid directly, so the number itself is the only thing wrong.
             s.system.linuxMemoryPsiSomeAvg10Percent = WithStatus(ObservedValueStatus::valid, kNaN);
         },
         "system.linuxMemoryPsiSomeAvg10Percent"},
        {"systemTextZeroNotEmpty",
         [](auto& s) {
             // The zero status contradicts a non-empty text, just as it contradicts a number other
             // than 0.
             s.system.operatingSystemBuild.status = S::zero;
             s.system.operatingSystemBuild.value = "22H2";
         },
         "system.operatingSystemBuild"},
        {"kernelAboveTotal",
         [](auto& s) {
             // Both figures lie within 0 to 100, so only the comparison of 30 with 20 can fail.
             s.system.cpuPercent = Percent(20);
             s.system.cpuKernelPercent = Percent(30);
         },
         "system.cpuKernelAboveTotal"},
        {"processorCount", [](auto& s) { s.system.logicalProcessorCount = 16; },
         "system.logicalProcessorCountMismatch"},
        {"processorDuplicate", [](auto& s) { s.system.logicalProcessors[1].number = 0; },
         "system.logicalProcessors.duplicateKey"},
        {"processorUtilization",
         [](auto& s) { s.system.logicalProcessors[1].utilizationPercent = Percent(-1); },
         "processor.utilizationPercent"},
        {"processorKernel",
         [](auto& s) {
             // Infinity is refused for a percentage even though the status is valid.
             s.system.logicalProcessors[1].kernelPercent =
                 WithStatus(ObservedValueStatus::valid, kInf);
         },
         "processor.kernelPercent"},
        {"processorKernelAboveTotal",
         [](auto& s) { s.system.logicalProcessors[0].kernelPercent = Percent(60); },
         "system.logicalProcessors.kernelAboveTotal"},
        {"parentOtherStartIdentity", [](auto& s) { s.processes[1].parent = Key(1, 101); },
         "processes.parentUnresolved"},
        {"ownParent", [](auto& s) { s.processes[3].parent = Key(4); }, "processes.parentCycle"},
        {"threeCycle", [](auto& s) { s.processes[0].parent = Key(3); }, "processes.parentCycle"},
        {"executablePathStale", [](auto& s) { s.processes[0].executablePath.status = S::stale; },
         "process.executablePath"},
        {"userNameDeniedWithText", [](auto& s) { s.processes[0].userName.text = "root"; },
         "process.userName"},
        {"validEmptyText", [](auto& s) { s.processes[0].userName.status = S::valid; },
         "process.userName"},
        {"unknownArchitectureValid",
         [](auto& s) { s.processes[2].architecture = ProcessArchitecture::unknown; },
         "process.architecture"},
        {"processPercent", [](auto& s) { s.processes[2].cpuPercent = Percent(150); },
         "process.cpuPercent"},
        {"processZeroNotZero",
         [](auto& s) { s.processes[2].gpuPercent = WithStatus(S::zero, 0.5); },
         "process.gpuPercent"},
        {"processStaleWithoutValue",
         [](auto& s) { s.processes[2].npuPercent = WithStatus(S::stale, {}); },
         "process.npuPercent"},
        {"processRateNaN",
         [](auto& s) {
             // A rate has no upper limit of 100, but it must still be finite.
             s.processes[2].diskReadBytesPerSecond = WithStatus(ObservedValueStatus::valid, kNaN);
         },
         "process.diskReadBytesPerSecond"},
        {"processCgroupFuture",
         [](auto& s) { s.processes[2].linuxCgroup.provenance.generation = kGeneration + 1; },
         "process.linuxCgroup"},
        {"exitedDuplicate", [](auto& s) { s.recentlyExited.push_back(s.recentlyExited[0]); },
         "recentlyExited.duplicateKey"},
        {"exitedStillLive", [](auto& s) { s.recentlyExited[0].key = Key(4); },
         "recentlyExited.stillLive"},
        {"exitUnobserved", [](auto& s) { s.recentlyExited[0].exitedAt = 0; },
         "recentlyExited.exitUnobserved"},
        {"exitInFuture", [](auto& s) { s.recentlyExited[0].exitedAt = kSampledAt + 1; },
         "recentlyExited.exitInFuture"},
        {"neverLive", [](auto& s) { s.recentlyExited[0].lastLiveGeneration = 0; },
         "recentlyExited.neverObservedLive"},
        {"liveNow", [](auto& s) { s.recentlyExited[0].lastLiveGeneration = kGeneration; },
         "recentlyExited.observedLiveNow"},
        {"exitedFields", [](auto& s) { s.recentlyExited[0].cpuPercent = Percent(101); },
         "recentlyExited.processFields"},
        {"memberDead", [](auto& s) { s.sessions[0].members.push_back(Key(99)); },
         "sessions.memberUnresolved"},
        {"sessionPercent", [](auto& s) { s.sessions[0].cpuPercent = Percent(-0.5); },
         "session.cpuPercent"},
        {"sessionFigure", [](auto& s) { s.sessions[0].linuxAdministrator.status = S::valid; },
         "session.linuxAdministrator"},
        {"memberRepeatedInOneSession", [](auto& s) { s.sessions[0].members.push_back(Key(2)); },
         "sessions.memberRepeated"},
        {"appFigure", [](auto& s) { Own(s.appHistory)[0].networkBytesSent.status = S::zero; },
         "app.networkBytesSent"},
        {"lastSeenBeforeFirstSeen",
         [](auto& s) {
             auto& app = Own(s.appHistory)[0];
             app.firstSeenWallClockNs.status = S::valid;
             app.firstSeenWallClockNs.value = 10;
             // Stale still carries a value, so the two times are compared, and 10 is later than 9.
             app.lastSeenWallClockNs.status = S::stale;
             app.lastSeenWallClockNs.value = 9;
         },
         "appHistory.firstSeenAfterLastSeen"},
        {"installedFigure",
         [](auto& s) {
             auto& app = Own(s.installedApps)[0];
             // The zero status stands for false here, so a value of true contradicts it.
             app.hasDesktopEntry.status = S::zero;
             app.hasDesktopEntry.value = true;
         },
         "installedApp.hasDesktopEntry"},
        {"serviceMainProcessDead", [](auto& s) { Own(s.services)[0].mainProcess = Key(4, 1); },
         "services.processUnresolved"},
        {"startupRunningNow", [](auto& s) { Own(s.startupItems)[0].runningNow.value = false; },
         "startup.runningNow"},
        {"devicePercent", [](auto& s) { s.devices[1].activityPercent = Percent(100.5); },
         "device.activityPercent"},
        {"deviceGpuPowerNaN",
         [](auto& s) {
             s.devices[1].gpuDetails.powerDrawWatts = WithStatus(ObservedValueStatus::valid, kNaN);
         },
         "device.gpuDetails.powerDrawWatts"},
        {"deviceSsid", [](auto& s) { s.devices[1].networkDetails.ssid.status = S::stale; },
         "device.networkDetails.ssid"},
        {"deviceNpuResidency",
         [](auto& s) {
             // 6 is one past kGeneration, so this row depends on that constant staying 5.
             s.devices[1].npuDetails.activeResidencyAvailable.provenance.generation = 6;
         },
         "device.npuDetails.activeResidencyAvailable"},
        {"engineDuplicate",
         [](auto& s) { s.devices[1].engines.push_back(s.devices[1].engines[0]); },
         "devices.engines.duplicateKey"},
        {"engineForeignDiscriminator",
         [](auto& s) { s.devices[1].engines[0].device.discriminator = 2; },
         "devices.engines.foreignDevice"},
        {"enginePercent",
         [](auto& s) { s.devices[1].engines[0].utilizationPercent = Percent(101); },
         "engine.utilizationPercent"},
    });
}

// Collects values that sit on or near a limit, or that look wrong but break no rule. They share
// one snapshot, so a failure here returns only the first key found.
TEST(SnapshotValidationTest, BoundaryValuesPass) {
    using S = ObservedValueStatus;
    SystemSnapshot s = CoherentSnapshot();
    s.system.cpuPercent = Percent(100);
    s.system.cpuKernelPercent = Percent(-0.0);
    // Negative zero equals 0, so the helper must give it the zero status rather than treat it as a
    // negative number.
    ASSERT_EQ(s.system.cpuKernelPercent.status, S::zero);
    // Percent serves only as a builder here. The figure is a rate, and validation does not apply
    // the 0 to 100 range to it, so -5 is accepted.
    s.processes[0].diskReadBytesPerSecond = Percent(-5);
    s.processes[0].cpuPercent.provenance.generation = kGeneration;
    // An unknown architecture is consistent with a status that carries no value. With a valid
    // status it would be reported as process.architecture.
    s.processes[1].architecture = ProcessArchitecture::unknown;
    s.processes[1].architectureStatus = S::unsupported;
    // Fan speed may exceed 100, unlike the device's activity percentage, for which 100.5 is
    // rejected.
    s.devices[1].gpuDetails.fanSpeedPercent = Percent(150);
    // An empty processor list is accepted with any count, here 64. The count is compared only when
    // processors are listed, as in the row that claims 16 for a list of two.
    s.system.logicalProcessors.clear();
    s.system.logicalProcessorCount = 64;
    // The kernel share needs a usable total to be compared.
    s.system.cpuPercent = WithStatus(S::notYetAvailable, {});
    s.system.cpuKernelPercent = Percent(30);
    auto& app = Own(s.appHistory)[0];
    app.firstSeenWallClockNs.status = S::valid;
    app.firstSeenWallClockNs.value = 10;
    // Equal times are allowed: only a first sighting later than the last one is an error, so 10
    // and 10 pass.
    app.lastSeenWallClockNs.status = S::valid;
    app.lastSeenWallClockNs.value = 10;
    // A chain that ends in a parentless process is no cycle.
    s.processes[3].parent = Key(3);
    EXPECT_EQ(ValidateSnapshot(s), "");
}

// Gives a snapshot two problems, or three in one row, and expects the key of the check that runs
// first. Moving a check inside the validator changes which key callers get, and these rows make
// that visible.
TEST(SnapshotValidationTest, EarlierStepWinsWhenSeveralProblemsMeet) {
    ExpectKeys({
        {"schemaBeforeGeneration",
         [](auto& s) {
             s.schemaVersion = 2;
             s.generation = 0;
         },
         "snapshot.schemaVersion"},
        {"frameBeforeProcesses",
         [](auto& s) {
             // The changed sample time no longer matches the snapshot's, and the frame is compared
             // before the process list is searched for duplicates.
             SetFrame(s, [](auto& f) { f.sampledAt = 0; });
             s.processes.push_back(s.processes[0]);
         },
         "hardwareTelemetry.sampledAtMismatch"},
        {"processDuplicatesBeforeOtherLists",
         [](auto& s) {
             // The device is duplicated first, yet the process key is expected: the order of
             // checks decides, not the order of edits.
             s.devices.push_back(s.devices[0]);
             s.processes.push_back(s.processes[0]);
         },
         "processes.duplicateKey"},
        {"listsInTheirOrder",
         [](auto& s) {
             // Three lists hold duplicates. The installed apps are checked before both the devices
             // and the provider health records, so their key wins.
             s.providerHealth.push_back(s.providerHealth[0]);
             s.devices.push_back(s.devices[0]);
             Own(s.installedApps).push_back(s.installedApps->front());
         },
         "installedApps.duplicateKey"},
        {"providerBeforeSystem",
         [](auto& s) {
             s.system.cpuPercent = Percent(101);
             s.providerHealth[0].id.clear();
         },
         "providerHealth.emptyId"},
        {"systemBeforeParents",
         [](auto& s) {
             // Process 1 is made its own parent, which would give processes.parentCycle if the
             // count of 3 for two processors were not found first.
             s.processes[0].parent = Key(1);
             s.system.logicalProcessorCount = 3;
         },
         "system.logicalProcessorCountMismatch"},
        {"parentsBeforeProcessFields",
         [](auto& s) {
             // The bad percentage is in the first process and the dead parent in the last. The
             // link is still reported, so parent links are checked over the whole list before the
             // fields of any process.
             s.processes[0].cpuPercent = Percent(150);
             s.processes[3].parent = Key(77);
         },
         "processes.parentUnresolved"},
        {"unresolvedBeforeCycle",
         [](auto& s) {
             // The self-parent comes earlier in the list than the dead link, but links are
             // resolved for all processes before cycles are searched for. The cycle search can
             // therefore rely on finding each parent.
             s.processes[0].parent = Key(1);
             s.processes[3].parent = Key(77);
         },
         "processes.parentUnresolved"},
        {"processFieldsBeforeExited",
         [](auto& s) {
             s.recentlyExited[0].exitedAt = 0;
             s.processes[3].linuxNiceValue.status = ObservedValueStatus::valid;
         },
         "process.linuxNiceValue"},
        {"exitedBeforeSessions",
         [](auto& s) {
             s.sessions[0].members.push_back(Key(99));
             // Pid 1 is live, so the exited record clashes with it. That is reported before the
             // session's dead member 99.
             s.recentlyExited[0].key = Key(1);
         },
         "recentlyExited.stillLive"},
        {"memberUnresolvedBeforeSessionFigures",
         [](auto& s) {
             // Within one session the members are resolved before its figures are checked, so the
             // dead member hides the percentage of 150.
             s.sessions[0].cpuPercent = Percent(150);
             s.sessions[0].members.push_back(Key(99));
         },
         "sessions.memberUnresolved"},
        {"repeatAcrossSessionsAfterEverySessionFigure",
         [](auto& s) {
             SessionSnapshot second = s.sessions[0];
             // A new number keeps the copied session from being a duplicate of the first, which
             // would be reported long before its members.
             second.sessionNumber = 3;
             // Pid 2 is already in the first session, but a repeat across sessions is reported
             // only after the figures of all sessions. The stale user id without a value, set on
             // the next line, therefore comes first.
             second.members = {Key(2)};
             second.linuxUserId.status = ObservedValueStatus::stale;
             s.sessions.push_back(second);
         },
         "session.linuxUserId"},
        {"repeatAcrossSessions",
         [](auto& s) {
             SessionSnapshot second = s.sessions[0];
             second.sessionNumber = 3;
             // The same repeat without the faulty figure: pid 2 belongs to both sessions, so now
             // the repeat itself is reported.
             second.members = {Key(2)};
             s.sessions.push_back(second);
         },
         "sessions.memberRepeated"},
        {"sessionsBeforeInventories",
         [](auto& s) {
             Own(s.services)[0].mainProcess = Key(99);
             // Pid 3 is live and already a member, so this is a repeat and not an unresolved link.
             // It is found before the service with the dead main process.
             s.sessions[0].members.push_back(Key(3));
         },
         "sessions.memberRepeated"},
        {"appHistoryBeforeInstalledApps",
         [](auto& s) {
             // A valid status without text is an error in both inventories' figures; the app
             // history is checked first.
             Own(s.installedApps)[0].version.status = ObservedValueStatus::valid;
             Own(s.appHistory)[0].backgroundCpuCycles.status = ObservedValueStatus::valid;
         },
         "app.backgroundCpuCycles"},
        {"servicesBeforeDevices",
         [](auto& s) {
             s.devices[0].utilizationPercent = Percent(120);
             Own(s.services)[0].mainProcess = Key(99);
         },
         "services.processUnresolved"},
        {"deviceFiguresBeforeEngines",
         [](auto& s) {
             // The engine now names a device other than the one that holds it. The device's own
             // figures are checked before its engines, so the Vulkan version is reported.
             s.devices[1].engines[0].device.id = "other";
             s.devices[1].gpuDetails.vulkanVersion.status = ObservedValueStatus::valid;
         },
         "device.gpuDetails.vulkanVersion"},
    });
}

// Guards against a cycle search that mistakes depth for a cycle, or that cannot cope with a chain
// of 5,000 processes.
TEST(SnapshotValidationTest, LongParentChainIsNoCycle) {
    SystemSnapshot s = CoherentSnapshot();
    s.processes.clear();
    s.sessions.clear();
    Own(s.services).clear();
    // The fixture's exited process has pid 9, which the loop below makes live. Keeping the record
    // would give recentlyExited.stillLive instead of an empty result.
    s.recentlyExited.clear();
    // Pid 1 has no parent and each later pid points to the one before it, so the walk from pid
    // 5,000 follows 4,999 links and ends.
    for (std::uint32_t pid = 1; pid <= 5'000; ++pid) {
        s.processes.push_back(
            Process(pid, pid > 1 ? std::optional<std::uint32_t>(pid - 1) : std::nullopt));
    }
    EXPECT_EQ(ValidateSnapshot(s), "");
    // Linking pid 1 to pid 5,000 closes the chain into one ring. Every parent still resolves, so
    // the cycle is the only problem left to report.
    s.processes[0].parent = Key(5'000);
    EXPECT_EQ(ValidateSnapshot(s), "processes.parentCycle");
}

}  // namespace
}  // namespace kavo::core
