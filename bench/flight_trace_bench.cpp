// The flight recorder's costs on the interface thread: one AddSample per snapshot while
// recording, and the page's save and load of a full trace. Figures are median thread CPU times.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/flight/flight_trace_files.h"
#include "core/flight/flight_trace_json.h"
#include "core/flight/flight_trace_recorder.h"
#include "core/flight/flight_trace_sampling.h"
#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace kavo::core;

// Times the feeding of a flight recorder and the writing and reading of its traces, on made-up
// machine snapshots. Machine builds a snapshot, and Record plays eight of them through a recorder
// to get a finished trace. Google Benchmark runs its three cases first, with serializing and
// parsing in memory. PrintSummary then takes its own timings, saving and loading through files in
// a scratch folder, and prints medians. The two passes share no state: each builds its own
// recorders and traces.
constexpr std::int64_t kSecond = 1'000'000'000;

ValueProvenance Provenance() {
    ValueProvenance p;
    p.sourceId = "bench.flight";
    p.generation = 1;
    p.quality = ValueQuality::authoritative;
    return p;
}

// `cores` logical processors (a quarter of them efficiency cores), a GPU with four engines,
// memory and `sensors` temperatures; values carry all seventeen digits, as real readings do.
SystemSnapshot Machine(int cores, int sensors, double level) {
    SystemSnapshot s;
    s.sampledAt = kSecond;
    s.system.cpuDetails.modelName.status = ObservedValueStatus::valid;
    s.system.cpuDetails.modelName.value = "Bench Processor 16-Core";
    for (int i = 0; i < cores; ++i) {
        LogicalProcessorSnapshot p;
        p.number = static_cast<std::uint16_t>(i);
        // The multiplication comes first, so the split stays in integers: 16 cores give
        // performance cores 0 to 11 and efficiency cores 12 to 15.
        p.processorClass = i >= cores * 3 / 4 ? LogicalProcessorClass::efficiency
                                              : LogicalProcessorClass::performance;
        // The load rises by a third of a percent per core. In the heaviest case here, level 56.99
        // with 128 cores, the last core reads 56.99 + 42.33 = 99.32, still under 100.
        p.utilizationPercent = MakeObservedDouble(Provenance(), level + i / 3.0);
        s.system.logicalProcessors.push_back(p);
    }
    s.system.physicalMemoryTotalBytes = {ObservedValueStatus::valid, 34359738368ull, Provenance()};
    s.system.physicalMemoryInUseBytes = {ObservedValueStatus::valid, 12345678901ull, Provenance()};
    DeviceSnapshot gpu;
    gpu.key.kind = DeviceKind::gpu;
    gpu.key.id = "gpu0";
    gpu.utilizationPercent = MakeObservedDouble(Provenance(), level / 1.7);
    for (const char* name : {"3D", "Compute", "Video Decode", "Video Encode"}) {
        DeviceEngineRecord engine;
        engine.displayName = name;
        engine.utilizationPercent = MakeObservedDouble(Provenance(), level / 3.1);
        gpu.engines.push_back(engine);
    }
    s.devices.push_back(gpu);
    auto frame = std::make_shared<HardwareTelemetryFrame>();
    // This id is repeated in the metric keys and readings below; the three must stay equal for
    // them to name the same device.
    frame->devices.emplace_back("cpu:package:0", TelemetryDeviceKind::cpuPackage, "CPU", "");
    for (int i = 0; i < sensors; ++i) {
        // Starting at 100 keeps the ids equally long, temp100 to temp195 for 96 sensors, so their
        // text order is also their numeric order.
        const std::string metric = "temp" + std::to_string(100 + i);
        const auto value = MakeObservedDouble(Provenance(), 40 + level / 7 + i);
        frame->metrics.emplace_back(
            TelemetryMetricKey{"cpu:package:0", metric},
            TelemetryMetricDescription{"Core " + std::to_string(i),
                                       TelemetryMetricGroup::temperatures, TelemetryUnit::celsius,
                                       TelemetrySemantics::gauge, "", 0, true},
            value);
        HardwareTelemetryReading reading;
        reading.deviceId = "cpu:package:0";
        reading.metricId = metric;
        reading.current = value;
        frame->readings.push_back(reading);
    }
    s.hardwareTelemetry = frame;
    return s;
}

// CPU time of the calling thread in microseconds: 2 s and 500 ns give 2,000,000.5. Time spent
// blocked, such as waiting for the disk, is not counted, nor is work done on other threads.
double ThreadCpuUs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Sorts its own copy, so the caller's order stays. Seven values give the fourth smallest; an even
// count gives the upper of the two middle values, not their mean. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Records until the recorder stops taking samples or `limit` samples are in.
FlightTrace Record(int cores, int sensors, std::size_t limit) {
    // Eight load levels, from 7.12 to 56.99, make neighbouring samples differ. They share one core
    // and sensor count, so the header built from the first fits them all.
    std::vector<SystemSnapshot> kinds;
    for (int k = 0; k < 8; ++k)
        kinds.push_back(Machine(cores, sensors, 7.123456789012345 * (k + 1)));
    FlightTraceRecorder recorder;
    recorder.Start(BuildFlightTraceHeader(kinds[0], "linux"), "2024-01-01T09:30:00Z");
    // The limit is compared with the samples the recorder holds, not with the number of calls
    // made.
    for (std::size_t i = 0; recorder.samples().size() < limit; ++i) {
        SystemSnapshot& s = kinds[i % kinds.size()];
        // Snapshots lie a quarter of a second apart: i = 0 is stamped 1 s and i = 4 is stamped 2
        // s.
        s.sampledAt = kSecond + static_cast<std::int64_t>(i) * (kSecond / 4);
        if (!recorder.AddSample(s)) break;
    }
    return *recorder.Stop();
}

// mkdtemp writes the final name over the X's in place, so the pattern must be a writable string
// and is read back only after the call. An empty path means failure; on success the caller removes
// the folder.
fs::path ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "kavo-bench-flight-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

void BM_AddSample(benchmark::State& state) {
    const SystemSnapshot machine = Machine(16, 8, 23.456789012345678);
    FlightTraceRecorder recorder;
    recorder.Start(BuildFlightTraceHeader(machine, "linux"), "start");
    SystemSnapshot s = machine;
    std::int64_t i = 0;
    for (auto _ : state) {
        // Restarts short of the 21,600 samples of a full trace, with the timer paused so that the
        // restart is not charged to AddSample. The counter i runs on, so timestamps keep rising
        // across restarts.
        if (recorder.samples().size() >= 21'000) {
            state.PauseTiming();
            recorder.Reset();
            recorder.Start(BuildFlightTraceHeader(machine, "linux"), "start");
            state.ResumeTiming();
        }
        s.sampledAt = kSecond + ++i * kSecond;
        benchmark::DoNotOptimize(recorder.AddSample(s));
    }
}
BENCHMARK(BM_AddSample)->Unit(benchmark::kMicrosecond);

void BM_SerializeFullTrace(benchmark::State& state) {
    const FlightTrace trace = Record(16, 8, 21'600);
    for (auto _ : state) benchmark::DoNotOptimize(SerializeFlightTrace(trace));
    // Serialized once more after the timed loop, just to report the size.
    state.counters["bytes"] = static_cast<double>(SerializeFlightTrace(trace).size());
}
BENCHMARK(BM_SerializeFullTrace)->Unit(benchmark::kMillisecond);

void BM_ParseFullTrace(benchmark::State& state) {
    const std::string text = SerializeFlightTrace(Record(16, 8, 21'600));
    for (auto _ : state) benchmark::DoNotOptimize(ParseFlightTrace(text.data(), text.size()));
}
BENCHMARK(BM_ParseFullTrace)->Unit(benchmark::kMillisecond);

// The figures of the last line: median thread CPU time of AddSample (16 cores, 8 sensors), of
// saving and loading a 21,600-sample trace per sample, and of saving the largest trace the
// recorder captures (near 32 MiB).
void PrintSummary() {
    const fs::path folder = ScratchFolder();
    // Without a folder there is no summary line, though main still returns 0.
    if (folder.empty()) {
        std::printf("no scratch folder\n");
        return;
    }
    const SystemSnapshot machine = Machine(16, 8, 23.456789012345678);
    std::vector<double> adds;
    {
        FlightTraceRecorder recorder;
        recorder.Start(BuildFlightTraceHeader(machine, "linux"), "start");
        SystemSnapshot s = machine;
        for (int i = 1; i <= 2'000; ++i) {
            // Stamped before the clock is read, so the timed span holds AddSample alone.
            s.sampledAt = i * kSecond;
            const double start = ThreadCpuUs();
            recorder.AddSample(s);
            adds.push_back(ThreadCpuUs() - start);
        }
    }

    const FlightTrace full = Record(16, 8, 21'600);
    std::vector<double> saves;
    std::vector<double> loads;
    bool ok = true;
    for (int run = 0; run < 7; ++run) {
        const fs::path target = folder / ("full-" + std::to_string(run) + ".kavotrace");
        double start = ThreadCpuUs();
        // A save result that tests true means an error, hence the negation. One failure in any run
        // turns the printed ok to "no".
        ok = ok && !SaveFlightTrace(full, target);
        // Spread over the samples: 108,000 us for 21,600 samples is 5 us each.
        saves.push_back((ThreadCpuUs() - start) / static_cast<double>(full.samples.size()));
        start = ThreadCpuUs();
        const FlightTraceLoadResult loaded = LoadFlightTraceFile(target);
        loads.push_back((ThreadCpuUs() - start) / static_cast<double>(full.samples.size()));
        ok = ok && loaded.status == FlightTraceLoadStatus::ok;
        fs::remove(target);
    }

    const FlightTrace largest = Record(128, 96, 21'600);
    const std::size_t largestBytes = SerializeFlightTrace(largest).size();
    std::vector<double> largeSaves;
    for (int run = 0; run < 5; ++run) {
        const fs::path target = folder / ("largest-" + std::to_string(run) + ".kavotrace");
        const double start = ThreadCpuUs();
        ok = ok && !SaveFlightTrace(largest, target);
        // Unlike the figures above, this is for the whole trace, in milliseconds.
        largeSaves.push_back((ThreadCpuUs() - start) / 1e3);
        fs::remove(target);
    }
    fs::remove_all(folder);

    // The bars are printed text; nothing here compares the medians with them, and the exit code
    // does not depend on them.
    std::printf(
        "samples=%zu largest_samples=%zu largest_bytes=%zu ok=%s "
        "(bars: add_sample_us <= 100, save and load <= 10 us per sample)\n",
        full.samples.size(), largest.samples.size(), largestBytes, ok ? "yes" : "no");
    std::printf(
        "add_sample_us=%.2f save_us_per_sample=%.2f load_us_per_sample=%.2f "
        "max_save_ms=%.1f\n",
        Median(adds), Median(saves), Median(loads), Median(largeSaves));
}

}  // namespace

int main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argv, so whatever is left counts as
    // unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after the library has finished its report, so that the summary stays the last line of
    // output. Benchmark filters do not affect it.
    PrintSummary();
    return 0;
}
