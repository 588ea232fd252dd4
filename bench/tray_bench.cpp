// The tray gadgets' per-sample update on the GUI thread: five meters on, over 1,000 built
// snapshots (16 processors, two graphics adapters), and the same updates with the switch off.
// Figures are CPU time of the calling thread: the whole update, its share per icon picture
// (five meters of seven sizes each), and an update while switched off.
#include <time.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/tray/tray_gadgets.h"

namespace {

using kavo::host::linux_client::TrayGadgetCallbacks;
using kavo::host::linux_client::TrayGadgets;
using kavo::host::linux_client::TrayGadgetSeams;
namespace core = kavo::core;

constexpr int kSnapshots = 1000;
constexpr int kMeters = 5;
constexpr int kSizes = 7;
constexpr int kOffRounds = 100;

double ThreadCpuMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

template <typename T>
core::ObservedValue<T> Valid(T value) {
    core::ObservedValue<T> figure;
    figure.status = core::ObservedValueStatus::valid;
    figure.value = value;
    return figure;
}

core::SystemSnapshot BuildSnapshot(int i) {
    core::SystemSnapshot s;
    s.sampledAt = std::int64_t(i) * 1'000'000'000;
    const double load = double((i * 37) % 101);
    s.system.cpuPercent = Valid(load);
    s.system.physicalMemoryTotalBytes = Valid<std::uint64_t>(16ull << 30);
    s.system.physicalMemoryInUseBytes =
        Valid<std::uint64_t>((4ull << 30) + std::uint64_t(i) * 4096);
    s.system.memoryPressurePercent = Valid(double(i % 90));
    for (int p = 0; p < 16; ++p) {
        core::LogicalProcessorSnapshot processor;
        processor.number = std::uint16_t(p);
        processor.processorClass = p < 8 ? core::LogicalProcessorClass::performance
                                         : core::LogicalProcessorClass::efficiency;
        processor.utilizationPercent = Valid(double((i + p * 13) % 101));
        s.system.logicalProcessors.push_back(processor);
    }
    for (int g = 0; g < 2; ++g) {
        core::DeviceSnapshot gpu;
        gpu.key = core::DeviceKey{core::DeviceKind::gpu, "card" + std::to_string(g), 0};
        gpu.utilizationPercent = Valid(double((i * (g + 3)) % 101));
        s.devices.push_back(gpu);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    double updateUs = 0;
    double offUs = 0;
    {
        QApplication application(argc, argv);

        std::vector<core::SystemSnapshot> snapshots;
        snapshots.reserve(kSnapshots);
        for (int i = 0; i < kSnapshots; ++i) snapshots.push_back(BuildSnapshot(i));

        TrayGadgetSeams seams;
        // No notification area: the icons are drawn but never shown, as on a headless machine.
        seams.notificationAreaAvailable = [] { return false; };
        TrayGadgets tray(TrayGadgetCallbacks{}, seams);
        core::SettingsRecord settings;
        settings.extraStrings = {
            {"liveTrayIcon", "true"},         {"trayGadgetSsdSpace", "true"},
            {"trayGadgetCpuMeter", "true"},   {"trayGadgetCpuCores", "true"},
            {"trayGadgetGpuHistory", "true"}, {"trayGadgetMemoryUsed", "true"}};
        tray.LoadSettings(settings);
        for (int i = 0; i < 20; ++i) tray.Update(snapshots[std::size_t(i)], true);

        const double onStart = ThreadCpuMicroseconds();
        for (const core::SystemSnapshot& s : snapshots) tray.Update(s, true);
        updateUs = (ThreadCpuMicroseconds() - onStart) / kSnapshots;

        tray.SetEnabled(false);
        const double offStart = ThreadCpuMicroseconds();
        for (int round = 0; round < kOffRounds; ++round)
            for (const core::SystemSnapshot& s : snapshots) tray.Update(s, true);
        offUs = (ThreadCpuMicroseconds() - offStart) / (kSnapshots * kOffRounds);
    }
    // Printed after the application is gone, so no message of Qt's comes after the figures.

    std::printf("meters=%d update_us=%.1f us_per_icon_image=%.2f off_us=%.4f\n", kMeters, updateUs,
                updateUs / (kMeters * kSizes), offUs);
    return 0;
}
