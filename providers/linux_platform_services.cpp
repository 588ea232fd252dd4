/*
 * Runs a sampling pass over the platform's collectors and returns the filled snapshot, or null
 * when a stop request ends the pass early. Collect calls the stages in a fixed order, because
 * later ones read what earlier ones left in the snapshot, in State or in CollectionStageResults.
 * Default capability rows go in first and are overwritten row by row; health records are built
 * near the end from the collected outcomes and counters. State lives as long as the service object
 * and carries baselines, held inventories and counters from pass to pass, while the stage results
 * are dropped with the pass.
 */
#include "providers/linux_platform_services.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/device_ordering.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/frame_builder.h"
#include "providers/capability_report.h"
#include "providers/cpu/system_devices.h"
#include "providers/graphics_stage.h"
#include "providers/inventory_stages.h"
#include "providers/network/cgroup_bpf_network.h"
#include "providers/network/cgroup_network_attribution.h"
#include "providers/network/network_interfaces.h"
#include "providers/network/networkmanager_wifi.h"
#include "providers/os/shutdown_evidence.h"
#include "providers/pass_times.h"
#include "providers/process/linux_process_actions.h"
#include "providers/process_stage.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/sensors/telemetry_collector.h"
#include "providers/session_stage.h"
#include "providers/sorted_map_refresh.h"
#include "providers/storage/block_devices.h"
#include "providers/storage_health_stage.h"
#include "providers/system_record_stage.h"

namespace kavo::providers {

namespace {

using core::CapabilityStatus;
using core::FailureClass;
using core::ProviderHealthStatus;

// Used by the constructor when sysconf gives no positive number.
constexpr std::int64_t kDefaultClockTicks = 100;
constexpr std::int64_t kDefaultPageSize = 4096;

// The providers whose counters the pass keeps, in the order of their health records.
enum class Provider : std::size_t {
    // Each value is the index of its id in kProviderIds and of its slot in State::counters, so a
    // new enumerator needs an id at the same position.
    process,
    processNetwork,
    system,
    disk,
    network,
    startup,
    services,
    sessions,
    gpuNvml,
};
// Must keep the order of Provider, as health records and CountersOf both go by position. The DRM
// health record has no entry here because no counters are kept for it.
constexpr std::array<std::string_view, 9> kProviderIds = {
    "linux.process", "linux.process.network", "linux.system",   "linux.disk",     "linux.network",
    "linux.startup", "linux.services",        "linux.sessions", "linux.gpu.nvml",
};

constexpr char kDiskImpact[] = "The disk tiles on the Performance page";
constexpr char kNetworkImpact[] = "The network tiles on the Performance page";
constexpr char kStartupImpact[] = "The Startup apps page";

std::int64_t SteadyClockNow() noexcept {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return ns < 0 ? 0 : static_cast<std::int64_t>(ns);
}

// The system clock can be set back, so it only fills the snapshot's wall-clock field; pass times
// come from State::Now.
std::int64_t WallClockNow() noexcept {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return ns < 0 ? 0 : static_cast<std::int64_t>(ns);
}

// The boot clock also runs while the machine is suspended, so uptime includes sleep. A failed read
// gives 0.
std::uint64_t BootClockNow() noexcept {
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return 0;
    }
    return TimeSinceBootNs(now.tv_sec, now.tv_nsec);
}

// Processor and memory outcome of the system-record stage.
struct SystemOutcome {
    // RunSystemRecordStage fills this struct by position: reordering the members would swap flags
    // and errors without any message from the compiler.
    bool cpuOk = false;
    std::int32_t cpuError = 0;
    bool memoryOk = false;
    std::int32_t memoryError = 0;
};

// `ok` decides which counter moves, while the health record goes by the status in `row`; the two
// need not agree.
struct ProcessNetworkOutcome {
    core::CollectorStatus row;
    std::int32_t error = 0;
    bool ok = false;
    std::string message;
};

// Filled as the stages of one pass run; read by the health step, then dropped.
struct CollectionStageResults {
    SystemOutcome system;
    StageOutcome process;
    ProcessNetworkOutcome processNetwork;
    const PidIndex* pidIndex = nullptr;  // the table's, once the process stage filled it
    StageOutcome disk;
    StageOutcome network;
    ServiceInventoryResult services;
    std::string sessionMessage;
    GraphicsOutcome graphics;
};

}  // namespace

struct LinuxPlatformServices::State {
    LinuxPlatformOptions options;
    std::int64_t clockTicksPerSecond = kDefaultClockTicks;
    std::int64_t pageSizeBytes = kDefaultPageSize;
    ProcessStageState processes;
    std::array<ProviderCounters, kProviderIds.size()> counters{};
    SystemRecordStageState systemRecord;
    StartupStageState startup;
    InstalledAppsStageState installedApps;
    ServicesStageState services;
    SessionStageState sessions;
    GraphicsStageState graphics;
    TelemetryCollectorState telemetry;
    core::HardwareTelemetryHistory telemetryHistory;
    BlockDeviceCollectorState disks;
    NetworkCollectorState network;
    WifiLinkCache wifiLinks;
    CgroupBpfNetworkAccounting cgroupNetworkAccounting;
    // Made once from the options, so that no pass copies their paths again.
    BlockDeviceSources diskSources;
    NetworkSources networkSources;
    const ShutdownEvidence* shutdownEvidence = nullptr;  // read on the first pass
    // The default capability rows, made again only when the census state they show changes.
    CapabilityMap defaultRows;
    // The census state that defaultRows was last built from. ApplyDefaultCapabilities compares it
    // with the present one on each pass.
    bool defaultRowsMade = false;
    bool defaultRowsAppsOk = false;
    bool defaultRowsAppsHeld = false;
    std::string defaultRowsAppsStatus;

    // A null binding selects the system's NVIDIA library; a given one takes its place.
    explicit State(std::shared_ptr<detail::NvmlBinding> nvmlBinding)
        : graphics(nvmlBinding ? std::move(nvmlBinding) : detail::MakeSystemNvmlBinding()) {}

    // Sets a pass's start and duration. The service and session stages are handed SteadyClockNow
    // for their D-Bus reads, so a clock given in the options moves due times but not those
    // deadlines.
    std::int64_t Now() const {
        return options.steadyClock ? options.steadyClock() : SteadyClockNow();
    }
    ProviderCounters& Counters(Provider provider) {
        return counters[static_cast<std::size_t>(provider)];
    }
    void CountSuccess(Provider provider, std::uint64_t generation, std::int64_t sampledAt) {
        providers::CountSuccess(Counters(provider), generation, sampledAt);
    }
    void CountFailure(Provider provider) { providers::CountFailure(Counters(provider)); }
    void Count(Provider provider, bool ok, std::uint64_t generation, std::int64_t sampledAt) {
        if (ok) {
            CountSuccess(provider, generation, sampledAt);
        } else {
            CountFailure(provider);
        }
    }
};

namespace {

bool PassStopRequested(const core::SampleRequest& request) noexcept {
    return request.stopToken.stop_requested();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Stage seams. Each collector that is not wired in yet has one function here with the
// place, inputs and outcome it keeps in the pass; wiring a collector in replaces the body
// of its function and, where it keeps state, adds members to State.
// ---------------------------------------------------------------------------------------
namespace {

// Default capability rows of every collector, replaced row by row later in the pass.
CapabilityMap DefaultCapabilityRows(const LinuxPlatformServices::State& state) {
    // The installed-applications row is the one input that varies, which is why the built map can
    // be reused until that census state changes.
    const InstalledAppsStageState& apps = state.installedApps;
    return DescribeCapabilities(
        InstalledAppsCapabilityRow(apps.lastOk, apps.held.has_value(), apps.status));
}

// Makes `status` ToCollectorStatus(row), writing into the room its texts already have.
void AssignCollectorStatus(core::CollectorStatus& status, const CapabilityReportRow& row) {
    // Every field of the row is written, even an empty text, because the status may come from an
    // earlier snapshot and would otherwise go on showing its old words.
    status.status = row.status;
    status.source.assign(row.source);
    status.failureClass = row.capabilityImpact.failureClass;
    status.impact.assign(row.capabilityImpact.impact);
    status.detail.assign(row.capabilityImpact.remedy);
}

// Makes `map` ToCollectorStatusMap(rows) in place: the rows a returned snapshot had keep their
// nodes and texts, rows it lacks are added and rows it has beyond these are dropped.
void AssignCollectorStatusRows(std::map<std::string, core::CollectorStatus>& map,
                               const CapabilityMap& rows) {
    SortedMapRefresh refresh(map);
    for (const auto& [id, row] : rows) AssignCollectorStatus(refresh.Keep(id), row);
    refresh.Finish();
}

// Writes the row `id` of a pass into the text room the row already has. The ids are kept as
// strings so that finding a row makes no key.
void WriteRow(core::SystemSnapshot& snapshot, const std::string& id,
              const core::CollectorStatus& row) {
    snapshot.collectorStatus[id] = row;
}

const std::string kSmbiosRowId = kSmbiosCapabilityId;
const std::string kCpuPowerRowId = "cpu.power";
const std::string kNetworkInterfaceRowId = "network.interface";

void ApplyDefaultCapabilities(LinuxPlatformServices::State& state, core::SystemSnapshot& snapshot) {
    const InstalledAppsStageState& apps = state.installedApps;
    // The flag covers the first pass, when the saved values could happen to equal the present ones
    // although no rows were made yet.
    if (!state.defaultRowsMade || state.defaultRowsAppsOk != apps.lastOk ||
        state.defaultRowsAppsHeld != apps.held.has_value() ||
        state.defaultRowsAppsStatus != apps.status) {
        state.defaultRows = DefaultCapabilityRows(state);
        state.defaultRowsMade = true;
        state.defaultRowsAppsOk = apps.lastOk;
        state.defaultRowsAppsHeld = apps.held.has_value();
        state.defaultRowsAppsStatus = apps.status;
    }
    // Replaces the snapshot's whole status map, so it has to run before any stage writes a row.
    // The map comes from the record pool and may hold rows of an earlier pass; the next call
    // brings them back to the defaults.
    snapshot.collectorStatus = state.processes.recordPool->TakeCollectorStatus();
    AssignCollectorStatusRows(snapshot.collectorStatus, state.defaultRows);
}

// Reason for the previous shutdown, read once per program run.
void ApplyPreviousBootReason(LinuxPlatformServices::State& state, core::SystemSnapshot& snapshot) {
    if (state.shutdownEvidence == nullptr) {
        // Only the address is kept, so the evidence must live at least as long as State.
        state.shutdownEvidence = &ProcessShutdownEvidence(state.options.sysRoot / "fs" / "pstore");
    }
    // The provenance is taken from the snapshot, so Collect calls this after setting the
    // generation and the sampling time.
    snapshot.system.lastBootReason =
        LastBootReasonValue(*state.shutdownEvidence, MakeSampleProvenance({}, snapshot));
}

// Processor, memory and operating-system figures of the system record: refresh the SMBIOS
// memory probe (read on the first pass, retried at most once a minute after a failure, from
// options.sysRoot), run the system-record stage with it and write the probe's row under
// "system.memory.hardware".
SystemOutcome RunSystemRecordStage(LinuxPlatformServices::State& state,
                                   core::SystemSnapshot& snapshot,
                                   const core::SampleRequest& request, const PassTimes& times) {
    SystemRecordStageState& stage = state.systemRecord;
    // Refreshed first because CollectSystemRecord takes the probe as an input. The reference is
    // used again below for the capability row.
    const SmbiosMemoryProbe& probe =
        RefreshSmbiosMemoryProbe(stage.smbios, times.passStart, state.options.sysRoot);
    const SystemRecordStageResult result = CollectSystemRecord(
        stage, snapshot.system, request, static_cast<std::uint64_t>(times.sampledAt), probe);
    WriteRow(snapshot, kSmbiosRowId, SmbiosCapabilityRow(probe));
    // Processor and memory are reported apart, so that BuildProviderHealth can tell a partial
    // failure from a complete one.
    return SystemOutcome{result.processorTimesRead, result.processorTimesError, result.memoryRead,
                         result.memoryError};
}

// Per-process network bytes through cgroup-v2 eBPF; fills the samples' network figures.
ProcessNetworkOutcome RunProcessNetworkStage(LinuxPlatformServices::State& state,
                                             std::vector<SampledProcess>& samples,
                                             const core::SampleRequest& request,
                                             std::int64_t sampledAt) {
    // Writes into the samples, not the snapshot; Collect must therefore run it before
    // FinishProcessStage.
    const CgroupBpfCollectOutcome collected = CollectCgroupBpfNetwork(
        state.cgroupNetworkAccounting, samples, request, static_cast<std::uint64_t>(sampledAt));
    ProcessNetworkOutcome outcome;
    outcome.row = ToCollectorStatus(collected.capability);
    outcome.error = collected.lastErrno;
    outcome.ok = collected.conclusive;
    outcome.message = collected.healthText;
    return outcome;
}

// Forgets the per-process network counters (after a failed enumeration or a reset).
void ClearProcessNetworkTable(LinuxPlatformServices::State& state) {
    // With no baselines left, the next collection has no earlier counters to subtract from, so no
    // rate spans the gap.
    state.cgroupNetworkAccounting.baselines.clear();
}

// Block devices and their rates.
StageOutcome RunDiskStage(LinuxPlatformServices::State& state, core::SystemSnapshot& snapshot,
                          const core::SampleRequest& request, std::int64_t sampledAt) {
    // Adds to the snapshot's device list and keeps its earlier counters in state.disks, which
    // ResetLaterStageBaselines clears.
    return CollectBlockDevices(snapshot.devices, state.disks, request,
                               static_cast<std::uint64_t>(sampledAt), state.diskSources);
}

// Network interfaces with their Wi-Fi links, and the machine's network rates.
StageOutcome RunNetworkStage(LinuxPlatformServices::State& state, core::SystemSnapshot& snapshot,
                             const core::SampleRequest& request, std::int64_t sampledAt) {
    // Writes in two places: the interfaces go into the device list and the machine's totals into
    // the system record. Collect overwrites those totals when the stage fails.
    return CollectNetworkInterfaces(snapshot.devices, state.network, snapshot.system, request,
                                    static_cast<std::uint64_t>(sampledAt), state.networkSources);
}

// Sessions: refreshes the held inventory and publishes a copy into the snapshot.
bool RefreshAndPublishSessions(LinuxPlatformServices::State& state, core::SystemSnapshot& snapshot,
                               const core::SampleRequest& request, const PassTimes& times,
                               std::uint64_t dbusBudgetNs, CollectionStageResults& results) {
    // True means a stop was requested and is passed straight up; nothing has been published by
    // then.
    if (RefreshSessions(state.sessions, state.Counters(Provider::sessions), request, times,
                        dbusBudgetNs, SteadyClockNow())) {
        return true;
    }
    LinuxSessionInventory copy = PrepareSessionCopy(state.sessions);
    // The health step runs after this function's copy is gone, so the message is saved in the
    // results.
    results.sessionMessage = copy.message;
    PublishSessions(state.sessions, snapshot, copy, request, times);
    return false;
}

// Processor and memory devices from the system record.
void BuildSystemDevices(LinuxPlatformServices::State&, core::SystemSnapshot& snapshot,
                        const core::SampleRequest& request, std::int64_t sampledAt) {
    // Reads the processor and memory figures back from the snapshot, so RunSystemRecordStage must
    // have run earlier in the same pass.
    BuildSystemCpuAndMemoryDevices(snapshot, request, static_cast<std::uint64_t>(sampledAt));
}

// Hardware telemetry inventory, the "cpu.power" and "storage.smart" rows, and the frame
// built from them, which becomes the snapshot's hardwareTelemetry.
void RunHardwareTelemetryStage(LinuxPlatformServices::State& state, core::SystemSnapshot& snapshot,
                               const core::SampleRequest& request, std::int64_t sampledAt) {
    // Takes the snapshot as the other stages left it, together with the per-processor frequencies
    // and package numbers that the system-record stage stored in State. This is why it is the last
    // stage of the pass.
    const core::HardwareTelemetryInventory inventory = CollectHardwareTelemetryInventory(
        state.telemetry, snapshot, request, static_cast<std::uint64_t>(sampledAt),
        state.systemRecord.currentFrequencyKhzByProcessor, state.systemRecord.packageOfProcessor);
    AssignCollectorStatus(snapshot.collectorStatus[kCpuPowerRowId],
                          RaplCapabilityRow(state.telemetry.raplAvailability));
    // Both rows are in the snapshot before the frame is built from it.
    PublishSmartStatus(state.telemetry.smart.routes, snapshot);
    // The history is kept in State, so each frame can draw on earlier passes as well as on this
    // one.
    snapshot.hardwareTelemetry =
        core::BuildHardwareTelemetryFrame(state.telemetryHistory, snapshot, inventory);
}

// Baselines that later stages keep and a reset forgets (processor times, block-device and
// network counters, graphics tables, telemetry caches, systemd name tables).
void ResetLaterStageBaselines(LinuxPlatformServices::State& state) {
    // Only what is compared from pass to pass is cleared. Held inventories such as startup items,
    // applications and the published service list stay, so a reset does not blank their pages.
    state.systemRecord.ResetBaselines();
    ResetTelemetryCollectorBaselines(state.telemetry);
    state.disks.baselines.clear();
    state.network.previousCounters.clear();
    state.graphics.ResetBaselines();
    state.services.ResetNameTables();
}

}  // namespace

namespace {

core::ProviderHealthRecord HealthRecord(std::string_view id, const ProviderCounters& counters,
                                        ProviderHealthStatus status, std::int64_t nativeError,
                                        std::string diagnostic, const char* impact) {
    core::ProviderHealthRecord record;
    record.id = std::string(id);
    record.status = status;
    record.lastSuccessGeneration = counters.lastGoodGeneration;
    record.lastSuccessSampledAt = counters.lastGoodTime;
    record.errorCode = static_cast<std::uint64_t>(nativeError);
    record.consecutiveFailures = counters.consecutiveFailures;
    record.summary = std::move(diagnostic);
    // A healthy record drops the impact text, so callers can pass it without looking at the status
    // first. A null impact also leaves the failure class unset.
    if (status != ProviderHealthStatus::healthy && impact != nullptr) {
        record.failureClass = FailureClass::fault;
        record.impact = impact;
    }
    return record;
}

ProviderHealthStatus HealthyUnless(bool failing, ProviderHealthStatus otherwise) {
    return failing ? otherwise : ProviderHealthStatus::healthy;
}

// The ten provider-health records, always all of them and in this order.
std::vector<core::ProviderHealthRecord> BuildProviderHealth(LinuxPlatformServices::State& state,
                                                            const CollectionStageResults& results,
                                                            std::uint64_t generation,
                                                            std::int64_t sampledAt,
                                                            std::uint64_t sampleDurationNs) {
    using enum ProviderHealthStatus;
    // Collect calls this after the last counter of the pass has moved, so the records already
    // include this pass's own successes and failures.
    auto counters = [&](Provider p) { return state.Counters(p); };
    auto id = [](Provider p) { return kProviderIds[static_cast<std::size_t>(p)]; };
    std::vector<core::ProviderHealthRecord> records;
    // Nine records for the values of Provider and one for DRM.
    records.reserve(10);

    const StageOutcome& process = results.process;
    // The error is forced to 0 on success, so a code left in the outcome by a read that still
    // succeeded does not show.
    records.push_back(HealthRecord(id(Provider::process), counters(Provider::process),
                                   HealthyUnless(!process.ok, unavailable),
                                   process.ok ? 0 : process.error, process.message,
                                   "The Processes page, and every per-process figure"));
    // This is the time of the whole pass up to the health step, not of the process stage alone,
    // and no other record carries it.
    records.back().collectionElapsedNs = sampleDurationNs;

    const ProcessNetworkOutcome& network = results.processNetwork;
    // Only a degraded row makes this record unhealthy. A system that does not offer the
    // accounting, with a row marked unsupported, has no fault to report here.
    records.push_back(
        HealthRecord(id(Provider::processNetwork), counters(Provider::processNetwork),
                     HealthyUnless(network.row.status == CapabilityStatus::degraded, degraded),
                     network.error, network.message, "The Network row in the process details"));

    const SystemOutcome& system = results.system;
    // One working half gives degraded, none gives unavailable. If the processor read works and
    // memory fails with error 5, the record is degraded with 5; if both fail, it carries the
    // processor's error.
    const ProviderHealthStatus systemStatus = system.cpuOk && system.memoryOk   ? healthy
                                              : system.cpuOk || system.memoryOk ? degraded
                                                                                : unavailable;
    const std::int64_t systemError = systemStatus == healthy ? 0
                                     : system.cpuOk          ? system.memoryError
                                                             : system.cpuError;
    records.push_back(
        HealthRecord(id(Provider::system), counters(Provider::system), systemStatus, systemError,
                     systemStatus == healthy ? "procfs CPU and memory metrics collected"
                                             : "Linux system metrics partially unavailable",
                     "The CPU and Memory tiles on the Performance page"));

    // The outcomes are passed by address, so building the tuples copies neither of them.
    for (const auto& [provider, outcome, impact] :
         {std::tuple{Provider::disk, &results.disk, kDiskImpact},
          std::tuple{Provider::network, &results.network, kNetworkImpact}}) {
        records.push_back(HealthRecord(id(provider), counters(provider),
                                       HealthyUnless(!outcome->ok, unavailable),
                                       outcome->ok ? 0 : outcome->error, outcome->message, impact));
    }

    // Taken from the stage's state and not from the results: lastFailed keeps its value between
    // refreshes, so a failure shows until a later read completes.
    records.push_back(HealthRecord(
        id(Provider::startup), counters(Provider::startup),
        HealthyUnless(state.startup.lastFailed, degraded), 0,
        state.startup.lastFailed
            ? "XDG autostart refresh exceeded its deadline; showing last complete inventory"
            : "XDG user/system autostart .desktop inventory collected",
        kStartupImpact));
    // Status 2 includes the placeholder shown while the first init-service list is awaited, so the
    // record reads as degraded until that list arrives. Status 1, no manager, stays healthy.
    records.push_back(HealthRecord(id(Provider::services), counters(Provider::services),
                                   HealthyUnless(results.services.status == 2, degraded), 0,
                                   results.services.message, "The Services page"));
    records.push_back(HealthRecord(id(Provider::sessions), counters(Provider::sessions),
                                   HealthyUnless(state.sessions.refreshFailed, degraded), 0,
                                   results.sessionMessage, "The Users page"));
    // A status of 1, the value GraphicsOutcome starts with, counts as healthy, so a machine
    // without NVIDIA telemetry is not shown as faulty. Only a failed NVML route degrades the
    // record.
    records.push_back(HealthRecord(
        id(Provider::gpuNvml), counters(Provider::gpuNvml),
        HealthyUnless(results.graphics.status == 2, degraded), 0, results.graphics.nvmlMessage,
        "NVIDIA GPU utilization, memory, clocks, power and temperature"));
    // No counters are kept for DRM: this pass is given as the last success with no failures, and
    // only the message varies.
    records.push_back(HealthRecord("linux.gpu.drm", ProviderCounters{generation, sampledAt, 0},
                                   healthy, 0, results.graphics.drmMessage, nullptr));
    return records;
}

}  // namespace

std::uint64_t TimeSinceBootNs(std::int64_t seconds, std::int64_t nanoseconds) noexcept {
    // Gives 0 for negative parts, the same value BootClockNow returns when the clock cannot be
    // read.
    if (seconds < 0 || nanoseconds < 0) {
        return 0;
    }
    std::uint64_t product = 0;
    std::uint64_t sum = 0;
    // Both steps are checked for overflow and stay at the largest value instead of wrapping to a
    // short uptime. 2 s and 500 ns give 2,000,000,500; from 18,446,744,074 s on, the product no
    // longer fits.
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(seconds), 1'000'000'000ULL, &product) ||
        __builtin_add_overflow(product, static_cast<std::uint64_t>(nanoseconds), &sum)) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return sum;
}

std::uint64_t DbusBudgetNs(std::int64_t cadenceNs) noexcept {
    constexpr std::uint64_t kShortest = 40'000'000;
    constexpr std::uint64_t kLongest = 200'000'000;
    // Without a cadence there is no interval to keep short, so the longest budget applies.
    if (cadenceNs == 0) {
        return kLongest;
    }
    // An eighth of the cadence, held between 40 and 200 ms: 1 s gives 125 ms, 100 ms would give
    // 12.5 and is raised to 40, 2 s would give 250 and is cut to 200. A negative cadence becomes a
    // huge number in the cast and ends at 200 ms.
    return std::clamp(static_cast<std::uint64_t>(cadenceNs) / 8, kShortest, kLongest);
}

// sysconf answers -1 when it fails or has no limit to give; 0 is refused too, as neither a tick
// rate nor a page size can be 0.
std::int64_t PositiveOr(long queried, std::int64_t fallback) noexcept {
    return queried > 0 ? static_cast<std::int64_t>(queried) : fallback;
}

LinuxPlatformServices::LinuxPlatformServices(LinuxPlatformOptions options)
    : state_(std::make_unique<State>(options.nvmlBinding)) {
    // The member initializer has already used options.nvmlBinding, so the options can be moved
    // now. From here on the code reads the stored options through `given`, because the parameter
    // has been moved from.
    state_->options = std::move(options);
    const LinuxPlatformOptions& given = state_->options;
    state_->startup.environment = given.environment;
    // Explicit roots win; next come roots worked out from the given environment, and last those of
    // the process's own.
    state_->installedApps.roots = given.installedAppRoots ? *given.installedAppRoots
                                  : given.environment
                                      ? DefaultInstalledAppCensusRoots(given.environment)
                                      : DefaultInstalledAppCensusRoots();
    state_->services.root = given.serviceRoot;
    state_->services.initReader = given.initServiceReader;
    state_->services.censusReader = given.unitFileCensus;
    state_->sessions.accountResolver = given.accountResolver;
    state_->sessions.utmp = given.utmp;
    GraphicsStageState& graphics = state_->graphics;
    graphics.sysRoot = given.sysRoot;
    graphics.nvidia.paths = given.nvmlPaths;
    graphics.fdinfo.procRoot = given.procRoot;
    // A given probe replaces the one that asks the render node, so the fdinfo reader can work
    // without real devices.
    graphics.fdinfo.probe = given.drmEngineProbe
                                ? given.drmEngineProbe
                                : std::function<std::optional<bool>(const std::filesystem::path&)>(
                                      ProbeRenderNodeEngineStatistics);
    state_->telemetry.sysfsRoot = state_->options.sysRoot;
    state_->telemetry.smart.devices.devRoot = state_->options.devRoot;
    state_->telemetry.smart.devices.blockClassRoot = state_->options.sysRoot / "class" / "block";
    // Asked once here and then passed to the process stage on every pass.
    state_->clockTicksPerSecond = PositiveOr(::sysconf(_SC_CLK_TCK), kDefaultClockTicks);
    state_->pageSizeBytes = PositiveOr(::sysconf(_SC_PAGESIZE), kDefaultPageSize);
    state_->wifiLinks.reader = state_->options.wifiLinkReader
                                   ? state_->options.wifiLinkReader
                                   : WifiLinkReader(ReadNetworkManagerWifiLinks);
    state_->cgroupNetworkAccounting.cgroupRoot = state_->options.cgroupRoot;
    state_->systemRecord.sources.procRoot = given.procRoot;
    state_->systemRecord.sources.sysRoot = given.sysRoot;
    state_->diskSources =
        BlockDeviceSources{given.procRoot, given.sysRoot, given.devRoot, given.rootDevice};
    // Holds a pointer to the wifiLinks member of the same State. It stays valid because State sits
    // on the heap behind state_, so moving the unique_ptr would not move the cache.
    state_->networkSources =
        NetworkSources{given.procRoot, given.sysRoot, given.routeProbe, {}, &state_->wifiLinks};
}

// Readers still running keep their mailboxes alive and find them closed; nothing is joined.
LinuxPlatformServices::~LinuxPlatformServices() {
    // A stage that gains another background read needs its mailbox closed here as well.
    CloseMailbox(*state_->services.censusMailbox);
    CloseMailbox(*state_->sessions.accountMailbox);
    CloseMailbox(*state_->services.initMailbox);
}

void LinuxPlatformServices::RequestInstalledAppsRefresh() {
    // Only sets the flag and returns; the census runs in the next pass that reaches the stage,
    // whatever the age of the held list. The flag is atomic, so this may be called while a pass is
    // running.
    state_->installedApps.refreshRequested.store(true, std::memory_order_relaxed);
}

CapabilityMap LinuxPlatformServices::DescribeCapabilities() const {
    // Built anew from the present census state on each call; the cached defaultRows are neither
    // read nor changed.
    return DefaultCapabilityRows(*state_);
}

ProcessDetails LinuxPlatformServices::ReadProcessDetails(const core::ProcessKey& key) const {
    // The namespace is needed because the member of the same name hides the free function.
    return providers::ReadProcessDetails(key, state_->options.procRoot);
}

core::ProcessResolution LinuxPlatformServices::Resolve(const core::ProcessKey& target) {
    // No actions object is kept between Resolve and Execute: what was resolved travels in the
    // ResolvedProcess that the caller hands back.
    return LinuxProcessActions(state_->options.procRoot).Resolve(target);
}

core::ActionResult LinuxPlatformServices::Execute(const core::ResolvedProcess& process,
                                                  const core::ActionRequest& request) {
    return LinuxProcessActions(state_->options.procRoot).Execute(process, request);
}

std::int64_t LinuxPlatformServices::ClockTicksPerSecond() const noexcept {
    return state_->clockTicksPerSecond;
}

std::int64_t LinuxPlatformServices::PageSizeBytes() const noexcept { return state_->pageSizeBytes; }

ProviderCounters LinuxPlatformServices::CountersOf(std::string_view providerId) const noexcept {
    for (std::size_t i = 0; i < kProviderIds.size(); ++i) {
        if (kProviderIds[i] == providerId) {
            return state_->counters[i];
        }
    }
    // An id that is not in the table, "linux.gpu.drm" included, gets counters in their initial
    // state and not an error.
    return {};
}

void LinuxPlatformServices::ResetBaselines() {
    State& state = *state_;
    // Collect calls this function at the start of a pass that asks for a reset, before any stage
    // has read a baseline.
    state.processes.ResetBaselines();
    ClearProcessNetworkTable(state);
    ResetLaterStageBaselines(state);
    // Startup items and sessions keep their counters: their inventories are not rates.
    for (const Provider provider :
         {Provider::process, Provider::processNetwork, Provider::system, Provider::disk,
          Provider::network, Provider::services, Provider::gpuNvml}) {
        state.Counters(provider) = ProviderCounters{};
    }
}

std::shared_ptr<core::SystemSnapshot> LinuxPlatformServices::Collect(
    const core::SampleRequest& request) {
    State& state = *state_;
    const std::int64_t passStart = state.Now();
    // Due times use passStart as it is, while sampledAt is cast to unsigned by many stages and
    // must not be negative. A given clock that returns -5 leaves passStart at -5 and sampledAt at
    // 0.
    const std::int64_t sampledAt = std::max<std::int64_t>(passStart, 0);
    const PassTimes times{passStart, sampledAt};
    const std::uint64_t generation = request.sequence;
    if (request.resetBaselines) {
        ResetBaselines();
    }

    std::shared_ptr<core::SystemSnapshot> snapshot = MakePooledSnapshot(state.processes.recordPool);
    // The snapshot comes from a pool, and this call sets its status map to the defaults, so it
    // precedes every stage that writes a row.
    ApplyDefaultCapabilities(state, *snapshot);
    snapshot->generation = generation;
    snapshot->sampledAt = sampledAt;
    snapshot->sampledAtWallClockNs = WallClockNow();
    snapshot->cadenceNs = request.cadence;
    snapshot->elapsedNs = request.elapsed;
    snapshot->system.uptimeNs = BootClockNow();
    ApplyPreviousBootReason(state, *snapshot);

    CollectionStageResults results;
    results.system = RunSystemRecordStage(state, *snapshot, request, times);

    // What the per-process network figures report when their stage cannot run.
    results.processNetwork.row.status = CapabilityStatus::degraded;
    results.processNetwork.row.failureClass = FailureClass::fault;
    results.processNetwork.row.source =
        "process inventory unavailable before cgroup network attribution";
    results.processNetwork.row.impact = "The Network row in the process details";
    results.processNetwork.message = results.processNetwork.row.source;

    results.process = EnumerateProcessStage(
        state.processes,
        ProcessStageSources{state.options.procRoot, state.clockTicksPerSecond, state.pageSizeBytes},
        request, times);
    // A stopped pass gives no snapshot, and the stage it stopped in counts neither a success nor a
    // failure. The same holds for the checks after the stages below.
    if (results.process.cancelled || PassStopRequested(request)) {
        return nullptr;
    }
    if (results.process.ok) {
        // Replaces the prepared failure outcome. It runs between enumeration and
        // FinishProcessStage so that the network figures are in the samples before the process
        // records are made from them.
        results.processNetwork =
            RunProcessNetworkStage(state, state.processes.samples, request, sampledAt);
        snapshot->collectorStatus.insert_or_assign("network.process", results.processNetwork.row);
        state.Count(Provider::processNetwork, results.processNetwork.ok, generation, sampledAt);
        FinishProcessStage(state.processes, *snapshot, request, times);
        // Points into State and stays null when enumeration failed; the service readers then get
        // an empty list of processes.
        results.pidIndex = &state.processes.pidIndex;
        state.CountSuccess(Provider::process, generation, sampledAt);
    } else {
        // Without a table the next one must not compute rates across the gap.
        state.processes.ResetBaselines();
        state.processes.samples.clear();
        ClearProcessNetworkTable(state);
        // The processNetwork counters are left alone, because that stage did not run.
        state.CountFailure(Provider::process);
    }

    results.disk = RunDiskStage(state, *snapshot, request, sampledAt);
    if (results.disk.cancelled || PassStopRequested(request)) {
        return nullptr;
    }
    state.Count(Provider::disk, results.disk.ok, generation, sampledAt);

    results.network = RunNetworkStage(state, *snapshot, request, sampledAt);
    if (results.network.cancelled || PassStopRequested(request)) {
        return nullptr;
    }
    state.Count(Provider::network, results.network.ok, generation, sampledAt);
    // The rates are marked unavailable with a transient error, so a reader can tell a failed read
    // from a network with no traffic.
    if (!results.network.ok) {
        const core::ValueProvenance provenance =
            MakeSampleProvenance("linux.network", request, static_cast<std::uint64_t>(sampledAt));
        snapshot->system.networkReceiveBytesPerSecond =
            MakeUnavailableValue<double>(core::ObservedValueStatus::transientError, provenance);
        snapshot->system.networkSendBytesPerSecond =
            MakeUnavailableValue<double>(core::ObservedValueStatus::transientError, provenance);
    }
    // Written after the network stage, which works on the same Wi-Fi cache through networkSources,
    // so that the row describes this pass's links.
    AssignCollectorStatus(snapshot->collectorStatus[kNetworkInterfaceRowId],
                          DescribeNetworkCapability(state.wifiLinks.published));

    // The test stops at the first true, so a stop seen by the startup items skips the application
    // census.
    if (RefreshStartupItems(state.startup, state.Counters(Provider::startup), *snapshot, request,
                            times) ||
        RefreshInstalledApps(state.installedApps, *snapshot, request, times)) {
        return nullptr;
    }
    // Services and sessions each get the full budget, one after the other: at a cadence of 1 s
    // that is 125 ms each and up to 250 ms together.
    const std::uint64_t dbusBudget = DbusBudgetNs(request.cadence);
    if (RefreshServices(state.services, state.Counters(Provider::services), *snapshot, request,
                        times, dbusBudget, results.pidIndex, SteadyClockNow, results.services) ||
        RefreshAndPublishSessions(state, *snapshot, request, times, dbusBudget, results)) {
        return nullptr;
    }

    // From here on no stop is looked for in this function: the pass runs to its end and returns
    // the snapshot.
    BuildSystemDevices(state, *snapshot, request, sampledAt);
    results.graphics = CollectGpuStage(state.graphics, state.Counters(Provider::gpuNvml), *snapshot,
                                       request, static_cast<std::uint64_t>(sampledAt));
    // Counts as a success only when processor and memory were both read; a degraded system record
    // therefore raises the failure count.
    state.Count(Provider::system, results.system.cpuOk && results.system.memoryOk, generation,
                sampledAt);

    // Taken before the health records are built, so it leaves out the sorting and the hardware
    // telemetry below. A clock that went back gives 0.
    const std::int64_t duration = state.Now() - passStart;
    snapshot->providerHealth =
        BuildProviderHealth(state, results, generation, sampledAt,
                            duration > 0 ? static_cast<std::uint64_t>(duration) : 0);
    // Sorted once, after the stages that add devices and before the telemetry stage reads the
    // list, so the order does not depend on which stage added a device.
    std::sort(snapshot->devices.begin(), snapshot->devices.end(), core::DeviceKeyLess{});
    RunHardwareTelemetryStage(state, *snapshot, request, sampledAt);
    return snapshot;
}

std::unique_ptr<PlatformServices> CreateLinuxPlatformServices(LinuxPlatformOptions options) {
    return std::make_unique<LinuxPlatformServices>(std::move(options));
}

}  // namespace kavo::providers
