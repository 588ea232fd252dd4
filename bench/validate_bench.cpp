// Repair and validation of one full-size sample, as the sampling thread runs them.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/validation/coherence_repair.h"
#include "core/validation/repair_and_validate.h"
#include "core/validation/snapshot_validation.h"

namespace {

using namespace kavo::core;

// The same generation and sample time go into the snapshot, the telemetry frame and each
// provenance, so the built sample agrees with itself.
constexpr std::uint64_t kGeneration = 42;
constexpr std::int64_t kSampledAt = 9'000'000'000;
constexpr std::uint32_t kProcesses = 5'000;
constexpr int kDevices = 64;
constexpr int kSessions = 8;
constexpr int kServices = 300;

ValueProvenance Provenance() {
    ValueProvenance p;
    p.sourceId = "bench.collector";
    p.generation = kGeneration;
    p.sampledAtNs = kSampledAt;
    p.elapsedNs = 1'000'000'000;
    p.quality = ValueQuality::authoritative;
    return p;
}

// The start identity is derived from the pid, so equal pids always give equal keys: pid 300 gets
// 1300.
ProcessKey Key(std::uint32_t pid) {
    ProcessKey key;
    key.pid = pid;
    key.startIdentity = 1'000 + pid;
    return key;
}

// Builds 41 devices, 320 metrics and 320 readings, eight for each of the 40 cores. The result is
// handed out as const, so holders of the pointer can't change it.
std::shared_ptr<const HardwareTelemetryFrame> Frame() {
    auto frame = std::make_shared<HardwareTelemetryFrame>();
    frame->generation = kGeneration;
    frame->sampledAt = kSampledAt;
    frame->inventoryGeneration = 7;
    // Added first and rotated to the end below, once the cores are in.
    frame->devices.emplace_back("system", TelemetryDeviceKind::system, "This computer", "");
    for (int d = 0; d < 40; ++d) {
        // Starting at 100 keeps the numbers three digits long, so text order equals number order:
        // dev:100 up to dev:139.
        const std::string id = "dev:" + std::to_string(100 + d);
        frame->devices.emplace_back(id, TelemetryDeviceKind::cpuCore, "Core " + id, "");
        for (int m = 0; m < 8; ++m) {
            // One observed value serves both the metric and its reading, so the two can't
            // disagree.
            const auto value = MakeObservedDouble(Provenance(), 40.0 + m);
            const std::string metricId = "metric." + std::to_string(m);
            frame->metrics.emplace_back(
                TelemetryMetricKey{id, metricId},
                TelemetryMetricDescription{"Metric", TelemetryMetricGroup::temperatures,
                                           TelemetryUnit::celsius, TelemetrySemantics::gauge,
                                           "scope", 0, true},
                value);
            HardwareTelemetryReading reading;
            reading.deviceId = id;
            reading.metricId = metricId;
            // The current values run from 40 to 47 and stay inside the minimum of 30 and maximum
            // of 50 set below.
            reading.current = value;
            reading.minimum = 30.0;
            reading.average = 40.0;
            reading.maximum = 50.0;
            reading.sampleCount = 10;
            reading.statisticsEpoch = 1;
            frame->readings.push_back(std::move(reading));
        }
    }
    // "dev:…" sorts before "system"; everything else was built in order.
    std::rotate(frame->devices.begin(), frame->devices.begin() + 1, frame->devices.end());
    return frame;
}

// scattered: pids in no order, so every key index needs a real sort; otherwise ascending, as
// the collectors list them.
SystemSnapshot BenchSnapshot(bool scattered) {
    SystemSnapshot s;
    s.generation = kGeneration;
    s.sampledAt = kSampledAt;
    s.system.cpuPercent = MakeObservedDouble(Provenance(), 35);
    s.system.cpuKernelPercent = MakeObservedDouble(Provenance(), 8);
    s.system.logicalProcessorCount = 16;
    for (std::uint16_t n = 0; n < 16; ++n) {
        LogicalProcessorSnapshot p;
        p.number = n;
        p.utilizationPercent = MakeObservedDouble(Provenance(), 30);
        p.kernelPercent = MakeObservedDouble(Provenance(), 3);
        s.system.logicalProcessors.push_back(p);
    }
    // Each process is parented to one listed before it: a tree eight levels deep.
    for (std::uint32_t i = 0; i < kProcesses; ++i) {
        // The multiplication wraps at 32 bits and the remainder keeps pids within 1 to 1,000,003:
        // i = 1 gives 427,800 and i = 2 gives 901,188. The ascending form gives 300, 303, 306 and
        // ends at 15,297.
        const std::uint32_t pid = scattered ? 1 + (i * 2'654'435'761u) % 1'000'003u : 300 + 3 * i;
        ProcessSnapshot p;
        p.key = Key(pid);
        p.name = "process";
        p.executablePath = {"/usr/bin/process", ObservedValueStatus::valid};
        p.userName = {"user", ObservedValueStatus::valid};
        p.architecture = ProcessArchitecture::x64;
        p.architectureStatus = ObservedValueStatus::valid;
        // Cycles through 0 to 9 percent, within the range a percentage may have.
        p.cpuPercent = MakeObservedDouble(Provenance(), (i % 7) * 1.5);
        p.residentMemoryBytes.status = ObservedValueStatus::valid;
        p.residentMemoryBytes.value = 4096 * (i + 1);
        p.residentMemoryBytes.provenance = Provenance();
        s.processes.push_back(std::move(p));
    }
    // Starts at 1 because process 0 is the root and has no parent. Processes 1 to 3 hang under 0,
    // and 4 to 6 under 1. The last one climbs 4999, 1666, 555, 184, 61, 20, 6, 1, 0. The keys are
    // copied from finished records, so this runs after the loop above.
    for (std::uint32_t i = 1; i < kProcesses; ++i) {
        s.processes[i].parent = s.processes[(i - 1) / 3].key;
    }
    for (int n = 0; n < kSessions; ++n) {
        SessionSnapshot session;
        session.sessionNumber = static_cast<std::uint32_t>(n);
        session.accountName = "user" + std::to_string(n);
        // Stepping by the session count deals the processes out in turn: session 0 gets 0, 8, 16
        // and so on. Each process lands in exactly one session, 625 to a session.
        for (std::uint32_t i = n; i < kProcesses; i += kSessions) {
            session.members.push_back(s.processes[i].key);
        }
        s.sessions.push_back(std::move(session));
    }
    std::vector<ServiceSnapshot> services(kServices);
    for (int i = 0; i < kServices; ++i) {
        services[i].key = "service-" + std::to_string(i) + ".service";
        // Every third service names a main process, 100 of 300. The highest index used is 297 * 11
        // = 3267, so the factor and the service count must keep it below kProcesses.
        if (i % 3 == 0) services[i].mainProcess = s.processes[i * 11].key;
    }
    s.services = MakeSharedList(std::move(services));
    for (int d = 0; d < kDevices; ++d) {
        DeviceSnapshot device;
        // Kinds repeat every six devices, but the number in the id keeps each key distinct.
        device.key.kind = static_cast<DeviceKind>(d % 6);
        device.key.id = "device-" + std::to_string(d);
        device.key.discriminator = 1;
        // The device number doubles as its percentage, 0 to 63; more than 101 devices would push
        // it past 100.
        device.utilizationPercent = MakeObservedDouble(Provenance(), d);
        DeviceEngineRecord engine;
        // The engine repeats its device's key, so it is filled in only after the key is complete.
        engine.device = device.key;
        engine.engineId = "video-encode";
        engine.utilizationPercent = MakeObservedDouble(Provenance(), 5);
        device.engines.push_back(engine);
        s.devices.push_back(std::move(device));
    }
    s.hardwareTelemetry = Frame();
    ProviderHealthRecord health;
    health.id = "linux.process";
    health.lastSuccessGeneration = kGeneration;
    s.providerHealth.push_back(health);
    return s;
}

// A fresh sample each iteration whose inventories are shared with the previous one, as the
// engine sees it; copying and freeing the sample is left out of the timing.
void RepairAndValidate(benchmark::State& state, const SystemSnapshot& source) {
    // An optional lets the old sample be destroyed and the new one built at chosen points, both
    // while the timer is paused.
    std::optional<SystemSnapshot> snapshot;
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.reset();
        // A new copy is needed because repair works in place: after one pass over a faulty sample,
        // later iterations would find nothing left to mend.
        snapshot.emplace(source);
        state.ResumeTiming();
        const RepairAndValidation checked = RepairAndValidateSnapshot(*snapshot);
        // Makes the compiler treat the result as used, so the measured work can't be dropped.
        benchmark::DoNotOptimize(checked.repairs);
        // An issue left after repair marks the run as failed, so a time for a rejected sample is
        // not reported as a good one. The text is copied into a string because the call needs a
        // terminated C string.
        if (!checked.issue.empty()) state.SkipWithError(std::string(checked.issue).c_str());
        benchmark::DoNotOptimize(checked.issue);
    }
}

// The source is built before the timed loop starts. Argument 0 gives ascending pids and 1 gives
// scattered ones.
void BM_RepairAndValidateCoherent(benchmark::State& state) {
    RepairAndValidate(state, BenchSnapshot(state.range(0) != 0));
}
BENCHMARK(BM_RepairAndValidateCoherent)
    ->ArgName("scattered")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// With a repeated process, a percentage out of range and a repeated session member: the repeat
// makes the repair move every later process record.
void BM_RepairAndValidateFaulty(benchmark::State& state) {
    SystemSnapshot source = BenchSnapshot(true);
    // Set before the insertion below; index 10 lies ahead of the insertion point, so the fault
    // stays on that record.
    source.processes[10].cpuPercent = MakeObservedDouble(Provenance(), 130);
    // The copy lands right behind its original, leaving 4,979 records after it. Passing an element
    // of the same vector is allowed: insert must cope with its argument being moved.
    source.processes.insert(source.processes.begin() + 21, source.processes[20]);
    source.sessions[0].members.push_back(source.sessions[0].members.front());
    RepairAndValidate(state, source);
}
BENCHMARK(BM_RepairAndValidateFaulty)->Unit(benchmark::kMicrosecond);

// Repair alone, in place on one coherent sample that stays coherent.
void BM_RepairInPlace(benchmark::State& state) {
    // One sample serves all iterations without copying. This works only because it has no faults,
    // so each pass finds the same state as the first.
    SystemSnapshot snapshot = BenchSnapshot(true);
    for (auto _ : state) {
        const CoherenceRepairReport report = RepairSnapshotCoherence(snapshot);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_RepairInPlace)->Unit(benchmark::kMicrosecond);

void BM_Validate(benchmark::State& state) {
    // Validation takes the sample as const, so one copy can be checked again and again without
    // pausing the timer.
    const SystemSnapshot snapshot = BenchSnapshot(state.range(0) != 0);
    for (auto _ : state) {
        const std::string_view issue = ValidateSnapshot(snapshot);
        if (!issue.empty()) state.SkipWithError(std::string(issue).c_str());
        benchmark::DoNotOptimize(issue);
    }
}
BENCHMARK(BM_Validate)->ArgName("scattered")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Counts only the calling thread, so time spent preempted or in other threads stays out of the
// summary.
double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The figure the sampling thread pays per sample: repair and validation of a fresh copy of a
// coherent 5,000-process sample in pid order, as the mean thread CPU time of many samples.
void PrintSummary() {
    constexpr int kSamples = 200;
    const SystemSnapshot source = BenchSnapshot(false);
    double totalMs = 0;
    bool coherent = true;
    for (int i = 0; i < kSamples; ++i) {
        // Copied before the clock is read and destroyed after it is read again, so neither cost
        // enters the total.
        std::optional<SystemSnapshot> snapshot(source);
        const double start = ThreadCpuMs();
        const RepairAndValidation checked = RepairAndValidateSnapshot(*snapshot);
        totalMs += ThreadCpuMs() - start;
        // Once one sample shows an issue the flag stays false for the rest of the run.
        coherent = coherent && checked.issue.empty();
    }
    // The mean is the total over 200 samples: 240 ms in all prints 1.200, and the bar corresponds
    // to 300 ms.
    std::printf("processes=%u repair_validate_ms=%.3f coherent=%s (bar: under 1.5 ms)\n",
                kProcesses, totalMs / kSamples, coherent ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argv; whatever remains is unknown and ends
    // the program before anything is timed.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs whatever benchmarks a filter selected, and comes last so its line ends the output.
    PrintSummary();
    return 0;
}
