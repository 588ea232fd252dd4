// Feeds live snapshots through the main window's mailbox on the offscreen platform and
// measures the GUI thread's time per sample and the time from construction to first paint.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/system_info/system_info_catalog.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "providers/linux_platform_services.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace {

using kavo::core::SystemSnapshot;
using Clock = std::chrono::steady_clock;

constexpr int kSamples = 200;
constexpr std::size_t kMinimumProcesses = 500;
constexpr int kDistinctLiveSamples = 10;

// Notes the first paint the window receives.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = Clock::now();
        }
        return false;
    }
    bool painted = false;
    Clock::time_point at;
};

// Hands a sample over from a thread of its own, as the sampling thread does, so what is timed
// after it is the GUI thread's share alone.
void EnqueueFromSamplingThread(kavo::host::linux_client::TaskManagerWindow& window,
                               std::shared_ptr<const SystemSnapshot> snapshot) {
    std::thread producer([&window, &snapshot] { window.EnqueueSnapshot(std::move(snapshot)); });
    producer.join();
}

// Live snapshots, each grown to the wanted process count with copies of its own rows when the
// machine runs fewer. The k-th copy keeps one id in every snapshot, so the copies live on from
// sample to sample as a busier machine's processes do; with `freshCopies` each snapshot's copies
// take new ids instead, so every sample ends and starts hundreds of processes.
std::vector<std::shared_ptr<const SystemSnapshot>> CollectLive(bool freshCopies) {
    kavo::providers::LinuxPlatformServices services;
    std::vector<std::shared_ptr<const SystemSnapshot>> snapshots;
    std::uint32_t freshPid = 4'000'000;
    for (int i = 0; i < kDistinctLiveSamples; ++i) {
        kavo::core::SampleRequest request;
        request.sequence = std::uint64_t(i + 1);
        request.cadence = 250'000'000;
        request.elapsed = 250'000'000;
        std::shared_ptr<SystemSnapshot> snapshot = services.Collect(request);
        if (!snapshot || snapshot->processes.empty()) continue;
        const std::size_t live = snapshot->processes.size();
        for (std::size_t k = 0; snapshot->processes.size() < kMinimumProcesses; ++k) {
            auto copy = snapshot->processes[k % live];
            copy.key.pid = freshCopies ? freshPid++ : std::uint32_t(4'000'000 + k);
            snapshot->processes.push_back(std::move(copy));
        }
        snapshot->generation = std::uint64_t(i + 1);
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

// GUI-thread time per sample for `kSamples` passes over the live snapshots in turn.
double LiveMsPerSample(kavo::host::linux_client::TaskManagerWindow& window,
                       const std::vector<std::shared_ptr<const SystemSnapshot>>& snapshots) {
    double guiNs = 0;
    for (int i = 0; i < kSamples; ++i) {
        EnqueueFromSamplingThread(window, snapshots[std::size_t(i) % snapshots.size()]);
        const auto start = Clock::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        guiNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    return guiNs / kSamples / 1e6;
}

// A machine of `processes` processes under a few parents, a tenth of them apps and a twentieth
// kernel threads, with eight processors, memory, a disk, an interface and a GPU.
kavo::test::SnapshotBuilder BuiltMachine(std::size_t processes) {
    kavo::test::SnapshotBuilder builder;
    builder.LogicalProcessors(8, true).CpuDevice(35).MemoryFigures(16ULL << 30, 6ULL << 30);
    builder.Disk("nvme0n1", 4e6, 1e6).NetworkInterface("eth0", 2e5, 5e4);
    builder.Gpu("card0", 12).Engine("render", 0, 12).Engine("video", 0, 3);
    for (std::size_t i = 0; i < processes; ++i) {
        const auto pid = std::uint32_t(i + 1);
        builder.Process(pid, "process-" + std::to_string(pid), 1000 + pid)
            .Cpu(double(i % 97) / 10.0)
            .Memory(std::uint64_t(1 + i % 512) << 20);
        if (i > 0) builder.Parent(std::uint32_t(1 + (i - 1) % 16), 1000 + 1 + (i - 1) % 16);
        if (i % 10 == 3) builder.App();
        if (i % 20 == 7) builder.KernelThread();
    }
    return builder;
}

// GUI-thread time per sample for `samples` passes of the builder's machine, each sample newer
// than the last.
double TimedBuiltPasses(kavo::host::linux_client::TaskManagerWindow& window,
                        kavo::test::SnapshotBuilder& builder, int samples,
                        std::int64_t& sampledAt) {
    double guiNs = 0;
    for (int i = 0; i < samples; ++i) {
        sampledAt += 250'000'000;
        builder.SampledAt(sampledAt).Generation(std::uint64_t(i + 1));
        EnqueueFromSamplingThread(window, builder.Share());
        const auto start = Clock::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        guiNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    return guiNs / samples / 1e6;
}

// GUI-thread time per sample for built snapshots of one size.
double BuiltMsPerSample(kavo::host::linux_client::TaskManagerWindow& window, std::size_t processes,
                        std::int64_t& sampledAt) {
    auto builder = BuiltMachine(processes);
    return TimedBuiltPasses(window, builder, 100, sampledAt);
}

// A wide machine: 64 logical processors, 16 disks and a GPU with 8 engines, so the device
// list, the combined devices and every history series carry real weight.
double LargeMachineMsPerSample(kavo::host::linux_client::TaskManagerWindow& window,
                               std::int64_t& sampledAt) {
    kavo::test::SnapshotBuilder builder;
    builder.LogicalProcessors(64, true).CpuDevice(35).MemoryFigures(64ULL << 30, 20ULL << 30);
    for (int d = 0; d < 16; ++d) builder.Disk("nvme" + std::to_string(d) + "n1", 1e6 * d, 5e5 * d);
    builder.NetworkInterface("eth0", 2e5, 5e4).NetworkInterface("wlan0", 1e4, 2e3);
    builder.Gpu("card0", 40);
    for (std::uint32_t e = 0; e < 8; ++e) builder.Engine("engine" + std::to_string(e), 0, 5.0 * e);
    for (std::uint32_t pid = 1; pid <= 300; ++pid)
        builder.Process(pid, "process-" + std::to_string(pid), 1000 + pid).Cpu(pid % 7);
    return TimedBuiltPasses(window, builder, 200, sampledAt);
}

// The Performance page current with the processor selected in per-processor mode on a
// 64-processor machine: the device list, the histories and 64 tiles repainted per sample.
double PerformancePageMsPerSample(kavo::host::linux_client::TaskManagerWindow& window,
                                  std::int64_t& sampledAt) {
    kavo::test::SnapshotBuilder builder;
    builder.LogicalProcessors(64, true).CpuDevice(35).MemoryFigures(64ULL << 30, 20ULL << 30);
    builder.Disk("nvme0n1", 1e6, 5e5).NetworkInterface("eth0", 2e5, 5e4);
    for (std::uint32_t pid = 1; pid <= 300; ++pid)
        builder.Process(pid, "process-" + std::to_string(pid), 1000 + pid).Cpu(pid % 7);
    window.ShowPage(1);
    TimedBuiltPasses(window, builder, 2, sampledAt);
    window.ShowPerformanceDeviceKind(kavo::core::DeviceKind::cpu);
    window.Performance()->Graphs().SetCpuGraphMode(1);
    return TimedBuiltPasses(window, builder, 200, sampledAt);
}

std::size_t CountRows(const std::vector<kavo::host::linux_client::SystemInfoRow>& rows) {
    std::size_t count = rows.size();
    for (const auto& row : rows) count += CountRows(row.children);
    return count;
}

// A machine for the System Info catalogue: 500 processes, 8 disks, 2 GPUs and 16 interfaces
// with the figures their rows show, ten collectors and ten capabilities.
kavo::core::SystemSnapshot CatalogueMachine() {
    using kavo::test::SnapshotBuilder;
    SnapshotBuilder builder;
    builder.LogicalProcessors(16, true).CpuDevice(35).MemoryFigures(32ULL << 30, 9ULL << 30);
    auto& system = builder.Mutable().system;
    system.cpuDetails.modelName = SnapshotBuilder::Valid(std::string("Bench CPU 16-Core"));
    system.cpuDetails.physicalCoreCount = SnapshotBuilder::Valid<std::uint64_t>(8);
    system.cpuDetails.baseFrequencyHz = SnapshotBuilder::Valid<std::uint64_t>(3'600'000'000);
    system.cpuDetails.l3CacheBytes = SnapshotBuilder::Valid<std::uint64_t>(32ULL << 20);
    system.cpuDetails.frequencyGovernor = SnapshotBuilder::Valid(std::string("schedutil"));
    system.linuxDistribution = SnapshotBuilder::Valid(std::string("Debian GNU/Linux 12"));
    system.linuxKernelRelease = SnapshotBuilder::Valid(std::string("6.1.0-18-amd64"));
    system.linuxLoadAverageOne = SnapshotBuilder::Valid(1.25);
    system.swapTotalBytes = SnapshotBuilder::Valid<std::uint64_t>(8ULL << 30);
    system.uptimeNs = 93'784'000'000'000;
    for (int d = 0; d < 8; ++d) {
        const std::string name = "sd" + std::string(1, char('h' - d));
        builder.Disk(name, 1e6 * d, 5e5 * d);
        auto& disk = builder.LastDevice();
        disk.name = name;
        disk.detail = "Bench SSD 1TB";
        disk.utilizationPercent = SnapshotBuilder::Valid(3.5);
        disk.diskDetails.formattedCapacityBytes = SnapshotBuilder::Valid<std::uint64_t>(1ULL << 40);
        disk.diskDetails.type = SnapshotBuilder::Valid(std::string("SSD"));
        disk.diskDetails.totalReadBytes = SnapshotBuilder::Valid<std::uint64_t>(5ULL << 30);
        disk.diskDetails.linuxScheduler = SnapshotBuilder::Valid(std::string("mq-deadline"));
        disk.diskDetails.smartRoute = kavo::core::CollectorStatus{
            kavo::core::CapabilityStatus::supported, "ATA pass-through", {}, {}, {}};
    }
    for (int g = 0; g < 2; ++g) {
        builder.Gpu("card" + std::to_string(g), 20.0 * g);
        auto& gpu = builder.LastDevice();
        gpu.name = "Bench GPU " + std::to_string(g);
        gpu.capacityBytes = SnapshotBuilder::Valid<std::uint64_t>(8ULL << 30);
        gpu.gpuDetails.currentClockHz = SnapshotBuilder::Valid<std::uint64_t>(1'800'000'000);
        gpu.gpuDetails.temperatureCelsius = SnapshotBuilder::Valid(61.0);
        gpu.gpuDetails.pciBusAddress = SnapshotBuilder::Valid(std::string("0000:01:00.0"));
        builder.Engine("render", 0, 12).Engine("video", 0, 3);
    }
    for (int n = 0; n < 16; ++n) {
        builder.NetworkInterface("eth" + std::to_string(n), 2e5, 5e4);
        auto& network = builder.LastDevice().networkDetails;
        network.linuxOperationalState = SnapshotBuilder::Valid(std::string("up"));
        network.ipv4Address = SnapshotBuilder::Valid(std::string("192.168.1.10"));
        network.linuxLinkSpeedBitsPerSecond = SnapshotBuilder::Valid<std::uint64_t>(1'000'000'000);
        network.linuxMtuBytes = SnapshotBuilder::Valid<std::uint64_t>(1500);
    }
    for (std::uint32_t pid = 1; pid <= 500; ++pid)
        builder.Process(pid, "process-" + std::to_string(pid), 1000 + pid).Cpu(pid % 7);
    auto& snapshot = builder.Mutable();
    for (int c = 0; c < 10; ++c) {
        kavo::core::ProviderHealthRecord health;
        health.id = "linux.collector" + std::to_string(c) + ".someSource";
        health.lastSuccessGeneration = 1;
        health.collectionElapsedNs = 1'500'000;
        health.summary = "collected";
        snapshot.providerHealth.push_back(health);
        snapshot.collectorStatus["capability" + std::to_string(c) + ".route"] = {
            kavo::core::CapabilityStatus::supported, "a source", {}, {}, {}};
    }
    snapshot.sampledAtWallClockNs = 1'700'000'000'000'000'000;
    return snapshot;
}

// The catalogue alone, built over and over on this (the GUI) thread: its row count and the
// thread's CPU time per row.
std::pair<std::size_t, double> CatalogueMicrosecondsPerRow() {
    const kavo::core::SystemSnapshot snapshot = CatalogueMachine();
    std::size_t rows = 0;
    for (const auto& section : kavo::host::linux_client::BuildSystemInfoCatalog(snapshot)) {
        for (const auto& category : section.categories) rows += CountRows(category.rows);
    }
    constexpr int kBuilds = 2000;
    const auto threadCpuNs = [] {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    };
    const double start = threadCpuNs();
    for (int i = 0; i < kBuilds; ++i)
        benchmark::DoNotOptimize(kavo::host::linux_client::BuildSystemInfoCatalog(snapshot));
    const double perBuildNs = (threadCpuNs() - start) / kBuilds;
    return {rows, rows == 0 ? 0.0 : perBuildNs / 1000.0 / double(rows)};
}

}  // namespace

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The GUI thread's processor time for one 1280x720 frame of a recording of the Summary page,
// as the window's frame painter draws it: status strip, the page and the stamp.
double RecordingFrameMs(kavo::host::linux_client::TaskManagerWindow& window,
                        const std::filesystem::path& home) {
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    auto& recording = window.Modes().Recording();
    // A recording that cannot start here says why in a box nobody is there to close; the
    // bench closes it and reports the frame as unmeasured (-1) instead of waiting forever.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(100);
    const bool began = recording.Begin(kavo::host::linux_client::RecordingTarget::Summary);
    closer.stop();
    if (!began) return -1.0;
    QImage frame(1280, 720, QImage::Format_RGB32);
    constexpr int kFrames = 60;
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double start = ThreadCpuMs();
        for (int i = 0; i < kFrames; ++i) {
            QPainter painter(&frame);
            recording.PaintFrame(painter, frame.rect(), QDateTime::currentDateTime(), i * 33);
        }
        best = std::min(best, (ThreadCpuMs() - start) / kFrames);
    }
    window.Modes().Recording().StopForShutdown();
    return best;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string pattern = (std::filesystem::temp_directory_path() / "kavo-bench-XXXXXX").string();
    const std::filesystem::path home = ::mkdtemp(pattern.data());
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home / "data").string()));
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
    QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));

    // Paused, so the engine's own samples do not mix with the fed ones.
    kavo::core::SettingsRecord settings;
    settings.updateSpeed = kavo::core::UpdateSpeed::paused;
    std::filesystem::create_directories(home / "KAVO/Task Manager KAVO");
    kavo::core::SaveSettingsFile(home / "KAVO/Task Manager KAVO/settings.json", settings);

    const auto snapshots = CollectLive(false);
    const auto freshSnapshots = CollectLive(true);
    if (snapshots.empty() || freshSnapshots.empty()) {
        std::fputs("no live snapshot could be collected\n", stderr);
        return 1;
    }

    FirstPaint firstPaint;
    const auto constructed = Clock::now();
    auto window = std::make_unique<kavo::host::linux_client::TaskManagerWindow>(
        nullptr, kavo::host::linux_client::StartupOptions{});
    window->installEventFilter(&firstPaint);
    window->show();
    while (!firstPaint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double startupMs =
        std::chrono::duration<double, std::milli>(firstPaint.at - constructed).count();
    // Let the engine's one paused sample land before timing.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::size_t processes = snapshots.front()->processes.size();
    for (const auto& snapshot : snapshots)
        processes = std::min(processes, snapshot->processes.size());
    const double firstPageMs = LiveMsPerSample(*window, snapshots);
    // The same passes with the Processes page current.
    window->ShowPage(2);
    std::printf("processes_page processes=%zu gui_ms_per_sample=%.3f\n", processes,
                LiveMsPerSample(*window, snapshots));
    // The worst case: every sample ends the padded copies and starts as many new ones.
    const auto& renewed = freshSnapshots.front()->processes;
    const auto copies = std::size_t(std::count_if(
        renewed.begin(), renewed.end(), [](const auto& p) { return p.key.pid >= 4'000'000; }));
    std::printf(
        "processes_page processes=%zu copies_renewed_each_sample=%zu "
        "gui_ms_per_sample=%.3f\n",
        renewed.size(), copies, LiveMsPerSample(*window, freshSnapshots));
    window->ShowPage(0);
    // Built samples start after the newest live one, so every one is a new sample.
    std::int64_t sampledAt =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
            .count();
    for (std::size_t size : {std::size_t(1000), std::size_t(5000)}) {
        std::printf("built_processes=%zu gui_ms_per_sample=%.3f\n", size,
                    BuiltMsPerSample(*window, size, sampledAt));
    }
    window->ShowPage(2);
    for (std::size_t size : {std::size_t(1000), std::size_t(5000)}) {
        std::printf("processes_page built_processes=%zu gui_ms_per_sample=%.3f\n", size,
                    BuiltMsPerSample(*window, size, sampledAt));
    }
    // The System Info page current, which rebuilds its catalogue on every sample.
    window->ShowPage(3);
    const double systemInfoMs = BuiltMsPerSample(*window, 1000, sampledAt);
    // The Summary page current: panels, meters, tiles and graphs on every sample.
    window->ShowPage(0);
    const double summaryMs = BuiltMsPerSample(*window, 1000, sampledAt);
    // The same with the popout shown (Default skin), then hidden: what it adds per sample.
    window->SetPopoutMode(kavo::host::linux_client::PopoutMode::Floating);
    const std::uint64_t handedBefore =
        kavo::host::linux_client::TaskManagerWindowTestPeer::PopoutOwner(*window)->ReadoutsHanded();
    const double summaryPopoutMs = BuiltMsPerSample(*window, 1000, sampledAt);
    const std::uint64_t popoutReadouts =
        kavo::host::linux_client::TaskManagerWindowTestPeer::PopoutOwner(*window)
            ->ReadoutsHanded() -
        handedBefore;
    window->SetPopoutMode(kavo::host::linux_client::PopoutMode::Off);
    const double summaryPopoutHiddenMs = BuiltMsPerSample(*window, 1000, sampledAt);
    std::printf(
        "summary_popout_shown built_processes=1000 readouts=%llu gui_ms_per_sample=%.3f\n"
        "summary_popout_hidden built_processes=1000 gui_ms_per_sample=%.3f\n",
        static_cast<unsigned long long>(popoutReadouts), summaryPopoutMs, summaryPopoutHiddenMs);
    // The same while a range of its history is inspected: the top list reads the range's
    // averages on every sample.
    const auto& history = window->History().Entries();
    double summaryRangeMs = -1.0;
    if (history.size() >= 2) {
        window->Summary()->Inspector().SelectSummaryHistoryRange(
            std::uint64_t(history.front().sampled_at_ns),
            std::uint64_t(history.back().sampled_at_ns), 0);
        summaryRangeMs = BuiltMsPerSample(*window, 1000, sampledAt);
    }
    // The Flight Recorder page current: its panels of up to 180 points on every sample.
    window->ShowPage(8);
    std::printf("flight_recorder_page built_processes=1000 gui_ms_per_sample=%.3f\n",
                BuiltMsPerSample(*window, 1000, sampledAt));
    window->ShowPage(1);
    const double largeMachineMs = LargeMachineMsPerSample(*window, sampledAt);
    const double performancePageMs = PerformancePageMsPerSample(*window, sampledAt);
    // The Performance page's detail area current on one device of each heavy kind.
    double performanceDetailMs[3] = {};
    const kavo::core::DeviceKind detailKinds[3] = {
        kavo::core::DeviceKind::disk, kavo::core::DeviceKind::gpu, kavo::core::DeviceKind::cpu};
    for (int k = 0; k < 3; ++k) {
        BuiltMsPerSample(*window, 1000, sampledAt);
        window->ShowPerformanceDeviceKind(detailKinds[k]);
        performanceDetailMs[k] = BuiltMsPerSample(*window, 1000, sampledAt);
    }
    const auto [catalogueRows, catalogueUsPerRow] = CatalogueMicrosecondsPerRow();
    window->ShowPage(0);
    const double recordingFrameMs = RecordingFrameMs(*window, home);
    window->close();
    window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);

    std::printf(
        "processes=%zu gui_ms_per_sample=%.3f system_info_built_1000_gui_ms_per_sample=%.3f "
        "summary_built_1000_gui_ms_per_sample=%.3f "
        "summary_range_inspected_built_1000_gui_ms_per_sample=%.3f "
        "large_machine_64cpu_16disk_8engine_gui_ms_per_sample=%.3f "
        "performance_page_64cpu_mode1_gui_ms_per_sample=%.3f "
        "performance_disk_gui_ms_per_sample=%.3f performance_gpu_gui_ms_per_sample=%.3f "
        "performance_cpu_gui_ms_per_sample=%.3f system_info_catalogue_rows=%zu "
        "catalogue_us_per_row=%.3f startup_ms_to_first_frame=%.1f "
        "popout_extra_ms_per_sample=%.3f recording_frame_ms=%.3f\n",
        processes, firstPageMs, systemInfoMs, summaryMs, summaryRangeMs, largeMachineMs,
        performancePageMs, performanceDetailMs[0], performanceDetailMs[1], performanceDetailMs[2],
        catalogueRows, catalogueUsPerRow, startupMs, summaryPopoutMs - summaryPopoutHiddenMs,
        recordingFrameMs);
    return 0;
}
